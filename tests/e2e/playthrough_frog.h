// The frog's pond in the whole playthrough.
#pragma once
#include <string>

#include "tests/e2e/playthrough_stage.h"

namespace playthrough {

// The frog's pond, walked through: a click at the right every second
// declines the games its guide offers (their No lies there) while the
// stories on the way are heard out.
inline Stage FrogScene(Way way) {
  if (way == Way::Short) return FirstSeriesScene("the frog scene", "frog", ModeFrog, 0, ModeFox, 0, way);
  const int ms = 82000;  // the walk off its right end ends 79 to 81 s on
  Stage s{"the frog scene",
          Until(Mode(ModeFrog)) + Wait(1500) + Shot("frog") + "move 600 300\n" +
              steps::PressEverySecond(ms / 1000, 600, 300, "") + Until(Mode(ModeMorphToFox)) + steps::kParkThePointer +
              Wait(8500),
          {"user saved mode=9 ", Mode(ModeMorphToFox), Mode(ModeFox)},
          "frog"};
  return s;
}

}  // namespace playthrough
