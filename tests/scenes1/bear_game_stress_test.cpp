// The bear game with the platform's timer calling every millisecond on its
// own thread while the main thread runs the game's frames, catches, drops
// and restarts: run under ThreadSanitizer in CI.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "platform/clock.h"
#include "tests/scenes1/scene_fixture.h"

namespace {

// The platform's timers, but calling at once and every millisecond.
class FastTimers final : public GameTimerDriver {
 public:
  plat::TimerId Start(uint32_t, uint32_t, plat::TimerProc proc) override {
    return plat::TimeSetEvent(0, 1, std::move(proc));
  }
  void Kill(plat::TimerId id) override { plat::TimeKillEvent(id); }
  void Wait(plat::TimerId id) override { plat::TimeWaitEvent(id); }
};

class BearGameTimerStress : public SceneTest {};

TEST_F(BearGameTimerStress, TheTimerThreadAddsItemsWhileTheFrameCatchesDropsAndRestarts) {
  EnterMode(ModeBear);
  static FastTimers fast;
  CBearScene& bear = Bear();
  bear.UseTimers(&fast);
  plat::clock::UseVirtual(false);
  const RECT place = bear.m_stackSlots[0];
  int caught = 0;
  for (int round = 0; round < 30; ++round) {
    bear.StartMiniGame();
    for (int frame = 0; frame < 40; ++frame) {
      const uint32_t now = plat::TimeGetTime();
      bear.PublishGameFlags();
      bear.UpdateFallingItems(now);
      const bool carrying = bear.m_nHeldType != -1;
      bear.OnGamePress(place.left + 1, place.top + 1);
      caught += !carrying && bear.m_nHeldType != -1;
      const RECT hole = bear.m_rcHole[size_t(frame % kBearHoles)];
      bear.OnGamePress(hole.left + 1, hole.top + 1);
      bear.UpdateDroppedItems(now);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    bear.EndGame(CBearScene::GameEnd::Quit);
    bear.ResetAfterGame();
    bear.PublishGameFlags();
  }
  // With the game over the timer empties the stack and stops itself.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  bool stopped = false;
  while (!stopped && std::chrono::steady_clock::now() < until) {
    {
      std::lock_guard<std::mutex> lock(bear.m_gameLock);
      stopped = bear.m_nTimerId == 0 && bear.m_fallingItems.empty();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  plat::clock::UseVirtual(true);
  EXPECT_TRUE(stopped);
  EXPECT_GT(caught, 0);
}

}  // namespace
