// The fox-and-monkey scene's pictures: a wood with an old oak, the swings,
// a pond, a stream and a stone; the duck's nest, the crane, the heron, the
// deer, the fox and the little monkey, each placed in the world by its
// frames' offsets where the scene's rectangles expect it.
#include <cmath>

#include "demodata/produce_scenes2_art.h"
#include "demodata/rr_writer.h"
#include "demodata/scenes2_figures.h"

namespace art2 {

namespace {

using namespace fox;
constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;
constexpr int kGroundY = 290;

double Wave(int k, int n) { return std::sin(2 * M_PI * k / n); }

// A sprite of `count` frames drawn by `draw` on `w` x `h` canvases placed
// at (dx, dy).
template <class Draw>
std::vector<uint8_t> Sprite(int count, int w, int h, int dx, int dy, Draw draw) {
  RrSpriteArt art;
  for (int k = 0; k < count; ++k) {
    Canvas c(w, h, kStory, 0);
    Pen p(c);
    draw(p, k);
    art.frames.push_back(FrameOf(c, dx, dy));
  }
  return EncodeRr(art);
}

void Nest(Pen& p, int cx, int cy) {
  p.Ellipse(cx, cy, 38, 12, p.Rgb(120, 80, 40));
  for (int i = -34; i <= 34; i += 6) p.Line(cx + i, cy - 6, cx + i + 5, cy + 6, 0, p.Rgb(170, 120, 60));
}

void Duck(Pen& p, int cx, int cy, int headDy, bool blink) {
  p.Ellipse(cx, cy, 22, 12, p.Rgb(150, 110, 70));
  p.Ellipse(cx - 4, cy - 2, 12, 6, p.Rgb(110, 80, 50));
  p.Disc(cx + 18, cy - 14 + headDy, 8, p.Rgb(40, 130, 70));
  p.Triangle(cx + 24, cy - 16 + headDy, cx + 34, cy - 12 + headDy, cx + 24, cy - 10 + headDy, p.Rgb(240, 150, 30));
  if (!blink) p.Disc(cx + 20, cy - 16 + headDy, 1, p.Rgb(10, 10, 10));
}

void Duckling(Pen& p, int cx, int cy, double wing) {
  p.Ellipse(cx, cy, 8, 6, p.Rgb(250, 220, 50));
  p.Disc(cx + 6, cy - 6, 5, p.Rgb(250, 220, 50));
  p.Triangle(cx + 10, cy - 7, cx + 15, cy - 5, cx + 10, cy - 4, p.Rgb(240, 140, 30));
  p.Dot(cx + 7, cy - 7, p.Rgb(10, 10, 10));
  p.Triangle(cx - 4, cy - 2, cx + 4, cy - 2, cx - 2, cy - 2 - int(8 * wing), p.Rgb(230, 190, 40));
}

void Crane(Pen& p, int k, bool dancing, int neckBend) {
  const uint8_t white = p.Rgb(240, 240, 235);
  const uint8_t ink = p.Rgb(30, 30, 30);
  const int hop = dancing ? int(10 * std::fabs(Wave(k, 6))) : 0;
  const int by = 130 - hop;
  p.Line(78, by + 10, 74 - (dancing ? 8 * (k % 2) : 0), 222 - hop, 1, ink);
  p.Line(92, by + 10, 96 + (dancing ? 8 * ((k + 1) % 2) : 0), 222 - hop, 1, ink);
  if (dancing) {
    const double up = Wave(k, 4);
    p.Triangle(70, by - 10, 40, by - 40 - int(30 * up), 60, by + 10, white);
    p.Triangle(100, by - 10, 130, by - 40 - int(30 * up), 110, by + 10, white);
  }
  p.Ellipse(85, by, 28, 16, white);
  p.Triangle(56, by - 4, 40, by + 8, 60, by + 8, ink);
  const int hx = 110 + neckBend;
  const int hy = by - 80 + neckBend;
  p.Line(102, by - 8, hx, hy, 3, white);
  p.Disc(hx, hy, 7, white);
  p.Disc(hx - 1, hy - 5, 3, p.Rgb(210, 30, 30));
  p.Line(hx + 5, hy, hx + 22, hy + 4, 1, p.Rgb(90, 90, 60));
  p.Dot(hx + 2, hy - 1, ink);
}

void Heron(Pen& p, int neckDown, bool fish, int swallow) {
  const uint8_t blue = p.Rgb(130, 150, 180);
  const uint8_t ink = p.Rgb(30, 30, 40);
  p.Line(90, 120, 88, 175, 1, ink);
  p.Line(104, 120, 108, 175, 1, ink);
  p.Ellipse(96, 100, 30, 20, blue);
  p.Triangle(66, 96, 50, 108, 72, 112, p.Rgb(90, 100, 130));
  const int hx = 130 + neckDown / 2;
  const int hy = 40 + neckDown;
  p.Line(116, 90, hx - 6, hy + 20, 3, blue);
  p.Line(hx - 6, hy + 20, hx, hy, 3, blue);
  p.Disc(hx, hy, 7, p.Rgb(220, 225, 235));
  p.Line(hx - 4, hy - 6, hx - 16, hy - 10, 0, ink);
  p.Triangle(hx + 5, hy - 2, hx + 30, hy + 4, hx + 5, hy + 3, p.Rgb(230, 190, 60));
  p.Dot(hx + 2, hy - 2, ink);
  if (fish) p.Ellipse(hx + 22, hy + 6 + swallow, 7, 3, p.Rgb(240, 120, 40));
}

void Deer(Pen& p, int x, int y, int headDown, double legs) {
  const uint8_t brown = p.Rgb(170, 100, 50);
  const uint8_t dark = p.Rgb(90, 50, 20);
  p.Limb(x - 28, y + 10, 38, 20 * legs, 2, brown);
  p.Limb(x - 18, y + 10, 38, -10 * legs, 2, brown);
  p.Limb(x + 22, y + 10, 38, -20 * legs, 2, brown);
  p.Limb(x + 30, y + 10, 38, 10 * legs, 2, brown);
  p.Ellipse(x, y, 40, 18, brown);
  for (int i = -24; i <= 20; i += 11) p.Disc(x + i, y - 6, 2, p.Rgb(250, 240, 220));
  p.Ellipse(x - 42, y - 8, 5, 4, p.Rgb(250, 240, 220));
  const int hx = x + 46;
  const int hy = y - 30 + headDown;
  p.Line(x + 30, y - 8, hx - 4, hy + 6, 5, brown);
  p.Ellipse(hx, hy, 11, 8, brown);
  p.Ellipse(hx - 6, hy - 10, 3, 6, brown);
  p.Line(hx - 2, hy - 10, hx - 8, hy - 26, 0, dark);
  p.Line(hx - 6, hy - 20, hx - 14, hy - 24, 0, dark);
  p.Dot(hx + 3, hy - 2, p.Rgb(10, 10, 10));
  p.Disc(hx + 10, hy + 2, 2, dark);
}

void Fox(Pen& p, int frame) {
  const uint8_t orange = p.Rgb(230, 120, 30);
  const uint8_t white = p.Rgb(250, 250, 245);
  const uint8_t ink = p.Rgb(25, 20, 20);
  const bool running = (frame >= 12 && frame <= 15) || (frame >= 20 && frame <= 23);
  if (running) {
    const double stride = Wave(frame, 4) * (frame <= 15 ? 1.4 : 1.0);
    p.Ellipse(55, 58, 30, 12, orange);
    p.Limb(35, 62, 22, 40 * stride + 20, 2, orange);
    p.Limb(75, 62, 22, -40 * stride - 20, 2, orange);
    p.Ellipse(15, 54, 18, 7, orange);
    p.Ellipse(2, 54, 5, 5, white);
    p.Triangle(80, 42, 104, 52, 80, 62, orange);
    p.Triangle(82, 44, 86, 30, 92, 46, orange);
    p.Dot(92, 48, ink);
    p.Dot(104, 52, ink);
    return;
  }
  const int hop = frame >= 24 && frame <= 27 ? int(6 * std::fabs(Wave(frame - 24, 4))) : 0;
  const double wag = frame >= 32 && frame <= 35 ? Wave(frame - 32, 4) : 0;
  // Sitting: the tail curls round, the head up, ears pointed.
  p.Ellipse(30 + int(8 * wag), 74 - hop, 22, 8, orange);
  p.Ellipse(12 + int(10 * wag), 72 - hop, 6, 5, white);
  p.Ellipse(55, 60 - hop, 18, 24, orange);
  p.Ellipse(60, 66 - hop, 8, 14, white);
  p.Triangle(46, 34 - hop, 84, 34 - hop, 66, 58 - hop, orange);
  p.Triangle(48, 34 - hop, 52, 16 - hop, 60, 34 - hop, orange);
  p.Triangle(72, 34 - hop, 80, 16 - hop, 84, 34 - hop, orange);
  p.Triangle(60, 48 - hop, 72, 48 - hop, 66, 58 - hop, white);
  p.Disc(58, 40 - hop, 2, ink);
  p.Disc(74, 40 - hop, 2, ink);
  p.Disc(66, 57 - hop, 2, ink);
}

// A swing hanging from the beam: its seat swings on two ropes.
void Swing(Pen& p, int k, int phase, bool painted) {
  const double a = 0.2 * Wave(k + phase, 16);
  const int len = 280;
  const int sx = 60 + int(std::sin(a) * len);
  const int sy = 20 + int(std::cos(a) * len);
  const uint8_t rope = p.Rgb(200, 170, 110);
  p.Line(40, 20, sx - 20, sy, 0, rope);
  p.Line(80, 20, sx + 20, sy, 0, rope);
  p.Rect(sx - 26, sy, 52, 7, painted ? p.Rgb(220, 60, 50) : p.Rgb(140, 90, 40));
}

void MonkeyMorph(Pen& p, int k) {
  // 0..7 the child becomes the monkey, 8..15 the monkey the child.
  const int t = k < 8 ? k : 15 - k;
  if (t < 4) {
    ChildPose s;
    s.frontArm = 40 * t;
    DrawChild(p, s);
  } else {
    MonkeyPose m;
    m.armFront = 150;
    DrawMonkey(p, 30, 84, m);
  }
  const uint8_t star = p.Rgb(255, 240, 80);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + k * 0.3;
    const int r = 18 + 5 * std::min(t, 7 - t);
    p.Disc(30 + int(r * std::cos(a)), 70 + int(r * 1.6 * std::sin(a)), 2, star);
  }
}

}  // namespace

