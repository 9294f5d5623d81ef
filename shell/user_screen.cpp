/*
 * Runs the start screen, where a player types or picks a name and goes on to the game, the story,
 * the models or an ending. Enter loads the user lists, pictures and sprites once and starts the
 * music; clicks and keys then work on either the name page or the score page. Choosing a way on
 * sets the main window's mode or sub-mode and unloads the screen. The typed name and the user
 * lists outlive Unload, which lets the leaving steps use them afterwards.
 */
#include "shell/user_screen.h"

#include <iterator>

#include "engine/sound_manager.h"
#include "engine/surfaces.h"
#include "platform/events.h"
#include "shell/frame_rules.h"
#include "shell/main_wnd.h"
#include "shell/resource_paths.h"
#include "shell/scaled_font.h"
#include "shell/user_screen_shared.h"

namespace {

// Below the 19 characters a record stores, so a name typed here is not cut.
constexpr size_t kMaxTypedName = 10;
constexpr int kFontTenthsPt = 200;
constexpr int kQuietMusicAttenuation = 1500;

int ScoreSum(const CurrentUser &user) {
  int sum = 0;
  for (uint16_t s : user.scores) sum += s;
  return sum;
}

bool In(UserScreenControl c, int x, int y) { return kUserScreenRects[c].Contains(x, y); }

}  // namespace

UserScreenClocks &StartScreenClocks() { return TheShellState().startScreen; }

CUserScreen::CUserScreen() {
  for (size_t i = 0; i < kUserScreenPictureCount; ++i) {
    m_strPicturePath[i] = std::string(kUserScreenFolder) + kUserScreenPictureFiles[i];
  }
  for (size_t i = 0; i < kUserScreenSpriteCount; ++i) {
    m_strSpritePath[i] = std::string(kUserScreenFolder) + kUserScreenSpriteFiles[i];
  }
  m_strBackBitmapPath = std::string(kUserScreenFolder) + kUserScreenBackBitmap;
  for (size_t i = 0; i < kTourSoundCount; ++i)
    m_strTourSound[i] = std::string(kUserScreenSoundFolder) + kTourSoundFiles[i];
  for (size_t i = 0; i < kHoverSoundCount; ++i) {
    m_strHoverSound[i] = std::string(kUserScreenSoundFolder) + kHoverSoundFiles[i];
  }
  m_strMusic = std::string(kUserScreenSoundFolder) + kUserScreenMusicFile;
  SetUserFolder(DefaultUserFolder());
}

CUserScreen::~CUserScreen() { Unload(); }

void CUserScreen::SetUserFolder(const std::string &folder) {
  m_strUserFolder = folder;
  m_strUserFilePath = ::UserFilePath(folder);
}

CSoundManager *CUserScreen::Sound() const { return m_pMainWnd ? m_pMainWnd->m_pSoundManager.get() : nullptr; }

plat::Surface *CUserScreen::Back() const { return m_pMainWnd ? m_pMainWnd->m_pBackBuffer.get() : nullptr; }

void CUserScreen::StartMusicWhenSilent() {
  CSoundManager *sound = Sound();
  // Music that is already playing is left alone, so repeated calls do not restart it.
  if (!sound || sound->IsPlaying(m_strMusic)) return;
  sound->StopAll();
  sound->PlayWave(m_strMusic, TRUE, TRUE);
  const CurrentUser &user = m_pMainWnd->m_currentUser;
  // A slider position of 0 means none was saved, and the fixed attenuation applies. A new user's
  // record starts with 420, so it takes the first branch.
  if (user.musicSliderX >= 1) {
    sound->SetMusicVolumePos(int(user.musicSliderX), int(user.musicSliderLeft));
  } else {
    sound->SetMusicAttenuation(kQuietMusicAttenuation);
  }
}

