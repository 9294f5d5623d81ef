// The in-scene menu: its states, what a click does in each, the scene
// buttons and the volume slider, and the hover flags the menu bar lights.
#include "engine/sound_manager.h"
#include "tests/scenes2/fox_scene_fixture.h"

namespace {

using namespace scene2;

// The table's click at (310, 210) falls inside that rectangle, while (370, 150) misses it on both
// axes. The same x is also what the resume position must hold after leaving for home or the
// models.
constexpr int kWalkerX = 300;  // the camera starts at 60: the guide's rectangle is (300, 200)-(360, 260)

// One click and the whole state expected after it: what names the row in a failure, startMenu is
// forced before the click, and expectEntered is false where the click must leave the scene.
struct MenuCase {
  const char* what;
  int startMenu;
  plat::Point click;
  int expectMenu;
  int expectMode;
  int expectSubMode;
  bool expectEntered;
  int expectState;
};

// Runs each row as its own visit: reset the window and user, enter, force the menu state, click
// once, compare, leave. A new menu rule needs only a new row, unless it also stores something in
// the user.
TEST_F(FoxSceneTest, MenuClicksByState) {
  // Clicks aim at the centre of the window's own rectangles, so the table holds if the layout
  // moves. They are read once, while the table is built, before the scene is entered.
  auto item = [&](MenuItem i) {
    const RECT& r = *wnd_->m_prcMenuItem[i];
    return plat::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };
  auto button = [&](int b) {
    const RECT& r = *wnd_->m_prcSceneButton[size_t(b)];
    return plat::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };
  // Right edges are exclusive: x 470 counts as off the slider and closes it, while the slider test
  // below clicks at 469 and the panel stays open.
  const MenuCase cases[] = {
      {"the guide opens the menu", MenuClosed, {310, 210}, MenuMainPanel, ModeFox, SubStory, true, 0},
      {"beside the guide nothing opens", MenuClosed, {370, 150}, MenuClosed, ModeFox, SubStory, true, 0},
      {"scenes opens the scene row", MenuMainPanel, item(MenuScenes), MenuSceneRow, ModeFox, SubStory, true, 0},
      {"the story item does nothing", MenuMainPanel, item(MenuStory), MenuMainPanel, ModeFox, SubStory, true, 0},
      {"the game before it is available does nothing", MenuMainPanel, item(MenuGame), MenuMainPanel, ModeFox, SubStory,
       true, 0},
      {"help speaks", MenuMainPanel, item(MenuHelp), MenuClosed, ModeFox, SubStory, true, StateHelp},
      {"volume opens the slider", MenuMainPanel, item(MenuVolume), MenuVolumePanel, ModeFox, SubStory, true, 0},
      {"off the panel closes it", MenuMainPanel, {320, 420}, MenuClosed, ModeFox, SubStory, true, 0},
      {"off the slider closes it", MenuVolumePanel, {320, 420}, MenuClosed, ModeFox, SubStory, true, 0},
      {"the slider's right end is outside it", MenuVolumePanel, {470, 270}, MenuClosed, ModeFox, SubStory, true, 0},
      {"this scene's button closes the row", MenuSceneRow, button(3), MenuClosed, ModeFox, SubStory, true, 0},
      {"off the buttons closes the row", MenuSceneRow, {320, 420}, MenuClosed, ModeFox, SubStory, true, 0},
      {"the hawk's button", MenuSceneRow, button(0), MenuSceneRow, ModeHawk, SubStory, false, 0},
      {"the bear's button", MenuSceneRow, button(1), MenuSceneRow, ModeBear, SubStory, false, 0},
      {"the frog's button", MenuSceneRow, button(2), MenuSceneRow, ModeFrog, SubStory, false, 0},
      {"the goose's button", MenuSceneRow, button(4), MenuSceneRow, ModeGoose, SubStory, false, 0},
      {"home", MenuMainPanel, item(MenuHome), MenuMainPanel, ModeStart, SubStory, false, 0},
      {"the models", MenuMainPanel, item(MenuModels), MenuClosed, ModeFox, SubModels, false, 0},
  };
  for (const MenuCase& c : cases) {
    // Earlier rows change the mode, sub mode and depth, so each is put back before entering.
    // savedMode starts as ModeHawk so that finding ModeFox after the home click proves it was
    // written.
    wnd_->m_nScreenMode = ModeFox;
    wnd_->m_nSubMode = SubStory;
    wnd_->m_nSubModeDepth = 0;
    wnd_->m_currentUser.resumeX = 0;
    wnd_->m_currentUser.savedMode = ModeHawk;
    EnterAt(kWalkerX, 1);
    scene_->m_nMenuState = c.startMenu;
    Click(c.click.x, c.click.y);
    EXPECT_EQ(scene_->m_nMenuState, c.expectMenu) << c.what;
    EXPECT_EQ(wnd_->m_nScreenMode, c.expectMode) << c.what;
    EXPECT_EQ(wnd_->m_nSubMode, c.expectSubMode) << c.what;
    EXPECT_EQ(scene_->m_bEntered != 0, c.expectEntered) << c.what;
    EXPECT_EQ(scene_->m_nStoryState, c.expectState) << c.what;
    // Going to these two scenes must not carry the walker's x over: resumeX stays 0 rather than
    // becoming 300.
    if (c.expectMode == ModeHawk || c.expectMode == ModeGoose) {
      EXPECT_EQ(wnd_->m_currentUser.resumeX, 0u) << c.what;
      EXPECT_EQ(wnd_->m_currentUser.resumeY, 260) << c.what;
    }
    // Home and the models keep the walker's place instead, so resumeX must change from 0 to 300.
    if (c.expectMode == ModeStart || c.expectSubMode == SubModels) {
      EXPECT_EQ(int(wnd_->m_currentUser.resumeX), kWalkerX) << c.what;
      EXPECT_EQ(wnd_->m_currentUser.options[2], 1u) << c.what;
    }
    if (c.expectMode == ModeStart) {
      EXPECT_EQ(wnd_->m_currentUser.savedMode, ModeFox);
    }
    if (c.expectSubMode == SubModels) {
      EXPECT_EQ(wnd_->m_nSubModeDepth, 1);
    }
    // Also runs for rows whose click has already left the scene, so Leave must accept a second
    // call.
    scene_->Leave();
  }
}

TEST_F(FoxSceneTest, TheSliderSetsTheVolumeWithinItsTrack) {
  scene_->UseSound(nullptr);  // the sound manager's music
  EnterAt(kWalkerX);
  CSoundManager& sound = *wnd_->m_pSoundManager;
  // Gives the position the manager reports after being set to x, so the checks need not assume
  // that a position comes back unchanged.
  auto readBack = [&](int x) {
    sound.SetMusicVolumePos(x, kVolumeSliderLeft);
    return sound.GetMusicVolumePos(kVolumeSliderLeft);
  };
  // These are the track's ends: the click at 469 must act like 465 and the one at 396 like 400.
  // Reading the left end last leaves the music there before the first click.
  const int atRight = readBack(465);
  const int atLeft = readBack(400);
  scene_->m_nMenuState = MenuVolumePanel;
  Click(469, 270);
  EXPECT_EQ(sound.GetMusicVolumePos(kVolumeSliderLeft), atRight);
  EXPECT_EQ(wnd_->m_nVolumeKnobX, std::min(atRight, kVolumeKnobMaxX));
  Click(396, 270);
  EXPECT_EQ(sound.GetMusicVolumePos(kVolumeSliderLeft), atLeft);
  EXPECT_EQ(wnd_->m_nVolumeKnobX, atLeft);
  EXPECT_EQ(scene_->m_nMenuState, MenuVolumePanel);
}

TEST_F(FoxSceneTest, DuringAStoryTheGuideStillOpensTheMenuAndTheWalkerWaits) {
  for (int f = 0; f < 4; ++f) Progress()[f] = 1;
  EnterAt(kWalkerX);
  scene_->StartState(9);
  Click(310, 210);
  EXPECT_EQ(scene_->m_nMenuState, MenuMainPanel);
  // The menu items take clicks though the panels are not drawn yet.
  Click(*wnd_->m_prcMenuItem[MenuScenes]);
  EXPECT_EQ(scene_->m_nMenuState, MenuSceneRow);
  // With the story state cleared, only the open panel can be what holds the walker in the frames
  // that follow.
  scene_->m_nStoryState = 0;
  scene_->m_nMenuState = MenuMainPanel;
  Point(620, 300);
  Frames(5, 60);
  EXPECT_EQ(scene_->m_nWalkerX, kWalkerX);  // the main panel holds the walker
  scene_->m_nMenuState = MenuClosed;
  Frames(2, 60);
  EXPECT_GT(scene_->m_nWalkerX, kWalkerX);
}

TEST_F(FoxSceneTest, TheHoverFlagsFollowThePointerOverTheOpenMenu) {
  EnterAt(kWalkerX);
  auto centre = [](const RECT& r) { return plat::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
  const plat::Point help = centre(*wnd_->m_prcMenuItem[MenuHelp]);
  const plat::Point goose = centre(*wnd_->m_prcSceneButton[4]);
  scene_->OnMouseMove(0, help.x, help.y);
  EXPECT_EQ(wnd_->m_bMenuItemHover[MenuHelp], 0);  // the menu is closed
  scene_->m_nMenuState = MenuMainPanel;
  scene_->OnMouseMove(0, help.x, help.y);
  // Comparing the whole array also proves that no other item is lit.
  EXPECT_EQ(wnd_->m_bMenuItemHover, (std::array<int, 7>{0, 0, 0, 0, 1, 0, 0}));
  scene_->OnMouseMove(0, goose.x, goose.y);
  EXPECT_EQ(wnd_->m_bSceneButtonHover[4], 0);  // the row is not open
  scene_->m_nMenuState = MenuSceneRow;
  scene_->OnMouseMove(0, goose.x, goose.y);
  EXPECT_EQ(wnd_->m_bSceneButtonHover, (std::array<int, 5>{0, 0, 0, 0, 1}));
  // The pointer has left the help item and the row is open, so the flag lit earlier must be
  // cleared.
  EXPECT_EQ(wnd_->m_bMenuItemHover, (std::array<int, 7>{}));
  scene_->m_nMenuState = MenuVolumePanel;
  scene_->OnMouseMove(0, help.x, help.y);
  EXPECT_EQ(wnd_->m_bMenuItemHover, (std::array<int, 7>{}));
}

TEST_F(FoxSceneTest, TheHelpIsSpokenOnceAndAClickEndsIt) {
  EnterAt(kWalkerX);
  scene_->m_nMenuState = MenuMainPanel;
  Click(*wnd_->m_prcMenuItem[MenuHelp]);
  Frame();
  EXPECT_TRUE(sound_.IsPlaying("sc_30_1.wav"));
  // A second frame while the sound still plays must not start it again; the count of 1 below
  // checks this.
  Frame();
  EXPECT_EQ(scene_->m_nStoryState, StateHelp);
  sound_.Finish("sc_30_1.wav");
  Frame();
  EXPECT_EQ(scene_->m_nStoryState, StateFree);
  EXPECT_EQ(sound_.Count("play sc_30_1.wav"), 1);

  scene_->m_nMenuState = MenuMainPanel;
  Click(*wnd_->m_prcMenuItem[MenuHelp]);
  Frame();
  // This click ends the help and does nothing more: the menu stays closed.
  Click(100, 100);
  EXPECT_EQ(scene_->m_nStoryState, StateFree);
  EXPECT_FALSE(sound_.IsPlaying("sc_30_1.wav"));
  EXPECT_EQ(scene_->m_nMenuState, MenuClosed);
}

}  // namespace