Canvas FoxWorld() {
  Canvas c(scene2::kWorldWidth, scene2::kWorldHeight, kStory, 0);
  c.VerticalGradient(0, kGroundY, 140, 200, 250, 220, 240, 250);
  c.Hills(kGroundY - 20, 30, 420, c.Color(150, 190, 140));
  c.VerticalGradient(kGroundY, scene2::kWorldHeight - kGroundY, 110, 190, 80, 60, 140, 50);
  Pen p(c);
  // The path along which the walker walks.
  p.Rect(0, 396, scene2::kWorldWidth, 26, p.Rgb(200, 170, 120));
  // The old oak with the nest, at the left end; a sign to the frog pond.
  p.Rect(178, 80, 50, 320, p.Rgb(110, 70, 35));
  for (int i = 0; i < 9; ++i) p.Disc(110 + i * 25, 50 + int(30 * std::sin(i)), 55, p.Rgb(60, 140 + (i % 3) * 15, 60));
  p.Rect(30, 330, 8, 70, p.Rgb(120, 80, 40));
  p.Rect(10, 320, 60, 22, p.Rgb(200, 150, 90));
  c.Text(16, 324, "< FROGS", c.Color(60, 30, 10), 1);
  // The crane's pond with reeds.
  p.Ellipse(455, 420, 100, 22, p.Rgb(80, 140, 220));
  for (int i = 0; i < 6; ++i) p.Line(370 + i * 34, 420, 366 + i * 34, 360, 1, p.Rgb(60, 120, 40));
  // The swings' frame.
  const uint8_t wood = p.Rgb(140, 90, 40);
  p.Rect(566, 10, 12, 390, wood);
  p.Rect(1166, 10, 12, 390, wood);
  p.Rect(560, 10, 624, 14, wood);
  // The heron's pond.
  p.Ellipse(1490, 360, 120, 28, p.Rgb(70, 130, 220));
  for (int i = 0; i < 5; ++i) p.Line(1380 + i * 50, 365, 1376 + i * 50, 300, 1, p.Rgb(60, 120, 40));
  // The stream past the stone, and the deer's meadow by the trees.
  for (int x = 1450; x < scene2::kWorldWidth; ++x) {
    const int y = 355 + int(12 * std::sin(x / 60.0));
    for (int j = 0; j < 14; ++j) c.Set(x, y + j, c.Color(80, 150, 230));
  }
  for (int i = 0; i < 4; ++i) {
    p.Rect(1760 + i * 40, 120, 12, 180, p.Rgb(110, 70, 35));
    p.Disc(1766 + i * 40, 110, 34, p.Rgb(50, 130, 60));
  }
  p.Rect(1880, 330, 8, 70, p.Rgb(120, 80, 40));
  p.Rect(1850, 320, 66, 22, p.Rgb(200, 150, 90));
  c.Text(1854, 324, "GEESE >", c.Color(60, 30, 10), 1);
  return c;
}

