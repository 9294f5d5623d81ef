// The shell's process-wide state in one place: the clocks, steps and
// counters that outlive a visit of a screen (one main window exists, and
// the screens keep them as statics under their own names, which refer to
// the members here). Tests start from a clean state with ResetShellState().
#pragma once
#include <array>
#include <cstdint>

#include "shell/countdown.h"
#include "shell/demo_screen_layout.h"
#include "shell/resource_paths.h"
#include "shell/user_screen_layout.h"

// The main window's spoken menu items.
struct MenuHoverState {
  bool firstCall = true;
  int lastPlayed = -1;
  uint32_t restSince = 0;
  int state[kMenuItemCount] = {};
};

enum class HoverNarration { Idle, Waiting, Spoken };

// The start screen's animations, tour step and spoken buttons.
struct UserScreenClocks {
  uint32_t caretChanged = 0;
  bool caretOn = false;
  uint32_t buttonStepped = 0;
  uint32_t hostStepped = 0;
  int tourStep = 0;
  uint32_t restSince = 0;  // when the pointer came to rest on the control that speaks
  std::array<HoverNarration, kHoverSoundCount> narration{};
};

// The menu-bar tour: CDemoScreen::s_nTourStep, s_dwHostStepTime.
struct TourState {
  int s_nTourStep = kTourFirstStep;
  uint32_t s_dwHostStepTime = 0;
};

// The scene transition: CMorphTransition::s_nGuideFrame, s_dwMorphStepTime,
// s_dwGuideStepTime. The guide walks on from where the last one left it.
struct TransitionState {
  int s_nGuideFrame = 0;
  uint32_t s_dwMorphStepTime = 0;
  uint32_t s_dwGuideStepTime = 0;
};

struct ShellState {
  uint32_t lastMenuStep = 0;  // the menu bar opens one step each 100 ms
  MenuHoverState hover;
  CountdownCounter countdown;  // the timed games' one counter
  UserScreenClocks startScreen;
  TourState tour;
  TransitionState transition;
};

ShellState& TheShellState();
// Everything as at start-up.
void ResetShellState();
