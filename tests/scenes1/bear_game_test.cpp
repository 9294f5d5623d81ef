// The bear game's rules, with its timer driven by hand: items come in
// every call and fill the stack, the child catches them from its lowest
// place and drops them into the holes, and the game ends once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenes1/game_timers.h"
#include "tests/scenes1/scene_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

// A timer that calls back only when the test says, on the test's thread.
class ManualTimers final : public GameTimerDriver {
 public:
  struct Timer {
    plat::TimerId id;
    uint32_t delayMs;
    uint32_t periodMs;
    plat::TimerProc proc;
    bool killed = false;
  };
  plat::TimerId Start(uint32_t delayMs, uint32_t periodMs, plat::TimerProc proc) override {
    timers.push_back({nextId_++, delayMs, periodMs, std::move(proc)});
    return timers.back().id;
  }
  void Kill(plat::TimerId id) override {
    for (Timer& t : timers) t.killed |= t.id == id;
  }
  void Wait(plat::TimerId id) override { waited.push_back(id); }

  // The latest timer's call; a killed timer is not called.
  bool Fire() { return !timers.empty() && Call(timers.back(), false); }
  // A call of `t` that had begun before it was killed.
  void FireLate(const Timer& t) { Call(const_cast<Timer&>(t), true); }
  int Live() const {
    return int(std::count_if(timers.begin(), timers.end(), [](const Timer& t) { return !t.killed; }));
  }

  std::vector<Timer> timers;
  std::vector<plat::TimerId> waited;

 private:
  bool Call(Timer& t, bool anyway) {
    if (t.killed && !anyway) return false;
    plat::TimerProc proc = t.proc;  // the call may start another timer
    proc(t.id);
    return true;
  }
  plat::TimerId nextId_ = 1;
};

class BearGameTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterMode(ModeBear);
    Bear().UseTimers(&timers_);
  }
  void Start() {
    Bear().StartMiniGame();
    Frame();
  }
  // Frames until the game ends (at most `limit`); whether it ended.
  bool RunUntilOver(int limit = 2000) {
    for (int i = 0; i < limit && Bear().m_bGameRunning; ++i) Frame();
    return !Bear().m_bGameRunning;
  }
  void FillStack() {
    for (int i = 0; i < kBearStackPlaces; ++i) timers_.Fire();
  }
  // Holds lid `hole` still at `frame` (0 closed, 9 open; the second pair 10 and 19).
  void HoldLid(int hole, int frame) {
    Bear().Sprite(kBearLidSprite)->m_nFrameDelay = 1 << 30;
    for (BearLid& lid : Bear().m_lids) lid.anim.m_nStepTime = int(plat::TimeGetTime());
    Bear().m_lids[size_t(hole)].anim.m_nFrame = frame;
  }
  POINT Middle(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  int Score() { return Bear().m_scores[1]; }

  ManualTimers timers_;
};

TEST_F(BearGameTest, EachTimerCallAimsANewItemAtTheNextPlaceAndTheStackHoldsFive) {
  Start();
  ASSERT_EQ(timers_.timers.size(), 1u);
  EXPECT_EQ(timers_.timers[0].delayMs, 3000u);
  EXPECT_EQ(timers_.timers[0].periodMs, 3000u);
  EXPECT_EQ(Bear().m_nScrollX, 640);
  for (int k = 0; k < 7; ++k) timers_.Fire();
  ASSERT_EQ(Bear().m_fallingItems.size(), 5u) << "a full stack takes no more";
  for (int k = 0; k < 5; ++k) {
    const CBearGameItem& item = Bear().m_fallingItems[size_t(k)];
    const RECT& place = Bear().m_stackSlots[size_t(k)];
    EXPECT_GE(item.m_nType, 0);
    EXPECT_LT(item.m_nType, 4);
    EXPECT_EQ(item.m_nFirstFrame, 4 * item.m_nType);
    EXPECT_EQ(item.m_nLastFrame, 4 * item.m_nType + 3);
    EXPECT_EQ(item.m_bMoving, 1);
    EXPECT_EQ(item.m_nStepX, (place.left - 60) / 5);
    EXPECT_EQ(item.m_nStepY, place.top / 5);
  }
  // The places stand one over the other, the lowest first.
  EXPECT_GT(Bear().m_stackSlots[0].top, Bear().m_stackSlots[4].top);
  EXPECT_EQ(Bear().m_stackSlots[4].top, 0);
}

