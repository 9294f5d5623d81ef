// The lesson screen's clicks, in the order the pages take them, and the
// pointer's hover: lit arrows, glowing buttons and narration after a rest.
#include <algorithm>

#include "engine/sound_manager.h"
#include "lessons/lessons_state.h"
#include "lessons/screen_services.h"
#include "lessons/teach_screen.h"
#include "platform/clock.h"
#include "shell/main_wnd.h"

namespace {
bool In(TeachControl c, int x, int y) { return kTeachRects[c].Contains(x, y); }

// Gives the slot on the page, not the step in the lesson; the step is m_nFirstStep plus the slot.
// -1 means no tile was hit.
int TileAt(int x, int y) {
  for (int i = 0; i < kStepsPerPage; ++i) {
    if (kStepTileRects[i].Contains(x, y)) return i;
  }
  return -1;
}
}  // namespace

void CTeachScreen::PlayClick() {
  CSoundManager* sound = Sound();
  const std::string& click = m_strSoundPath[SndClick];
  if (sound && !sound->IsPlaying(click)) sound->PlayWave(click, FALSE, FALSE);
}

void CTeachScreen::PlayEndSound() {
  const TeachLesson* l = m_player.Lesson();
  CSoundManager* sound = Sound();
  if (!l || !sound || IsNullName(l->endSoundPath)) return;
  const std::string wav = WavOf(l->endSoundPath);
  if (!sound->IsPlaying(wav)) sound->PlayWave(wav, FALSE, FALSE);
}

void CTeachScreen::RemoveEndSound() {
  const TeachLesson* l = m_player.Lesson();
  CSoundManager* sound = Sound();
  if (!l || !sound || IsNullName(l->endSoundPath)) return;
  const std::string wav = WavOf(l->endSoundPath);
  if (sound->IsPlaying(wav)) sound->RemoveWave(wav);
}

// The job keeps the bare pointer, so the strings must outlive the dialog. Callers pass strings
// held by the screen or its lessons, or null with a count of 0.
void CTeachScreen::OpenPrinterDialog(const std::string* files, int count, int scalePercent) {
  m_printJob.pFiles = files;
  m_printJob.nFileCount = count;
  m_printJob.nScalePercent = scalePercent;
  m_dialog.Open(&m_printJob, true);
}

// The first taker wins: a running tour is ended by a click anywhere and swallows it, then come the
// demo button, the printer dialog, and last the current page.
void CTeachScreen::OnClick(int, int x, int y) {
  if (!m_bEntered || !m_pMainWnd) return;
  if (m_bDemoActive) {
    RunDemo(3);
    return;
  }
  if (In(CtlDemo, x, y)) {
    // Update does not run the tour on the chart page, so the page must go back to the lesson
    // before the tour starts.
    m_nPage = PageLesson;
    StopNarration();
    RunDemo(0);
    return;
  }
  const PrintDialogClick dialog = m_dialog.OnClick(x, y);
  if (dialog != PrintDialogClick::NotHandled) {
    if (dialog == PrintDialogClick::Ok || dialog == PrintDialogClick::Cancel) m_player.m_bVideoPaused = 0;
    return;
  }
  if (m_nPage == PageChart) {
    ClickChartPage(x, y);
  } else if (m_nPage == PagePrintSize) {
    ClickPrintSizePage(x, y);
  } else if (m_nPage == PageList && ClickListPage(x, y)) {
    return;
  } else if (m_nPage == PageLesson) {
    ClickLessonPage(x, y);
  }
}

bool CTeachScreen::ClickChartPage(int x, int y) {
  if (In(CtlChartPrint, x, y)) {
    PlayClick();
    OpenPrinterDialog(&m_strChartPrintPath, 1, 100);
  } else if (In(CtlChartBack, x, y)) {
    PlayClick();
    m_nPage = PageLesson;
    m_player.m_bVideoPaused = 0;
  }
  return true;
}

// A size tile changes the choice and leaves the panel open; the two buttons close it. Clicks
// elsewhere are ignored.
bool CTeachScreen::ClickPrintSizePage(int x, int y) {
  for (int k = 0; k < kPrintSizeCount; ++k) {
    if (kSizeTileRects[k].Contains(x, y)) {
      PlayClick();
      m_nPrintSize = k;
      return true;
    }
  }
  if (In(CtlSizePrint, x, y)) {
    PlayClick();
    const TeachLesson* l = m_player.Lesson();
    // A lesson with no block in the ini keeps an empty stepPrintFiles, and indexing that would
    // read out of bounds; the dialog then opens with no file.
    if (l && l->stepPrintFiles.size() == kMaxStepPrintFiles) {
      OpenPrinterDialog(&l->stepPrintFiles[size_t(std::clamp(m_nThumbnail, 0, kThumbnailCount - 1))], 1,
                        kPrintScalePercent[m_nPrintSize]);
    } else {
      OpenPrinterDialog(nullptr, 0, kPrintScalePercent[m_nPrintSize]);
    }
    // The video pause is not lifted here, since the dialog is now open; its Ok or Cancel does that
    // in OnClick.
    m_nPage = PageLesson;
  } else if (In(CtlSizeCancel, x, y)) {
    PlayClick();
    m_nPage = PageLesson;
    m_player.m_bVideoPaused = 0;
  }
  return true;
}

