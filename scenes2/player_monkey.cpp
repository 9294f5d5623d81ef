// The child's monkey: walks toward the pointer, jumps where the child
// clicks, and carries the rider off once it has caught it.
#include "engine/sprite.h"
#include "platform/clock.h"
#include "scenes2/monkey_figures.h"
#include "scenes2/monkey_game_layout.h"

namespace {
constexpr uint32_t kMonkeyStepMs = 100;
constexpr int kTurnShift = 60;  // a turn moves the origin to the figure's other side
constexpr int kJumpLift = 20;
constexpr int kCarrySpeed = 8;
}  // namespace

CPlayerMonkey::CPlayerMonkey(CSprite* jump, CSprite* walk, CSprite* carry, int x, int y)
    : jumpSprite(jump), walkSprite(walk), carrySprite(carry), current(walk), originX(x), originY(y) {
  UpdateGeometry();
}

// Takes at most one animation step per call, and only when more than 100 ms have passed since the
// last. The geometry is recomputed after the step because the frame and the origin may both have
// changed.
void CPlayerMonkey::Step(uint32_t now) {
  if (plat::ElapsedMs(now, lastStep) <= kMonkeyStepMs) return;
  lastStep = now;
  switch (state) {
    case MonkeyWalkRight:
      StepWalkRight();
      break;
    case MonkeyStandRight:
      StepStandRight();
      break;
    case MonkeyJumpRight:
      StepJumpRight();
      break;
    case MonkeyWalkLeft:
      StepWalkLeft();
      break;
    case MonkeyStandLeft:
      StepStandLeft();
      break;
    case MonkeyJumpLeft:
      StepJumpLeft();
      break;
    case MonkeyCarryRight:
      StepCarry(3);
      break;
    case MonkeyCarryLeft:
      StepCarry(11);
      break;
    default:
      break;
  }
  UpdateGeometry();
}

void CPlayerMonkey::ApplyMove() {
  originX += moveDx;
  originY += moveDy;
}

// Shows frames 1 to 5 in a loop. A requested move is applied only on frame 3, and on frame 5 the
// request pending at that moment decides between standing, turning and walking on. The request is
// dropped after each step, so SetMove has to be called again to keep the monkey moving.
void CPlayerMonkey::StepWalkRight() {
  if (frame > 4) frame = 0;
  ++frame;
  if (frame == 3) ApplyMove();
  if (frame == 5) {
    if (moveDx == 0) {
      state = MonkeyStandRight;
      frame = 6;
    } else if (moveDx < 0) {
      state = MonkeyWalkLeft;
      frame = 24;
      originX -= kTurnShift;
    }
  }
  moveDx = moveDy = 0;
}

// Loops over frames 7 to 9 until a move is pending. The move only picks the walking direction
// here; the first walk step then drops it without applying it.
void CPlayerMonkey::StepStandRight() {
  if (frame > 8) frame = 6;
  ++frame;
  if (moveDx > 0) {
    state = MonkeyWalkRight;
    frame = 0;
  } else if (moveDx < 0) {
    state = MonkeyWalkLeft;
    frame = 24;
    originX -= kTurnShift;
  }
}

// From frame 15 the jump shows 16, 18, 19, 21, 22 and 23, skipping 17 and 20. The origin moves by
// speed on 18, 19 and 21, and the lift added on 18 is taken back on 21, so the monkey lands at its
// old height.
void CPlayerMonkey::StepJumpRight() {
  if (frame >= 23) {
    state = MonkeyWalkRight;
    frame = 0;
    return;
  }
  frame += frame == 16 || frame == 19 ? 2 : 1;
  if (frame >= 17 && frame <= 21) originX += speed;
  if (frame == 18) originY -= kJumpLift;
  if (frame == 21) originY += kJumpLift;
}

void CPlayerMonkey::StepWalkLeft() {
  if (frame > 28) frame = 24;
  ++frame;
  if (frame == 27) ApplyMove();
  if (frame == 29) {
    if (moveDx == 0) {
      state = MonkeyStandLeft;
      frame = 30;
    } else if (moveDx > 0) {
      state = MonkeyWalkRight;
      frame = 0;
      originX += kTurnShift;
    }
  }
  moveDx = moveDy = 0;
}

