// The pond's own sprites and sounds: the crab, the cat and the mouse, the
// two game figures, both games' animals, the flies, the carrots, the jump
// scale and the charge gauge, the foreground reeds, the choice panel, the
// narrations and the effects. Drawn so that both games play by sight: the
// child's animals stand on a gold ring, the rivals on a purple one.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "demodata/art/art.h"
#include "demodata/generator.h"
#include "demodata/narration.h"
#include "demodata/narration_batch.h"
#include "demodata/scenes1_panels.h"
#include "demodata/tree.h"
#include "scenes1/frog_scene_layout.h"

namespace {

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;
constexpr double kPi = 3.14159265358979;

const art::Figure kCat{"\U0001F408", art::Rgb(230, 160, 80)};
const art::Figure kCrab{"\U0001F980", art::Rgb(220, 70, 50)};
// Only the prop beside the frog of sf.rr; the flies in bug.rr are built from ellipses in
// WriteFlies.
const art::Figure kFly{"\U0001FAB0", art::Rgb(60, 60, 70)};

// The hares stand on their rows: their feet level with the food's middle.
constexpr int kHareFeetDrop = 50;

const art::Colour kChildRing = art::Rgb(250, 210, 40);
const art::Colour kRivalRing = art::Rgb(150, 80, 200);

// Joins the two parts as they are, so the folder constant has to end with its own separator.
std::string Own(const char* file) { return std::string(kFrogSceneFolder) + file; }

void WriteSprite(DemoTree& tree, const char* file, std::vector<RrFrameArt> frames, int delayMs,
                 bool oneFrameBuffer = false) {
  RrSpriteArt sprite;
  sprite.frames = std::move(frames);
  sprite.oneFrameBuffer = oneFrameBuffer;  // a strip of wide frames would be too wide
  sprite.frameDelay = uint16_t(delayMs);
  tree.Write(Own(file), EncodeRr(sprite));
}

// Brings every frame of these sprites to the same story palette. dy sets how far below the
// sprite's anchor the picture's top lies; the hares and the story figures use it to reach their
// ground.
RrFrameArt Frame(const art::Picture& p, int dx = 0, int dy = 0) {
  return art::SpriteFrame(p, art::ArtTarget(kStory), dx, dy);
}

// The pose of a game animal in a frame, by what its clip does.
art::Pose AnimalPose(ClipLook look, int index, bool faceRight) {
  art::Pose pose;
  pose.mirror = faceRight;
  switch (look) {
    case LookJump:
      pose.sy = 1.15;
      pose.sx = 0.9;
      break;
    case LookWalkLeft:
    case LookWalkRight:
      pose.mirror = look == LookWalkRight;
      // index counts from the start of the clip, and index % 2 gives two alternating poses: the
      // walk tilts -6 at height 0, then 6 at -0.06, and so on.
      pose.dy = -0.06 * (index % 2);
      pose.tilt = (index % 2 ? 6 : -6);
      break;
    case LookTalkRight:  // eating
      pose.tilt = index % 2 ? 12 : 4;
      pose.mouth = index % 2;
      break;
    case LookCheer:
      pose.dy = -0.1 * (index % 2);
      break;
    case LookNod:
      pose.sy = index % 2 ? 0.96 : 1.0;
      break;
    default:  // crouching, charging
      // Each further frame presses the body lower: 0.85 at index 0, 0.69 at index 4. LookStill has
      // no case above, so still clips take this pose too. The height would pass zero after index
      // 21, so a longer clip needs a smaller step.
      pose.sy = 0.85 - 0.04 * index;
      pose.sx = 1.08;
      break;
  }
  return pose;
}

// A game animal: every frame its clip table names, on its ring.
void WriteAnimal(DemoTree& tree, const char* file, const art::Figure& figure, const ActorClip* clips, int count,
                 int frames, int w, int h, art::Colour ring, bool facesRightAtRest, int dy = 0) {
  std::vector<RrFrameArt> out;
  for (int f = 0; f < frames; ++f) {
    ClipLook look = LookNod;
    int index = 0;
    // The whole table is tried, so ranges can overlap. The last clip holding f that is not still
    // wins, and a still one counts only while look is LookNod. With still 0 to 3 followed by jump
    // 2 to 5, frame 3 becomes jump index 1. A frame in no clip keeps nod index 0, the figure at
    // its full height.
    for (int i = 0; i < count; ++i) {
      if (f >= clips[i].first && f <= clips[i].last && clips[i].look != LookStill) {
        look = clips[i].look;
        index = f - clips[i].first;
      } else if (f >= clips[i].first && f <= clips[i].last && look == LookNod) {
        look = LookStill;
        index = f - clips[i].first;
      }
    }
    art::Picture p(w, h);
    // Drawn before the figure so that the animal stands over the ring. The ring's centre, h - 6,
    // is also the bottom of the figure's box, 2 + (h - 8).
    art::Ellipse(p, w / 2.0, h - 6, w * 0.42, 5, art::Lighter(ring, 0.3), ring, 2);
    art::DrawFigure(p, figure, {4, 2, double(w - 8), double(h - 8)}, AnimalPose(look, index, facesRightAtRest));
    out.push_back(Frame(p, 0, dy));
  }
  WriteSprite(tree, file, std::move(out), 90);
}

void WriteFlies(DemoTree& tree) {
  const art::Colour wings[kFlyKinds] = {art::Rgb(200, 230, 255), art::Rgb(255, 230, 160), art::Rgb(210, 255, 200)};
  // The frames are placed by the table's numbers, not in drawing order, so the vector gets its
  // full size first. Each run takes four places, so first + 3 must stay below kFlyFrameCount.
  std::vector<RrFrameArt> frames(kFlyFrameCount);
  for (int kind = 0; kind < kFlyKinds; ++kind) {
    for (int dir = 0; dir < 2; ++dir) {
      const FlyFrames& ff = kFlyFrames[kind];
      const int first = dir ? ff.leftFirst : ff.rightFirst;
      for (int i = 0; i < 4; ++i) {
        art::Picture p(30, 24);
        const double flap = (i % 2) ? 4 : 9;
        art::Ellipse(p, 13, 12 - flap / 2, 7, flap, wings[kind], art::kInk, 1);
        art::Ellipse(p, 18, 12 - flap / 2, 7, flap, wings[kind], art::kInk, 1);
        art::Ellipse(p, 15, 15, 9, 5, art::Rgb(50, 50, 60));
        art::Ellipse(p, dir ? 6 : 24, 14, 4, 4, art::Rgb(180, 30, 30));
        frames[size_t(first + i)] = Frame(p);
      }
    }
  }
  WriteSprite(tree, "bug.rr", std::move(frames), 60);
}

void WriteScaleAndMarker(DemoTree& tree) {
  art::Picture scale(16, kJumpBarLow - kJumpBarHigh + 20);
  art::RoundBox(scale, {3, 0, 10, kJumpBarLow - kJumpBarHigh + 19.0}, 4, art::Rgb(140, 200, 250), art::kInk, 1);
  for (int y = 10; y < kJumpBarLow - kJumpBarHigh + 20; y += 30)
    art::Line(scale, {0, double(y)}, {16, double(y)}, art::kInk, 1);
  WriteSprite(tree, "gan.rr", {Frame(scale)}, 100);
  std::vector<RrFrameArt> marker;
  for (int i = 0; i < kMarkerFrameCount; ++i) {
    art::Picture p(30, 16);
    // The pointer slides right one pixel a frame. Its tip is at 24 + i in a picture 30 wide, so it
    // stays inside up to i = 6, which is seven frames.
    const double x = 2 + i;
    art::Polygon(p, {{x, 0}, {x + 22, 8}, {x, 16}}, art::Rgb(250, 80, 60), art::kInk, 1);
    marker.push_back(Frame(p));
  }
  WriteSprite(tree, "m.rr", std::move(marker), 120);
}

// The carrot comes up green, ripens orange from frame 16 and wilts from 22.
void WriteFood(DemoTree& tree) {
  std::vector<RrFrameArt> frames;
  for (int f = 0; f <= kFoodLastFrame; ++f) {
    art::Picture p(60, 60);
    const bool ripe = f >= kFoodRipeFrame && f < kFoodGivesUpFrame;
    // Grows from 0.4 at frame 0 to full size at frame 15, where 0.4 + 15 * 0.04 = 1; the cap holds
    // it there.
    const double grow = std::min(1.0, 0.4 + f * 0.04);
    art::Ellipse(p, 30, 54, 24, 5, art::Rgb(120, 80, 40));
    if (ripe) {
      art::Ellipse(p, 30, 30, 26, 26, art::Rgb(255, 240, 140, 120));
    }
    art::Pose pose;
    pose.sx = pose.sy = grow;
    pose.tilt = f >= kFoodGivesUpFrame ? (f - kFoodGivesUpFrame) * 6 : 0;
    // The flower gives way to the carrot at frame 10, when the scale is 0.8. The ripe glow is
    // painted before the plant and the wilting veil after it, so one lies behind and the other on
    // top.
    art::DrawFigure(p, f < 10 ? art::kFlower : art::kCarrot, {8, 4, 44, 50}, pose);
    if (f >= kFoodGivesUpFrame) art::Ellipse(p, 30, 30, 22, 22, art::Rgb(120, 100, 80, 90));
    frames.push_back(Frame(p));
  }
  WriteSprite(tree, "food.rr", std::move(frames), 100);
}

// The water measures the hare's reach; its halves fill with the charge.
void WriteWater(DemoTree& tree) {
  std::vector<RrFrameArt> water;
  for (int f = 0; f < kWaterFrameCount; ++f) {
    art::Picture p(560, 6);
    art::FillBox(p, {0, 0, 560, 6}, art::Mix(art::kWater, art::kWhite, (f % 4) * 0.1));
    water.push_back(Frame(p));
  }
  // The one sprite here that asks for the one-frame buffer: side by side, its frames would make a
  // strip 560 * kWaterFrameCount pixels wide.
  WriteSprite(tree, "water.rr", std::move(water), 50, true);
  for (int half = 0; half < 2; ++half) {
    std::vector<RrFrameArt> gauge;
    for (int f = 0; f < kGaugeHalf; ++f) {
      // The second file goes on where the first stops: frame 0 of water1.rr is charge kGaugeHalf.
      const int charge = half * kGaugeHalf + f;
      art::Picture p(210, 28);
      art::RoundBox(p, {1, 1, 208, 26}, 8, art::Rgb(230, 240, 250), art::kInk, 2);
      const double w = 200.0 * charge / kChargeMax;
      if (w > 0) art::RoundBox(p, {5, 5, w, 18}, 6, art::Mix(art::kWater, art::Rgb(250, 90, 60), charge / 39.0));
      gauge.push_back(Frame(p));
    }
    WriteSprite(tree, half ? "water1.rr" : "water0.rr", std::move(gauge), 50);
  }
}

// A figure of the panorama: `frames` frames of the figure, standing with its
// feet at `groundY` of the screen below its world place's y.
void WriteStoryFigure(DemoTree& tree, const char* file, const art::Figure& figure, int frames, int w, int h, int dy,
                      int delay, art::Motion motion, const art::Figure* prop = nullptr) {
  const std::vector<art::Pose> poses = art::Clip(motion, frames);
  std::vector<RrFrameArt> out;
  for (int f = 0; f < frames; ++f) {
    art::Picture p(w, h);
    // The prop goes first, in the lower left. It ends at 45% of the width and the figure's box
    // begins at 20%, so the figure covers part of it where they meet.
    if (prop) art::DrawFigure(p, *prop, {0, h * 0.55, w * 0.45, h * 0.45});
    art::DrawFigure(p, figure, {w * 0.2, 0, w * 0.8, double(h)}, poses[size_t(f)]);
    // dy moves the picture's top, so its bottom lands at dy + h: for the crab 360 + 70 = 430.
    out.push_back(Frame(p, 0, dy));
  }
  WriteSprite(tree, file, std::move(out), delay);
}

void WriteLayers(DemoTree& tree) {
  // Both files get the same reeds; k chooses only the name.
  for (int k = 0; k < 2; ++k) {
    art::Picture p(220, 150);
    for (int i = 0; i < 14; ++i) {
      const double x = 8 + i * 15 + (i % 3) * 3;
      // The remainder scatters the tips between 10 and 69 without random numbers, so each run
      // draws the same reeds: i = 1 gives 47, i = 2 gives 24.
      const double top = 10 + (i * 37 % 60);
      art::Line(p, {x, 150}, {x + 6 * std::sin(i), top}, art::Rgb(60, 130 + (i % 3) * 20, 50), 5);
      if (i % 3 == 0) art::Ellipse(p, x + 6 * std::sin(i), top, 4, 12, art::Rgb(120, 80, 40));
    }
    WriteSprite(tree, k ? "f-lay02.rr" : "f-lay01.rr", {Frame(p)}, 100);
  }
}

// Narrations get their folder put before the file name here, while the effect constants are passed
// on as whole paths.
void WriteSounds(DemoTree& tree) {
  NarrationList speech;
  for (const FrogNarrationText& n : kFrogNarrationTexts)
    speech.emplace_back(std::string(kFrogNarrationFolder) + n.file, n.text);
  WriteNarrations(tree, speech);
  struct Effect {
    const char* path;
    int ms;
    double hz;
  };
  const Effect effects[] = {
      {kFrogTakeOffSound, 180, 520}, {kHareTakeOffSound, 180, 440}, {kFlyCaughtSound, 200, 990},
      {kFoodEatenSound, 260, 660},   {kChargingSound, 600, 300},    {kFrogTurnSound, 500, 780},
      {kPangRestSound, 400, 250},    {kPangWaveSound, 300, 350},    {kPangClickSound, 300, 420},
      {kCatRestSound, 400, 500},     {kCatTalkSound, 400, 560},     {kCatPurrSound, 500, 200},
      {kMouseRunSound, 250, 1200},   {kMouseSitSound, 250, 1000},   {kMouseTalkSound, 250, 1400},
  };
  for (const Effect& e : effects) WriteDemoEffect(tree, e.path, e.ms, e.hz);
}

}  // namespace

