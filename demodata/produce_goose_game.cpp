// What the goose game opens: its pond and rack in the goose scene's world
// (which the scene's picture has this file paint), the gosling and its
// shadow with the collision box painted solid in every frame, leaves, the
// log in its thirty turns, the stones, the squirrel that steals leaves, the
// duck and the bird, the effects and the spoken help. All from the game's
// layout header.
#include <cmath>
#include <string>
#include <vector>

#include "demodata/art/art.h"
#include "demodata/generator.h"
#include "demodata/goose_game_pond.h"
#include "demodata/narration.h"
#include "demodata/narration_batch.h"
#include "demodata/tree.h"
#include "scenes2/goose_game_layout.h"

using namespace art;
using namespace goose_game;

namespace {

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;
constexpr double kPi = 3.14159265358979;

std::string SpritePath(GameSprite s) { return std::string(kGameFolder) + kSpriteFiles[s]; }

RrFrameArt Frame(const Picture& p, int dx = 0, int dy = 0) { return SpriteFrame(p, ArtTarget(kStory), dx, dy); }

// ---- the pond ------------------------------------------------------------------

void DrawRack(Picture& p, double x0) {
  // A wooden rack of six places by the bank, where the leaves are stacked.
  RoundBox(p, {x0 + kRowLeft - 6, kRowTop - 6, kRowRight - kRowLeft + 12, kRowPitch * kRowCount + 12}, 8,
           Rgb(170, 120, 70), kWoodDark, 3);
  for (int k = 0; k < kRowCount; ++k) {
    RoundBox(p, Box{x0 + kRowLeft, double(kRowTop + kRowPitch * k), double(kLeafSize), double(kLeafSize)}.Inset(2), 6,
             Rgb(120, 84, 50), Rgb(220, 190, 140), 2);
  }
}

// ---- the gosling ----------------------------------------------------------------

// Its frames are 50 x 50 at (50, 30) from the anchor, so the 22 x 22 box
// at (64, 44) from the anchor is (14, 14)-(36, 36) of every frame: the
// body is painted solid over it.
constexpr int kGoslingW = 50, kGoslingH = 50;
constexpr int kGoslingDx = 50, kGoslingDy = 30;

struct GoslingPose {
  bool right = false;
  double head = 0;     // head raised (+) or lowered (-), in pixels
  double paddle = 0;   // the feet's swing
  double squeeze = 1;  // turning: narrower
  double lift = 0;     // jumping: the body higher
  bool wings = false;
};

void DrawGosling(Picture& p, const GoslingPose& g) {
  const double s = g.right ? 1 : -1;
  const double cx = 25;
  const double cy = 27 - g.lift * 0.3;
  const Colour body = Rgb(250, 214, 60);
  const Colour edge = Rgb(170, 120, 20);
  // Feet paddling under the water line.
  Ellipse(p, cx - 6 + g.paddle, cy + 12, 4, 2.5, Rgb(240, 130, 40));
  Ellipse(p, cx + 6 - g.paddle, cy + 12, 4, 2.5, Rgb(240, 130, 40));
  Ellipse(p, cx, cy, 16 * g.squeeze, 11, body, edge, 1.5);
  FillBox(p, {14, 14, 22, 22}, body);  // the collision box, drawn over and over
  Ellipse(p, cx, cy + 2, 15 * g.squeeze, 9, body);
  if (g.wings) {
    Ellipse(p, cx - 10 * g.squeeze, cy - 8, 8, 4, Rgb(255, 236, 140), edge, 1);
    Ellipse(p, cx + 10 * g.squeeze, cy - 8, 8, 4, Rgb(255, 236, 140), edge, 1);
  } else {
    Ellipse(p, cx - s * 3, cy, 8 * g.squeeze, 5, Rgb(240, 196, 40), edge, 1);
  }
  const double hx = cx + s * 12 * g.squeeze;
  const double hy = 12 - g.head - g.lift * 0.3;
  Ellipse(p, hx, hy, 8, 8, body, edge, 1.5);
  Polygon(p, {{hx + s * 6, hy - 1}, {hx + s * 13, hy + 1}, {hx + s * 6, hy + 3}}, Rgb(240, 120, 30), edge, 1);
  Ellipse(p, hx + s * 3, hy - 2, 1.6, 1.6, kInk);
}

std::vector<GoslingPose> GoslingPoses() {
  std::vector<GoslingPose> poses(kGoslingFrames);
  auto walk = [&](int first, int count, bool right, double head) {
    for (int i = 0; i < count; ++i) poses[size_t(first + i)] = {right, head, 2.5 * std::sin(i * kPi / 2), 1, 0, false};
  };
  walk(0, 4, false, 0);
  walk(4, 5, false, -3);  // moving down: head low
  walk(9, 5, false, 3);   // moving up: head high
  walk(18, 4, true, 0);
  walk(22, 5, true, -3);
  walk(27, 5, true, 3);
  for (int i = 0; i < 4; ++i) {
    const double t = (i + 1) / 5.0;
    poses[size_t(14 + i)] = {t >= 0.5, 0, 0, std::fabs(1 - 2 * t) * 0.7 + 0.3, 0, false};  // left to right
    poses[size_t(32 + i)] = {t < 0.5, 0, 0, std::fabs(1 - 2 * t) * 0.7 + 0.3, 0, false};   // right to left
  }
  for (int i = 0; i < 5; ++i) {
    const double lift = 14 * std::sin((i + 1) * kPi / 6);
    poses[size_t(36 + i)] = {false, 2, 0, 1, lift, true};
    poses[size_t(41 + i)] = {true, 2, 0, 1, lift, true};
  }
  // Talking in the story: the head nods, facing left (46..49) and right.
  for (int i = 0; i < 4; ++i) {
    poses[size_t(46 + i)] = {false, (i % 2) * 3.0, 0, 1, 0, false};
    poses[size_t(50 + i)] = {true, (i % 2) * 3.0, 0, 1, 0, false};
  }
  return poses;
}

void ProduceGosling(DemoTree& tree) {
  std::vector<RrFrameArt> body;
  std::vector<RrFrameArt> shadow;
  for (const GoslingPose& g : GoslingPoses()) {
    Picture p(kGoslingW, kGoslingH);
    DrawGosling(p, g);
    body.push_back(Frame(p, kGoslingDx, kGoslingDy));
    // The shadow shrinks as the gosling rises; drawn at (52, 70) from the anchor.
    Picture s(46, 14);
    const double w = 20 - g.lift * 0.4;
    Ellipse(s, 23, 7, w, 5, Rgb(30, 70, 120, 200));
    shadow.push_back(Frame(s, 52, 70));
  }
  WriteSprite(tree, SpritePath(SpriteGosling), std::move(body));
  WriteSprite(tree, SpritePath(SpriteShadow), std::move(shadow));
}

// ---- leaves, the log and the stones --------------------------------------------------

void DrawLeaf(Picture& p, double cx, double cy, double size, double angle) {
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_translate(cr, -cx, -cy);
  Ellipse(p, cx, cy, size * 0.48, size * 0.3, Rgb(80, 170, 60), Rgb(40, 110, 40), 2);
  Line(p, {cx - size * 0.5, cy}, {cx + size * 0.45, cy}, Rgb(40, 110, 40), 2);
  for (int i = -1; i <= 1; ++i) {
    Line(p, {cx + i * size * 0.15, cy}, {cx + i * size * 0.15 + size * 0.12, cy - size * 0.18}, Rgb(40, 110, 40), 1.5);
    Line(p, {cx + i * size * 0.15, cy}, {cx + i * size * 0.15 + size * 0.12, cy + size * 0.18}, Rgb(40, 110, 40), 1.5);
  }
  cairo_restore(cr);
}

void ProduceLeaf(DemoTree& tree) {
  Picture p(kLeafSize, kLeafSize);
  DrawLeaf(p, 20, 20, 40, -0.5);
  WriteSprite(tree, SpritePath(SpriteLeaf), {Frame(p)});
}

void ProduceLog(DemoTree& tree) {
  constexpr double kLength = 70, kThick = 18;
  std::vector<RrFrameArt> frames;
  for (int f = 0; f < kLogFrames; ++f) {
    const double a = f * 2 * kPi / kLogFrames;
    const int w = int(std::ceil(std::fabs(kLength * std::cos(a)) + std::fabs(kThick * std::sin(a)))) + 2;
    const int h = int(std::ceil(std::fabs(kLength * std::sin(a)) + std::fabs(kThick * std::cos(a)))) + 2;
    Picture p(w, h);
    cairo_t* cr = p.cairo();
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, a);
    cairo_translate(cr, -w / 2.0, -h / 2.0);
    const double x0 = w / 2.0 - kLength / 2, y0 = h / 2.0 - kThick / 2;
    RoundBox(p, {x0, y0, kLength, kThick}, 6, kWood, kWoodDark, 2);
    Line(p, {x0 + 8, y0 + 6}, {x0 + kLength - 14, y0 + 6}, kWoodDark, 1.5);
    Ellipse(p, x0 + kLength - 5, h / 2.0, 4, kThick / 2 - 1, Rgb(214, 170, 110), kWoodDark, 1.5);  // the cut end
    cairo_restore(cr);
    frames.push_back(Frame(p));
  }
  WriteSprite(tree, SpritePath(SpriteWood), std::move(frames));
}

