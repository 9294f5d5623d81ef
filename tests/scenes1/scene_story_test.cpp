// The figures' stories in the hawk scene: the proximity windows, clicks
// on told and untold figures, the retell's chain into the lesson question,
// the panels and what each press on them does.
#include <gtest/gtest.h>

#include "engine/sound_manager.h"
#include "tests/scenes1/scene_fixture.h"
#include "tests/support/script_steps.h"
#include "tests/support/trace_capture.h"

namespace {

// Turns presses, pointer moves and the avatar's place into stories, panels and lessons, all in the
// hawk scene. SetUp enters that mode and draws one frame, so a test begins with figures that have
// a state. A test then sets the scene's members by hand, calls one handler such as HandlePress or
// DrawChoicePanel, and reads the result in the scene's flags, the window's sub mode and lesson id,
// and the waves the sound manager holds.
class SceneStoryTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterMode(ModeHawk);
    Frame();  // the figures take their first states
  }
  // The middle of figure i's frame on the screen.
  POINT FigureCentre(int i) {
    RECT r;
    Hawk().GetFrameScreenRect(&r, Hawk().m_figures[size_t(i)].hotSpot, kHawkFigures[i].sprite);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // True while the sound manager still holds a wave under this path, so a wave that was stopped
  // and taken away counts as not played. The tests use both sides of this: they remove a wave to
  // see whether it is started afresh.
  bool Played(const char* path) {
    CSoundManager* s = wnd_->m_pSoundManager.get();
    return s && s->FindWave(path) != nullptr;
  }
  static POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
};

struct WindowCase {
  int figure;
  int avatarX;
  bool starts;
};

class ProximityTest : public SceneStoryTest, public ::testing::WithParamInterface<WindowCase> {};

// Both ends of a window are outside it. The cock's reaches 30 px left and 100 px right of its hot
// spot (47 - 30 = 17, 47 + 100 = 147), the dog's 100 and 140 (419 - 100 = 319, 419 + 140 = 559).
TEST_P(ProximityTest, AStoryStartsOnlyStrictlyInsideItsFiguresWindow) {
  const WindowCase& c = GetParam();
  Hawk().m_nAvatarX = c.avatarX;
  // Called directly and not through Frame, so that no walking moves the avatar off the tested x
  // first.
  Hawk().RunProximityTriggers({});
  const StoryFigure& f = kHawkFigures[c.figure];
  EXPECT_EQ(Hawk().m_bStoryActive != 0, c.starts);
  EXPECT_EQ(Hawk().m_nStoryId, c.starts ? f.story : 0);
  // The figure counts as told from the moment its story starts, not from its end.
  EXPECT_EQ(Hawk().m_progress[size_t(f.progressFlag)] != 0, c.starts);
  EXPECT_EQ(Hawk().m_bAutoWalk != 0, c.starts);
}

// The cock's hot spot starts at x 47 (window 17..147), the dog's at 419
// (window 319..559).
INSTANTIATE_TEST_SUITE_P(Windows, ProximityTest,
                         ::testing::Values(WindowCase{0, 17, false}, WindowCase{0, 18, true}, WindowCase{0, 146, true},
                                           WindowCase{0, 147, false}, WindowCase{1, 319, false},
                                           WindowCase{1, 320, true}, WindowCase{1, 558, true},
                                           WindowCase{1, 559, false}));

// State -1 stands for a figure not placed yet. The first frame gives it state 0 and skips its
// trigger although x 100 lies inside 17..147; the second frame starts story 4.
TEST_F(SceneStoryTest, AFigureJustPlacedSitsOutTheTriggersOfItsFirstFrame) {
  Hawk().m_nAvatarX = 100;
  Hawk().m_figures[0].anim.m_nState = -1;
  Frame();
  EXPECT_EQ(Hawk().m_figures[0].anim.m_nState, 0);
  EXPECT_EQ(Hawk().m_bStoryActive, 0);
  Frame();
  EXPECT_EQ(Hawk().m_nStoryId, 4);
}

TEST_F(SceneStoryTest, AnUntoldFigureIgnoresAClickAndTheTriggersRestThatFrame) {
  const POINT p = FigureCentre(0);
  EXPECT_FALSE(Hawk().HandlePress(p.x, p.y));
  EXPECT_EQ(Hawk().m_bRetellPending, 0);
  EXPECT_EQ(Hawk().m_nStoryId, 0);
}