TEST_F(BearGameTest, NoItemComesAndTheClockStandsWhileTheMenuIsOpenOrTheHelpIsAskedFor) {
  Start();
  for (int pause = 0; pause < 2; ++pause) {
    if (pause == 0) Bear().m_menu.m_nState = 1;
    if (pause == 1) Bear().m_bHelpRequested = 1;
    Frame();
    const int clock = Bear().m_nGameElapsed;
    timers_.Fire();
    Frames(10);
    EXPECT_EQ(Bear().m_fallingItems.size(), size_t(pause)) << pause;
    EXPECT_EQ(Bear().m_nGameElapsed, clock) << pause;
    Bear().m_menu.m_nState = 0;
    Bear().m_bHelpRequested = 0;
    Frame();
    EXPECT_GT(Bear().m_nGameElapsed, clock);
    timers_.Fire();
    EXPECT_EQ(Bear().m_fallingItems.size(), size_t(pause + 1));
  }
}

TEST_F(BearGameTest, ItemsComeToRestInTheirPlacesAndAFullStackEndsTheGame) {
  struct Case {
    int correctDrops;
    bool won;
    int score;
    const char* sound;
  };
  for (const Case c : {Case{0, false, 25, "..\\SoundEffect\\public\\E2-7sg.wav"},
                       Case{80, true, 35, "..\\SoundEffect\\public\\E2-7sf.wav"}}) {
    TraceCapture trace;
    Bear().m_scores[1] = 30;
    Start();
    Bear().m_nCorrectDrops = c.correctDrops;
    timers_.Fire();
    ASSERT_FALSE(RunUntilOver(300)) << "one item does not end a game";
    EXPECT_EQ(Bear().m_fallingItems[0].m_bMoving, 0) << "the first item rests in place 0";
    FillStack();
    ASSERT_TRUE(RunUntilOver());
    EXPECT_EQ(Bear().m_bWinSequence, c.won ? 1 : 0);
    EXPECT_EQ(Bear().m_bLossSequence, c.won ? 0 : 1);
    EXPECT_EQ(Score(), c.score);
    EXPECT_TRUE(trace.Has(std::string("sound ") + c.sound + " loop=0 music=0")) << trace.Text();
    EXPECT_EQ(Bear().m_nCorrectDrops, 0) << "the count starts again after each end";
    EXPECT_EQ(Bear().m_nSequenceStep, 1);
    EXPECT_EQ(Bear().m_bWalkBlocked, 1);
    Bear().m_bWinSequence = Bear().m_bLossSequence = 0;
    timers_.Fire();  // the timer's next call empties the stack and stops it
    EXPECT_TRUE(Bear().m_fallingItems.empty());
    EXPECT_EQ(Bear().m_nTimerId, 0u);
    EXPECT_EQ(timers_.Live(), 0);
  }
}

TEST_F(BearGameTest, APressOnTheLowestPlaceCatchesItsItemEvenInFlight) {
  Start();
  Bear().OnGamePress(Middle(Bear().m_stackSlots[0]).x, Middle(Bear().m_stackSlots[0]).y);
  EXPECT_EQ(Bear().m_nHeldType, -1) << "an empty stack: nothing to catch";
  Bear().OnGamePress(Middle(Bear().m_rcHole[0]).x, Middle(Bear().m_rcHole[0]).y);
  EXPECT_TRUE(Bear().m_droppedItems.empty()) << "nothing carried: nothing dropped";

  timers_.Fire();
  timers_.Fire();
  const int kind = Bear().m_fallingItems[0].m_nType;
  ASSERT_EQ(Bear().m_fallingItems[0].m_bMoving, 1);
  Bear().m_walker.m_nState = WalkerLeft;
  Bear().OnGamePress(Middle(Bear().m_stackSlots[0]).x, Middle(Bear().m_stackSlots[0]).y);
  EXPECT_EQ(Bear().m_nHeldType, kind);
  ASSERT_EQ(Bear().m_fallingItems.size(), 1u) << "the item above moves down a place";
  ASSERT_EQ(Bear().m_caughtItems.size(), 1u);
  const CBearGameItem& caught = Bear().m_caughtItems[0];
  EXPECT_EQ(caught.m_nType, 4);
  EXPECT_EQ(caught.m_nFirstFrame, 16);
  EXPECT_EQ(caught.m_nLastFrame, 22);
  EXPECT_EQ(caught.m_nX, Bear().m_stackSlots[0].left);
  EXPECT_EQ(Bear().m_walker.m_nState, WalkerCatchFromLeft);
  EXPECT_EQ(Bear().m_walker.m_nQueuedState, WalkerCarryLeft);
  Bear().OnGamePress(Middle(Bear().m_stackSlots[0]).x, Middle(Bear().m_stackSlots[0]).y);
  EXPECT_EQ(Bear().m_fallingItems.size(), 1u) << "a walker that carries catches nothing";
  // The caught item flies off and is gone; the one left lands in place 0.
  Frames(150);
  EXPECT_TRUE(Bear().m_caughtItems.empty());
  EXPECT_EQ(Bear().m_fallingItems[0].m_bMoving, 0);
  EXPECT_TRUE(Bear().m_bGameRunning);
}

