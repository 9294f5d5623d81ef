/*
 * Checks the walk between two scenes, in which a figure and a guide cross the screen. Start loads
 * the sprite and the looped sound and puts the figure at the left. Step then draws both and moves
 * them by 5 pixels whenever more than 100 ms have passed, returning 0 while the walk runs and -1
 * once it has ended. Stop frees the figure and silences the sound. The guide's frame number is
 * static, so it is shared by all transitions and outlives each of them.
 */
#include "shell/morph_transition.h"

#include <gtest/gtest.h>

#include "tests/shell/tour_fixture.h"

namespace {

using tourtest::Blocks;

// The figure's frames are 4 + k wide and drawn with their offsets (3, 5);
// the guide's are 10 + g wide, and offsets (40, 40) that must not count.
constexpr int kFigureDx = 3;
constexpr int kFigureDy = 5;

class MorphTransitionTest : public tourtest::WindowFixture {
 protected:
  // The base SetUp has to come first, since the files and the shared sprite go into what it
  // prepares. Each frame has its own width, so a measured run of pixels tells which frame was
  // drawn. The guide gets eight frames although its cycle uses only 0 to 5.
  void SetUp() override {
    WindowFixture::SetUp();
    Write(kResourcePaths[kMorphFigurePath].Path(), EncodeRr(Blocks(11, 4, 6, kFigureDx, kFigureDy)));
    Write(kCrossingSound.Path(), tourtest::ShortWav());
    LoadShared(SpriteGuide, Blocks(8, 10, 6, 40, 40));
  }
  // The next step comes more than 100 ms after the last.
  int StepLater(uint32_t ms = 101) {
    // The clock moves before the step, so the default of 101 ms is just past the wait and a
    // smaller value tests a refused step.
    plat::clock::AdvanceVirtual(ms);
    return morph_.Step();
  }
  CSoundManager& Sound() { return *wnd_->m_pSoundManager; }

