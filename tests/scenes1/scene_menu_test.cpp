// The hawk scene's in-scene menu, its items and their effects, the names
// spoken on hover, the volume slider, the score bar and the mini game's
// clock and scoring.
#include <gtest/gtest.h>

#include "engine/sound_manager.h"
#include "tests/scenes1/scene_fixture.h"

namespace {

// Opens the hawk scene's menu in a given state, presses or hovers over its items by the middle of
// their rectangles, and checks the scene, window and sound state that results. Presses go through
// the scene's own press handling, while some steps, such as drawing the menu or stepping the game
// clock, are called directly so that no whole frame runs between them. Some presses only queue a
// state or raise a request, which a later draw or call carries out. The mini game tests build on
// the same fixture and set score and elapsed time by hand to reach the limits quickly.
POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class SceneMenuTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterMode(ModeHawk);
    Frame();
  }
  // Sets the state at once, without playing the opening, and then has the animation follow it; a
  // test that needs a row of buttons passes that state.
  void OpenMenu(int state = MenuOpen) {
    Hawk().m_menu.m_nState = state;
    Hawk().SetMenuAnim();
  }
  void PressItem(int item) {
    const POINT p = Centre(kSceneMenuItemRects[item]);
    Hawk().HandlePress(p.x, p.y);
  }
  void PointAtItem(int item) {
    const POINT p = Centre(kSceneMenuItemRects[item]);
    Hawk().pointerX = p.x;
    Hawk().pointerY = p.y;
  }
  bool Playing(const std::string& path) { return wnd_->m_pSoundManager->IsPlaying(path); }
  // The menu drawn for `ms` more of the clock, a frame every 20 ms.
  void Hover(int ms) {
    // Draws the menu alone, so the hover timing runs while the rest of the scene stands still; 400
    // ms makes 20 draws.
    for (int t = 0; t < ms; t += 20) {
      Advance(20);
      Hawk().DrawMenuNow(plat::TimeGetTime());
    }
  }
};

TEST_F(SceneMenuTest, TheModelsItemClosesTheMenuAndOpensTheModelScreen) {
  OpenMenu();
  PressItem(ItemModels);
  EXPECT_EQ(Hawk().m_menu.m_nState, MenuShut);
  EXPECT_EQ(wnd_->m_nSubMode, SubModels);
}

TEST_F(SceneMenuTest, TheScenesAndVolumeItemsQueueTheirRows) {
  OpenMenu();
  PressItem(ItemScenes);
  EXPECT_EQ(Hawk().m_menu.m_nQueuedState, MenuWithScenes);
  // The press only queued the row; drawing the menu is what makes it the current state.
  Hawk().DrawMenuNow(plat::TimeGetTime());
  EXPECT_EQ(Hawk().m_menu.m_nState, MenuWithScenes);
  PressItem(ItemVolume);
  EXPECT_EQ(Hawk().m_menu.m_nQueuedState, MenuWithVolume);
  EXPECT_EQ(Hawk().m_ptKnob.y, kKnobY);
}

TEST_F(SceneMenuTest, TheGameItemWaitsForTheMiddleStoryAndIsGreyedUntilThen) {
  OpenMenu();
  Hawk().DrawDisabledMenuItems();
  EXPECT_EQ(Hawk().m_bMenuItemDisabled[ItemGame], 1);
  EXPECT_EQ(Hawk().m_bMenuItemDisabled[ItemBackToStory], 1);
  EXPECT_EQ(Hawk().m_bMenuItemDisabled[ItemModels], 0);
  PressItem(ItemGame);
  EXPECT_EQ(Hawk().m_bGameRunning, 0);
  Hawk().m_progress[kHawkMiddleFlag] = 1;
  // The greyed flags are worked out in this call, so it has to run again after the progress
  // changes.
  Hawk().DrawDisabledMenuItems();
  EXPECT_EQ(Hawk().m_bMenuItemDisabled[ItemGame], 0);
  PressItem(ItemGame);
  EXPECT_EQ(Hawk().m_bGameRunning, 1);
  EXPECT_EQ(Hawk().m_menu.m_nState, MenuShut);
  EXPECT_EQ(Hawk().m_nScrollX, kMiniGameStartScroll);
  // In the game the ways out of it are greyed, and back to the story is not.
  OpenMenu();
  Hawk().DrawDisabledMenuItems();
  for (int item : {ItemModels, ItemScenes, ItemGame, ItemStartScreen}) EXPECT_EQ(Hawk().m_bMenuItemDisabled[item], 1);
  EXPECT_EQ(Hawk().m_bMenuItemDisabled[ItemBackToStory], 0);
}

