// The questions: their answer areas, the words spoken under the pointer
// once the question has been asked, the final choice's rest of 500 ms,
// and the story state kept across a game and a lesson.
#include "tests/scenes2/fox_scene_fixture.h"

namespace {

using namespace scene2;

class QuestionTest : public FoxSceneTest {
 protected:
  void SetUp() override {
    FoxSceneTest::SetUp();
    for (int f = 0; f < 4; ++f) Progress()[f] = 1;
    EnterAt(1238);
    Point(320, 20);
    sound_.log.clear();
  }
  // Asks the question of `state` and lets its narration end.
  void Asked(int state, const std::string& narration) {
    scene_->StartState(state);
    Frame();
    sound_.Finish(narration);
    Frame();
    ASSERT_EQ(scene_->RunStep(state, OpPhase), 2);
  }
  void Hover(int x, int y) {
    Point(x, y);
    scene_->OnMouseMove(0, x, y);
  }
};

TEST_F(QuestionTest, EachQuestionTakesClicksInItsAnswerAreasOnly) {
  struct Case {
    int state;
    plat::Point click;
    int expectState;  // after the next frame
    int expectSubMode;
    int expectLesson;  // -1: not checked
  };
  const Case cases[] = {
      {12, {55, 225}, 14, SubStory, -1},  {12, {173, 333}, 14, SubStory, -1}, {12, {174, 334}, 12, SubStory, -1},
      {12, {491, 292}, 13, SubStory, -1}, {12, {320, 240}, 12, SubStory, -1}, {17, {609, 400}, 19, SubStory, -1},
      {27, {277, 245}, 0, SubLesson, 25}, {27, {341, 325}, 27, SubStory, -1}, {27, {412, 319}, 0, SubStory, -1},
      {24, {284, 228}, 0, SubLesson, 22}, {24, {364, 229}, 0, SubLesson, 16}, {24, {318, 295}, 0, SubLesson, 12},
      {24, {10, 10}, 0, SubStory, -1},
  };
  for (const Case& c : cases) {
    wnd_->m_nSubMode = SubStory;
    wnd_->m_nSubModeDepth = 0;
    wnd_->m_nLessonId = 25;  // as the heron's story leaves it
    scene_->StartState(c.state);
    Frame();
    Click(c.click.x, c.click.y);
    Frame();
    EXPECT_EQ(scene_->m_nStoryState, c.expectState) << c.state << " at " << c.click.x << "," << c.click.y;
    EXPECT_EQ(wnd_->m_nSubMode, c.expectSubMode) << c.state << " at " << c.click.x << "," << c.click.y;
    if (c.expectLesson >= 0) {
      EXPECT_EQ(wnd_->m_nLessonId, c.expectLesson) << c.state;
    }
    scene_->m_nStoryState = StateFree;
  }
}

TEST_F(QuestionTest, AnAnswerWhileTheQuestionSpeaksSilencesIt) {
  scene_->StartState(StateAskLesson);
  Frame();
  EXPECT_TRUE(sound_.IsPlaying("q1.wav"));
  EXPECT_TRUE(sound_.Played("e-1sa.wav"));
  sound_.Finish("e-1sa.wav");
  Frame();
  EXPECT_EQ(sound_.Count("remove e-1sa.wav"), 1);  // let go of once heard
  Click(kYesNoQuestions[QuestionLesson].yes);
  EXPECT_FALSE(sound_.IsPlaying("q1.wav"));
  EXPECT_EQ(sound_.Count("remove q1.wav"), 1);
  Frame();
  EXPECT_TRUE(sound_.Played("e-1sb.wav"));
  EXPECT_EQ(wnd_->m_nSubMode, SubLesson);
  EXPECT_EQ(scene_->m_bReturnFromLesson, 1);
}

TEST_F(QuestionTest, TheAnswerWordsWaitForTheQuestionAndSpeakOncePerVisitOfTheirArea) {
  const YesNoQuestion& q = kYesNoQuestions[QuestionGame];
  scene_->StartState(12);
  Frame();
  Hover(q.yes.left + 5, q.yes.top + 5);
  EXPECT_FALSE(sound_.Played("yes.wav"));  // the question still speaks
  sound_.Finish("f2_05.wav");
  Frame();
  Hover(q.yes.left + 5, q.yes.top + 5);
  EXPECT_EQ(sound_.Count("play E2-8-Dsb.wav"), 1);
  EXPECT_EQ(sound_.Count("play yes.wav"), 1);
  sound_.Finish("yes.wav");
  Hover(q.yes.left + 6, q.yes.top + 6);
  EXPECT_EQ(sound_.Count("play yes.wav"), 1);  // still in the area: once
  Hover(q.no.left + 5, q.no.top + 5);
  EXPECT_EQ(sound_.Count("play no.wav"), 1);
  sound_.Finish("no.wav");
  Hover(320, 100);
  Hover(q.no.left + 5, q.no.top + 5);
  EXPECT_EQ(sound_.Count("play no.wav"), 2);  // left and came back
}

TEST_F(QuestionTest, EachQuestionSpeaksItsOwnWords) {
  struct Case {
    int state;
    const char* narration;
    QuestionKind kind;
    const char* yes;
  };
  for (const Case& c :
       {Case{17, "q2.wav", QuestionReplay, "yes2.wav"}, Case{27, "q1.wav", QuestionLesson, "yes1.wav"}}) {
    Asked(c.state, c.narration);
    const plat::Rect& yes = kYesNoQuestions[c.kind].yes;
    Hover(yes.left + 2, yes.top + 2);
    EXPECT_TRUE(sound_.Played(c.yes)) << c.state;
    Hover(320, 100);
    scene_->m_nStoryState = StateFree;
  }
}

TEST_F(QuestionTest, TheFinalChoiceSpeaksAfterTheRestOf500Ms) {
  Asked(StateFinalChoice, "q1.wav");
  const plat::Rect& second = kFinalHoverAreas[1];
  Hover(second.left + 3, second.top + 3);
  EXPECT_EQ(scene_->m_bHoverChoice, (std::array<int, 3>{0, 1, 0}));
  Advance(500);
  Hover(second.left + 4, second.top + 4);
  EXPECT_FALSE(sound_.Played("yes1.wav"));
  Advance(1);
  Hover(second.left + 4, second.top + 4);
  EXPECT_EQ(sound_.Count("play yes1.wav"), 1);
  sound_.Finish("yes1.wav");
  Advance(600);
  Hover(second.left + 5, second.top + 5);
  EXPECT_EQ(sound_.Count("play yes1.wav"), 1);  // once
  // The panel around the models has its own word.
  Hover(kFinalPanelArea.left + 2, kFinalPanelArea.top + 2);
  EXPECT_EQ(scene_->m_bHoverChoice, (std::array<int, 3>{0, 0, 0}));
  Advance(501);
  Hover(kFinalPanelArea.left + 2, kFinalPanelArea.top + 2);
  EXPECT_EQ(sound_.Count("play no1.wav"), 1);
  // Off the panel and back onto a model: it speaks again.
  Hover(10, 10);
  Hover(second.left + 3, second.top + 3);
  Advance(501);
  Hover(second.left + 3, second.top + 3);
  EXPECT_EQ(sound_.Count("play yes1.wav"), 2);
}

TEST_F(QuestionTest, AfterAGameFromTheMenuTheLessonReturnsToWhereTheMenuWasUsed) {
  scene_->m_bFacingRight = 0;
  scene_->m_nMenuState = MenuMainPanel;
  const int scroll = scene_->m_nScrollX;
  Click(*wnd_->m_prcMenuItem[MenuGame]);
  EXPECT_EQ(scene_->m_saved.valid, 1);
  EXPECT_EQ(scene_->m_nStoryState, StateReplay);
  EXPECT_EQ(scene_->m_nWalkerX, fox::kGameJumpWalkerX);
  Frame();
  ASSERT_EQ(wnd_->m_nSubMode, SubMiniGame);
  EXPECT_EQ(scene_->m_nMenuState, MenuClosed);
  // The game is won; its result pops back to the story.
  wnd_->m_bMiniGameOver = 1;
  wnd_->m_bMiniGameWon = 1;
  wnd_->m_nSubMode = SubStory;
  wnd_->m_nSubModeDepth = 0;
  Frame();
  EXPECT_EQ(scene_->m_nStoryState, StateGameWon);
  TellUntilStateLeaves(StateGameWon);
  ASSERT_EQ(scene_->m_nStoryState, 17);
  Frame();
  Click(kYesNoQuestions[QuestionReplay].no);
  Frame();
  TellUntilStateLeaves(19);
  ASSERT_EQ(scene_->m_nStoryState, StateFinalChoice);
  Frame();
  Click(kFinalAnswerAreas[0]);
  sound_.log.clear();
  Frame();
  // To the lesson of the first model, and ready for the way back.
  EXPECT_EQ(wnd_->m_nSubMode, SubLesson);
  EXPECT_EQ(wnd_->m_nLessonId, fox::kFinalModels[0]);
  EXPECT_EQ(scene_->m_nWalkerX, 1238);
  EXPECT_EQ(scene_->m_nScrollX, scroll);
  EXPECT_EQ(scene_->m_bFacingRight, 0);
  EXPECT_EQ(scene_->m_nStoryState, StateFree);
  EXPECT_EQ(scene_->m_nFoxMode, -1);
  EXPECT_EQ(scene_->m_saved.valid, 0);
  // The lesson ends: the next Enter starts the music and the loop again.
  wnd_->m_nSubMode = SubStory;
  Frame();
  EXPECT_EQ(sound_.Count("play back.wav loop music"), 1);
  EXPECT_EQ(sound_.Count("play f1-1asc.wav loop"), 1);
  EXPECT_EQ(scene_->m_bReturnFromLesson, 0);
}

TEST_F(QuestionTest, WalkingOnAfterTheFinalChoiceDependsOnHowTheGameBegan) {
  // From the menu: back to where the menu was used.
  scene_->m_nMenuState = MenuMainPanel;
  Click(*wnd_->m_prcMenuItem[MenuGame]);
  scene_->StartState(StateFinalChoice);
  Frame();
  Click(10, 10);
  Frame();
  EXPECT_EQ(scene_->m_nWalkerX, 1238);
  EXPECT_EQ(scene_->m_nStoryState, StateFree);
  EXPECT_EQ(scene_->m_nMenuState, MenuClosed);
  EXPECT_EQ(scene_->m_nWalkOff, -1);
  // Through the story nothing was saved: the walk-off starts.
  scene_->m_nWalkerX = 656;
  scene_->StartState(StateFinalChoice);
  Frame();
  Click(10, 10);
  Frame();
  EXPECT_EQ(scene_->m_nWalkOff, 1);
  EXPECT_EQ(scene_->m_nStoryState, StateFree);
}

TEST_F(QuestionTest, TheStoryPointsObjectGoesStraightToItsLesson) {
  scene_->StartState(3);
  Frame();
  const plat::Rect& heron = fox::kWorldRects[1];
  Click(heron.left + 10 - scene_->m_nScrollX, heron.top + 10);
  EXPECT_EQ(scene_->m_nStoryState, StateFree);
  EXPECT_EQ(wnd_->m_nSubMode, SubLesson);
  EXPECT_EQ(wnd_->m_nLessonId, 25);
  EXPECT_EQ(scene_->m_bReturnFromLesson, 1);
}

}  // namespace
