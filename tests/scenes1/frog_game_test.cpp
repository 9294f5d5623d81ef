// The frog scene's two games: what the timer brings, the jumps, the
// catches and meals, the end of a round, and the timers a round leaves.
#include <gtest/gtest.h>

#include "tests/scenes1/frog_game_fixture.h"

namespace {

// Each firing takes three dice: kind, direction, height. The first fly gets 1, 1, 2 (leftward, y
// 150), the second 2, 0, 0 (rightward, y 50). Growing the list to four by hand then lets one more
// firing show that no fifth fly comes.
TEST_F(FrogGameTest, TheFlyTimerBringsFliesByTheDiceAndNoMoreThanFour) {
  StartRound(kFrogFlyGame);
  const plat::TimerId id = GameTimer();
  ASSERT_NE(id, 0u);
  EXPECT_EQ(timers_.PeriodOf(id), uint32_t(kFlyTimerPeriodMs));
  // kind 1, leftward, the lowest of the three heights
  dice_.values = {1, 1, 2, 2, 0, 0};
  ASSERT_TRUE(timers_.Fire(id));
  ASSERT_TRUE(timers_.Fire(id));
  std::lock_guard<std::mutex> lock(Pond().m_gameLock);
  ASSERT_EQ(Pond().m_flies.size(), 2u);
  const CFlyItem& left = Pond().m_flies[0];
  EXPECT_EQ(left.x, kFlyLeftStartX);
  EXPECT_EQ(left.speed, -kFlySpeed);
  EXPECT_EQ(left.y, 150);
  EXPECT_EQ(left.anim.m_nLoopFirst, 8);
  EXPECT_EQ(left.anim.m_nLoopLast, 11);
  const CFlyItem& right = Pond().m_flies[1];
  EXPECT_EQ(right.x, 0);
  EXPECT_EQ(right.speed, kFlySpeed);
  EXPECT_EQ(right.y, 50);
  EXPECT_EQ(right.anim.m_nFrame, 20);
  Pond().m_flies.resize(4);
  // The mutex is given up by hand so that the timer's work can take it; a std::mutex must not be
  // locked twice by one thread.
  Pond().m_gameLock.unlock();
  timers_.Fire(id);
  // Taken again before the list is read, and because the guard's destructor will unlock a mutex it
  // believes it still holds.
  Pond().m_gameLock.lock();
  EXPECT_EQ(Pond().m_flies.size(), 4u);
}

// The two blocks are tried one after the other: the help flag is cleared before the menu opens, so
// the second firing is held back by the menu alone. The single check at the end covers both.
TEST_F(FrogGameTest, TheTimerBringsNothingWhileTheMenuIsOpenOrHelpIsAsked) {
  StartRound(kFrogFlyGame);
  Pond().m_bHelpRequested = 1;
  Frame();
  timers_.Fire(GameTimer());
  Pond().m_bHelpRequested = 0;
  Pond().OpenSceneMenu();
  Frame();
  timers_.Fire(GameTimer());
  std::lock_guard<std::mutex> lock(Pond().m_gameLock);
  EXPECT_TRUE(Pond().m_flies.empty());
}

// EndMiniGame leaves the timer alive. It is the next firing, finding no round, that empties the
// lists and ends the timer, so an id is still live after the round and gone after that firing.
TEST_F(FrogGameTest, ARoundsTimerEmptiesTheListAndEndsItselfAfterTheRound) {
  for (int kind : {kFrogFlyGame, kFrogHareGame}) {
    StartRound(kind);
    const plat::TimerId id = GameTimer();
    timers_.Fire(id);
    Pond().EndMiniGame(false);
    Frame();
    // True means the id was still live when fired; the two checks below show that this same firing
    // ended it.
    EXPECT_TRUE(timers_.Fire(id));
    EXPECT_EQ(GameTimer(), 0u) << kind;
    EXPECT_EQ(timers_.Live(), 0) << kind;
    std::lock_guard<std::mutex> lock(Pond().m_gameLock);
    EXPECT_TRUE(Pond().m_flies.empty() && Pond().m_food.empty()) << kind;
  }
}

// The first round's timer has had no firing in which to end itself when the second round starts.
// Starting must therefore replace it, or two timers would feed one round.
TEST_F(FrogGameTest, AReplayWithinTheTimersPeriodLeavesOneTimer) {
  StartRound(kFrogHareGame);
  const plat::TimerId first = GameTimer();
  Pond().EndMiniGame(true);
  Frame();
  Pond().StartMiniGame();  // before the first timer's next period
  const plat::TimerId second = GameTimer();
  EXPECT_NE(first, second);
  EXPECT_EQ(timers_.Live(), 1);
  // False shows that the replaced id is dead, so a late firing of it can't add food to the new
  // round.
  EXPECT_FALSE(timers_.Fire(first));
  dice_.values = {3, 10};
  EXPECT_TRUE(timers_.Fire(second));
  std::lock_guard<std::mutex> lock(Pond().m_gameLock);
  EXPECT_EQ(Pond().m_food.size(), 1u);
}

// The same rule without the test's own timers: three rounds started and ended within one period
// may add one timer to the count, not three. The count is compared with its value before the
// rounds, as the scene may hold other timers.
TEST_F(FrogGameTest, AReplayOnThePlatformsTimersLeavesOneTimer) {
  EnterMode(ModeFrog);
  const int before = plat::TimerCount();
  Pond().m_nGameKindBit = 1;
  for (int round = 0; round < 3; ++round) {
    Pond().StartMiniGame();
    Frame();
    Pond().EndMiniGame(false);
    Frame();
  }
  EXPECT_EQ(plat::TimerCount(), before + 1);
  // The next period finds no round and ends the last one.
  Advance(kFlyTimerPeriodMs + 10);
  Frame();
  EXPECT_EQ(plat::TimerCount(), before);
}

// The bar is a height on the screen, so it falls in value as the jump grows: one step in the first
// frame and twenty more make 21 steps. The frog must turn at exactly that y, and a fly it merely
// passes on the way up stays in the list.
TEST_F(FrogGameTest, HoldingRaisesTheJumpAndTheFrogCatchesAtTheTopOnly) {
  StartRound(kFrogFlyGame);
  ScriptedFrog& f = Pond();
  f.Press(100, 300);
  Frame();
  EXPECT_EQ(f.m_playerFrog.m_nState, 0);
  EXPECT_EQ(f.m_nJumpBar, kJumpBarLow - kJumpBarStep);
  Frames(20);
  EXPECT_EQ(f.m_nJumpBar, kJumpBarLow - 21 * kJumpBarStep);
  // Kept before the release, as it is both the expected top of the jump and the place for the fly
  // to be caught.
  const int bar = f.m_nJumpBar;
  f.Release(100, 300);
  Frame();
  ASSERT_TRUE(f.m_playerFrog.m_nState == 1 || f.m_playerFrog.m_nState == 2) << "off";
  {
    // One fly the frog rises through, one at the top of the jump.
    std::lock_guard<std::mutex> lock(f.m_gameLock);
    CFlyItem through, top;
    // Both flies share the frog's x, which leaves height as the one difference between a catch and
    // a miss.
    through.x = top.x = f.m_ptPlayerFrog.x;
    through.y = 300;
    top.y = bar;
    // A step time 100 seconds ahead keeps the flies from being due for a step during the jump.
    through.anim.m_nStepTime = top.anim.m_nStepTime = int(plat::TimeGetTime()) + 100000;  // they hold still
    f.m_flies = {through, top};
  }
  // State 4 is the catch at the top: the position equals the bar and the count has already gone
  // up. State 5, awaited below, is the frog back at its resting height.
  ASSERT_TRUE(FramesUntil([&] { return f.m_playerFrog.m_nState == 4; }));
  EXPECT_EQ(f.m_ptPlayerFrog.y, bar);
  EXPECT_EQ(f.m_nPlayerFrogCatches, 1);
  {
    std::lock_guard<std::mutex> lock(f.m_gameLock);
    ASSERT_EQ(f.m_flies.size(), 1u);
    EXPECT_EQ(f.m_flies[0].y, 300);
  }
  ASSERT_TRUE(FramesUntil([&] { return f.m_playerFrog.m_nState == 5; }));
  EXPECT_EQ(f.m_ptPlayerFrog.y, kPlayerFrogY);
}

// Time running out doesn't cut off a jump: with the press held, 30 frames past the mark leave the
// round running, and it ends after the release once the frog has come down. Equal catches count as
// a loss, which takes 5 points, here 20 to 15.
TEST_F(FrogGameTest, ARoundRunsPastNinetySecondsUntilTheFrogRestsAndATieIsLost) {
  StartRound(kFrogFlyGame);
  ScriptedFrog& f = Pond();
  User().scores[2] = 20;
  f.m_scores[2] = 20;
  f.Press(100, 300);
  Frame();
  // The clock is set to the limit while the frog is already held down; with a resting frog the
  // round would end at once.
  f.m_nGameElapsed = kMiniGameMs;
  Frames(30);
  EXPECT_TRUE(f.m_bGameRunning) << "held at the 90-second mark";
  f.Release(100, 300);
  ASSERT_TRUE(FramesUntil([&] { return !f.m_bGameRunning; }));
  EXPECT_EQ(f.m_nPlayerFrogCatches, f.m_nRivalFrogCatches);
  EXPECT_TRUE(f.m_bGameLost);
  EXPECT_EQ(f.m_scores[2], 15);
  EXPECT_EQ(f.m_nAvatarX, kFrogAfterGameAvatarX);
  EXPECT_EQ(f.m_nSequenceStep, 1);
  EXPECT_TRUE(f.m_bWalkBlocked);
}

// With no press the frog is at rest, so the elapsed time alone ends the round. Three against two
// is the smallest lead and enough to win; the tie above is not.
TEST_F(FrogGameTest, MoreFliesThanTheRivalWins) {
  StartRound(kFrogFlyGame);
  ScriptedFrog& f = Pond();
  f.m_nPlayerFrogCatches = 3;
  f.m_nRivalFrogCatches = 2;
  f.m_nGameElapsed = kMiniGameMs;
  ASSERT_TRUE(FramesUntil([&] { return !f.m_bGameRunning; }));
  EXPECT_TRUE(f.m_bGameWon);
  EXPECT_TRUE(f.m_bWinSequence);
}

// State 5 is the rival at rest and state 0 the start of its jump. MoveRivalFrog is called directly
// with the lock held, so the fly can't move between the setup and the decision. The fly is also
// marked as targeted.
TEST_F(FrogGameTest, TheRivalFrogJumpsAtTheFlyItWillMeet) {
  StartRound(kFrogFlyGame);
  ScriptedFrog& f = Pond();
  Frame();
  std::lock_guard<std::mutex> lock(f.m_gameLock);
  f.RivalFrogTo(5);
  f.m_ptRivalFrog = {300, kRivalFrogY};
  CFlyItem fly;
  fly.x = 300;
  fly.y = kRivalFrogY;  // at its own height: no rise, so it meets it where it is
  fly.speed = kFlySpeed;
  fly.anim.m_nStepTime = int(plat::TimeGetTime());
  f.SetFlyClip(fly);
  f.m_flies = {fly};
  f.MoveRivalFrog();
  EXPECT_EQ(f.m_rivalFrog.m_nState, 0);
  EXPECT_TRUE(f.m_flies[0].targeted);
}

// Food takes two dice, the second of which places it. The same 40 gives an offset of 40 on the
// child's row and 50 on the rival's. The third firing must leave the list at two, although dice
// are ready for it.
TEST_F(FrogGameTest, TheFirstFoodComesOnTheChildsRowTheSecondOnTheRivalsAndNoThird) {
  StartRound(kFrogHareGame);
  const plat::TimerId id = GameTimer();
  EXPECT_EQ(timers_.PeriodOf(id), uint32_t(kFoodTimerPeriodMs));
  dice_.values = {5, 40, 6, 40, 7, 40};
  for (int i = 0; i < 3; ++i) timers_.Fire(id);
  std::lock_guard<std::mutex> lock(Pond().m_gameLock);
  ASSERT_EQ(Pond().m_food.size(), 2u);
  EXPECT_EQ(Pond().m_food[0].row, 1);
  EXPECT_EQ(Pond().m_food[0].y, kFoodChildRowY);
  EXPECT_EQ(Pond().m_food[0].x, kFoodFirstX + 40);
  EXPECT_EQ(Pond().m_food[1].row, 0);
  EXPECT_EQ(Pond().m_food[1].y, kFoodRivalRowY);
  EXPECT_EQ(Pond().m_food[1].x, kFoodFirstX + 50);
}

// Two limits, each tried one frame before and exactly at it. Food under the hare's right edge
// sends it home with one meal at kFoodRipeFrame; food 200 further right sends it home without a
// meal at kFoodGivesUpFrame.
TEST_F(FrogGameTest, AHareOnItsFoodWaitsForItToRipenOneBesideItWaitsLess) {
  StartRound(kFrogHareGame);
  ScriptedFrog& f = Pond();
  std::lock_guard<std::mutex> lock(f.m_gameLock);
  f.PlayerHareTo(4);
  // Read after PlayerHareTo(4), since the last loop frame belongs to the state just set. Its
  // offset and width give the right edge the cases are measured from.
  const SpriteFrame& fr = f.FrameOf(kFrogPlayerHareSprite, f.m_playerHare.m_nLoopLast);
  const int right = f.m_ptPlayerHare.x + fr.dx + fr.width;
  struct Case {
    int foodX;
    int frame;
    bool goesHome;
    int meals;
  } cases[] = {
      {right, kFoodRipeFrame - 1, false, 0},
      {right, kFoodRipeFrame, true, 1},
      {right + 200, kFoodGivesUpFrame - 1, false, 0},
      {right + 200, kFoodGivesUpFrame, true, 0},
  };
  for (const Case& c : cases) {
    CFoodItem food;
    food.x = c.foodX;
    food.y = kFoodChildRowY;
    food.anim.m_nFrame = c.frame;
    // The whole list is replaced, so each case sees a single food and nothing left from the one
    // before.
    f.m_food = {food};
    int meals = 0;
    EXPECT_EQ(f.MealCheck(f.m_playerHare, f.m_ptPlayerHare.x, kFrogPlayerHareSprite, 1, meals), c.goesHome)
        << c.foodX << " " << c.frame;
    EXPECT_EQ(meals, c.meals);
  }
}

// One unit of charge is gained per frame held, and the target is the home position plus charge
// times step: ten frames give ten steps. State 1 is the jump, 3 the landing on the target and 6
// the hare back at home.
TEST_F(FrogGameTest, TheHareJumpsAsFarAsItWasCharged) {
  StartRound(kFrogHareGame);
  ScriptedFrog& f = Pond();
  f.Press(100, 300);
  Frames(10);
  EXPECT_EQ(f.m_nCharge, 10);
  f.Release(100, 300);
  Frame();
  EXPECT_EQ(f.m_playerHare.m_nState, 1);
  EXPECT_EQ(f.m_ptPlayerHareTarget.x, f.m_nJumpStep * 10 + kPlayerHareHomeX);
  ASSERT_TRUE(FramesUntil([&] { return f.m_playerHare.m_nState == 3; }));
  EXPECT_EQ(f.m_ptPlayerHare.x, f.m_ptPlayerHareTarget.x);
  ASSERT_TRUE(FramesUntil([&] { return f.m_playerHare.m_nState == 6; }));
  EXPECT_EQ(f.m_ptPlayerHare.x, kPlayerHareHomeX);
}

// Frame delays serve as divisors when the game works out future positions, and an integer division
// by zero is undefined in C++. There is nothing to expect here: the test passes when both games
// get through without a crash.
TEST_F(FrogGameTest, AFrameDelayOfZeroNeverDivides) {
  for (int kind : {kFrogFlyGame, kFrogHareGame}) {
    StartRound(kind);
    ScriptedFrog& f = Pond();
    for (int s : {kFrogFlySprite, kFrogRivalFrogSprite, kFrogFoodSprite, kFrogRivalHareSprite, kFrogPlayerFrogSprite,
                  kFrogPlayerHareSprite}) {
      // Set after StartRound, so the round's own sprites are changed; a sprite that isn't there is
      // skipped.
      if (CSprite* sp = f.Sprite(s)) sp->m_nFrameDelay = 0;
    }
    dice_.values = {0, 1, 1, 11, 0};
    timers_.Fire(GameTimer());
    {
      std::lock_guard<std::mutex> lock(f.m_gameLock);
      CFlyItem fly;
      fly.y = 100;
      // The two predictions are called directly, in both games, because twenty frames need not
      // bring the rivals to a decision.
      f.PredictFlyX(fly);
      CFoodItem food;
      food.x = 300;
      f.RivalJumpDecision(food);
    }
    Frames(20);
    f.EndMiniGame(false);
    Frame();
  }
}

}  // namespace

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class FrogDialogueTest : public FrogGameTest {};

