/*
 * Holds the one state object and resets it by assigning a default-built one.
 */
#include "scenes2/monkey_game_state.h"

namespace {
MonkeyGameState g_state;
}

MonkeyGameState& TheMonkeyGameState() { return g_state; }
void ResetMonkeyGameState() { g_state = MonkeyGameState(); }
