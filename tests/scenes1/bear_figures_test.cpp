// Where the wood differs from the template's other scenes: its figures'
// clip ends, the bear that leaves for good, the "hm" effect, the layers in
// front, the walker form in the avatar's place and the bee's buzz.
#include <gtest/gtest.h>

#include "tests/scenes1/scene_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

// Each test starts with the bear scene already entered. The tests then set its fields directly and
// mostly call a single draw method, so one step can be checked without playing up to it.
class BearFiguresTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterMode(ModeBear);
  }
  // Puts the figure at the last frame of its clip, due for a step.
  void AtClipEnd(int figure) {
    // Call this after SetFigureState: the clip's last frame and, for the ant, even the sprite
    // depend on the state.
    CActorAnim& anim = Bear().FigureAnim(figure);
    anim.m_nFrame = anim.m_nLoopLast;
    if (CSprite* s = Bear().Sprite(Bear().FigureSprite(figure))) s->m_dwLastStep = plat::TimeGetTime() - 100000;
  }
};

// One row: the figure starts in `state` with `queued` waiting (-1 for nothing), and one call of
// `draw` at the clip's end must leave it in `next`. The draw method is part of the row because the
// bee has two, DrawBee and DrawBeeFront.
struct ClipEndCase {
  const char* name;
  int figure;
  void (CBearScene::*draw)(uint32_t);
  int state;
  int queued;
  int next;
};

class BearClipEndTest : public BearFiguresTest, public ::testing::WithParamInterface<ClipEndCase> {};

TEST_P(BearClipEndTest, AtTheEndOfAClipAFigureGoesOnByItsTable) {
  const ClipEndCase& c = GetParam();
  CBearScene& bear = Bear();
  bear.m_bBeeAwake = 1;
  bear.SetFigureState(c.figure, c.state);
  CActorAnim& f = bear.FigureAnim(c.figure);
  // Written after SetFigureState, so the row's own value stands whatever that call leaves in the
  // queue.
  f.m_nQueuedState = c.queued;
  AtClipEnd(c.figure);
  (bear.*c.draw)(plat::TimeGetTime());
  EXPECT_EQ(f.m_nState, c.next) << c.name << " " << c.state;
  // Holds for a repeated clip too: the bee in state 1 with nothing queued stays in 1 but starts
  // again from the first frame.
  EXPECT_EQ(f.m_nFrame, f.m_nLoopFirst);
}

// A queued state is not always taken at once. The bee in state 1 with 3 queued goes to 3, but in
// state 0 with 3 queued it goes to 1 first; likewise the bear in 6 with 2 queued passes through 7.
INSTANTIATE_TEST_SUITE_P(Figures, BearClipEndTest,
                         ::testing::Values(ClipEndCase{"bee", FigBee, &CBearScene::DrawBee, 0, 3, 1},
                                           ClipEndCase{"bee", FigBee, &CBearScene::DrawBee, 2, -1, 3},
                                           ClipEndCase{"bee", FigBee, &CBearScene::DrawBee, 1, 3, 3},
                                           ClipEndCase{"bee", FigBee, &CBearScene::DrawBee, 1, -1, 1},
                                           ClipEndCase{"bee", FigBee, &CBearScene::DrawBeeFront, 4, -1, 0},
                                           ClipEndCase{"bear", FigBear, &CBearScene::DrawBear, 3, -1, 8},
                                           ClipEndCase{"bear", FigBear, &CBearScene::DrawBear, 6, 2, 7},
                                           ClipEndCase{"bear", FigBear, &CBearScene::DrawBear, 1, 2, 2},
                                           ClipEndCase{"wu", FigWu, &CBearScene::DrawWu, 1, -1, 2},
                                           ClipEndCase{"wu", FigWu, &CBearScene::DrawWu, 3, -1, 4},
                                           ClipEndCase{"wu", FigWu, &CBearScene::DrawWu, 4, -1, 5},
                                           ClipEndCase{"wu", FigWu, &CBearScene::DrawWu, 0, 1, 1},
                                           ClipEndCase{"ant", FigAnt, &CBearScene::DrawAnt, 1, -1, 2},
                                           ClipEndCase{"ant", FigAnt, &CBearScene::DrawAnt, 2, -1, 3},
                                           ClipEndCase{"ant", FigAnt, &CBearScene::DrawAnt, 3, -1, 0},
                                           ClipEndCase{"mi02", FigMi02, &CBearScene::DrawMi02, 0, 1, 1}));

