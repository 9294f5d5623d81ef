// Pieces of scripts for whole runs through the goose game. Apart from
// script_steps.h because the main window's layout it reads cannot share a
// translation unit with the first-series panels' layout.
#pragma once
#include <string>

#include "scenes2/goose_game_layout.h"
#include "shell/main_wnd_layout.h"
#include "tests/support/goose_game_win_path.h"
#include "tests/support/script_steps.h"

namespace steps {

// The goose game lost at once: its menu, and back to the story.
inline const std::string kLoseTheGooseGame =
    ClickAt(goose_game::kMenuOpener) + "wait 300\n" + ClickAt(kMenuItemRects[MenuStory]);

// The goose game won, right after the click that takes it up: the recorded
// pointer, each move timed to land between two game steps (they come every
// 25 ms; every script line takes one pass of 5 ms). `shot` is taken 40
// seconds into the game.
inline std::string WinTheGooseGame(const std::string& shot) {
  constexpr int kAheadOfTheStep = 10;
  constexpr int kPassMs = 5;
  std::string s;
  int sent = 0;  // when the last line went: the click that takes the game up
  bool shotTaken = false;
  for (const GoosePointerMove& m : kGooseWinningPointer) {
    const int at = m.afterMs - kAheadOfTheStep;
    if (!shotTaken && at >= 40000) {
      s += "shot " + shot + "\n";
      shotTaken = true;
    }
    if (at - sent - kPassMs > 0) s += "wait " + std::to_string(at - sent - kPassMs) + "\n";
    s += "move " + std::to_string(m.x) + " " + std::to_string(m.y) + "\n";
    sent = at;
  }
  return s;
}

}  // namespace steps
