// The farmyard's stories: the figures' clips and their ends, the dog's
// barking retell, the peacock's rustle, and the middle story from the
// goose to the hawk on the barn and the guide's offer.
#include <gtest/gtest.h>

#include "tests/scenes1/hawk_fixture.h"

namespace {

// Puts the hawk scene at a chosen point by writing its progress, positions and scroll straight
// into its fields, then runs frames until a flag shows the next stage. Figures are picked by
// index: 0 cock, 1 dog, 2 butterfly, 3 peacock. The stories are checked through three traces they
// leave: the flags, the figures' clip states, and the sounds heard or still playing. The order
// within a test matters, since the progress decides whether a press or an entry tells a story,
// retells it or leaves it out.
class HawkStoryTest : public HawkSceneTest {
 protected:
  CActorAnim& Figure(int i) { return Hawk().m_figures[size_t(i)].anim; }
  // Frames until figure i's clip has ended once more.
  void ToClipEnd(int i) {
    // Kept before any frame runs, because the clip's end may itself change the state.
    const int state = Figure(i).m_nState;
    FramesUntil([&] { return Figure(i).m_nFrame == Figure(i).m_nLoopLast; }, 400);
    // A clip that loops leaves its last frame, while one that gives way changes state; either
    // counts as the end.
    FramesUntil([&] { return Figure(i).m_nFrame != Figure(i).m_nLoopLast || Figure(i).m_nState != state; }, 400);
  }
};

struct ClipEndCase {
  const char* name;
  int figure;
  int state;
  int stateAfter;
};

class HawkClipEndTest : public HawkStoryTest, public ::testing::WithParamInterface<ClipEndCase> {};

TEST_P(HawkClipEndTest, AFigureGoesOnAsItsClipEndSays) {
  const ClipEndCase& c = GetParam();
  Hawk().FigureTo(c.figure, c.state);
  // With nothing queued, the state that follows comes from the clip's own end.
  Figure(c.figure).m_nQueuedState = -1;
  ToClipEnd(c.figure);
  EXPECT_EQ(Figure(c.figure).m_nState, c.stateAfter);
}

INSTANTIATE_TEST_SUITE_P(Ends, HawkClipEndTest,
                         ::testing::Values(ClipEndCase{"CockCrowsThenStands", 0, 2, 0},
                                           ClipEndCase{"DogStartsBarking", 1, 2, 3},
                                           ClipEndCase{"ButterflyLandsToRest", 2, 1, 2},
                                           ClipEndCase{"ButterflyFlightEndsHeld", 2, 6, 7},
                                           ClipEndCase{"PeacockShowsItsTail", 3, 1, 2}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(HawkStoryTest, ThePeacocksTailStartsItsRustleAndTheRetellStopsIt) {
  CHawkScene& h = Hawk();
  // A story already told makes the press ask for the retell instead of a first telling.
  h.m_progress[3] = 1;
  h.m_nScrollX = 1280;
  h.m_nAvatarX = 1586;
  h.m_nGuideX = 1701;
  RECT r;
  // Asked for after the scroll is set, since the press needs the place on screen.
  h.GetFrameScreenRect(&r, h.m_figures[3].hotSpot, kHawkFigures[3].sprite);
  h.HandlePress((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  ASSERT_EQ(h.m_bRetellPending, 1);
  ASSERT_TRUE(FramesUntil([&] { return Playing(kHawkPeacockRustle); }));
  EXPECT_TRUE(Heard(kHawkPeacockEffect));
  ASSERT_TRUE(FramesUntil([&] { return h.m_bQuestionPanel != 0; }));
  EXPECT_FALSE(Playing(kHawkPeacockRustle));
  EXPECT_EQ(Figure(3).m_nState, 0);
}

TEST_F(HawkStoryTest, TheDogBarksThroughItsRetellAndSitsForTheQuestion) {
  CHawkScene& h = Hawk();
  h.m_progress[1] = 1;
  h.m_nAvatarX = 412;
  h.m_nGuideX = 560;
  h.m_nScrollX = 172;
  RECT r;
  h.GetFrameScreenRect(&r, h.m_figures[1].hotSpot, kHawkFigures[1].sprite);
  h.HandlePress((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // Here this flag goes with the dog, figure 1, whatever its number says.
  ASSERT_TRUE(FramesUntil([&] { return h.m_bFigure5Talking != 0; }));
  EXPECT_EQ(Figure(1).m_nState, 2);
  ToClipEnd(1);
  EXPECT_EQ(Figure(1).m_nState, 3) << "the bark";
  // While the flag is set the bark's end leads back to state 3, so the state alone cannot show the
  // repeat; ToClipEnd sees it by the frame.
  ToClipEnd(1);
  EXPECT_EQ(Figure(1).m_nState, 3) << "again while it talks";
  ASSERT_TRUE(FramesUntil([&] { return h.m_bQuestionPanel != 0; }));
  EXPECT_EQ(h.m_bFigure5Talking, 0);
  EXPECT_EQ(Figure(1).m_nState, 1);
  for (const char* f : {"E1_10.wav", "E1_11.wav", "E1_12.wav"}) EXPECT_TRUE(HeardNarration(f)) << f;
}

TEST_F(HawkStoryTest, TheMiddleStorySendsTheGooseOffAndBringsTheHawkToTheBarn) {
  CHawkScene& h = Hawk();
  h.m_progress.fill(1);
  // The middle story is the one left untold, which arms the goose.
  h.m_progress[kHawkMiddleFlag] = 0;
  h.m_nAvatarX = 817;
  h.m_nGuideX = 973;
  h.m_nScrollX = 640;
  Frame();  // the goose is drawn, and its place known
  ASSERT_EQ(h.m_bMiddleArmed, 1);
  ASSERT_GT(h.m_rcMarker.right, h.m_rcMarker.left);
  const RECT goose = h.m_rcMarker;
  h.StartMiddleStory();
  // Marked as told when the story starts, not when it ends.
  EXPECT_EQ(h.m_progress[kHawkMiddleFlag], 1);
  ASSERT_TRUE(FramesUntil([&] { return h.m_bBirdFlight != 0; }));
  EXPECT_EQ(h.m_bMiddleArmed, 0) << "the goose is no longer drawn where it sat";
  EXPECT_EQ(h.m_bStoryOffered, 1);
  EXPECT_EQ(h.m_bWalkBlocked, 1);
  // The flight begins at the goose's left edge, so when the flag is first seen the bird is at most
  // one step to the right of it.
  EXPECT_LE(h.m_ptBird.x, goose.left + kHawkBirdStepX);
  EXPECT_TRUE(Playing(kHawkBirdFlightLoop));
  ASSERT_TRUE(FramesUntil([&] { return h.m_bHawkGliding != 0; }));
  EXPECT_FALSE(Playing(kHawkBirdFlightLoop));
  EXPECT_EQ(h.m_bHawkStory, 1);
  ASSERT_TRUE(FramesUntil([&] { return h.m_bHawkTalk != 0; }));
  EXPECT_EQ(h.m_nHawkX, kHawkGlideLeftX);
  EXPECT_EQ(h.m_nHawkDrop, kHawkRestDrop);
  ASSERT_TRUE(FramesUntil([&] { return h.m_bGameOfferPending != 0; }));
  EXPECT_EQ(h.m_bHawkTalk, 0);
  EXPECT_EQ(h.m_nSequenceStep, 6);
  EXPECT_GE(h.m_hawk.m_nState, kHawkPerchedFirstState);
  for (const char* f : {"E2_01.wav", "E2_02.wav", "E2_03.wav", "E2_04.wav", "E2_05.wav", "E2_06.wav", "E2_07.wav",
                        "E2_08.wav", "E2_09.wav"}) {
    EXPECT_TRUE(HeardNarration(f)) << f;
  }
  ASSERT_TRUE(FramesUntil([&] { return h.m_guide.m_nState == kGuideAskingState; }));
  // While the offer waits, the guide is no menu button.
  EXPECT_TRUE(Heard(kHawkWingsEffect)) << "the hawk's wings while it flies";
}

TEST_F(HawkStoryTest, WithTheMiddleStoryToldTheGooseIsGone) {
  CHawkScene& h = Hawk();
  h.m_progress[kHawkMiddleFlag] = 1;
  // Left and entered again, so that the entry finds the story told and does not arm the goose.
  LeaveTo(h, ModeFox);
  EnterMode(ModeHawk);
  EXPECT_EQ(h.m_bMiddleArmed, 0);
  // Emptied by hand, so a right edge other than 0 after the frame could only come from drawing the
  // goose.
  h.m_rcMarker = {};
  Frame();
  EXPECT_EQ(h.m_rcMarker.right, 0) << "not drawn";
}

}  // namespace
