// The fox of the monkey game: it walks below the rider's swing and turns
// on the child's monkey when it comes near, pausing now and then.
#include "engine/sprite.h"
#include "platform/clock.h"
#include "scenes2/monkey_figures.h"
#include "scenes2/monkey_game_layout.h"
#include "scenes2/scenes2_state.h"
#include "shell/random_number.h"

using namespace monkey;

namespace {
constexpr uint32_t kFoxStepMs = 100;
constexpr uint32_t kPauseDecisionMs = 7000;
// Facing values up to 4 belong to the right-facing side and those from 5 to the left, which is
// what the tests against 4 below rely on.
constexpr int kFacingRightStill = 0, kFacingRightStand = 1, kFacingRightWalk = 2;
constexpr int kFacingLeftStill = 5, kFacingLeftStand = 6, kFacingLeftWalk = 7;

// Steps `frame` through first..last, starting at first from outside.
void Cycle(int& frame, int first, int last) { frame = frame < first || frame >= last ? first : frame + 1; }

int Centre(int a, int b) { return (a + b) / 2; }
}  // namespace

CFoxChaser::CFoxChaser(CSprite* s, int startX, int startY) : sprite(s), x(startX), y(startY), target(kFoxTargets[0]) {
  UpdateGeometry();
}

// Chooses stepDx for the next Step: a pause comes first, then the chase after the monkey, then the
// walk to the target for the rider's swing. Step sets stepDx back to 0, so the fox keeps walking
// only while Think runs in between.
void CFoxChaser::Think(plat::Rect wide, int riderSwing, uint32_t now) {
  if (plat::ElapsedMs(now, lastDecision) > kPauseDecisionMs) {
    lastDecision = now;
    // A pause lasts until the next decision, a little over 7 seconds, and then always ends. A
    // walking fox pauses when the random number is odd.
    if (pausing) {
      pausing = false;
    } else if (RandomNumber() % 2 == 1) {
      pausing = true;
      stepDx = 0;
      if (facing <= 4) {
        facing = kFacingRightStill;
        frame = 0;
      } else {
        facing = kFacingLeftStill;
        frame = 4;
      }
      UpdateGeometry();
      return;
    }
  } else if (pausing) {
    stepDx = 0;
    return;
  }
  // A swing number outside 1 to 3 keeps the last target.
  if (riderSwing >= 1 && riderSwing <= 3) target = kFoxTargets[riderSwing - 1];
  const int foxCx = Centre(x, x + kFoxBoundsWidth);
  const int foxCy = Centre(y, y + kFoxBoundsHeight);
  const int monkeyCx = Centre(wide.left, wide.right);
  const int monkeyCy = Centre(wide.top, wide.bottom);
  const int toMonkey = foxCx - monkeyCx;
  // The chase needs the monkey close by and not too high above. With the monkey's centre at y 400,
  // a fox centred at 415 gives 15 and follows; at 430 it gives 30 and does not.
  if (toMonkey > -kFoxNoticeRange && toMonkey < kFoxNoticeRange && foxCy - monkeyCy < 20) {
    stepDx = monkeyCx > foxCx ? kFoxStride : monkeyCx < foxCx ? -kFoxStride : 0;
    return;
  }
  const int d = foxCx - Centre(target.left, target.right);
  // Within one stride of the target the fox stands, since another full step could carry it past
  // and make it turn back and forth.
  stepDx = d < -kFoxStride ? kFoxStride : d > kFoxStride ? -kFoxStride : 0;
}

// Moves and animates at most once in about 100 ms, but compares x with the shared last position on
// every call, so a change made elsewhere also counts as movement.
bool CFoxChaser::Step(uint32_t now) {
  if (plat::ElapsedMs(now, lastStep) > kFoxStepMs) {
    lastStep = now;
    if (stepDx < 0) {
      if (facing != kFacingLeftWalk) {
        facing = kFacingLeftWalk;
        frame = 28;
      } else {
        Cycle(frame, 28, 31);
      }
      x += stepDx;
    } else if (stepDx > 0) {
      if (facing != kFacingRightWalk) {
        facing = kFacingRightWalk;
        frame = 12;
      } else {
        Cycle(frame, 12, 15);
      }
      x += stepDx;
    } else if (facing == kFacingRightStill) {
      Cycle(frame, 0, 3);
    } else if (facing == kFacingRightStand) {
      Cycle(frame, 8, 11);
    } else if (facing == kFacingLeftStill) {
      Cycle(frame, 4, 7);
    } else if (facing == kFacingLeftStand) {
      Cycle(frame, 24, 27);
    } else if (facing <= 4) {
      // A walk that has stopped turns into standing on the same side.
      facing = kFacingRightStand;
      frame = 8;
    } else {
      facing = kFacingLeftStand;
      frame = 24;
    }
    stepDx = 0;
    UpdateGeometry();
  }
  int& remembered = scene2::TheScenes2State().monkeyFoxLastX;
  const bool moved = x != remembered;
  remembered = x;
  return moved;
}

void CFoxChaser::UpdateGeometry() {
  if (!sprite) return;
  const SpriteFrame& f = sprite->Frame(frame);
  width = f.width;
  height = f.height;
  sourceX = sprite->StripColumn(frame);
}

plat::Rect CFoxChaser::GetHitRect() const {
  const SpriteFrame f = sprite ? sprite->Frame(frame) : SpriteFrame{};
  // The hit box has a fixed width and lies against the edge of the drawing on the side the fox
  // faces.
  const bool facingLeft = (frame >= 4 && frame <= 7) || (frame >= 24 && frame <= 39);
  plat::Rect r;
  if (facingLeft) {
    r.left = x + f.dx;
    r.right = r.left + kFoxHitWidth;
  } else {
    r.right = x + f.dx + f.width;
    r.left = r.right - kFoxHitWidth;
  }
  r.top = y + f.dy;
  r.bottom = r.top + f.height;
  return r;
}
