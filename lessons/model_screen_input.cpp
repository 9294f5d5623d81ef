// The model screen's clicks and the pointer's hover: on the map the icons
// light up with a sound and open their lessons, the arrows turn the map
// over, the print button leads to the picture page; there the page
// buttons, the thumbnails and the print button choose and print a picture.
#include "engine/sound_manager.h"
#include "lessons/lessons_state.h"
#include "lessons/model_screen.h"
#include "lessons/screen_services.h"
#include "platform/clock.h"
#include "shell/main_wnd.h"

namespace {
bool In(ModelControl c, int x, int y) { return kModelRects[c].Contains(x, y); }

// The picture whose place on the shown page lies under (x, y); -1 for none.
int PictureAt(bool firstPage, int x, int y) {
  for (int k = firstPage ? 0 : kPicturesOnPageOne; k < (firstPage ? kPicturesOnPageOne : kPictureCount); ++k) {
    if (kPicturePlaces[PlaceOfPicture(k)].Contains(x, y)) return k;
  }
  return -1;
}

// A glowing button goes back to its first frame when the pointer leaves it.
void Glow(int& flag, bool on, CSprite* sprite) {
  flag = on;
  if (!on && sprite) sprite->m_nFrame = 0;
}
}  // namespace

int CModelScreen::ModelAt(int x, int y) const {
  const bool firstHalf = m_nMapScroll == 0;
  for (int k = firstHalf ? 0 : kFirstModelOfSecondHalf; k < (firstHalf ? kFirstModelOfSecondHalf : kModelCount); ++k) {
    if (kModelTable[k].icon.Contains(x, y)) return k;
  }
  return -1;
}

void CModelScreen::PlayUnlessPlaying(const std::string& path) {
  CSoundManager* sound = Sound();
  if (sound && !sound->IsPlaying(path)) sound->PlayWave(path, FALSE, FALSE);
}

void CModelScreen::PlayClick() { PlayUnlessPlaying(m_strSoundPath[MsnClick]); }

void CModelScreen::OnClick(int, int x, int y) {
  if (!m_bEntered || !m_pMainWnd) return;
  if (m_bDemoActive) {
    RunDemo(3);
    return;
  }
  if (m_dialog.OnClick(x, y) != PrintDialogClick::NotHandled) return;
  if (m_bShowMap) {
    ClickMap(x, y);
  } else {
    ClickPictureScreen(x, y);
  }
}

void CModelScreen::ClickMap(int x, int y) {
  if (In(McDemo, x, y)) {
    PlayClick();
    RunDemo(0);
    return;
  }
  if (In(McBack, x, y)) {
    PlayClick();
    Unload();
    m_pMainWnd->m_bPopSubMode = 1;
    return;
  }
  const bool firstHalf = m_nMapScroll == 0;
  if (In(firstHalf ? McMapRight : McMapLeft, x, y)) {
    PlayClick();
    m_nMapScroll = firstHalf ? kHalfWidth : 0;
  } else if (const int model = ModelAt(x, y); model >= 0) {
    OpenLesson(model);
  }
  // The same click goes on to the print button, on the half now shown.
  if (In(McPrint, x, y)) m_bShowMap = 0;
}

void CModelScreen::OpenLesson(int model) {
  // The screen stays entered under the lesson and goes on when the lesson
  // pops back; a full return stack refuses the push and the map stays.
  if (!m_pMainWnd->PushSubMode(SubLesson)) return;
  m_pMainWnd->m_nLessonId = model;
}

void CModelScreen::ClickPictureScreen(int x, int y) {
  if (In(McPictureBack, x, y)) {
    PlayClick();
    m_nPicture = 0;
    m_bShowMap = 1;
    m_bFirstPicturePage = 1;
  } else if (In(McPicturePrint, x, y)) {
    PlayClick();
    m_printJob.pFiles = &m_strPrintPath[size_t(m_nPicture)];
    m_printJob.nFileCount = 1;
    m_printJob.nScalePercent = kPrintScaleOfPictures;
    m_dialog.Open(&m_printJob, false);  // 1 copy, the first printer; the rows stay where they were
  } else if (In(McPageOne, x, y)) {
    PlayClick();
    m_bFirstPicturePage = 1;
  } else if (In(McPageTwo, x, y)) {
    PlayClick();
    m_bFirstPicturePage = 0;
  }
  if (m_bShowMap) return;
  const int picture = PictureAt(m_bFirstPicturePage != 0, x, y);
  if (picture < 0) return;
  m_nPicture = picture;
  PlayUnlessPlaying(m_strSoundPath[MsnPictureClick]);
}

bool CModelScreen::HoverButton(ModelControl control, ModelSound sound, int x, int y) {
  return RestNarration(m_pMainWnd, In(control, x, y), m_nHoverState[control], TheLessonsState().modelHoverClock,
                       m_strSoundPath[sound]);
}

void CModelScreen::UpdateHover(int, int x, int y) {
  if (!m_bEntered || m_bDemoActive) return;
  m_bBackHover = m_bPrintHover = m_bMapLeftHover = m_bMapRightHover = 0;
  m_bPageTwoHover = m_bPageOneHover = m_bPicturePrintHover = m_bPictureBackHover = 0;
  m_bIconHover.fill(0);
  if (m_dialog.m_nDialogState != DialogClosed) {
    if (CSprite* print = Sprite(MsPicturePrint)) print->m_nFrame = 0;
    return;
  }
  if (m_bShowMap) {
    HoverMap(x, y);
  } else {
    HoverPictureScreen(x, y);
  }
}

void CModelScreen::HoverPictureScreen(int x, int y) {
  if (In(McPageTwo, x, y)) {
    m_bPageTwoHover = 1;
  } else if (In(McPageOne, x, y)) {
    m_bPageOneHover = 1;
  }
  Glow(m_bPicturePrintHover, HoverButton(McPicturePrint, MsnPrint, x, y), Sprite(MsPicturePrint));
  Glow(m_bPictureBackHover, HoverButton(McPictureBack, MsnBack, x, y), Sprite(MsPictureBack));
}

void CModelScreen::HoverMap(int x, int y) {
  Glow(m_bBackHover, HoverButton(McBack, MsnBack, x, y), Sprite(MsBack));
  Glow(m_bPrintHover, HoverButton(McPrint, MsnPrintMap, x, y), Sprite(MsPrint));
  int model = -1;
  if (!m_bBackHover && !m_bPrintHover) {
    if (In(McMapLeft, x, y)) {
      m_bMapLeftHover = 1;
    } else if (In(McMapRight, x, y)) {
      m_bMapRightHover = 1;
    } else {
      model = ModelAt(x, y);
    }
  }
  if (model < 0) {
    m_bIconSoundPlayed = 0;
    return;
  }
  m_bIconHover[size_t(model)] = 1;
  if (m_bIconSoundPlayed) return;
  PlayUnlessPlaying(m_strSoundPath[MsnIconHover]);
  m_bIconSoundPlayed = 1;
}