void CPlayerMonkey::StepStandLeft() {
  if (frame > 32) frame = 30;
  ++frame;
  if (moveDx > 0) {
    state = MonkeyWalkRight;
    frame = 0;
    originX += kTurnShift;
  } else if (moveDx < 0) {
    state = MonkeyWalkLeft;
    frame = 24;
  }
}

// Mirrors the right jump on frames 39 to 47, moving on 42, 43 and 45, but it ends standing where
// the right jump ends walking.
void CPlayerMonkey::StepJumpLeft() {
  if (frame >= 47) {
    state = MonkeyStandLeft;
    frame = 30;
    return;
  }
  frame += frame == 40 || frame == 43 ? 2 : 1;
  if (frame >= 41 && frame <= 45) originX -= speed;
  if (frame == 42) originY -= kJumpLift;
  if (frame == 45) originY += kJumpLift;
}

// Done is set one step after the last frame is reached, so that frame gets its full time. To the
// right, frames 0 to 3 move the origin 4 * 8 = 32 pixels, and the fifth step sets done.
void CPlayerMonkey::StepCarry(int lastFrame) {
  if (frame < lastFrame) {
    ++frame;
    originX += speed;
  } else {
    done = true;
  }
}

void CPlayerMonkey::SetMove(int dx, int dy) {
  if (IsJumping()) return;
  moveDx = dx;
  moveDy = dy;
}

// The offset's sign picks the direction, and an offset of 0 jumps on the spot the way the monkey
// faces. Speed is a third of the distance because the origin moves on three steps: an offset of
// -90 gives speed 30 and a jump 90 pixels to the left.
void CPlayerMonkey::Jump(int, int offset) {
  const bool right = state >= 1 && state <= 3;
  const bool left = state >= 5 && state <= 7;
  if (!right && !left) return;
  if (offset > 0 || (offset == 0 && right)) {
    state = MonkeyJumpRight;
    frame = 15;
  } else {
    state = MonkeyJumpLeft;
    frame = 39;
  }
  speed = (offset < 0 ? -offset : offset) / 3;
}

void CPlayerMonkey::Grab(bool flag) {
  if (!flag) return;
  if (state >= 1 && state <= 4) {
    state = MonkeyCarryRight;
    speed = kCarrySpeed;
    frame = -1;  // the first carry step shows frame 0
  } else if (state >= 5 && state <= 8) {
    state = MonkeyCarryLeft;
    speed = -kCarrySpeed;
    // One before the first left carry frame, so the first step shows frame 8.
    frame = 7;
  } else {
    return;
  }
  current = carrySprite;
  holding = true;
}

void CPlayerMonkey::Release() {
  done = holding = false;
  if (state == MonkeyCarryRight) {
    state = MonkeyStandRight;
    frame = 6;
  } else if (state == MonkeyCarryLeft) {
    state = MonkeyStandLeft;
    frame = 30;
  } else {
    return;
  }
  current = walkSprite;
  // The sheet has just changed, so the size and source column are renewed now and not at the next
  // step.
  UpdateGeometry();
}

// Limits the drawn position by correcting the origin, so that the origin cannot run on past an
// edge. With origin -50 and a frame dx of 20, drawX is -30; the origin becomes -20 and drawX 0.
void CPlayerMonkey::UpdateGeometry() {
  // Before the first carry frame the figure keeps the geometry it had.
  if (!current || frame < 0) return;
  const SpriteFrame& f = current->Frame(frame);
  width = f.width;
  height = f.height;
  sourceX = current->StripColumn(frame);
  drawX = originX + f.dx;
  if (drawX < 0) originX -= drawX;
  if (drawX > monkey::kMonkeyFarRight) originX -= drawX - monkey::kMonkeyFarRight;
  drawX = originX + f.dx;
  drawY = originY + f.dy;
}

plat::Rect CPlayerMonkey::GetRect() const { return {drawX, drawY, drawX + width, drawY + height}; }

plat::Rect CPlayerMonkey::GetWideRect() const {
  return {originX, drawY, drawX + monkey::kWideRectWidth, drawY + height};
}