  CMorphTransition morph_;
};

TEST_F(MorphTransitionTest, StartsOnceWithTheLoopedCrossingSound) {
  EXPECT_EQ(morph_.m_strSound, "..\\wav\\public\\Cross.wav");
  EXPECT_EQ(morph_.m_strSprite, "..\\paperres\\public\\morph02.rr");
  EXPECT_EQ(morph_.Start(wnd_.get()), 1);
  EXPECT_EQ(morph_.m_nX, kMorphStartX);
  ASSERT_NE(Sound().FindWave(morph_.m_strSound), nullptr);
  EXPECT_EQ(Sound().FindWave(morph_.m_strSound)->bLoop, 1);
  EXPECT_EQ(Sound().FindWave(morph_.m_strSound)->bMusic, 0);
  EXPECT_TRUE(Sound().IsPlaying(morph_.m_strSound));
  // Frames are read when first drawn.
  EXPECT_FALSE(morph_.m_pSprite->IsFrameLoaded(0));

  morph_.m_nX = 300;
  // While it is running, a second Start returns 0 and does not put the figure back to the left.
  EXPECT_EQ(morph_.Start(wnd_.get()), 0);
  EXPECT_EQ(morph_.m_nX, 300);
}

// One step draws the figure at the old x, adds 5, and then draws the guide 60 pixels right of the
// new x. The guide therefore starts at kMorphStartX + 65 after the first step.
TEST_F(MorphTransitionTest, FigureAndGuideStandWhereTheyWalk) {
  morph_.Start(wnd_.get());
  ASSERT_EQ(StepLater(), 0);
  // The figure at its old place with offsets; the guide beside its new place without.
  EXPECT_EQ(RunFrom(kMorphStartX + kFigureDx, kMorphY + kFigureDy), 4);
  // The pixel just left of the run is black, which proves that the run begins exactly there.
  EXPECT_EQ(BackAt(kMorphStartX + kFigureDx - 1, kMorphY + kFigureDy), 0);
  EXPECT_EQ(morph_.m_nX, kMorphStartX + 5);
  EXPECT_EQ(RunFrom(morph_.m_nX + 60, 200), 10);
  EXPECT_EQ(BackAt(morph_.m_nX + 59, 200), 0);
  const plat::Rect figure{kMorphStartX + kFigureDx, kMorphY + kFigureDy, kMorphStartX + kFigureDx + 4,
                          kMorphY + kFigureDy + 6};
  const plat::Rect guide{morph_.m_nX + 60, 200, morph_.m_nX + 70, 206};
  EXPECT_TRUE(AllBlackExcept({figure, guide}));
}

TEST_F(MorphTransitionTest, FiftyStepsFromStartToEnd) {
  morph_.Start(wnd_.get());
  int steps = 0;
  while (StepLater() == 0 && steps < 100) ++steps;
  // Only steps that returned 0 are counted: fifty moves of 5 pixels, 250 in all. The call after
  // them returned -1 and ended the loop.
  EXPECT_EQ(steps, 50);
  EXPECT_EQ(morph_.m_nX, kMorphEndX);
  // Once ended nothing is drawn: the back buffer keeps the last picture.
  const std::vector<uint8_t> last = BackPixels();
  EXPECT_EQ(StepLater(), -1);
  EXPECT_EQ(BackPixels(), last);
}

// The refused step at 100 ms does not restart the wait, so one more millisecond makes 101 and both
// the place and the guide's frame move on.
TEST_F(MorphTransitionTest, StepsOnlyAfterMoreThan100Ms) {
  morph_.Start(wnd_.get());
  StepLater();
  const int x = morph_.m_nX;
  const int guide = CMorphTransition::s_nGuideFrame;
  StepLater(100);
  EXPECT_EQ(morph_.m_nX, x);
  EXPECT_EQ(CMorphTransition::s_nGuideFrame, guide);
  StepLater(1);
  EXPECT_EQ(morph_.m_nX, x + 5);
  EXPECT_EQ(CMorphTransition::s_nGuideFrame, (guide + 1) % 6);
}

TEST_F(MorphTransitionTest, FigureCyclesElevenFramesAndGuideSix) {
  struct Case {
    int figure, figureNext, guide, guideNext;
  };
  // The rows cover the first frame, the step onto the last one and the wrap to 0. In the third,
  // figure frame 10 is drawn 14 pixels wide and guide frame 5 is drawn 15 wide, and then both
  // numbers return to 0.
  const Case cases[] = {{0, 1, 0, 1}, {9, 10, 4, 5}, {10, 0, 5, 0}};
  morph_.Start(wnd_.get());
  for (const Case& c : cases) {
    morph_.m_pSprite->m_nFrame = c.figure;
    CMorphTransition::s_nGuideFrame = c.guide;
    // Saved before the step because the figure is drawn at the old x, while the guide is measured
    // from the new one.
    const int x = morph_.m_nX;
    ASSERT_EQ(StepLater(), 0);
    EXPECT_EQ(RunFrom(x + kFigureDx, kMorphY + kFigureDy), 4 + c.figure);
    EXPECT_EQ(RunFrom(morph_.m_nX + 60, 200), 10 + c.guide);
    EXPECT_EQ(morph_.m_pSprite->m_nFrame, c.figureNext);
    EXPECT_EQ(CMorphTransition::s_nGuideFrame, c.guideNext);
  }
}

// Skip only moves m_nX to kMorphSkippedX. The next Step finds the walk over, returns -1 and leaves
// the picture as it was.
TEST_F(MorphTransitionTest, ClickOnTheFirstFrameEndsItOnTheSecond) {
  morph_.Start(wnd_.get());
  ASSERT_EQ(StepLater(), 0);
  morph_.Skip(0, 320, 240);
  EXPECT_EQ(morph_.m_nX, kMorphSkippedX);
  const std::vector<uint8_t> first = BackPixels();
  EXPECT_EQ(StepLater(), -1);
  EXPECT_EQ(BackPixels(), first);
}

// Stop returns 1 only when a started transition was ended, so calling it before Start or twice
// does no harm and gives 0.
TEST_F(MorphTransitionTest, StopFreesTheFigureAndStopsTheSoundButKeepsItLoaded) {
  EXPECT_EQ(morph_.Stop(), 0);
  morph_.Start(wnd_.get());
  EXPECT_EQ(morph_.Stop(), 1);
  EXPECT_EQ(morph_.m_pSprite, nullptr);
  EXPECT_FALSE(morph_.m_bStarted);
  EXPECT_FALSE(Sound().IsPlaying(morph_.m_strSound));
  EXPECT_NE(Sound().FindWave(morph_.m_strSound), nullptr);
  EXPECT_EQ(morph_.Stop(), 0);
  // The next transition starts again from the left, the guide where it was.
  CMorphTransition::s_nGuideFrame = 3;
  morph_.m_nX = 420;
  EXPECT_EQ(morph_.Start(wnd_.get()), 1);
  EXPECT_EQ(morph_.m_nX, kMorphStartX);
  EXPECT_EQ(CMorphTransition::s_nGuideFrame, 3);
}

// Start still returns 1 when neither the sprite nor the sound can be read, and the walk goes on at
// its usual pace, so a missing file cannot hold up the change of scene.
TEST_F(MorphTransitionTest, MissingFilesDrawOnlyTheGuide) {
  CMorphTransition other;
  other.m_strSprite = "..\\paperres\\public\\absent.rr";
  other.m_strSound = "..\\wav\\public\\absent.wav";
  EXPECT_EQ(other.Start(wnd_.get()), 1);
  plat::clock::AdvanceVirtual(101);
  EXPECT_EQ(other.Step(), 0);
  EXPECT_EQ(other.m_nX, kMorphStartX + 5);
  EXPECT_TRUE(AllBlackExcept({plat::Rect{other.m_nX + 60, 200, other.m_nX + 70, 206}}));
  EXPECT_EQ(other.Stop(), 1);
}

// There is no window here, so Step must return before it uses one.
TEST(MorphTransitionAlone, StepBeforeAnyStartEndsAtOnce) {
  CMorphTransition morph;
  EXPECT_EQ(morph.Step(), -1);
  EXPECT_EQ(morph.Stop(), 0);
}

}  // namespace
