// The goose's pond and the goose game in the whole playthrough.
#pragma once
#include <string>

#include "scenes2/goose_scene_layout.h"
#include "tests/e2e/playthrough_stage.h"
#include "tests/support/goose_game_steps.h"

namespace playthrough {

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

}  // namespace playthrough