struct DropCase {
  const char* what;
  int kind;
  int hole;
  int lidFrame;  // held there for the whole fall
  bool lost;
};

class BearDropTest : public BearGameTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(BearDropTest, ADroppedItemGoesIntoItsOwnOpenHoleOrEndsTheGame) {
  const DropCase& c = GetParam();
  TraceCapture trace;
  Bear().m_scores[1] = 20;
  Start();
  HoldLid(c.hole, c.lidFrame);
  Bear().m_nHeldType = c.kind;
  const RECT area = Bear().m_rcHole[size_t(c.hole)];
  Bear().m_walker.m_nState = WalkerCarryLeft;
  Bear().OnGamePress(area.left + 1, area.top + 1);
  ASSERT_EQ(Bear().m_droppedItems.size(), 1u);
  EXPECT_EQ(Bear().m_droppedItems[0].m_nY, 400);
  EXPECT_EQ(Bear().m_walker.m_nState, WalkerDropFromLeft);
  EXPECT_EQ(Bear().m_nHeldType, -1);
  for (int i = 0; i < 100 && !Bear().m_droppedItems.empty(); ++i) Frame();
  EXPECT_TRUE(Bear().m_droppedItems.empty());
  EXPECT_EQ(!Bear().m_bGameRunning, c.lost) << c.what;
  EXPECT_EQ(Bear().m_bLossSequence, c.lost ? 1 : 0);
  EXPECT_EQ(Score(), c.lost ? 15 : 20);
  EXPECT_EQ(Bear().m_nCorrectDrops, c.lost ? 0 : 1);
  EXPECT_EQ(trace.Has("sound ..\\SoundEffect\\scene2\\B2-8SD.WAV loop=0 music=0"), c.lost) << trace.Text();
}

INSTANTIATE_TEST_SUITE_P(Drops, BearDropTest,
                         ::testing::Values(DropCase{"own hole, lid open", 2, 2, 19, false},
                                           DropCase{"own hole, lid half open", 0, 0, 3, false},
                                           DropCase{"another kind's hole", 2, 1, 9, true},
                                           DropCase{"own hole, lid closed", 3, 3, 10, true}));

TEST_F(BearGameTest, APressWhereTwoHolesMeetDropsIntoTheLowerNumberedOne) {
  Start();
  HoldLid(0, 9);
  Bear().m_rcHole[1] = Bear().m_rcHole[0];
  Bear().m_nHeldType = 1;
  Bear().OnGamePress(Middle(Bear().m_rcHole[0]).x, Middle(Bear().m_rcHole[0]).y);
  ASSERT_EQ(Bear().m_droppedItems.size(), 1u);
  EXPECT_EQ(Bear().m_droppedItems[0].m_nHole, 0);
}

TEST_F(BearGameTest, TimeIsUpAtTheEndOfAWalkerClipAndTheGameEndsOnceWithOneScoreChange) {
  TraceCapture trace;
  Bear().m_scores[1] = 48;
  Start();
  Bear().m_nGameElapsed = 90000;
  ASSERT_TRUE(RunUntilOver(100));
  EXPECT_EQ(Score(), 50);
  const std::string text = trace.Text();
  const size_t up = text.find("sound ..\\SoundEffect\\public\\E2-7si.wav");
  const size_t won = text.find("sound ..\\SoundEffect\\public\\E2-7sf.wav");
  ASSERT_NE(up, std::string::npos) << text;
  EXPECT_LT(up, won);
  EXPECT_TRUE(Bear().m_bWinSequence);
  // A second end in the same frame changes nothing.
  Bear().EndGame(CBearScene::GameEnd::WrongDrop);
  EXPECT_EQ(Score(), 50);
  EXPECT_FALSE(Bear().m_bLossSequence);
}