Canvas Stone() {
  Canvas c(60, 30, kStory, 0);
  Pen p(c);
  p.Ellipse(30, 16, 29, 13, p.Rgb(130, 130, 125));
  p.Ellipse(24, 11, 14, 5, p.Rgb(170, 170, 165));
  return c;
}

std::vector<uint8_t> FoxSceneSprite(FoxSprite sprite) {
  const int count = kSprites[sprite].frameCount;
  switch (sprite) {
    case SpriteStanding:
      return WalkerStandingSprite();
    case SpriteWalking:
      return WalkerWalkingSprite();
    case SpriteQuestionPanel:
      return QuestionPanelSprite();
    case SpriteSecondGuide:
      return SecondGuideSprite();
    case SpriteNest:  // the mother duck on her nest, bobbing her head
      return Sprite(count, 110, 70, 150, 30, [](Pen& p, int k) {
        Nest(p, 55, 52);
        Duck(p, 50, 40, (k % 4 == 1) ? 3 : 0, k % 7 == 0);
      });
    case SpriteNestHatch:  // she steps aside and the egg cracks open
      return Sprite(count, 110, 70, 150, 30, [](Pen& p, int k) {
        Nest(p, 55, 52);
        Duck(p, 22 - k, 36, 0, false);
        p.Ellipse(70, 44, 8, 10, p.Rgb(250, 250, 240));
        for (int i = 0; i < std::min(k, 4); ++i) p.Line(64 + i * 3, 40 + (i % 2) * 3, 67 + i * 3, 44 - (i % 2) * 3, 0, p.Rgb(40, 40, 40));
        if (k >= 5) Duckling(p, 70, 38 - (k - 5) * 2, 0);
      });
    case SpriteNestFly:  // the duckling flutters up and lands on the rim
      return Sprite(count, 110, 90, 150, 10, [](Pen& p, int k) {
        Nest(p, 55, 72);
        Duck(p, 22, 58, 0, false);
        const int h = k < 5 ? k * 8 : (7 - k) * 8;
        Duckling(p, 70 + k * 2, 56 - h, k % 2 ? 1 : -1);
      });
    case SpriteCrane:
      return Sprite(count, 170, 230, 370, 190, [](Pen& p, int k) {
        if (k >= 16) {
          Crane(p, k, true, 0);
        } else {
          Crane(p, k, false, k >= 7 ? int(8 * std::fabs(Wave(k - 7, 8))) : 0);
        }
      });
    case SpriteHeron:  // it stands still, then strikes at the water
      return Sprite(count, 200, 180, 1390, 185, [count](Pen& p, int k) {
        Heron(p, int(60 * std::sin(M_PI * k / count)), false, 0);
      });
    case SpriteHeronFish:  // it dives, comes up with a fish and swallows it
      return Sprite(count, 200, 180, 1390, 185, [](Pen& p, int k) {
        const int down = k < 3 ? k * 25 : std::max(0, 75 - (k - 3) * 25);
        Heron(p, down, k >= 3, k >= 6 ? (k - 5) * 4 : 0);
      });
    case SpriteDeer:  // grazing: the head goes down to the grass and up
      return Sprite(count, 170, 140, 1700, 205, [count](Pen& p, int k) {
        Deer(p, 70, 80, int(34 * std::fabs(std::sin(M_PI * k / count))), 0.2);
      });
    case SpriteDeerLeap:  // a high leap across the meadow
      return Sprite(count, 220, 160, 1680, 180, [count](Pen& p, int k) {
        const double t = double(k) / (count - 1);
        Deer(p, 50 + int(110 * t), 100 - int(80 * std::sin(M_PI * t)), -6, 1.0 - 2.0 * std::fabs(t - 0.5));
      });
    case SpriteDeerDrink:  // drinking from the stream by the stone
      return Sprite(count, 170, 140, 1700, 205, [](Pen& p, int k) {
        Deer(p, 70, 80, 40 + (k % 2) * 4, 0.2);
        if (k % 3 == 2) p.Ellipse(126, 128, 8, 2, p.Rgb(200, 230, 255));
      });
    case SpriteFox:
      return Sprite(count, 110, 90, 0, 70, [](Pen& p, int k) { Fox(p, k); });
    case SpriteRiderSwing:
      return Sprite(count, 120, 340, 0, 0, [](Pen& p, int k) { Swing(p, k, 0, true); });
    case SpriteEmptySwing:
      return Sprite(count, 120, 340, 0, 0, [](Pen& p, int k) { Swing(p, k, 5, false); });
    case SpriteRider:  // the little monkey waits under the swing and waves
      return Sprite(count, 70, 60, 25, 0, [](Pen& p, int k) {
        MonkeyPose m;
        m.armFront = 150 + 25 * Wave(k, 8);
        m.legFront = 70;
        m.legBack = 60;
        DrawMonkey(p, 30, 2, m);
      });
    case SpriteLeap:  // up onto the swing, arms reaching for the ropes
      return Sprite(count, 120, 150, 0, 0, [count](Pen& p, int k) {
        const double t = double(k) / (count - 1);
        MonkeyPose m;
        m.armFront = 170;
        m.armBack = -170;
        m.legFront = 30 * (1 - t);
        DrawMonkey(p, 20 + int(70 * t), 95 - int(90 * t), m);
      });
    case SpriteMonkeyFace:  // the monkey with the bananas it caught
      return Sprite(count, 70, 70, 0, 0, [](Pen& p, int k) {
        MonkeyPose m;
        m.banana = k >= 2;
        m.armFront = 120;
        DrawMonkey(p, 34, 6, m);
      });
    case SpriteMonkeyHang:  // hanging from the swing's rope, ready to go
      return Sprite(count, 70, 110, 0, 0, [](Pen& p, int k) {
        p.Line(35, 0, 35, 20, 0, p.Rgb(200, 170, 110));
        MonkeyPose m;
        m.armFront = 180 + 10 * Wave(k, 4);
        m.armBack = -180;
        DrawMonkey(p, 35 + int(4 * Wave(k, 4)), 36, m);
      });
    case SpriteTurnIntoMonkey:
      return Sprite(count, 60, 140, 0, 0, [](Pen& p, int k) { MonkeyMorph(p, k); });
    default:
      return {};
  }
}

}  // namespace art2
