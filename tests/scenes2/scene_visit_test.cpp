// A visit of the fox scene: what its first frame sets up, the order of a
// frame, the lent art and what the end of a visit lets go of.
#include <algorithm>

#include "engine/sound_manager.h"
#include "engine/sprite.h"
#include "tests/scenes2/fox_scene_fixture.h"

namespace {

using namespace scene2;

TEST_F(FoxSceneTest, TheFirstEnterOfAVisitLoadsItAndTheOthersDoNot) {
  wnd_->m_nSubModeDepth = 2;
  wnd_->m_currentUser.musicSliderX = 430;
  EnterAt(700, 0);
  EXPECT_EQ(scene_->m_bEntered, 1);
  EXPECT_EQ(scene_->m_nWalkerX, 700);
  EXPECT_EQ(scene_->m_nWalkerY, 260);
  EXPECT_EQ(scene_->m_nScrollX, 460);
  EXPECT_EQ(scene_->m_bFacingRight, 0);
  EXPECT_EQ(wnd_->m_nSubModeDepth, 0);
  EXPECT_EQ(wnd_->m_currentUser.savedMode, ModeFox);
  EXPECT_EQ(sound_.log, (std::vector<std::string>{"play back.wav loop music", "play f1-1asc.wav loop"}));
  EXPECT_FALSE(scene_->m_saved.valid);
  EXPECT_EQ(scene_->m_nWalkOff, -1);
  EXPECT_EQ(scene_->m_nWalkOffGuideX, 800);
  EXPECT_EQ(scene_->Enter(wnd_), 0);
  // The monkey game has the scene's background and the sprites it shares.
  CMonkeyGame& game = *wnd_->m_pMonkeyGame;
  EXPECT_EQ(game.m_pBackground, scene_->m_pBackground.get());
  EXPECT_EQ(game.m_pLent[monkey::LentFox], scene_->m_pSprite[fox::SpriteFox].get());
  EXPECT_EQ(game.m_pLent[monkey::LentMonkey], scene_->m_pSprite[fox::SpriteMonkeyHang].get());
  EXPECT_NE(game.m_pRiderSprite, nullptr);
  ASSERT_EQ(scene_->Leave(), 1);
  EXPECT_EQ(game.m_pBackground, nullptr);
  EXPECT_EQ(game.m_pLent[monkey::LentFox], nullptr);
  EXPECT_EQ(game.m_pRiderSprite, nullptr);
  EXPECT_EQ(scene_->Leave(), 0);
}

TEST_F(FoxSceneTest, TheCameraStartsFromTheResumePlaceWithinTheWorld) {
  struct Case {
    int resumeX;
    int camera;
  };
  for (const Case& c : {Case{0, 0}, Case{100, 0}, Case{700, 460}, Case{1491, 1251}, Case{1493, 1280}, Case{1740, 1280},
                        Case{-100, 0}}) {
    EnterAt(c.resumeX);
    EXPECT_EQ(scene_->m_nScrollX, c.camera) << c.resumeX;
    EXPECT_EQ(scene_->m_nWalkerX, c.resumeX);  // the stored x is signed
    scene_->Leave();
  }
}

TEST_F(FoxSceneTest, TheFoxStandsInTheSceneUntilTheFirstGameHasCleared) {
  wnd_->m_currentUser.options[0] = 1;
  EnterAt(0);
  EXPECT_EQ(scene_->m_nFoxMode, 0);
  scene_->Leave();
  wnd_->m_currentUser.options[0] = 0;
  EnterAt(0);
  EXPECT_EQ(scene_->m_nFoxMode, -1);
}

TEST_F(FoxSceneTest, AFrameRunsItsPartsInOrder) {
  EnterAt(0);
  sound_.playing.clear();
  sound_.log.clear();
  wnd_->m_bMiniGameOver = 1;
  wnd_->m_bMiniGameWon = 1;
  Frame();
  // Music first, then the game's result, the world, the story step, the walk.
  const std::vector<std::string> hooks = scene_->hooks;
  auto at = [&](const std::string& h) { return std::find(hooks.begin(), hooks.end(), h) - hooks.begin(); };
  EXPECT_EQ(sound_.log[0], "play back.wav loop music");
  EXPECT_EQ(sound_.log[1], "play f1-1asc.wav loop");
  EXPECT_LT(at("reset after game"), at("start 16"));
  EXPECT_LT(at("start 16"), at("world figures"));
  EXPECT_LT(at("world figures"), at("step 16"));
  EXPECT_EQ(scene_->m_nStoryState, StateGameWon);
  EXPECT_EQ(wnd_->m_bMiniGameOver, 0);
  EXPECT_EQ(wnd_->m_bMiniGameWon, 0);
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "walk"), 0);  // no walking while a story is told

  // In free walking the walk comes after the step machine; the lost branch.
  scene_->hooks.clear();
  scene_->m_nStoryState = StateFree;
  wnd_->m_bMiniGameOver = 1;
  Frame();
  EXPECT_EQ(scene_->m_nStoryState, StateGameLost);
  scene_->m_nStoryState = StateFree;
  scene_->hooks.clear();
  Frame();
  EXPECT_EQ(scene_->hooks, (std::vector<std::string>{"world figures", "walk"}));
}

