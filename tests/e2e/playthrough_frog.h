// The frog's pond in the whole playthrough.
#pragma once
#include <string>

#include "scenes1/frog_scene_layout.h"
#include "scenes1/scene_panels_layout.h"
#include "tests/e2e/playthrough_frog_plan.h"
#include "tests/e2e/playthrough_stage.h"

namespace playthrough {

// Found by LearnFrogPlan on the whole way's run that wins every game.
inline FrogPlan KnownFrogPlan() {
  return FrogPlan{"flies",
                  {{1, 1300, 1300},
                   {3, 7525, 1125},
                   {4, 10850, 875},
                   {6, 16300, 1300},
                   {8, 22525, 1125},
                   {11, 31525, 1125},
                   {13, 37850, 875},
                   {15, 43300, 1300},
                   {16, 46675, 975},
                   {18, 52300, 1300},
                   {20, 58525, 1125},
                   {23, 67300, 1300},
                   {25, 73525, 1125},
                   {27, 79525, 1125}}};
}

inline std::string FrogSound(const std::string& name) { return Sound(std::string(kFrogNarrationFolder) + name); }
inline std::string FrogSoundEnds(const std::string& name) { return "stop " + std::string(kFrogNarrationFolder) + name; }

// Where the crab sits when its story has been told, the camera at the
// pond's start.
constexpr plat::Point kFrogCrab = {160, 395};

// The pond: the crab's story as the child comes in, the crab clicked again
// for its retell and its question, answered into the lesson and back; on
// to the game's figure, whose story ends in the guide's invitation, taken;
// the round of whichever game the visit drew, played by `plan` when the
// games are won, left alone when they are lost; the replay declined and
// the closing, whose choice of models is closed; the cat and the mouse's
// story on the walk out into the fox's wood.
inline Stage FrogScene(Games games, Way way, const FrogPlan& plan = KnownFrogPlan()) {
  if (way == Way::Short) return FirstSeriesScene("the frog scene", "frog", ModeFrog, 0, ModeFox, 0, way);
  Stage s{"the frog scene", Until(Mode(ModeFrog)) + Wait(1500) + Shot("frog"), {}, "froggame"};
  s.script += steps::kPointRight + Until(FrogSoundEnds("R1_03.wav")) + kRestInTheMiddle + Wait(1000) + "click " +
              std::to_string(kFrogCrab.x) + " " + std::to_string(kFrogCrab.y) + "\n" + Until(Sound(kQuestionAsk)) +
              Wait(500) + steps::ClickAt(kAnswerYesRect) + Until(Mode(ModeFrog, SubLesson)) + Wait(1500) +
              steps::kBackFromTheLesson + Until(Mode(ModeFrog)) + Wait(1000);
  // Both middle stories end "Let's see!", and the invitation follows.
  s.script += steps::kPointRight + Until(FrogSoundEnds("R2_07.wav")) + Wait(200) + steps::ClickAt(kGuideYesRect);
  s.script += Until("frog round ") + FrogRoundScript(games == Games::Won ? plan : FrogPlan{}, 20000, Shot("froggame"));
  s.script += Until(Sound(kReplayAsk)) + Until("stop " + std::string(kReplayAsk)) + Wait(300) +
              steps::ClickAt(kGuideNoRect) + Until(Sound(kPanelOpensEffect)) + Wait(1000) + "click 320 100\n" +
              Wait(500);
  s.script += steps::kPointRight + Until(FrogSound("R3_04.wav")) + Until(Mode(ModeMorphToFox)) +
              steps::kParkThePointer + Until(Mode(ModeFox));
  s.shows = {FrogSound("R1_01.wav"),
             FrogSound("R1_03.wav"),
             FrogSound("R1_04.wav"),
             Sound(kQuestionAsk),
             Mode(ModeFrog, SubLesson),
             Mode(ModeFrog),
             FrogSound("R2_07.wav"),
             "frog round ",
             Sound(kTimeUpEffect),
             Sound(games == Games::Won ? kGameWonEffect : kGameLostEffect),
             Sound(kReplayAsk),
             Sound(kPanelOpensEffect),
             FrogSound("R3_01.wav"),
             FrogSound("R3_04.wav"),
             "user saved mode=9 ",
             Mode(ModeMorphToFox),
             Mode(ModeFox)};
  return s;
}

}  // namespace playthrough
