// The program's main window: the screen state machine, the shared
// resources every screen uses, and the services the screens call.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/direct_cursor.h"
#include "engine/direct_draw_wnd.h"
#include "engine/gdi_text.h"
#include "engine/sprite.h"
#include "platform/types.h"
#include "shell/frame_rules.h"
#include "shell/resource_paths.h"
#include "shell/screen_modes.h"
#include "shell/screen_wiring.h"
#include "shell/user_record.h"

class CAviPlayer;
class CSoundManager;
class CUserScreen;
class CHawkScene;
class CBearScene;
class CFrogScene;
class CFoxScene;
class CGooseScene;
class CMonkeyGame;
class CGooseGame;
class CModelScreen;
class CTeachScreen;
class CDemoScreen;
class CMorphTransition;

using RECT = plat::Rect;
using POINT = plat::Point;

class CMainWnd : public CDirectDrawWnd {
 public:
  // `screens`: the screens above the shell (see shell/screen_wiring.h);
  // it must outlive the window.
  explicit CMainWnd(const CScreenWiring& screens = NoScreensAbove());
  ~CMainWnd() override;

  // CDirectDrawWnd
  void UpdateFrame() override;
  int SelectDriver() override;
  int SelectDisplayMode() override;
  BOOL CreateScreens() override;
  void OnSurfacesRestored() override {}
  int SetPaletteFromBitmap(const std::string& bitmapPath, int slot) override;

  // Start-up.
  void ReadStringFile();
  void LoadResourceNames();
  // False when the disc prompt was cancelled: the program ends.
  bool StartedUp() const { return m_bStartUpConfirmed; }

  // Message handlers.
  int OnCreate() override;
  void OnDestroy() override;
  void OnKeyDown(int virtualKey, int repeatCount, unsigned flags) override;
  void OnKeyUp(int virtualKey, int repeatCount, unsigned flags) override;
  void OnVideoNotify(unsigned playId) override;
  BOOL OnMciNotify();
  void OnLButtonDown(unsigned flags, POINT point);
  void OnActivate(BOOL active);
  void OnPaletteChanged();
  void OnActivateApp(BOOL active) override;
  // Any close (the window's, a quit signal, the quit mode's own request)
  // keeps the current user's play in the user file first.
  void OnClose() override;

  // Services for the screens.
  void PrepareForVideo();
  int ShowLoading(BOOL interfaceVariant);
  void DrawMenuBar(int type);
  void DrawDisabledMenuItems();
  void PlayMenuHoverSound();
  void Countdown(int op, int value);
  // Pushes the current sub-mode and switches to `subMode`; refused (FALSE)
  // when the return stack is full, so no push writes past it.
  BOOL PushSubMode(int subMode);

  // The cursor the main window configures on its first frame.
  CDirectCursor m_cursor;
  std::unique_ptr<CAviPlayer> m_pAviPlayer;

  int m_nScreenMode = ModeLogoVideo;
  int m_bStoryVideoPending = 0;
  int m_nSubMode = SubStory;
  std::array<int, kSubModeStackSize> m_subModeStack{};
  int m_nSubModeDepth = 0;
  int m_bVideoOwnsPalette = 0;
  int m_bPopSubMode = 0;
  int m_bMiniGameOver = 0;
  int m_bMiniGameWon = 0;
  int m_nLessonId = 0;

  int m_nVolumeKnobX = 0;
  std::string m_strUserName;

  std::unique_ptr<CUserScreen> m_pUserScreen;
  ScreenPtr<CHawkScene> m_pHawkScene;
  ScreenPtr<CBearScene> m_pBearScene;
  ScreenPtr<CFrogScene> m_pFrogScene;
  ScreenPtr<CFoxScene> m_pFoxScene;
  ScreenPtr<CGooseScene> m_pGooseScene;
  ScreenPtr<CMonkeyGame> m_pMonkeyGame;
  ScreenPtr<CGooseGame> m_pGooseGame;
  ScreenPtr<CModelScreen> m_pModelScreen;
  ScreenPtr<CTeachScreen> m_pTeachScreen;
  std::unique_ptr<CDemoScreen> m_pDemoScreen;
  std::unique_ptr<CMorphTransition> m_pMorphTransition;

  std::unique_ptr<RECT> m_prcWalkLeft;
  std::unique_ptr<RECT> m_prcWalkRight;
  std::unique_ptr<POINT> m_pptMenuPos;
  std::array<std::unique_ptr<RECT>, kMenuItemCount> m_prcMenuItem;
  std::array<std::unique_ptr<RECT>, kSceneButtonCount> m_prcSceneButton;
  std::array<std::unique_ptr<RECT>, 4> m_prcAnswerButton;
  std::array<int, kMenuItemCount> m_bMenuItemHover{};
  std::array<int, kSceneButtonCount> m_bSceneButtonHover{};

  std::array<std::unique_ptr<CSprite>, kSharedSpriteCount> m_pSharedSprite;
  std::array<std::string, 31> m_strResourcePath;
  SurfacePtr m_pEditSurface;
  std::string m_strStoryLoadingPath;
  std::string m_strInterfaceLoadingPath;
  SurfacePtr m_pStoryLoadingSurface;
  SurfacePtr m_pInterfaceLoadingSurface;

  CurrentUser m_currentUser;
  std::unique_ptr<CSoundManager> m_pSoundManager;
  std::array<int, kMenuItemCount> m_bMenuItemDisabled{};
  std::string m_strMenuDisablePath;
  std::unique_ptr<CSprite> m_pMenuDisableSprite;
  std::array<std::string, kMenuItemCount> m_strHoverSound;
  HFONT m_hCountdownFont = nullptr;
  std::string m_strInsertDiscText;

  // The video path of a video mode (-2, -1, 0, 2, 25, 26, 27).
  const std::string& VideoPath(int mode) const;
  // When the last frame ran (the 20 ms gate's reference).
  uint32_t LastFrameTime() const { return m_lastFrameTime; }

 private:
  void LoadSharedResources();
  void DispatchFrame(uint32_t now);
  void PlayModeVideo(int w, int h, bool withoutSound);
  void DeleteSoundManager();
  void CreateSoundManager();
  void ApplyPopRule(PopVariant variant);
  void TraceModeChanges();
  std::string SceneMusicPath() const;

  const CScreenWiring& m_screens;
  bool m_bFirstFrameDone = false;
  uint32_t m_lastFrameTime = 0;
  MouseEvent m_frameEvent{};
  bool m_bHaveEvent = false;
  uint32_t m_timerPeriod = 0;
  bool m_bStartUpConfirmed = true;
  // Slots whose picture could not be read and that show grey until it can.
  bool m_bGreyPaletteSlot[2] = {false, false};
  int m_tracedMode = 0x7FFFFFFF;
  int m_tracedSubMode = 0x7FFFFFFF;
};
