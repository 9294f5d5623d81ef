/*
 * Checks the rules that choose what a frame runs and how sub-modes are stacked, as plain functions
 * that need no window. RouteFor maps mode, sub-mode and the story video flag to a route, and
 * MainWindowPopsEvent takes that route with the mode. PushSubMode and ApplyPop share a stack, a
 * depth and a current sub-mode that the caller owns and passes in, so a pop gives back what an
 * earlier push saved. The last test follows the mode changes after videos and the score limits of
 * the endings.
 */
#include "shell/frame_rules.h"

#include <gtest/gtest.h>

namespace {

struct RouteCase {
  int mode;
  int sub;
  bool storyVideo;
  FrameRoute route;
};

// Video, transition and quit modes route the same way whatever the sub-mode, as the intro row with
// sub 3 shows. The flag decides between StoryVideo and Tour in ModeDemo. SubMiniGame gives
// MiniGame in ModeFox and ModeGoose but Nothing in ModeStart and ModeBear, and unused mode numbers
// such as 4 and 13 also give Nothing.
TEST(FrameRules, DispatchTable) {
  const RouteCase cases[] = {
      {ModeLogoVideo, 0, false, FrameRoute::IntroOrEndingVideo},
      {ModeIntroVideo, 3, false, FrameRoute::IntroOrEndingVideo},
      {ModeStartVideo, 0, false, FrameRoute::IntroOrEndingVideo},
      {ModeStart, SubStory, false, FrameRoute::UserScreen},
      {ModeStart, SubMiniGame, false, FrameRoute::Nothing},
      {ModeStart, SubModels, false, FrameRoute::ModelScreen},
      {ModeStart, SubLesson, false, FrameRoute::LessonScreen},
      {ModeDemo, 0, true, FrameRoute::StoryVideo},
      {ModeDemo, 0, false, FrameRoute::Tour},
      {ModeHawk, SubStory, false, FrameRoute::FirstSeriesScene},
      {ModeBear, SubMiniGame, false, FrameRoute::Nothing},  // their games run inside the scene
      {ModeFrog, SubModels, false, FrameRoute::ModelScreen},
      {ModeFrog, SubLesson, false, FrameRoute::LessonScreen},
      {ModeMorphToBear, 2, false, FrameRoute::Transition},
      {ModeMorphToGoose, 0, false, FrameRoute::Transition},
      {ModeFox, SubStory, false, FrameRoute::SecondSeriesScene},
      {ModeFox, SubMiniGame, false, FrameRoute::MiniGame},
      {ModeGoose, SubMiniGame, false, FrameRoute::MiniGame},
      {ModeGoose, SubLesson, false, FrameRoute::LessonScreen},
      {ModeGoose, 7, false, FrameRoute::Nothing},
      {ModeEndingHigh, 0, false, FrameRoute::IntroOrEndingVideo},
      {ModeEndingLow, 0, false, FrameRoute::IntroOrEndingVideo},
      {ModeQuit, 0, false, FrameRoute::Quit},
      {4, 0, false, FrameRoute::Nothing},
      {13, 0, false, FrameRoute::Nothing},
  };
  for (const RouteCase& c : cases) {
    EXPECT_EQ(RouteFor(c.mode, c.sub, c.storyVideo), c.route) << "mode " << c.mode << " sub " << c.sub;
  }
  // The route alone does not settle who drops the event: Nothing gives true in ModeStart but false
  // in ModeBear, so the mode has to be passed as well.
  EXPECT_FALSE(MainWindowPopsEvent(FrameRoute::FirstSeriesScene, ModeHawk));
  EXPECT_TRUE(MainWindowPopsEvent(FrameRoute::LessonScreen, ModeHawk));
  EXPECT_TRUE(MainWindowPopsEvent(FrameRoute::Nothing, ModeStart));   // an empty sub-mode still drops its event
  EXPECT_FALSE(MainWindowPopsEvent(FrameRoute::Nothing, ModeBear));  // the scene pops its own
  EXPECT_FALSE(MainWindowPopsEvent(FrameRoute::Nothing, 4));         // a mode without a screen
  EXPECT_FALSE(MainWindowPopsEvent(FrameRoute::Quit, ModeQuit));
}

// A push saves the sub-mode being left, not the new one. After four pushes from SubStory, stack[0]
// is SubStory and stack[3] is SubModels, while SubLesson is only in sub. A fifth push returns
// false and changes neither sub nor depth.
TEST(FrameRules, StackPushesAndRefusesWhenFull) {
  SubModeStack stack{};
  int depth = 0;
  int sub = SubStory;
  EXPECT_TRUE(PushSubMode(stack, depth, sub, SubModels));
  EXPECT_TRUE(PushSubMode(stack, depth, sub, SubLesson));
  EXPECT_TRUE(PushSubMode(stack, depth, sub, SubModels));
  EXPECT_TRUE(PushSubMode(stack, depth, sub, SubLesson));
  EXPECT_EQ(depth, 4);
  EXPECT_FALSE(PushSubMode(stack, depth, sub, SubModels));  // the screen stays where it is
  EXPECT_EQ(sub, SubLesson);
  EXPECT_EQ(depth, 4);
  EXPECT_EQ(stack[0], SubStory);
  EXPECT_EQ(stack[3], SubModels);
}

// One pop: from is the sub-mode on screen, to is the one saved beneath it, and the three flags are
// the side effects expected in PopOutcome.
struct PopCase {
  const char* name;
  PopVariant variant;
  int from;
  int to;
  bool stop, music, clear;
};

TEST(FrameRules, PopRule) {
  const PopCase cases[] = {
      {"start back to story", PopVariant::Start, SubModels, SubStory, true, false, false},
      {"start back to models", PopVariant::Start, SubLesson, SubModels, false, false, true},
      {"scene lesson to models", PopVariant::FirstSeries, SubLesson, SubModels, false, false, true},
      {"scene models to story", PopVariant::FirstSeries, SubModels, SubStory, true, true, true},
      {"second series lesson to story", PopVariant::SecondSeries, SubLesson, SubStory, true, true, false},
      {"second series game to story", PopVariant::SecondSeries, SubMiniGame, SubStory, false, false, false},
      {"second series lesson to game", PopVariant::SecondSeries, SubLesson, SubMiniGame, true, true, false},
  };
  for (const PopCase& c : cases) {
    SCOPED_TRACE(c.name);
    SubModeStack stack{};
    int depth = 0;
    // Starting in the target and pushing c.from puts c.to on the stack, so the pop has to bring it
    // back from there.
    int sub = c.to;
    PushSubMode(stack, depth, sub, c.from);
    // The request goes in by reference, and the pop sets it to 0 so that one request pops one
    // level.
    int request = 1;
    const PopOutcome out = ApplyPop(stack, depth, sub, request, c.variant);
    EXPECT_TRUE(out.popped);
    EXPECT_EQ(sub, c.to);
    EXPECT_EQ(request, 0);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(out.stopAllSounds, c.stop);
    EXPECT_EQ(out.restartSceneMusic, c.music);
    EXPECT_EQ(out.clearPrimary, c.clear);
  }
}

// A request is used up even when there is nothing to pop. If it stayed at 1, the push below would
// be undone by the next ApplyPop.
TEST(FrameRules, PopWithAnEmptyStackIsSpentAndNeverBouncesALaterPush) {
  SubModeStack stack{};
  int depth = 0;
  int sub = SubStory;
  int request = 1;
  EXPECT_FALSE(ApplyPop(stack, depth, sub, request, PopVariant::Start).popped);
  EXPECT_EQ(request, 0);
  EXPECT_EQ(sub, SubStory);
  // The push that follows stays: the next frame's pop finds no request.
  PushSubMode(stack, depth, sub, SubModels);
  EXPECT_FALSE(ApplyPop(stack, depth, sub, request, PopVariant::Start).popped);
  EXPECT_EQ(depth, 1);
  EXPECT_EQ(sub, SubModels);
}

TEST(FrameRules, VideoChainAndEndings) {
  EXPECT_EQ(ModeAfterVideo(ModeLogoVideo), ModeIntroVideo);
  EXPECT_EQ(ModeAfterVideo(ModeIntroVideo), ModeStartVideo);
  EXPECT_EQ(ModeAfterVideo(ModeStartVideo), ModeStart);
  EXPECT_EQ(ModeAfterVideo(ModeEndingMiddle), ModeQuit);
  EXPECT_EQ(ModeAfterVideo(ModeDemo), ModeDemo);
  EXPECT_EQ(ModeAfterVideo(ModeHawk), ModeHawk);
  // Both limits belong to the higher ending: 200 is still high and 199 middle, 125 is still middle
  // and 124 low.
  EXPECT_EQ(EndingModeForScoreSum(250), ModeEndingHigh);
  EXPECT_EQ(EndingModeForScoreSum(200), ModeEndingHigh);
  EXPECT_EQ(EndingModeForScoreSum(199), ModeEndingMiddle);
  EXPECT_EQ(EndingModeForScoreSum(125), ModeEndingMiddle);
  EXPECT_EQ(EndingModeForScoreSum(124), ModeEndingLow);
}

}  // namespace
