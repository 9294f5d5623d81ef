// The placeholder games: a click wins or loses the round.
#include "scenes2/mini_games.h"

#include <algorithm>

#include "engine/surfaces.h"
#include "shell/main_wnd.h"
#include "shell/screen_modes.h"

namespace {
constexpr int kLentStripTop = 430;
}  // namespace

CMiniGameStandIn::CMiniGameStandIn(int sceneMode, const std::string& title)
    : m_nSceneMode(sceneMode),
      m_screen(StandInLook{title, {150, 90, 160}, false, {}},
               {{standin::Button(0, 1), "WIN", [this](CMainWnd&) { m_nResult = 1; }},
                {standin::Button(1, 1), "LOSE", [this](CMainWnd&) { m_nResult = -1; }}}) {}

void CMiniGameStandIn::Start(CMainWnd* wnd) { m_screen.Enter(wnd); }

void CMiniGameStandIn::Update() {
  m_screen.Draw();
  // A strip of the scene's world below the buttons: the lent background.
  CMainWnd* w = m_screen.Wnd();
  // FreeSprites sets the background to null, so the strip ends with the loan. Source and target
  // both start at y 430, which shows the background's rows 430 to 479 in their own place.
  if (w && m_pBackground) {
    BlitClipped(w->m_pBackBuffer.get(), 0, kLentStripTop, 640, 480 - kLentStripTop, m_pBackground, 640, kLentStripTop,
                640, 480 - kLentStripTop, FALSE);
  }
}

void CMiniGameStandIn::CheckResult() {
  CMainWnd* w = m_screen.Wnd();
  if (!w || m_nResult == 0) return;
  const int scene = m_nSceneMode == ModeFox ? 3 : 4;
  uint16_t& score = w->m_currentUser.scores[scene];
  // The sum is made in int because the score is unsigned: 3 - 5 is clamped to 0 instead of
  // wrapping, and 48 + 5 stops at 50.
  score = uint16_t(std::clamp(int(score) + (m_nResult > 0 ? 5 : -5), 0, 50));
  w->m_bMiniGameOver = 1;
  w->m_bMiniGameWon = m_nResult > 0 ? 1 : 0;
  w->m_bPopSubMode = 1;
  // Cleared so that one click scores once; the next call returns at the zero test.
  m_nResult = 0;
  m_screen.EndVisit();
}
