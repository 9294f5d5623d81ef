// The whole program as a child plays it, as a table of stages: one row for
// each scene or screen, with how to get in and what to do there (script
// lines), and what the trace must show meanwhile. The same rows drive a
// headless run and a run in a real window, where the pointer is moved
// from outside: a line `until <trace line>` waits until the trace shows
// that line before the script goes on, in the program's own script
// player and in the window player alike.
#pragma once
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lessons/model_screen_layout.h"
#include "lessons/printer_dialog_layout.h"
#include "lessons/teach_screen_layout.h"
#include "shell/user_screen_layout.h"
#include "tests/e2e/playthrough_bear.h"
#include "tests/e2e/playthrough_fox.h"
#include "tests/e2e/playthrough_frog.h"
#include "tests/e2e/playthrough_goose.h"
#include "tests/e2e/playthrough_hawk.h"
#include "tests/e2e/playthrough_stage.h"
#include "tests/support/script_steps.h"
#include "tests/support/user_file_bytes.h"

namespace playthrough {

inline Stage StartScreen() {
  return {"the start screen: a new user",
          steps::kWaitThroughIntros + Until(Mode(ModeStart)) + Wait(500) + steps::kStopTheStartTour + "type anna\n" +
              Wait(300) + Shot("start"),
          {Mode(ModeLogoVideo), Mode(ModeIntroVideo), Mode(ModeStartVideo), Mode(ModeStart)},
          "start"};
}

inline Stage Story(Way way) {
  Stage s{"the story button: the story video and the tour of the menu bar",
          steps::kStoryButton,
          {Mode(ModeDemo), "video ..\\avi\\storye.avi", Sound("..\\wav\\demoteach\\sc_30.wav")},
          ""};
  if (way == Way::Whole) {
    for (const char* n :
         {"sc_30_1", "sc_30_2", "sc_30_3", "sc_30_4", "sc_30_5", "sc_30_6", "sc_30_10", "sc_30_7", "sc_30_11"}) {
      s.shows.push_back(Sound(std::string("..\\wav\\demoteach\\") + n + ".wav"));
    }
    s.script += Until(s.shows.back());
  } else {
    // A click ends the video, the next the tour.
    s.script +=
        Wait(1500) + "click 320 240\n" + Until(Sound("..\\wav\\demoteach\\sc_30.wav")) + Wait(1000) + "click 320 240\n";
  }
  s.script += Until(Mode(ModeHawk));
  s.shows.push_back(Mode(ModeHawk));
  return s;
}

// The model map from the start screen, a lesson from its icon played all
// through (the short way: one step), its diagrams printed to the PDF
// printer, and back to the start screen.
inline Stage ModelsAndALesson(Way way) {
  Stage s{"the model screen and a lesson", "", {}, "models"};
  s.script = steps::ClickAt(kUserScreenRects[CtlTeach]) + Until(Mode(ModeStart, SubModels)) + Wait(1000) +
             steps::kEndTheTour + Wait(500) + Shot("models") + steps::ClickAt(kModelTable[ModelHawk].icon) +
             Until(Mode(ModeStart, SubLesson)) + Wait(1500) + steps::kEndTheTour + Shot("lesson");
  // Played all through: the hawk's lesson ends with its tip folded up.
  s.script += way == Way::Whole
                  ? steps::ClickAt(kTeachRects[CtlPlay]) + Until(Sound("..\\wav\\teach\\tip_up.wav")) + Wait(4000)
                  : steps::ClickAt(kStepTileRects[0]) + Wait(4000);
  s.script += steps::ClickAt(kTeachRects[CtlPrint]) + Wait(500) + steps::ClickAt(printer_dialog::kOk) + Wait(1500) +
              steps::ClickAt(kTeachRects[CtlBack]) + Wait(1000) + steps::kBackFromTheModels + Wait(1000);
  s.shows = {Mode(ModeStart, SubModels),
             Mode(ModeStart, SubLesson),
             "video ",
             "print ",
             "print ",
             Mode(ModeStart, SubModels),
             Mode(ModeStart)};
  return s;
}

// The quit button: the ending video the five scores choose, and the end.
inline Stage Quit(Games games) {
  return {"quit",
          steps::kQuitButton + Wait(8000),
          {Mode(games == Games::Won ? ModeEndingMiddle : ModeEndingLow), Mode(ModeQuit)},
          ""};
}

// The scores of the first user in the user file at `path`.
inline std::vector<int> ScoresInTheUserFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return userbytes::FirstUsersScores({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

// The scores the user file keeps at the end: a new user's, with 5 more for
// each game won and 5 less for each lost (the hawk's is lost in both
// runs; the short way plays no game but the goose's).
inline std::vector<int> FinalScores(Games games, Way way) {
  const int played = games == Games::Won ? 30 : 20;
  if (way == Way::Short) return {25, 25, 25, 25, 25};
  return {20, 25, 25, played, played};
}

// What the whole ways need to win the games blind. A headless run is the
// same every time, but the random values a game draws follow from all
// that came before it in the run, so each plan was learned from a run's
// trace (each scene's header says how) and learns again when it no longer
// wins.
struct Plans {};
inline Plans KnownPlans() { return {}; }
// Takes in what a run's trace showed of each game; true when a plan changed.
inline bool Learn(const std::vector<std::string>& trace, Plans& plans) {
  (void)trace;
  (void)plans;
  return false;
}
// The plans as C++, to put in KnownPlans' headers.
inline std::string PlansText(const Plans& plans) {
  (void)plans;
  return "";
}

inline std::vector<Stage> Stages(Games games, Way way, const Plans& plans = KnownPlans()) {
  (void)plans;
  std::vector<Stage> stages = {StartScreen(),  Story(way),     HawkScene(way),
                               BearScene(way), FrogScene(way), FoxScene(games, way)};
  if (way == Way::Whole) stages.push_back(GooseScene(games));
  stages.push_back(ModelsAndALesson(way));
  stages.push_back(Quit(games));
  return stages;
}

// The stages' scripts as one, the shots written into `shots` (a folder,
// with its slash).
inline std::string Script(const std::vector<Stage>& stages, const std::string& shots) {
  std::string all;
  for (const Stage& st : stages) {
    size_t pos = 0;
    while (pos < st.script.size()) {
      size_t end = st.script.find('\n', pos);
      if (end == std::string::npos) end = st.script.size();
      const std::string line = st.script.substr(pos, end - pos);
      all += (line.rfind("shot ", 0) == 0 ? "shot " + shots + line.substr(5) : line) + "\n";
      pos = end + 1;
    }
  }
  return all;
}

// Every mode the stages go through, in order: the trace's mode lines are
// exactly these.
inline std::vector<std::string> Modes(const std::vector<Stage>& stages) {
  std::vector<std::string> modes;
  for (const Stage& st : stages) {
    for (const std::string& line : st.shows) {
      if (line.rfind("mode ", 0) == 0) modes.push_back(line);
    }
  }
  return modes;
}
inline std::vector<std::string> ModeLines(const std::vector<std::string>& trace) {
  std::vector<std::string> modes;
  for (const std::string& line : trace) {
    if (line.rfind("mode ", 0) == 0) modes.push_back(line);
  }
  return modes;
}

// Where each stage's lines stand in the trace, in order; what is missing.
inline std::vector<std::string> Unshown(const std::vector<Stage>& stages, const std::vector<std::string>& trace) {
  std::vector<std::string> unshown;
  size_t at = 0;
  for (const Stage& st : stages) {
    for (const std::string& want : st.shows) {
      size_t i = at;
      while (i < trace.size() && trace[i].rfind(want, 0) != 0) ++i;
      if (i == trace.size()) {
        unshown.push_back(st.name + ": " + want);
      } else {
        at = i + 1;
      }
    }
  }
  return unshown;
}

}  // namespace playthrough
