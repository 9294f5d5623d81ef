// The frame and the screen state machine: the first frame's shared loads,
// the 20 ms gate, the dispatch on mode and sub-mode, the return stack, the
// chain of full-screen videos, the key and mouse handlers and shut-down.
#include <string>

#include "engine/avi_player.h"
#include "engine/sound_manager.h"
#include "engine/surfaces.h"
#include "engine/video_player.h"
#include "lessons/model_screen.h"
#include "lessons/teach_screen.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/trace.h"
#include "scenes1/first_series_scenes.h"
#include "scenes2/second_series_scenes.h"
#include "shell/demo_screen.h"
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

enum PopVariant { PopStart, PopFirstSeries, PopSecondSeries };

struct VideoMode {
  int mode;
  int width;
  int height;
};
constexpr VideoMode kVideoSizes[] = {{ModeLogoVideo, 640, 480},   {ModeIntroVideo, 512, 384},
                                     {ModeStartVideo, 320, 240},  {ModeDemo, 320, 240},
                                     {ModeEndingHigh, 320, 240},  {ModeEndingMiddle, 320, 240},
                                     {ModeEndingLow, 320, 240}};

}  // namespace

void CMainWnd::TraceModeChanges() {
  if (m_nScreenMode == m_tracedMode && m_nSubMode == m_tracedSubMode) return;
  m_tracedMode = m_nScreenMode;
  m_tracedSubMode = m_nSubMode;
  plat::TraceLine("mode " + std::to_string(m_nScreenMode) + " " + std::to_string(m_nSubMode));
}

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

  m_hCountdownFont = nullptr;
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
  if (plat::ElapsedMs(now, m_lastFrameTime) <= 20) return;
  m_lastFrameTime = now;

  DispatchFrame(now);
  if (CDirectCursor::IsShown()) m_cursor.DrawOnBackSurface();
  const bool videoOnScreen = IsVideoMode(m_nScreenMode) || (m_nScreenMode == ModeDemo && m_bStoryVideoPending);
  if (!videoOnScreen) {
    BlitClipped(m_pPrimary.get(), PictureLeft(), PictureTop(), kPictureWidth, kPictureHeight, m_pBackBuffer.get(), 0,
                0, kPictureWidth, kPictureHeight, FALSE);
  }
  if (m_nScreenMode == ModeFox && m_nSubMode == SubMiniGame) {
    m_pMonkeyGame->Start(this);
    m_pMonkeyGame->CheckResult();
  } else if (m_nScreenMode == ModeGoose && m_nSubMode == SubMiniGame) {
    m_pGooseGame->Start(this);
    m_pGooseGame->CheckResult();
  }
  TraceModeChanges();
}

bool CMainWnd::PopEvent() {
  m_bHaveEvent = m_cursor.PopMouseEvent(&m_frameEvent) != FALSE;
  return m_bHaveEvent;
}

namespace {
template <typename Screen>
void ClickIfLeftDown(bool have, const MouseEvent& e, Screen& screen) {
  if (have && e.type == LeftDown) screen.OnClick(0, e.x, e.y);
}
}  // namespace

void CMainWnd::DispatchFrame(uint32_t now) {
  switch (m_nScreenMode) {
    case ModeLogoVideo:
    case ModeIntroVideo:
    case ModeStartVideo:
    case ModeEndingHigh:
    case ModeEndingMiddle:
    case ModeEndingLow:
      for (const VideoMode& v : kVideoSizes) {
        if (v.mode == m_nScreenMode) DispatchVideoMode(v.width, v.height);
      }
      break;
    case ModeStart:
      DispatchStart();
      break;
    case ModeDemo:
      DispatchDemo();
      break;
    case ModeHawk:
    case ModeBear:
    case ModeFrog:
      DispatchFirstSeries(now);
      break;
    case ModeMorphToBear:
    case ModeMorphToFrog:
    case ModeMorphToFox:
    case ModeMorphToGoose:
      DispatchTransition();
      break;
    case ModeFox:
    case ModeGoose:
      DispatchSecondSeries();
      break;
    case ModeQuit:
      PostCloseRequest();
      break;
    default:
      break;  // no screen: only the cursor and the page copy
  }
}

void CMainWnd::DispatchVideoMode(int w, int h) {
  const bool ending = m_nScreenMode >= ModeEndingHigh;
  if (ending) DeleteSoundManager();
  if (!IsVideoOpen()) {
    if (ending) ClearSurface(m_pPrimary.get(), 0, nullptr);
    PlayVideoInWindow(VideoPath(m_nScreenMode), this, (m_nScreenWidth - w) / 2, (m_nScreenHeight - h) / 2, w, h);
  }
  if (PopEvent() && m_frameEvent.type == LeftDown) OnLButtonDown(0, POINT{m_frameEvent.x, m_frameEvent.y});
}

