/*
 * Finds a screen mode's video row: mode 0 gives 24 + 2 = 26.
 */
#include "shell/resource_paths.h"

size_t VideoPathIndexForMode(int screenMode) {
  for (size_t i = 0; i < sizeof kVideoModeOfPath / sizeof kVideoModeOfPath[0]; ++i) {
    if (kVideoModeOfPath[i] == screenMode) return kFirstVideoPath + i;
  }
  return kResourcePathCount;
}
