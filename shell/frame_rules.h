// The rules of the screen state machine that do not need the screens:
// which screen a mode and sub-mode run, and what a pop of the return stack
// does. The main window carries them out.
#pragma once
#include <array>

#include "shell/screen_modes.h"

enum class FrameRoute {
  Nothing,           // no screen: only the cursor and the page copy
  IntroOrEndingVideo,
  StoryVideo,        // the story video before the tour
  Tour,
  UserScreen,
  ModelScreen,
  LessonScreen,
  FirstSeriesScene,
  SecondSeriesScene,
  MiniGame,
  Transition,
  Quit,
};

FrameRoute RouteFor(int screenMode, int subMode, bool storyVideoPending);

// Whether a full-screen video has the screen: the video modes, and the
// tour's mode while its story video is pending. No page copy then.
inline bool VideoHasTheScreen(int screenMode, bool storyVideoPending) {
  return IsVideoMode(screenMode) || (screenMode == ModeDemo && storyVideoPending);
}

// Whether this frame's mouse event is taken by the main window (the
// first-series scenes take theirs themselves). The start and second-series
// modes take it even when their sub-mode runs no screen.
bool MainWindowPopsEvent(FrameRoute route, int screenMode);

enum class PopVariant { Start, FirstSeries, SecondSeries };

struct PopOutcome {
  bool popped = false;
  bool stopAllSounds = false;
  bool restartSceneMusic = false;
  bool clearPrimary = false;
};

using SubModeStack = std::array<int, kSubModeStackSize>;

// Pushes the current sub-mode and switches to the new one; refused on a
// full stack, so no push writes past it (the screen stays where it is).
bool PushSubMode(SubModeStack& stack, int& depth, int& subMode, int newSubMode);

// The pop rule: only with a request and a non-empty stack; otherwise the
// request stays set.
PopOutcome ApplyPop(SubModeStack& stack, int& depth, int& subMode, int& popRequest, PopVariant variant);

// The ending video of the sum of the five scores.
int EndingModeForScoreSum(int sum);

// The mode after a full-screen video's end notice; the same mode when the
// notice means nothing there.
int ModeAfterVideo(int screenMode);