void CMainWnd::DispatchModels() {
  m_pModelScreen->Enter(this);
  m_pModelScreen->Update();
}

void CMainWnd::DispatchLesson() {
  m_pTeachScreen->Enter(this);
  m_pTeachScreen->Update();
}

void CMainWnd::DispatchStart() {
  ApplyPopRule(PopStart);
  PopEvent();
  switch (m_nSubMode) {
    case SubStory:
      m_pUserScreen->Enter(this);
      m_pUserScreen->Draw();
      ClickIfLeftDown(m_bHaveEvent, m_frameEvent, *m_pUserScreen);
      break;
    case SubModels:
      DispatchModels();
      ClickIfLeftDown(m_bHaveEvent, m_frameEvent, *m_pModelScreen);
      break;
    case SubLesson:
      DispatchLesson();
      ClickIfLeftDown(m_bHaveEvent, m_frameEvent, *m_pTeachScreen);
      if (m_bHaveEvent && m_frameEvent.type == LeftUp) m_pTeachScreen->OnButtonUp(0, m_frameEvent.x, m_frameEvent.y);
      break;
    default:
      break;
  }
}

void CMainWnd::DispatchDemo() {
  if (m_bStoryVideoPending) {
    DeleteSoundManager();
    if (!IsVideoOpen()) {
      ClearSurface(m_pPrimary.get(), 0, nullptr);
      PlayVideoInWindow(VideoPath(ModeDemo), this, (m_nScreenWidth - 320) / 2, (m_nScreenHeight - 240) / 2, 320, 240);
    }
    if (PopEvent() && m_frameEvent.type == LeftDown) {
      OnLButtonDown(0, POINT{m_frameEvent.x, m_frameEvent.y});
      m_bStoryVideoPending = 0;
      ClearSurface(m_pPrimary.get(), 0, nullptr);
      ClearSurface(m_pBackBuffer.get(), 0, nullptr);
    }
    return;
  }
  m_pDemoScreen->Enter(this);
  if (m_pDemoScreen->Update() == -1) {
    m_nScreenMode = m_currentUser.savedMode;
    m_pDemoScreen->Stop();
  }
  PopEvent();
  ClickIfLeftDown(m_bHaveEvent, m_frameEvent, *m_pDemoScreen);
}

void CMainWnd::DispatchFirstSeries(uint32_t now) {
  ApplyPopRule(PopFirstSeries);
  switch (m_nSubMode) {
    case SubStory:
      // These scenes take their mouse events themselves.
      if (m_nScreenMode == ModeHawk) {
        m_pHawkScene->Enter(this);
        m_pHawkScene->Frame(now);
      } else if (m_nScreenMode == ModeBear) {
        m_pBearScene->Enter(this);
        m_pBearScene->Frame(now);
      } else {
        m_pFrogScene->Enter(this);
        m_pFrogScene->Frame(now);
      }
      break;
    case SubModels:
      DispatchModels();
      PopEvent();
      ClickIfLeftDown(m_bHaveEvent, m_frameEvent, *m_pModelScreen);
      break;
    case SubLesson:
      DispatchLesson();
      PopEvent();
      ClickIfLeftDown(m_bHaveEvent, m_frameEvent, *m_pTeachScreen);
      if (m_bHaveEvent && m_frameEvent.type == LeftUp) m_pTeachScreen->OnButtonUp(0, m_frameEvent.x, m_frameEvent.y);
      break;
    default:
      break;
  }
}

void CMainWnd::DispatchTransition() {
  m_pMorphTransition->Start(this);
  if (m_pMorphTransition->Step() == -1) {
    m_currentUser.resumeX = 0;
    m_currentUser.resumeY = 260;
    m_nScreenMode += 1;  // 5 -> 6, 8 -> 9, 11 -> 12, 14 -> 15
    m_pMorphTransition->Stop();
  }
  if (PopEvent() && m_frameEvent.type == LeftDown) m_pMorphTransition->Skip(0, m_frameEvent.x, m_frameEvent.y);
}

