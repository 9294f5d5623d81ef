#include "engine/gdi_text.h"
#include "lessons/model_screen.h"
#include "lessons/teach_screen.h"
#include "shell/main_wnd.h"
#include "shell/screen_modes.h"

namespace {
const char* const kTeachMusic = CModelScreen::MusicPath();
}

CModelScreen::CModelScreen()
    : m_screen(StandInLook{"PAPER MODELS", {230, 200, 150}, true, kTeachMusic},
               {standin::Push(standin::Button(0, 0), "LESSON 1", SubLesson, 0),
                standin::Push(standin::Button(1, 0), "LESSON 31", SubLesson, 30),
                standin::PopBack(standin::Button(2, 1), "BACK")}) {}

CTeachScreen::CTeachScreen()
    : m_screen(StandInLook{"FOLDING LESSON", {230, 220, 170}, true, kTeachMusic},
               {standin::PopBack(standin::Button(2, 1), "BACK")}) {}

void CTeachScreen::Enter(CMainWnd* wnd) {
  m_pWnd = wnd;
  m_screen.Enter(wnd);
}

void CTeachScreen::Update() {
  m_screen.Draw();
  if (!m_pWnd) return;
  // A lesson number handed in by another screen is checked before use.
  const int lesson = m_pWnd->m_nLessonId >= 0 && m_pWnd->m_nLessonId <= 30 ? m_pWnd->m_nLessonId : 0;
  // m_nLessonId 30 reads "MODEL 31 OF 31"; 31 or -1 falls back to "MODEL 1 OF 31".
  DrawText(m_pWnd->m_pBackBuffer.get(), StandInFont(), "MODEL " + std::to_string(lesson + 1) + " OF 31",
           plat::Rect{0, 150, 640, 190}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, {60, 40, 20});
}
