/*
 * Decides from plain mode numbers what a frame shows and which mode or sub mode comes next,
 * without drawing or playing anything itself. Sub modes are entered by PushSubMode, which keeps
 * the old one on a stack, and left by ApplyPop once a request is raised. The caller owns the
 * stack, depth and request, and PopOutcome only tells it which sounds to stop or restart and
 * whether to clear the screen.
 */
#include "shell/frame_rules.h"

#include <cstddef>

FrameRoute RouteFor(int mode, int sub, bool storyVideoPending) {
  auto bySubMode = [sub](FrameRoute story, FrameRoute game) {
    switch (sub) {
      case SubStory:
        return story;
      case SubMiniGame:
        return game;
      case SubModels:
        return FrameRoute::ModelScreen;
      case SubLesson:
        return FrameRoute::LessonScreen;
      default:
        return FrameRoute::Nothing;
    }
  };
  // Video and transition modes are tested first, so there the sub mode has no say.
  if (IsVideoMode(mode)) return FrameRoute::IntroOrEndingVideo;
  if (IsTransitionMode(mode)) return FrameRoute::Transition;
  if (IsFirstSeriesScene(mode)) return bySubMode(FrameRoute::FirstSeriesScene, FrameRoute::Nothing);
  if (IsSecondSeriesScene(mode)) return bySubMode(FrameRoute::SecondSeriesScene, FrameRoute::MiniGame);
  switch (mode) {
    case ModeStart:
      return bySubMode(FrameRoute::UserScreen, FrameRoute::Nothing);
    case ModeDemo:
      return storyVideoPending ? FrameRoute::StoryVideo : FrameRoute::Tour;
    case ModeQuit:
      return FrameRoute::Quit;
    default:
      return FrameRoute::Nothing;
  }
}

bool MainWindowPopsEvent(FrameRoute route, int screenMode) {
  if (route == FrameRoute::Nothing) return screenMode == ModeStart || IsSecondSeriesScene(screenMode);
  return route != FrameRoute::FirstSeriesScene && route != FrameRoute::Quit;
}

bool PushSubMode(SubModeStack& stack, int& depth, int& subMode, int newSubMode) {
  // A full stack refuses the push and leaves the sub mode as it was.
  if (depth < 0 || depth >= kSubModeStackSize) return false;
  stack[size_t(depth++)] = subMode;
  subMode = newSubMode;
  return true;
}

PopOutcome ApplyPop(SubModeStack& stack, int& depth, int& subMode, int& popRequest, PopVariant variant) {
  PopOutcome out;
  if (!popRequest) return out;
  // A request with nothing to return to is spent, so that it cannot undo a
  // push that comes later.
  if (depth <= 0 || depth > kSubModeStackSize) {
    popRequest = 0;
    return out;
  }
  const int old = subMode;
  --depth;
  // The depth counts the entries, so it is lowered first: a depth of 2 returns to stack[1].
  subMode = stack[size_t(depth)];
  out.popped = true;
  if (variant == PopVariant::Start) {
    out.stopAllSounds = subMode == SubStory;
  } else if (old >= SubModels && subMode < SubModels) {
    // Reached when coming back from a sub mode at or above SubModels to one below it; a pop
    // between two such screens asks for no change of sound.
    out.stopAllSounds = true;
    out.restartSceneMusic = true;
  }
  popRequest = 0;
  out.clearPrimary = variant == PopVariant::FirstSeries || subMode == SubModels || subMode == SubLesson;
  return out;
}

// Both limits are inclusive: 200 is high, 199 and 125 are middle, 124 is low.
int EndingModeForScoreSum(int sum) {
  if (sum >= 200) return ModeEndingHigh;
  if (sum >= 125) return ModeEndingMiddle;
  return ModeEndingLow;
}

int ModeAfterVideo(int mode) {
  switch (mode) {
    case ModeLogoVideo:
      return ModeIntroVideo;
    case ModeIntroVideo:
      return ModeStartVideo;
    case ModeStartVideo:
      return ModeStart;
    case ModeEndingHigh:
    case ModeEndingMiddle:
    case ModeEndingLow:
      return ModeQuit;
    default:
      return mode;
  }
}
