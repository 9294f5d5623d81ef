// Pieces of scripts for whole runs: where the program's own layout tables
// put the buttons, so a moved button moves the tests' clicks with it.
#pragma once
#include <string>
#include <vector>

#include "platform/types.h"
#include "scenes2/monkey_game_layout.h"
#include "shell/main_wnd_layout.h"
#include "shell/screen_modes.h"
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
inline const std::string kWaitThroughAScene = "wait 40000\n";
// From the start of the hawk scene through the bear and frog scenes (and
// the transitions) into the fox scene.
inline const std::string kWalkHawkToFox = kPointRight + "wait 125000\n";

// The placeholder screens' ways on (the fox and goose scenes, their games).
inline const std::string kClickRightEdge = ClickAt(standin::RightEdge());
inline const std::string kGoHome = ClickAt(standin::Button(2, 0));
inline const std::string kPlayTheGame = ClickAt(standin::Button(0, 1));
// The monkey game lost at once: its menu, then the way back to the story.
inline const std::string kLoseTheGame =
    ClickAt(monkey::kMenuIconArea) + "wait 100\n" + ClickAt(kMenuItemRects[MenuStory]);

}  // namespace steps

// The place of a line in a trace, from `from` on; -1 when it is not there.
inline int IndexOf(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
  for (size_t i = size_t(from < 0 ? 0 : from); i < lines.size(); ++i) {
    if (lines[i] == line) return int(i);
  }
  return -1;
}
