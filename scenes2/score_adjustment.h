// A mini game's score change: one signed adjustment kept within 0..50, so
// a loss at a low score never wraps round in the 16-bit field.
#pragma once
#include <algorithm>
#include <cstdint>

#include "shell/user_record.h"

inline uint16_t AdjustedScore(uint16_t score, int change) {
  return uint16_t(std::clamp(int(score) + change, 0, int(kMaxSceneScore)));
}