int CUserScreen::Enter(CMainWnd *wnd) {
  // Handled ahead of the entered test, so the music starts before the pictures load. The window is
  // stored first because Sound() reaches the sound manager through it.
  if (m_bMusicRestartPending) {
    m_bMusicRestartPending = 0;
    m_pMainWnd = wnd;
    StartMusicWhenSilent();
  }
  // Later calls of the same visit end here with 0; the call that loads the screen returns 1.
  if (m_bEntered) return 0;

  m_pMainWnd = wnd;  // first: the file's refresh reads the current user
  ReadUserFile();
  m_bUserListPage = 1;
  m_bHover.fill(0);

  wnd->SetPaletteFromBitmap(wnd->m_strResourcePath[kStoryPaletteBitmapPath], StoryPalette);
  wnd->m_cursor.SelectImage(FALSE);
  wnd->m_nSubMode = SubStory;
  // Paired with Freeze(FALSE) once loading is over; a return added in between would leave the
  // cursor frozen.
  wnd->m_cursor.Freeze(TRUE);
  wnd->ShowLoading(FALSE);
  wnd->m_nSubModeDepth = 0;
  wnd->m_bPopSubMode = 0;

  for (size_t i = 0; i < kUserScreenPictureCount; ++i) {
    m_pPicture[i] = LoadBitmapSurface(&wnd->m_display, m_strPicturePath[i]);
  }
  for (size_t i = 0; i < kUserScreenSpriteCount; ++i) {
    m_pSprite[i] = std::make_unique<CSprite>();
    m_pSprite[i]->Load(&wnd->m_display, m_strSpritePath[i]);
    for (int f = 0; f < m_pSprite[i]->m_nFrameCount; ++f) m_pSprite[i]->LoadFrame(f);
  }
  if (CSprite *host = wnd->m_pSharedSprite[SpriteSsy].get()) host->m_nFrame = 0;
  m_hFont = CreateScaledFont(BackBufferResolution(), "Arial", kFontTenthsPt, 0, 0, true);

  wnd->m_cursor.Freeze(FALSE);
  if (m_bTourRunning) RunDemo(0);
  m_nListTop = 0;
  m_nScoreTop = 0;
  m_bEntered = 1;
  StartMusicWhenSilent();
  return 1;
}

int CUserScreen::Unload() {
  // Makes a second call harmless, such as the destructor's after a click has already unloaded the
  // screen.
  if (!m_bEntered) return 0;
  if (CSoundManager *sound = Sound()) sound->StopAll();
  for (SurfacePtr &p : m_pPicture) p.reset();
  for (auto &s : m_pSprite) s.reset();
  m_hFont.reset();
  m_bEntered = 0;
  return 1;
}

void CUserScreen::ReadUserFile() {
  // Used when there is no window; its empty name matches no record, so the lists come straight
  // from the file.
  const CurrentUser none;
  ::ReadUserFile(m_strUserFolder, m_pMainWnd ? m_pMainWnd->m_currentUser : none, m_lists);
}

void CUserScreen::SelectUser() {
  if (!m_pMainWnd) return;
  ::SelectUser(m_strUserFolder, m_strTypedName, m_pMainWnd->m_currentUser, m_lists);
}

void CUserScreen::WriteUserFile() { ::WriteUserFile(m_strUserFolder, m_lists); }

void CUserScreen::KeepCurrentUser(const CurrentUser &current) { ::KeepCurrentUser(m_strUserFolder, current, m_lists); }

// The result is a copy, so later changes to the lists show on the score page only after another
// sort.
void CUserScreen::SortByScore() { m_sortedRecords = ::SortByScore(m_lists); }

void CUserScreen::OnClick(unsigned, int x, int y) {
  if (!m_pMainWnd) return;
  if (m_bUserListPage) {
    ClickUserListPage(x, y);
  } else {
    ClickScorePage(x, y);
  }
}

