/*
 * Moves a figure across a cleared back buffer, one Step per frame, until its x position reaches
 * the end of the track. Start loads the sprite, starts the sound and stores the window that Step
 * and Stop then use, so m_bStarted guards both. The position alone decides when the walk is over,
 * and Skip works just by changing it. The guide's frame and both step clocks live in the shell
 * state, so they outlast a single transition.
 */
#include "shell/morph_transition.h"

#include "engine/sound_manager.h"
#include "engine/sprite.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "shell/main_wnd.h"
#include "shell/shell_state.h"

int& CMorphTransition::s_nGuideFrame = TheShellState().transition.s_nGuideFrame;
uint32_t& CMorphTransition::s_dwMorphStepTime = TheShellState().transition.s_dwMorphStepTime;
uint32_t& CMorphTransition::s_dwGuideStepTime = TheShellState().transition.s_dwGuideStepTime;

CMorphTransition::CMorphTransition()
    : m_strSound(kCrossingSound.Path()), m_strSprite(kResourcePaths[kMorphFigurePath].Path()) {}

CMorphTransition::~CMorphTransition() = default;

int CMorphTransition::Start(CMainWnd* wnd) {
  if (m_bStarted) return 0;
  m_pMainWnd = wnd;
  // The previous run left the position at 400 or beyond, where Step would end at once.
  m_nX = kMorphStartX;
  if (wnd->m_pSoundManager) wnd->m_pSoundManager->PlayWave(m_strSound, TRUE, FALSE);
  // Frames are read when first drawn.
  m_pSprite = std::make_unique<CSprite>();
  m_pSprite->Load(&wnd->m_display, m_strSprite);
  m_bStarted = TRUE;
  return 1;
}

int CMorphTransition::Step() {
  // Not started: nothing to draw on, and the caller moves on.
  if (m_nX >= kMorphEndX || !m_bStarted) return -1;
  const uint32_t now = plat::TimeGetTime();
  plat::Surface* back = m_pMainWnd->m_pBackBuffer.get();
  ClearSurface(back, 0, nullptr);

  const int f = m_pSprite->m_nFrame;
  m_pSprite->DrawFrame(back, f, m_nX, kMorphY, true);
  // From 150 to 400 takes 50 moves of 5 pixels, so about five seconds or more, however fast frames
  // come.
  if (plat::ElapsedMs(now, s_dwMorphStepTime) > kMorphStepMs) {
    s_dwMorphStepTime = now;
    // Frames run from 0 to 10, so 10 is followed by 0.
    m_pSprite->m_nFrame = f + 1 > kMorphLastFrame ? 0 : f + 1;
    m_nX += kMorphStepPixels;
  }

  if (CSprite* guide = m_pMainWnd->m_pSharedSprite[SpriteGuide].get()) {
    guide->DrawFrame(back, s_nGuideFrame, m_nX + kGuideOffsetX, kGuideY, false);
  }
  if (plat::ElapsedMs(now, s_dwGuideStepTime) > kMorphStepMs) {
    s_dwGuideStepTime = now;
    if (++s_nGuideFrame >= kGuideFrameCount) s_nGuideFrame = 0;
  }
  return 0;
}

// 420 lies past the end at 400, so the next Step returns -1. Stop is still needed to release the
// sprite and the sound.
void CMorphTransition::Skip(unsigned, int, int) { m_nX = kMorphSkippedX; }

int CMorphTransition::Stop() {
  if (!m_bStarted) return 0;
  m_pSprite.reset();
  // The sound stays loaded until the next scene stops every sound.
  if (m_pMainWnd->m_pSoundManager) m_pMainWnd->m_pSoundManager->StopWave(m_strSound);
  m_bStarted = FALSE;
  return 1;
}
