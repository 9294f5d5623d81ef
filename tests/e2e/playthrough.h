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
#include "scenes1/hawk_scene_layout.h"
#include "scenes1/scene_panels_layout.h"
#include "scenes2/goose_scene_layout.h"
#include "scenes2/monkey_game_layout.h"
#include "shell/main_wnd_layout.h"
#include "shell/user_screen_layout.h"
#include "tests/support/goose_game_steps.h"
#include "tests/support/monkey_game_steps.h"
#include "tests/support/script_steps.h"
#include "tests/support/user_file_bytes.h"

namespace playthrough {

// Every mini game is won in one playthrough and lost in the other.
enum class Games { Won, Lost };
// The whole way (walking from scene to scene, every story told), or the
// short way a window run takes in its few minutes of real time (the
// scenes' menus lead from scene to scene, the videos and tours are
// clicked away).
enum class Way { Whole, Short };

struct Stage {
  std::string name;
  std::string script;
  // Trace lines, or the beginnings of trace lines, that must follow one
  // another in this order from the end of the stage before.
  std::vector<std::string> shows;
  // The shot taken in the stage (`shot <name>.png` in its script).
  std::string shot;
};

inline std::string Until(const std::string& line) { return "until " + line + "\n"; }
inline std::string Shot(const std::string& name) { return "shot " + name + ".png\n"; }
inline std::string Wait(int ms) { return "wait " + std::to_string(ms) + "\n"; }

inline std::string Sound(const std::string& path) { return "sound " + path + " loop=0 music=0"; }
inline std::string Mode(int mode, int sub = 0) { return "mode " + std::to_string(mode) + " " + std::to_string(sub); }

// A scene's menu, opened by `openIt` (a click on the guide), then its scene
// button `button`. The pointer rests on the scenes item until its name is
// spoken: the menu is open.
inline std::string SceneButtonOfTheMenu(const std::string& openIt, const plat::Rect& scenesItem,
                                        const plat::Rect& sceneButton) {
  return openIt + Wait(800) + steps::MoveTo(scenesItem) + Wait(700) + Until(Sound("..\\wav\\public\\select02.wav")) +
         steps::ClickAt(scenesItem) + Wait(500) + steps::ClickAt(sceneButton) + Wait(500);
}
// The first-series guide waits right of the child where a scene starts.
inline std::string FirstSeriesSceneButton(int button) {
  return SceneButtonOfTheMenu("click 140 236\n", kSceneMenuItemRects[ItemScenes], kSceneRowButtonRects[button]);
}
inline const std::string kRestInTheMiddle = "move 320 240\n";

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
    s.script += Wait(90000);
    for (const char* n :
         {"sc_30_1", "sc_30_2", "sc_30_3", "sc_30_4", "sc_30_5", "sc_30_6", "sc_30_10", "sc_30_7", "sc_30_11"}) {
      s.shows.push_back(Sound(std::string("..\\wav\\demoteach\\") + n + ".wav"));
    }
  } else {
    // A click ends the video, the next the tour.
    s.script +=
        Wait(1500) + "click 320 240\n" + Until(Sound("..\\wav\\demoteach\\sc_30.wav")) + Wait(1000) + "click 320 240\n";
  }
  s.script += Until(Mode(ModeHawk));
  s.shows.push_back(Mode(ModeHawk));
  return s;
}

// The end of a first-series scene: walked off its right end, which takes
// `walkMs`, and through the transition into the next (the pointer moved
// away while the transition runs, so that the child stands at the next
// scene's start).
inline std::string WalkOffTheRightEnd(int walkMs, int morph) {
  return steps::kPointRight + Wait(walkMs) + Until(Mode(morph)) + steps::kParkThePointer + Wait(8500);
}

// A first-series scene still without figures of its own: walked through,
// or left by its menu's scene button.
inline Stage FirstSeriesScene(const std::string& name, const std::string& shot, int mode, int morph, int next,
                              int walkMs, Way way) {
  Stage s{name, Until(Mode(mode)) + Wait(1500) + Shot(shot), {}, shot};
  if (way == Way::Whole) {
    s.script += WalkOffTheRightEnd(walkMs, morph);
    s.shows = {"user saved mode=" + std::to_string(mode) + " ", Mode(morph), Mode(next)};
  } else {
    const int button = next == ModeBear ? 1 : next == ModeFrog ? 2 : 3;
    s.script += FirstSeriesSceneButton(button);
    s.shows = {"user saved mode=" + std::to_string(mode) + " ", Mode(next)};
  }
  return s;
}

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

