// The goose game above a headless main window: the rows filling and
// breaking, the leaf thief, the clock, the end won and lost with the score
// at its limits, the menu and its master-volume slider.
#include <gtest/gtest.h>

#include "scenes2/goose_game_layout.h"
#include "scenes2/goose_game_rows.h"
#include "tests/scenes2/goose_autopilot.h"
#include "tests/scenes2/goose_game_fixture.h"

using namespace goose_game;

namespace {

TEST(GooseRows, SearchesStayInsideTheSixRows) {
  const int none[6] = {0, 0, 0, 0, 0, 0};
  const int all[6] = {1, 2, 1, 1, 3, 1};
  const int ends[6] = {1, 1, 0, 0, 2, 1};
  EXPECT_EQ(FilledFromTop(none), 0);
  EXPECT_EQ(FilledFromTop(all), 6);
  EXPECT_EQ(FilledFromTop(ends), 2);
  EXPECT_EQ(FirstEmptyFromTop(all), 0);  // none empty: row 0
  EXPECT_EQ(FirstEmptyFromBottom(all), 0);
  EXPECT_EQ(FirstEmptyFromBottom(ends), 3);
  EXPECT_EQ(BottomStackTop(none), -1);
  EXPECT_EQ(BottomStackTop(ends), 4);
  EXPECT_EQ(BottomStackTop(all), 0);
  EXPECT_EQ(ThiefTarget(ends, 1), 1);  // odd: the top stack's last row
  EXPECT_EQ(ThiefTarget(ends, 2), 4);  // even: the bottom stack's top row
  EXPECT_EQ(ThiefTarget(none, 1), -1);
  EXPECT_EQ(ThiefTarget(none, 2), -1);
}

// Where a leaf must be for its rectangle to meet the column's middle at y.
constexpr int kLeafAtMiddleX = kRowMiddle - 20;
int LeafTopTouching(int y) { return y - kLeafSize + 1; }

TEST_F(GooseGameTest, LeavesJoinTheRowsFromTheTopAndFromTheBottom) {
  ParkPlayer();
  SetRows({0, 0, 0, 0, 0, 0});
  game_.AddLeaf(kLeafAtMiddleX, LeafTopTouching(178));  // the strip above row 0
  game_.AddLeaf(kLeafAtMiddleX, 410);                   // the strip below row 5
  game_.AddLeaf(kLeafAtMiddleX, 280);                   // row 2's band: not joined to anything
  game_.UpdateRows();
  EXPECT_EQ(RowsNow(), (std::vector<int>{1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(LeafCount(), 1);

  // Rows 0 and 1 filled, row 5 empty: the strip below row 1 leads to row 2,
  // row 4's band to nothing.
  for (int k = 0; k < 20; ++k) game_.Leaf(k).reset();
  SetRows({1, 1, 0, 0, 0, 0});
  game_.AddLeaf(kLeafAtMiddleX, 186 + 40 + 21);  // below row 1, clear of its band
  game_.AddLeaf(kLeafAtMiddleX, LeafTopTouching(186 + 160 + 5));
  game_.UpdateRows();
  EXPECT_EQ(RowsNow(), (std::vector<int>{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(LeafCount(), 1);
}

TEST_F(GooseGameTest, AReleasedLeafCannotJoinARowForFourSeconds) {
  ParkPlayer();
  SetRows({1, 0, 0, 0, 0, 0});
  CLeafPiece* leaf = game_.AddLeaf(kLeafAtMiddleX, LeafTopTouching(190));
  leaf->Deactivate(0);
  game_.UpdateRows();
  EXPECT_EQ(Rows()[0], 1);
  Advance(4001);
  leaf->Update();
  game_.UpdateRows();
  EXPECT_EQ(Rows()[0], 2);
}

TEST_F(GooseGameTest, SixFilledRowsWinOnTheNextStepThatStillFindsThem) {
  ParkPlayer();
  SetRows({1, 1, 1, 1, 1, 1});
  game_.UpdateRows();
  EXPECT_EQ(game_.EndReason(), 0);
  // A log knocks one leaf out of a row of two in between: still six rows.
  Rows()[3] = 2;
  game_.UpdateRows();
  EXPECT_EQ(game_.EndReason(), 1);
  EXPECT_EQ(RowsNow(), (std::vector<int>(6, 0)));
}

TEST_F(GooseGameTest, ALogKnocksOneLeafOutOrBreaksTheRowsItHeld) {
  ParkPlayer();
  // Three leaves in row 2: one is knocked out, deactivated, two stay.
  SetRows({1, 1, 3, 0, 0, 0});
  CLogPiece* log = game_.AddLog(460, 186 + 80);
  game_.UpdateRows();
  EXPECT_EQ(RowsNow(), (std::vector<int>{1, 1, 2, 0, 0, 0}));
  ASSERT_EQ(LeafCount(), 1);
  EXPECT_FALSE(game_.Leaf(0)->m_bActive);
  EXPECT_EQ(game_.Leaf(0)->m_x, kRowLeft);
  EXPECT_EQ(game_.Leaf(0)->m_y, kRowTop + 80);
  game_.Leaf(0).reset();

  // Row 2 holds one leaf, rows 0..4 filled, row 5 empty: 2, 3, 4 fall apart.
  SetRows({1, 1, 1, 1, 1, 0});
  game_.UpdateRows();
  EXPECT_EQ(RowsNow(), (std::vector<int>{1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(LeafCount(), 3);
  (void)log;
}

TEST_F(GooseGameTest, TheThiefTakesARowAndTheRowsItHeldUpFallApart) {
  ParkPlayer();
  SetRows({1, 1, 1, 1, 0, 0});
  CLeafThief& thief = *game_.LeafThief();
  thief.m_bActive = 1;
  thief.m_nRow = 1;
  thief.m_nSide = 1;
  thief.m_nFrame = 29;
  TheGooseGameState().thiefTicks = 13;
  Advance(101);
  game_.UpdateLeafThief();
  EXPECT_EQ(RowsNow(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(LeafCount(), 3);      // one from row 1, one each from rows 2 and 3
  EXPECT_EQ(thief.m_nFrame, 12);  // going
}

TEST_F(GooseGameTest, TheThiefWalksInWaitsWorksAndTakesTheRow) {
  ParkPlayer();
  SetRows({1, 1, 1, 0, 0, 0});
  CLeafThief& thief = *game_.LeafThief();
  int taken = -1;
  int steps = 0;
  // Until it comes (the first try after 10 s picks the top or the bottom
  // stack by chance; the bottom stack is empty, so it may stay away).
  while (!thief.m_bActive && steps < 20) {
    Advance(10001);
    thief.Step(Rows());
    ++steps;
  }
  ASSERT_TRUE(thief.m_bActive);
  EXPECT_EQ(thief.m_nRow, 2);
  for (int i = 0; i < 200 && taken < 0; ++i) {
    Advance(101);
    taken = thief.Step(Rows());
  }
  EXPECT_EQ(taken, 2);
}

TEST_F(GooseGameTest, WithNoFilledRowTheThiefStaysAway) {
  SetRows({0, 0, 0, 0, 0, 0});
  CLeafThief& thief = *game_.LeafThief();
  for (int i = 0; i < 10; ++i) {
    Advance(10001);
    EXPECT_EQ(thief.Step(Rows()), -1);
    EXPECT_FALSE(thief.m_bActive);
  }
}

TEST_F(GooseGameTest, TheGoslingBesideTheRowChasesTheThiefAway) {
  SetRows({1, 1, 1, 0, 0, 0});
  CLeafThief& thief = *game_.LeafThief();
  thief.m_bActive = 1;
  thief.m_nRow = 2;
  thief.m_nSide = 1;
  thief.m_nFrame = 30;
  const int rowTop = kRowTop + 2 * kRowPitch;
  thief.CheckPlayer(kRowRight + 10, rowTop + 5, 0, 0, 0, Rows());  // facing left, right of the row
  EXPECT_EQ(thief.m_nFrame, 12);
  thief.m_nFrame = 30;
  thief.CheckPlayer(kRowRight + 10, rowTop + 50, 0, 0, 0, Rows());  // too low
  EXPECT_EQ(thief.m_nFrame, 30);
  thief.CheckPlayer(kRowLeft - 30, rowTop + 5, 0, 0, 6, Rows());  // facing right, left of the row
  EXPECT_EQ(thief.m_nFrame, 12);
  // An empty target row sends it away too.
  thief.m_nFrame = 31;
  Rows()[2] = 0;
  thief.CheckPlayer(0, 0, 0, 0, 0, Rows());
  EXPECT_EQ(thief.m_nFrame, 12);
}

TEST_F(GooseGameTest, AGameWonAddsFiveUpToFifty) {
  for (int start : {25, 48, 50}) {
    wnd_->m_currentUser.scores[4] = uint16_t(start);
    game_.Start(wnd_);
    SetRows({1, 1, 1, 1, 1, 1});
    ParkPlayer();
    Step();
    Step();
    EXPECT_EQ(game_.EndReason(), 1);
    game_.CheckResult();
    EXPECT_FALSE(game_.Started());
    EXPECT_EQ(wnd_->m_currentUser.scores[4], std::min(start + 5, 50));
    EXPECT_EQ(wnd_->m_bMiniGameOver, 1);
    EXPECT_EQ(wnd_->m_bMiniGameWon, 1);
    EXPECT_EQ(wnd_->m_bPopSubMode, 1);
    EXPECT_TRUE(Played(SoundWon));
    wnd_->m_bPopSubMode = wnd_->m_bMiniGameOver = 0;
  }
}

// The whole game played by steering alone: every leaf pushed to the height
// of the next free place and the thief chased off fill the rack in time.
TEST_F(GooseGameTest, SteeringAgainstEveryLeafFillsTheRackInTime) {
  wnd_->m_currentUser.scores[4] = 25;
  GooseAutopilot pilot;
  int steps = 0;
  while (game_.Started() && game_.Seconds() <= goose_game::kGameSeconds) {
    const plat::Point p = pilot.Step(game_, plat::TimeGetTime());
    game_.pointerX = p.x;
    game_.pointerY = p.y;
    Step(25);
    game_.CheckResult();
    ++steps;
  }
  EXPECT_EQ(wnd_->m_bMiniGameWon, 1) << "after " << steps << " steps";
  EXPECT_EQ(wnd_->m_currentUser.scores[4], 30);
  EXPECT_TRUE(Played(SoundWon));
}

TEST_F(GooseGameTest, TheClockEndsTheGameLostAfterOneHundredEightyOneSeconds) {
  wnd_->m_currentUser.scores[4] = 3;
  ParkPlayer();
  for (int s = 0; s < 180; ++s) {
    Step(1001);
    game_.Player()->m_x = 20;  // kept out of the leaves' way
    game_.CheckResult();
  }
  EXPECT_TRUE(game_.Started());
  EXPECT_EQ(game_.Seconds(), 180);
  Step(1001);
  game_.CheckResult();
  EXPECT_FALSE(game_.Started());
  EXPECT_EQ(wnd_->m_bMiniGameWon, 0);
  EXPECT_EQ(wnd_->m_bMiniGameOver, 1);
  EXPECT_EQ(wnd_->m_currentUser.scores[4], 0);  // 3 - 5 stops at 0
  EXPECT_TRUE(Played(SoundTimeUp));
  EXPECT_TRUE(Played(SoundLost));
}

TEST_F(GooseGameTest, TheClockStandsWhileTheMenuIsOpenOrTheHelpIsSpoken) {
  ParkPlayer();
  game_.OnClick(0, 620, 450);
  ASSERT_EQ(game_.MenuState(), GooseMenuMainPanel);
  for (int s = 0; s < 5; ++s) Step(1001);
  EXPECT_EQ(game_.Seconds(), 0);
  const plat::Rect help = *wnd_->m_prcMenuItem[MenuHelp];
  game_.OnClick(0, help.left + 2, help.top + 2);
  EXPECT_EQ(game_.MenuState(), GooseMenuClosed);
  EXPECT_TRUE(game_.NarrationOn());
  Step(1001);
  EXPECT_EQ(game_.Seconds(), 0);
  game_.OnClick(0, 100, 300);  // any click ends the help, and only that
  EXPECT_FALSE(game_.NarrationOn());
  EXPECT_EQ(game_.Player()->m_bJumpRequest, 0);
  Step(1001);
  EXPECT_EQ(game_.Seconds(), 1);
  game_.OnClick(0, 100, 300);  // in the pond, menu closed: the gosling jumps
  EXPECT_EQ(game_.Player()->m_bJumpRequest, 1);
}

TEST_F(GooseGameTest, BackToTheStoryThroughTheMenuLosesTheGame) {
  wnd_->m_currentUser.scores[4] = 20;
  game_.OnClick(0, 620, 450);
  const plat::Rect story = *wnd_->m_prcMenuItem[MenuStory];
  game_.OnClick(0, story.left + 2, story.top + 2);
  EXPECT_EQ(game_.EndReason(), 2);
  game_.CheckResult();
  EXPECT_EQ(wnd_->m_currentUser.scores[4], 15);
  EXPECT_TRUE(Played(SoundLost));
  EXPECT_FALSE(Played(SoundTimeUp));
}

TEST_F(GooseGameTest, TheVolumeSliderSetsTheMasterVolumeWithinItsTrack) {
  game_.OnClick(0, 620, 450);
  const plat::Rect volume = *wnd_->m_prcMenuItem[MenuVolume];
  game_.OnClick(0, volume.left + 2, volume.top + 2);
  ASSERT_EQ(game_.MenuState(), GooseMenuVolumePanel);
  const int music = wnd_->m_pSoundManager->GetMusicVolumePos(400);
  game_.OnClick(0, 469, 270);  // clamped to 465; the knob drawn at most at 455
  EXPECT_EQ(wnd_->m_nVolumeKnobX, 455);
  EXPECT_GE(wnd_->m_pSoundManager->GetMasterVolumePos(400), 463);
  game_.OnClick(0, 396, 270);  // clamped to 400
  EXPECT_LE(wnd_->m_pSoundManager->GetMasterVolumePos(400), 401);
  EXPECT_EQ(wnd_->m_pSoundManager->GetMusicVolumePos(400), music);  // the music's own slider is not moved
  game_.OnClick(0, 470, 270);                                       // outside the slider: the menu closes
  EXPECT_EQ(game_.MenuState(), GooseMenuClosed);
}

TEST_F(GooseGameTest, ALeafAboveThePondIsPushedDownWithABumpEveryStep) {
  ParkPlayer();
  CLeafPiece* leaf = game_.AddLeaf(100, 170);
  for (int i = 0; i < 5; ++i) {
    game_.ResolveCollisions();
    game_.UpdatePieces();
  }
  EXPECT_EQ(leaf->m_y, 175);
  EXPECT_TRUE(Played(SoundBump));
}

}  // namespace