TEST_F(SceneMenuTest, HelpSpeaksTheHelpWhileTheAvatarWaitsThenGivesTheWalkBack) {
  OpenMenu();
  PressItem(ItemHelp);
  EXPECT_EQ(Hawk().m_menu.m_nState, MenuShut);
  EXPECT_EQ(Hawk().m_bHelpRequested, 1);
  // The press shut the menu and raised the request; this call starts the sound and blocks the
  // walk.
  Hawk().PlayHelpNarration();
  EXPECT_TRUE(Playing(kStoryHelp));
  EXPECT_EQ(Hawk().m_bWalkBlocked, 1);
  // The bound keeps a help that never ends from hanging the test: 2000 frames of 21 ms are 42
  // seconds on the virtual clock.
  for (int i = 0; i < 2000 && Hawk().m_bHelpRequested; ++i) Frame();
  EXPECT_EQ(Hawk().m_bHelpRequested, 0);
  EXPECT_EQ(Hawk().m_bWalkBlocked, 0);
}

TEST_F(SceneMenuTest, TheStartScreenItemGoesHomeAndKeepsThePlace) {
  OpenMenu();
  PressItem(ItemStartScreen);
  EXPECT_EQ(wnd_->m_nScreenMode, ModeStart);
  EXPECT_EQ(Hawk().m_nExitMode, 2);
}

TEST_F(SceneMenuTest, APressBetweenItemsClosesTheMenu) {
  OpenMenu();
  Hawk().HandlePress(219, 230);  // inside the panel, between items 0 and 1
  EXPECT_EQ(Hawk().m_menu.m_nState, MenuShut);
}

TEST_F(SceneMenuTest, TheScenesOwnButtonChangesNothingAndAnotherLeadsOn) {
  OpenMenu(MenuWithScenes);
  // Row button 0 is the hawk scene itself and 2 the frog scene.
  const POINT own = Centre(kSceneRowButtonRects[0]);
  Hawk().HandlePress(own.x, own.y + 10);
  EXPECT_EQ(wnd_->m_nScreenMode, ModeHawk);
  EXPECT_EQ(Hawk().m_menu.m_nState, MenuWithScenes);
  const POINT frog = Centre(kSceneRowButtonRects[2]);
  Hawk().HandlePress(frog.x, frog.y + 10);
  EXPECT_EQ(wnd_->m_nScreenMode, ModeFrog);
}

TEST_F(SceneMenuTest, TheSliderMovesTheKnobAndTheMusicVolume) {
  OpenMenu(MenuWithVolume);
  Hawk().HandlePress(440, 268);
  EXPECT_EQ(Hawk().m_ptKnob.x, 440);
  EXPECT_EQ(Hawk().m_menu.m_nState, MenuWithVolume);
  // Read back from the sound manager as a slider position, with one pixel of tolerance.
  EXPECT_NEAR(wnd_->m_pSoundManager->GetMusicVolumePos(kSliderLeft), 440, 1);
}

TEST_F(SceneMenuTest, AnItemsNameIsSpokenAfterHalfASecondAndOnlyOnce) {
  OpenMenu();
  const std::string name = kMenuHoverSounds[ItemBackToStory].Path();
  PointAtItem(ItemBackToStory);
  Hover(400);
  EXPECT_FALSE(Playing(name));
  Hawk().pointerX = 20;  // off the menu: the timing starts again
  Hover(40);
  PointAtItem(ItemBackToStory);
  Hover(600);
  EXPECT_TRUE(Playing(name));
  // Removed so that hearing it as playing later can only mean it was started again.
  wnd_->m_pSoundManager->RemoveWave(name);
  PointAtItem(ItemHelp);
  // Too short for the help item's name to be spoken, so the last name spoken is still that of the
  // item returned to.
  Hover(100);
  PointAtItem(ItemBackToStory);
  Hover(600);
  EXPECT_FALSE(Playing(name)) << "said again before another item was spoken";
}

TEST_F(SceneMenuTest, TheScoreBarFillsEachSectionByItsScore) {
  auto pixel = [&](int x) { return wnd_->m_pBackBuffer->Row(kScoreBarOrigin.y + 6)[x]; };
  // The middle of the first section. A score of 50 fills past it almost to the right edge, while
  // 10 out of 50 covers a fifth and stops short of it.
  const int x = kScoreBarOrigin.x + kScoreSectionWidth / 2;
  Hawk().m_scores[0] = 0;
  Hawk().DrawScoreBar();
  const uint8_t empty = pixel(x);
  Hawk().m_scores[0] = 50;
  Hawk().DrawScoreBar();
  EXPECT_NE(pixel(x), empty);
  EXPECT_NE(pixel(kScoreBarOrigin.x + kScoreSectionWidth - 4), empty);
  Hawk().m_scores[0] = 10;
  Hawk().DrawScoreBar();
  EXPECT_EQ(pixel(x), empty);  // the empty slot from frame 0 shows past the score
}

