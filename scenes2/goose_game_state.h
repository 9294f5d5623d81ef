// The goose game's process-wide state: what outlives one game (the stacked
// rows, the spawn and animation clocks, the leaf thief's counters). One
// object for the game, reset in one call by the tests.
#pragma once
#include <cstdint>

#include "scenes2/goose_game_layout.h"

struct GooseGameState {
  int rowLeaves[goose_game::kRowCount] = {};  // leaves stacked in row k; filled when not 0
  uint32_t lastUpdate = 0;
  uint32_t lastSecond = 0;
  uint32_t lastLeafSpawn = 0;
  uint32_t lastLogSpawn = 0;
  int thiefSoundFlag[3] = {};  // coming, going, taking
  int thiefTicks = 0;          // the thief's loops while it works at a row
  int menuIconFrame = goose_game::kMenuIconFirst;
  uint32_t menuIconStepped = 0;
  bool boxMessageShown = false;  // "errer crect r" is shown once a run
};

GooseGameState& TheGooseGameState();
void ResetGooseGameState();
