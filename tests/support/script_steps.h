// Pieces of scripts for whole runs: where the program's own layout tables
// put the buttons, so a moved button moves the tests' clicks with it.
#pragma once
#include <string>
#include <vector>

#include "lessons/model_screen_layout.h"
#include "lessons/teach_screen_layout.h"
#include "platform/types.h"
#include "scenes2/fox_scene_layout.h"
#include "shell/user_screen_layout.h"

namespace steps {

// `n` presses at (x, y), a second apart, the pointer put back at `rest` after each.
inline std::string PressEverySecond(int n, int x, int y, const std::string& rest) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "click " + std::to_string(x) + " " + std::to_string(y) + "\n" + rest + "wait 1000\n";
  return s;
}
inline std::string MoveTo(const plat::Rect& r) {
  return "move " + std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2) + "\n";
}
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
// The walk through the farmyard from its start: the figures tell their
// stories on the way, and in the middle, once the hawk has landed, the
// guide offers the hawk game. A press on its No every second for a while
// declines it (before the guide asks, that place holds nothing to press)
// and the walk goes on to the right edge.
inline std::string DeclineTheHawkGame() {
  std::string s;
  for (int i = 0; i < 13; ++i) s += "click 600 396\n" + kPointRight + "wait 1000\n";
  return s;
}
// From the first wait on, the last press comes 77 s after the pointer went
// right; the farmyard's right edge is 33 s on.
inline const std::string kWaitForTheHawkGameOffer = "wait 64000\n";
inline std::string WalkThroughTheFarmyard() {
  return kPointRight + kWaitForTheHawkGameOffer + DeclineTheHawkGame() + "wait 60000\n";
}
inline const std::string kWalkThroughTheFarmyard = WalkThroughTheFarmyard();
// From the start of the hawk scene through the bear and frog scenes (and
// the transitions) into the fox scene. After the farmyard a click at the
// right of the picture every second answers No when a scene's guide offers
// its game (the No lies there), and the stories on the way are heard out.
// The walk ends soon after the fox scene begins.
inline std::string WalkHawkToFox() {
  std::string s = kWalkThroughTheFarmyard;
  for (int i = 0; i < 150; ++i) s += "click 600 300\nwait 1000\n";
  return s;
}
inline const std::string kWalkHawkToFox = WalkHawkToFox();

// Through the fox scene from wherever its walker is to the goose scene: the
// pointer rests at the right edge, and a click there every second declines
// the monkey game when it is offered and touches nothing else. The clicks
// end soon after the goose scene begins, long before its game's question,
// which they would answer too.
inline std::string ThroughTheFoxToTheGoose() {
  std::string s = "move 600 395\n";
  for (int i = 0; i < 110; ++i) s += "click 600 395\nwait 1000\n";
  return s;
}
inline const std::string kThroughTheFoxToTheGoose = ThroughTheFoxToTheGoose();

// The goose scene, from its start: the pointer rests at the right edge, the
// walker meets the stork and the turtle, swims out on the pond as the
// gosling, and the game's question waits there; yes, and the scene hands
// over to the goose game (tests/support/goose_game_steps.h plays it).
inline const std::string kUpToTheGooseGameQuestion = "move 620 300\nwait 100000\n";
inline const std::string kAnswerTheGooseGameYes = ClickAt(scene2::kYesNoQuestions[scene2::QuestionGame].yes);
// The scene's six narrations before it hands over take about 34 s.
inline const std::string kWaitThroughTheGooseHandOver = "wait 35000\n";
inline const std::string kThroughTheGooseToItsGame =
    kUpToTheGooseGameQuestion + kAnswerTheGooseGameYes + kWaitThroughTheGooseHandOver;
// Back from the game: the replay question declined, and the final
// question passed by with the pointer at the right edge again.
inline const std::string kDeclineTheGooseReplay = ClickAt(scene2::kYesNoQuestions[scene2::QuestionReplay].no);
inline const std::string kWalkOnFromTheGooseFinal = "click 600 450\nmove 620 300\n";
// The goose scene, from its start or not far from it, to the start screen
// and its quit button: the pointer rests at the right edge, where a click
// every second declines the game when it is offered (and is the name
// list's arrow on the start screen), and a click on where the quit button
// is ends the run once the start screen is up.
inline std::string ThroughTheGooseAndQuit() {
  std::string s = "move 620 300\nwait 100000\n";  // until its game's question has been asked
  for (int i = 0; i < 240; ++i)
    s += "click 600 395\nmove 620 300\nwait 500\n" + kQuitButton + "move 620 300\nwait 500\n";
  return s;
}
inline const std::string kThroughTheGooseAndQuit = ThroughTheGooseAndQuit();
// After the goose game: the replay question declined, the final question
// passed by, and on to the start screen and its quit button.
inline const std::string kFromTheGooseGameAndQuit =
    "wait 20000\n" + kDeclineTheGooseReplay + "wait 30000\n" + kWalkOnFromTheGooseFinal + kThroughTheGooseAndQuit;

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
inline constexpr plat::Rect kMenuScenesRect = {220, 218, 265, 266};
inline const std::string kMenuScenes = ClickAt(kMenuScenesRect);
inline constexpr plat::Rect kMenuHomeRect = {378, 218, 416, 266};
inline const std::string kMenuHome = ClickAt(kMenuHomeRect);
inline const std::string kMenuVolume = ClickAt({416, 218, 458, 266});
inline constexpr plat::Rect kSceneButtonRect[5] = {
    {172, 267, 223, 315}, {228, 267, 279, 315}, {286, 267, 337, 315}, {344, 267, 395, 315}, {401, 267, 452, 315}};
inline std::string SceneButton(int b) { return ClickAt(kSceneButtonRect[b]); }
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
