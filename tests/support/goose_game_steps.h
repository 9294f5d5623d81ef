// Pieces of scripts for whole runs through the goose game. Apart from
// script_steps.h because the main window's layout it reads cannot share a
// translation unit with the first-series panels' layout.
#pragma once
#include <string>

#include "scenes2/goose_game_layout.h"
#include "shell/main_wnd_layout.h"
#include "tests/support/script_steps.h"

namespace steps {

// The goose game lost at once: its menu, and back to the story.
inline const std::string kLoseTheGooseGame =
    ClickAt(goose_game::kMenuOpener) + "wait 300\n" + ClickAt(kMenuItemRects[MenuStory]);

}  // namespace steps
