/*
 * Passes a game's timer calls straight on to the platform's timer functions, through one driver
 * without state that is created on first use and shared.
 */
#include "scenes1/game_timers.h"

namespace {

class PlatformDriver final : public GameTimerDriver {
 public:
  plat::TimerId Start(uint32_t delayMs, uint32_t periodMs, plat::TimerProc proc) override {
    return plat::TimeSetEvent(delayMs, periodMs, std::move(proc));
  }
  void Kill(plat::TimerId id) override { plat::TimeKillEvent(id); }
  void Wait(plat::TimerId id) override { plat::TimeWaitEvent(id); }
};

}  // namespace

GameTimerDriver& PlatformGameTimers() {
  static PlatformDriver driver;
  return driver;
}
