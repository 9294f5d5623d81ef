// The goose story with a scripted sound fake: the game's introduction and
// question, the hand-over and its skip, the branches after a won and a
// lost game, the final question and the menu's game item.
#include "engine/sprite.h"
#include "tests/scenes2/goose_scene_fixture.h"

namespace {

using namespace scene2;

// These tests steer the scene from state to state as a player would and check the state, the
// narrations logged and the window's sub mode. Narrations end when the test removes them from the
// sound fake, which is how TellUntilStateLeaves moves a telling state on. A question takes another
// path: frames run until its step reaches phase 2, then a click gives the answer and one more
// frame lets the story follow it. The progress flags decide which introductions may still start,
// so each test sets them before it walks or waits.
constexpr plat::Point kMiddle{320, 100};
const plat::Rect kYes = kYesNoQuestions[QuestionGame].yes;
// Also clicked for the replay question in states 21 and 17, so its middle has to lie inside that
// question's No as well.
const plat::Rect kNo = kYesNoQuestions[QuestionGame].no;

class GooseStoryTest : public GooseSceneTest {
 protected:
  // In the pond at the game's window, the introduction's flight flown.
  void ToTheGameQuestion() {
    // The fifth flag is left alone: state 11 is the one introduction that still has to run.
    for (int f = 0; f < 4; ++f) Progress()[f] = 1;
    EnterAt(910);
    Point(kMiddle.x, kMiddle.y);
    // The guide starts 120 right of the walker, at 1030, and flies to 1018: 12 pixels at 8 a frame
    // take two frames, well inside the limit of 200.
    for (int i = 0; i < 200 && scene_->m_nStoryState != 11; ++i) Frame(25);
    ASSERT_EQ(scene_->m_nStoryState, 11);
    TellUntilStateLeaves(11);
    ASSERT_EQ(scene_->m_nStoryState, 12);
    EXPECT_EQ(Progress()[goose::kGameAvailableFlag], 1u);
    // The panel opens, then the question is asked.
    for (int i = 0; i < 50 && scene_->RunStep(12, OpPhase) < 2; ++i) Frame(110);
  }
  // Plays the part of the finished game: the result flags and the sub mode are set first, then one
  // frame lets the scene find them and enter state 16 after a win or 20 after a loss.
  void WinOrLose(bool won) {
    wnd_->m_bMiniGameOver = 1;
    wnd_->m_bMiniGameWon = won ? 1 : 0;
    wnd_->m_nSubMode = SubStory;
    Frame();
  }
};

TEST_F(GooseStoryTest, TheGameIsIntroducedAskedForAndHandedOverAfterItsLastWords) {
  sound_.log.clear();
  ToTheGameQuestion();
  // The prefix takes in D2_01 to D2_09 and leaves out D2_10 and later.
  const std::vector<std::string> intro = Narrated("D2_0");
  // Must stop the test when it fails, because the next check reads seven elements from the start
  // of the list.
  ASSERT_GE(intro.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(intro.begin(), intro.begin() + 7),
            (std::vector<std::string>{"D2_01.wav", "D2_02.wav", "D2_03.wav", "D2_04.wav", "D2_05.wav", "D2_06.wav",
                                      "D2_07.wav"}));
  Click(kYes);
  Frame();
  EXPECT_EQ(scene_->m_nStoryState, 14);
  TellUntilStateLeaves(14);
  EXPECT_EQ(scene_->m_nStoryState, 15);
  Frames(2);
  EXPECT_TRUE(sound_.Played("D2_15.wav"));
  // A click anywhere skips the rest; the game starts on the next frame.
  Click(600, 20);
  // The click itself does not change the state; the hand-over happens in the frame that follows.
  EXPECT_EQ(scene_->m_nStoryState, 15);
  Frame();
  EXPECT_EQ(wnd_->m_nSubMode, SubMiniGame);
  EXPECT_EQ(scene_->m_nStoryState, 0);
  // Proves that the click cut the telling short instead of letting it run to its end.
  EXPECT_FALSE(sound_.Played("D2_16.wav"));
  // resumeX is unsigned while the walker's x is signed, hence the conversion before comparing.
  EXPECT_EQ(wnd_->m_currentUser.resumeX, uint32_t(scene_->m_nWalkerX));
}

TEST_F(GooseStoryTest, DecliningTheGameReturnsToTheWalk) {
  ToTheGameQuestion();
  Click(kNo);
  Frame();
  EXPECT_EQ(scene_->m_nStoryState, 13);
  TellUntilStateLeaves(13);
  EXPECT_EQ(scene_->m_nStoryState, 0);
  EXPECT_TRUE(sound_.Played("D2_10.wav"));
  EXPECT_TRUE(sound_.Played("D2_11.wav"));
}

TEST_F(GooseStoryTest, AfterAWinOrALossTheReplayQuestionsNoLeadsToTheFinalQuestion) {
  struct Case {
    bool won;
    int resultState;
    int questionState;
    int farewellState;
    std::vector<std::string> farewell;
  } cases[] = {
      {true, 16, 17, 19, {"D2_24.wav", "D2_25.wav", "D2_26.wav"}},
      {false, 20, 21, 23, {"D2_29.wav", "D2_25.wav", "D2_26.wav"}},
  };
  for (const Case& c : cases) {
    // With every introduction marked as told, none can start in place of the result state.
    TellAll();
    EnterAt(900);
    Frame();
    WinOrLose(c.won);
    EXPECT_EQ(scene_->m_nStoryState, c.resultState);
    TellUntilStateLeaves(c.resultState);
    ASSERT_EQ(scene_->m_nStoryState, c.questionState);
    for (int i = 0; i < 50 && scene_->RunStep(c.questionState, OpPhase) < 2; ++i) Frame(110);
    // Drops the result's and the question's narrations, so that the list below holds the farewell
    // alone.
    sound_.log.clear();
    Click(kNo);
    Frame();
    EXPECT_EQ(scene_->m_nStoryState, c.farewellState);
    TellUntilStateLeaves(c.farewellState);
    EXPECT_EQ(Narrated("D2_"), c.farewell);
    EXPECT_EQ(scene_->m_nStoryState, StateFinalChoice);
    scene_->Leave();
    // Both cases share one scene and one window, so the second has to start from a reset state.
    ResetScenes2State();
  }
}

TEST_F(GooseStoryTest, TheFinalQuestionsAnswers) {
  struct Case {
    plat::Point click;
    int expectSubMode;
    int expectLesson;
  } cases[] = {
      {{300, 260}, SubLesson, 30},
      {{380, 255}, SubLesson, 5},
      {{400, 320}, SubStory, -1},  // inside the panel but outside both answers: walk on
  };
  for (const Case& c : cases) {
    TellAll();
    EnterAt(900);
    // An earlier case has opened a lesson. Without putting these three back, the last case could
    // not show that SubStory and -1 mean no lesson was opened.
    wnd_->m_nSubModeDepth = 0;
    wnd_->m_nSubMode = SubStory;
    wnd_->m_nLessonId = -1;
    Frame();
    // Started directly, without the game and the replay question that normally lead here.
    scene_->StartState(StateFinalChoice);
    Frames(3, 110);
    Click(c.click.x, c.click.y);
    Frame();
    EXPECT_EQ(wnd_->m_nSubMode, c.expectSubMode) << c.click.x;
    EXPECT_EQ(wnd_->m_nLessonId, c.expectLesson) << c.click.x;
    EXPECT_EQ(scene_->m_nStoryState, 0);
    scene_->Leave();
  }
}

TEST_F(GooseStoryTest, TheMenusGameItemJumpsIntoThePondAndWalkingOnReturns) {
  EnterAt(100);
  Frame();
  scene_->m_nMenuState = MenuMainPanel;
  const plat::Rect game = *wnd_->m_prcMenuItem[MenuGame];
  // Without the game's flag nothing happens and the menu stays open.
  Click(game);
  EXPECT_EQ(scene_->m_nStoryState, 0);
  EXPECT_EQ(scene_->m_nMenuState, MenuMainPanel);
  Progress()[goose::kGameAvailableFlag] = 1;
  Click(game);
  EXPECT_EQ(scene_->m_nStoryState, StateReplay);
  EXPECT_EQ(scene_->m_nWalkerX, 880);
  // The camera stands 240 left of the walker: 880 - 240 = 640.
  EXPECT_EQ(scene_->m_nScrollX, 640);
  TellUntilStateLeaves(StateReplay);
  EXPECT_TRUE(sound_.Played("D2_23.wav"));
  EXPECT_EQ(wnd_->m_nSubMode, SubMiniGame);
  EXPECT_EQ(scene_->m_nMenuState, MenuClosed);
  // Back from a lost game, no replay, then walk on: back where the walker was.
  WinOrLose(false);
  // The same path as after any lost game: result 20, question 21, farewell 23, then the final
  // question.
  TellUntilStateLeaves(20);
  for (int i = 0; i < 50 && scene_->RunStep(21, OpPhase) < 2; ++i) Frame(110);
  Click(kNo);
  Frame();
  TellUntilStateLeaves(23);
  ASSERT_EQ(scene_->m_nStoryState, StateFinalChoice);
  Frames(3, 110);
  Click(600, 450);
  Frame();
  EXPECT_EQ(scene_->m_nWalkerX, 100);
  // 100 - 240 would be -140; the camera stops at the world's left end, 0.
  EXPECT_EQ(scene_->m_nScrollX, 0);
  // Out of the pond the gosling turns back.
  EXPECT_EQ(scene_->m_nStoryState, 26);
}

TEST_F(GooseStoryTest, AStoryPointsStoryAsksForItsLesson) {
  TellAll();
  EnterAt(1354);
  scene_->m_nScrollX = 1100;
  Frame();
  scene_->StartState(3);
  sound_.log.clear();
  TellUntilStateLeaves(3);
  // The underscore in the prefix keeps D3-1-Bsa.wav out of this list, so that sound is checked on
  // its own.
  EXPECT_EQ(Narrated("D3_"),
            (std::vector<std::string>{"D3_05.wav", "D3_06.wav", "D3_07.wav", "D3_08.wav", "D3_09.wav"}));
  EXPECT_TRUE(sound_.Played("D3-1-Bsa.wav"));
  ASSERT_EQ(scene_->m_nStoryState, StateAskLesson);
  // The lesson is already chosen while the question is still open; the answer only decides whether
  // it is opened.
  EXPECT_EQ(wnd_->m_nLessonId, 8);
  // TellUntilStateLeaves would not do here, as it runs until the state changes, and this state has
  // to stay until the click. The spoken question is therefore ended by hand on each pass.
  for (int i = 0; i < 50 && scene_->RunStep(StateAskLesson, OpPhase) < 2; ++i) {
    sound_.Finish("q1.wav");
    Frame(110);
  }
  Click(kYesNoQuestions[QuestionLesson].no);
  Frame();
  EXPECT_EQ(scene_->m_nStoryState, 0);
  EXPECT_EQ(wnd_->m_nSubMode, SubStory);
}

}  // namespace
