// The monkey game's pictures and sounds: the swings with the little monkey
// seated, about to leap and gone, the little monkey in the air, the
// child's monkey walking, jumping and carrying, and the fox; each frame
// placed by its offsets where the game's rules look for it.
#include <cmath>
#include <string>
#include <vector>

#include "demodata/art/art.h"
#include "demodata/generator.h"
#include "demodata/narration.h"
#include "demodata/rr_writer.h"
#include "demodata/tree.h"
#include "demodata/wav_writer.h"
#include "scenes2/monkey_game_layout.h"

using namespace monkey;

namespace {

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;
// The child's monkey stands on the ground 230 below its origin (y 80), and
// in the three high frames of a jump reaches up to the swings' seats.
constexpr int kMonkeyW = 80, kMonkeyH = 100, kGroundDy = 230, kHighDy = 20, kMidDy = 120;
constexpr int kFoxW = 150, kFoxH = 90, kFoxDx = 40, kFoxDy = 70;
constexpr int kSwingW = 260, kSwingH = 170;
constexpr int kRiderW = 70, kRiderH = 60;

const art::Figure kBanana{"\U0001F34C", art::Rgb(250, 220, 60)};

std::string In(const char* folder, const char* file) { return std::string(folder) + file; }

template <class Draw>
std::vector<uint8_t> Sprite(int count, Draw frame) {
  RrSpriteArt a;
  for (int k = 0; k < count; ++k) a.frames.push_back(frame(k));
  return EncodeRr(a);
}

// A swing of the game: ropes from the branch down to the seat of frame k,
// the seat where the game's seat table puts the rider. what: 0 the rider
// seated, 1 about to leap (arms up), 2 empty.
RrFrameArt SwingFrame(int originX, int k, int what) {
  const int base = originX < 0 ? 16 : originX < 200 ? 230 : 454;
  const int j = k < kSeatsOneWay ? k : kSwingFrameCount - 1 - k;
  const double sx = base - originX + kSeatStepX * j, sy = kSeatY[j];
  art::Picture p(kSwingW, kSwingH);
  const double pivot = base - originX + kSeatStepX * 7 + kCatchWidth / 2;
  const double plankY = sy + kCatchHeight - 4;
  const art::Colour rope = art::Rgb(200, 170, 110);
  art::Line(p, {pivot - 6, 0}, {sx + 6, plankY}, rope, 2);
  art::Line(p, {pivot + 6, 0}, {sx + kCatchWidth - 6, plankY}, rope, 2);
  art::Line(p, {sx, plankY}, {sx + kCatchWidth, plankY}, art::kWoodDark, 5);
  if (what != 2) {
    art::Pose pose = art::Clip(what == 0 ? art::Motion::Idle : art::Motion::Jump, 8)[size_t(k % 8)];
    art::DrawFigure(p, art::kMonkey, {sx + 8, sy + 10, kCatchWidth - 16, plankY - sy - 12}, pose);
  }
  // The near end of the swing, where the child's monkey can catch the rider.
  if (k == kCatchFrame && what == 0) art::Ellipse(p, sx + 35, sy + 4, 10, 4, art::Rgb(255, 240, 120));
  return art::SpriteFrame(p, art::ArtTarget(kStory));
}

std::vector<uint8_t> Swings(int what) {
  // One frame layout for all three swings: drawn for the middle one; the
  // others differ only in where their seats start, a few pixels apart.
  return Sprite(kSwingFrameCount, [what](int k) { return SwingFrame(kSwingOriginX[1], k, what); });
}

std::vector<uint8_t> RiderInTheAir() {
  return Sprite(kRiderFrameCount, [](int k) {
    art::Picture p(kRiderW, kRiderH);
    art::Pose pose = art::Clip(art::Motion::Jump, 4)[2];
    pose.mirror = k == 0;  // the font's animals face left
    pose.tilt = k == 0 ? 25 : -25;
    art::DrawFigure(p, art::kMonkey, {4, 2, kRiderW - 8, kRiderH - 4}, pose);
    return art::SpriteFrame(p, art::ArtTarget(kStory));
  });
}

// The child's monkey, frame f of "hh.rr": walking, standing and jumping,
// to the right (0..23) and to the left (24..47).
RrFrameArt MonkeyFrame(int f) {
  const bool left = f >= 24;
  const int g = f % 24;
  int dy = kGroundDy;
  art::Pose pose;
  if (g >= 1 && g <= 5) {
    pose = art::Clip(art::Motion::Walk, 5)[size_t(g - 1)];
  } else if (g >= 6 && g <= 9) {
    pose = art::Clip(art::Motion::Idle, 4)[size_t(g - 6)];
  } else if (g >= 15 && g <= 23) {
    pose = art::Clip(art::Motion::Jump, 9)[size_t(g - 15)];
    if (g == 18 || g == 19 || g == 21) dy = kHighDy;
    if (g == 17 || g == 20) dy = kMidDy;
  }
  pose.mirror = !left;
  art::Picture p(kMonkeyW, kMonkeyH);
  art::DrawFigure(p, art::kMonkey, {6, 4, kMonkeyW - 12, kMonkeyH - 6}, pose);
  // Arms reaching up in the high frames: a child can see when it can catch.
  if (dy == kHighDy) art::Line(p, {kMonkeyW / 2.0, 2}, {kMonkeyW / 2.0, 20}, art::Rgb(150, 100, 60), 3);
  return art::SpriteFrame(p, art::ArtTarget(kStory), 0, dy);
}

// "hk.rr": carrying the little monkey off, right (0..3) and left (8..11);
// 4..7 hold it up, facing the child.
RrFrameArt CarryFrame(int f) {
  art::Picture p(100, kMonkeyH);
  art::Pose pose = art::Clip(art::Motion::Walk, 4)[size_t(f % 4)];
  pose.mirror = f < 8;
  art::DrawFigure(p, art::kMonkey, {4, 20, 70, kMonkeyH - 22}, pose);
  art::Pose small;
  small.mirror = pose.mirror;
  small.tilt = 10 * (f % 2);
  art::DrawFigure(p, art::kMonkey, {f < 8 ? 52.0 : 2.0, 0, 44, 48}, small);
  if (f >= 4 && f < 8) art::DrawFigure(p, kBanana, {70, 60, 26, 26});
  return art::SpriteFrame(p, art::ArtTarget(kStory), 0, kGroundDy);
}

// The fox, frame f: facing right in 0..3 and 8..23, left in 4..7 and
// 24..39; walking in 12..15, 20..23 and 28..31, else standing and looking.
RrFrameArt FoxFrame(int f) {
  const bool left = (f >= 4 && f <= 7) || f >= 24;
  const bool walking = (f >= 12 && f <= 15) || (f >= 20 && f <= 23) || (f >= 28 && f <= 31);
  art::Pose pose = art::Clip(walking ? art::Motion::Walk : art::Motion::Idle, 4)[size_t(f % 4)];
  pose.mirror = !left;
  art::Picture p(kFoxW, kFoxH);
  art::DrawFigure(p, art::kFox, {4, 2, kFoxW - 8, kFoxH - 4}, pose);
  return art::SpriteFrame(p, art::ArtTarget(kStory), kFoxDx, kFoxDy);
}

}  // namespace

