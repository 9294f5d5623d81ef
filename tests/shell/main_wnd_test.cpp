// The main window on a generated tree, headless: start-up, the first frame
// and its gate, the palette slots and the menu bar's services.
#include "shell/main_wnd.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/sound_manager.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "shell/countdown.h"
#include "tests/shell/main_wnd_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using MainWndTest = MainWndOnTree;

// The fixture's SetUp has already called Create, and no frame has run yet, so what is checked here
// must exist before the first UpdateFrame.
TEST_F(MainWndTest, StartUpMakesEveryScreenAndTheUserDefaults) {
  EXPECT_EQ(wnd_->m_nScreenMode, ModeLogoVideo);
  EXPECT_NE(wnd_->m_pUserScreen, nullptr);
  EXPECT_NE(wnd_->m_pMorphTransition, nullptr);
  EXPECT_NE(wnd_->m_pSoundManager, nullptr);
  EXPECT_EQ(*wnd_->m_prcMenuItem[MenuVolume], (RECT{416, 218, 458, 266}));
  EXPECT_EQ(wnd_->m_prcWalkRight->left, 590);
  EXPECT_EQ(wnd_->m_currentUser.scores[4], 50);
  EXPECT_EQ(wnd_->m_currentUser.resumeY, 260);
  EXPECT_EQ(wnd_->m_currentUser.savedMode, ModeHawk);
  EXPECT_EQ(wnd_->m_currentUser.options[2], 1u);
  EXPECT_EQ(wnd_->m_strModeText, "Velmora is drawn in 256 colours.\r\rIt goes on in the colours your screen shows.");
  EXPECT_EQ(wnd_->VideoPath(ModeLogoVideo), "..\\avi\\logo.avi");
  EXPECT_EQ(wnd_->VideoPath(ModeEndingLow), "..\\avi\\zende.avi");
}

// The first frame does not wait. After it the gap must be more than 20 ms: at 20 the call leaves
// LastFrameTime alone, so one more millisecond makes 21 counted from the last frame that ran, not
// from the refused call.
TEST_F(MainWndTest, TheFirstFrameLoadsEverythingAndRunsAtOnceThenEveryMoreThan20Ms) {
  const uint32_t start = plat::TimeGetTime();
  wnd_->UpdateFrame();
  EXPECT_EQ(wnd_->LastFrameTime(), start);
  ASSERT_NE(wnd_->m_pSharedSprite[SpriteMenu], nullptr);
  EXPECT_FALSE(wnd_->m_pSharedSprite[SpriteMenu]->IsEmpty());
  EXPECT_FALSE(wnd_->m_pSharedSprite[SpriteSst]->IsEmpty());
  EXPECT_NE(wnd_->m_pInterfaceLoadingSurface, nullptr);
  Advance(20);
  wnd_->UpdateFrame();
  EXPECT_EQ(wnd_->LastFrameTime(), start);
  Advance(1);
  wnd_->UpdateFrame();
  EXPECT_EQ(wnd_->LastFrameTime(), start + 21);
}

// A slot is filled once. The second call reads no new colours into it, but still makes the slot's
// palette the current one, on the primary surface and in the display's colour table too.
TEST_F(MainWndTest, APaletteSlotKeepsTheColoursOfItsFirstBitmap) {
  wnd_->SetPaletteFromBitmap("..\\paperres\\interface2\\background.bmp", InterfacePalette);
  const plat::Palette* first = wnd_->m_pInterfacePalette;
  ASSERT_NE(first, nullptr);
  const plat::PaletteEntries colours = first->Entries();
  wnd_->SetPaletteFromBitmap("..\\res\\hawk\\scene01.bmp", InterfacePalette);
  EXPECT_EQ(wnd_->m_pInterfacePalette, first);
  EXPECT_EQ(wnd_->m_pInterfacePalette->Entries(), colours);
  EXPECT_EQ(wnd_->m_pPalette, first);
  EXPECT_EQ(wnd_->m_pPrimary->GetPalette(), first);
  EXPECT_EQ(wnd_->m_display.pColorTable, CDirectDrawWnd::s_pInterfaceColorTable);
  // Each slot has a palette object of its own, so the same bitmap in another slot gives a
  // different pointer.
  wnd_->SetPaletteFromBitmap("..\\paperres\\interface2\\background.bmp", StoryPalette);
  EXPECT_NE(wnd_->m_pPalette, first);  // the story slot kept the panorama's colours
}

