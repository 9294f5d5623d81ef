// The frog's pond in the whole playthrough.
#pragma once
#include <string>

#include "scenes1/frog_scene_layout.h"
#include "scenes1/scene_panels_layout.h"
#include "tests/e2e/playthrough_frog_plan.h"
#include "tests/e2e/playthrough_stage.h"

namespace playthrough {

// Found by LearnFrogPlan on the whole way's run that wins every game (the
// wood walked through, its game declined).
inline FrogPlan KnownFrogPlan() {
  return FrogPlan{"hares", {{1, 2300, 600},   {3, 6300, 600},   {6, 10400, 550},  {8, 14300, 550},  {10, 18025, 700},
                            {12, 22425, 475}, {14, 26425, 475}, {16, 30500, 400}, {18, 34425, 425}, {20, 38150, 575},
                            {23, 41900, 750}, {25, 45800, 750}, {27, 49925, 675}, {29, 53900, 675}, {31, 58325, 425},
                            {33, 62000, 600}, {35, 65925, 625}, {38, 70100, 550}, {40, 74000, 550}, {42, 77725, 700},
                            {44, 82125, 475}, {46, 86050, 500}}};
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
