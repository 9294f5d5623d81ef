// Stands in for the C runtime's rand and srand: the 15-bit generator of the
// original runtime, so sequences and ranges match.
#pragma once
#include <cstdint>

namespace plat {

constexpr int kRandMax = 0x7FFF;

void CrtSrand(uint32_t seed);
int CrtRand();

}  // namespace plat
