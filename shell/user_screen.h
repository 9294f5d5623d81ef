// The start screen: the child types a name or picks one from the list of
// known users, and chooses game, story, teach, score or quit. A host figure
// greets the child, a guided tour explains each control on the first visit,
// and a control rested on speaks its name.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/display_context.h"
#include "engine/gdi_text.h"
#include "engine/mfc/object.h"
#include "engine/sprite.h"
#include "shell/user_file.h"
#include "shell/user_screen_layout.h"

class CMainWnd;
class CSoundManager;

class CUserScreen : public CObject {
 public:
  CUserScreen();
  ~CUserScreen() override;
  CUserScreen(const CUserScreen &) = delete;
  CUserScreen &operator=(const CUserScreen &) = delete;
  virtual void Serialize() {}

  // Every frame of the start screen; loads on the first frame of a visit
  // (1), otherwise 0.
  int Enter(CMainWnd *wnd);
  void Draw();
  void OnClick(unsigned flags, int x, int y);
  void OnKey(int key, int repeat, unsigned flags);
  void UpdateHover(int x, int y);
  void PickListedName(int x, int y);
  // 0 starts the guided tour, 1 runs one frame of it, 3 ends it.
  void RunDemo(int op);
  // 1 when a visit was unloaded, 0 when nothing was loaded.
  int Unload();

  // The user file, on this screen's lists and the main window's current user.
  void ReadUserFile();
  void SelectUser();
  void WriteUserFile();
  void SortByScore();
  // The current user's play written to the file, for a close that does not
  // come through the quit button.
  void KeepCurrentUser(const CurrentUser &current);

  // For the main window's tests and tools.
  bool Entered() const { return m_bEntered != 0; }
  bool OnUserListPage() const { return m_bUserListPage != 0; }
  bool TourRunning() const { return m_bTourRunning != 0; }
  const std::string &TypedName() const { return m_strTypedName; }
  const std::list<std::string> &Names() const { return m_lists.nameList; }
  int ListTop() const { return m_nListTop; }
  int ScoreTop() const { return m_nScoreTop; }
  bool Hovered(UserScreenControl c) const { return m_bHover[c] != 0; }
  const std::string &UserFilePath() const { return m_strUserFilePath; }
  // Where the user file lives; the default is the settings' home folder.
  void SetUserFolder(const std::string &folder);

 private:
  void DrawUserListPage();
  void DrawScorePage();
  void DrawTwoStatePicture(const TwoStatePicture &p);
  void DrawTypedNameAndCaret();
  void StepButtons();
  void DrawHost(bool talking);
  void StartMusicWhenSilent();
  void ClickUserListPage(int x, int y);
  void ClickScorePage(int x, int y);
  void LeaveForEnding();
  void SpeakHover();
  CSoundManager *Sound() const;
  plat::Surface *Back() const;

  CMainWnd *m_pMainWnd = nullptr;
  int m_bEntered = 0;
  int m_bUserListPage = 1;
  int m_bTourRunning = 1;

  std::array<SurfacePtr, kUserScreenPictureCount> m_pPicture;
  std::array<std::unique_ptr<CSprite>, kUserScreenSpriteCount> m_pSprite;
  std::array<std::string, kUserScreenPictureCount> m_strPicturePath;
  std::array<std::string, kUserScreenSpriteCount> m_strSpritePath;
  std::string m_strBackBitmapPath;

  std::string m_strUserFolder;
  std::string m_strUserFilePath;
  std::array<std::string, kTourSoundCount> m_strTourSound;
  std::array<int, kUserScreenControlCount> m_bHover{};

  std::string m_strTypedName;
  UserLists m_lists;
  std::vector<UserRecord> m_sortedRecords;
  int m_nListTop = 0;
  int m_nScoreTop = 0;

  HFONT m_hFont;
  std::array<std::string, kHoverSoundCount> m_strHoverSound;
  std::string m_strMusic;
  int m_bMusicRestartPending = 0;
};
