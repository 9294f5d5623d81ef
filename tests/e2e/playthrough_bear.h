// The bear's wood in the whole playthrough.
#pragma once
#include <string>

#include "scenes1/bear_scene_layout.h"
#include "scenes1/bear_story_layout.h"
#include "scenes1/scene_panels_layout.h"
#include "tests/e2e/playthrough_stage.h"
#include "tests/support/bear_game_plan.h"

namespace playthrough {

inline std::string BearSound(const std::string& name) { return Sound(std::string(kBearNarrationFolder) + name); }
inline std::string BearStop(const std::string& path) { return "stop " + path; }

// The plan that wins the wood's game in the whole playthrough on the
// generated tree, found by LearnBearPlan (BearPlanText prints it).
inline BearPlan KnownBearPlan() {
  return BearPlanFor({0, 0, 1, 2, 3, 3, 0, 1, 2, 2, 3, 0, 0, 1, 2, 3, 3, 0, 1, 2, 2, 3, 0, 1, 1, 2, 3, 0, 0, 1});
}

// The bee over her hive, where the camera stands while she tells her story.
inline constexpr plat::Point kBeeOnHerHive = {258, 90};
// The invitation is asked out before it takes an answer.
constexpr int kBearOfferMs = 4000;

// The wood: the bee's story as the child walks in, her retell and its
// question answered into the wasp's lesson and back; on to the bear, whose
// story ends in the guide's invitation to his game, taken: the game, won
// by `plan` or left to be lost; the replay declined, the closing and its
// choice panel closed; the crow's and the ants' stories on the walk out
// into the pond. The short way walks through.
inline Stage BearScene(Games games, Way way, const BearPlan& plan = KnownBearPlan()) {
  if (way == Way::Short) {
    return FirstSeriesScene("the bear scene", "bear", ModeBear, ModeMorphToFrog, ModeFrog, 34000, way);
  }
  const std::string bear = kBearNarrationFolder;
  Stage s{"the bear scene", Until(Mode(ModeBear)) + Wait(1500) + Shot("bear"), {}, "bear"};
  // The pointer rests in the middle once the bee begins: the child stays
  // under her hive.
  s.script += steps::kPointRight + Until(BearSound("B1_01.wav")) + kRestInTheMiddle +
              Until(BearStop(bear + "B1_03.wav")) + Wait(1500) + BearClick(kBeeOnHerHive) + Until(Sound(kQuestionAsk)) +
              Wait(1000) + steps::ClickAt(kAnswerYesRect) + Until(Mode(ModeBear, SubLesson)) + Wait(3000) +
              steps::kBackFromTheLesson + Until(Mode(ModeBear)) + Wait(1000);
  // The bear's story stops the walk; his game's invitation, yes; the
  // instructions heard out.
  s.script += steps::kPointRight + Until(Sound(kBearGameOffer)) + kRestInTheMiddle + Wait(kBearOfferMs) +
              steps::ClickAt(kGuideYesRect);
  if (games == Games::Won) {
    s.script += PlayTheBearGame(plan, Shot("beargame"));
  } else {
    // Nothing caught: the stack fills.
    s.script += Until("bear item kind=") + Wait(6000) + Shot("beargame");
  }
  // Won or lost, the result ends in the replay question: no. The closing
  // ends in the choice panel, closed by a press beside its models.
  s.script += Until(BearStop(std::string(kBearTalkFolder) + "public\\Q2.wav")) + Wait(500) +
              steps::ClickAt(kGuideNoRect) + Until(Sound(kPanelOpensEffect)) + Wait(1500) + Shot("bearchoice") +
              "click 320 100\n" + Wait(1000);
  // On past the crow and the ants, whose stories stop the walk, and off the
  // wood's right end.
  s.script += steps::kPointRight + Until(BearSound("B3_01.wav")) + Until(BearSound("B3_06.wav")) +
              WalkOffTheRightEnd(1000, ModeMorphToFrog);
  s.shows = {BearSound("B1_01.wav"),
             BearSound("B1_04.wav"),
             Sound(kQuestionAsk),
             Mode(ModeBear, SubLesson),
             Mode(ModeBear),
             BearSound("B2_01.wav"),
             Sound(kBearGameOffer),
             BearSound("B2_17.wav"),
             BearSound("B2_22.wav"),
             "bear item kind=",
             Sound(games == Games::Won ? kGameWonEffect : kGameLostEffect),
             games == Games::Won ? Sound(std::string(kBearTalkFolder) + "Bear\\B2_31.wav")
                                 : Sound(std::string(kBearTalkFolder) + "Bear\\B2_36.wav"),
             Sound(std::string(kBearTalkFolder) + "public\\Q2.wav"),
             Sound(std::string(kBearTalkFolder) + "Bear\\B2_38.wav"),
             Sound(kPanelOpensEffect),
             Sound(kAnswerEffect),
             BearSound("B3_01.wav"),
             BearSound("B3_06.wav"),
             "user saved mode=6 ",
             Mode(ModeMorphToFrog),
             Mode(ModeFrog)};
  return s;
}

}  // namespace playthrough
