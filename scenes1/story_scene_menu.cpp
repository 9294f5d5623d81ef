// The in-scene menu the guide opens: a short opening clip, seven items
// (models, scenes, game, back to the story, help, start screen, volume),
// the row of scene buttons and the volume slider. Resting on an item says
// its name.
#include <string>

#include "engine/sound_manager.h"
#include "platform/trace.h"
#include "scenes1/story_scene.h"
#include "shell/main_wnd.h"

namespace {

// Moves the guide's menu from shut through a short opening clip to open, and from there to open
// with the scene row or the volume slider. A press on the scenes or volume item only queues the
// new state, and DrawMenu takes it over on its next call. Story presses arrive through
// OnStoryMenuClick and game presses through OnMenuClick; both try OnMenuItemClick first and close
// the menu when nothing takes the press. Highlighting reads the disabled flags that
// DrawDisabledMenuItems set at the end of the previous frame, because DrawMenu runs earlier in the
// frame.
RECT Relative(const RECT& r) {
  return {r.left - kSceneMenuRect.left, r.top - kSceneMenuRect.top, r.right - kSceneMenuRect.left,
          r.bottom - kSceneMenuRect.top};
}

// The first rectangle that holds the point wins, and -1 means no item, which callers treat as a
// press or a pointer elsewhere.
int ItemAt(int x, int y) {
  if (!kSceneMenuRect.Contains(x, y)) return -1;
  for (int i = 0; i < kSceneMenuItems; ++i) {
    if (kSceneMenuItemRects[i].Contains(x, y)) return i;
  }
  return -1;
}

}  // namespace

// The open states share one clip, so switching between the plain menu, the scene row and the
// volume slider only restarts the panel frames; the extras are drawn separately.
void CStoryScene::SetMenuAnim() {
  const int state = m_menu.m_nState;
  const int first = state == MenuShut ? 0 : state == MenuOpening ? kMenuOpeningFirst : kMenuPanelFrame;
  const int last = state == MenuShut ? 0 : state == MenuOpening ? kMenuOpeningLast : kMenuPanelLitFrame;
  const ActorClip clip{state, m_panel.menu, first, last};
  ApplyClip(m_menu, &clip, Sprite(m_panel.menu));
}

void CStoryScene::OpenSceneMenu() {
  m_menu.m_nState = MenuOpening;
  m_menu.m_nQueuedState = -1;
  SetMenuAnim();
  // Without this stamp the time since the menu was last drawn would count as elapsed, and the
  // first opening frame would be stepped over at once.
  if (CSprite* s = Sprite(m_panel.menu)) s->m_dwLastStep = m_dwNow;
}

void CStoryScene::CloseSceneMenu() {
  m_menu.m_nState = MenuShut;
  m_menu.m_nQueuedState = -1;
  SetMenuAnim();
}

