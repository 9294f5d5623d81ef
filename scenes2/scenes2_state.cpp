/*
 * Keeps the layer's shared state in one static object, built on first use.
 */
#include "scenes2/scenes2_state.h"

namespace scene2 {

Scenes2State& TheScenes2State() {
  static Scenes2State globals;
  return globals;
}

void ResetScenes2State() { TheScenes2State() = Scenes2State(); }

StepProgress& StepOf(int state) {
  static StepProgress outside;
  // Other states share one scratch record, cleared on each such call; state -1 is steps[0].
  if (state < kFirstStepState || state > kLastStepState) return outside = StepProgress();
  return TheScenes2State().steps[size_t(state - kFirstStepState)];
}

}  // namespace scene2