TEST_F(MainWndTest, AMissingPaletteBitmapLeavesGreyUntilItCanBeRead) {
  // The interface slot has not been filled yet: give it a picture that is not there.
  wnd_->SetPaletteFromBitmap("..\\paperres\\interface2\\absent.bmp", InterfacePalette);
  ASSERT_NE(wnd_->m_pInterfacePalette, nullptr);
  ASSERT_NE(wnd_->m_display.pColorTable, nullptr);
  const plat::Color c = wnd_->m_display.pColorTable->ColorAt(100);
  EXPECT_EQ(c, (plat::Color{100, 100, 100}));
  wnd_->SetPaletteFromBitmap("..\\paperres\\interface2\\background.bmp", InterfacePalette);
  EXPECT_NE(wnd_->m_display.pColorTable->ColorAt(100), (plat::Color{100, 100, 100}));
}

// A sprite loaded while the slot made do with grey decodes its frames
// through that grey table, also after the slot got its own colours back.
TEST_F(MainWndTest, ASpriteKeepsTheGreyTableItWasLoadedThroughWhenTheSlotGetsItsColours) {
  wnd_->SetPaletteFromBitmap("..\\paperres\\interface2\\absent.bmp", InterfacePalette);
  // Kept so that the table in use later can be compared with the one the sprite was loaded
  // through.
  const ColorTablePtr grey = wnd_->m_display.pColorTable;
  CSprite sprite;
  ASSERT_EQ(sprite.Load(&wnd_->m_display, wnd_->m_strResourcePath[kFirstSharedSpritePath + SpriteMenu]), 1);
  wnd_->SetPaletteFromBitmap("..\\paperres\\interface2\\background.bmp", InterfacePalette);
  // The slot takes up a new table instead of writing over the grey one. Rewriting it in place
  // would change the colours of sprites that already hold it.
  EXPECT_NE(wnd_->m_display.pColorTable, grey);
  EXPECT_EQ(sprite.m_pBitmapInfo, grey);
  EXPECT_EQ(sprite.LoadFrame(0), 1);
  EXPECT_EQ(sprite.m_pBitmapInfo->ColorAt(100), (plat::Color{100, 100, 100}));
}

// Steps up to frame 3 need more than 100 ms since the last step: a call at 100 changes nothing,
// and one more millisecond is enough because the refused call did not restart the wait.
TEST_F(MainWndTest, TheMenuOpensOneStepEachMoreThan100Ms) {
  wnd_->UpdateFrame();
  CSprite& menu = *wnd_->m_pSharedSprite[SpriteMenu];
  menu.m_nFrame = 0;
  Advance(101);
  wnd_->DrawMenuBar(4);
  EXPECT_EQ(menu.m_nFrame, 1);
  Advance(100);
  wnd_->DrawMenuBar(4);
  EXPECT_EQ(menu.m_nFrame, 1);
  Advance(1);
  wnd_->DrawMenuBar(4);
  EXPECT_EQ(menu.m_nFrame, 2);
  Advance(101);
  wnd_->DrawMenuBar(4);
  EXPECT_EQ(menu.m_nFrame, 3);
  // The step from 3 to 4 comes on the next call, although the clock has not moved.
  wnd_->DrawMenuBar(4);
  EXPECT_EQ(menu.m_nFrame, 4);  // open
  wnd_->DrawMenuBar(9);         // not a menu type: nothing
  EXPECT_EQ(menu.m_nFrame, 4);
}

// How many pixels of a rectangle of the back buffer are not black.
int Drawn(const plat::Surface& s, const RECT& r) {
  // Counts pixels with an index other than 0, the value the tests clear the back buffer with. The
  // right and bottom edges are not included.
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) n += s.Row(y)[x] != 0;
  }
  return n;
}