void CMainWnd::DispatchSecondSeries() {
  ApplyPopRule(PopSecondSeries);
  PopEvent();
  const bool fox = m_nScreenMode == ModeFox;
  switch (m_nSubMode) {
    case SubStory:
      if (fox) {
        m_pFoxScene->Enter(this);
        m_pFoxScene->Update();
        ClickIfLeftDown(m_bHaveEvent, m_frameEvent, *m_pFoxScene);
      } else {
        m_pGooseScene->Enter(this);
        m_pGooseScene->Update();
        ClickIfLeftDown(m_bHaveEvent, m_frameEvent, *m_pGooseScene);
      }
      break;
    case SubMiniGame:
      if (fox) {
        m_pMonkeyGame->Start(this);
        m_pMonkeyGame->Update();
        ClickIfLeftDown(m_bHaveEvent, m_frameEvent, *m_pMonkeyGame);
      } else {
        m_pGooseGame->Start(this);
        m_pGooseGame->Update();
        ClickIfLeftDown(m_bHaveEvent, m_frameEvent, *m_pGooseGame);
      }
      break;
    case SubModels:
      DispatchModels();
      ClickIfLeftDown(m_bHaveEvent, m_frameEvent, *m_pModelScreen);
      break;
    case SubLesson:
      DispatchLesson();
      ClickIfLeftDown(m_bHaveEvent, m_frameEvent, *m_pTeachScreen);
      if (m_bHaveEvent && m_frameEvent.type == LeftUp) m_pTeachScreen->OnButtonUp(0, m_frameEvent.x, m_frameEvent.y);
      break;
    default:
      break;
  }
}

std::string CMainWnd::SceneMusicPath() const {
  switch (m_nScreenMode) {
    case ModeHawk:
      return CHawkScene::MusicPath();
    case ModeBear:
      return CBearScene::MusicPath();
    case ModeFrog:
      return CFrogScene::MusicPath();
    case ModeFox:
      return CFoxScene::MusicPath();
    case ModeGoose:
      return CGooseScene::MusicPath();
    default:
      return {};
  }
}

void CMainWnd::ApplyPopRule(int variant) {
  if (!m_bPopSubMode || m_nSubModeDepth <= 0) return;
  const int old = m_nSubMode;
  --m_nSubModeDepth;
  m_nSubMode = m_subModeStack[size_t(m_nSubModeDepth)];
  if (variant == PopStart) {
    if (m_nSubMode == SubStory && m_pSoundManager) m_pSoundManager->StopAll();
  } else if (old >= SubModels && m_nSubMode < SubModels && m_pSoundManager) {
    m_pSoundManager->StopAll();
    m_pSoundManager->PlayWave(SceneMusicPath(), TRUE, TRUE);
  }
  m_bPopSubMode = 0;
  if (variant == PopFirstSeries || m_nSubMode == SubModels || m_nSubMode == SubLesson) {
    ClearSurface(m_pPrimary.get(), 0, nullptr);
  }
}

BOOL CMainWnd::PushSubMode(int subMode) {
  if (m_nSubModeDepth < 0 || m_nSubModeDepth >= kSubModeStackSize) return FALSE;
  m_subModeStack[size_t(m_nSubModeDepth++)] = m_nSubMode;
  m_nSubMode = subMode;
  return TRUE;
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
  m_bVideoOwnsPalette = 1;
}

void CMainWnd::OnVideoNotify(unsigned) { OnMciNotify(); }

BOOL CMainWnd::OnMciNotify() {
  switch (m_nScreenMode) {
    case ModeLogoVideo:
      CloseVideo();
      m_nScreenMode = ModeIntroVideo;
      break;
    case ModeIntroVideo:
      CloseVideo();
      m_nScreenMode = ModeStartVideo;
      break;
    case ModeStartVideo:
      CloseVideo();
      m_nScreenMode = ModeStart;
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
      m_nScreenMode = ModeQuit;
      m_bVideoOwnsPalette = 0;
      SetPaletteFromBitmap(m_strResourcePath[kStoryPaletteBitmapPath], StoryPalette);
      break;
    default:
      break;
  }
  const bool videoPlaying = IsVideoMode(m_nScreenMode) || (m_nScreenMode == ModeDemo && m_bStoryVideoPending);
  if (!m_pSoundManager && !videoPlaying) CreateSoundManager();
  if (!IsVideoMode(m_nScreenMode) && m_nScreenMode != ModeQuit) m_cursor.Show(TRUE);
  TraceModeChanges();
  return TRUE;
}

void CMainWnd::OnKeyDown(int key, int repeat, unsigned flags) {
  if (key == plat::vk::Tab) return;
  if (IsVideoMode(m_nScreenMode) || m_nScreenMode == ModeDemo) {
    CloseVideo();
  } else if (m_nScreenMode == ModeQuit) {
    PostCloseRequest();
  } else if (m_nSubMode == SubModels) {
    m_pModelScreen->OnKeyDown(key, repeat, flags);
  } else if (m_nSubMode == SubLesson) {
    m_pTeachScreen->OnKeyDown(key, repeat, flags);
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