inline std::string FoxSound(const std::string& name) { return Sound("..\\Wav\\FoxMonkey\\" + name + ".wav"); }
inline std::string Yes(scene2::QuestionKind q) { return steps::ClickAt(scene2::kYesNoQuestions[q].yes); }
inline std::string No(scene2::QuestionKind q) { return steps::ClickAt(scene2::kYesNoQuestions[q].no); }

// The fox scene: the nest's introduction and story, its question answered
// into the lesson and back; the monkey game, won or lost, and its story's
// end; then on through the wood into the goose scene. The short way takes
// the menu to the goose scene.
inline Stage FoxScene(Games games, Way way) {
  if (way == Way::Short) {
    // Home by the fox's menu: the goose's guide is busy with its
    // introductions for longer than a short visit lasts.
    return {"the fox scene",
            Until(Mode(ModeFox)) + Wait(1500) + Shot("fox") + steps::ClickTheGuide(0) + Wait(800) +
                steps::MoveTo(steps::kMenuHomeRect) + Wait(700) + Until(Sound("..\\wav\\public\\select06.wav")) +
                steps::kMenuHome + Wait(1000),
            {Mode(ModeStart)},
            "fox"};
  }
  Stage s{"the fox scene", "", {FoxSound("f1_01"), FoxSound("f1_05"), Sound("..\\Wav\\public\\q1.wav")}, "fox"};
  s.script = "move 620 300\nwait 4500\n" + steps::kParkThePointer + Wait(1500) + Shot("fox") + Wait(25000) +
             "click 200 45\n" + Wait(20000) + Yes(scene2::QuestionLesson) + Wait(2000) + steps::kBackFromTheLesson +
             Wait(1500);
  s.shows.insert(s.shows.end(), {Mode(ModeFox, SubLesson), Mode(ModeFox), Mode(ModeFox, SubMiniGame)});
  s.script += steps::kOnToTheMonkeyGame;
  if (games == Games::Won) {
    s.script += steps::JumpOnTheSpot(1000) + Shot("monkey") + steps::JumpOnTheSpot(13000) + Wait(15000);
    s.shows.insert(s.shows.end(), {Sound("..\\SoundEffect\\public\\E2-7sf.wav"), FoxSound("f2_15")});
  } else {
    s.script += steps::JumpOnTheSpot(6000) + Shot("monkey") + steps::kGiveUpTheGame + Wait(10000);
    s.shows.insert(s.shows.end(), {Sound("..\\SoundEffect\\public\\E2-7sg.wav"), FoxSound("f2_24")});
  }
  s.script += No(scene2::QuestionReplay) + Wait(15000) + "click 10 10\n" + Wait(3000);
  // On from the swings to the wood's end, declining what is offered on the
  // way; the clicks end before the goose scene begins, where the walk goes on.
  s.script += "move 600 395\n" + steps::PressEverySecond(50, 600, 395, "");
  s.shows.insert(s.shows.end(), {Mode(ModeFox), Mode(ModeMorphToGoose), Mode(ModeGoose)});
  return s;
}

inline std::string GooseSound(const std::string& name) { return Sound("..\\Wav\\goose\\" + name); }

// The goose scene: a question into its lesson and back, its game won or
// lost, then on to the world's right end, which leads home. The short way
// goes home by the menu.
inline Stage GooseScene(Games games) {
  Stage s{"the goose scene", Until(Mode(ModeGoose)) + Wait(2500) + Shot("goose"), {}, "goose"};
  // The game won by the recorded pointer, from the yes that takes it up, or
  // lost by its menu's way back to the story.
  s.script += steps::kUpToTheGooseGameQuestion + steps::kAnswerTheGooseGameYes +
              (games == Games::Won ? steps::WinTheGooseGame("goosegame.png")
                                   : steps::kWaitThroughTheGooseHandOver + Shot("goosegame") + Wait(3000) +
                                         steps::kLoseTheGooseGame + Wait(500));
  s.script += Wait(20000) + steps::kDeclineTheGooseReplay + Wait(30000) + steps::kWalkOnFromTheGooseFinal + Wait(95000);
  s.shows = {GooseSound("d1_01.wav"), GooseSound("D2_07.wav"),          Mode(ModeGoose, SubMiniGame),
             Mode(ModeGoose),         Sound("..\\Wav\\public\\q1.wav"), GooseSound("D3_01.wav"),
             Mode(ModeStart)};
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
  s.script += way == Way::Whole ? steps::ClickAt(kTeachRects[CtlPlay]) + Wait(40000)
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

inline std::vector<Stage> Stages(Games games, Way way) {
  std::vector<Stage> stages = {
      StartScreen(),  Story(way),
      HawkScene(way), FirstSeriesScene("the bear scene", "bear", ModeBear, ModeMorphToFrog, ModeFrog, 34000, way),
      FrogScene(way), FoxScene(games, way)};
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