// Menu type 5 draws the volume knob but leaves the MenuModels item black. Type 1 draws the row of
// scene buttons together with the panel, which is open at frame 4 at once, without the timed
// steps.
TEST_F(MainWndTest, TheSceneRowAndTheVolumePanel) {
  wnd_->UpdateFrame();
  plat::Surface& back = *wnd_->m_pBackBuffer;
  ClearSurface(&back, 0, nullptr);
  wnd_->m_nVolumeKnobX = 420;
  wnd_->DrawMenuBar(5);
  // The rectangle starts at the knob position set above and holds 12 x 20 = 240 pixels, of which
  // more than 200 must be drawn.
  EXPECT_GT(Drawn(back, RECT{420, 262, 432, 282}), 200);  // the knob
  EXPECT_EQ(Drawn(back, *wnd_->m_prcMenuItem[MenuModels]), 0);

  ClearSurface(&back, 0, nullptr);
  wnd_->m_bSceneButtonHover[2] = 1;
  wnd_->DrawMenuBar(1);
  EXPECT_GT(Drawn(back, *wnd_->m_prcSceneButton[0]), 500);  // the row
  EXPECT_GT(Drawn(back, *wnd_->m_prcMenuItem[MenuHome]), 500);  // and the open panel above it
  EXPECT_EQ(wnd_->m_pSharedSprite[SpriteMenu]->m_nFrame, 4);
  // The lit button shows frame 6: it differs from its unlit neighbour.
  const RECT& lit = *wnd_->m_prcSceneButton[2];
  const RECT& plain = *wnd_->m_prcSceneButton[1];
  // Both pixels are taken at the same offset inside their button, so a difference comes from the
  // button's picture and not from the place sampled.
  EXPECT_NE(back.Row(lit.top + 20)[lit.left + 5], back.Row(plain.top + 20)[plain.left + 5]);
}

// Each call works out all seven flags afresh: item 0 is grey in the mini game and clear again in
// the story, so no flag lingers from the call before. In ModeFox's story, item 2 stays grey until
// foxProgress[3] is set.
TEST_F(MainWndTest, GreyedItemsFollowTheSubModeAndTheGameFlags) {
  wnd_->UpdateFrame();
  wnd_->m_nScreenMode = ModeFox;
  wnd_->m_nSubMode = SubMiniGame;
  wnd_->DrawDisabledMenuItems();
  EXPECT_EQ(wnd_->m_bMenuItemDisabled, (std::array<int, 7>{1, 1, 1, 0, 0, 1, 0}));
  wnd_->m_nSubMode = SubStory;
  wnd_->DrawDisabledMenuItems();
  EXPECT_EQ(wnd_->m_bMenuItemDisabled, (std::array<int, 7>{0, 0, 1, 1, 0, 0, 0}));
  wnd_->m_currentUser.foxProgress[3] = 1;
  wnd_->DrawDisabledMenuItems();
  EXPECT_EQ(wnd_->m_bMenuItemDisabled, (std::array<int, 7>{0, 0, 0, 1, 0, 0, 0}));
  wnd_->m_nScreenMode = ModeHawk;
  wnd_->DrawDisabledMenuItems();
  EXPECT_EQ(wnd_->m_bMenuItemDisabled, (std::array<int, 7>{0, 0, 0, 1, 0, 0, 0}));
}

