// The wiring of the screens above the shell into the main window: every
// screen made, each route and mode calling its own screen, each scene's
// music named by its layout header.
#include "wiring/screens.h"

#include <gtest/gtest.h>

#include "engine/sound_manager.h"
#include "lessons/model_screen_layout.h"
#include "scenes1/bear_scene_layout.h"
#include "scenes1/frog_scene_layout.h"
#include "scenes1/hawk_scene_layout.h"
#include "scenes2/fox_scene_layout.h"
#include "scenes2/goose_scene_layout.h"
#include "tests/shell/main_wnd_fixture.h"

namespace {

class WiredWindow : public MainWndOnTree {
 protected:
  const CScreenWiring& Screens() const override { return VelmoraScreens(); }
  // Past the intro videos, on frames more than 20 ms apart.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Advance(21);
      wnd_->UpdateFrame();
    }
  }
  bool Playing(const char* path) const { return wnd_->m_pSoundManager->IsPlaying(path); }
};

TEST_F(WiredWindow, CreateScreensMakesEveryScreenAboveTheShell) {
  EXPECT_NE(wnd_->m_pHawkScene, nullptr);
  EXPECT_NE(wnd_->m_pBearScene, nullptr);
  EXPECT_NE(wnd_->m_pFrogScene, nullptr);
  EXPECT_NE(wnd_->m_pFoxScene, nullptr);
  EXPECT_NE(wnd_->m_pGooseScene, nullptr);
  EXPECT_NE(wnd_->m_pMonkeyGame, nullptr);
  EXPECT_NE(wnd_->m_pGooseGame, nullptr);
  EXPECT_NE(wnd_->m_pModelScreen, nullptr);
  EXPECT_NE(wnd_->m_pTeachScreen, nullptr);
}

TEST_F(WiredWindow, EachSceneModeNamesTheMusicOfItsLayout) {
  const struct {
    int mode;
    std::string music;
  } cases[] = {
      {ModeHawk, kHawkMusicPath},   {ModeBear, kBearMusicPath},
      {ModeFrog, kFrogMusicPath},   {ModeFox, kFoxMusicPath},
      {ModeGoose, kGooseMusicPath}, {ModeStart, ""},
      {ModeMorphToFox, ""},         {ModeQuit, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(VelmoraScreens().SceneMusicPath(c.mode), c.music) << c.mode;
}

TEST_F(WiredWindow, EachSceneModeRunsItsOwnScene) {
  const struct {
    int mode;
    const char* music;
  } cases[] = {{ModeHawk, kHawkMusicPath},
               {ModeBear, kBearMusicPath},
               {ModeFrog, kFrogMusicPath},
               {ModeFox, kFoxMusicPath},
               {ModeGoose, kGooseMusicPath}};
  for (const auto& c : cases) {
    wnd_->m_nScreenMode = c.mode;
    wnd_->m_nSubMode = SubStory;
    Frames(2);
    EXPECT_TRUE(Playing(c.music)) << c.mode;
    // The fox and goose make themselves the scene to resume as they are
    // entered; the hawk, bear and frog do it as they are left.
    if (IsSecondSeriesScene(c.mode)) {
      EXPECT_EQ(wnd_->m_currentUser.savedMode, c.mode);
    }
  }
}

TEST_F(WiredWindow, TheWayBackFromTheModelsRestartsTheScenesMusic) {
  wnd_->m_nScreenMode = ModeBear;
  Frames(2);
  ASSERT_TRUE(wnd_->PushSubMode(SubModels));
  Frames(2);
  EXPECT_TRUE(Playing(kTeachMusicPath));
  EXPECT_FALSE(Playing(kBearMusicPath));
  wnd_->m_bPopSubMode = 1;
  Frames(1);
  EXPECT_EQ(wnd_->m_nSubMode, SubStory);
  EXPECT_TRUE(Playing(kBearMusicPath));
}

}  // namespace