void CUserScreen::ClickUserListPage(int x, int y) {
  CMainWnd &wnd = *m_pMainWnd;
  const int names = int(m_lists.nameList.size());
  // While the tour runs, a click goes to the tour alone and the control under it is not acted on.
  if (m_bTourRunning) {
    RunDemo(3);
  } else if (In(CtlNamesDown, x, y)) {
    // Scrolling stops when the last name reaches the bottom row: with kVisibleRows + 2 names the
    // top index goes from 0 to 2.
    if (m_nListTop + kVisibleRows < names) ++m_nListTop;
  } else if (In(CtlNamesUp, x, y)) {
    if (m_nListTop > 0) --m_nListTop;
  } else if (In(CtlGame, x, y)) {
    if (m_strTypedName.empty()) return;
    wnd.m_strUserName = m_strTypedName;
    // Must come before the next line, because it loads the chosen user's savedMode into the
    // current user.
    SelectUser();
    wnd.m_nScreenMode = wnd.m_currentUser.savedMode;
    Unload();
  } else if (In(CtlStory, x, y)) {
    if (m_strTypedName.empty()) return;
    wnd.m_strUserName = m_strTypedName;
    wnd.m_nScreenMode = ModeDemo;
    wnd.m_bStoryVideoPending = 1;
    wnd.PrepareForVideo();
    SelectUser();
    Unload();
  } else if (In(CtlTeach, x, y)) {
    // A full return stack refuses the push: the start screen stays.
    if (!wnd.PushSubMode(SubModels)) return;
    Unload();
    // Unload has just stopped the sounds; the flag tells the next Enter to start the music again.
    m_bMusicRestartPending = 1;
  } else if (In(CtlQuit, x, y)) {
    LeaveForEnding();
  } else if (In(CtlScore, x, y)) {
    m_bUserListPage = 0;
    SortByScore();
    m_nScoreTop = 0;
  } else if (In(CtlNameList, x, y)) {
    PickListedName(x, y);
  } else if (In(CtlTourArea, x, y)) {
    RunDemo(0);
  }
}

void CUserScreen::LeaveForEnding() {
  CMainWnd &wnd = *m_pMainWnd;
  // Saves the lists even if no name was typed, since that case returns below without selecting a
  // user.
  WriteUserFile();
  Unload();
  if (m_strTypedName.empty()) {
    wnd.m_nScreenMode = ModeQuit;
    return;
  }
  // Copies the typed user's record from the lists into the current user, so the sum below is that
  // player's. A user created here has 5 scores of 25 and passes 125.
  SelectUser();
  wnd.m_nScreenMode = EndingModeForScoreSum(ScoreSum(wnd.m_currentUser));
  wnd.PrepareForVideo();
}

void CUserScreen::ClickScorePage(int x, int y) {
  if (In(CtlScoreUp, x, y)) {
    if (m_nScoreTop > 0) --m_nScoreTop;
  } else if (In(CtlScoreDown, x, y)) {
    if (m_nScoreTop + kVisibleRows < int(m_sortedRecords.size())) ++m_nScoreTop;
  } else if (In(CtlScoreBack, x, y)) {
    m_bUserListPage = 1;
  }
}

void CUserScreen::PickListedName(int x, int y) {
  for (int r = 0; r < kVisibleRows; ++r) {
    if (!kNameRows[r].Contains(x, y)) continue;
    // With the list scrolled to 3, a click on row 2 means index 5, the sixth name. A row past the
    // end of the list leaves the typed name as it was.
    const int index = m_nListTop + r;
    if (index < int(m_lists.nameList.size())) m_strTypedName = *std::next(m_lists.nameList.begin(), index);
    return;
  }
}

void CUserScreen::OnKey(int key, int, unsigned) {
  if (m_bTourRunning) {
    RunDemo(3);
    return;
  }
  if (!m_bUserListPage) return;
  if (key >= 'A' && key <= 'Z') {
    // Letters are stored in lower case and names are compared exactly, so a listed name with
    // capitals can be chosen by clicking but not by typing. A picked name may be longer than 10
    // characters; it then accepts no letters until enough are deleted.
    if (m_strTypedName.size() < kMaxTypedName) m_strTypedName += char(key - 'A' + 'a');
  } else if ((key == plat::vk::Back || key == plat::vk::Delete) && !m_strTypedName.empty()) {
    m_strTypedName.pop_back();
  }
}