// The stages come in order: loss sequence, replay question, guide asking, No, choice panel. The
// avatar stays blocked and keeps the frog's shape until the closing gives it back, with the saved
// scroll restored but both figures at fixed places.
TEST_F(FrogDialogueTest, AQuitRoundSpeaksTheLossAsksAgainAndOnNoTurnsBackToTheChoice) {
  StartRound(kFrogFlyGame);
  ScriptedFrog& f = Pond();
  // The place to return to is set by hand, as this round wasn't reached through the introduction.
  f.m_nSavedAvatarX = 1750;
  f.m_nSavedScrollX = 1100;
  f.m_bAvatarFrog = 1;
  f.EndMiniGame(false);  // the menu's quit item
  ASSERT_TRUE(f.m_bLossSequence);
  ASSERT_TRUE(FramesUntil([&] { return f.m_bReplayPending != 0; }, 2000));
  // The replay flag is up before the guide has reached its asking state, so the press waits for
  // both.
  ASSERT_TRUE(FramesUntil([&] { return f.m_guide.m_nState == kGuideAskingState; }, 200)) << f.m_guide.m_nState;
  f.pointerX = 600;         // at the right edge: the avatar would walk if it could
  f.HandlePress(550, 340);  // No
  EXPECT_TRUE(f.m_bStopChosen);
  EXPECT_TRUE(f.m_bWalkBlocked);
  ASSERT_TRUE(FramesUntil([&] { return f.m_bChoicePanel != 0; }, 3000));
  EXPECT_FALSE(f.m_bAvatarFrog);
  EXPECT_EQ(f.m_nAvatarX, kFrogRestoreAvatarX);
  EXPECT_EQ(f.m_nGuideX, kFrogRestoreGuideX);
  EXPECT_EQ(f.m_nScrollX, 1100);
  EXPECT_EQ(f.m_avatar.m_nState, 35);
  Frames(20);
  EXPECT_EQ(f.m_nAvatarX, kFrogRestoreAvatarX) << "walks only once the panel is closed";
}

}  // namespace

