// The goose's pond and the goose game in the whole playthrough.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "scenes2/goose_game_layout.h"
#include "scenes2/goose_scene_layout.h"
#include "tests/e2e/goose_game_rehearsal.h"
#include "tests/e2e/playthrough_goose_plan.h"
#include "tests/e2e/playthrough_second_series.h"
#include "tests/e2e/playthrough_stage.h"
#include "tests/support/goose_game_steps.h"

namespace playthrough {

inline std::string GooseSound(const std::string& name) { return Sound("..\\Wav\\goose\\" + name); }
inline std::string GooseGameSound(goose_game::GameSound s) {
  return Sound(std::string(goose_game::kSounds[s].folder) + goose_game::kSounds[s].file);
}
inline const std::string kGooseGameStarts = "goose game start ";
// The guide flies back beside the child after the stork's introduction:
// 120 to 180 pixels right of the walker, up to 60 above its feet line; a
// click there opens the menu.
inline constexpr int kGuideBack = 8000;
inline std::string ClickTheGooseGuide(int walkerX) {
  return "click " + std::to_string(walkerX + 150) + " " + std::to_string(goose::kResumeY - 30) + "\n";
}
// From the scene's start a few steps right, where the stork is introduced.
inline std::string ToTheStork() {
  return "move 620 300\n" + Until(GooseSound("d1_01.wav")) + steps::kParkThePointer + Until(GooseSound("d1_02.wav"));
}

// The goose game won: the pointer of a game played beforehand in the test's
// own process (GooseGameRehearsal), from the same start, so that each move
// lands on the game step it was found for (`shot`, a picture's path, is
// taken 40 seconds in). The course of a game follows from
// its start line in the trace (the time and where the random numbers stood,
// which every stage before it changes) and the pointer; a plan holds for the
// start it was found for.
inline std::string GoosePlanScript(const GoosePlan& plan, const std::string& shot = "") {
  constexpr int kShotAfterMs = 40000;
  std::string s = Until(kGooseGameStarts);
  int sent = 0;  // the pass the game started in: the until takes none of its own
  bool first = true;
  bool shotTaken = shot.empty();
  for (const GoosePointerMove& m : plan.moves) {
    // A move is taken in on the pass after the one that sends it: sent
    // two passes ahead, it is there for its step and not for the one before.
    const int at = m.afterMs - 2 * GooseGameRehearsal::kPassMs;
    if (!shotTaken && at >= kShotAfterMs) {
      s += "shot " + shot + "\n";
      shotTaken = true;
    }
    const int wait = at - sent - (first ? 0 : GooseGameRehearsal::kPassMs);
    if (wait > 0) s += Wait(wait);
    s += "move " + std::to_string(m.x) + " " + std::to_string(m.y) + "\n";
    sent = at;
    first = false;
  }
  return shotTaken ? s : s + "shot " + shot + "\n";
}

// The game's part of the trace, from its start line to its end; won when its
// won sound is there.
inline bool GooseGameWon(const std::vector<std::string>& trace, std::string* startLine = nullptr) {
  long start = -1;
  for (size_t i = 0; i < trace.size(); ++i) {
    if (trace[i].rfind(kGooseGameStarts, 0) == 0) start = long(i);
  }
  if (startLine) *startLine = start < 0 ? "" : trace[size_t(start)];
  if (start < 0) return false;
  for (size_t i = size_t(start); i < trace.size() && trace[i] != Mode(ModeGoose); ++i) {
    if (trace[i] == GooseGameSound(goose_game::SoundWon)) return true;
  }
  return false;
}

// A goose game of the run's trace that was lost: played again here from the
// same start, steered by the autopilot, and its pointer kept. True when the
// plan changed.
inline bool LearnGoosePlan(const std::vector<std::string>& trace, GoosePlan& plan) {
  std::string start;
  if (GooseGameWon(trace, &start) || start.empty() || start == plan.start) return false;
  GooseGameRehearsal rehearsal;
  std::vector<GoosePointerMove> moves;
  if (!rehearsal.Play(start, steps::Centre(scene2::kYesNoQuestions[scene2::QuestionGame].yes), &moves)) {
    std::printf("goose plan: the rehearsal from \"%s\" was lost too\n", start.c_str());
  }
  plan.start = start;
  plan.moves = moves;
  return true;
}

inline std::string GoosePlanText(const GoosePlan& plan) {
  std::string s = "GoosePlan{\"" + plan.start + "\",\n  {";
  for (size_t i = 0; i < plan.moves.size(); ++i) {
    const GoosePointerMove& m = plan.moves[i];
    s += std::string(i % 6 ? " " : "\n   ") + "{" + std::to_string(m.afterMs) + ", " + std::to_string(m.x) + ", " +
         std::to_string(m.y) + "},";
  }
  return s + "}}";
}

// The goose scene: the stork's introduction, then her story and its
// question answered into the lesson and back; on to the pond, where the
// game's question is answered yes and the game is won or lost; the replay
// declined, the final panel passed by, and on to the world's right end,
// which leads home.
inline Stage GooseScene(Games games, Way way, const GoosePlan& plan = KnownGoosePlan()) {
  if (way == Way::Short) {
    // Home by the goose's menu, once the guide has told the pond's
    // introduction and is free to open it.
    return {"the goose scene",
            Until(Mode(ModeGoose)) + ToTheStork() + Wait(kGuideBack) + Shot("goose") +
                ClickTheGooseGuide(goose::kStoryPoints[0].point.walkTargetX) + Wait(800) +
                steps::MoveTo(steps::kMenuHomeRect) + Wait(700) + Until(Sound("..\\wav\\public\\select06.wav")) +
                steps::kMenuHome + Wait(1000),
            {Mode(ModeStart)},
            "goose"};
  }
  Stage s{"the goose scene", "", {}, "goose"};
  const std::string q1 = Sound("..\\Wav\\public\\q1.wav");
  s.script = Until(Mode(ModeGoose)) + ToTheStork() + Wait(1500) + Shot("goose") + Wait(kLastLineHeard) +
             steps::ClickAt(goose::kStoryPoints[0].point.clickArea) + Until(GooseSound("d1_04.wav")) + Until(q1) +
             Wait(kQuestionAsked) + steps::ClickAt(scene2::kYesNoQuestions[scene2::QuestionLesson].yes) +
             Until(Mode(ModeGoose, SubLesson)) + Wait(2000) + steps::kBackFromTheLesson + Until(Mode(ModeGoose));
  s.script += Wait(1500) + "move 620 300\n" + Until(GooseSound("D2_07.wav")) + Wait(kLastLineHeard) +
              steps::kAnswerTheGooseGameYes;
  std::string ends;
  if (games == Games::Won) {
    // The game's start line comes just before its mode's.
    s.script += GoosePlanScript(plan, "goosegame.png");
    ends = GooseGameSound(goose_game::SoundWon);
  } else {
    s.script += Until(Mode(ModeGoose, SubMiniGame)) + Wait(3000) + Shot("goosegame") + steps::kLoseTheGooseGame;
    ends = GooseGameSound(goose_game::SoundLost);
  }
  s.script += Until(ends) + Until(Mode(ModeGoose)) + Until(Sound("..\\Wav\\public\\q2.wav")) + Wait(kQuestionAsked) +
              steps::kDeclineTheGooseReplay + Until(q1) + Wait(kQuestionAsked) + steps::kWalkOnFromTheGooseFinal +
              Until(Mode(ModeStart));
  s.shows = {GooseSound("d1_01.wav"),
             GooseSound("d1_04.wav"),
             q1,
             Mode(ModeGoose, SubLesson),
             Mode(ModeGoose),
             GooseSound("D2_07.wav"),
             kGooseGameStarts,
             Mode(ModeGoose, SubMiniGame),
             ends,
             Mode(ModeGoose),
             Sound("..\\Wav\\public\\q2.wav"),
             q1,
             Mode(ModeStart)};
  return s;
}

}  // namespace playthrough