TEST_F(BearGameTest, ScoresStayWithinZeroToFifty) {
  struct Case {
    int before;
    CBearScene::GameEnd how;
    int after;
  };
  for (const Case& c : {Case{50, CBearScene::GameEnd::TimeUp, 50}, Case{47, CBearScene::GameEnd::TimeUp, 50},
                        Case{0, CBearScene::GameEnd::WrongDrop, 0}, Case{3, CBearScene::GameEnd::Quit, 0},
                        Case{20, CBearScene::GameEnd::StackFull, 15}}) {
    Bear().m_scores[1] = c.before;
    Start();
    Bear().EndGame(c.how);
    Frame();
    EXPECT_EQ(Score(), c.after) << c.before;
  }
}

TEST_F(BearGameTest, AQuickReplayAfterAGameStartsClean) {
  Start();
  timers_.Fire();
  timers_.Fire();
  // A wrong drop ends the game while another item is still falling and
  // the walker carries a third.
  HoldLid(3, 19);
  Bear().m_nCorrectDrops = 7;
  Bear().m_nHeldType = 2;
  // Hole 3's lower left: the guide watching the game covers the rest of it.
  Bear().OnGamePress(Bear().m_rcHole[3].left + 5, Bear().m_rcHole[3].bottom - 5);
  Frame();
  Bear().m_nHeldType = 3;
  Bear().OnGamePress(Middle(Bear().m_rcHole[2]).x, Middle(Bear().m_rcHole[2]).y);
  Bear().m_nHeldType = 1;
  ASSERT_TRUE(RunUntilOver(100));
  EXPECT_TRUE(Bear().m_droppedItems.empty());
  EXPECT_EQ(Bear().m_nHeldType, -1);
  EXPECT_EQ(Bear().m_nCorrectDrops, 0);
  EXPECT_EQ(Bear().m_nGuideX, 814);
  // Replayed before the old timer called again: it is killed, its items go.
  const ManualTimers::Timer old = timers_.timers.back();
  Bear().StartMiniGame();
  EXPECT_TRUE(timers_.timers.front().killed);
  EXPECT_EQ(timers_.Live(), 1);
  EXPECT_TRUE(Bear().m_fallingItems.empty());
  // A call of the old timer that had already begun adds nothing.
  timers_.FireLate(old);
  EXPECT_TRUE(Bear().m_fallingItems.empty());
  EXPECT_NE(Bear().m_nTimerId, 0u);
  timers_.Fire();
  EXPECT_EQ(Bear().m_fallingItems.size(), 1u);
  EXPECT_EQ(Bear().m_nGameElapsed, 0);
  Frame();
  EXPECT_TRUE(Bear().m_bGameRunning);
}

TEST_F(BearGameTest, LeavingDuringAGameStopsItsTimerWithoutAResult) {
  Bear().m_scores[1] = 30;
  Start();
  timers_.Fire();
  LeaveTo(Bear(), ModeHawk);
  EXPECT_FALSE(Bear().m_bGameRunning);
  EXPECT_EQ(User().scores[1], 30);
  timers_.Fire();
  EXPECT_TRUE(Bear().m_fallingItems.empty());
  EXPECT_EQ(timers_.Live(), 0);
}

TEST_F(BearGameTest, TheWalkerFollowsThePointerInStepsAndKeepsToTheGround) {
  Start();
  TestBear& b = Bear();
  const SpriteFrame f = b.FrameOf(kBearWalkerSprite, b.m_walker.m_nFrame);
  struct Case {
    int x, y;          // the walker
    int px, py;        // the pointer
    int wantX, wantY;  // the walker after one step
  };
  // Empty-handed, right of the pointer: the walker aims 50 right of it and 50 below.
  const int restX = 300 + 50 - f.dx;
  const int restY = 200 + 50 - f.dy;
  for (const Case& c : {
           Case{restX, restY, 300, 200, restX, restY},                      // at its target: still
           Case{restX + 20, restY + 15, 300, 200, restX + 20, restY + 15},  // inside the dead zone
           Case{restX + 21, restY + 16, 300, 200, restX + 1, restY + 1},    // one step each way
           Case{10, 100, -200, 100 + f.dy - 50, 0, 100},                    // never left of 0
           Case{400, 380 - f.height - f.dy - 5, 400 + f.dx - 50, 470, 400, 380 - f.height - f.dy},  // never below 380
       }) {
    b.m_nWalkerX = c.x;
    b.m_nWalkerY = c.y;
    b.m_walker.m_nState = WalkerLeft;
    b.m_walker.m_nQueuedState = -1;
    b.pointerX = c.px;
    b.pointerY = c.py;
    b.FollowMouse();
    EXPECT_EQ(b.m_nWalkerX, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(b.m_nWalkerY, c.wantY) << c.x << "," << c.y;
  }
}

}  // namespace
