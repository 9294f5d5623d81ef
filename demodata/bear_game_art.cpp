#include "demodata/bear_game_art.h"

#include <cmath>
#include <vector>

#include "demodata/art/art.h"
#include "demodata/narration.h"
#include "demodata/tree.h"
#include "scenes1/bear_scene_layout.h"

namespace {

std::string OwnPath(const char* file) { return std::string(kBearSceneFolder) + file; }

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;
constexpr double kPi = 3.14159265358979;

// The food of each kind, and the colour its hole is marked with.
const art::Figure* const kKindFigures[kBearItemKinds] = {&art::kHoney, &art::kFish, &art::kBerry, &art::kApple};
const art::Colour kKindColours[kBearItemKinds] = {art::Rgb(240, 180, 40), art::Rgb(70, 150, 230), art::Rgb(220, 50, 80),
                                                  art::Rgb(90, 190, 60)};

// Stack items are drawn 640 px right of their places: the game's camera
// stands at 640 and the place is taken off the screen's.
constexpr int kItemSize = 56;
constexpr int kItemDx = kBearGameScroll;
constexpr int kDroppedSize = 36;
constexpr int kHoleWidth = 84;
constexpr int kHoleHeight = 30;
constexpr int kLidWidth = 118;
constexpr int kLidHeight = 100;
constexpr int kWalkerWidth = 96;
constexpr int kWalkerHeight = 112;

art::PaletteTarget Target() { return art::ArtTarget(kStory); }

}  // namespace

void WriteBearSprite(DemoTree& tree, const char* file, std::vector<RrFrameArt> frames, int delayMs) {
  RrSpriteArt sprite;
  sprite.frames = std::move(frames);
  sprite.frameDelay = uint16_t(delayMs);
  tree.Write(OwnPath(file), EncodeRr(sprite));
}

