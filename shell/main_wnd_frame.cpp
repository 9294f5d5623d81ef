// The frame and the screen state machine: the first frame's shared loads,
// the 20 ms gate, the dispatch on mode and sub-mode, the return stack, the
// chain of full-screen videos, the key and mouse handlers and shut-down.
#include <string>

#include "engine/avi_player.h"
#include "engine/sound_manager.h"
#include "engine/surfaces.h"
#include "engine/video_player.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "shell/demo_screen.h"
#include "shell/frame_rules.h"
#include "shell/main_wnd.h"
#include "shell/morph_transition.h"
#include "shell/resource_paths.h"
#include "shell/scaled_font.h"
#include "shell/user_screen.h"

namespace {

// The shared sprites in the order the first frame reads them; the tour's
// host "sst" is read later, under the interface palette.
constexpr SharedSprite kStoryPaletteSprites[] = {
    SpriteGuide, SpriteGuideAlt, SpriteMenu, SpriteSlider, SpriteS4x,      SpriteS5x,      SpriteWant,    SpriteWYes,
    SpriteWNo,   SpriteYYes,     SpriteYNo,  SpriteScoreBar, SpriteDemoHand, SpriteTourHost, SpriteSsy, SpriteFlash,
};


// Window size of a full-screen video, looked up by screen mode in DispatchFrame; a video mode
// without a row would start nothing. The story video has none, as it runs in the tour's mode and
// gets its size there.
struct VideoMode {
  int mode;
  int width;
  int height;
};
constexpr VideoMode kVideoSizes[] = {{ModeLogoVideo, 640, 480},   {ModeIntroVideo, 512, 384},
                                     {ModeStartVideo, 320, 240},
                                     {ModeEndingHigh, 320, 240},  {ModeEndingMiddle, 320, 240},
                                     {ModeEndingLow, 320, 240}};

}  // namespace

// Writes a line when the mode or sub-mode differs from the last one traced. UpdateFrame calls it
// before and after the dispatch, to catch changes made by handlers and by the frame itself.
void CMainWnd::TraceModeChanges() {
  if (m_nScreenMode == m_tracedMode && m_nSubMode == m_tracedSubMode) return;
  m_tracedMode = m_nScreenMode;
  m_tracedSubMode = m_nSubMode;
  plat::TraceLine("mode " + std::to_string(m_nScreenMode) + " " + std::to_string(m_nSubMode));
}

// Runs once, on the first frame. The order of palettes matters: pictures are loaded through
// m_display, whose palette and colour table SetPaletteFromBitmap sets, so the story palette must
// be current for the first group and the interface palette for SpriteSst and its loading picture.
void CMainWnd::LoadSharedResources() {
  SetPaletteFromBitmap(m_strResourcePath[kStoryPaletteBitmapPath], StoryPalette);
  auto load = [this](SharedSprite index, bool everyFrame) {
    auto sprite = std::make_unique<CSprite>();
    sprite->Load(&m_display, m_strResourcePath[kFirstSharedSpritePath + size_t(index)].c_str());
    const int frames = everyFrame ? sprite->m_nFrameCount : std::min(1, sprite->m_nFrameCount);
    for (int f = 0; f < frames; ++f) sprite->LoadFrame(f);
    m_pSharedSprite[index] = std::move(sprite);
  };
  for (SharedSprite s : kStoryPaletteSprites) load(s, s != SpriteGuideAlt);
  m_pMenuDisableSprite = std::make_unique<CSprite>();
  m_pMenuDisableSprite->Load(&m_display, m_strMenuDisablePath.c_str());
  for (int f = 0; f < m_pMenuDisableSprite->m_nFrameCount; ++f) m_pMenuDisableSprite->LoadFrame(f);

  m_pEditSurface = LoadBitmapSurface(&m_display, m_strResourcePath[kEditBitmapPath]);
  m_pStoryLoadingSurface = LoadBitmapSurface(&m_display, m_strStoryLoadingPath);
  m_cursor.Init(this, nullptr);

  SetPaletteFromBitmap(m_strResourcePath[kInterfacePaletteBitmapPath], InterfacePalette);
  load(SpriteSst, true);
  m_pInterfaceLoadingSurface = LoadBitmapSurface(&m_display, m_strInterfaceLoadingPath);
  // Makes the story palette current again before the first screen draws. The slot is already
  // filled, so this normally switches without reading the picture again.
  SetPaletteFromBitmap(m_strResourcePath[kStoryPaletteBitmapPath], StoryPalette);

  CursorSetup setup;
  setup.pDirectDraw = m_pDirectDraw.get();
  setup.pDrawSurface = m_pPrimary.get();
  setup.pBackSurface = m_pBackBuffer.get();
  setup.pSparePalette = m_pStoryPalette;
  setup.pNormalPalette = m_pStoryPalette;
  setup.pAlternatePalette = m_pInterfacePalette;
  setup.strBitmap = m_strResourcePath[kCursorBitmapPath];
  setup.nFrames = 1;
  setup.nClipLeft = PictureLeft();
  setup.nClipTop = PictureTop();
  setup.nClipWidth = kPictureWidth;
  setup.nClipHeight = kPictureHeight;
  setup.nBitsPerPixel = 8;
  m_cursor.Setup(&setup);
  m_cursor.Show(FALSE);
  m_cursor.SetAnimation(FALSE, 0, 0, 0);

  m_hCountdownFont = CreateScaledFont(BackBufferResolution(), "Arial", 200, 0, 0, true);
  m_pAviPlayer->Init(m_pDirectDraw.get(), m_pPrimary.get(), m_pBackBuffer.get(), 8);
  m_cursor.Acquire();
}

