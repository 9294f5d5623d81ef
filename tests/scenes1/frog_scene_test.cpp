// The pond's own rules around its games: which game a visit offers and
// when it is drawn again, the crab's click story, the camera stop of the
// visit's game, and No to the invitation.
#include <gtest/gtest.h>

#include "engine/sound_manager.h"
#include "tests/scenes1/frog_game_fixture.h"

namespace {

class FrogSceneTest : public FrogGameTest {
 protected:
  void SetUp() override {
    FrogGameTest::SetUp();
    EnterMode(ModeFrog);
    Frame();  // the figures take their first states
  }
  // Worked out from the figure's rectangle on the screen, so the presses follow the crab's sprite
  // and not fixed numbers.
  POINT PangCentre() {
    RECT r;
    Pond().GetFrameScreenRect(&r, Pond().m_figures[kFrogPangFigure].hotSpot, kFrogPangSprite);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
};

// Leaving raises the flag that asks for a new draw, and opening a lesson lowers it again. The loop
// lowers it by hand and re-enters eight times: if the flag were ignored and the draw between two
// games even, all eight would agree by luck once in 256 runs.
TEST_F(FrogSceneTest, ALessonKeepsTheVisitsGameAnyOtherWayOutDrawsItAgain) {
  ScriptedFrog& f = Pond();
  f.m_bRepickGame = 0;  // as after a lesson
  const int kind = f.m_nGameKindBit;
  for (int i = 0; i < 8; ++i) {
    LeaveTo(f, ModeBear);
    EXPECT_EQ(f.m_bRepickGame, 1);
    f.m_bRepickGame = 0;
    EnterMode(ModeFrog);
    EXPECT_EQ(f.m_nGameKindBit, kind) << "kept";
  }
  LeaveTo(f, ModeStart);
  EXPECT_EQ(f.m_bRepickGame, 1);
  EnterMode(ModeFrog);
  f.OpenLesson(2);
  // The scene's own Frame is called with the current time, and the flag is checked after it.
  f.Frame(plat::TimeGetTime());
  EXPECT_EQ(f.m_bRepickGame, 0) << "a lesson keeps the game";
}

// Kind 0 selects the second game's story and flag. The first game's flag is set to show that it
// doesn't disarm the stop; standing at the hare's place then starts the story and marks the second
// flag within one frame.
TEST_F(FrogSceneTest, OnlyTheVisitsGameFigureIsShownAndOnlyItsFlagCounts) {
  ScriptedFrog& f = Pond();
  f.m_nGameKindBit = 0;  // the hares
  EXPECT_EQ(f.MiddleStoryId(), kFrogMiddleStoryGame2);
  EXPECT_EQ(f.MiddleStoryFlag(), kFrogGame2Flag);
  f.m_progress[kFrogGame1Flag] = 1;
  EXPECT_TRUE(f.MiddleStopArmed()) << "the flies' flag is not this visit's";
  f.m_nAvatarX = kFrogHareFigurePlace.x;
  f.m_nScrollX = 400;
  Frame();
  EXPECT_EQ(f.m_nStoryId, kFrogMiddleStoryGame2);
  EXPECT_EQ(f.m_progress[kFrogGame2Flag], 1);
}

// The return value alone doesn't tell the cases apart: the ignored click and the one that opens
// the lesson both give false. The pending retell and the window's sub-mode show which happened.
TEST_F(FrogSceneTest, TheCrabIgnoresAClickUntilItsStoryIsToldThenRetellsAndASecondClickOpensTheCrab) {
  ScriptedFrog& f = Pond();
  f.m_nAvatarX = 600;  // far from the crab's window
  const POINT p = PangCentre();
  EXPECT_FALSE(f.HandlePress(p.x, p.y));
  EXPECT_EQ(f.m_bRetellPending, 0);
  f.m_progress[kFrogPangFlag] = 1;
  EXPECT_TRUE(f.HandlePress(p.x, p.y));
  EXPECT_EQ(f.m_bRetellPending, 1);
  EXPECT_EQ(f.m_nStoryId, kFrogPangStory);
  EXPECT_FALSE(f.HandlePress(p.x, p.y));
  EXPECT_EQ(wnd_->m_nSubMode, SubLesson);
  EXPECT_EQ(wnd_->m_nLessonId, 2);
}

// The click sets off a walk as well as the story: the avatar goes from 600 to the stand point at
// 221 before the question panel opens.
TEST_F(FrogSceneTest, TheCrabsRetellEndsInTheQuestion) {
  ScriptedFrog& f = Pond();
  f.m_progress[kFrogPangFlag] = 1;
  f.m_nAvatarX = 600;
  const POINT p = PangCentre();
  f.HandlePress(p.x, p.y);
  ASSERT_TRUE(FramesUntil([&] { return f.m_bQuestionPanel != 0; }, 3000));
  EXPECT_EQ(f.m_nQuestionStory, kFrogPangStory);
  EXPECT_EQ(f.m_nAvatarX, 221) << "at the crab's stand point";
}

// The avatar starts 3 short of the window at 740 with the pointer at the right edge. One frame
// must stop the camera, start the story and set its flag.
TEST_F(FrogSceneTest, WalkingRightTheCameraStopsOnceAtTheGamesFigure) {
  ScriptedFrog& f = Pond();
  f.m_progress[kFrogPangFlag] = 1;
  f.m_nGameKindBit = 1;  // the flies: their figure's window begins at 740
  f.m_nAvatarX = 737;
  f.m_nGuideX = f.m_nAvatarX + 100;
  f.m_nScrollX = 636;
  f.pointerX = 620;
  // The second condition ends the wait once the camera has run past the stop, so a missed stop
  // fails on the scroll check below.
  ASSERT_TRUE(FramesUntil([&] { return f.m_bCameraLocked != 0 || f.m_nScrollX > 660; }, 200));
  EXPECT_EQ(f.m_nScrollX, kMiddleStopScroll);
  EXPECT_EQ(f.m_nStoryId, f.MiddleStoryId());
  EXPECT_EQ(f.m_progress[size_t(f.MiddleStoryFlag())], 1);
  EXPECT_TRUE(f.m_bCameraLocked) << "stopped by the camera";
}

// The refusal must hand back control completely, with walking free and the step at 0, before the
// menu can start a round without the introduction.
TEST_F(FrogSceneTest, NoToTheInvitationPlaysTheRefusalAndLeavesTheGameOnTheMenu) {
  ScriptedFrog& f = Pond();
  f.m_nGameKindBit = 1;
  f.m_progress[kFrogGame1Flag] = 1;
  f.m_bGameOfferPending = 1;
  f.m_bWalkBlocked = 1;
  f.HandlePress(550, 340);
  EXPECT_TRUE(f.m_bRefusalRunning);
  ASSERT_TRUE(FramesUntil([&] { return !f.m_bRefusalRunning; }, 3000));
  EXPECT_FALSE(f.m_bWalkBlocked);
  EXPECT_EQ(f.m_nSequenceStep, 0);
  // The menu's game item starts a round at once, as the frog beside its figure.
  f.UseTimers(&timers_);
  f.OpenSceneMenu();
  // Gives the menu time to open before its item is clicked.
  Frames(20);
  const RECT& item = kSceneMenuItemRects[ItemGame];
  f.OnStoryMenuClick((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  EXPECT_TRUE(f.m_bGameRunning);
  EXPECT_TRUE(f.m_bAvatarFrog);
  EXPECT_EQ(f.m_ptAvatarFrog.x, kFrogMenuAnimalX);
}

// The pointer rests on Yes throughout, so the invitation's sound is the one thing that changes
// between the two checks.
TEST_F(FrogSceneTest, TheAnswersKeepQuietUntilTheInvitationHasBeenSaid) {
  ScriptedFrog& f = Pond();
  CSoundManager& sound = *wnd_->m_pSoundManager;
  const std::string invitation = std::string(kFrogNarrationFolder) + "R2_08.wav";
  f.m_nGameKindBit = 1;
  f.m_bGameOfferPending = 1;
  f.m_bWalkBlocked = 1;
  f.GuideTo(kGuideAskingState);
  f.pointerX = 114;
  f.pointerY = 280;  // on Yes
  sound.PlayWave(invitation, FALSE, FALSE);
  // Without a sound really playing, the silence checked below would prove nothing.
  ASSERT_TRUE(sound.IsPlaying(invitation));
  Frames(3);
  EXPECT_EQ(sound.FindWave(kGuideAskYes), nullptr);
  // Removing the wave ends the invitation at once, without waiting out its length.
  sound.RemoveWave(invitation);
  Frames(3);
  EXPECT_NE(sound.FindWave(kGuideAskYes), nullptr);
}

}  // namespace