// The first press on a told figure starts the walk to a retell, and a second press while that is
// pending skips the telling. The question's story is still recorded as 4, though its panel never
// opens.
TEST_F(SceneStoryTest, ATwiceClickedToldFigureOpensItsLessonWithoutTheQuestion) {
  Hawk().m_progress[0] = 1;
  const POINT p = FigureCentre(0);
  EXPECT_TRUE(Hawk().HandlePress(p.x, p.y));
  EXPECT_EQ(Hawk().m_bRetellPending, 1);
  EXPECT_EQ(Hawk().m_nStoryId, 4);
  EXPECT_EQ(Hawk().m_bAutoWalk, 1);
  EXPECT_FALSE(Hawk().HandlePress(p.x, p.y));
  EXPECT_EQ(wnd_->m_nSubMode, SubLesson);
  EXPECT_EQ(wnd_->m_nLessonId, kHawkFigures[0].model);
  EXPECT_EQ(Hawk().m_nQuestionStory, 4);
  EXPECT_EQ(Hawk().m_bRetellPending, 0);
  EXPECT_EQ(Hawk().m_bQuestionPanel, 0);
}

TEST_F(SceneStoryTest, TheRetellNarratesItsChainAndEndsInTheQuestion) {
  TraceCapture trace;
  Hawk().m_progress[0] = 1;
  const POINT p = FigureCentre(0);
  Hawk().HandlePress(p.x, p.y);
  // The limit of 3000 frames makes a chain that never reaches its question fail at the assertion
  // below instead of hanging the run.
  for (int i = 0; i < 3000 && !Hawk().m_bQuestionPanel; ++i) Frame();
  ASSERT_EQ(Hawk().m_bQuestionPanel, 1);
  // Each narration in turn, each taken away once it has ended.
  const auto lines = trace.Lines();
  // Holds the place of the last stop line, so a narration must start after the one before it was
  // stopped. With -1 even the first line of the trace counts as later.
  int at = -1;
  for (const char* f : {"E1_05.wav", "E1_06.wav", "E1_07.wav"}) {
    const std::string path = std::string(kHawkNarrationFolder) + f;
    const int played = IndexOf(lines, "sound " + path + " loop=0 music=0", at);
    EXPECT_GT(played, at) << f;
    at = IndexOf(lines, "stop " + path, played);
    EXPECT_GT(at, played) << f;
  }
  EXPECT_TRUE(trace.Has(std::string("sound ") + kHawkCockEffect + " loop=0 music=0"));
  EXPECT_TRUE(Played(kQuestionAsk));
  EXPECT_TRUE(Played(kPanelOpensEffect));
  EXPECT_EQ(Hawk().m_nQuestionStory, 4);
  // The story is over by now, so its id is cleared; the panel keeps the number it needs in
  // m_nQuestionStory.
  EXPECT_EQ(Hawk().m_nStoryId, 0);
  EXPECT_EQ(Hawk().m_avatar.m_nState, 8);
}

TEST_F(SceneStoryTest, YesDuringTheQuestionStopsItAndOpensTheLesson) {
  Hawk().OpenQuestionPanel(4);
  // Without this check the missing wave further down would prove nothing, as it might never have
  // started.
  ASSERT_TRUE(wnd_->m_pSoundManager->IsPlaying(kQuestionAsk));
  const POINT yes = Centre(kAnswerYesRect);
  EXPECT_FALSE(Hawk().HandlePress(yes.x, yes.y));
  EXPECT_FALSE(Played(kQuestionAsk));
  EXPECT_EQ(Hawk().m_avatar.m_nState, 35);
  EXPECT_TRUE(Played(kAnswerEffect));
  EXPECT_EQ(Hawk().m_bQuestionPanel, 0);
  EXPECT_EQ(wnd_->m_nSubMode, SubLesson);
  // Stories and lessons are numbered apart: the question about story 4 opens lesson 6.
  EXPECT_EQ(wnd_->m_nLessonId, 6);
}

