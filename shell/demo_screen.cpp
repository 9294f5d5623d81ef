/*
 * Plays a narrated tour as a small state machine. Enter loads the hand sprite and starts the
 * script, after which each Update draws the menu bar, the host and the hand, then moves on one
 * step when the awaited narration has ended. A click only sets the step to the end; the next frame
 * does the clean-up. The step number and the host's clock live in the shell state, while the
 * running flag belongs to the screen object.
 */
#include "shell/demo_screen.h"

#include "engine/sound_manager.h"
#include "engine/sprite.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "shell/main_wnd.h"
#include "shell/shell_state.h"

int& CDemoScreen::s_nTourStep = TheShellState().tour.s_nTourStep;
uint32_t& CDemoScreen::s_dwHostStepTime = TheShellState().tour.s_dwHostStepTime;

namespace {

// "Free" means the narration is not playing; with no sound manager nothing
// plays, so the tour never waits on a sound it cannot hear.
bool IsFree(CSoundManager* sound, const std::string& path) { return !sound || !sound->IsPlaying(path); }

}  // namespace

CDemoScreen::CDemoScreen() : m_strHandSprite(kResourcePaths[kTourHandPath].Path()) {
  for (size_t i = 0; i < kTourNarrationCount; ++i) m_strNarration[i] = kTourNarrations[i].Path();
}

CDemoScreen::~CDemoScreen() { Stop(); }

int CDemoScreen::Enter(CMainWnd* wnd) {
  wnd->SetPaletteFromBitmap(wnd->m_strResourcePath[kStoryPaletteBitmapPath], StoryPalette);
  // While the tour runs, its pointing hand stands for the pointer: the image
  // chosen when the visit loaded stays, and the arrow stays hidden (choosing
  // the image shows the cursor).
  if (!(m_bEntered && m_bRunning)) m_cursor.SelectImage(FALSE);
  if (m_bEntered) return 0;
  m_pMainWnd = wnd;
  ClearSurface(wnd->m_pPrimary.get(), 0, nullptr);
  m_cursor.Show(FALSE);
  m_pHandSprite = std::make_unique<CSprite>();
  m_pHandSprite->Load(&wnd->m_display, m_strHandSprite);
  for (int f = 0; f < m_pHandSprite->m_nFrameCount; ++f) m_pHandSprite->LoadFrame(f);
  RunScript(TourStart);
  m_bEntered = TRUE;
  return 1;
}

int CDemoScreen::Update() {
  if (!m_pMainWnd) return -1;  // never entered: no tour to run
  ClearSurface(m_pMainWnd->m_pBackBuffer.get(), 0, nullptr);
  // Finish clears m_bRunning inside the RunScript call below, so the last frame still returns 0
  // and the -1 comes with the next call.
  if (!m_bRunning) return -1;
  RunScript(TourFrame);
  return 0;
}

void CDemoScreen::OnClick(unsigned, int, int) {
  if (m_bRunning) RunScript(TourSkip);
}

// Releases the hand only; the step and m_bRunning stay, and the next Enter resets both through
// TourStart.
int CDemoScreen::Stop() {
  if (!m_bEntered) return 0;
  m_pHandSprite.reset();
  m_bEntered = FALSE;
  return 1;
}

void CDemoScreen::RunScript(int op) {
  switch (op) {
    case TourStart:
      s_nTourStep = kTourFirstStep;
      m_bRunning = TRUE;
      m_cursor.Show(FALSE);
      break;
    case TourSkip:
      s_nTourStep = kTourEndStep;
      break;
    case TourFrame:
      m_pMainWnd->DrawMenuBar(4);
      DrawHost();
      RunStep();
      // Checked after RunStep, which may just have passed the last step.
      if (s_nTourStep >= kTourEndStep) Finish();
      break;
    default:
      break;
  }
}

void CDemoScreen::DrawHost() {
  CSprite* host = m_pMainWnd->m_pSharedSprite[SpriteTourHost].get();
  if (!host) return;
  host->DrawFrame(m_pMainWnd->m_pBackBuffer.get(), host->m_nFrame, 0, 0, true);
  const uint32_t now = plat::TimeGetTime();
  if (plat::ElapsedMs(now, s_dwHostStepTime) > kTourHostStepMs) {
    s_dwHostStepTime = now;
    if (++host->m_nFrame >= host->m_nFrameCount) host->m_nFrame = 0;
  }
}

void CDemoScreen::RunStep() {
  if (s_nTourStep < kTourFirstStep || s_nTourStep >= kTourEndStep) return;
  const TourStep& step = kTourSteps[s_nTourStep - kTourFirstStep];
  if (step.handX != kNoHand && m_pHandSprite) {
    m_pHandSprite->DrawFrame(m_pMainWnd->m_pBackBuffer.get(), m_pHandSprite->m_nFrame, step.handX, kTourHandY, false);
  }
  CSoundManager* sound = m_pMainWnd->m_pSoundManager.get();
  // The first entry both awaits and plays narration 7: if it is not playing yet, it starts at
  // once, and the second entry then waits for it before starting 8.
  if (!IsFree(sound, m_strNarration[size_t(step.awaited)])) return;
  if (step.plays != kNoNarration && sound) sound->PlayWave(m_strNarration[size_t(step.plays)], FALSE, FALSE);
  // Step 7 starts nothing and only waits for narration 6; then the step becomes 8 and the tour
  // ends.
  ++s_nTourStep;
}

void CDemoScreen::Finish() {
  if (CSoundManager* sound = m_pMainWnd->m_pSoundManager.get()) {
    for (const std::string& n : m_strNarration) sound->RemoveWave(n);
  }
  m_bRunning = FALSE;
  m_cursor.Show(TRUE);
}