void CMainWnd::UpdateFrame() {
  TraceModeChanges();
  if (!m_bFirstFrameDone) {
    LoadSharedResources();
    m_bFirstFrameDone = true;
  }
  const uint32_t now = plat::TimeGetTime();
  // With the last frame at 1000 ms, a call at 1020 has 20 ms elapsed and returns, asking to be
  // woken at 1021, the first moment that passes the test.
  if (plat::ElapsedMs(now, m_lastFrameTime) <= 20) {
    plat::System::Get().WakeAt(m_lastFrameTime + 21);
    return;
  }
  m_lastFrameTime = now;
  plat::System::Get().WakeAt(now + 21);

  DispatchFrame(now);
  // The cursor is drawn after the screen and before the page copy, so it lies on top of the
  // picture. The copy tests the mode as the dispatch left it, and is left out during a video,
  // which it would paint over.
  if (CDirectCursor::IsShown()) m_cursor.DrawOnBackSurface();
  if (!VideoHasTheScreen(m_nScreenMode, m_bStoryVideoPending != 0)) {
    BlitClipped(m_pPrimary.get(), PictureLeft(), PictureTop(), kPictureWidth, kPictureHeight, m_pBackBuffer.get(), 0,
                0, kPictureWidth, kPictureHeight, FALSE);
  }
  if ((m_nScreenMode == ModeFox || m_nScreenMode == ModeGoose) && m_nSubMode == SubMiniGame) {
    m_screens.CheckMiniGameResult(*this);
  }
  TraceModeChanges();
}

void CMainWnd::DispatchFrame(uint32_t now) {
  // The start and scene modes honour a pop request before they pick their screen.
  if (m_nScreenMode == ModeStart) {
    ApplyPopRule(PopVariant::Start);
  } else if (IsFirstSeriesScene(m_nScreenMode)) {
    ApplyPopRule(PopVariant::FirstSeries);
  } else if (IsSecondSeriesScene(m_nScreenMode)) {
    ApplyPopRule(PopVariant::SecondSeries);
  }
  const FrameRoute route = RouteFor(m_nScreenMode, m_nSubMode, m_bStoryVideoPending != 0);
  // The order of the && leaves the event in the cursor's queue when the main window does not take
  // it, so that a first-series scene can fetch it. Without a new event x and y may be old, so they
  // count only together with leftDown or leftUp.
  m_bHaveEvent = MainWindowPopsEvent(route, m_nScreenMode) && m_cursor.PopMouseEvent(&m_frameEvent) != FALSE;
  const bool leftDown = m_bHaveEvent && m_frameEvent.type == LeftDown;
  const bool leftUp = m_bHaveEvent && m_frameEvent.type == LeftUp;
  const int x = m_frameEvent.x;
  const int y = m_frameEvent.y;

  switch (route) {
    case FrameRoute::IntroOrEndingVideo:
      for (const VideoMode& v : kVideoSizes) {
        if (v.mode == m_nScreenMode) PlayModeVideo(v.width, v.height, m_nScreenMode >= ModeEndingHigh);
      }
      // The click just closes the video; the mode moves on in OnMciNotify. PlayModeVideo opens the
      // video whenever none is open, so the mode must change once its video has ended, or the
      // video starts again.
      if (leftDown) OnLButtonDown(0, POINT{x, y});
      break;
    case FrameRoute::StoryVideo:
      PlayModeVideo(320, 240, true);
      if (leftDown) {
        OnLButtonDown(0, POINT{x, y});
        m_bStoryVideoPending = 0;
        // With the pending flag cleared, the page copy already runs at the end of this frame. Both
        // surfaces are blanked first, so that it does not bring up an old picture.
        ClearSurface(m_pPrimary.get(), 0, nullptr);
        ClearSurface(m_pBackBuffer.get(), 0, nullptr);
      }
      break;
    case FrameRoute::Tour:
      m_pDemoScreen->Enter(this);
      if (m_pDemoScreen->Update() == -1) {
        m_nScreenMode = m_currentUser.savedMode;
        m_pDemoScreen->Stop();
      }
      if (leftDown) m_pDemoScreen->OnClick(0, x, y);
      break;
    case FrameRoute::UserScreen:
      m_pUserScreen->Enter(this);
      m_pUserScreen->Draw();
      if (leftDown) m_pUserScreen->OnClick(0, x, y);
      break;
    case FrameRoute::ModelScreen:
    case FrameRoute::LessonScreen:
    case FrameRoute::FirstSeriesScene:
    case FrameRoute::SecondSeriesScene:
    case FrameRoute::MiniGame:
      m_screens.RunFrame(*this, route, ScreenFrameInput{now, leftDown, leftUp, x, y});
      break;
    case FrameRoute::Transition:
      m_pMorphTransition->Start(this);
      if (m_pMorphTransition->Step() == -1) {
        m_currentUser.resumeX = 0;
        m_currentUser.resumeY = 260;
        // Adding one relies on each transition mode being numbered directly before the scene it
        // leads to, so keep that order when adding modes. The resume point becomes (0, 260) in the
        // same step, replacing whatever the user's record held.
        m_nScreenMode += 1;  // 5 -> 6, 8 -> 9, 11 -> 12, 14 -> 15
        m_pMorphTransition->Stop();
      }
      if (leftDown) m_pMorphTransition->Skip(0, x, y);
      break;
    case FrameRoute::Quit:
      PostCloseRequest();
      break;
    case FrameRoute::Nothing:
      break;
  }
}

