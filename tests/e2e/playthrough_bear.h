// The bear's wood in the whole playthrough.
#pragma once
#include <string>

#include "tests/e2e/playthrough_stage.h"

namespace playthrough {

// The wood: walked through.
inline Stage BearScene(Way way) {
  return FirstSeriesScene("the bear scene", "bear", ModeBear, ModeMorphToFrog, ModeFrog, 34000, way);
}

}  // namespace playthrough
