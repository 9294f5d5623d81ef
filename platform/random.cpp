/*
 * Steps one shared 32-bit state linearly and returns bits 16 to 30; seed 1 gives 41.
 */
#include "platform/random.h"

#include <atomic>

namespace plat {

namespace {
std::atomic<uint32_t> g_state{1};
}

void CrtSrand(uint32_t seed) { g_state.store(seed); }

int CrtRand() {
  uint32_t s = g_state.load();
  s = s * 214013u + 2531011u;
  g_state.store(s);
  return int((s >> 16) & 0x7FFF);
}

}  // namespace plat
