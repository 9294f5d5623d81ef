// The narrated ways round the hawk game: the offer answered Yes (the
// introduction, cut short by a click or not) or No, the post-game
// narration after a win and a loss, the replay question's Yes and No, the
// closings that give the child back and open the choice panel, and the
// way that once left the child hidden.
#include <gtest/gtest.h>

#include "tests/scenes1/hawk_fixture.h"

namespace {

class HawkDialogueTest : public HawkSceneTest {
 protected:
  // Where the hawk's talk leaves the scene: the hawk on the barn, the
  // guide asking whether the child will play.
  void OfferTheGame() {
    CHawkScene& h = Hawk();
    h.m_progress[kHawkMiddleFlag] = 1;
    h.m_bMiddleArmed = 0;
    h.m_nScrollX = 640;
    h.m_nAvatarX = 817;
    h.m_bWalkBlocked = 1;
    h.m_bStoryOffered = 1;
    h.m_bHawkStory = 1;
    h.HawkTo(kHawkPerchedFirstState);
    h.m_nHawkX = kHawkRestX;
    h.m_nHawkDrop = kHawkRestDrop;
    h.m_nSequenceStep = 6;
    h.m_bGameOfferPending = 1;
    h.GuideTo(kGuideAskingState);
  }
  void PlayUntilTheGameRuns() {
    ASSERT_TRUE(FramesUntil([&] { return Hawk().m_bGameRunning != 0; }));
  }
  // The game ends as the rules end it, then the post-game narration runs
  // up to the replay question.
  void EndTheGame(bool won) {
    CHawkScene& h = Hawk();
    if (won) {
      h.m_nGameElapsed = kMiniGameMs;
    } else {
      h.m_chick[0].bAlive = h.m_chick[1].bAlive = 0;
    }
    h.DecideGameEnd();
    ASSERT_EQ(h.m_bGameRunning, 0);
    ASSERT_TRUE(FramesUntil([&] { return h.m_bReplayPending != 0; }));
  }
  void ExpectChoicePanelWithTheChildBack() {
    CHawkScene& h = Hawk();
    ASSERT_TRUE(FramesUntil([&] { return h.m_bChoicePanel != 0; }));
    EXPECT_EQ(h.m_bAvatarHidden, 0);
    EXPECT_EQ(h.m_bHawkStory, 0);
    EXPECT_EQ(h.m_bReplayDeclined, 0);
    EXPECT_EQ(h.m_nSequenceStep, 0);
    EXPECT_EQ(h.m_bWalkBlocked, 1);
    EXPECT_TRUE(Heard(kPanelOpensEffect));
  }
};

TEST_F(HawkDialogueTest, YesIntroducesTheGameTurnsTheChildIntoTheDogAndStartsIt) {
  CHawkScene& h = Hawk();
  OfferTheGame();
  Press(kGuideYesRect);
  EXPECT_EQ(h.m_bOfferAccepted, 1);
  EXPECT_EQ(h.m_bGameOfferPending, 0);
  PlayUntilTheGameRuns();
  for (const char* f : {"E2_13.wav", "E2_14.wav", "E2_15.wav", "E2_16.wav", "E2_17.wav", "E2_18.wav"}) {
    EXPECT_TRUE(HeardNarration(f)) << f;
  }
  EXPECT_TRUE(Heard(kHawkMorphEffect));
  EXPECT_EQ(h.m_bAvatarHidden, 1);
  EXPECT_EQ(h.m_ptDogWait.x, 817);
  EXPECT_EQ(h.m_ptDogWait.y, kAvatarStandY + kHawkDogWaitBelowAvatar);
  EXPECT_EQ(h.m_nSavedAvatarX, 817);
  EXPECT_EQ(h.m_nSavedScrollX, 640);
  EXPECT_EQ(h.m_bOfferAccepted, 0);
  EXPECT_EQ(h.m_nScrollX, 640);
  EXPECT_EQ(h.m_hawk.m_nState, kHawkFlyRight) << "the hawk takes off for the game";
}

TEST_F(HawkDialogueTest, AClickAfterTheTurnCutsTheIntroductionShort) {
  CHawkScene& h = Hawk();
  OfferTheGame();
  Press(kGuideYesRect);
  ASSERT_TRUE(FramesUntil([&] { return h.m_nSequenceStep == kHawkIntroCutFromStep; }));
  Press({300, 100, 301, 101});
  EXPECT_EQ(h.m_nSequenceStep, kHawkIntroCutStep);
  PlayUntilTheGameRuns();
  EXPECT_TRUE(HeardNarration("E2_18_a.wav"));
  EXPECT_FALSE(HeardNarration("E2_17.wav"));
  EXPECT_EQ(h.m_bAvatarHidden, 1);
}

TEST_F(HawkDialogueTest, NoSaysGoodbyeLetsTheChildWalkOnAndKeepsTheGameInTheMenu) {
  CHawkScene& h = Hawk();
  OfferTheGame();
  Press(kGuideNoRect);
  EXPECT_EQ(h.m_bOfferDeclined, 1);
  EXPECT_EQ(h.m_bStoryOffered, 0);
  EXPECT_EQ(h.m_hawk.m_nState, kHawkFlyRight) << "it flies off";
  ASSERT_TRUE(FramesUntil([&] { return !h.m_bOfferDeclined; }));
  for (const char* f : {"E2_10.wav", "E2_11.wav", "E2_12.wav"}) {
    EXPECT_TRUE(HeardNarration(f)) << f;
  }
  EXPECT_EQ(h.m_bWalkBlocked, 0);
  EXPECT_EQ(h.m_bHawkStory, 0);
  EXPECT_EQ(h.m_nSequenceStep, 0);
  EXPECT_EQ(h.m_bGameRunning, 0);
  // The menu's game item now starts the game at once.
  h.m_menu.m_nState = MenuOpen;
  const POINT item = Centre(kSceneMenuItemRects[ItemGame]);
  h.OnMenuItemClick(item.x, item.y);
  EXPECT_EQ(h.m_bGameRunning, 1);
  EXPECT_EQ(h.m_bGameFromMenu, 1);
  EXPECT_EQ(h.m_bAvatarHidden, 1);
}

struct ReplayCase {
  const char* name;
  bool won;
  std::vector<const char*> narrations;
};

class HawkReplayTest : public HawkDialogueTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(HawkReplayTest, YesAfterTheGameNarratesAndPlaysAgain) {
  const ReplayCase& c = GetParam();
  CHawkScene& h = Hawk();
  OfferTheGame();
  Press(kGuideYesRect);
  PlayUntilTheGameRuns();
  EndTheGame(c.won);
  EXPECT_EQ(h.m_bLastGameWon, c.won ? 1 : 0);
  EXPECT_TRUE(Heard(kReplayAsk));
  EXPECT_EQ(h.m_guide.m_nState == 9 || h.m_guide.m_nState == kGuideAskingState, true);
  Press(kGuideYesRect);
  EXPECT_EQ(h.m_bReplayAccepted, 1);
  PlayUntilTheGameRuns();
  for (const char* f : c.narrations) EXPECT_TRUE(HeardNarration(f)) << f;
  EXPECT_EQ(h.m_bReplayAccepted, 0);
  EXPECT_EQ(h.m_bAvatarHidden, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Results, HawkReplayTest,
    ::testing::Values(ReplayCase{"Won", true, {"E2_24.wav", "E2_25.wav", "E2_26.wav", "E2_27.wav"}},
                      ReplayCase{"Lost", false, {"E2_40.wav", "E2_41.wav", "E2_42.wav"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HawkDialogueTest, NoAfterAWonGameBringsTheHenToSayThankYouAndTheChildBack) {
  CHawkScene& h = Hawk();
  OfferTheGame();
  Press(kGuideYesRect);
  PlayUntilTheGameRuns();
  EndTheGame(true);
  Press(kGuideNoRect);
  EXPECT_EQ(h.m_bReplayDeclined, 1);
  ASSERT_TRUE(FramesUntil([&] { return h.m_bCoFigures != 0; }));
  EXPECT_EQ(h.m_bAvatarHidden, 0) << "the child comes back with the thanks";
  EXPECT_EQ(h.m_nAvatarX, 817);
  EXPECT_EQ(h.m_nScrollX, 640);
  ExpectChoicePanelWithTheChildBack();
  for (const char* f : {"E2_28.wav", "E2_32.wav", "E2_37.wav", "E2_37_c.wav", "E2_38.wav", "E2_39.wav"}) {
    EXPECT_TRUE(HeardNarration(f)) << f;
  }
  EXPECT_TRUE(Heard(kQuestionAsk));
  EXPECT_EQ(h.m_bCoFigures, 0);
  EXPECT_EQ(h.m_bStoryOffered, 0);
}

TEST_F(HawkDialogueTest, NoAfterALostGameGivesTheChildBackAndUsesUpTheOffer) {
  CHawkScene& h = Hawk();
  OfferTheGame();
  Press(kGuideYesRect);
  PlayUntilTheGameRuns();
  EndTheGame(false);
  Press(kGuideNoRect);
  ExpectChoicePanelWithTheChildBack();
  EXPECT_TRUE(HeardNarration("E2_39.wav"));
  EXPECT_FALSE(HeardNarration("E2_28.wav")) << "no thanks after a loss";
  EXPECT_EQ(h.m_bStoryOffered, 0);
}

TEST_F(HawkDialogueTest, AGameFromTheMenuWonAfterALostOfferedOneGivesTheChildBack) {
  // Lost the game the story offered and said No: then a game from the
  // menu, won, and No again. The closing after that win gives the child
  // back only when the offer has been used up by the first closing.
  CHawkScene& h = Hawk();
  OfferTheGame();
  Press(kGuideYesRect);
  PlayUntilTheGameRuns();
  EndTheGame(false);
  Press(kGuideNoRect);
  ExpectChoicePanelWithTheChildBack();
  Press({0, 0, 1, 1});  // the choice panel closes on any press
  ASSERT_EQ(h.m_bChoicePanel, 0);
  h.m_menu.m_nState = MenuOpen;
  const POINT item = Centre(kSceneMenuItemRects[ItemGame]);
  h.OnMenuItemClick(item.x, item.y);
  ASSERT_EQ(h.m_bGameRunning, 1);
  EndTheGame(true);
  Press(kGuideNoRect);
  ExpectChoicePanelWithTheChildBack();
  EXPECT_EQ(h.m_bGameFromMenu, 0);
  EXPECT_FALSE(HeardNarration("E2_28.wav")) << "the thanks belong to the offered game";
}

TEST_F(HawkDialogueTest, AChildSavedNearTheRightEndComesBackAt1680) {
  CHawkScene& h = Hawk();
  h.m_nSavedAvatarX = 1750;
  h.m_nSavedScrollX = 1280;
  h.m_bAvatarHidden = 1;
  h.RestoreAvatar(false);
  EXPECT_EQ(h.m_nAvatarX, kHawkRestoreAvatarX);
  EXPECT_EQ(h.m_nGuideX, kHawkRestoreGuideX);
  EXPECT_EQ(h.m_nScrollX, 1280);
  EXPECT_EQ(h.m_nSavedScrollX, -1);
  EXPECT_EQ(h.m_avatar.m_nState, 18) << "turning back from the dog";
  EXPECT_EQ(h.m_bHoldMorph, 1);
  EXPECT_EQ(h.m_bAvatarHidden, 0);
}

}  // namespace
