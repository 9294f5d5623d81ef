/*
 * Holds the game's one state object, built on first use.
 */
#include "scenes2/goose_game_state.h"

GooseGameState& TheGooseGameState() {
  static GooseGameState state;
  return state;
}

// Assigning into the same object keeps references to it valid.
void ResetGooseGameState() { TheGooseGameState() = GooseGameState(); }
