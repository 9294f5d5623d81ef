// The second-series screens' process-wide state: what the original kept in
// globals (the steps' counters, the fox's place, animation clocks) lives in
// one object for the whole layer, and a test resets it in one call.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "scenes2/monkey_game_layout.h"

namespace scene2 {

// A story step's own counters; its start operation resets them.
struct StepProgress {
  size_t line = 0;  // the narration being told
  bool lineStarted = false;
  int figure = 0;        // a FigureProgress
  bool skipped = false;  // a hand-over step was clicked through
  int phase = 0;         // a question's phase (its operation 10 answer)
  int answer = 0;
  bool openingPlayed = false;  // the question's opening effect is loaded
};

constexpr int kFirstStepState = -1;
constexpr int kLastStepState = 27;

struct Scenes2State {
  std::array<StepProgress, kLastStepState - kFirstStepState + 1> steps{};
  // The final question's hovered area (-1 none, 3 the panel, 0..2 a model)
  // and when it last changed.
  int finalHoverArea = -1;
  uint32_t finalHoverSince = 0;
  // The fox scene's figures that keep their state between visits.
  int foxX = 1035;
  int craneFrame = 8;
  int sparkleFrame[2] = {0, 2};
  int heronWait = -1;  // -1: off, so the first run starts at once
  int monkeyFaceFrame = 6;
  int panActive = 0;
  // The goose scene's figures, which run on across its visits.
  struct Goose {
    int sparkleFrame[5] = {0, 1, 2, 3, 0};
    uint32_t sparkleClock = 0;
    int ambientFrame[6] = {};
    uint32_t ambientClock[6] = {};
    int zoneLatch[2] = {};  // the turtle's and the fish's sounds
    int reedsFrame = 0;
    uint32_t reedsClock = 0;
    int guideFrame[2] = {0, 6};  // facing right, facing left
    uint32_t guideClock[2] = {};
    uint32_t standClock = 0;
  } goose;
  // The monkey game's: the fox's x at its previous step, the menu icon.
  int monkeyFoxLastX = monkey::kFoxStart.x;
  int menuIconFrame = monkey::kMenuIconFirstFrame;
  uint32_t menuIconStep = 0;
};

Scenes2State& TheScenes2State();
// Back to the state at program start, for the tests.
void ResetScenes2State();
StepProgress& StepOf(int state);

}  // namespace scene2