// The first call with an item hovered starts its rest and the sound needs a later call, so
// PlayMenuHoverSound has to be called repeatedly. At 500 ms it is still silent, at 501 it speaks.
TEST_F(MainWndTest, AnItemSpeaksOnceAfterARestOfMoreThan500Ms) {
  wnd_->UpdateFrame();
  CSoundManager& sound = *wnd_->m_pSoundManager;
  const std::string help = wnd_->m_strHoverSound[MenuHelp];
  const std::string home = wnd_->m_strHoverSound[MenuHome];
  wnd_->m_bMenuItemHover[MenuHelp] = 1;
  wnd_->PlayMenuHoverSound();
  Advance(500);
  wnd_->PlayMenuHoverSound();
  EXPECT_FALSE(sound.IsPlaying(help));
  Advance(1);
  wnd_->PlayMenuHoverSound();
  EXPECT_TRUE(sound.IsPlaying(help));
  // On to the next item: it waits for the first to finish, then for its own rest.
  wnd_->m_bMenuItemHover[MenuHelp] = 0;
  wnd_->m_bMenuItemHover[MenuHome] = 1;
  // The limit of 2000 rounds of 5 ms, 10 seconds on the virtual clock, ends the loop even if the
  // sound never does.
  for (int i = 0; i < 2000 && sound.IsPlaying(help); ++i) {
    Advance(5);
    wnd_->PlayMenuHoverSound();
  }
  EXPECT_FALSE(sound.IsPlaying(home));
  // 102 rounds make 510 ms. Even if the rest begins only at the first of these calls, the 101
  // after it add 505 ms, which is more than 500.
  for (int i = 0; i < 102; ++i) {
    Advance(5);
    wnd_->PlayMenuHoverSound();
  }
  EXPECT_TRUE(sound.IsPlaying(home));
}

// The first argument is a command: 0 starts from the value in the second, and 3 takes one off once
// more than 1000 ms have passed. The call at exactly 1000 therefore still shows 2, and the one at
// 1001 shows 1.
TEST_F(MainWndTest, TheCountdownTicksEverySecondAndStopsAtZero) {
  wnd_->Countdown(0, 2);
  EXPECT_EQ(SharedCountdown().Value(), 2);
  Advance(1000);
  wnd_->Countdown(3, 0);
  EXPECT_EQ(SharedCountdown().Value(), 2);
  Advance(1);
  wnd_->Countdown(3, 0);
  EXPECT_EQ(SharedCountdown().Value(), 1);
  // Command 2 does not wait for the clock: after these two calls the 1 has become 0, and it does
  // not go below.
  wnd_->Countdown(2, 0);
  wnd_->Countdown(2, 0);
  EXPECT_EQ(SharedCountdown().Value(), 0);
  Advance(5000);
  wnd_->Countdown(3, 0);
  EXPECT_EQ(SharedCountdown().Value(), 0);
}

// The stack accepts sub-modes it already holds, so SubModels and SubLesson can alternate until its
// four places are taken. The refused push leaves both the depth and the screen as they were.
TEST_F(MainWndTest, APushOnAFullStackIsRefused) {
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(wnd_->PushSubMode(i % 2 ? SubLesson : SubModels));
  EXPECT_FALSE(wnd_->PushSubMode(SubModels));
  EXPECT_EQ(wnd_->m_nSubModeDepth, 4);
  EXPECT_EQ(wnd_->m_nSubMode, SubLesson);
}

// The fixture's default wiring supplies no scenes or model screen, so these pointers are null.
// Frames and key presses in all twelve pairs of mode and sub-mode must cope with that.
TEST_F(MainWndTest, WithoutScreensAboveTheShellTheirModesRunAndRouteNothing) {
  EXPECT_EQ(wnd_->m_pHawkScene, nullptr);
  EXPECT_EQ(wnd_->m_pModelScreen, nullptr);
  for (int mode : {ModeHawk, ModeFox, ModeGoose}) {
    for (int sub : {SubStory, SubMiniGame, SubModels, SubLesson}) {
      wnd_->m_nScreenMode = mode;
      wnd_->m_nSubMode = sub;
      // 21 ms gets past the frame gate; with less, UpdateFrame would return without trying the
      // route.
      Advance(21);
      wnd_->UpdateFrame();
      wnd_->OnKeyDown('A', 1, 0);
    }
  }
  // The pop rule still pops, with no scene music to start again.
  wnd_->m_nSubMode = SubStory;
  ASSERT_TRUE(wnd_->PushSubMode(SubModels));
  // This only asks for the pop. The next frame that passes the gate carries it out and returns to
  // the sub-mode saved by the push.
  wnd_->m_bPopSubMode = 1;
  Advance(21);
  wnd_->UpdateFrame();
  EXPECT_EQ(wnd_->m_nSubMode, SubStory);
  EXPECT_EQ(wnd_->m_nSubModeDepth, 0);
}

}  // namespace
