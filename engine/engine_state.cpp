#include "engine/engine_state.h"

#include <cstdio>
#include <cstdlib>
#include <new>

EngineState& TheEngineState() {
  static EngineState state;
  return state;
}

void ResetEngineState() {
  EngineState& state = TheEngineState();
  if (state.cursor.s_pThread) {
    std::fprintf(stderr, "ResetEngineState: the cursor thread still runs\n");
    std::abort();
  }
  // The locks and the atomic flag cannot be assigned: the state is made
  // anew in place, where the cursor's statics refer to it.
  state.~EngineState();
  new (&state) EngineState();
}