TEST_F(SceneStoryTest, NoClosesTheQuestionAndAPressBesideItKeepsItOpen) {
  Hawk().OpenQuestionPanel(4);
  EXPECT_FALSE(Hawk().HandlePress(100, 100));
  EXPECT_EQ(Hawk().m_bQuestionPanel, 1);
  const POINT no = Centre(kAnswerNoRect);
  EXPECT_FALSE(Hawk().HandlePress(no.x, no.y));
  EXPECT_EQ(Hawk().m_bQuestionPanel, 0);
  EXPECT_EQ(wnd_->m_nSubMode, SubStory);
}

TEST_F(SceneStoryTest, APressDuringTheHelpOnlyStopsTheHelp) {
  // A told figure under the pointer would normally begin a retell, so the press shows that the
  // help takes it first.
  Hawk().m_progress[0] = 1;
  Hawk().m_bHelpRequested = 1;
  Hawk().m_bWalkBlocked = 1;
  const POINT p = FigureCentre(0);
  EXPECT_FALSE(Hawk().HandlePress(p.x, p.y));
  EXPECT_EQ(Hawk().m_bHelpRequested, 0);
  EXPECT_EQ(Hawk().m_bWalkBlocked, 0);
  EXPECT_EQ(Hawk().m_bRetellPending, 0);
}

TEST_F(SceneStoryTest, TheChoicePanelClosesOnAnyPressAndOnlyAChoiceOpensALesson) {
  Hawk().OpenChoicePanel();
  Hawk().HandlePress(100, 400);
  EXPECT_EQ(Hawk().m_bChoicePanel, 0);
  EXPECT_EQ(Hawk().m_bWalkBlocked, 0);
  EXPECT_EQ(wnd_->m_nSubMode, SubStory);
  // The press beside the choices has closed the panel, so it must be opened again before a choice
  // can be pressed.
  Hawk().OpenChoicePanel();
  const ModelChoice& c = kHawkChoices[1];
  Hawk().HandlePress((c.left + c.right) / 2, (c.top + c.bottom) / 2);
  EXPECT_EQ(Hawk().m_bChoicePanel, 0);
  EXPECT_EQ(wnd_->m_nSubMode, SubLesson);
  EXPECT_EQ(wnd_->m_nLessonId, c.model);
}

// The hover value is the choice's index plus one, and 3 when the pointer is on neither.
// DrawChoicePanel compares it with the value of the draw before and speaks only on a change, so
// the last draw, still at 3, stays silent.
TEST_F(SceneStoryTest, MovingBetweenChoicesSpeaksEachAndLeavingSaysNoOnce) {
  Hawk().OpenChoicePanel();
  const ModelChoice& a = kHawkChoices[0];
  const ModelChoice& b = kHawkChoices[1];
  Hawk().pointerX = a.left + 5;
  Hawk().pointerY = a.top + 5;
  Hawk().DrawChoicePanel();
  EXPECT_EQ(Hawk().m_nChoiceHover, 1);
  EXPECT_TRUE(Played(kChoiceEnterEffect));
  // Both waves are taken away so that finding them after the next draw proves a new start.
  wnd_->m_pSoundManager->RemoveWave(kQuestionYes);
  wnd_->m_pSoundManager->RemoveWave(kChoiceEnterEffect);
  Hawk().pointerX = b.left + 5;
  Hawk().DrawChoicePanel();
  EXPECT_EQ(Hawk().m_nChoiceHover, 2);
  EXPECT_TRUE(Played(kQuestionYes));
  EXPECT_TRUE(Played(kChoiceEnterEffect));
  wnd_->m_pSoundManager->RemoveWave(kQuestionYes);
  Hawk().pointerX = 20;
  Hawk().DrawChoicePanel();
  EXPECT_EQ(Hawk().m_nChoiceHover, 3);
  EXPECT_TRUE(Played(kQuestionNo));
  wnd_->m_pSoundManager->RemoveWave(kQuestionNo);
  Hawk().DrawChoicePanel();
  EXPECT_FALSE(Played(kQuestionNo));
}

TEST_F(SceneStoryTest, TheIdleGuideOpensTheMenuAndABusyOneDoesNot) {
  const POINT g = Centre(Hawk().m_rcGuide);
  Hawk().m_bStoryActive = 1;
  Hawk().HandlePress(g.x, g.y);
  EXPECT_EQ(Hawk().m_menu.m_nState, MenuShut);
  Hawk().m_bStoryActive = 0;
  Hawk().HandlePress(g.x, g.y);
  EXPECT_EQ(Hawk().m_menu.m_nState, MenuOpening);
}

}  // namespace