TEST_F(BearFiguresTest, TheBeeSleepsAfterItsLastFlightAndTheAntWorksOnWhileHeld) {
  CBearScene& bear = Bear();
  bear.m_bBeeAwake = 1;
  bear.SetFigureState(FigBee, 4);
  AtClipEnd(FigBee);
  bear.DrawBeeFront(plat::TimeGetTime());
  EXPECT_EQ(bear.m_bBeeAwake, 0);
  // Without the hold, state 2 goes on to 3, as the table above has it.
  bear.m_bAntHold = 1;
  bear.SetFigureState(FigAnt, 2);
  AtClipEnd(FigAnt);
  bear.DrawAnt(plat::TimeGetTime());
  EXPECT_EQ(bear.FigureAnim(FigAnt).m_nState, 2) << "held: the clip starts again";
  EXPECT_EQ(bear.FigureSprite(FigAnt), 21);
  bear.SetFigureState(FigAnt, 0);
  EXPECT_EQ(bear.FigureSprite(FigAnt), 20) << "state 0 is the other sprite";
}

TEST_F(BearFiguresTest, TheBearLeavesForGoodAtTheEndOfItsWalkOff) {
  // Starts at 1 so that the 0 expected below can only come from the walk-off.
  User().options[1] = 1;
  CBearScene& bear = Bear();
  bear.m_bBearShown = 1;
  bear.m_bBearPresent = 1;
  bear.SetFigureState(FigBear, 4);
  AtClipEnd(FigBear);
  bear.DrawBear(plat::TimeGetTime());
  EXPECT_EQ(bear.m_bBearShown, 0);
  EXPECT_EQ(bear.m_bBearPresent, 0);
  EXPECT_EQ(User().options[1], 0u) << "stored with the user at once";
  // Leaving and entering again shows that entering the scene does not bring the bear back.
  LeaveTo(bear, ModeHawk);
  EnterMode(ModeBear);
  EXPECT_EQ(Bear().m_bBearShown, 0);
}

TEST_F(BearFiguresTest, TheHmEffectLastsFiveCyclesTheFirstTimeInARunAndOneLater) {
  CBearScene& bear = Bear();
  CSprite* hm = bear.Sprite(kHmSprite);
  ASSERT_NE(hm, nullptr);
  // Both showings use the same scene without entering it again, so the second one finds what the
  // first left behind: five cycles, then one.
  for (int expected : {5, 1}) {
    bear.m_bHmShown = 1;
    int cycles = 0;
    // The limit of 1000 draws makes an effect that does not end fail the count instead of hanging
    // the test.
    for (int i = 0; i < 1000 && bear.m_bHmShown; ++i) {
      hm->m_dwLastStep = plat::TimeGetTime() - 100000;
      // Read before the draw, which moves the frame on: a cycle counts when a due step starts from
      // the last frame.
      const bool wraps = hm->m_nFrame == hm->m_nLoopLast;
      bear.DrawHm(plat::TimeGetTime());
      cycles += wraps;
    }
    EXPECT_EQ(cycles, expected);
    EXPECT_EQ(bear.FigureAnim(FigBear).m_nState, 0);
  }
}

TEST_F(BearFiguresTest, TheRightLayerComesInAt1040AndPassesFasterThanTheCamera) {
  CBearScene& bear = Bear();
  bear.m_nScrollX = 1039;
  bear.DrawForegroundRight(plat::TimeGetTime());
  EXPECT_EQ(bear.m_nLayer2X, kForegroundRightX);
  EXPECT_GT(bear.m_nLayer2Y, 0) << "placed with its bottom on the picture's";
  // Five past the threshold, the layer has moved 3 to the left of its starting place.
  bear.m_nScrollX = 1045;
  bear.DrawForegroundRight(plat::TimeGetTime());
  EXPECT_EQ(bear.m_nLayer2X, kForegroundRightX - 3);
  // Going back below the threshold leaves the layer where it was last put; it does not return to
  // its starting place.
  bear.m_nScrollX = 1039;
  bear.DrawForegroundRight(plat::TimeGetTime());
  EXPECT_EQ(bear.m_nLayer2X, kForegroundRightX - 3) << "not handled below 1040";
}

