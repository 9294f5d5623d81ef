// Start-up of the main window: the strings file, the resource names, the
// media root and the disc prompt, the screens and the timer resolution.
#include <algorithm>

#include "engine/avi_player.h"
#include "engine/sound_manager.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "shell/demo_screen.h"
#include "shell/main_wnd.h"
#include "shell/main_wnd_layout.h"
#include "shell/media_root.h"
#include "shell/morph_transition.h"
#include "shell/resource_paths.h"
#include "shell/strings_file.h"
#include "shell/user_screen.h"

// The strings are read before the resource names, because LoadResourceNames may show the disc
// prompt and passes it the text that ReadStringFile has stored.
CMainWnd::CMainWnd(const CScreenWiring& screens) : m_screens(screens) {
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
  // texts.message tells the two empty cases apart: an empty prompt with a message takes the
  // fallback, an empty prompt without one is kept.
  m_strInsertDiscText = promptMissing ? kInsertDiscFallback : texts.insertDiscText;
}

// Works in two passes around the disc prompt. Names that don't depend on the disc are filled
// first; the video rows 24 to 30 need the media root and follow once the disc is found.
void CMainWnd::LoadResourceNames() {
  std::string root;
  for (size_t i = 0; i < kResourcePathCount; ++i) {
    if (!kResourcePaths[i].underMediaRoot) m_strResourcePath[i] = kResourcePaths[i].Path();
  }
  m_strStoryLoadingPath = kStoryLoadingPicture.Path();
  m_strInterfaceLoadingPath = kInterfaceLoadingPicture.Path();
  m_strMenuDisablePath = kMenuDisableSprite.Path();
  for (size_t i = 0; i < int(kMenuItemCount); ++i) m_strHoverSound[i] = kMenuHoverSounds[i].Path();

  // The result can be ignored: on failure root is empty, and the probe and the video names are
  // then relative to the working directory.
  GetMediaRoot(root);
  if (!WaitForMedium(root, m_strInsertDiscText)) {
    // Cancel at the disc prompt ends the program before any window exists.
    m_bStartUpConfirmed = false;
    return;
  }
  for (size_t i = 0; i < kResourcePathCount; ++i) {
    // With the root "D:\", row 25 becomes "D:\avi\logo.avi".
    if (kResourcePaths[i].underMediaRoot) m_strResourcePath[i] = kResourcePaths[i].Path(root);
  }
}

// Returns a reference, so the empty answer has to be a static. Mode -2 finds row 25, the logo
// video; mode 1 has no video and gets the empty string.
const std::string& CMainWnd::VideoPath(int mode) const {
  static const std::string none;
  const size_t row = VideoPathIndexForMode(mode);
  return row < kResourcePathCount ? m_strResourcePath[row] : none;
}

BOOL CMainWnd::CreateScreens() {
  m_pAviPlayer = std::make_unique<CAviPlayer>();
  m_pUserScreen = std::make_unique<CUserScreen>();
  // The sound manager is created further down, so the wiring can't count on it here.
  m_screens.CreateScreens(*this);
  m_pDemoScreen = std::make_unique<CDemoScreen>();
  m_pMorphTransition = std::make_unique<CMorphTransition>();

  m_prcWalkLeft = std::make_unique<RECT>(kWalkLeftRect);
  m_prcWalkRight = std::make_unique<RECT>(kWalkRightRect);
  m_pptMenuPos = std::make_unique<POINT>(kMenuOrigin);
  for (size_t i = 0; i < kMenuItemCount; ++i) m_prcMenuItem[i] = std::make_unique<RECT>(kMenuItemRects[i]);
  for (size_t i = 0; i < size_t(kSceneButtonCount); ++i) m_prcSceneButton[i] = std::make_unique<RECT>(kSceneButtonRects[i]);
  for (size_t i = 0; i < 4; ++i) m_prcAnswerButton[i] = std::make_unique<RECT>(kAnswerButtonRects[i]);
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

// A failure of the base class returns before the timer period is changed, so there is then no
// period to end.
int CMainWnd::OnCreate() {
  ClearPaletteSlots();
  if (CDirectDrawWnd::OnCreate() == -1) return -1;
  const plat::TimerCaps caps = plat::TimeGetDevCaps();
  // At most 10 ms: a periodMin of 1 gives 1. The value is kept because a timer period must be
  // ended with the same number it was begun with.
  m_timerPeriod = std::min<uint32_t>(caps.periodMin, 10);
  plat::TimeBeginPeriod(m_timerPeriod);
  AttachClipper(m_pPrimary.get(), m_pClipper.get());
  return 0;
}
