/*
 * Calls periodic callbacks from a single thread that the first timer starts. Timers sit in a map
 * under one mutex, which the thread lets go of while a callback runs; callers add or erase
 * entries, and waiters sleep until the thread reports progress. On the virtual clock an advance
 * takes a numbered ticket and sleeps until the thread has run what is due and marked that number
 * done.
 */
#include "platform/timer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/clock.h"

namespace plat {

namespace {

// Due when the clock has reached `due`, across the wrap.
bool Reached(uint32_t now, uint32_t due) { return int32_t(now - due) >= 0; }

class TimerService {
 public:
  ~TimerService() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
      entries_.clear();
    }
    wake_.notify_all();
    // Joined outside the lock, since Run needs the mutex to see stop_ and leave.
    if (thread_.joinable()) thread_.join();
  }

  TimerId Set(uint32_t delayMs, uint32_t periodMs, TimerProc proc) {
    if (!proc) return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    if (stop_) return 0;
    // The new thread blocks on the mutex held here, so threadId_ and the first entry are in place
    // before it looks.
    if (!thread_.joinable()) {
      thread_ = std::thread([this] { Run(); });
      threadId_ = thread_.get_id();
    }
    TimerId id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    // A period of 0 becomes 1; otherwise the due time would never pass now and this timer would be
    // called without end.
    entries_[id] =
        Entry{TimeGetTime() + delayMs, std::max<uint32_t>(periodMs, 1), std::make_shared<TimerProc>(std::move(proc))};
    wake_.notify_all();
    return id;
  }

  bool Kill(TimerId id) {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.erase(id) != 0;
  }

  void Wait(TimerId id) {
    // On the timer thread the wait could not end: running_ is cleared there, after the callback
    // returns.
    if (id == 0 || OnTimerThread()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [&] { return running_ != id; });
  }

  int Count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return int(entries_.size());
  }

  void VirtualAdvance() {
    if (OnTimerThread()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    if (!thread_.joinable() || NextDue(TimeGetTime()) == entries_.end()) return;  // nothing to run yet
    // With requested_ at 4 this advance is ticket 5 and waits for done_ to reach 5. Advances from
    // several threads may be served by one pass.
    const uint64_t ticket = ++requested_;
    wake_.notify_all();
    idle_.wait(lock, [&] { return stop_ || done_ >= ticket; });
  }

 private:
  struct Entry {
    uint32_t due;
    uint32_t period;
    std::shared_ptr<TimerProc> proc;
  };

  bool OnTimerThread() const { return std::this_thread::get_id() == threadId_; }

  // The earliest timer that is due now (the lowest id among equals).
  std::map<TimerId, Entry>::iterator NextDue(uint32_t now) {
    auto best = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!Reached(now, it->second.due)) continue;
      // The signed difference orders times across the wrap: 0xFFFFFFF0 comes 32 ms before 0x10.
      if (best == entries_.end() || int32_t(it->second.due - best->second.due) < 0) best = it;
    }
    return best;
  }

  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
      const bool virtualClock = clock::IsVirtual();
      const uint64_t target = requested_;
      if (virtualClock && target == done_) {
        // Virtual time: callbacks run only for an advance of the clock,
        // which waits for them.
        wake_.wait_for(lock, std::chrono::milliseconds(50),
                       [&] { return stop_ || requested_ != done_ || !clock::IsVirtual(); });
        continue;
      }
      const uint32_t now = TimeGetTime();
      auto due = NextDue(now);
      if (due != entries_.end()) {
        Entry& e = due->second;
        const TimerId id = due->first;
        // This share keeps the function alive if the timer is killed during its own call.
        std::shared_ptr<TimerProc> proc = e.proc;
        // Moved on before unlocking, as a kill may erase the entry meanwhile. With due 100, period
        // 10 and now 135, the virtual clock gives four calls and leaves due at 140; the real clock
        // gives one and sets 145.
        e.due += e.period;
        // On the real clock a late timer does not make up for lost calls.
        if (!virtualClock && Reached(now, e.due)) e.due = now + e.period;
        // Set under the same lock as the lookup, so a Wait after a Kill sees the call or there is
        // none.
        running_ = id;
        lock.unlock();
        (*proc)(id);
        lock.lock();
        running_ = 0;
        idle_.notify_all();
        continue;
      }
      // Nothing is due any more, so every advance up to target is served.
      done_ = std::max(done_, target);
      idle_.notify_all();
      if (virtualClock) continue;
      if (entries_.empty()) {
        // Woken by a new timer.
        wake_.wait_for(lock, std::chrono::milliseconds(1000),
                       [&] { return stop_ || !entries_.empty() || clock::IsVirtual(); });
      } else {
        uint32_t wait = 20;
        // Nothing is due here, so the unsigned difference is at least 1, even across the wrap.
        for (const auto& [id, e] : entries_) wait = std::min(wait, e.due - now);
        wake_.wait_for(lock, std::chrono::milliseconds(std::max<uint32_t>(wait, 1)));
      }
    }
    running_ = 0;
    idle_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable wake_;  // the timer thread: time moved, a timer came, stop
  std::condition_variable idle_;  // the waiters: a callback ended, an advance was served
  std::map<TimerId, Entry> entries_;
  std::thread thread_;
  std::atomic<std::thread::id> threadId_{};
  TimerId nextId_ = 1;
  TimerId running_ = 0;
  uint64_t requested_ = 0;
  uint64_t done_ = 0;
  bool stop_ = false;
};

TimerService& Service() {
  static TimerService service;
  return service;
}

}  // namespace

TimerId TimeSetEvent(uint32_t delayMs, uint32_t periodMs, TimerProc proc) {
  return Service().Set(delayMs, periodMs, std::move(proc));
}
bool TimeKillEvent(TimerId id) { return id != 0 && Service().Kill(id); }
void TimeWaitEvent(TimerId id) { Service().Wait(id); }
int TimerCount() { return Service().Count(); }

TimerId PeriodicTimer::Start(uint32_t delayMs, uint32_t periodMs, TimerProc proc) {
  Cancel();
  id_ = TimeSetEvent(delayMs, periodMs, std::move(proc));
  return id_;
}

// Leaves id_ set, because Stop still needs it to wait for a running callback.
void PeriodicTimer::Cancel() { TimeKillEvent(id_); }

void PeriodicTimer::Stop() {
  Cancel();
  TimeWaitEvent(id_);
  id_ = 0;
}

namespace timers {
void OnVirtualAdvance() { Service().VirtualAdvance(); }
}  // namespace timers

}  // namespace plat