void ProduceMonkeyGame(DemoTree& tree) {
  tree.Write(In(kMonkeySpriteFolder, kLentSpriteFiles[LentRiderSwing]), Swings(0));
  tree.Write(In(kMonkeySpriteFolder, kLeapingSwingSprite), Swings(1));
  tree.Write(In(kMonkeySpriteFolder, kLentSpriteFiles[LentEmptySwing]), Swings(2));
  tree.Write(In(kMonkeySpriteFolder, kRiderSprite), RiderInTheAir());
  tree.Write(In(kMonkeySpriteFolder, kLentSpriteFiles[LentMonkey]), Sprite(kMonkeyFrameCount, MonkeyFrame));
  tree.Write(In(kMonkeySpriteFolder, kLentSpriteFiles[LentCarry]), Sprite(kCarryFrameCount, CarryFrame));
  tree.Write(In(kMonkeySpriteFolder, kLentSpriteFiles[LentFox]), Sprite(kFoxFrameCount, FoxFrame));
  WriteDemoEffect(tree, In(kSceneEffectFolder, kJumpSound), 200, 990);
  WriteDemoEffect(tree, In(kSceneEffectFolder, kFoxStepSound), 120, 220);
  WriteDemoEffect(tree, In(kSceneEffectFolder, kCaughtSound), 500, 330);
  WriteDemoEffect(tree, In(kPublicEffectFolder, kWonSound), 700, 1320);
  WriteDemoEffect(tree, In(kPublicEffectFolder, kLostSound), 700, 262);
  WriteDemoEffect(tree, In(kPublicEffectFolder, kTimeUpSound), 900, 440);
}
