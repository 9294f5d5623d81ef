// The monkey game's rules: its clock, the menu that stops it, the spoken
// help, the jumps a click asks for, and how a game ends and is scored.
#include "tests/scenes2/monkey_game_fixture.h"

namespace {

TEST_F(MonkeyGameTest, StartsOnceWithTheClockAtNinetyAndTheFigures) {
  EXPECT_EQ(game_->Start(wnd_), 0);
  EXPECT_EQ(Shown(), 90);
  EXPECT_EQ(wnd_->m_currentUser.savedMode, ModeFox);
  EXPECT_EQ(game_->m_pMonkey->GetRect().left, 0);
  EXPECT_EQ(game_->m_pFox->x, 460);
  EXPECT_EQ(game_->m_pRider->currentSwing, 1);
  EXPECT_EQ(game_->Stop(), 1);
  EXPECT_EQ(game_->Stop(), 0);
}

TEST_F(MonkeyGameTest, TimeRunsOutAfterTheDisplayHasShownZeroForASecond) {
  TameFox();
  FoxScore() = 10;
  while (game_->m_bStarted && game_->m_nSeconds < 90) Frame();
  ASSERT_TRUE(game_->m_bStarted);
  EXPECT_EQ(Shown(), 0);
  Frames(40);  // most of the 91st second
  EXPECT_TRUE(game_->m_bStarted);
  EXPECT_EQ(Shown(), 0);
  Frames(20);
  ASSERT_FALSE(game_->m_bStarted);
  EXPECT_EQ(sound_.Count("E2-7si.wav"), 1);
  EXPECT_EQ(sound_.Count("F2-6sc.wav"), 0);
  EXPECT_EQ(sound_.Count("E2-7sg.wav"), 1);
  EXPECT_EQ(wnd_->m_bMiniGameOver, 1);
  EXPECT_EQ(wnd_->m_bMiniGameWon, 0);
  EXPECT_EQ(wnd_->m_bPopSubMode, 1);
  EXPECT_EQ(FoxScore(), 5);
  EXPECT_EQ(game_->m_nSeconds, 0);
}

TEST_F(MonkeyGameTest, TheOpenMenuStopsTheClockAndTheFigures) {
  TameFox();
  Frames(100);
  const int seconds = game_->m_nSeconds;
  const int foxX = game_->m_pFox->x;
  Click(610, 420);  // the menu icon
  EXPECT_EQ(game_->m_nMenuState, monkey::kMenuMainPanel);
  Frames(300);
  EXPECT_EQ(game_->m_nSeconds, seconds);
  EXPECT_EQ(game_->m_pFox->x, foxX);
  // The hover follows the pointer on the main panel.
  pointer_ = Centre(kMenuItemRects[MenuHelp]);
  Frame();
  EXPECT_EQ(wnd_->m_bMenuItemHover[MenuHelp], 1);
  // The volume item opens the volume panel; a click on its track sets the
  // music, a click elsewhere closes the menu.
  ClickMenuItem(MenuVolume);
  EXPECT_EQ(game_->m_nMenuState, monkey::kMenuVolumePanel);
  Click(430, 270);
  EXPECT_EQ(game_->m_nMenuState, monkey::kMenuVolumePanel);
  // The disabled items do nothing.
  ClickMenuItem(MenuHome);
  ClickMenuItem(MenuModels);
  EXPECT_TRUE(game_->m_bStarted);
  EXPECT_EQ(wnd_->m_nSubMode, SubMiniGame);
  Click(20, 100);
  EXPECT_EQ(game_->m_nMenuState, monkey::kMenuClosed);
  Frames(60);
  EXPECT_GT(game_->m_nSeconds, seconds);
}

TEST_F(MonkeyGameTest, TheHelpStopsTheClockUntilItEndsOrAClickEndsIt) {
  TameFox();
  Click(610, 420);
  ClickMenuItem(MenuHelp);
  EXPECT_EQ(game_->m_nMenuState, monkey::kMenuClosed);
  EXPECT_EQ(game_->m_nNarration, 1);
  EXPECT_FALSE(game_->m_pMonkey->IsJumping());  // the help's click is no jump
  Frame();
  EXPECT_EQ(sound_.Count("f2_13.wav"), 1);
  EXPECT_EQ(game_->m_nNarration, 2);
  Frames(100);
  EXPECT_EQ(game_->m_nSeconds, 0);
  sound_.playing.erase("f2_13.wav");
  Frame();
  EXPECT_EQ(game_->m_nNarration, 0);
  Frames(30);
  EXPECT_EQ(game_->m_nSeconds, 1);
  // Asked again and cut short by a click, which is not a jump either.
  Click(610, 420);
  ClickMenuItem(MenuHelp);
  Frame();
  Click(300, 300);
  EXPECT_EQ(game_->m_nNarration, 0);
  EXPECT_FALSE(sound_.IsPlaying("x\\f2_13.wav"));
  EXPECT_FALSE(game_->m_pMonkey->IsJumping());
}

TEST_F(MonkeyGameTest, BackToTheStoryLosesInTheSameFrame) {
  FoxScore() = 0;
  Click(610, 420);
  ClickMenuItem(MenuStory);
  EXPECT_FALSE(game_->m_bStarted);
  EXPECT_EQ(wnd_->m_bMiniGameOver, 1);
  EXPECT_EQ(wnd_->m_bMiniGameWon, 0);
  EXPECT_EQ(sound_.Count("F2-6sc.wav"), 1);
  EXPECT_EQ(sound_.Count("F2-6sd.wav"), 1);
  EXPECT_EQ(FoxScore(), 0);  // stays at 0, never wraps round
}

TEST_F(MonkeyGameTest, TheScoreStaysWithinZeroToFifty) {
  struct Case {
    uint16_t before;
    bool won;
    uint16_t after;
  } cases[] = {{0, false, 0}, {3, false, 0}, {10, false, 5}, {10, true, 15}, {48, true, 50}, {50, true, 50}};
  for (const Case& c : cases) {
    if (!game_->m_bStarted) game_->Start(wnd_);
    FoxScore() = c.before;
    wnd_->m_currentUser.options[0] = 1;
    if (c.won) {
      game_->m_pMonkey->done = true;
    } else {
      game_->m_nEndReason = 2;
    }
    game_->CheckResult();
    EXPECT_FALSE(game_->m_bStarted);
    EXPECT_EQ(wnd_->m_bMiniGameWon, c.won ? 1 : 0);
    EXPECT_EQ(FoxScore(), c.after) << c.before << (c.won ? " won" : " lost");
    EXPECT_EQ(wnd_->m_currentUser.options[0], 0u);
  }
  EXPECT_EQ(sound_.Count("E2-7sf.wav"), 1);  // each won once: it was still playing
}

TEST_F(MonkeyGameTest, ACatchAtTheNearEndCarriesTheRiderOffAndWins) {
  TameFox();
  CPlayerMonkey& m = *game_->m_pMonkey;
  game_->m_pSwing[0]->frame = 6;
  m.drawX = 80, m.drawY = 100, m.width = 80, m.height = 100;  // up in a jump, at the seat
  game_->CheckResult();
  ASSERT_TRUE(m.holding);
  ASSERT_TRUE(game_->m_bStarted);
  Frames(40);  // four carry steps, then the carry is done
  EXPECT_FALSE(game_->m_bStarted);
  EXPECT_EQ(wnd_->m_bMiniGameWon, 1);
  EXPECT_EQ(sound_.Count("E2-7sf.wav"), 1);
}

TEST_F(MonkeyGameTest, ACatchAndTheFoxsTouchInOneFrameLose) {
  CPlayerMonkey& m = *game_->m_pMonkey;
  game_->m_pSwing[0]->frame = 6;
  m.drawX = 80, m.drawY = 100, m.width = 80, m.height = 100;
  game_->m_pFox->x = -100;  // its front over the monkey
  game_->m_pFox->y = 40;
  game_->CheckResult();
  EXPECT_FALSE(game_->m_bStarted);
  EXPECT_EQ(wnd_->m_bMiniGameWon, 0);
  EXPECT_EQ(sound_.Count("F2-6sc.wav"), 1);
}

TEST_F(MonkeyGameTest, TheFoxsBackDoesNotCatch) {
  CPlayerMonkey& m = *game_->m_pMonkey;
  m.drawX = 80, m.drawY = 300, m.width = 80, m.height = 100;
  game_->m_pFox->x = 100;  // facing right: its body from 120, its front from 255
  game_->CheckResult();
  EXPECT_TRUE(game_->m_bStarted);
  game_->m_pFox->x = -80;  // its front from 75
  game_->CheckResult();
  EXPECT_FALSE(game_->m_bStarted);
}

TEST_F(MonkeyGameTest, AClickJumpsTowardThePointerExceptAtTheTwoEdges) {
  TameFox();
  const int d = game_->m_pMonkey->drawX;
  for (int x : {d - 20, d + 60}) {
    pointer_.x = x;
    Click(x, 300);
    EXPECT_FALSE(game_->m_pMonkey->IsJumping()) << x;
  }
  EXPECT_EQ(sound_.Count("F2-6sa.wav"), 0);
  pointer_.x = d + 150;
  Click(d + 150, 300);
  EXPECT_EQ(game_->m_pMonkey->state, MonkeyJumpRight);
  EXPECT_EQ(game_->m_pMonkey->speed, 30);
  EXPECT_EQ(sound_.Count("F2-6sa.wav"), 1);
  // In the air a click plays the jump once more but starts no new jump.
  sound_.playing.clear();
  Frame();
  const int frame = game_->m_pMonkey->frame;
  pointer_.x = d;
  Click(d, 300);
  EXPECT_EQ(sound_.Count("F2-6sa.wav"), 2);
  EXPECT_EQ(game_->m_pMonkey->frame, frame);
  EXPECT_EQ(game_->m_pMonkey->speed, 30);
}

TEST_F(MonkeyGameTest, TheMonkeyWalksAfterThePointer) {
  TameFox();
  pointer_.x = 400;
  Frames(200);  // 40 steps: 20 pixels every five
  EXPECT_GE(game_->m_pMonkey->drawX, 140);
  const int there = game_->m_pMonkey->drawX;
  pointer_.x = 0;
  Frames(200);
  EXPECT_LT(game_->m_pMonkey->drawX, there - 60);
}

}  // namespace
