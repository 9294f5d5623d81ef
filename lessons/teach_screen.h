// The lesson screen: one of the 31 paper models taught step by step. The
// lesson page shows the step tiles, the step panel, the step video with
// its controls and the print thumbnails; over it open the list of lessons,
// the print-size panel and the printer dialog; the chart page shows the
// folding symbols.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/gdi_text.h"
#include "engine/mfc/object.h"
#include "engine/sprite.h"
#include "lessons/printer_dialog.h"
#include "lessons/printing.h"
#include "lessons/sprite_frame_draw.h"
#include "lessons/step_player.h"
#include "lessons/step_player_services.h"
#include "lessons/teach_ini.h"
#include "lessons/teach_screen_layout.h"

class CMainWnd;

enum TeachPage { PageLesson = 0, PageList = 1, PageChart = 2, PagePrintSize = 3 };

class CTeachScreen : public CObject {
 public:
  CTeachScreen();
  ~CTeachScreen() override;
  CTeachScreen(const CTeachScreen&) = delete;
  CTeachScreen& operator=(const CTeachScreen&) = delete;
  virtual void Serialize() {}

  // Every frame of the screen: 1 when it starts a visit, 0 during one.
  int Enter(CMainWnd* wnd);
  // Ends a visit; FALSE when none was under way.
  BOOL Leave();
  void Update();
  void OnClick(int flags, int x, int y);
  void OnButtonUp(int flags, int x, int y);
  void OnKeyDown(int key, int repeat, unsigned flags);
  void UpdateHover(int flags, int x, int y);
  void PlayHoverSound(int row, int* played);

  // The step player's operations, as the pages call them.
  void SelectLesson(int lesson);
  void PlayStep(int step) { m_player.PlayStep(step); }
  void StopNarration() { m_player.StopNarration(); }
  void StopSounds() { m_player.StopSounds(); }
  void UpdateProgressScale() { m_player.UpdateProgressScale(); }

  void LoadFileNames();
  void ReadTeachIni();
  void LoadLessonImages(int lesson);
  // 0 starts the narrated demo, 1 runs a frame of it, 3 ends it.
  void RunDemo(int op);

  // For tests and tools.
  const TeachLessons& Lessons() const { return m_lessons; }
  const CStepPlayer& Player() const { return m_player; }
  CStepPlayer& Player() { return m_player; }
  const PrintJob& Job() const { return m_printJob; }
  const CPrinterDialog& Dialog() const { return m_dialog; }
  bool Entered() const { return m_bEntered != 0; }
  int Page() const { return m_nPage; }
  int ListTop() const { return m_nListTop; }
  int HoverRow() const { return m_nHoverRow; }
  int PrintSize() const { return m_nPrintSize; }
  int Thumbnail() const { return m_nThumbnail; }
  bool DemoActive() const { return m_bDemoActive != 0; }
  // Where the printable pictures are (the media root); read at construction.
  const std::string& MediaRoot() const { return m_strMediaRoot; }

 private:
  void DrawSpriteFrame(CSprite* sprite, int frame, int x, int y, BOOL useOffset, BOOL colorKey);
  void DrawStepPicture();
  void DrawChartPage();
  void DrawLessonPage();
  void DrawTwoState(TeachPicture picture, const plat::Rect& r, bool lit);
  void DrawListPage();
  void DrawPrintSizePage(bool forTour = false);
  void DrawTourChart();
  void StepAnimations();
  void StartMusic();

  bool ClickChartPage(int x, int y);
  bool ClickPrintSizePage(int x, int y);
  bool ClickListPage(int x, int y);
  void ClickLessonPage(int x, int y);
  void OpenPrinterDialog(const std::string* files, int count, int scalePercent);
  void PlayClick();
  void PlayEndSound();
  void RemoveEndSound();

  // Narration of a button the pointer rests on; true while it is on it.
  bool HoverButton(TeachControl control, TeachSound sound, int x, int y);
  void HoverChartPage(int x, int y);
  void HoverPrintSizePage(int x, int y);
  void HoverListPage(int x, int y);
  void HoverLessonPage(int x, int y);

  CSoundManager* Sound() const;
  plat::Surface* Back() const;
  CSprite* Sprite(TeachSprite s) const { return m_pSprite[s].get(); }
  bool OnLessonPage() const;

  TeachLessons m_lessons;
  CStepPlayer m_player;
  AviStepVideo m_video;
  ManagerStepSounds m_sounds;
  PrintJob m_printJob;
  HFONT m_hFont;
  CPrinterDialog m_dialog;

  CMainWnd* m_pMainWnd = nullptr;
  int m_bEntered = 0;
  int m_nPage = PageLesson;
  int m_nListTop = 0;
  int m_nThumbnail = 0;
  int m_nPrintSize = 0;
  int m_nHoverRow = 0;
  int m_bPrintHover = 0;
  int m_bBackHover = 0;
  int m_bListUpLit = 0;
  int m_bListDownLit = 0;
  int m_bPrevPageLit = 0;
  int m_bNextPageLit = 0;
  int m_bDemoActive = 1;
  int m_bChartPrintHover = 0;
  int m_bChartBackHover = 0;
  int m_bChartHover = 0;
  int m_bSizePrintHover = 0;
  int m_bSizeCancelHover = 0;

  std::array<int, kTeachControlCount> m_nHoverState{};
  std::array<int, kListRows> m_bRowPlayed{};
  int m_nThumbnailUnder = -1;

  std::array<std::string, kTeachPictureCount> m_strPicturePath;
  std::array<std::string, kTeachSpriteCount> m_strSpritePath;
  std::array<std::string, kTeachSoundCount> m_strSoundPath;
  std::string m_strMusicPath;
  std::string m_strMediaRoot;
  std::string m_strChartPrintPath;
  std::array<SurfacePtr, kTeachPictureCount> m_pPicture;
  std::array<std::unique_ptr<CSprite>, kTeachSpriteCount> m_pSprite;
};