void DrawStone(Picture& p, Box b, uint32_t seed) {
  Random r(seed);
  std::vector<Pt> pts;
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2 * kPi / 9;
    const double k = r.Range(0.82, 1.0);
    pts.push_back({b.CentreX() + std::cos(a) * b.w / 2 * k, b.CentreY() + std::sin(a) * b.h / 2 * k});
  }
  Polygon(p, pts, Rgb(150, 150, 160), Rgb(80, 80, 96), 2);
  Ellipse(p, b.CentreX() - b.w * 0.15, b.CentreY() - b.h * 0.18, b.w * 0.2, b.h * 0.1, Rgb(200, 200, 210));
}

void ProduceStones(DemoTree& tree) {
  Picture mark(kStoneMarkStrip.right, kStoneMarkStrip.bottom);
  DrawStone(mark, {1, 1, 29, 16}, 3);
  WriteSprite(tree, SpritePath(SpriteStone1), {Frame(mark)});
  // Under the column's foot, leaving the gosling's start free.
  Picture stone(kRowRight - kRowLeft, 32);
  DrawStone(stone, {1, 1, kRowRight - kRowLeft - 2.0, 30}, 7);
  WriteSprite(tree, SpritePath(SpriteStone2), {Frame(stone)});
}

// ---- the figures ----------------------------------------------------------------------

