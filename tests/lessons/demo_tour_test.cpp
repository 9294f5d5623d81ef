// The narrated tours of the model and lesson screens: the first visit
// starts them and later visits do not, every state in turn as its
// narration ends, a key or click ends a tour on the next frame, and a
// narration that cannot be played passes at once.
#include <gtest/gtest.h>

#include "engine/sound_manager.h"
#include "lessons/narrated_tour.h"
#include "lessons/teach_screen.h"
#include "tests/lessons/model_screen_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

std::string Narration(const char* name) { return std::string(kTourNarrationFolder) + name; }

using ModelTourTest = ModelScreenTest;

// The scripted end of a narration: the test stops it, as if it had ended.
void EndNarration(CSoundManager& sound, const TourTable& tour, int k) { sound.StopWave(TourNarrationPath(tour, k)); }

TEST_F(ModelTourTest, TheFirstVisitWalksEveryStateAsItsNarrationEndsAndLaterVisitsStartNone) {
  TraceCapture trace;
  Frame();
  ASSERT_TRUE(Screen().DemoActive());
  EXPECT_FALSE(CDirectCursor::IsShown());
  CSoundManager& sound = *wnd_->m_pSoundManager;
  const TourProgress& tour = TheLessonsState().modelTour;
  EXPECT_EQ(tour.state, 1);
  EXPECT_TRUE(sound.IsPlaying(Narration("t_01.wav")));
  for (int s = 1; s < kModelTourNarrations + 1; ++s) {
    SCOPED_TRACE(s);
    Frame();
    EXPECT_EQ(tour.state, s) << "a state holds while its narration plays";
    const TourView view = kModelTourStates[s].view;
    if (view != TourPictures) {
      EXPECT_EQ(Screen().MapScroll(), view == TourMapSecondHalf ? kHalfWidth : 0);
    }
    EXPECT_EQ(Screen().ShowsMap(), true) << "the tour shows the picture page without leaving the map";
    EndNarration(sound, kModelTour, s - 1);
    Frame();
    if (s < kModelTourNarrations) {
      EXPECT_TRUE(sound.IsPlaying(TourNarrationPath(kModelTour, s)));
    }
  }
  EXPECT_FALSE(Screen().DemoActive());
  EXPECT_TRUE(CDirectCursor::IsShown());
  EXPECT_EQ(Screen().MapScroll(), 0);
  EXPECT_EQ(wnd_->m_pSharedSprite[SpriteSst]->m_nFrame, 0);
  for (int k = 0; k < kModelTourNarrations; ++k) EXPECT_FALSE(sound.FindWave(TourNarrationPath(kModelTour, k))) << k;

  Click(McBack);
  Frame();
  EXPECT_FALSE(Screen().DemoActive()) << "the second visit starts no tour";
  // The demo button starts it again.
  Click(McDemo);
  EXPECT_TRUE(Screen().DemoActive());
  EXPECT_EQ(tour.state, 0);
}

TEST_F(ModelTourTest, AKeyOrAClickEndsTheTourOnTheNextFrame) {
  Frame();
  Frame();
  ASSERT_TRUE(Screen().DemoActive());
  Screen().OnKeyDown('A', 1, 0);
  EXPECT_TRUE(Screen().DemoActive());
  Frame();
  EXPECT_FALSE(Screen().DemoActive());
  EXPECT_FALSE(wnd_->m_pSoundManager->IsPlaying(Narration("t_01.wav")));
  EXPECT_TRUE(CDirectCursor::IsShown());
  // The hover handling is back.
  const plat::Point back = Centre(kModelRects[McBack]);
  Hover(back);
  Frame();

  Click(McDemo);
  Frame();
  ASSERT_TRUE(Screen().DemoActive());
  Click(McBack);  // a click during the tour only stops it
  EXPECT_TRUE(Screen().Entered());
  Frame();
  EXPECT_FALSE(Screen().DemoActive());
  EXPECT_TRUE(Screen().ShowsMap());
}

