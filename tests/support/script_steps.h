// Pieces of scripts for whole runs: where the program's own layout tables
// put the buttons, so a moved button moves the tests' clicks with it.
#pragma once
#include <string>
#include <vector>

#include "lessons/model_screen_layout.h"
#include "lessons/teach_screen_layout.h"
#include "platform/types.h"
#include "scenes2/fox_scene_layout.h"
#include "shell/standin_screen.h"
#include "shell/user_screen_layout.h"

namespace steps {

inline std::string ClickAt(const plat::Rect& r) {
  return "click " + std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2) + "\n";
}

// Long enough for the three intro videos (3 s each) to play out.
inline const std::string kWaitThroughIntros = "wait 10000\n";
// The transition between scenes: 50 steps of more than 100 ms, then the next scene.
inline const std::string kWaitThroughTransition = "wait 7500\n";
// A click that ends the start screen's guided tour of the first visit.
inline const std::string kStopTheStartTour = "click 320 240\nwait 100\n";

inline const std::string kGameButton = ClickAt(kUserScreenRects[CtlGame]);
inline const std::string kStoryButton = ClickAt(kUserScreenRects[CtlStory]);
inline const std::string kQuitButton = ClickAt(kUserScreenRects[CtlQuit]);
inline const std::string kFirstListedName = ClickAt(kNameRows[0]);

// The pointer resting at the right of the picture: the avatar of a
// first-series scene walks right, and on into the next scene.
inline const std::string kPointRight = "move 630 240\n";
// Long enough to walk one first-series scene off its right edge.
inline const std::string kWaitThroughAScene = "wait 60000\n";
// From the start of the hawk scene through the bear and frog scenes (and
// the transitions) into the fox scene.
inline const std::string kWalkHawkToFox = kPointRight + "wait 150000\n";

// Through the fox scene from wherever its walker is to the goose scene: the
// pointer rests at the right edge, and a click there every second declines
// the monkey game when it is offered and touches nothing else.
inline std::string ThroughTheFoxToTheGoose() {
  std::string s = "move 600 395\n";
  for (int i = 0; i < 200; ++i) s += "click 600 395\nwait 1000\n";
  return s;
}
inline const std::string kThroughTheFoxToTheGoose = ThroughTheFoxToTheGoose();

// The placeholder screens' ways on (the fox and goose scenes, their games).
inline const std::string kClickRightEdge = ClickAt(standin::RightEdge());
inline const std::string kGoHome = ClickAt(standin::Button(2, 0));
inline const std::string kPlayTheGame = ClickAt(standin::Button(0, 1));
inline const std::string kLoseTheGame = ClickAt(standin::Button(1, 1));

// The fox scene. Its walker follows the pointer at the picture's edges, so
// a run that leaves the pointer at an edge parks it in the middle first.
inline const std::string kParkThePointer = "move 320 100\n";
inline plat::Point Centre(const plat::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
// The guide beside a walker at world x `walkerX` with the camera at `scrollX`
// opens the menu.
inline std::string ClickTheGuide(int walkerX, int scrollX = 0) {
  const int x = walkerX - scrollX;
  return ClickAt(plat::Rect{x + scene2::kGuideRectLeft, fox::kResumeY - scene2::kGuideAboveY,
                            x + scene2::kGuideRectRight, fox::kResumeY});
}
// The main window's menu items and scene buttons (its rectangles).
inline const std::string kMenuModels = ClickAt({175, 218, 220, 266});
inline const std::string kMenuScenes = ClickAt({220, 218, 265, 266});
inline const std::string kMenuHome = ClickAt({378, 218, 416, 266});
inline const std::string kMenuVolume = ClickAt({416, 218, 458, 266});
inline std::string SceneButton(int b) {
  const plat::Rect buttons[5] = {
      {172, 267, 223, 315}, {228, 267, 279, 315}, {286, 267, 337, 315}, {344, 267, 395, 315}, {401, 267, 452, 315}};
  return ClickAt(buttons[b]);
}
// From the fox scene's start (walker at 0) to the goose scene by the menu.
inline const std::string kFoxToGooseByTheMenu =
    ClickTheGuide(0) + "wait 300\n" + kMenuScenes + "wait 300\n" + SceneButton(4) + "wait 300\n";
// A key that ends the narrated tour the first visit of the lesson screen
// or of the model map plays (and does nothing when no tour runs).
inline const std::string kEndTheTour = "key Escape\nwait 300\n";
// The lesson screen's and the model screen's ways back.
inline const std::string kBackFromTheLesson = kEndTheTour + ClickAt(kTeachRects[CtlBack]);
inline const std::string kBackFromTheModels = kEndTheTour + ClickAt(kModelRects[McBack]);

}  // namespace steps

// The place of a line in a trace, from `from` on; -1 when it is not there.
inline int IndexOf(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
  for (size_t i = size_t(from < 0 ? 0 : from); i < lines.size(); ++i) {
    if (lines[i] == line) return int(i);
  }
  return -1;
}
