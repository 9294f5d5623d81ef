// The swings and the small monkey that rides them, leaping to the next
// swing every few seconds.
#include "engine/sprite.h"
#include "platform/clock.h"
#include "scenes2/monkey_figures.h"
#include "scenes2/monkey_game_layout.h"
#include "shell/random_number.h"

using namespace monkey;

namespace {
constexpr uint32_t kRiderStepMs = 100;
// A lower limit: the leap also waits for the take-off frame of the swing.
constexpr uint32_t kLeapPauseMs = 5000;
constexpr int kTakeOffFrameRight = 15;  // the far end of a swing, going out
constexpr int kTakeOffFrameLeft = 0;
constexpr int kLeapLift = 10;
}  // namespace

CSwing::CSwing(CSprite* a, CSprite* b, CSprite* c, int x, int y) : sprites{a, b, c}, originX(x), originY(y) {
  const int base = x < 0 ? 16 : x < 200 ? 230 : 454;
  for (int k = 0; k < kSeatsOneWay; ++k) {
    // The way back uses the way out's seats in reverse, so frame 0 and the last frame share a
    // seat.
    seats[size_t(k)] = {base + kSeatStepX * k, kSeatY[k]};
    seats[size_t(kSwingFrameCount - 1 - k)] = seats[size_t(k)];
  }
  frame = RandomNumber() % kSwingFrameCount;
}

void CSwing::SelectSprite(int which) {
  current = sprites[which == 0 ? 0 : which == 1 ? 1 : 2];
  UpdateGeometry();
}

void CSwing::NextFrame() {
  frame = frame >= kSwingFrameCount - 1 ? 0 : frame + 1;
  UpdateGeometry();
}

void CSwing::UpdateGeometry() {
  if (!current) return;
  const SpriteFrame& f = current->Frame(frame);
  width = f.width;
  height = f.height;
  sourceX = current->StripColumn(frame);
  drawX = originX + f.dx;
  drawY = originY + f.dy;
}

// All three swings must be given, since Step advances each without a check. Swings are numbered
// from 1, and a currentSwing of 0 means the rider sits on none.
CSwingRider::CSwingRider(CSprite* s, int startX, int startY, CSwing* swing1, CSwing* swing2, CSwing* swing3,
                         uint32_t now)
    : sprite(s), swings{swing1, swing2, swing3}, x(startX), y(startY), lastLeap(now), lastStep(now) {
  SwingAt(1).SelectSprite(0);
  SwingAt(2).SelectSprite(2);
  SwingAt(3).SelectSprite(2);
}

// A leap takes three accepted steps, each more than 100 ms after the last: the swing takes sprite
// 1 and a target is set, then the rider hangs between the seats, then it lands and targetSwing
// returns to 0.
void CSwingRider::Step(uint32_t now) {
  if (plat::ElapsedMs(now, lastStep) <= kRiderStepMs) return;
  lastStep = now;
  if (targetSwing && currentSwing && leaping) {
    // Take-off: both swings empty, the rider midway between their seats.
    CSwing& from = SwingAt(currentSwing);
    CSwing& to = SwingAt(targetSwing);
    from.SelectSprite(2);
    to.SelectSprite(2);
    // Seats at (100, 80) and (200, 90) put the rider at (150, 75).
    x = (from.Seat().x + to.Seat().x) / 2;
    y = (from.Seat().y + to.Seat().y) / 2 - kLeapLift;
    frame = targetSwing > currentSwing ? 0 : 1;
    if (sprite) {
      const SpriteFrame& f = sprite->Frame(frame);
      width = f.width;
      height = f.height;
      sourceX = sprite->StripColumn(frame);
    }
    inAir = true;
    currentSwing = 0;
  } else if (targetSwing && inAir && leaping) {
    currentSwing = targetSwing;
    SwingAt(currentSwing).SelectSprite(0);
    targetSwing = 0;
    leaping = false;
    inAir = false;
  } else if (!targetSwing && !leaping && currentSwing && plat::ElapsedMs(now, lastLeap) > kLeapPauseMs) {
    const int next = currentSwing + direction;
    // Turns round at either end: from swing 3 going right, next is 4, so the target becomes 2. The
    // turn may come several steps before the leap, because the take-off frame depends on the new
    // direction.
    if (next < 1 || next > 3) direction = -direction;
    if (SwingAt(currentSwing).frame == (direction > 0 ? kTakeOffFrameRight : kTakeOffFrameLeft)) {
      SwingAt(currentSwing).SelectSprite(1);
      targetSwing = currentSwing + direction;
      lastLeap = now;
      leaping = true;
    }
  }
  for (CSwing* s : swings) s->NextFrame();
}

// The rider can be caught only while seated and only on one frame of the swing; otherwise the
// rectangle is empty.
plat::Rect CSwingRider::GetCatchRect() const {
  if (leaping || inAir || !currentSwing) return {};
  const CSwing& swing = SwingAt(currentSwing);
  if (swing.frame != kCatchFrame) return {};
  const plat::Point seat = swing.seats[kCatchFrame];
  return {seat.x, seat.y, seat.x + kCatchWidth, seat.y + kCatchHeight};
}
