// Pieces of scripts for whole runs through the fox scene's monkey game.
// Apart from script_steps.h: the main window's layout they need names its
// scene buttons as the first-series scenes' layout does.
#pragma once
#include <string>

#include "scenes2/monkey_game_layout.h"
#include "shell/main_wnd_layout.h"
#include "tests/support/script_steps.h"

namespace steps {

// From the fox scene's start (or its nest's story) to the monkey game's
// question, answered yes: the camera's pan to the swings, the game's question.
inline const std::string kOnToTheMonkeyGame = "move 620 300\nwait 50000\n" + kParkThePointer + "wait 10000\n" +
                                              ClickAt(scene2::kYesNoQuestions[scene2::QuestionGame].yes);
// Clicks high over the monkey, every 100 ms for `ms`: nothing in the story
// steps before the game, the hand-over cut short, then in the game a jump
// on the spot each time, up to the rider's seat on the first swing.
inline std::string JumpOnTheSpot(int ms) {
  std::string s = "move 30 20\n";
  for (int t = 0; t < ms; t += 100) s += "click 30 20\nwait 100\n";
  return s;
}
// The monkey game's menu, then its way back to the story: lost at once.
inline const std::string kGiveUpTheGame =
    ClickAt(monkey::kMenuIconArea) + "wait 300\n" + ClickAt(kMenuItemRects[MenuStory]) + "wait 300\n";

}  // namespace steps