void ProduceFrogScene(DemoTree& tree) {
  // The frame counts 22 and 18 are given by hand and have to reach the last frame of the clip
  // tables, since WriteAnimal draws nothing beyond them.
  WriteAnimal(tree, "zf.rr", art::kFrog, kPlayerFrogClips, int(std::size(kPlayerFrogClips)), 22, 64, 60, kChildRing,
              true);
  WriteAnimal(tree, "fo.rr", art::kFrog, kRivalFrogClips, int(std::size(kRivalFrogClips)), 22, 64, 60, kRivalRing,
              false);
  WriteAnimal(tree, "hare01.rr", art::kRabbit, kPlayerHareClips, int(std::size(kPlayerHareClips)), 18, 90, 72,
              kChildRing, true, kHareFeetDrop);
  WriteAnimal(tree, "hare02.rr", art::kRabbit, kRivalHareClips, int(std::size(kRivalHareClips)), 18, 90, 72, kRivalRing,
              true, kHareFeetDrop);
  WriteFlies(tree);
  WriteScaleAndMarker(tree);
  WriteFood(tree);
  WriteWater(tree);
  WriteStoryFigure(tree, "pang.rr", kCrab, 60, 90, 70, 360, 90, art::Motion::Wave);
  WriteStoryFigure(tree, "cat00.rr", kCat, 35, 120, 90, 320, 80, art::Motion::Idle);
  WriteStoryFigure(tree, "cat01.rr", kCat, 36, 120, 90, 320, 100, art::Motion::Talk);
  WriteStoryFigure(tree, "mouse.rr", art::kMouse, 55, 60, 46, 330, 80, art::Motion::Walk);
  WriteStoryFigure(tree, "sf.rr", art::kFrog, 14, 110, 90, 140, 110, art::Motion::Jump, &kFly);
  WriteStoryFigure(tree, "st.rr", art::kRabbit, 14, 120, 100, 150, 110, art::Motion::Jump, &art::kCarrot);
  WriteLayers(tree);
  std::map<std::string, bool> written;
  // This goes in without a length of its own; the only count passed is that of kFrogChoices, so
  // keep the two lists equally long and in the same order.
  const art::Figure* choices[] = {&art::kFrog, &art::kRabbit, &art::kRabbit};
  WriteSceneChoicePanel(tree, written, Own(kFrogChoiceSprite), kFrogChoices, int(std::size(kFrogChoices)), choices);
  WriteSounds(tree);
}
