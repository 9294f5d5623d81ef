// The model screen: the chooser of the 31 paper models. A 1280-pixel map,
// shown one half at a time, has an icon for each model; a click on one
// opens its lesson. The print button leads to the picture page, where a
// child picks one of the 17 story pictures and prints it through the
// printer dialog. The screen runs as a sub-mode of the start screen or of a
// story and explains itself with a narrated tour on the first visit.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/gdi_text.h"
#include "engine/mfc/object.h"
#include "engine/sprite.h"
#include "lessons/model_screen_layout.h"
#include "lessons/printer_dialog.h"
#include "lessons/printing.h"

class CMainWnd;
class CSoundManager;

class CModelScreen : public CObject {
 public:
  CModelScreen();
  ~CModelScreen() override;
  CModelScreen(const CModelScreen&) = delete;
  CModelScreen& operator=(const CModelScreen&) = delete;
  virtual void Serialize() {}

  // Every frame of the screen: 1 when it starts a visit, 0 during one.
  int Enter(CMainWnd* wnd);
  // Ends a visit; FALSE when none was under way.
  BOOL Unload();
  void Update();
  void OnClick(int flags, int x, int y);
  void OnKeyDown(int key, int repeat, unsigned flags);
  void UpdateHover(int flags, int x, int y);
  void DrawModelMap();
  void DrawPictureScreen();
  // 0 starts the narrated tour, 1 runs a frame of it, 3 ends it.
  void RunDemo(int op);
  void LoadFileNames();

  // The music of the lesson and model screens.
  static const char* MusicPath() { return kTeachMusicPath; }

  // For tests and tools.
  bool Entered() const { return m_bEntered != 0; }
  bool DemoActive() const { return m_bDemoActive != 0; }
  bool ShowsMap() const { return m_bShowMap != 0; }
  int MapScroll() const { return m_nMapScroll; }
  int Picture() const { return m_nPicture; }
  bool FirstPicturePage() const { return m_bFirstPicturePage != 0; }
  bool IconHover(int model) const { return m_bIconHover[size_t(model)] != 0; }
  const PrintJob& Job() const { return m_printJob; }
  const CPrinterDialog& Dialog() const { return m_dialog; }
  const std::string& PicturePath(int k) const { return m_strPrintPath[size_t(k)]; }
  // The model whose icon lies under (x, y) on the half shown; -1 for none.
  int ModelAt(int x, int y) const;

 private:
  void StartMusic();
  void PlayClick();
  void PlayUnlessPlaying(const std::string& path);
  bool HoverButton(ModelControl control, ModelSound sound, int x, int y);
  void HoverPictureScreen(int x, int y);
  void HoverMap(int x, int y);
  void ClickMap(int x, int y);
  void ClickPictureScreen(int x, int y);
  void OpenLesson(int model);
  void DrawPicture(ModelPicture picture, int x, int y, int sx, int sy, int w, int h, bool colorKey);
  void DrawSprite(ModelSprite sprite, int x, int y, bool useOffset, bool colorKey);

  CSoundManager* Sound() const;
  plat::Surface* Back() const;
  CSprite* Sprite(ModelSprite s) const { return m_pSprite[s].get(); }

  PrintJob m_printJob;
  HFONT m_hFont;
  CPrinterDialog m_dialog;

  CMainWnd* m_pMainWnd = nullptr;
  int m_bEntered = 0;
  int m_bDemoActive = 1;
  int m_bShowMap = 1;
  int m_nMapScroll = 0;
  int m_bBackHover = 0;
  int m_bPrintHover = 0;
  int m_bMapLeftHover = 0;
  int m_bMapRightHover = 0;
  std::array<int, kModelCount> m_bIconHover{};
  int m_bIconSoundPlayed = 0;  // the hover sound played since the pointer came onto an icon
  int m_nPicture = 0;
  int m_bFirstPicturePage = 1;
  int m_bPageTwoHover = 0;
  int m_bPageOneHover = 0;
  int m_bPicturePrintHover = 0;
  int m_bPictureBackHover = 0;
  std::array<int, kModelControlCount> m_nHoverState{};

  std::array<std::string, kModelCount> m_strIconPath;
  std::array<std::string, kModelPictureCount> m_strPicturePath;
  std::array<std::string, kModelSpriteCount> m_strSpritePath;
  std::array<std::string, kModelSoundCount> m_strSoundPath;
  std::array<std::string, kPictureCount> m_strPrintPath;  // under the media root
  std::string m_strMusicPath;
  std::array<SurfacePtr, kModelCount> m_pIcon;
  std::array<SurfacePtr, kModelPictureCount> m_pPicture;
  std::array<std::unique_ptr<CSprite>, kModelSpriteCount> m_pSprite;
};
