// Walking, the camera and the world's ends, as tables of starting places,
// pointer places and what one or more walk ticks make of them.
#include "engine/sprite.h"
#include "tests/scenes2/fox_scene_fixture.h"

namespace {

using namespace scene2;

// One row of the walking table. walkerX and scrollX are world pixels while the pointer is in
// screen pixels, and the camera joins the two: a pointer at 620 with scrollX 100 means world x
// 720. The expected values are read after `ticks` frames.
struct WalkCase {
  const char* what;
  int walkerX;
  int scrollX;
  plat::Point pointer;
  int ticks;
  int expectX;
  int expectScroll;
  int expectFacing;  // -1: unchanged from facing right
  int expectStanding;
};

TEST_F(FoxSceneTest, FreeWalkingFollowsThePointerAtTheEdges) {
  // Every introduction told, so that no story stops the walk.
  for (int f = 0; f < 4; ++f) Progress()[f] = 1;
  // A tick moves the walker 4 px, so three from 350 give 362. With the camera at 100 the walker is
  // 250 px into the picture, beyond the 240 px hold, and the camera goes along to 112. In the
  // second row the pointer's world x is 600, left of the walker at 800, so the walker stands.
  const WalkCase cases[] = {
      {"right edge, right of the walker", 350, 100, {620, 300}, 3, 362, 112, 1, 0},
      {"right edge but left of the walker in the world", 800, 0, {600, 300}, 3, 800, 0, 1, 1},
      {"left edge", 300, 100, {20, 300}, 3, 288, 88, 0, 0},
      {"left edge near the screen's edge, even right of the walker", -60, 0, {5, 300}, 2, -68, 0, 0, 0},
      {"left edge right of the walker", -60, 0, {40, 300}, 2, -60, 0, 1, 1},
      {"middle of the picture: standing", 500, 300, {320, 300}, 2, 500, 300, 1, 1},
      {"the camera holds until the walker is 240 right of it", 200, 0, {620, 300}, 2, 208, 0, 1, 0},
      {"the camera stops at 1280", 1600, 1280, {620, 300}, 3, 1612, 1280, 1, 0},
      {"the camera stops at 0", 100, 0, {20, 300}, 3, 88, 0, 0, 0},
  };
  for (const WalkCase& c : cases) {
    EnterAt(c.walkerX, 1);
    // Set after EnterAt(), which derives the camera from the walker's place (800 would give 560).
    // This lets a row pair a walker and a camera that entering would not produce, such as 800 with
    // 0.
    scene_->m_nScrollX = c.scrollX;
    Point(c.pointer.x, c.pointer.y);
    for (int i = 0; i < c.ticks; ++i) Frame(60);
    EXPECT_EQ(scene_->m_nWalkerX, c.expectX) << c.what;
    EXPECT_EQ(scene_->m_nScrollX, c.expectScroll) << c.what;
    EXPECT_EQ(scene_->m_bFacingRight, c.expectFacing) << c.what;
    EXPECT_EQ(scene_->m_bStanding, c.expectStanding) << c.what;
    scene_->Leave();
  }
}

TEST_F(FoxSceneTest, AWalkStepTakesMoreThan50Ms) {
  for (int f = 0; f < 4; ++f) Progress()[f] = 1;
  EnterAt(300);
  Point(620, 300);
  Frame(25);
  // The baseline is read after a first frame because the time to the next step counts from there:
  // 25 + 25 = 50 ms is not enough, one more millisecond is.
  const int x = scene_->m_nWalkerX;
  Frame(25);
  Frame(25);
  EXPECT_EQ(scene_->m_nWalkerX, x);  // 50 ms: not yet
  Frame(1);
  EXPECT_EQ(scene_->m_nWalkerX, x + 4);
  Frame(500);  // a slow frame gives one step, not ten
  EXPECT_EQ(scene_->m_nWalkerX, x + 8);
}

TEST_F(FoxSceneTest, TheWalkFramesAndTheStandingFramesCycleByFacing) {
  for (int f = 0; f < 4; ++f) Progress()[f] = 1;
  EnterAt(300);
  // The reference lasts only for this visit, since Leave() empties m_pSprite.
  CSprite& walking = *scene_->m_pSprite[fox::SpriteWalking];
  Point(620, 300);
  for (int i = 0; i < 12; ++i) {
    Frame(60);
    EXPECT_GE(walking.m_nFrame, kWalkRightFirst);
    EXPECT_LE(walking.m_nFrame, kWalkRightLast);
  }
  Point(20, 300);
  for (int i = 0; i < 12; ++i) {
    Frame(60);
    EXPECT_GE(walking.m_nFrame, kWalkLeftFirst);
    EXPECT_LE(walking.m_nFrame, kWalkLeftLast);
  }
  Point(320, 300);
  std::set<int> seen;
  for (int i = 0; i < 30; ++i) {
    Frame(60);
    seen.insert(scene_->m_nStandFrame);
  }
  // Equality with the whole set checks two things: no other frame turns up, and each of the five
  // does within 30 x 60 = 1800 ms.
  EXPECT_EQ(seen, (std::set<int>{65, 66, 67, 68, 69}));
}

TEST_F(FoxSceneTest, TheWorldsEndsLeadToTheGooseTransitionAndTheFrogScene) {
  for (int f = 0; f < 4; ++f) Progress()[f] = 1;
  EnterAt(1806);
  Point(620, 300);
  Frame(60);
  EXPECT_EQ(scene_->m_nWalkerX, 1810);
  EXPECT_EQ(wnd_->m_nScreenMode, ModeFox);
  // Reaching 1810 does not end the visit in the same frame. The next frame hands over and the
  // scene leaves by itself, so no Leave() is called here.
  Frame(60);
  EXPECT_EQ(wnd_->m_nScreenMode, ModeMorphToGoose);
  EXPECT_EQ(wnd_->m_nSubMode, SubStory);
  EXPECT_EQ(scene_->m_bEntered, 0);

  wnd_->m_nScreenMode = ModeFox;
  EnterAt(-106);
  Point(5, 300);
  Frame(60);
  EXPECT_EQ(scene_->m_nWalkerX, -110);
  Frame(60);
  EXPECT_EQ(wnd_->m_nScreenMode, ModeFrog);
  EXPECT_EQ(int32_t(wnd_->m_currentUser.resumeX), 1750);
  EXPECT_EQ(wnd_->m_currentUser.resumeY, 260);
  EXPECT_EQ(scene_->m_bEntered, 0);
}

TEST_F(FoxSceneTest, AClickOnAStoryPointWalksThereOnlyAfterItsIntroduction) {
  struct Case {
    const char* what;
    int walkerX;
    plat::Point worldClick;
    bool introTold;
    int expectState;
    int expectFacing;
  };
  const Case cases[] = {
      {"the nest, introduced", 400, {200, 45}, true, 1, 0},
      {"the crane, introduced", 100, {450, 300}, true, 2, 1},
      {"the heron, introduced", 1100, {1480, 270}, true, 3, 1},
      {"the deer, introduced", 1400, {1780, 270}, true, 4, 1},
      {"the nest before its introduction", 400, {200, 45}, false, 0, -1},
  };
  for (const Case& c : cases) {
    scene2::ResetScenes2State();
    for (int f = 0; f < 4; ++f) Progress()[f] = c.introTold ? 1 : 0;
    Progress()[3] = 1;  // no pan by the swings
    EnterAt(c.walkerX, 1);
    Point(320, 100);
    // The table's click is in world pixels and is turned into screen pixels here: entering at 400
    // puts the camera at 160, so the nest's 200 becomes 40.
    Click(c.worldClick.x - scene_->m_nScrollX, c.worldClick.y);
    for (int i = 0; i < 400 && scene_->m_nStoryState == 0 && scene_->m_bAutoWalk; ++i) {
      Frame(60);
      // On the arriving frame the walk is over and clicks count again, so the loop must stop
      // before the Click(0, 0) below.
      if (!scene_->m_bAutoWalk) break;
      const int target = scene_->m_nAutoWalkTargetX;
      Click(0, 0);  // clicks are ignored while the walker walks by itself
      EXPECT_EQ(scene_->m_nAutoWalkTargetX, target);
      EXPECT_EQ(scene_->m_nMenuState, MenuClosed);
    }
    EXPECT_EQ(scene_->m_bAutoWalk, 0) << c.what;
    EXPECT_EQ(scene_->m_nStoryState, c.expectState) << c.what;
    if (c.expectState) {
      EXPECT_EQ(scene_->m_bFacingRight, c.expectFacing) << c.what;
      const StoryPoint& p = fox::kStoryPoints[c.expectState - 1];
      EXPECT_GE(scene_->m_nWalkerX, p.triggerLeft) << c.what;
      EXPECT_LE(scene_->m_nWalkerX, p.triggerRight) << c.what;
    } else {
      EXPECT_EQ(scene_->m_nWalkerX, c.walkerX) << c.what;
    }
    scene_->Leave();
  }
}

TEST_F(FoxSceneTest, PassingTheIntroductionsWindowsStartsEachOnce) {
  EnterAt(180);
  Point(620, 300);
  // Steps of 4 from 180 give 184, 188 and 192, the first at or beyond 191; ten frames leave room
  // to spare.
  for (int i = 0; i < 10 && scene_->m_nStoryState == 0; ++i) Frame(60);
  EXPECT_EQ(scene_->m_nStoryState, 8);
  EXPECT_GE(scene_->m_nWalkerX, 191);
  TellUntilStateLeaves(8);
  EXPECT_EQ(scene_->m_nStoryState, 0);
  EXPECT_EQ(Progress()[fox::kIntroPoint1Flag], 1u);
  for (int i = 0; i < 5; ++i) Frame(60);
  EXPECT_EQ(scene_->m_nStoryState, 0);  // told once
}

TEST_F(FoxSceneTest, TheSwingsPanTheCameraOnlyFromLeftOfThem) {
  Progress()[0] = 1;
  EnterAt(640);  // camera 400
  Point(620, 300);
  for (int i = 0; i < 6 && !TheScenes2State().panActive; ++i) Frame(60);
  ASSERT_EQ(TheScenes2State().panActive, 1);
  const int x = scene_->m_nWalkerX;
  for (int i = 0; i < 30 && TheScenes2State().panActive; ++i) Frame(110);
  EXPECT_EQ(scene_->m_nScrollX, 640);
  EXPECT_EQ(scene_->m_nWalkerX, x);  // the walker waits while the camera pans
  EXPECT_EQ(scene_->m_nStoryState, 11);
  scene_->Leave();

  scene2::ResetScenes2State();
  scene_->m_nStoryState = 0;
  EnterAt(640);
  // The walker starts from the same 640, but with the camera at 620 is only 20 px into the
  // picture. The camera then holds while the walker goes right, and no pan starts.
  scene_->m_nScrollX = 620;
  for (int i = 0; i < 6; ++i) Frame(60);
  EXPECT_EQ(TheScenes2State().panActive, 0);
  EXPECT_EQ(scene_->m_nStoryState, 0);
}

TEST_F(FoxSceneTest, TheWalkOffCarriesTheWalkerPastTheSwings) {
  for (int f = 0; f < 4; ++f) Progress()[f] = 1;
  EnterAt(656);
  // Set directly, as telling state 13 would do; the pointer in the middle keeps ordinary walking
  // out of it. The 134 px to 790 would be 34 steps of 4, within the limit of 40 frames.
  scene_->m_nWalkOff = 1;
  Point(320, 300);
  for (int i = 0; i < 40 && scene_->m_nWalkOff == 1; ++i) Frame(110);
  EXPECT_EQ(scene_->m_nWalkOff, -1);
  EXPECT_GE(scene_->m_nWalkerX, 790);
  EXPECT_EQ(scene_->m_bFacingRight, 1);
}

}  // namespace
