/*
 * Stands in for the menu bar tour and the transition between screens with a titled picture that
 * ends by itself. Each update draws the picture and returns 0 while time remains, then -1; Stop
 * ends the visit so that the next start times afresh.
 */
#include "platform/clock.h"
#include "shell/demo_screen.h"
#include "shell/morph_transition.h"

namespace {
constexpr uint32_t kTourMs = 3000;
constexpr uint32_t kTransitionMs = 1500;
}  // namespace

CDemoScreen::CDemoScreen() : m_screen(StandInLook{"MENU BAR TOUR", {90, 160, 220}, false, {}}, {}) {}

void CDemoScreen::Enter(CMainWnd* wnd) {
  // Tested before m_screen.Enter marks the visit as entered; otherwise the clock would not be set.
  if (!m_screen.Entered()) {
    m_started = plat::TimeGetTime();
    m_bDone = false;
  }
  m_screen.Enter(wnd);
}

int CDemoScreen::Update() {
  m_screen.Draw();
  // At exactly 3000 ms the result is still 0.
  return m_bDone || plat::ElapsedMs(plat::TimeGetTime(), m_started) > kTourMs ? -1 : 0;
}

void CDemoScreen::Stop() { m_screen.EndVisit(); }

CMorphTransition::CMorphTransition() : m_screen(StandInLook{"ON TO THE NEXT SCENE", {200, 120, 60}, false, {}}, {}) {}

void CMorphTransition::Start(CMainWnd* wnd) {
  if (!m_screen.Entered()) {
    m_started = plat::TimeGetTime();
    m_bDone = false;
  }
  m_screen.Enter(wnd);
}

int CMorphTransition::Step() {
  m_screen.Draw();
  return m_bDone || plat::ElapsedMs(plat::TimeGetTime(), m_started) > kTransitionMs ? -1 : 0;
}

void CMorphTransition::Stop() { m_screen.EndVisit(); }