// The squirrel that takes leaves: coming from the right (0..5), from the
// left (6..11), going left (12..17) and right (18..23), taking a leaf
// (24..29, a leaf in its paws) and waiting (30..33).
void ProduceThief(DemoTree& tree) {
  std::vector<RrFrameArt> frames;
  const std::vector<Pose> walkLeft = Clip(Motion::Walk, 6, false);
  const std::vector<Pose> walkRight = Clip(Motion::Walk, 6, true);
  const std::vector<Pose> idle = Clip(Motion::Idle, 4, false);
  for (int f = 0; f < kThiefFrames; ++f) {
    Picture p(60, 60);
    Pose pose;
    if (f < 6)
      pose = walkLeft[size_t(f)];
    else if (f < 12)
      pose = walkRight[size_t(f - 6)];
    else if (f < 18)
      pose = walkLeft[size_t(f - 12)];
    else if (f < 24)
      pose = walkRight[size_t(f - 18)];
    else if (f < 30)
      pose.tilt = (f % 2 ? 12 : -8);
    else
      pose = idle[size_t(f - 30)];
    DrawFigure(p, kSquirrel, {4, 4, 52, 52}, pose);
    if (f >= 24 && f < 30) DrawLeaf(p, 30, 40 - (f - 24) * 3, 22, 0.4 * (f - 24));
    frames.push_back(Frame(p, 10, 70));
  }
  WriteSprite(tree, SpritePath(SpriteFog), std::move(frames));
}