void CStoryScene::DrawMenu(uint32_t now) {
  if (m_menu.m_nState == MenuShut) return;
  CSprite* s = Sprite(m_panel.menu);
  const int x0 = kSceneMenuRect.left;
  const int y0 = kSceneMenuRect.top;
  if (m_menu.m_nState == MenuOpening) {
    const int delay = s && s->m_nFrameDelay > 0 ? s->m_nFrameDelay : 1;
    if (s && m_pBackBuffer) s->DrawFrame(m_pBackBuffer, m_menu.m_nFrame, x0, y0, false);
    // With no sprite the last step counts as 0, so the clip still runs through and the menu opens
    // even though nothing is drawn.
    if (now - (s ? s->m_dwLastStep : 0) > uint32_t(delay)) {
      if (s) s->m_dwLastStep = now;
      if (++m_menu.m_nFrame > kMenuOpeningLast) {
        m_menu.m_nState = MenuOpen;
        SetMenuAnim();
      }
    }
    return;
  }
  // Reached only after the opening clip has ended, so a queued state never cuts it short.
  if (m_menu.m_nQueuedState != -1) {
    m_menu.m_nState = m_menu.m_nQueuedState;
    SetMenuAnim();
    m_menu.m_nQueuedState = -1;
  }
  const int item = FindMenuItem(now);
  const int width = FrameOf(m_panel.menu, kMenuPanelFrame).width;
  if (item < 0) {
    if (s && m_pBackBuffer) s->DrawFrame(m_pBackBuffer, kMenuPanelFrame, x0, y0, false);
  } else {
    // The panel is put together from three slices. For an item from 100 to 150 in a panel 400
    // wide, columns 0 to 100 and 150 to 400 come from the plain frame and 100 to 150 from the lit
    // one. For a disabled item the middle is left out here, and DrawDisabledMenuItems fills it
    // later in the frame.
    const RECT r = Relative(kSceneMenuItemRects[item]);
    DrawPiece(m_panel.menu, kMenuPanelFrame, 0, 0, r.left, kMenuPieceHeight, x0, y0);
    if (!m_bMenuItemDisabled[size_t(item)]) {
      DrawPiece(m_panel.menu, kMenuPanelLitFrame, r.left, 0, r.right - r.left, kMenuPieceHeight, x0 + r.left,
                y0 + r.top - 1);
    }
    DrawPiece(m_panel.menu, kMenuPanelFrame, r.right, 0, width - r.right, kMenuPieceHeight, x0 + r.right, y0);
  }
  if (m_menu.m_nState == MenuWithScenes) DrawSceneRow();
  if (m_menu.m_nState == MenuWithVolume) {
    DrawVolumePanel();
    DrawVolumeKnob();
  }
}

// Returns the item for highlighting at once, but speaks its name only after the pointer has
// rested. Stage 0 starts the timer, stage 1 waits for kMenuHoverMs, and stage 2 means the name has
// been played. m_nHoverItem changes only when a name is played, so staying on that item does not
// repeat it.
int CStoryScene::FindMenuItem(uint32_t now) {
  int x, y;
  ReadCursor(&x, &y);
  const int item = ItemAt(x, y);
  if (item < 0) {
    m_nHoverItem = -1;
    m_nHoverStage.fill(0);
    return -1;
  }
  if (item == m_nHoverItem) return item;
  // While one name is still sounding, the timer for the next item does not start, so names do not
  // overlap.
  for (const std::string& name : m_strHoverSound) {
    if (Playing(name)) return item;
  }
  // All items share one start time, so the others go back to stage 0 and must begin their wait
  // afresh.
  for (int i = 0; i < kSceneMenuItems; ++i) {
    if (i != item) m_nHoverStage[size_t(i)] = 0;
  }
  int& stage = m_nHoverStage[size_t(item)];
  if (stage == 0) {
    m_dwHoverStart = now;
    stage = 1;
  } else if (stage == 1 && now - m_dwHoverStart > uint32_t(kMenuHoverMs)) {
    Play(m_strHoverSound[size_t(item)]);
    stage = 2;
    m_nHoverItem = item;
  }
  return item;
}

void CStoryScene::DrawSceneRow() {
  CSprite* s = Sprite(m_panel.menu);
  if (s && m_pBackBuffer) s->DrawFrame(m_pBackBuffer, kMenuRowFrame, kSceneRowRect.left, kSceneRowRect.top, false);
  int x, y;
  ReadCursor(&x, &y);
  if (!kSceneRowRect.Contains(x, y)) return;
  for (const RECT& b : kSceneRowButtonRects) {
    if (!b.Contains(x, y)) continue;
    const int left = b.left - kSceneRowRect.left;
    // Source and target are shifted by the same 6 pixels, so the lit piece lands exactly over its
    // place in the plain row.
    DrawPiece(m_panel.menu, kMenuRowLitFrame, left + 6, 0, b.right - b.left + 7, b.bottom - b.top + 7, b.left + 6,
              kSceneRowRect.top);
  }
}

void CStoryScene::DrawVolumePanel() {
  CSprite* s = Sprite(m_panel.menu);
  if (s && m_pBackBuffer) {
    s->DrawFrame(m_pBackBuffer, kMenuVolumeFrame, kVolumePanelOrigin.x, kVolumePanelOrigin.y, false);
  }
}

