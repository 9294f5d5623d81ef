/*
 * Keeps one game counter that falls by at most one per tick call, however much time has passed,
 * and leaves any unknown op to the caller.
 */
#include "shell/countdown.h"

#include "platform/clock.h"
#include "shell/shell_state.h"

bool CountdownCounter::Apply(int op, int value, uint32_t now) {
  switch (op) {
    case CountdownSet:
      value_ = value;
      tickTime_ = now;
      return true;
    case CountdownTick:
      if (plat::ElapsedMs(now, tickTime_) > kCountdownTickMs) {
        tickTime_ = now;
        Lower();
      }
      return true;
    case CountdownDecrement:
      Lower();
      return true;
    default:
      return false;
  }
}

CountdownCounter& SharedCountdown() { return TheShellState().countdown; }
