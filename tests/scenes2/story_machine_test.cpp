// The story machine's step protocol on the fox's steps, with a sound fake
// that ends each narration when the test says so.
#include <algorithm>

#include "tests/scenes2/fox_scene_fixture.h"

namespace {

using namespace scene2;

// Puts the walker at 1238 with the four introduction flags set and the pointer mid-picture, so
// that neither a walk nor an introduction disturbs the state a test starts. The log is cleared
// last, because entering writes the music and the loop into it.
class StoryMachineTest : public FoxSceneTest {
 protected:
  void SetUp() override {
    FoxSceneTest::SetUp();
    for (int f = 0; f < 4; ++f) Progress()[f] = 1;
    EnterAt(1238);
    Point(320, 100);
    sound_.log.clear();
  }
  bool Plays(const std::string& name) { return sound_.IsPlaying(name); }
};

TEST_F(StoryMachineTest, ANarrationChainStartsEachLineWhenThePreviousHasEnded) {
  // SetUp() has set this flag; clearing it lets the check at the end show that the step sets it.
  Progress()[fox::kIntroPoint3Flag] = 0;
  scene_->StartState(9);
  EXPECT_EQ(scene_->m_nStoryState, 9);
  EXPECT_FALSE(sound_.Played("f3_01.wav"));  // the start operation only resets
  Frame();
  EXPECT_TRUE(Plays("f3_01.wav"));
  Frames(3);
  EXPECT_FALSE(sound_.Played("f3_02.wav"));
  // While a line plays its poses are drawn: here G 0..5 and W 84..87.
  EXPECT_GE(scene_->m_nGuideAnimFrame, 0);
  EXPECT_LE(scene_->m_nGuideAnimFrame, 5);
  EXPECT_GE(scene_->m_nWalkerAnimFrame, 84);
  EXPECT_LE(scene_->m_nWalkerAnimFrame, 87);
  sound_.Finish("f3_01.wav");
  Frame();
  EXPECT_TRUE(Plays("f3_02.wav"));  // in the frame that saw the end
  sound_.Finish("f3_02.wav");
  Frame();
  sound_.Finish("f3_03.wav");
  // Finishing a sound changes nothing by itself: the step sees the end in its next frame.
  EXPECT_EQ(scene_->m_nStoryState, 9);
  Frame();
  EXPECT_EQ(scene_->m_nStoryState, StateFree);
  EXPECT_EQ(Progress()[fox::kIntroPoint3Flag], 1u);
  EXPECT_EQ(sound_.Count("play f3_01.wav"), 1);
}

TEST_F(StoryMachineTest, AMissingNarrationMovesTheChainOnInTheNextFrame) {
  sound_.missing = {"f3_01.wav", "f3_02.wav", "f3_03.wav"};
  scene_->StartState(9);
  // Each frame asks for one line and the next frame finds it not playing, so three frames get
  // through the three names and the fourth ends the step. Played() is true for a missing file too:
  // it tells of the request, not of a sound.
  Frames(3);
  EXPECT_EQ(scene_->m_nStoryState, 9);
  EXPECT_TRUE(sound_.Played("f3_03.wav"));
  Frame();
  EXPECT_EQ(scene_->m_nStoryState, StateFree);
}

TEST_F(StoryMachineTest, AStoryWithAFigureEndsWhenBothItsFigureAndItsLastLineHaveEnded) {
  scene_->m_nWalkerX = 195;
  scene_->m_nScrollX = 0;
  scene_->StartState(1);
  Frame(110);
  EXPECT_TRUE(Plays("f1_05.wav"));
  EXPECT_TRUE(Plays("f1-2-asa.wav"));  // the egg cracks
  sound_.Finish("f1_05.wav");
  Frames(3, 110);
  EXPECT_FALSE(sound_.Played("f1_06.wav"));  // waits for the duckling
  // The line has already ended, so only the figure holds the step back here; the limit of 40
  // frames ends the loop if it never finishes.
  for (int i = 0; i < 40 && !sound_.Played("f1_06.wav"); ++i) Frame(110);
  EXPECT_TRUE(sound_.Played("f1_06.wav"));
  EXPECT_FALSE(Plays("f1-2-asa.wav"));
  sound_.Finish("f1_06.wav");
  Frame();
  sound_.Finish("f1_07.wav");
  Frame();
  // On to the lesson question, with the nest's model and the walker's pose.
  EXPECT_EQ(scene_->m_nStoryState, StateAskLesson);
  EXPECT_EQ(wnd_->m_nLessonId, 1);
  EXPECT_EQ(scene_->m_bStanding, 1);
  EXPECT_EQ(scene_->m_nStandFrame, 96);
  Frames(8, 110);
  EXPECT_GE(scene_->m_nStandFrame, 96);
  EXPECT_LE(scene_->m_nStandFrame, 99);
}

TEST_F(StoryMachineTest, AClickDuringTheHandOverEndsItsNarrationAndPlaysTheClosingOne) {
  scene_->m_nWalkerX = 656;
  scene_->StartState(StateGameHandOver);
  Frame();
  ASSERT_TRUE(Plays("f2_12.wav"));
  Click(10, 10);
  // The click itself removes the narration, before a frame runs. The closing line starts in the
  // frame after, and f2_13.wav is passed over.
  EXPECT_EQ(sound_.Count("remove f2_12.wav"), 1);
  EXPECT_FALSE(Plays("f2_12.wav"));
  Frame();
  EXPECT_TRUE(Plays("f2_14.wav"));
  EXPECT_FALSE(sound_.Played("f2_13.wav"));
  sound_.Finish("f2_14.wav");
  Frame();
  EXPECT_EQ(wnd_->m_nSubMode, SubMiniGame);
  EXPECT_EQ(wnd_->m_nSubModeDepth, 1);
  EXPECT_EQ(scene_->m_nStoryState, StateFree);
  EXPECT_EQ(int(wnd_->m_currentUser.resumeX), 656);
  EXPECT_EQ(scene_->m_bEntered, 1);  // the scene stays loaded for the game
  // The main window stops calling the scene's clicks meanwhile.
  Click(200, 45);
  EXPECT_EQ(scene_->m_bAutoWalk, 0);
}

TEST_F(StoryMachineTest, EachToldStepLeadsWhereTheTableSays) {
  struct Case {
    int state;
    int next;
  };
  for (const Case& c : {Case{11, 12}, Case{13, 0}, Case{14, 15}, Case{16, 17}, Case{19, 24}, Case{20, 21}, Case{23, 24},
                        Case{10, 0}, Case{8, 0}}) {
    scene_->m_nWalkerX = 656;
    // The rows share one visit, so what one leaves behind must be undone: state 13 sets m_nWalkOff
    // to 1, which would otherwise still be set for state 14.
    scene_->m_nWalkOff = -1;
    scene_->StartState(c.state);
    TellUntilStateLeaves(c.state);
    EXPECT_EQ(scene_->m_nStoryState, c.next) << c.state;
    if (c.state == 13) {
      EXPECT_EQ(scene_->m_nWalkOff, 1);
    }
    if (c.state == 11) {
      EXPECT_EQ(Progress()[fox::kGameAvailableFlag], 1u);
    }
  }
}

TEST_F(StoryMachineTest, EachAnswerLeadsWhereTheTableSays) {
  struct Case {
    int state;
    bool yes;
    int next;
  };
  for (const Case& c : {Case{12, true, 14}, Case{12, false, 13}, Case{17, true, 18}, Case{17, false, 19},
                        Case{21, true, 22}, Case{21, false, 23}, Case{27, false, 0}}) {
    scene_->StartState(c.state);
    Frame();
    // States 17 and 21 share the replay question's areas, so their rows differ only in where an
    // answer leads: yes goes to 18 from 17 but to 22 from 21.
    const YesNoQuestion& q = kYesNoQuestions[c.state == 12   ? QuestionGame
                                             : c.state == 27 ? QuestionLesson
                                                             : QuestionReplay];
    Click(c.yes ? q.yes : q.no);
    Frame();
    EXPECT_EQ(scene_->m_nStoryState, c.next) << c.state << (c.yes ? " yes" : " no");
  }
}

TEST_F(StoryMachineTest, TheSwingsStopCreakingOnceTheGameIsTakenUp) {
  sound_.playing.insert("f2-1s.wav");
  scene_->StartState(12);
  Frame();
  Click(kYesNoQuestions[QuestionGame].yes);
  // No frame runs between the click and this check: the yes itself must stop the sound.
  EXPECT_FALSE(Plays("f2-1s.wav"));
}

}  // namespace
