/*
 * Holds the one ShellState, built on first use; a reset assigns into it, so references to its
 * members stay valid.
 */
#include "shell/shell_state.h"

ShellState& TheShellState() {
  static ShellState state;
  return state;
}

void ResetShellState() { TheShellState() = ShellState{}; }
