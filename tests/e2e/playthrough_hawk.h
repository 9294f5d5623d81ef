// The hawk's farmyard in the whole playthrough.
#pragma once
#include <string>

#include "scenes1/hawk_scene_layout.h"
#include "tests/e2e/playthrough_stage.h"

namespace playthrough {

inline std::string HawkSound(const std::string& name) { return Sound(std::string(kHawkNarrationFolder) + name); }

// The hawk's farmyard: the cock's story at once, clicked again for its
// retell and its question, answered into the lesson and back; on past the
// dog to the goose in the middle, where the hawk lands and the guide
// offers the game, taken; the game, the dog run about the yard; the
// replay declined and the
// closing; the butterfly's and the peacock's stories on the walk out into
// the wood. (A dog that keeps a chick guarded wins; these runs lose.)
inline Stage HawkScene(Way way) {
  if (way == Way::Short) return FirstSeriesScene("the hawk scene", "hawk", ModeHawk, 0, ModeBear, 0, way);
  Stage s{"the hawk scene", Until(Mode(ModeHawk)) + Wait(1500) + Shot("hawk"), {}, "hawk"};
  s.script += steps::kPointRight + Wait(600) + kRestInTheMiddle + Wait(20000) + "click 202 356\n" + Wait(14000) +
              steps::ClickAt(kAnswerYesRect) + Wait(3000) + steps::kBackFromTheLesson + Wait(2000);
  s.script += steps::kPointRight + Wait(52000) + steps::PressEverySecond(8, 114, 300, steps::kPointRight);
  s.script += steps::PressEverySecond(2, 114, 300, "move 400 300\n") + Shot("hawkgame");
  // The dog run about the yard; the hawk still takes both chicks.
  for (int i = 0; i < 16; ++i) s.script += "move 120 300\nwait 3000\nmove 480 300\nwait 3000\n";
  s.script += Wait(10000) + steps::PressEverySecond(15, 600, 396, kRestInTheMiddle) + Wait(40000) + "click 50 50\n" +
              Wait(1000);
  s.script += WalkOffTheRightEnd(42000, ModeMorphToBear);
  s.shows = {HawkSound("E1_01.wav"),
             HawkSound("E1_05.wav"),
             Mode(ModeHawk, SubLesson),
             Mode(ModeHawk),
             HawkSound("E2_01.wav"),
             HawkSound("E2_09.wav"),
             Sound("..\\SoundEffect\\public\\E2-7sg.wav"),
             Sound("..\\wav\\public\\Q2.wav"),
             HawkSound("E2_39.wav"),
             HawkSound("E3_01.wav"),
             HawkSound("E3_12.wav"),
             "user saved mode=3 ",
             Mode(ModeMorphToBear),
             Mode(ModeBear)};
  return s;
}

}  // namespace playthrough