void ProduceWalkers(DemoTree& tree) {
  std::vector<RrFrameArt> duck;
  const std::vector<Pose> left = Clip(Motion::Walk, 4, false);
  const std::vector<Pose> right = Clip(Motion::Walk, 4, true);
  for (int f = 0; f < kPasserFrames; ++f) {
    Picture p(64, 52);
    const bool toRight = f >= 12;
    DrawFigure(p, kDuck, {2, 2, 60, 48}, toRight ? right[size_t(f - 12)] : left[size_t(f % 4)]);
    duck.push_back(Frame(p));
  }
  WriteSprite(tree, SpritePath(SpritePasser), std::move(duck));
  std::vector<RrFrameArt> bird;
  const std::vector<Pose> flyLeft = Clip(Motion::Fly, 4, false);
  const std::vector<Pose> flyRight = Clip(Motion::Fly, 4, true);
  for (int f = 0; f < kBirdFrames; ++f) {
    Picture p(44, 40);
    DrawFigure(p, kBird, {2, 2, 40, 36}, f < 4 ? flyLeft[size_t(f)] : flyRight[size_t(f - 4)]);
    bird.push_back(Frame(p));
  }
  WriteSprite(tree, SpritePath(SpriteBird), std::move(bird));
}

// ---- sounds ----------------------------------------------------------------------

void ProduceSounds(DemoTree& tree) {
  constexpr int kMs[kGameSoundCount] = {400, 120, 180, 500, 500, 400, 900, 700, 900};
  constexpr double kHz[kGameSoundCount] = {1320, 520, 300, 700, 600, 880, 1046, 440, 330};
  for (int i = 0; i < kGameSoundCount; ++i) {
    WriteDemoEffect(tree, std::string(kSounds[i].folder) + kSounds[i].file, kMs[i], kHz[i]);
  }
  const char* const help[4] = {
      "Help the little gosling! Swim against the floating leaves and push them to the six places by the bank.",
      "The places fill from the top and from the bottom. A leaf sticks next to a leaf that is already there.",
      "Logs knock leaves away, and the squirrel takes them. Swim next to its place to chase it off.",
      "Fill all six places before the time runs out. Good luck!",
  };
  NarrationList list;
  for (int i = 0; i < 4; ++i) list.push_back({std::string(kNarrationFolder) + kNarration[i], help[i]});
  WriteNarrations(tree, list);
}

}  // namespace

void ProduceGooseGame(DemoTree& tree) {
  ProduceGosling(tree);
  ProduceLeaf(tree);
  ProduceLog(tree);
  ProduceStones(tree);
  ProduceThief(tree);
  ProduceWalkers(tree);
  ProduceSounds(tree);
}

void DrawGooseGamePond(Picture& world) {
  // Water over the whole view from the bank line down, reaching a little
  // past the view on both sides.
  DrawPond(world, {kBackgroundColumn - 90.0, kPlayArea.top - 8.0, 640 + 180.0, 480 - kPlayArea.top + 60.0});
  Random r(25);
  for (int i = 0; i < 6; ++i) {
    const double x = kBackgroundColumn + r.Range(20, 420);
    const double y = r.Range(200, 460);
    Ellipse(world, x, y, r.Range(14, 22), 6, Rgb(60, 150, 70), Rgb(40, 110, 50), 1.5);  // lily pads
  }
  DrawRack(world, kBackgroundColumn);
}
