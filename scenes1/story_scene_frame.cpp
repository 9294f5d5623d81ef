// The fixed order of one frame: the panorama, then the story's actors
// back to front, or the game's, then what lies over everything.
#include "engine/direct_cursor.h"
#include "engine/surfaces.h"
#include "scenes1/story_scene.h"
#include "shell/main_wnd.h"

void CStoryScene::Frame(uint32_t now) {
  if (!m_bEntered) return;
  m_dwNow = now;
  m_pBackBuffer = m_pWnd->m_pBackBuffer.get();
  DrawPanorama();
  RepeatingEffect();
  if (!m_bGameRunning) {
    DrawAmbient(now);
    OnClick();
    DrawFigures(now);
    DrawAvatar(now);
    DrawBetweenAvatarAndGuide(now);
    DrawGuide(now);
    DrawOverGuide(now);
    DrawMenu(now);
    DrawPanels(now);
  } else {
    RunGameFrame(now);
    DrawGuide(now);
    DrawMenu(now);
    EndGameFrame(now);
  }
  if (!m_bGameRunning || m_data.storiesRunInGame) {
    RunRetell(now);
    RunStory(now);
  }
  DrawFrameEnd(now);
  LeaveCheck();
}

void CStoryScene::DrawPanorama() {
  if (!m_pBackground || !m_pBackBuffer) return;
  const int w = kPanoramaWidth - m_nScrollX;
  if (w >= 640) {
    BlitClipped(m_pBackBuffer, 0, 0, 640, 480, m_pBackground.get(), m_nScrollX, 0, 640, 480, FALSE);
  } else {
    // Only reached with a scroll past the right end: the picture wraps.
    BlitClipped(m_pBackBuffer, 0, 0, w, 480, m_pBackground.get(), m_nScrollX, 0, w, 480, FALSE);
    const int rest = m_nScrollX - kMaxScroll;
    BlitClipped(m_pBackBuffer, w, 0, rest, 480, m_pBackground.get(), 0, 0, rest, 480, FALSE);
  }
}