TEST_F(ModelTourTest, ANarrationThatCannotBePlayedPassesAtOnce) {
  OpenMap();
  CSoundManager& sound = *wnd_->m_pSoundManager;
  const char* const files[] = {"t_01.wav", "absent.wav", "t_05.wav"};
  const TourStop states[4] = {};
  const TourTable tour{files, states, 3};
  TourProgress p;
  StartTour(p);
  StepTourChain(p, tour, &sound);
  EXPECT_EQ(p.state, 1);
  StepTourChain(p, tour, &sound);
  EXPECT_EQ(p.state, 1) << "waits while t_01 plays";
  EndNarration(sound, tour, 0);
  StepTourChain(p, tour, &sound);  // starts the absent one
  EXPECT_EQ(p.state, 2);
  StepTourChain(p, tour, &sound);  // which is not playing: on at once
  EXPECT_EQ(p.state, 3);
  EXPECT_TRUE(sound.IsPlaying(Narration("t_05.wav")));
  EndNarration(sound, tour, 2);
  StepTourChain(p, tour, &sound);
  EXPECT_TRUE(TourOver(p, tour));
}

// The lesson screen's tour on its own window.
class TeachTourTest : public MainWndOnTree {
 protected:
  void SetUp() override {
    ResetLessonsState();
    MainWndOnTree::SetUp();
    wnd_->m_nScreenMode = ModeStart;
    wnd_->m_nSubMode = SubLesson;
    wnd_->UpdateFrame();
    screen_ = std::make_unique<CTeachScreen>();
  }
  void TearDown() override {
    screen_.reset();
    MainWndOnTree::TearDown();
  }
  void Frame() {
    Advance(21);
    screen_->Enter(wnd_);
    screen_->Update();
  }
  std::unique_ptr<CTeachScreen> screen_;
};

TEST_F(TeachTourTest, TheFirstVisitTourStepsThroughItsStatesWithoutTurningThePage) {
  Frame();
  ASSERT_TRUE(screen_->DemoActive());
  CSoundManager& sound = *wnd_->m_pSoundManager;
  const TourProgress& tour = TheLessonsState().teachTour;
  for (int s = 1; s < kTeachTourNarrations + 1; ++s) {
    SCOPED_TRACE(s);
    Frame();
    EXPECT_EQ(tour.state, s);
    EXPECT_EQ(screen_->Page(), PageLesson) << "the chart and size states draw over the page only";
    EndNarration(sound, kTeachTour, s - 1);
    Frame();
  }
  EXPECT_FALSE(screen_->DemoActive());
  EXPECT_TRUE(CDirectCursor::IsShown());
  for (int k = 0; k < kTeachTourNarrations; ++k) EXPECT_FALSE(sound.FindWave(TourNarrationPath(kTeachTour, k))) << k;
  screen_->Leave();
  Frame();
  EXPECT_FALSE(screen_->DemoActive());
}

TEST_F(TeachTourTest, AKeyEndsTheTourAndTheDemoButtonStartsItAgain) {
  Frame();
  Frame();
  ASSERT_TRUE(screen_->DemoActive());
  screen_->OnKeyDown(' ', 1, 0);
  Frame();
  EXPECT_FALSE(screen_->DemoActive());
  EXPECT_FALSE(wnd_->m_pSoundManager->IsPlaying(Narration("t_08_1.wav")));
  const plat::Rect& demo = kTeachRects[CtlDemo];
  screen_->OnClick(0, demo.left + 5, demo.top + 5);
  EXPECT_TRUE(screen_->DemoActive());
  EXPECT_EQ(TheLessonsState().teachTour.state, 0);
  screen_->OnClick(0, 320, 240);  // any click stops it
  Frame();
  EXPECT_FALSE(screen_->DemoActive());
}

}  // namespace