TEST_F(BearFiguresTest, TheWalkerFormTakesTheAvatarsPlaceAndTheTurnBackEndsStanding) {
  CBearScene& bear = Bear();
  bear.m_bWalkerFormRequest = 1;
  bear.m_avatar.m_nState = 17;
  bear.SetAvatarAnim();
  // The form appears only after some frames of state 17, so the loop waits for the flag, at most
  // 200 frames.
  for (int i = 0; i < 200 && !bear.m_bWalkerFormShown; ++i) Frame();
  ASSERT_EQ(bear.m_bWalkerFormShown, 1);
  EXPECT_EQ(bear.m_walker.m_nState, 8);
  EXPECT_EQ(bear.m_ptWalkerForm.x, 274);
  const int avatarX = bear.m_nAvatarX;
  Bear().pointerX = 620;  // walking would move it
  Frames(20);
  EXPECT_EQ(bear.m_nAvatarX, avatarX) << "the hidden avatar does not walk";

  // The way back is set up by hand: the form is hidden, the return flagged, and the avatar put in
  // state 18. When that clip is over, the avatar must be in state 12 and the flag cleared.
  bear.m_bWalkerFormShown = 0;
  bear.m_bMorphBack = 1;
  // Away from 620, where the pointer would set a visible avatar walking, so that the turn can end
  // standing.
  Bear().pointerX = 320;
  bear.m_avatar.m_nState = 18;
  bear.SetAvatarAnim();
  for (int i = 0; i < 200 && bear.m_avatar.m_nState == 18; ++i) Frame();
  EXPECT_EQ(bear.m_avatar.m_nState, 12);
  EXPECT_EQ(bear.m_bMorphBack, 0);
}

TEST_F(BearFiguresTest, TheBeesBuzzIsHeardOnlyWhileTheCameraIsNear) {
  CBearScene& bear = Bear();
  bear.m_bBeeAwake = 1;
  // The two sides of the limit: at 450 the buzz still starts, at 451 it does not.
  for (int scroll : {450, 451}) {
    // A new capture for each position, so the sound started at 450 is not found again at 451.
    TraceCapture trace;
    bear.m_nScrollX = scroll;
    bear.SetFigureState(FigBee, 0);
    AtClipEnd(FigBee);
    bear.DrawBee(plat::TimeGetTime());
    const bool heard = trace.Has("sound ..\\SoundEffect\\scene2\\B1-1-Asc.wav loop=1 music=0");
    EXPECT_EQ(heard, scroll == 450) << trace.Text();
    if (scroll == 451) {
      // The buzz is a looping sound, so not starting it again is not enough: out of range it must
      // also be stopped.
      EXPECT_TRUE(trace.Has("stop ..\\SoundEffect\\scene2\\B1-1-Asc.wav")) << trace.Text();
    }
  }
}

TEST_F(BearFiguresTest, TheRandomFiguresAreMostlyAbsentAndNeverStepWhileAbsent) {
  CBearScene& bear = Bear();
  CSprite* mi01 = bear.Sprite(24);
  ASSERT_NE(mi01, nullptr);
  int shown = 0;
  for (int i = 0; i < 200; ++i) {
    // A step is due at every draw, so a frame still at the start of the clip means the figure is
    // absent, not that it is waiting for its time.
    mi01->m_dwLastStep = plat::TimeGetTime() - 100000;
    Advance(7);
    bear.DrawRandomAmbient(24, plat::TimeGetTime());
    shown += bear.m_bMi01Active;
    if (!bear.m_bMi01Active) {
      EXPECT_EQ(mi01->m_nFrame, mi01->m_nLoopFirst);
    }
  }
  // Counts draws with the figure present, not separate appearances: fewer than 20 of 200, under a
  // tenth of the time.
  EXPECT_LT(shown, 20);
}

}  // namespace