void CStoryScene::DrawVolumeKnob() {
  CSprite* s = Sprite(m_panel.knob);
  if (s && m_pBackBuffer) s->DrawFrame(m_pBackBuffer, s->m_nFrame, m_ptKnob.x - 6, m_ptKnob.y, false);
}

void CStoryScene::MoveKnob(int x) {
  m_ptKnob = {x, kKnobY};
  if (m_pSoundManager) m_pSoundManager->SetMusicVolumePos(x, kSliderLeft);
  plat::TraceLine("music volume " + std::to_string(x));
}

// TRUE means the press hit an item, even one that does nothing in the current mode, such as the
// models item during a game. The callers then leave the menu as it is instead of closing it.
BOOL CStoryScene::OnMenuItemClick(int x, int y) {
  const int item = ItemAt(x, y);
  switch (item) {
    case ItemModels:
      if (m_bGameRunning) break;
      CloseSceneMenu();
      OpenModels();
      break;
    case ItemScenes:
      if (!m_bGameRunning && m_menu.m_nState != MenuWithScenes) m_menu.m_nQueuedState = MenuWithScenes;
      break;
    case ItemGame:
      if (GameAvailable() && !m_bGameRunning) {
        PrepareGame();
        // StartMiniGame closes the menu itself, so there is no CloseSceneMenu here.
        StartMiniGame();
      }
      break;
    case ItemBackToStory:
      if (!m_bGameRunning) break;
      // Going back to the story counts as a loss: points are taken off, though the score stops at
      // 0.
      EndMiniGame(false);
      CloseSceneMenu();
      break;
    case ItemHelp:
      CloseSceneMenu();
      m_bHelpRequested = 1;
      m_nStoryStep = 0;
      break;
    case ItemStartScreen:
      if (m_bGameRunning) break;
      CloseSceneMenu();
      m_pWnd->m_nScreenMode = ModeStart;
      m_nExitMode = 2;
      break;
    case ItemVolume:
      if (m_menu.m_nState == MenuWithVolume) break;
      m_menu.m_nQueuedState = MenuWithVolume;
      // The knob starts where the current music volume puts it, or at the left end when there is
      // no sound manager.
      m_ptKnob = {m_pSoundManager ? m_pSoundManager->GetMusicVolumePos(kSliderLeft) : kSliderLeft, kKnobY};
      break;
    default:
      return FALSE;
  }
  return TRUE;
}

void CStoryScene::OnStoryMenuClick(int x, int y) {
  const int state = m_menu.m_nState;
  // The comparison relies on the enum order: every state whose items accept presses must be at
  // MenuOpen or above.
  if (state >= MenuOpen && OnMenuItemClick(x, y)) return;
  if (state == MenuWithScenes && kSceneRowRect.Contains(x, y)) {
    for (int i = 0; i < 5; ++i) {
      if (!kSceneRowButtonRects[i].Contains(x, y)) continue;
      // The scene's own button reloads nothing: the mode stays, the row too.
      m_pWnd->m_nScreenMode = kSceneButtonModes[i];
      return;
    }
  }
  if (state == MenuWithVolume && kVolumeSliderRect.Contains(x, y)) {
    MoveKnob(x);
    return;
  }
  CloseSceneMenu();
}

// Returns FALSE only when the menu is shut and the press misses the guide's place, which DrawGuide
// records on its first drawn game frame. Presses during the opening clip are swallowed.
BOOL CStoryScene::OnMenuClick(int x, int y) {
  switch (m_menu.m_nState) {
    case MenuShut:
      if (!m_rcGuideGame.Contains(x, y)) return FALSE;
      OpenSceneMenu();
      return TRUE;
    case MenuOpening:
      return TRUE;
    case MenuOpen:
      if (OnMenuItemClick(x, y)) return TRUE;
      break;
    case MenuWithVolume:
      if (OnMenuItemClick(x, y)) return TRUE;
      if (kVolumeSliderRect.Contains(x, y)) {
        MoveKnob(x);
        return TRUE;
      }
      break;
    default:
      break;
  }
  CloseSceneMenu();
  return TRUE;
}
