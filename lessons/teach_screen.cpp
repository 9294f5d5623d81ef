// The lesson screen's life: its file names and lessons read once, the
// pictures and sounds of a visit, and the lesson chosen.
#include "lessons/teach_screen.h"

#include <algorithm>

#include "engine/sound_manager.h"
#include "engine/surfaces.h"
#include "lessons/screen_services.h"
#include "shell/main_wnd.h"
#include "shell/media_root.h"
#include "shell/scaled_font.h"

namespace {
constexpr int kDialogFontTenthsPt = 96;
std::string PathOf(const TeachFile& f) { return std::string(f.folder) + f.name; }
}  // namespace

CTeachScreen::CTeachScreen() {
  // The player works through the addresses of two sibling members; the class cannot be copied, so
  // these stay good for the screen's whole life.
  m_player.Attach(&m_video, &m_sounds);
  LoadFileNames();
}

CTeachScreen::~CTeachScreen() { Leave(); }

// The media root must be known before the chart's print path is built and the lessons are read,
// since both put it in front of file names.
void CTeachScreen::LoadFileNames() {
  for (size_t i = 0; i < kTeachPictureCount; ++i) m_strPicturePath[i] = PathOf(kTeachPictureFiles[i]);
  for (size_t i = 0; i < kTeachSpriteCount; ++i) m_strSpritePath[i] = PathOf(kTeachSpriteFiles[i]);
  for (size_t i = 0; i < kTeachSoundCount; ++i) m_strSoundPath[i] = PathOf(kTeachSoundFiles[i]);
  m_strMusicPath = kTeachMusicPath;
  GetMediaRoot(m_strMediaRoot);
  m_strChartPrintPath = m_strMediaRoot + kChartPrintFile;
  ReadTeachIni();
}

void CTeachScreen::ReadTeachIni() {
  // A missing file leaves every lesson empty; the screen still works.
  ReadTeachIniFile(kTeachIniPath, m_strMediaRoot, m_lessons);
}

// Loads a lesson's pictures at most once per visit: stepTiles is set even when its path is empty,
// so a second choice of the same lesson returns early until ReleaseLoaded clears it.
void CTeachScreen::LoadLessonImages(int lesson) {
  if (lesson < 0 || lesson >= kLessonCount || !m_pMainWnd) return;
  TeachLesson& l = m_lessons[size_t(lesson)];
  if (l.stepTiles) return;
  DisplayContext* dc = &m_pMainWnd->m_display;
  auto load = [dc](const std::string& path) {
    auto sprite = std::make_unique<CSprite>();
    if (!path.empty()) sprite->Load(dc, path);
    return sprite;
  };
  l.stepTiles = load(l.stepTilesPath);
  l.stepPanel = load(l.stepPanelPath);
  // The end page exists exactly when its sprite is named.
  if (!l.endPicturesPath.empty() && !BeginsWithNull(l.endPicturesPath)) {
    l.endPictures = load(l.endPicturesPath);
    if (!l.endImagePath.empty()) l.endImage = LoadBitmapSurface(dc, l.endImagePath);
  }
  l.thumbnails = load(l.thumbnailsPath);
}

void CTeachScreen::StartMusic() { StartLessonsMusic(m_pMainWnd, m_strMusicPath); }

