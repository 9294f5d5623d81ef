/*
 * Passes the game's random calls on to the platform's generator and clocks, and hands out one
 * shared source that is created on first use.
 */
#include "scenes1/hawk_random.h"

#include <ctime>

#include "platform/clock.h"
#include "platform/random.h"

void HawkRandom::Srand(uint32_t seed) { plat::CrtSrand(seed); }
int HawkRandom::Rand() { return plat::CrtRand(); }
uint32_t HawkRandom::Seconds() {
  if (plat::clock::IsVirtual()) return plat::TimeGetTime() / 1000;
  return uint32_t(std::time(nullptr));
}
uint32_t HawkRandom::Millis() { return plat::TimeGetTime(); }

HawkRandom& DefaultHawkRandom() {
  static HawkRandom random;
  return random;
}
