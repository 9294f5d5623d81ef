// The countdown of the timed games: one counter shared by every caller,
// lowered once a second or at once, never below 0.
#pragma once
#include <cstdint>

enum CountdownOp { CountdownSet = 0, CountdownDecrement = 2, CountdownTick = 3 };

class CountdownCounter {
 public:
  // Applies `op` at the time `now` (ms); false for any op that is not one
  // of the three, which asks the caller to draw the counter.
  bool Apply(int op, int value, uint32_t now);
  int Value() const { return value_; }

 private:
  void Lower() {
    if (value_ > 0) --value_;
  }

  int value_ = 1;
  uint32_t tickTime_ = 0;
};

constexpr uint32_t kCountdownTickMs = 1000;

// The one counter of the run.
CountdownCounter& SharedCountdown();