// Called on each frame of a video, but opens it once: later calls stop at the open check, and
// deleting an absent sound manager does nothing. The video is centred: on a 640 x 480 screen a 320
// x 240 one starts at (160, 120), a 512 x 384 one at (64, 48).
void CMainWnd::PlayModeVideo(int w, int h, bool withoutSound) {
  // The story and ending videos play without the sound manager; it is made
  // again when they end.
  if (withoutSound) DeleteSoundManager();
  if (IsVideoOpen()) return;
  if (withoutSound) ClearSurface(m_pPrimary.get(), 0, nullptr);
  PlayVideoInWindow(VideoPath(m_nScreenMode), this, (m_nScreenWidth - w) / 2, (m_nScreenHeight - h) / 2, w, h);
}

std::string CMainWnd::SceneMusicPath() const { return m_screens.SceneMusicPath(m_nScreenMode); }

// ApplyPop changes the stack and reports what must follow; this carries it out. StopAll comes
// before PlayWave, since the other way round it would silence the music just restarted.
void CMainWnd::ApplyPopRule(PopVariant variant) {
  const PopOutcome out = ApplyPop(m_subModeStack, m_nSubModeDepth, m_nSubMode, m_bPopSubMode, variant);
  if (!out.popped) return;
  if (out.stopAllSounds && m_pSoundManager) m_pSoundManager->StopAll();
  if (out.restartSceneMusic && m_pSoundManager) m_pSoundManager->PlayWave(SceneMusicPath(), TRUE, TRUE);
  if (out.clearPrimary) ClearSurface(m_pPrimary.get(), 0, nullptr);
}

BOOL CMainWnd::PushSubMode(int subMode) {
  return ::PushSubMode(m_subModeStack, m_nSubModeDepth, m_nSubMode, subMode) ? TRUE : FALSE;
}

void CMainWnd::DeleteSoundManager() {
  if (!m_pSoundManager) return;
  if (m_pSoundManager->HasSoundDevice()) m_pSoundManager->Shutdown();
  m_pSoundManager.reset();
}

void CMainWnd::CreateSoundManager() {
  m_pSoundManager = std::make_unique<CSoundManager>();
  m_pSoundManager->Init(this);
}

void CMainWnd::PrepareForVideo() {
  m_cursor.Show(FALSE);
  ClearSurface(m_pPrimary.get(), 0, nullptr);
  // From here on OnPaletteChanged leaves the surfaces alone. OnMciNotify clears the flag after the
  // start, story and ending videos; after the logo and intro videos it stays set.
  m_bVideoOwnsPalette = 1;
}

void CMainWnd::OnVideoNotify(unsigned) { OnMciNotify(); }

