#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/timer.h"

namespace plat {

namespace {
std::atomic<bool> g_virtual{false};
std::atomic<uint32_t> g_virtualNow{clock::kStartMs};
const auto g_realStart = std::chrono::steady_clock::now();
}  // namespace

uint32_t TimeGetTime() {
  if (g_virtual.load(std::memory_order_relaxed)) return g_virtualNow.load(std::memory_order_acquire);
  const auto elapsed = std::chrono::steady_clock::now() - g_realStart;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  return clock::kStartMs + static_cast<uint32_t>(ms);
}

TimerCaps TimeGetDevCaps() { return TimerCaps{}; }
bool TimeBeginPeriod(uint32_t) { return true; }
bool TimeEndPeriod(uint32_t) { return true; }

void SleepMs(uint32_t ms) {
  if (g_virtual.load(std::memory_order_relaxed)) {
    // Virtual time moves only with the main loop; yield real time so the
    // loop can advance it.
    const uint32_t start = TimeGetTime();
    while (TimeGetTime() - start < ms) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace clock {
void UseVirtual(bool on) { g_virtual.store(on); }
bool IsVirtual() { return g_virtual.load(); }
// The timers that fell due run before the clock's owner goes on.
void AdvanceVirtual(uint32_t ms) {
  g_virtualNow.fetch_add(ms, std::memory_order_acq_rel);
  timers::OnVirtualAdvance();
}
void SetVirtual(uint32_t ms) {
  g_virtualNow.store(ms);
  timers::OnVirtualAdvance();
}
}  // namespace clock

}  // namespace plat