namespace {

class FrogIntroTest : public FrogGameTest {
 protected:
  // The invitation of the fly game, answered Yes.
  ScriptedFrog& AnsweredYes() {
    EnterMode(ModeFrog);
    ScriptedFrog& f = Pond();
    f.UseTimers(&timers_);
    f.UseDice(&dice_);
    // Chosen after EnterMode, because entering the pond may draw the visit's game anew.
    f.m_nGameKindBit = 1;
    f.m_progress[kFrogGame1Flag] = 1;
    // The pending offer is what makes the press below count as an answer.
    f.m_bGameOfferPending = 1;
    f.HandlePress(114, 280);
    return f;
  }
};

// Ending the round doesn't undo the change of shape: the avatar is still the hidden frog while the
// result is told. It comes back later, in the closing after No.
TEST_F(FrogIntroTest, YesLeadsThroughTheInstructionsIntoARoundAsTheFrog) {
  ScriptedFrog& f = AnsweredYes();
  EXPECT_TRUE(f.m_bIntroRunning);
  ASSERT_TRUE(FramesUntil([&] { return f.m_bGameRunning != 0; }, 3000));
  EXPECT_TRUE(f.m_bAvatarFrog);
  EXPECT_GE(f.m_nSavedScrollX, 0) << "where the round began is kept";
  EXPECT_EQ(f.m_nScrollX, kMiniGameStartScroll);
  f.EndMiniGame(false);
  Frame();
  EXPECT_TRUE(f.m_bAvatarFrog) << "the animal stays for the result";
  EXPECT_TRUE(f.m_bAvatarHidden);
}

// Steps from 101 on form a separate, shorter branch. A press from step 3 on jumps there, and it
// must still turn the avatar into the frog before the round starts.
TEST_F(FrogIntroTest, APressDuringTheSpokenInstructionsSkipsToTheShortStart) {
  ScriptedFrog& f = AnsweredYes();
  ASSERT_TRUE(FramesUntil([&] { return f.m_nSequenceStep >= 3; }, 3000));
  f.HandlePress(320, 200);
  EXPECT_EQ(f.m_nSequenceStep, 101);
  ASSERT_TRUE(FramesUntil([&] { return f.m_bGameRunning != 0; }, 3000));
  EXPECT_TRUE(f.m_bAvatarFrog);
}

}  // namespace