// False when the click closed the list and goes on as a lesson-page click.
bool CTeachScreen::ClickListPage(int x, int y) {
  // A click outside the list and the menu button closes the list and then acts on the lesson page,
  // so one click can do both.
  if (!In(CtlListArea, x, y) && !In(CtlMenu, x, y)) {
    m_nPage = PageLesson;
    m_player.m_bVideoPaused = 0;
    ClickLessonPage(x, y);
    return true;
  }
  for (int k = 0; k < kListRows; ++k) {
    if (!kListRowRects[k].Contains(x, y)) continue;
    // Turns a row into a lesson: with m_nListTop 10, a click on row 3 picks lesson 13.
    const int lesson = m_nListTop + k;
    if (lesson >= kLessonCount) return true;
    m_pMainWnd->m_nLessonId = lesson;
    m_nPage = PageLesson;
    // Set back for the new lesson; a page kept from a longer lesson could lie past this one's last
    // tile.
    m_player.m_nFirstStep = 0;
    m_nHoverRow = k;
    SelectLesson(lesson);
    return true;
  }
  if (In(CtlListDown, x, y)) {
    if (m_nListTop < kLastListTop) ++m_nListTop;
  } else if (In(CtlListUp, x, y)) {
    if (m_nListTop > 0) --m_nListTop;
  }
  return true;
}

void CTeachScreen::ClickLessonPage(int x, int y) {
  const TeachLesson* l = m_player.Lesson();
  const int tiles = l ? l->TileCount() : 0;
  // A reference, so adding to it turns the player's own page.
  int& first = m_player.m_nFirstStep;
  const int tile = TileAt(x, y);
  if (m_player.m_prcKnob.Contains(x, y)) {
    m_player.PressKnob(x);
  } else if (In(CtlBack, x, y)) {
    // Narration is stopped while the player still has its lesson, because Leave detaches it.
    StopNarration();
    Leave();
    m_pMainWnd->m_bPopSubMode = 1;
    if (CSoundManager* sound = Sound()) sound->StopAll();
  } else if (In(CtlMenu, x, y)) {
    m_nPage = PageList;
    StopSounds();
  } else if (In(CtlPrint, x, y)) {
    PlayClick();
    int count = 0;
    if (l) {
      // A print line with one file leaves the other slot "NULL", giving a count of 1.
      for (const std::string& slot : l->printFile) count += slot != "NULL" ? 1 : 0;
    }
    OpenPrinterDialog(l ? l->printFile.data() : nullptr, count, 100);
    StopSounds();
  } else if (In(CtlNextPage, x, y)) {
    // Adding kStepsPerPage once more after the last page of tiles takes first to tiles or beyond,
    // which is what marks the end page.
    if (first + kStepsPerPage < tiles) {
      PlayClick();
      m_player.MoveToPage();
      m_player.m_nHighlightStep = 0;
      first += kStepsPerPage;
    } else if (l && l->HasEndPage() && first < tiles) {
      PlayClick();
      m_player.MoveToPage();
      first += kStepsPerPage;  // the end page
    }
  } else if (In(CtlPrevPage, x, y)) {
    if (first < kStepsPerPage) return;
    PlayClick();
    // With first at or past tiles it is the end page that is being left, so its own sound is
    // removed; otherwise the player is told of the page change.
    if (first >= tiles) {
      RemoveEndSound();
    } else {
      m_player.MoveToPage();
    }
    m_player.m_nHighlightStep = 0;
    first -= kStepsPerPage;
  } else if (tile >= 0) {
    PlayStep(tile);
  } else if (In(CtlStepPanel, x, y) && first >= tiles) {
    StopNarration();
    PlayEndSound();
  } else if (In(CtlPlay, x, y)) {
    PlayStep(-1);
  } else if (In(CtlStop, x, y)) {
    StopNarration();
  } else if (In(CtlChart, x, y)) {
    PlayClick();
    m_nPage = PageChart;
    StopSounds();
  } else {
    // The hit thumbnail is not stored here; HoverLessonPage sets m_nThumbnail when the pointer
    // reaches it.
    for (const plat::Rect& r : kThumbnailRects) {
      if (!r.Contains(x, y)) continue;
      m_nPage = PagePrintSize;
      StopSounds();
      return;
    }
  }
}

bool CTeachScreen::HoverButton(TeachControl control, TeachSound sound, int x, int y) {
  return RestNarration(m_pMainWnd, kTeachRects[control].Contains(x, y), m_nHoverState[control],
                       TheLessonsState().hoverClock, m_strSoundPath[sound]);
}

