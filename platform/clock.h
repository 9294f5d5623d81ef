// Stands in for the multimedia clock (timeGetTime, timeBeginPeriod).
// Milliseconds as u32 that wrap, starting from a large value as a boot clock
// does. Headless runs use a virtual clock that the main loop advances.
#pragma once
#include <cstdint>

namespace plat {

uint32_t TimeGetTime();

// Elapsed time as an unsigned difference, correct across the wrap.
inline uint32_t ElapsedMs(uint32_t now, uint32_t since) { return now - since; }

// The timer resolution calls; the host clock is already fine-grained.
struct TimerCaps {
  uint32_t periodMin = 1;
  uint32_t periodMax = 1000000;
};
TimerCaps TimeGetDevCaps();
bool TimeBeginPeriod(uint32_t ms);
bool TimeEndPeriod(uint32_t ms);

// Sleep on the program's clock: real time, or in a headless run only the
// other threads' share of virtual time (they poll TimeGetTime).
void SleepMs(uint32_t ms);

namespace clock {
constexpr uint32_t kStartMs = 0xFFF00000u;  // wraps after about 17 minutes
void UseVirtual(bool on);
bool IsVirtual();
void AdvanceVirtual(uint32_t ms);
void SetVirtual(uint32_t ms);
}  // namespace clock

}  // namespace plat
