// Start-up of the main window: the strings file, the resource names, the
// media root and the disc prompt, the screens and the timer resolution.
#include <algorithm>

#include "engine/avi_player.h"
#include "engine/sound_manager.h"
#include "engine/surfaces.h"
#include "lessons/model_screen.h"
#include "lessons/teach_screen.h"
#include "platform/clock.h"
#include "scenes1/first_series_scenes.h"
#include "scenes2/second_series_scenes.h"
#include "shell/demo_screen.h"
#include "shell/main_wnd.h"
#include "shell/media_root.h"
#include "shell/morph_transition.h"
#include "shell/resource_paths.h"
#include "shell/strings_file.h"
#include "shell/user_screen.h"

CMainWnd::CMainWnd() {
  m_nScreenMode = ModeLogoVideo;
  ReadStringFile();
  LoadResourceNames();
  m_hCountdownFont = nullptr;
}

CMainWnd::~CMainWnd() = default;

int CMainWnd::SelectDriver() { return 0; }
int CMainWnd::SelectDisplayMode() { return 0; }

void CMainWnd::ReadStringFile() {
  const StringsFileTexts texts = ReadStringsFile();
  m_strModeText = texts.modeText;
  // A prompt the file could not give falls back to the program's own text;
  // one the file gives empty stays empty.
  const bool promptMissing = texts.insertDiscText.empty() && !texts.message.empty();
  m_strInsertDiscText = promptMissing ? kInsertDiscFallback : texts.insertDiscText;
}

void CMainWnd::LoadResourceNames() {
  std::string root;
  for (size_t i = 0; i < kResourcePathCount; ++i) {
    if (!kResourcePaths[i].underMediaRoot) m_strResourcePath[i] = kResourcePaths[i].Path();
  }
  m_strStoryLoadingPath = kStoryLoadingPicture.Path();
  m_strInterfaceLoadingPath = kInterfaceLoadingPicture.Path();
  m_strMenuDisablePath = kMenuDisableSprite.Path();
  for (size_t i = 0; i < int(kMenuItemCount); ++i) m_strHoverSound[i] = kMenuHoverSounds[i].Path();

  GetMediaRoot(root);
  if (!WaitForMedium(root, m_strInsertDiscText)) {
    // Cancel at the disc prompt ends the program before any window exists.
    m_bStartUpConfirmed = false;
    return;
  }
  for (size_t i = 0; i < kResourcePathCount; ++i) {
    if (kResourcePaths[i].underMediaRoot) m_strResourcePath[i] = kResourcePaths[i].Path(root);
  }
}

const std::string& CMainWnd::VideoPath(int mode) const {
  static const std::string none;
  const size_t row = VideoPathIndexForMode(mode);
  return row < kResourcePathCount ? m_strResourcePath[row] : none;
}

BOOL CMainWnd::CreateScreens() {
  m_pAviPlayer = std::make_unique<CAviPlayer>();
  m_pUserScreen = std::make_unique<CUserScreen>();
  m_pHawkScene = std::make_unique<CHawkScene>();
  m_pBearScene = std::make_unique<CBearScene>();
  m_pFrogScene = std::make_unique<CFrogScene>();
  m_pMonkeyGame = std::make_unique<CMonkeyGame>();
  m_pGooseGame = std::make_unique<CGooseGame>();
  m_pFoxScene = std::make_unique<CFoxScene>();
  m_pGooseScene = std::make_unique<CGooseScene>();
  m_pTeachScreen = std::make_unique<CTeachScreen>();
  m_pModelScreen = std::make_unique<CModelScreen>();
  m_pDemoScreen = std::make_unique<CDemoScreen>();
  m_pMorphTransition = std::make_unique<CMorphTransition>();

  m_prcWalkLeft = std::make_unique<RECT>(RECT{0, 0, 50, 480});
  m_prcWalkRight = std::make_unique<RECT>(RECT{590, 0, 640, 480});
  m_pptMenuPos = std::make_unique<POINT>(POINT{150, 218});
  constexpr RECT kMenuItems[kMenuItemCount] = {{175, 218, 220, 266}, {220, 218, 265, 266}, {265, 218, 302, 266},
                                               {302, 218, 342, 266}, {342, 218, 378, 266}, {378, 218, 416, 266},
                                               {416, 218, 458, 266}};
  constexpr RECT kSceneButtons[kSceneButtonCount] = {
      {172, 267, 223, 315}, {228, 267, 279, 315}, {286, 267, 337, 315}, {344, 267, 395, 315}, {401, 267, 452, 315}};
  constexpr RECT kAnswerButtons[4] = {{60, 60, 140, 140}, {140, 60, 220, 140}, {60, 60, 140, 140}, {140, 60, 220, 140}};
  for (int i = 0; i < int(kMenuItemCount); ++i) m_prcMenuItem[size_t(i)] = std::make_unique<RECT>(kMenuItems[i]);
  for (int i = 0; i < kSceneButtonCount; ++i) m_prcSceneButton[size_t(i)] = std::make_unique<RECT>(kSceneButtons[i]);
  for (int i = 0; i < 4; ++i) m_prcAnswerButton[size_t(i)] = std::make_unique<RECT>(kAnswerButtons[i]);
  m_bMenuItemHover.fill(0);
  m_bSceneButtonHover.fill(0);

  m_currentUser = DefaultCurrentUser();

  m_nSubMode = SubStory;
  m_nSubModeDepth = 0;
  m_bPopSubMode = 0;
  m_bMiniGameOver = 0;
  m_bMiniGameWon = 0;
  m_nLessonId = 0;

  m_pSoundManager = std::make_unique<CSoundManager>();
  m_pSoundManager->Init(this);
  ClearSurface(m_pPrimary.get(), 0, nullptr);
  ClearSurface(m_pBackBuffer.get(), 0, nullptr);
  return TRUE;
}

int CMainWnd::OnCreate() {
  ClearPaletteSlots();
  if (CDirectDrawWnd::OnCreate() == -1) return -1;
  const plat::TimerCaps caps = plat::TimeGetDevCaps();
  m_timerPeriod = std::min<uint32_t>(caps.periodMin, 10);
  plat::TimeBeginPeriod(m_timerPeriod);
  AttachClipper(m_pPrimary.get(), m_pClipper.get());
  return 0;
}