TEST_F(FoxSceneTest, TheScoreBarsShowEachScoreAsItsWidth) {
  wnd_->m_currentUser.scores[0] = 0;
  wnd_->m_currentUser.scores[1] = 50;
  EnterAt(0);
  Frame();
  const plat::Surface& back = *wnd_->m_pBackBuffer;
  CSprite& bars = *wnd_->m_pSharedSprite[SpriteScoreBar];
  const SpriteFrame& bar = bars.Frame(scene2::kFirstScoreBarFrame);
  const int y = kScoreIconTop + bar.height / 2;
  // Scene 2's full bar covers its cell where scene 1's empty bar leaves the icon.
  EXPECT_NE(back.Row(y)[size_t(kScoreIconLeft + 45)], back.Row(y)[size_t(kScoreIconLeft + kScoreIconPitch + 45)]);
}

TEST_F(FoxSceneTest, LeaveKeepsTheSliderAndStopsTheLoops) {
  EnterAt(1500);
  Frame();
  ASSERT_TRUE(sound_.IsPlaying("back.wav"));
  scene_->Leave();
  EXPECT_FALSE(sound_.IsPlaying("back.wav"));
  EXPECT_FALSE(sound_.IsPlaying("f1-1asc.wav"));
  EXPECT_FALSE(sound_.IsPlaying("f3-2-asa.wav"));  // the stream's loop by the deer
  EXPECT_EQ(scene_->m_pSprite.size(), 0u);
  EXPECT_EQ(scene_->m_pBackground, nullptr);
  // Without a music entry the slider is kept at 430.
  EXPECT_EQ(wnd_->m_currentUser.musicSliderX, 430u);
}

TEST_F(FoxSceneTest, ANewVisitForgetsAPanLeftUnfinished) {
  EnterAt(650);
  Point(620, 300);
  for (int i = 0; i < 10 && !TheScenes2State().panActive; ++i) Frame(60);
  ASSERT_EQ(TheScenes2State().panActive, 1);
  scene_->Leave();
  EnterAt(100);
  EXPECT_EQ(TheScenes2State().panActive, 0);
}

TEST_F(FoxSceneTest, AClickOutsideAVisitOrAfterAHandOverDoesNothing) {
  Click(200, 45);
  EXPECT_EQ(scene_->m_bAutoWalk, 0);
  EnterAt(100);
  Progress()[0] = 1;
  wnd_->m_nSubMode = SubLesson;
  Click(200 - scene_->m_nScrollX, 45);
  EXPECT_EQ(scene_->m_bAutoWalk, 0);
  wnd_->m_nSubMode = SubStory;
  Click(200 - scene_->m_nScrollX, 45);
  EXPECT_EQ(scene_->m_bAutoWalk, 1);
}

}  // namespace
