// The fox's wood and the monkey game in the whole playthrough.
#pragma once
#include <iterator>
#include <string>
#include <vector>

#include "scenes2/fox_scene_layout.h"
#include "scenes2/monkey_game_layout.h"
#include "tests/e2e/playthrough_second_series.h"
#include "tests/e2e/playthrough_stage.h"
#include "tests/support/monkey_game_steps.h"

namespace playthrough {

inline std::string FoxSound(const std::string& name) { return Sound("..\\Wav\\FoxMonkey\\" + name + ".wav"); }

// How long the child's monkey jumps on the spot under the rider's swing:
// long enough for the rider to come round on it and the fox to go by.
inline constexpr int kJumpingMs = 20000;
inline const std::string kMonkeyGameWon = "..\\SoundEffect\\public\\E2-7sf.wav";
inline const std::string kMonkeyGameLost = "..\\SoundEffect\\public\\E2-7sg.wav";

// The monkey game won: the child's monkey jumps on the spot under the
// rider's swing from `jumpAfterMs` after the game begins. The swings'
// phases at the start and the fox's pauses are random, drawn from the
// second the game starts in, so an earlier stage that takes longer or
// shorter changes which moment wins.
struct FoxPlan {
  int jumpAfterMs = 0;
};

// The moments tried in turn: the fox, walking to the rider's swing, is
// seldom there so soon.
inline constexpr int kFoxJumpAfterMs[] = {1400, 700, 2100, 0, 2800, 3500};

// Found by LearnFoxPlan on the generated tree.
inline FoxPlan KnownFoxPlan() { return FoxPlan{1400}; }

// The monkey game of the run's trace: lost, the next moment is tried.
// True when the plan changed.
inline bool LearnFoxPlan(const std::vector<std::string>& trace, FoxPlan& plan) {
  const int game = IndexOf(trace, Mode(ModeFox, SubMiniGame));
  if (game < 0) return false;
  const int back = IndexOf(trace, Mode(ModeFox), game);
  const int won = IndexOf(trace, Sound(kMonkeyGameWon), game);
  if (won >= 0 && (back < 0 || won < back)) return false;
  const int n = int(std::size(kFoxJumpAfterMs));
  int at = 0;
  while (at < n && kFoxJumpAfterMs[at] != plan.jumpAfterMs) ++at;
  plan.jumpAfterMs = kFoxJumpAfterMs[(at + 1) % n];
  return true;
}

inline std::string FoxPlanText(const FoxPlan& plan) { return "FoxPlan{" + std::to_string(plan.jumpAfterMs) + "}"; }

// The fox scene: the nest's introduction and story, its question answered
// into the lesson and back; the monkey game, won or lost, and its story's
// end; then on through the wood into the goose scene. The short way takes
// the menu to the goose scene.
inline Stage FoxScene(Games games, Way way, const FoxPlan& plan = KnownFoxPlan()) {
  if (way == Way::Short) {
    // On by the fox's menu: its scenes item, once the menu is open, and the
    // goose's button.
    return {"the fox scene",
            Until(Mode(ModeFox)) + Wait(1500) + Shot("fox") + steps::ClickTheGuide(0) + Wait(800) +
                steps::MoveTo(steps::kMenuScenesRect) + Wait(700) + Until(Sound("..\\wav\\public\\select02.wav")) +
                steps::kMenuScenes + Wait(500) + steps::SceneButton(4) + Wait(500),
            {Mode(ModeGoose)},
            "fox"};
  }
  Stage s{"the fox scene", "", {FoxSound("f1_01"), FoxSound("f1_05"), Sound("..\\Wav\\public\\q1.wav")}, "fox"};
  // Right to the old oak, where the guide introduces the nest; its story
  // when the introduction is over, and its question answered into the
  // lesson and back.
  s.script = Until(Mode(ModeFox)) + "move 620 300\n" + Until(FoxSound("f1_01")) + steps::kParkThePointer + Wait(1500) +
             Shot("fox") + Until(FoxSound("f1_04")) + Wait(kLastLineHeard) + "click 200 45\n" +
             Until(Sound("..\\Wav\\public\\q1.wav")) + Wait(kQuestionAsked) + Yes(scene2::QuestionLesson) +
             Until(Mode(ModeFox, SubLesson)) + Wait(2000) + steps::kBackFromTheLesson + Until(Mode(ModeFox));
  s.shows.insert(s.shows.end(), {Mode(ModeFox, SubLesson), Mode(ModeFox), Mode(ModeFox, SubMiniGame)});
  // On to the swings, where the guide offers the game once its
  // introduction is told; yes, and the hand-over into the game.
  s.script += Wait(1500) + "move 620 300\n" + Until(FoxSound("f2_01")) + steps::kParkThePointer +
              Until(FoxSound("f2_05")) + Wait(kLastLineHeard) + Yes(scene2::QuestionGame) +
              Until(Mode(ModeFox, SubMiniGame));
  if (games == Games::Won) {
    // The rider is caught while the fox is away; the won story follows.
    s.script += Wait(plan.jumpAfterMs + 100) + steps::JumpOnTheSpot(1000) + Shot("monkey") +
                steps::JumpOnTheSpot(kJumpingMs) + Until(Sound(kMonkeyGameWon)) + Until(FoxSound("f2_15"));
    s.shows.insert(s.shows.end(), {Sound(kMonkeyGameWon), FoxSound("f2_15")});
  } else {
    s.script +=
        Wait(1500) + Shot("monkey") + steps::kGiveUpTheGame + Until(Sound(kMonkeyGameLost)) + Until(FoxSound("f2_24"));
    s.shows.insert(s.shows.end(), {Sound(kMonkeyGameLost), FoxSound("f2_24")});
  }
  // The replay declined; the farewell, and the final question passed by
  // with a click aside.
  s.script += Until(Sound("..\\Wav\\public\\q2.wav")) + Wait(kQuestionAsked) + No(scene2::QuestionReplay) +
              Until(FoxSound("f2_23")) + Until(Sound("..\\Wav\\public\\q1.wav")) + Wait(kQuestionAsked) +
              "click 10 10\n" + Wait(1000);
  s.shows.insert(s.shows.end(), {Mode(ModeFox), Sound("..\\Wav\\public\\q2.wav")});
  // On from the swings to the wood's end with the pointer at the right
  // edge, the stories on the way heard; the pointer parked while the
  // transition runs.
  s.script += "move 620 300\n" + Until(Mode(ModeMorphToGoose)) + steps::kParkThePointer;
  s.shows.insert(s.shows.end(), {Mode(ModeMorphToGoose), Mode(ModeGoose)});
  return s;
}

}  // namespace playthrough
