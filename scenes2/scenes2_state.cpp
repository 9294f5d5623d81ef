#include "scenes2/scenes2_state.h"

namespace scene2 {

Scenes2Globals& Globals() {
  static Scenes2Globals globals;
  return globals;
}

void ResetGlobals() { Globals() = Scenes2Globals(); }

StepProgress& StepOf(int state) {
  static StepProgress outside;
  if (state < kFirstStepState || state > kLastStepState) return outside = StepProgress();
  return Globals().steps[size_t(state - kFirstStepState)];
}

}  // namespace scene2
