// Stands in for the periodic multimedia timers (timeSetEvent, timeKillEvent).
// Callbacks run on one timer thread of the process, as the system's timer
// thread does. On the virtual clock of a headless run a timer falls due
// only when the clock is advanced, and the advance returns once every
// callback that fell due has run, so a scripted run gives the same trace
// every time.
#pragma once
#include <cstdint>
#include <functional>

namespace plat {

using TimerId = uint32_t;  // 0 is no timer
using TimerProc = std::function<void(TimerId id)>;

// A periodic timer: first call after `delayMs`, then every `periodMs`
// (at least 1). 0 when it cannot be made.
TimerId TimeSetEvent(uint32_t delayMs, uint32_t periodMs, TimerProc proc);
// Stops the timer; never blocks, so a callback may kill its own timer and a
// caller may hold the lock its callback takes. A callback already running
// finishes. False when the timer is unknown (already killed).
bool TimeKillEvent(TimerId id);
// Returns once no callback of the timer is running (at once when called on
// the timer thread). Never call it holding a lock the callback takes.
void TimeWaitEvent(TimerId id);
// Timers registered now (for tests).
int TimerCount();

// One timer that is killed and waited for when it goes, so no callback
// outlives what it reaches.
class PeriodicTimer {
 public:
  PeriodicTimer() = default;
  ~PeriodicTimer() { Stop(); }
  PeriodicTimer(const PeriodicTimer&) = delete;
  PeriodicTimer& operator=(const PeriodicTimer&) = delete;

  // Kills a timer still running first (without waiting).
  TimerId Start(uint32_t delayMs, uint32_t periodMs, TimerProc proc);
  void Cancel();  // never blocks
  void Stop();    // cancel and wait
  TimerId Id() const { return id_; }

 private:
  TimerId id_ = 0;
};

namespace timers {
// The virtual clock has moved: runs every callback that fell due, on the
// timer thread, and waits for them (not when called on the timer thread).
void OnVirtualAdvance();
}  // namespace timers

}  // namespace plat
