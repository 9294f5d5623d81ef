// The monkey game's process-wide state: what lives from one game to the
// next for the whole run, in one object a test resets in one call.
#pragma once
#include <cstdint>

#include "scenes2/monkey_game_layout.h"

struct MonkeyGameState {
  int foxLastX = monkey::kFoxStart.x;  // the fox's x at its previous step
  int menuIconFrame = monkey::kMenuIconFirstFrame;
  uint32_t menuIconStep = 0;
};

MonkeyGameState& TheMonkeyGameState();
void ResetMonkeyGameState();
