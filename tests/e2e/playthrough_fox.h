// The fox's wood and the monkey game in the whole playthrough.
#pragma once
#include <string>

#include "scenes2/fox_scene_layout.h"
#include "scenes2/monkey_game_layout.h"
#include "tests/e2e/playthrough_stage.h"
#include "tests/support/monkey_game_steps.h"

namespace playthrough {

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

}  // namespace playthrough
