// The hawk game on scripted random values: the hawk's decisions, a dive
// the dog stops, a chick carried off, the escape, the game won and lost
// with the score at its limits, and the help and menu that freeze the dog.
#include <gtest/gtest.h>

#include <deque>

#include "engine/sound_manager.h"
#include "tests/scenes1/hawk_fixture.h"

namespace {

// One decision of the hawk: the setup, the two random values and what must follow. An empty list
// falls back to zeros, which means no attack.
struct DecideCase {
  const char* name;
  int hawkX;
  std::vector<int> rand;  // r, then k
  bool dogAtChickA;
  bool dogAtChickB;
  bool menuOpen;
  int xAfter;
  // The state queued for the hawk, -1 when it hovers and nothing is queued.
  int queuedAfter;
  // Sprite numbers, not indices: 0 is the first chick and 3 the second.
  int diveAt;  // the chick's sprite, -1 no dive
};

class HawkDecideTest : public HawkGameTest, public ::testing::WithParamInterface<DecideCase> {};

// The first value modulo 3 picks the move: 3 gives 0 and flies 20 right, 4 gives 1 and flies 20
// left, 5 gives 2 and hovers. The second must exceed the counter's remainder by 7 to attack. With
// the hawk at 200, a dive at the chick at 0 queues the left flight; if the dog guards that one,
// the chick at 530 is chosen and the right flight queued.
TEST_P(HawkDecideTest, TheHawkMovesAndAttacksAsItsRandomValuesSay) {
  const DecideCase& c = GetParam();
  CHawkScene& h = Hawk();
  h.m_nHawkX = c.hawkX;
  // The first value is the reseed's; then the move, then the attack.
  random_.values = {0};
  random_.values.insert(random_.values.end(), c.rand.begin(), c.rand.end());
  PutChickAt(0, 0);
  PutChickAt(1, 530);
  PutDogAt(250);                                          // between the chicks, guarding neither
  // Moved before the dog is placed, since the dog's place is read from the chicks. Where both are
  // guarded the last line wins and the dog stands at the first chick, 10 from the second.
  if (c.dogAtChickA && c.dogAtChickB) PutChickAt(1, 10);  // side by side: one dog guards both
  if (c.dogAtChickB) PutDogAt(ChickScreenX(1));
  if (c.dogAtChickA) PutDogAt(ChickScreenX(0));
  if (c.menuOpen) h.OpenSceneMenu();
  // Cleared so that a state found afterwards was queued by this decision.
  h.m_hawk.m_nQueuedState = -1;
  const SpriteFrame& f = h.FrameOf(h.m_nHawkSprite, h.m_hawk.m_nFrame);
  // HawkDecide gets the hawk's picture as an offset on the screen, scroll already taken off, and
  // its width.
  h.HawkDecide(f.dx - h.m_nScrollX, f.width);
  EXPECT_EQ(h.m_nHawkX, c.xAfter) << DogScreenX() << " " << ChickScreenX(0) << " " << ChickScreenX(1);
  EXPECT_EQ(h.m_hawk.m_nQueuedState, c.queuedAfter);
  EXPECT_EQ(h.m_bHawkDiving != 0, c.diveAt >= 0)
      << DogScreenX() << " " << ChickScreenX(0) << " " << ChickScreenX(1) << " " << h.m_nAttackCounter;
  if (c.diveAt >= 0) {
    EXPECT_EQ(h.m_nTargetChick, c.diveAt);
  }
}

// The attack counter starts at 111 and is 112 (112 % 7 = 0) at the first
// decision: any k above 0 attacks.
INSTANTIATE_TEST_SUITE_P(
    Decisions, HawkDecideTest,
    ::testing::Values(DecideCase{"AtTheRightEdgeItTurnsBack", 600, {}, false, false, false, 580, kHawkFlyLeft, -1},
                      DecideCase{"RemainderZeroFliesRight", 200, {3, 0}, false, false, false, 220, kHawkFlyRight, -1},
                      DecideCase{"RemainderOneFliesLeft", 200, {4, 0}, false, false, false, 180, kHawkFlyLeft, -1},
                      DecideCase{"NeverLeftOfZero", 10, {4, 0}, false, false, false, 0, kHawkFlyLeft, -1},
                      DecideCase{"RemainderTwoHovers", 200, {5, 0}, false, false, false, 200, -1, -1},
                      DecideCase{"AnAttackGoesForChickA", 200, {5, 3}, false, false, false, 200, kHawkFlyLeft, 0},
                      DecideCase{"AGuardedChickAIsSpared", 200, {5, 3}, true, false, false, 200, kHawkFlyRight, 3},
                      DecideCase{"TwoGuardedChicksAreSafe", 200, {5, 3}, true, true, false, 200, -1, -1},
                      DecideCase{"NoAttackWhileTheMenuIsOpen", 200, {5, 3}, false, false, true, 200, -1, -1}),
    [](const auto& test) { return std::string(test.param.name); });

// From 1111 the counter starts over at 111, whose remainder by 7 is 6 (111 = 15 * 7 + 6). The
// values are the reseed, a 5 that hovers, and a 10 that exceeds 6, so the dive at the unguarded
// chick begins.
TEST_F(HawkGameTest, TheAttackCounterRunsFrom111To1111AndBack) {
  CHawkScene& h = Hawk();
  h.m_nAttackCounter = 1111;
  h.m_nHawkX = 200;
  PutChickAt(0, 0);
  PutDogAt(250);
  random_.values = {0, 5, 10};
  const SpriteFrame& f = h.FrameOf(h.m_nHawkSprite, h.m_hawk.m_nFrame);
  h.HawkDecide(f.dx - h.m_nScrollX, f.width);
  EXPECT_EQ(h.m_nAttackCounter, 111);
  EXPECT_EQ(h.m_bHawkDiving, 1) << "10 > 111 % 7";
}

// The chick is at 400, the hawk comes from 100 and the dog stands at 300, in between. Dive and
// escape are stepped directly, 21 ms at a time, each loop with a limit so that a hawk that gets
// stuck fails the checks and doesn't hang the run.
TEST_F(HawkGameTest, TheDogInTheDivesWayChasesTheHawkOffAndItClimbsFromThere) {
  CHawkScene& h = Hawk();
  StartDive(0, 100);
  PutDogAt(ChickScreenX(0) - 100);
  int frames = 0;
  while (h.m_bHawkDiving && frames++ < 300) Dive();
  EXPECT_EQ(h.m_bHawkHit, 1);
  EXPECT_EQ(h.m_bHawkEscaping, 1);
  EXPECT_EQ(h.m_chick[0].bAlive, 1);
  EXPECT_TRUE(Played(kHawkHitEffect));
  // The climb starts where the dive stopped, toward the right edge it flew to.
  const int x0 = h.m_nEscapeX0;
  const int y0 = h.m_nEscapeY0;
  // Screen y grows downward, so the dive ended below the hawk's flying height and there is
  // something to climb.
  EXPECT_GT(y0, h.FrameOf(kHawkHawkSprite, h.m_hawk.m_nFrame).dy);
  EXPECT_GT(h.m_nHawkVX, 0);
  EXPECT_GT(h.m_nHawkVY, 0);
  // The hit picture shows, then the hawk climbs until it is back up.
  for (int i = 0; i < 400 && h.m_bHawkEscaping; ++i) {
    Advance(21);
    // This call moves the hawk as well as drawing it, so the loop needs no full frames.
    h.DrawHawkEscape(plat::TimeGetTime());
  }
  EXPECT_EQ(h.m_bHawkHit, 0);
  EXPECT_EQ(h.m_bHawkEscaping, 0);
  EXPECT_GE(h.m_nHawkX + h.FrameOf(kHawkHawkSprite, h.m_hawk.m_nFrame).dx - h.m_nScrollX, x0);
  (void)y0;
}

// The same dive with the dog far off at 0. A catch also ends in an escape, but in the carrying
// state and without the hit flag, and the other chick is untouched.
TEST_F(HawkGameTest, AnUnguardedChickIsCarriedOff) {
  CHawkScene& h = Hawk();
  StartDive(0, 100);
  PutDogAt(0);
  int frames = 0;
  while (h.m_bHawkDiving && frames++ < 300) Dive();
  EXPECT_EQ(h.m_chick[0].bAlive, 0);
  EXPECT_EQ(h.m_chick[1].bAlive, 1);
  EXPECT_EQ(h.m_hawk.m_nState, kHawkCarryState);
  EXPECT_EQ(h.m_bHawkEscaping, 1);
  EXPECT_EQ(h.m_bHawkHit, 0);
  EXPECT_TRUE(Played(kHawkCatchEffect));
}

// A dive is bounded by a number of steps, so it ends even if it meets neither dog nor chick.
TEST_F(HawkGameTest, ADiveThatMissesItsChickEndsWithoutACatch) {
  CHawkScene& h = Hawk();
  StartDive(0, 100);
  PutDogAt(0);
  // Must come after StartDive, which places the chick and aims at it; the aim stays on the place
  // the chick has left.
  h.m_chick[0].x += 2000;  // it ran off beyond the hawk's reach
  int frames = 0;
  while (h.m_bHawkDiving && frames++ < 1000) Dive();
  EXPECT_EQ(h.m_bHawkDiving, 0);
  // The counter rises once per step of the dive, so it measures how many steps were taken.
  EXPECT_LE(frames, kHawkDiveStepLimit + 2);
  EXPECT_EQ(h.m_chick[0].bAlive, 1);
}

// Targets lie between 640 and 1280 less the chick's width, while x is counted from 0, hence the
// 640 added to compare them. The second chick adds 777 to its roll, so equal rolls don't send both
// to one spot. The first walks 20 a step, the second 15.
TEST_F(HawkGameTest, TheChicksWalkToTheirRandomTargetsInTheYard) {
  CHawkScene& h = Hawk();
  // Makes each chick draw a new target on its next step and drop the one it had.
  for (HawkChick& c : h.m_chick) c.bRetarget = 1;
  h.m_chick[0].x = 0;
  h.m_chick[1].x = 530;
  const int w = h.FrameOf(kHawkChickASprite, h.m_chick[0].anim.m_nFrame).width;
  random_.values = {300};
  h.ChickWalk(0);
  EXPECT_EQ(h.m_chick[0].nTargetX, 300 % (640 - w) + 640);
  EXPECT_EQ(h.m_chick[0].x, 20);
  random_.values = {300};
  h.ChickWalk(1);
  EXPECT_EQ(h.m_chick[1].nTargetX, (300 + 777) % (640 - w) + 640);
  EXPECT_EQ(h.m_chick[1].x, 530 + (h.m_chick[1].nTargetX > 530 + 640 + 15 ? 15 : -15));
}

// The clock, the chicks left and the score before, with the expected outcome and score after.
struct EndCase {
  const char* name;
  int elapsed;
  bool chickA, chickB;
  int scoreBefore;
  bool ends, won;
  int scoreAfter;
};

class HawkEndTest : public HawkGameTest, public ::testing::WithParamInterface<EndCase> {};

// Two things end the game: 90 seconds gone, or both chicks caught earlier. A chick alive at the
// end wins 5 points, at most 50 (48 becomes 50); none alive loses 5, at least 0 (3 becomes 0).
TEST_P(HawkEndTest, TheGameEndsAtTheHawksClipEndWithItsScore) {
  const EndCase& c = GetParam();
  CHawkScene& h = Hawk();
  h.m_scores[0] = c.scoreBefore;
  h.m_nGameElapsed = c.elapsed;
  h.m_chick[0].bAlive = c.chickA;
  h.m_chick[1].bAlive = c.chickB;
  h.DecideGameEnd();
  EXPECT_EQ(h.m_bGameRunning == 0, c.ends);
  EXPECT_EQ(h.m_bGameWon != 0, c.ends && c.won);
  EXPECT_EQ(h.m_bGameLost != 0, c.ends && !c.won);
  EXPECT_EQ(h.m_scores[0], c.scoreAfter);
  // This sound follows the clock and not the result: it is also due when time runs out with no
  // chick left.
  EXPECT_EQ(Played(kTimeUpEffect), c.elapsed >= kMiniGameMs);
  EXPECT_EQ(Played(kGameWonEffect), c.ends && c.won);
  EXPECT_EQ(Played(kGameLostEffect), c.ends && !c.won);
  // The end puts the hawk back on its perch, the dog in a standing state and the sequence at its
  // first step, where the narration after the game starts.
  if (c.ends) {
    EXPECT_EQ(h.m_hawk.m_nState, kHawkPerchedFirstState);
    EXPECT_EQ(h.m_nHawkX, kHawkRestX);
    EXPECT_EQ(h.m_nHawkDrop, kHawkRestDrop);
    EXPECT_EQ(h.m_dog.m_nState, 7);
    EXPECT_EQ(h.m_nSequenceStep, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, HawkEndTest,
                         ::testing::Values(EndCase{"GoesOnWithAChickLeft", 40000, true, false, 25, false, false, 25},
                                           EndCase{"BothCaughtAt40sIsLost", 40000, false, false, 25, true, false, 20},
                                           EndCase{"LostNeverBelowZero", 40000, false, false, 3, true, false, 0},
                                           EndCase{"OneLeftAt90sIsWon", 90000, false, true, 25, true, true, 30},
                                           EndCase{"WonNeverAbove50", 90000, true, true, 48, true, true, 50},
                                           EndCase{"NoneLeftAt90sIsLost", 90000, false, false, 0, true, false, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// Leaving by the menu costs the same 5 points as a loss, though both chicks may be alive and time
// remains.
TEST_F(HawkGameTest, TheBackToTheStoryItemEndsTheGameAsLost) {
  CHawkScene& h = Hawk();
  h.m_scores[0] = 25;
  h.OpenSceneMenu();
  // Sets the menu to open at once, so the click counts without frames for its opening.
  h.m_menu.m_nState = MenuOpen;
  const RECT& r = kSceneMenuItemRects[ItemBackToStory];
  h.OnMenuClick((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  EXPECT_EQ(h.m_bGameRunning, 0);
  EXPECT_EQ(h.m_bGameLost, 1);
  EXPECT_EQ(h.m_scores[0], 20);
}

// The dog stops near the pointer and not exactly on it, so its place is checked as a range. With
// the help on, a pointer moved to 50 changes nothing for 20 frames; once the help stops, the dog
// runs there.
TEST_F(HawkGameTest, TheDogRunsToThePointerAndStandsWhileTheHelpSpeaks) {
  CHawkScene& h = Hawk();
  PutDogAt(0);
  Hawk().pointerX = 500;
  for (int i = 0; i < 100; ++i) Frame();
  const int x = DogScreenX();
  EXPECT_GT(x, 400);
  EXPECT_LT(x, 540);
  EXPECT_TRUE(h.m_dog.m_nState == 6 || h.m_dog.m_nState == 7) << "it stands once there";
  h.m_bHelpRequested = 1;
  Hawk().pointerX = 50;
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(DogScreenX(), x) << "the help freezes the dog";
  h.StopHelp();
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_LT(DogScreenX(), 120);
}

// Runs the whole game through ordinary frames. The wait allows 6000 of them, so 90 seconds fit if
// a frame advances the clock by 15 ms or more on average.
TEST_F(HawkGameTest, AGameTheHawkNeverAttacksIsWonAfterNinetySeconds) {
  CHawkScene& h = Hawk();
  random_.fallback = 0;  // k = 0: never above the counter's remainder
  h.m_scores[0] = 25;
  ASSERT_TRUE(FramesUntil([&] { return !h.m_bGameRunning; }));
  EXPECT_EQ(h.m_bGameWon, 1);
  EXPECT_EQ(h.m_scores[0], 30);
  EXPECT_TRUE(Played(kTimeUpEffect));
  EXPECT_TRUE(Played(kGameWonEffect));
  EXPECT_EQ(h.m_nGuideX, h.m_ptDogWait.x + kHawkGuideAfterGameLead);
}

}  // namespace