// Skipped during the tour and while the dialog is up, so the hover flags keep their last values
// until it runs again.
void CTeachScreen::UpdateHover(int, int x, int y) {
  if (m_bDemoActive || m_dialog.m_nDialogState != DialogClosed) return;
  switch (m_nPage) {
    case PageChart:
      HoverChartPage(x, y);
      break;
    case PagePrintSize:
      HoverPrintSizePage(x, y);
      break;
    case PageList:
      HoverListPage(x, y);
      break;
    default:
      HoverLessonPage(x, y);
      break;
  }
}

namespace {
// A glowing button goes back to its first frame when the pointer leaves it.
void Glow(int& flag, bool on, CSprite* sprite) {
  flag = on;
  if (!on && sprite) sprite->m_nFrame = 0;
}
}  // namespace

void CTeachScreen::HoverChartPage(int x, int y) {
  Glow(m_bChartBackHover, HoverButton(CtlChartBack, SndBack, x, y), Sprite(SprChartBack));
  Glow(m_bChartPrintHover, HoverButton(CtlChartPrint, SndPrintChart, x, y), Sprite(SprChartPrint));
}

void CTeachScreen::HoverPrintSizePage(int x, int y) {
  Glow(m_bSizePrintHover, HoverButton(CtlSizePrint, SndPrintSize, x, y), Sprite(SprSizePrint));
  Glow(m_bSizeCancelHover, HoverButton(CtlSizeCancel, SndBack, x, y), Sprite(SprSizeCancel));
}

void CTeachScreen::HoverListPage(int x, int y) {
  m_nHoverRow = -1;
  if (!In(CtlListArea, x, y)) return;
  for (int k = 0; k < kListRows; ++k) {
    if (kListRowRects[k].Contains(x, y)) {
      m_nHoverRow = k;
      PlayHoverSound(k, &m_bRowPlayed[size_t(k)]);
    } else {
      // Clearing the mark lets the row's name be spoken again when the pointer comes back to it.
      m_bRowPlayed[size_t(k)] = 0;
    }
  }
}

void CTeachScreen::PlayHoverSound(int row, int* played) {
  // One row clock for the whole run, apart from the buttons' clock.
  LessonsState& state = TheLessonsState();
  const uint32_t now = plat::TimeGetTime();
  // A change of row restarts the rest and says nothing in this frame, so sweeping quickly across
  // rows stays silent.
  if (row != state.spokenRow) {
    state.spokenRow = row;
    state.spokenRowSince = now;
    return;
  }
  const int lesson = m_nListTop + row;
  if (*played || plat::ElapsedMs(now, state.spokenRowSince) <= kHoverRestMs || lesson < 0 || lesson >= kLessonCount)
    return;
  const std::string& name = m_lessons[size_t(lesson)].nameSoundPath;
  CSoundManager* sound = Sound();
  if (name.empty() || !sound) return;
  const std::string wav = WavOf(name);
  if (sound->IsPlaying(wav)) return;
  sound->PlayWave(wav, FALSE, FALSE);
  *played = 1;
}

void CTeachScreen::HoverLessonPage(int x, int y) {
  m_bListUpLit = m_bListDownLit = m_bPrevPageLit = m_bNextPageLit = 0;
  // Called wherever the pointer is, so that a pressed knob can follow x after the pointer has
  // slipped off it.
  m_player.DragKnob(x);
  Glow(m_bPrintHover, HoverButton(CtlPrint, SndPrintLesson, x, y), Sprite(SprPrint));
  Glow(m_bBackHover, HoverButton(CtlBack, SndBack, x, y), Sprite(SprBack));
  if (In(CtlListUp, x, y)) {
    m_bListUpLit = 1;
  } else if (In(CtlListDown, x, y)) {
    m_bListDownLit = 1;
  } else if (In(CtlPrevPage, x, y)) {
    m_bPrevPageLit = 1;
  } else if (In(CtlNextPage, x, y)) {
    m_bNextPageLit = 1;
  }
  m_bChartHover = HoverButton(CtlChart, SndSymbol, x, y);
  const TeachLesson* l = m_player.Lesson();
  const int tiles = l ? l->TileCount() : 0;
  // The pointer moves the highlight while nothing plays; during playback it must not pull the band
  // off the step being shown.
  if (!m_player.Playing()) {
    for (int i = 0; i < kStepsPerPage; ++i) {
      if (kStepTileRects[i].Contains(x, y) && m_player.m_nFirstStep + i < tiles) m_player.m_nHighlightStep = i;
    }
  }
  int under = -1;
  for (int i = 0; i < kThumbnailCount; ++i) {
    if (kThumbnailRects[i].Contains(x, y)) under = i;
  }
  // m_nThumbnail keeps the last one touched after the pointer leaves, for the print-size panel to
  // use.
  if (under >= 0) {
    m_nThumbnail = under;
    CSoundManager* sound = Sound();
    const std::string& wav = m_strSoundPath[SndThumbnail];
    // The sound belongs to entering a thumbnail; leaving sets m_nThumbnailUnder to -1, so coming
    // back can play it again.
    if (under != m_nThumbnailUnder && sound && !sound->IsPlaying(wav)) sound->PlayWave(wav, FALSE, FALSE);
  }
  m_nThumbnailUnder = under;
}
