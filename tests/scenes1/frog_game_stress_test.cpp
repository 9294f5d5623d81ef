// Both frog games with the platform's timer calling every millisecond on
// its own thread while the main thread runs rounds, opens and shuts the
// menu and starts again: run under ThreadSanitizer in CI.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "platform/clock.h"
#include "tests/scenes1/frog_game_fixture.h"

namespace {

// The platform's timers, but calling at once and every millisecond.
class EveryMillisecond final : public GameTimerDriver {
 public:
  plat::TimerId Start(uint32_t, uint32_t, plat::TimerProc proc) override {
    return plat::TimeSetEvent(0, 1, std::move(proc));
  }
  void Kill(plat::TimerId id) override { plat::TimeKillEvent(id); }
  void Wait(plat::TimerId id) override { plat::TimeWaitEvent(id); }
};

class FrogGameTimerStress : public FrogGameTest {};

TEST_F(FrogGameTimerStress, TheTimerThreadBringsItemsWhileRoundsRunEndAndRestart) {
  EnterMode(ModeFrog);
  static EveryMillisecond fast;
  ScriptedFrog& f = Pond();
  f.UseTimers(&fast);
  plat::clock::UseVirtual(false);
  size_t seen = 0;
  for (int round = 0; round < 24; ++round) {
    f.m_nGameKindBit = round % 2;
    f.StartMiniGame();
    for (int frame = 0; frame < 30; ++frame) {
      if (frame == 10) f.OpenSceneMenu();
      if (frame == 14) f.CloseSceneMenu();
      frame % 6 == 0 ? f.Press(200, 300) : frame % 6 == 3 ? f.Release(200, 300) : void();
      f.Frame(plat::TimeGetTime());
      {
        std::lock_guard<std::mutex> lock(f.m_gameLock);
        seen += f.m_flies.size() + f.m_food.size();
      }
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    f.EndMiniGame(round % 3 == 0);
    f.Frame(plat::TimeGetTime());
  }
  // With no round running the timer empties its list and stops itself.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  bool stopped = false;
  while (!stopped && std::chrono::steady_clock::now() < until) {
    f.Frame(plat::TimeGetTime());
    {
      std::lock_guard<std::mutex> lock(f.m_gameLock);
      stopped = f.m_nFlyTimer == 0 && f.m_nFoodTimer == 0 && f.m_flies.empty() && f.m_food.empty();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  plat::clock::UseVirtual(true);
  EXPECT_TRUE(stopped);
  EXPECT_GT(seen, 0u);
}

}  // namespace