namespace {

// Frames 4t to 4t + 3: the food bobbing and turning a little as it comes.
// Frames 16 to 22: a golden twinkle, the caught food on its way to the basket.
void WriteItems(DemoTree& tree) {
  std::vector<RrFrameArt> frames;
  for (int kind = 0; kind < kBearItemKinds; ++kind) {
    for (int f = 0; f < kBearItemFramesPerKind; ++f) {
      art::Picture p(kItemSize, kItemSize);
      art::Ellipse(p, 28, 30, 25, 24, art::Lighter(kKindColours[kind], 0.6), art::Darker(kKindColours[kind]), 3);
      art::Pose pose;
      pose.tilt = std::sin(f * kPi / 2) * 10;
      pose.dy = -0.04 * (f % 2);
      art::DrawFigure(p, *kKindFigures[kind], {8, 6, 40, 42}, pose);
      frames.push_back(art::SpriteFrame(p, Target(), kItemDx, 0));
    }
  }
  for (int f = kBearCaughtFirstFrame; f <= kBearCaughtLastFrame; ++f) {
    art::Picture p(kItemSize, kItemSize);
    const int i = f - kBearCaughtFirstFrame;
    const double r = i < 3 ? 10 + i * 7 : 20 + (i % 2) * 5;
    std::vector<art::Pt> star;
    for (int k = 0; k < 10; ++k) {
      const double a = k * kPi / 5 + i * 0.3;
      const double len = (k % 2) ? r * 0.45 : r;
      star.push_back({28 + std::cos(a) * len, 28 + std::sin(a) * len});
    }
    art::Polygon(p, star, art::Rgb(255, 220, 70), art::Rgb(200, 130, 20), 2);
    frames.push_back(art::SpriteFrame(p, Target(), kItemDx, 0));
  }
  WriteBearSprite(tree, "m.rr", std::move(frames), 110);
}

// Frame = kind: the food as it drops into a hole.
void WriteDropped(DemoTree& tree) {
  std::vector<RrFrameArt> frames;
  for (int kind = 0; kind < kBearItemKinds; ++kind) {
    art::Picture p(kDroppedSize, kDroppedSize);
    art::DrawFigure(p, *kKindFigures[kind], {1, 1, kDroppedSize - 2.0, kDroppedSize - 2.0});
    frames.push_back(art::SpriteFrame(p, Target()));
  }
  art::WriteSprite(tree, OwnPath("h.rr"), frames);
}

// The holes: a dark opening in a rim of the kind's colour, with the food
// painted on the ground beside it; their front lips are drawn over what
// falls in.
void WriteHoles(DemoTree& tree) {
  std::vector<RrFrameArt> holes;
  std::vector<RrFrameArt> fronts;
  for (int i = 0; i < kBearHoles; ++i) {
    art::Picture hole(kHoleWidth, kHoleHeight + 10);
    art::Ellipse(hole, kHoleWidth / 2.0, 16, kHoleWidth / 2.0 - 2, 13, art::Rgb(30, 20, 16), kKindColours[i], 4);
    holes.push_back(art::SpriteFrame(hole, Target()));

    art::Picture front(kHoleWidth, kHoleHeight + 10);
    cairo_t* cr = front.cairo();
    cairo_save(cr);
    cairo_rectangle(cr, 0, 16, kHoleWidth, kHoleHeight);
    cairo_clip(cr);
    art::Ellipse(front, kHoleWidth / 2.0, 16, kHoleWidth / 2.0 - 2, 13, art::Rgb(0, 0, 0, 0), kKindColours[i], 5);
    cairo_restore(cr);
    art::Ellipse(front, kHoleWidth / 2.0, 30, 12, 9, art::Lighter(kKindColours[i], 0.5), art::kWhite, 2);
    art::DrawFigure(front, *kKindFigures[i], {kHoleWidth / 2.0 - 9, 21, 18, 18});
    fronts.push_back(art::SpriteFrame(front, Target()));
  }
  art::WriteSprite(tree, OwnPath("dong.rr"), holes);
  art::WriteSprite(tree, OwnPath("dg.rr"), fronts);
}

// Lids: a round wooden lid hinged at its back edge, lying flat over the
// hole at the first frame of its swing and standing up at the last.
void WriteLids(DemoTree& tree) {
  std::vector<RrFrameArt> frames;
  for (int pair = 0; pair < 2; ++pair) {
    for (int f = 0; f < 10; ++f) {
      art::Picture p(kLidWidth, kLidHeight);
      const double open = f / 9.0;
      // The lid's place is 17 px left of its hole and 65 px above it.
      const double cx = 17 + kHoleWidth / 2.0;
      const double cy = 81 - 50 * open;  // flat over the hole, then upright behind it
      const double ry = 14 + 20 * open;
      const art::Colour wood = pair == 0 ? art::kWood : art::Rgb(170, 112, 60);
      art::Ellipse(p, cx, cy, kHoleWidth / 2.0 + 3, ry, wood, art::kWoodDark, 3);
      art::Ellipse(p, cx, cy, kHoleWidth / 2.0 - 10, ry * 0.6, art::Lighter(wood, 0.2));
      art::FillBox(p, {cx - 6, cy - 3, 12, 6}, art::Rgb(90, 90, 100));
      if (f <= 2) {
        // Shut: a red band warns the child to wait.
        art::Line(p, {cx - 30, cy}, {cx + 30, cy}, art::Rgb(220, 40, 40), 4);
      }
      frames.push_back(art::SpriteFrame(p, Target()));
    }
  }
  WriteBearSprite(tree, "gai.rr", std::move(frames), 150);
}

// The walker: the bear cub the child turns into, empty-handed or with a
// basket held up over its head.
void WriteWalker(DemoTree& tree) {
  struct Row {
    art::Motion motion;
    bool right;
    bool basket;
    bool armsUp;
  };
  // Frames 0-3 left, 4-7 right, 8-15 catching, 16-23 dropping, 24-31 carrying.
  const Row rows[8] = {{art::Motion::Walk, false, false, false}, {art::Motion::Walk, true, false, false},
                       {art::Motion::Jump, false, false, true},  {art::Motion::Jump, true, false, true},
                       {art::Motion::Wave, false, true, true},   {art::Motion::Wave, true, true, true},
                       {art::Motion::Walk, false, true, false},  {art::Motion::Walk, true, true, false}};
  std::vector<RrFrameArt> frames;
  for (const Row& row : rows) {
    const std::vector<art::Pose> poses = art::Clip(row.motion, 4, row.right);
    for (int f = 0; f < 4; ++f) {
      art::Picture p(kWalkerWidth, kWalkerHeight);
      art::DrawFigure(p, art::kBear, {8, 30, kWalkerWidth - 16.0, kWalkerHeight - 32.0}, poses[size_t(f)]);
      if (row.basket) {
        const double lift = row.armsUp ? 8.0 - f * 2 : 0;
        art::RoundBox(p, {26, 10 + lift, 44, 22}, 6, art::Rgb(200, 150, 80), art::kWoodDark, 2);
        art::Line(p, {30, 16 + lift}, {66, 16 + lift}, art::kWoodDark, 1.5);
      } else if (row.armsUp) {
        art::Ellipse(p, 24 + f * 3, 22, 7, 7, art::Rgb(140, 90, 60));
        art::Ellipse(p, 72 - f * 3, 22, 7, 7, art::Rgb(140, 90, 60));
      }
      frames.push_back(art::SpriteFrame(p, Target()));
    }
  }
  WriteBearSprite(tree, "w.rr", std::move(frames), 120);
}

void WriteSounds(DemoTree& tree) {
  struct Effect {
    const char* path;
    int ms;
    double frequency;
  };
  const Effect effects[] = {
      {kBearGameLoopSound, 1600, 330.0}, {kBearFlyingSound, 500, 990.0}, {kBearLidsSound, 700, 220.0},
      {kBearWrongDropSound, 600, 140.0}, {kBeeWakeSound, 400, 880.0},    {kBeeBuzzSound, 900, 240.0},
      {kWuIdleSound, 900, 300.0},        {kWuCallSound, 600, 520.0},     {kWuDanceSound, 900, 440.0},
      {kAntWalkSound, 500, 1200.0},      {kAntWorkSound, 800, 600.0},
  };
  for (const Effect& e : effects) WriteDemoEffect(tree, e.path, e.ms, e.frequency);
}

}  // namespace

void WriteBearGameArt(DemoTree& tree, std::map<std::string, bool>& written) {
  WriteItems(tree);
  WriteDropped(tree);
  WriteHoles(tree);
  WriteLids(tree);
  WriteWalker(tree);
  WriteSounds(tree);
  for (const char* file : {"m.rr", "h.rr", "dong.rr", "dg.rr", "gai.rr", "w.rr"}) written[OwnPath(file)] = true;
}