// Moves the state machine on when a video ends. For the tour's mode only the pending flag changes,
// which turns the next frame's route from the story video to the tour. The checks after the switch
// see the new state, so the sound manager stays absent while another video follows.
BOOL CMainWnd::OnMciNotify() {
  switch (m_nScreenMode) {
    case ModeLogoVideo:
    case ModeIntroVideo:
      CloseVideo();
      m_nScreenMode = ModeAfterVideo(m_nScreenMode);
      break;
    case ModeStartVideo:
      CloseVideo();
      m_nScreenMode = ModeAfterVideo(m_nScreenMode);
      m_bVideoOwnsPalette = 0;
      break;
    case ModeDemo:
      CloseVideo();
      m_bVideoOwnsPalette = 0;
      m_bStoryVideoPending = 0;
      break;
    case ModeEndingHigh:
    case ModeEndingMiddle:
    case ModeEndingLow:
      CloseVideo();
      m_nScreenMode = ModeAfterVideo(m_nScreenMode);
      m_bVideoOwnsPalette = 0;
      SetPaletteFromBitmap(m_strResourcePath[kStoryPaletteBitmapPath], StoryPalette);
      break;
    default:
      break;
  }
  if (!m_pSoundManager && !VideoHasTheScreen(m_nScreenMode, m_bStoryVideoPending != 0)) CreateSoundManager();
  if (!IsVideoMode(m_nScreenMode) && m_nScreenMode != ModeQuit) m_cursor.Show(TRUE);
  TraceModeChanges();
  return TRUE;
}

// The order of the tests matters: Tab is dropped first, so it skips no video, and an open model or
// lesson sub-mode gets the key before the start mode does, so keys typed there do not reach the
// user screen.
void CMainWnd::OnKeyDown(int key, int repeat, unsigned flags) {
  if (key == plat::vk::Tab) return;
  if (IsVideoMode(m_nScreenMode) || m_nScreenMode == ModeDemo) {
    CloseVideo();
  } else if (m_nScreenMode == ModeQuit) {
    PostCloseRequest();
  } else if (m_nSubMode == SubModels || m_nSubMode == SubLesson) {
    m_screens.OnKeyDown(*this, key, repeat, flags);
  } else if (m_nScreenMode == ModeStart) {
    m_pUserScreen->OnKey(key, repeat, flags);
  }
  TraceModeChanges();
}

void CMainWnd::OnKeyUp(int, int, unsigned) {}

void CMainWnd::OnLButtonDown(unsigned, POINT) {
  if (IsVideoMode(m_nScreenMode) || m_nScreenMode == ModeDemo) {
    CloseVideo();
  } else if (m_nScreenMode == ModeQuit) {
    PostCloseRequest();
  }
}

void CMainWnd::OnPaletteChanged() {
  if (m_bVideoOwnsPalette) return;
  SetSurfacePalette(m_pPrimary.get(), m_pPalette);
  SetSurfacePalette(m_pBackBuffer.get(), m_pPalette);
}

void CMainWnd::OnActivate(BOOL active) {
  if (active) m_cursor.Acquire();
}

void CMainWnd::OnActivateApp(BOOL active) {
  CDirectDrawWnd::OnActivateApp(active);
  OnActivate(active);
}

void CMainWnd::OnClose() {
  // The quit button has written the file already on its way to the ending
  // videos and the quit mode.
  const bool savedByQuitButton = m_nScreenMode == ModeQuit || IsEndingMode(m_nScreenMode);
  // The screens go first, so that any play they put into m_currentUser is part of the record the
  // user screen then keeps.
  if (!savedByQuitButton) m_screens.KeepPlayOnClose(*this);
  if (!savedByQuitButton && m_pUserScreen) m_pUserScreen->KeepCurrentUser(m_currentUser);
  CDirectDrawWnd::OnClose();
}

// The cursor and the screens go before the shared sprites and surfaces that they draw with. The
// AVI library is shut down while its player still exists, and the base class comes last.
void CMainWnd::OnDestroy() {
  m_cursor.Shutdown();
  m_pUserScreen.reset();
  m_pHawkScene.reset();
  m_pBearScene.reset();
  m_pFrogScene.reset();
  m_pFoxScene.reset();
  m_pGooseScene.reset();
  m_pMonkeyGame.reset();
  m_pGooseGame.reset();
  m_pModelScreen.reset();
  m_pTeachScreen.reset();
  m_pDemoScreen.reset();
  m_pMorphTransition.reset();
  for (auto& s : m_pSharedSprite) s.reset();
  m_pMenuDisableSprite.reset();
  m_prcWalkLeft.reset();
  m_prcWalkRight.reset();
  m_pptMenuPos.reset();
  for (auto& r : m_prcMenuItem) r.reset();
  for (auto& r : m_prcSceneButton) r.reset();
  for (auto& r : m_prcAnswerButton) r.reset();
  m_pEditSurface.reset();
  m_pStoryLoadingSurface.reset();
  m_pInterfaceLoadingSurface.reset();
  DeleteSoundManager();
  if (m_pAviPlayer) ShutdownAviLibrary();
  CloseAviDevice();
  m_pAviPlayer.reset();
  plat::TimeEndPeriod(m_timerPeriod);
  CDirectDrawWnd::OnDestroy();
}
