// The fox-and-monkey scene's pictures: a wood with an old oak, the swings,
// a pond, a stream and a stone; the duck's nest, the crane, the heron, the
// deer, the fox and the little monkey, each placed in the world by its
// frames' offsets where the scene's rectangles expect it.
#include <cmath>

#include "demodata/produce_scenes2_art.h"
#include "demodata/rr_writer.h"
#include "demodata/scenes2_pen.h"

namespace art2 {

namespace {

using namespace fox;
constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;
constexpr double kGroundY = 290;

double Wave(int k, int n) { return std::sin(2 * M_PI * k / n); }

const art::Figure kDeer{"\U0001F98C", art::Rgb(170, 100, 50)};
const art::Figure kHatching{"\U0001F423", art::Rgb(250, 220, 50)};
const art::Figure kChick{"\U0001F425", art::Rgb(250, 220, 50), 0.5, 0.5, 0.0, 0.5, 0.6, 0.4, art::Rgb(240, 200, 40)};
const art::Figure kEgg{"\U0001F95A", art::Rgb(250, 250, 240)};

// A sprite of `count` frames drawn by `draw` on `w` x `h` pictures placed
// at (dx, dy).
template <class Draw>
std::vector<uint8_t> Sprite(int count, int w, int h, int dx, int dy, Draw draw) {
  RrSpriteArt a;
  for (int k = 0; k < count; ++k) {
    art::Picture pic(w, h);
    draw(pic, k);
    a.frames.push_back(art::SpriteFrame(pic, art::ArtTarget(kStory), dx, dy));
  }
  return EncodeRr(a);
}

// The same on the 8-bit canvas, for the figures drawn line by line.
template <class Draw>
std::vector<uint8_t> CanvasSprite(int count, int w, int h, int dx, int dy, Draw draw) {
  RrSpriteArt a;
  for (int k = 0; k < count; ++k) {
    Canvas c(w, h, kStory, 0);
    Pen p(c);
    draw(p, k);
    a.frames.push_back(FrameOf(c, dx, dy));
  }
  return EncodeRr(a);
}

void Nest(art::Picture& p, double cx, double cy) {
  art::Ellipse(p, cx, cy, 40, 13, art::Rgb(120, 80, 40), art::kWoodDark, 2);
  for (int i = -34; i <= 34; i += 7) {
    art::Line(p, {cx + i, cy - 7}, {cx + i + 6, cy + 6}, art::Rgb(176, 126, 64), 1.5);
  }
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

// The fox's frames: 12..15 running fast, 20..23 running, 24 sitting still,
// 24..27 hopping, 32..35 wagging its tail; the rest sitting.
art::Pose FoxPose(int frame) {
  art::Pose pose;
  pose.mirror = true;  // the font's fox faces left; this one looks and runs right
  if (frame >= 12 && frame <= 15) {
    pose = art::Clip(art::Motion::Walk, 4, true)[size_t(frame - 12)];
    pose.sx = 1.15;
    pose.sy = 0.9;
  } else if (frame >= 20 && frame <= 23) {
    pose = art::Clip(art::Motion::Walk, 4, true)[size_t(frame - 20)];
  } else if (frame >= 25 && frame <= 27) {
    pose = art::Clip(art::Motion::Jump, 4, true)[size_t(frame - 24)];
  } else if (frame >= 32 && frame <= 35) {
    pose = art::Clip(art::Motion::Idle, 4, true)[size_t(frame - 32)];
    pose.tilt = 4 * Wave(frame, 4);
  }
  return pose;
}

void MonkeyMorph(art::Picture& p, int k) {
  // 0..7 the child becomes the monkey, 8..15 the monkey the child.
  const int t = k < 8 ? k : 15 - k;
  if (t < 4) {
    art::Paste(p, ChildPicture(t), 0, 0);
  } else {
    art::DrawFigure(p, art::kMonkey, {2, 70, 56, 68}, art::Clip(art::Motion::Jump, 4)[size_t(t - 4)]);
  }
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3 + k * 0.4;
    const double r = 16 + 5 * std::min(t, 7 - t);
    art::DrawFigure(p, art::kStar, {30 + r * std::cos(a) - 5, 80 + 1.6 * r * std::sin(a) - 5, 10, 10});
  }
}

}  // namespace

art::Picture FoxWorld() {
  art::Picture p(scene2::kWorldWidth, scene2::kWorldHeight);
  art::DrawSky(p, art::kSkyTop, art::kSkyLow, kGroundY);
  art::DrawSun(p, 960, 70, 34);
  for (int i = 0; i < 6; ++i) art::DrawCloud(p, 150 + i * 330, 60 + 25 * (i % 2), 150);
  art::DrawHills(p, kGroundY - 30, 25, 420, 0.7, art::Rgb(150, 196, 130), art::Rgb(120, 176, 100));
  art::VerticalGradient(p, {0, kGroundY, double(scene2::kWorldWidth), scene2::kWorldHeight - kGroundY},
                        art::Rgb(120, 186, 84), art::kGrassDark);
  art::DrawPath(p, {{0, 412}, {640, 408}, {1280, 414}, {1920, 410}}, 30);
  // The old oak with the nest high up, and a sign to the frogs' pond.
  art::DrawTree(p, 203, 405, 420, art::TreeKind::Round);
  art::FillBox(p, {30, 330, 8, 70}, art::kWoodDark);
  art::RoundBox(p, {4, 312, 84, 26}, 4, art::Rgb(214, 170, 100), art::kWoodDark, 2);
  art::DrawText(p, {8, 314, 76, 22}, "< FROGS", art::TitleStyle(14));
  // The crane's pond with reeds.
  art::DrawPond(p, {350, 396, 210, 40});
  for (int i = 0; i < 6; ++i) art::Line(p, {372.0 + i * 34, 420}, {366.0 + i * 34, 360}, art::kGrassDark, 2);
  // The swings' frame.
  art::FillBox(p, {566, 10, 12, 390}, art::kWood);
  art::FillBox(p, {1166, 10, 12, 390}, art::kWood);
  art::FillBox(p, {560, 10, 624, 14}, art::kWoodDark);
  art::DrawBush(p, 1240, 405, 90);
  // The heron's pond.
  art::DrawPond(p, {1370, 330, 240, 60});
  for (int i = 0; i < 5; ++i) art::Line(p, {1382.0 + i * 50, 365}, {1376.0 + i * 50, 300}, art::kGrassDark, 2);
  // The stream past the stone, and the deer's meadow by the trees.
  std::vector<art::Pt> bank;
  for (int x = 1440; x <= scene2::kWorldWidth; x += 20) bank.push_back({double(x), 352 + 12 * std::sin(x / 60.0)});
  for (int x = scene2::kWorldWidth; x >= 1440; x -= 20) bank.push_back({double(x), 368 + 12 * std::sin(x / 60.0)});
  art::Polygon(p, bank, art::kWater);
  for (int i = 0; i < 4; ++i) art::DrawTree(p, 1770 + i * 42, 300, 190, art::TreeKind::Pine);
  art::FillBox(p, {1880, 330, 8, 70}, art::kWoodDark);
  art::RoundBox(p, {1830, 312, 86, 26}, 4, art::Rgb(214, 170, 100), art::kWoodDark, 2);
  art::DrawText(p, {1834, 314, 78, 22}, "GEESE >", art::TitleStyle(14));
  // A soft glow round each story point, so a child sees where to click.
  for (const scene2::StoryPoint& point : kStoryPoints) art::DrawHotspot(p, art::ToBox(point.clickArea).Inset(6));
  return p;
}

art::Picture Stone() {
  art::Picture p(60, 30);
  art::Ellipse(p, 30, 16, 28, 12, art::Rgb(130, 130, 125), art::Rgb(90, 90, 90), 1.5);
  art::Ellipse(p, 24, 11, 13, 4, art::Rgb(172, 172, 166));
  return p;
}

std::vector<uint8_t> FoxSceneSprite(FoxSprite sprite, int atLeast) {
  const int count = kSprites[sprite].frameCount;
  switch (sprite) {
    case SpriteStanding:
      return WalkerStandingSprite(atLeast);
    case SpriteWalking:
      return WalkerWalkingSprite(atLeast);
    case SpriteQuestionPanel:
      return QuestionPanelSprite(atLeast);
    case SpriteSecondGuide:
      return SecondGuideSprite(atLeast);
    case SpriteNest:  // the mother duck on her nest, bobbing her head
      return Sprite(count, 110, 70, 150, 30, [](art::Picture& p, int k) {
        Nest(p, 55, 54);
        art::Pose pose = art::Clip(art::Motion::Idle, 4, true)[size_t(k % 4)];
        art::DrawFigure(p, art::kDuck, {28, 6, 54, 46}, pose);
      });
    case SpriteNestHatch:  // she steps aside and the egg cracks open
      return Sprite(count, 110, 70, 150, 30, [](art::Picture& p, int k) {
        Nest(p, 55, 54);
        art::DrawFigure(p, art::kDuck, {2.0 - k, 12, 40, 36}, art::Pose{true});
        art::Pose shake;
        shake.tilt = (k % 2 ? 8 : -8) * (k < 5);
        art::DrawFigure(p, k < 5 ? kEgg : kHatching, {56, 20, 32, 32}, shake);
      });
    case SpriteNestFly:  // the duckling flutters up and lands on the rim
      return Sprite(count, 110, 90, 150, 10, [](art::Picture& p, int k) {
        Nest(p, 55, 74);
        art::DrawFigure(p, art::kDuck, {2, 32, 40, 36}, art::Pose{true});
        const double h = k < 5 ? k * 8 : (7 - k) * 8;
        art::Pose fly;
        fly.mirror = true;
        fly.wings = true;
        fly.wing = k % 2 ? 1 : -1;
        art::DrawFigure(p, kChick, {56.0 + k * 2, 40 - h, 28, 28}, fly);
      });
    case SpriteCrane:
      return CanvasSprite(count, 170, 230, 370, 190, [](Pen& p, int k) {
        if (k >= 16) {
          Crane(p, k, true, 0);
        } else {
          Crane(p, k, false, k >= 7 ? int(8 * std::fabs(Wave(k - 7, 8))) : 0);
        }
      });
    case SpriteHeron:  // it stands still, then strikes at the water
      return CanvasSprite(count, 200, 180, 1390, 185,
                          [count](Pen& p, int k) { Heron(p, int(60 * std::sin(M_PI * k / count)), false, 0); });
    case SpriteHeronFish:  // it dives, comes up with a fish and swallows it
      return CanvasSprite(count, 200, 180, 1390, 185, [](Pen& p, int k) {
        const int down = k < 3 ? k * 25 : std::max(0, 75 - (k - 3) * 25);
        Heron(p, down, k >= 3, k >= 6 ? (k - 5) * 4 : 0);
      });
    case SpriteDeer:  // grazing: the head goes down to the grass and up
      return Sprite(count, 170, 140, 1700, 205, [count](art::Picture& p, int k) {
        art::Pose pose;
        pose.mirror = true;
        pose.tilt = 18 * std::fabs(std::sin(M_PI * k / count));
        art::DrawFigure(p, kDeer, {20, 10, 130, 128}, pose);
      });
    case SpriteDeerLeap:  // a high leap across the meadow
      return Sprite(count, 220, 160, 1680, 180, [count](art::Picture& p, int k) {
        const double t = double(k) / (count - 1);
        art::Pose pose;
        pose.mirror = true;
        pose.tilt = -20 * std::cos(M_PI * t);
        art::DrawFigure(p, kDeer, {10 + 100 * t, 40 - 38 * std::sin(M_PI * t), 110, 110}, pose);
      });
    case SpriteDeerDrink:  // drinking from the stream by the stone
      return Sprite(count, 170, 140, 1700, 205, [](art::Picture& p, int k) {
        art::Pose pose;
        pose.tilt = 26 + 4 * (k % 2);
        art::DrawFigure(p, kDeer, {20, 10, 130, 128}, pose);
        if (k % 3 == 2) art::Ellipse(p, 20, 130, 10, 3, art::Rgb(200, 230, 255));
      });
    case SpriteFox:
      return Sprite(count, 110, 90, 0, 70, [](art::Picture& p, int k) {
        art::DrawFigure(p, art::kFox, {8, 6, 94, 84}, FoxPose(k));
      });
    case SpriteRiderSwing:
      return CanvasSprite(count, 120, 340, 0, 0, [](Pen& p, int k) { Swing(p, k, 0, true); });
    case SpriteEmptySwing:
      return CanvasSprite(count, 120, 340, 0, 0, [](Pen& p, int k) { Swing(p, k, 5, false); });
    case SpriteRider:  // the little monkey waits under the swing and waves
      return Sprite(count, 70, 60, 25, 0, [](art::Picture& p, int k) {
        art::DrawFigure(p, art::kMonkey, {8, 4, 48, 54}, art::Clip(art::Motion::Wave, 8)[size_t(k % 8)]);
      });
    case SpriteLeap:  // up onto the swing, arms reaching for the ropes
      return Sprite(count, 120, 150, 0, 0, [count](art::Picture& p, int k) {
        const double t = double(k) / (count - 1);
        art::Pose pose = art::Clip(art::Motion::Jump, count)[size_t(k)];
        pose.tilt = 20 * t;
        art::DrawFigure(p, art::kMonkey, {10 + 60 * t, 90 - 84 * t, 50, 56}, pose);
      });
    case SpriteMonkeyFace:
      return BananaMonkey(count);
    case SpriteMonkeyHang:  // hanging from the swing's rope, ready to go
      return Sprite(count, 70, 110, 0, 0, [](art::Picture& p, int k) {
        art::Line(p, {35, 0}, {35 + 4 * Wave(k, 4), 34}, art::Rgb(200, 170, 110), 2);
        art::Pose pose;
        pose.tilt = 8 * Wave(k, 4);
        art::DrawFigure(p, art::kMonkey, {8 + 4 * Wave(k, 4), 30, 54, 72}, pose);
      });
    case SpriteTurnIntoMonkey:
      return Sprite(count, 60, 140, 0, 0, [](art::Picture& p, int k) { MonkeyMorph(p, k); });
    default:
      return {};
  }
}

}  // namespace art2
