// The goose scene's walk: the camera on entering, the pond where the
// walker turns into the gosling and back, the guide's flights ahead to the
// introductions and the story points, and the world's two ends.
#include "engine/sprite.h"
#include "tests/scenes2/goose_scene_fixture.h"

namespace {

using namespace scene2;

constexpr plat::Point kRightEdge{620, 300};
constexpr plat::Point kLeftEdge{20, 300};
constexpr plat::Point kMiddle{320, 100};

TEST_F(GooseSceneTest, EnteringPlacesTheCameraAndTakesTheGoslingFormInThePond) {
  struct Case {
    int resumeX;
    int expectScroll;
    int expectGooseForm;
  } cases[] = {{0, 0, 0}, {1600, 1280, 0}, {700, 460, 1}, {300, 60, 0}};
  for (const Case& c : cases) {
    TellAll();
    EnterAt(c.resumeX);
    EXPECT_EQ(scene_->m_nScrollX, c.expectScroll) << c.resumeX;
    Point(kMiddle.x, kMiddle.y);
    Frame();
    EXPECT_EQ(scene_->m_bGooseForm, c.expectGooseForm) << c.resumeX;
    EXPECT_EQ(scene_->m_nStoryState, 0) << "no transformation when entering at " << c.resumeX;
    scene_->Leave();
  }
}

TEST_F(GooseSceneTest, WalkingIntoAndOutOfThePondTransforms) {
  struct Case {
    const char* what;
    int startX;
    int gooseForm;
    plat::Point pointer;
    int expectState;
    int expectXAfter;  // once the transformation has ended
    int expectFormAfter;
  } cases[] = {
      {"right from 396 into the pond", 396, 0, kRightEdge, 25, 460, 1},
      {"left from 400 out of the pond", 400, 1, kLeftEdge, 26, 396, 0},
      {"right from 1260 out of the pond", 1260, 1, kRightEdge, 26, 1264, 0},
      {"left from 1264 into it, not moved on past 1000", 1264, 0, kLeftEdge, 25, 1260, 1},
  };
  for (const Case& c : cases) {
    TellAll();
    EnterAt(c.startX);
    scene_->m_nScrollX = std::clamp(c.startX - 300, 0, 1280);
    scene_->m_bGooseForm = c.gooseForm;
    Point(c.pointer.x, c.pointer.y);
    Frame(60);
    // Update finds an entry walker in the zone at once; the start of 1264 is outside.
    for (int i = 0; i < 3 && scene_->m_nStoryState == 0; ++i) Frame(60);
    EXPECT_EQ(scene_->m_nStoryState, c.expectState) << c.what;
    Point(kMiddle.x, kMiddle.y);
    for (int i = 0; i < 100 && scene_->m_nStoryState == c.expectState; ++i) Frame(210);
    EXPECT_EQ(scene_->m_nStoryState, 0) << c.what;
    EXPECT_EQ(scene_->m_nWalkerX, c.expectXAfter) << c.what;
    EXPECT_EQ(scene_->m_bGooseForm, c.expectFormAfter) << c.what;
    EXPECT_TRUE(sound_.Played("E2-5sa.wav")) << c.what;
    scene_->Leave();
  }
}

TEST_F(GooseSceneTest, TheGuideFliesToAnIntroductionBeforeItStarts) {
  struct Case {
    int walkerX;
    int spot;
    int state;
  } cases[] = {{40, 182, 7}, {235, 442, 8}, {1358, 1475, 9}, {1583, 1703, 10}, {910, 1018, 11}};
  for (const Case& c : cases) {
    for (int f = 0; f < 5; ++f) Progress()[f] = 0;
    EnterAt(c.walkerX);
    Point(kMiddle.x, kMiddle.y);
    Frame(60);
    EXPECT_EQ(scene_->m_bGuideToEvent, 1) << c.state;
    EXPECT_EQ(scene_->m_nGuideTargetX, c.spot);
    // The flight, 8 pixels a frame; the walker waits.
    const int flights = (std::abs(c.spot - (c.walkerX + 120)) + 7) / 8;
    for (int i = 0; i < flights; ++i) Frame(25);
    EXPECT_EQ(scene_->m_nGuideX, c.spot);
    EXPECT_EQ(scene_->m_nStoryState, 0);
    Frame(25);
    EXPECT_EQ(scene_->m_nStoryState, c.state);
    EXPECT_EQ(scene_->m_nWalkerX, c.walkerX);
    EXPECT_EQ(scene_->m_nGuideX, -1);
    scene_->Leave();
    ResetScenes2State();
  }
}

TEST_F(GooseSceneTest, AStoryPointIsWalkedToOnlyOnceIntroducedAndPoint4OnlyOnFoot) {
  EnterAt(600);
  Frame();
  // Not yet introduced: the click does nothing.
  ClickWorld(goose::kWorldRects[2]);
  EXPECT_EQ(scene_->m_bAutoWalk, 0);
  TellAll();
  // In goose form the whale cannot be clicked.
  scene_->m_nScrollX = 1280;
  ClickWorld(goose::kWorldRects[3]);
  EXPECT_EQ(scene_->m_bAutoWalk, 0);
  // The dragonfly: the walker walks there, past the game's window without
  // starting its introduction, the guide flies to 1475 and the story starts.
  Progress()[4] = 0;
  ClickWorld(goose::kWorldRects[2]);
  EXPECT_EQ(scene_->m_bAutoWalk, 1);
  EXPECT_EQ(scene_->m_nAutoWalkTargetX, 1358);
  for (int i = 0; i < 2000 && scene_->m_nStoryState != 3; ++i) {
    // The transformations on the way run their course.
    Frame(scene_->m_nStoryState == 0 ? 60 : 210);
    EXPECT_NE(scene_->m_nStoryState, 11);
  }
  EXPECT_EQ(scene_->m_nStoryState, 3);
  EXPECT_GE(scene_->m_nWalkerX, 1350);
  EXPECT_LE(scene_->m_nWalkerX, 1362);
  EXPECT_EQ(scene_->m_bGooseForm, 0);
  // A click on the dragonfly while its story is told opens lesson 8 at once.
  ClickWorld(goose::kWorldRects[2]);
  EXPECT_EQ(wnd_->m_nSubMode, SubLesson);
  EXPECT_EQ(wnd_->m_nLessonId, 8);
  EXPECT_EQ(scene_->m_nStoryState, 0);
}

TEST_F(GooseSceneTest, TheWorldsEndsLeadHomeAndToTheFox) {
  TellAll();
  EnterAt(1812);
  scene_->m_nScrollX = 1280;
  wnd_->m_currentUser.resumeX = 77;
  Point(kRightEdge.x, kRightEdge.y);
  Frame(60);
  EXPECT_EQ(wnd_->m_nScreenMode, ModeStart);
  EXPECT_EQ(scene_->m_bEntered, 0);
  EXPECT_EQ(wnd_->m_currentUser.resumeX, 77u) << "the right end keeps the resume place";

  wnd_->m_nScreenMode = ModeGoose;
  EnterAt(-108);
  // Near the screen's edge the walker walks left even right of the pointer.
  Point(5, 300);
  Frame(60);
  EXPECT_EQ(scene_->m_nWalkerX, -112);
  Frame(60);
  EXPECT_EQ(wnd_->m_nScreenMode, ModeFox);
  EXPECT_EQ(wnd_->m_currentUser.resumeX, 1740u);
  EXPECT_EQ(wnd_->m_currentUser.resumeY, 260u);
}

}  // namespace
