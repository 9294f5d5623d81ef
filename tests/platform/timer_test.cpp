// The periodic timers: when they call on each clock, that a cancel never
// waits, and that an owner going away waits for a running callback.
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"

namespace {

using namespace std::chrono_literals;

class VirtualTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::clock::UseVirtual(true);
    plat::clock::SetVirtual(plat::clock::kStartMs);
  }
  void TearDown() override {
    EXPECT_EQ(plat::TimerCount(), 0) << "a test left a timer behind";
    plat::clock::UseVirtual(false);
  }
};

TEST_F(VirtualTimerTest, CallsFallDueOnlyAsTheClockMovesAndRunBeforeTheAdvanceReturns) {
  std::mutex m;
  std::vector<std::pair<char, uint32_t>> calls;
  std::thread::id caller;
  auto note = [&](char who) {
    return [&, who](plat::TimerId) {
      std::lock_guard<std::mutex> lock(m);
      calls.push_back({who, plat::TimeGetTime() - plat::clock::kStartMs});
      caller = std::this_thread::get_id();
    };
  };
  plat::PeriodicTimer a;
  plat::PeriodicTimer b;
  a.Start(3000, 1000, note('a'));
  b.Start(2500, 250, note('b'));
  // In steps as the main loop takes them.
  for (int i = 0; i < 2999 / 5; ++i) plat::clock::AdvanceVirtual(5);
  {
    std::lock_guard<std::mutex> lock(m);
    EXPECT_EQ(calls.size(), 2u) << "b at 2500 and 2750";
  }
  plat::clock::AdvanceVirtual(5);  // 3000
  plat::clock::AdvanceVirtual(1000);
  std::lock_guard<std::mutex> lock(m);
  // Each advance runs what fell due, the earliest due first (the older
  // timer first among equals); a timer late by several periods on the
  // virtual clock is called for each of them.
  std::string order;
  std::vector<uint32_t> at;
  for (const auto& [who, t] : calls) {
    order += who;
    at.push_back(t);
  }
  EXPECT_EQ(order, "bbabbbbab");
  EXPECT_EQ(at, (std::vector<uint32_t>{2500, 2750, 3000, 3000, 4000, 4000, 4000, 4000, 4000}));
  EXPECT_NE(caller, std::this_thread::get_id()) << "callbacks run on the timer thread";
  a.Stop();
  b.Stop();
}

TEST_F(VirtualTimerTest, ACallbackMayKillItsOwnTimerAndAKilledTimerIsKnownNoMore) {
  std::atomic<int> calls{0};
  plat::TimerId id = plat::TimeSetEvent(10, 10, [&](plat::TimerId own) {
    ++calls;
    EXPECT_TRUE(plat::TimeKillEvent(own));
    plat::TimeWaitEvent(own);  // on the timer thread: returns at once
  });
  ASSERT_NE(id, 0u);
  for (int i = 0; i < 10; ++i) plat::clock::AdvanceVirtual(10);
  EXPECT_EQ(calls.load(), 1);
  EXPECT_FALSE(plat::TimeKillEvent(id));
  EXPECT_FALSE(plat::TimeKillEvent(0));
  EXPECT_EQ(plat::TimeSetEvent(1, 1, nullptr), 0u) << "no callback, no timer";
}

class RealTimerTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::clock::UseVirtual(false); }
  void TearDown() override { EXPECT_EQ(plat::TimerCount(), 0); }
};

TEST_F(RealTimerTest, ATimerCallsAgainAndAgainOnTheRealClock) {
  std::atomic<int> calls{0};
  plat::PeriodicTimer t;
  t.Start(0, 5, [&](plat::TimerId) { ++calls; });
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (calls.load() < 5 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
  t.Stop();
  const int seen = calls.load();
  EXPECT_GE(seen, 5);
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(calls.load(), seen) << "no call after Stop";
}

TEST_F(RealTimerTest, CancelNeverWaitsForTheCallbackEvenHoldingTheLockItTakes) {
  std::mutex sceneLock;
  std::atomic<bool> entered{false};
  std::atomic<int> calls{0};
  plat::PeriodicTimer t;
  std::unique_lock<std::mutex> held(sceneLock);
  t.Start(0, 1, [&](plat::TimerId) {
    entered = true;
    std::lock_guard<std::mutex> lock(sceneLock);  // waits for the main thread
    ++calls;
  });
  while (!entered) std::this_thread::sleep_for(1ms);
  const auto before = std::chrono::steady_clock::now();
  t.Cancel();  // the callback is blocked on our lock: this must not wait
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
  held.unlock();
  t.Stop();  // now it may wait: the callback can finish
  EXPECT_EQ(calls.load(), 1) << "the running call finished, no later one began";
}

TEST_F(RealTimerTest, AnOwnerThatGoesAwayWaitsForItsRunningCallback) {
  std::atomic<bool> entered{false};
  std::atomic<bool> finished{false};
  {
    plat::PeriodicTimer t;
    t.Start(0, 1, [&](plat::TimerId) {
      if (entered.exchange(true)) return;
      std::this_thread::sleep_for(50ms);
      finished = true;
    });
    while (!entered) std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(finished.load()) << "the destructor returned before the callback ended";
}

// The timer thread adds to a list under a lock while the main thread reads
// and empties it and starts and kills timers: the pattern of the games.
TEST(PeriodicTimerStress, TimerThreadAndMainThreadShareAListUnderOneLock) {
  plat::clock::UseVirtual(false);
  std::mutex lock;
  std::vector<int> items;
  int added = 0;
  int taken = 0;
  {
    plat::PeriodicTimer t;
    for (int round = 0; round < 40; ++round) {
      t.Start(0, 1, [&](plat::TimerId id) {
        std::lock_guard<std::mutex> g(lock);
        if (items.size() >= 5) {
          plat::TimeKillEvent(id);
          return;
        }
        items.push_back(added++);
      });
      for (int frame = 0; frame < 20; ++frame) {
        {
          std::lock_guard<std::mutex> g(lock);
          if (!items.empty()) {
            items.erase(items.begin());
            ++taken;
          }
        }
        std::this_thread::sleep_for(100us);
      }
      std::lock_guard<std::mutex> g(lock);
      t.Cancel();  // under the lock the callback takes: never blocks
    }
  }
  std::lock_guard<std::mutex> g(lock);
  EXPECT_EQ(added, taken + int(items.size()));
  EXPECT_GT(added, 0);
  EXPECT_EQ(plat::TimerCount(), 0);
}

}  // namespace
