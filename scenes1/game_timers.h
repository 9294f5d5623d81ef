// Where a scene's game gets its periodic timer: the platform's, or in
// tests a driver that calls the timer's callback when the test says.
#pragma once
#include <cstdint>

#include "platform/timer.h"

class GameTimerDriver {
 public:
  virtual ~GameTimerDriver() = default;
  // 0 when no timer could be made.
  virtual plat::TimerId Start(uint32_t delayMs, uint32_t periodMs, plat::TimerProc proc) = 0;
  // Never blocks: callable from the callback and under the lock it takes.
  virtual void Kill(plat::TimerId id) = 0;
  // Returns once no callback of the timer runs; never under that lock.
  virtual void Wait(plat::TimerId id) = 0;
};

GameTimerDriver& PlatformGameTimers();