// The work is done on the call that starts a visit; m_bEntered turns the later ones into a quick 0
// until Leave clears it.
int CTeachScreen::Enter(CMainWnd* wnd) {
  if (m_bEntered || !wnd) return 0;
  m_pMainWnd = wnd;
  m_video.Attach(wnd);
  m_sounds.Attach(wnd);
  BeginLessonsVisit(wnd, m_strPicturePath[PicBackground], m_printJob, m_strMusicPath);

  m_bPrintHover = m_bBackHover = m_bListUpLit = m_bListDownLit = m_bPrevPageLit = m_bNextPageLit = 0;
  m_bChartPrintHover = m_bChartBackHover = m_bChartHover = m_bSizePrintHover = m_bSizeCancelHover = 0;
  m_nHoverState.fill(0);
  m_nThumbnailUnder = -1;

  DisplayContext* dc = &wnd->m_display;
  for (size_t i = 0; i < kTeachSpriteCount; ++i) {
    m_pSprite[i] = std::make_unique<CSprite>();
    m_pSprite[i]->Load(dc, m_strSpritePath[i]);
    // Sprites at indexes below kFullyDecodedSprites get every frame loaded now, so the order of
    // the TeachSprite values matters.
    if (i < kFullyDecodedSprites) {
      for (int f = 0; f < m_pSprite[i]->m_nFrameCount; ++f) m_pSprite[i]->LoadFrame(f);
    }
  }
  for (TeachLesson& l : m_lessons) l.ReleaseLoaded();
  for (size_t i = 0; i < kTeachPictureCount; ++i) m_pPicture[i] = LoadBitmapSurface(dc, m_strPicturePath[i]);
  // These two pictures are drawn with colour keying on; key 0 lets the thumbnail or size tile
  // beneath show through.
  for (TeachPicture keyed : {PicSizeMark, PicThumbnailMark}) {
    if (m_pPicture[keyed]) m_pPicture[keyed]->SetColorKey(uint8_t(0));
  }
  m_dialog.Load(wnd);
  m_hFont = CreateScaledFont(BackBufferResolution(), "Arial", kDialogFontTenthsPt, 0, 0, true);

  m_nPage = PageLesson;
  m_player.Reset();
  m_nThumbnail = 0;
  m_nPrintSize = 0;
  m_dialog.m_nDialogState = DialogClosed;
  m_dialog.m_nPrinterTop = 0;

  // A lesson number handed in by another screen is checked before use; the
  // list never starts below its last full page.
  if (wnd->m_nLessonId < 0 || wnd->m_nLessonId >= kLessonCount) wnd->m_nLessonId = 0;
  m_nListTop = std::min(wnd->m_nLessonId, kLastListTop);
  SelectLesson(wnd->m_nLessonId);

  m_bEntered = 1;
  m_nHoverRow = 0;
  wnd->m_cursor.Freeze(FALSE);
  // m_bDemoActive begins as 1, so the first visit opens with the tour; a later one does so if the
  // flag is still set.
  if (m_bDemoActive) RunDemo(0);
  return 1;
}

// Pictures are loaded before the player gets the lesson, because drawing and paging take their
// limits from TileCount. An index out of range changes nothing.
void CTeachScreen::SelectLesson(int lesson) {
  if (lesson < 0 || lesson >= kLessonCount) return;
  LoadLessonImages(lesson);
  m_player.SelectLesson(&m_lessons[size_t(lesson)]);
}

// m_pMainWnd stays set, so Sound() still works for a caller after the visit ends. A second call,
// or one from the destructor with no visit open, does nothing.
BOOL CTeachScreen::Leave() {
  if (!m_bEntered) return FALSE;
  if (CSoundManager* sound = Sound()) {
    sound->RemoveWave(m_strMusicPath);
    for (const std::string& path : m_strSoundPath) sound->RemoveWave(path);
    for (const TeachLesson& l : m_lessons) {
      if (!l.nameSoundPath.empty()) sound->RemoveWave(WavOf(l.nameSoundPath));
    }
  }
  m_video.Close();
  for (auto& s : m_pSprite) s.reset();
  for (TeachLesson& l : m_lessons) l.ReleaseLoaded();
  for (SurfacePtr& p : m_pPicture) p.reset();
  m_dialog.Release();
  m_printJob.pPrinterNames.clear();
  m_printJob.nPrinterCount = 0;
  m_hFont.reset();
  m_player.SelectLesson(nullptr);
  m_bEntered = 0;
  return TRUE;
}

void CTeachScreen::OnKeyDown(int, int, unsigned) {
  if (m_bDemoActive) RunDemo(3);
}

// The knob is let go wherever the button comes up, so a drag can end with the pointer off the
// knob.
void CTeachScreen::OnButtonUp(int, int, int) { m_player.ReleaseKnob(); }

CSoundManager* CTeachScreen::Sound() const { return m_pMainWnd ? m_pMainWnd->m_pSoundManager.get() : nullptr; }

plat::Surface* CTeachScreen::Back() const { return m_pMainWnd ? m_pMainWnd->m_pBackBuffer.get() : nullptr; }

// True while step tiles are showing; false on the end page, where m_nFirstStep has reached
// TileCount, and for a lesson without tiles.
bool CTeachScreen::OnLessonPage() const {
  const TeachLesson* l = m_player.Lesson();
  return l && m_player.m_nFirstStep < l->TileCount();
}