class MiniGameTest : public SceneMenuTest {
 protected:
  // Marks the middle story as told, the condition the menu's game item waits for, and starts the
  // game without the menu.
  void Start(int score) {
    Hawk().m_scores[0] = score;
    Hawk().m_progress[kHawkMiddleFlag] = 1;
    Hawk().StartMiniGame();
  }
};

TEST_F(MiniGameTest, TheClockStepsASecondOnlyAfterMoreThanASecond) {
  Start(25);
  // 1001 ms have passed, yet the clock gains exactly 1000. The next 1000 ms are not enough for
  // another step, but they still count: one more millisecond makes 1001 and the clock steps again.
  Advance(1001);
  Hawk().GameClockStep();
  const int after = Hawk().m_nGameElapsed;
  EXPECT_EQ(after, 1000);
  Advance(1000);
  Hawk().GameClockStep();
  EXPECT_EQ(Hawk().m_nGameElapsed, after);
  Advance(1);
  Hawk().GameClockStep();
  EXPECT_EQ(Hawk().m_nGameElapsed, after + 1000);
}

TEST_F(MiniGameTest, TheClockStandsStillWhileTheMenuIsOpen) {
  Start(25);
  OpenMenu();
  const int before = Hawk().m_nGameElapsed;
  // About 2100 ms pass, enough for two steps if the clock were running.
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_EQ(Hawk().m_nGameElapsed, before);
}

// The score before the game, the way it ends and the score expected after it.
struct ScoreCase {
  int score;
  bool won;
  int after;
};

class GameScoreTest : public MiniGameTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(GameScoreTest, TimeUpWinsFiveAndALossCostsFiveWithinZeroToFifty) {
  const ScoreCase& c = GetParam();
  Start(c.score);
  if (c.won) {
    // One second short of the limit the game goes on; reaching the limit exactly ends it as a win.
    Hawk().m_nGameElapsed = kMiniGameMs - 1000;
    Hawk().CheckGameTime();
    EXPECT_EQ(Hawk().m_bGameRunning, 1);
    Hawk().m_nGameElapsed = kMiniGameMs;
    Hawk().CheckGameTime();
    EXPECT_TRUE(Playing(kTimeUpEffect));
    EXPECT_TRUE(Playing(kGameWonEffect));
  } else {
    // Back to the story through the menu during the game.
    OpenMenu();
    const POINT p = Centre(kSceneMenuItemRects[ItemBackToStory]);
    // Leaving through this item while the game runs counts as a loss.
    EXPECT_TRUE(Hawk().OnMenuClick(p.x, p.y));
    EXPECT_TRUE(Playing(kGameLostEffect));
    EXPECT_EQ(Hawk().m_menu.m_nState, MenuShut);
  }
  EXPECT_EQ(Hawk().m_bGameRunning, 0);
  EXPECT_EQ(Hawk().m_nGameElapsed, 0);
  EXPECT_EQ(Hawk().m_scores[0], c.after);
}

// Wins give 25 + 5 = 30, and 48 + 5 = 53 held at 50; losses give 25 - 5 = 20, and 3 - 5 = -2 held
// at 0.
INSTANTIATE_TEST_SUITE_P(Limits, GameScoreTest,
                         ::testing::Values(ScoreCase{25, true, 30}, ScoreCase{48, true, 50}, ScoreCase{50, true, 50},
                                           ScoreCase{25, false, 20}, ScoreCase{3, false, 0}, ScoreCase{0, false, 0}));

TEST_F(MiniGameTest, DuringTheGameTheGuidesPlaceOpensTheMenu) {
  Start(25);
  // Placed by hand: (100, 100) lies outside it and is not taken, while (550, 350) is its middle
  // and starts the menu opening.
  Hawk().m_rcGuideGame = {500, 300, 600, 400};
  EXPECT_FALSE(Hawk().OnMenuClick(100, 100));
  EXPECT_EQ(Hawk().m_menu.m_nState, MenuShut);
  EXPECT_TRUE(Hawk().OnMenuClick(550, 350));
  EXPECT_EQ(Hawk().m_menu.m_nState, MenuOpening);
  EXPECT_TRUE(Hawk().OnMenuClick(10, 10));  // nothing while it opens
  EXPECT_EQ(Hawk().m_menu.m_nState, MenuOpening);
}

}  // namespace
