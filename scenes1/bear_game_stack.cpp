// The items flying into the stack and resting there, the catch from its
// lowest place, and the caught items flying off.
#include <algorithm>

#include "engine/direct_cursor.h"
#include "engine/sound_manager.h"
#include "platform/trace.h"
#include "scenes1/bear_scene.h"

void CBearScene::DrawItem(const CBearGameItem&, int frame, int x, int y) {
  CSprite* s = Sprite(kBearItemSprite);
  if (!s || !m_pBackBuffer) return;
  FrameOf(kBearItemSprite, frame);  // decodes it when needed
  s->DrawFrame(m_pBackBuffer, frame, x - m_nScrollX, y);
}

// Holds m_gameLock for the whole pass, because the timer thread may add to or clear
// m_fallingItems. The mutex is not recursive, so nothing reached from here, EndGame and
// StepCaughtItems included, may lock it again.
void CBearScene::UpdateFallingItems(uint32_t now) {
  std::lock_guard<std::mutex> lock(m_gameLock);
  const CSprite* s = Sprite(kBearItemSprite);
  const uint32_t delay = s ? uint32_t(std::max(s->m_nFrameDelay, 0)) : 0;
  const int count = int(m_fallingItems.size());
  for (int i = std::min(count, kBearStackPlaces) - 1; i >= 0; --i) {
    CBearGameItem& item = m_fallingItems[size_t(i)];
    const RECT& place = m_stackSlots[size_t(i)];
    // A resting item is drawn at its place, not at m_nX and m_nY, so when a catch removes the
    // front item the resting ones above drop one place at the next draw.
    const int x = item.m_bMoving ? item.m_nX : place.left;
    const int y = item.m_bMoving ? item.m_nY : place.top;
    if (now - item.m_dwLastStep <= delay) {
      DrawItem(item, item.m_nFrame, x, y);
      continue;
    }
    item.m_dwLastStep = now;
    DrawItem(item, item.m_nFrame, x, y);
    if (++item.m_nFrame > item.m_nLastFrame) item.m_nFrame = item.m_nFirstFrame;
    if (!item.m_bMoving) continue;
    // Arrival is judged by x alone, one step after x was held at the place. A y still short of it
    // is then ignored, since a resting item uses place.top.
    if (item.m_nX == place.left) {
      item.m_bMoving = 0;
      StopSound(kBearFlyingSound);
      // The game ends when an item lands on the top place, not when it is thrown. If the player
      // catches one meanwhile, the flying item moves to a lower index and lands without ending it.
      if (count > kBearStackPlaces - 1 && i == kBearStackPlaces - 1) {
        EndGame(GameEnd::StackFull);
        break;
      }
      continue;
    }
    item.m_nX = std::min(item.m_nX + item.m_nStepX, place.left);
    item.m_nY = std::min(item.m_nY + item.m_nStepY, place.top);
    // Steps that never reach the place (art of another size) still land it.
    if (++item.m_nFlightSteps >= kBearMaxFlightSteps) {
      item.m_nX = place.left;
      item.m_nY = place.top;
    }
    LoopSound(kBearFlyingSound);
  }
  StepCaughtItems(now);
}

void CBearScene::StepCaughtItems(uint32_t now) {
  const CSprite* s = Sprite(kBearItemSprite);
  const uint32_t delay = s ? uint32_t(std::max(s->m_nFrameDelay, 0)) : 0;
  for (CBearGameItem& item : m_caughtItems) {
    if (!item.m_bMoving) continue;
    DrawItem(item, item.m_nFrame, item.m_nX, item.m_nY);
    if (now - item.m_dwLastStep <= delay) continue;
    item.m_dwLastStep = now;
    // The caught clip ends in a loop of its last frames.
    if (++item.m_nFrame > item.m_nLastFrame) item.m_nFrame = item.m_nLastFrame - kBearCaughtLoopBack;
    item.m_nX += item.m_nStepX;
    item.m_nY += item.m_nStepY;
    if (item.m_nX > m_ptCaughtExit.x || item.m_nY < m_ptCaughtExit.y || ++item.m_nFlightSteps >= kBearMaxFlightSteps) {
      item.m_bMoving = 0;
    }
  }
  m_caughtItems.erase(std::remove_if(m_caughtItems.begin(), m_caughtItems.end(),
                                     [](const CBearGameItem& item) { return !item.m_bMoving; }),
                      m_caughtItems.end());
}

void CBearScene::AimCaughtItem(CBearGameItem* item) {
  const RECT& place = m_stackSlots[0];
  // Integer division drops the remainder, so the flight can take more than kBearCaughtSteps: 100
  // pixels over 30 steps gives 3 a step, and x passes the exit on step 34 unless y does so first.
  item->m_nStepX = (m_ptCaughtExit.x - place.left) / kBearCaughtSteps;
  item->m_nStepY = (m_ptCaughtExit.y - place.top) / kBearCaughtSteps;
  item->m_nX = place.left;
  item->m_nY = place.top;
  item->m_bMoving = 1;
  item->m_nFlightSteps = 0;
}

// Takes at most one event a frame. RunGameFrame calls this last, so a press in the frame that
// ended the game is dropped.
void CBearScene::TakeGamePress() {
  MouseEvent event;
  if (!m_pCursor || !m_pCursor->PopMouseEvent(&event)) return;
  if (event.type != LeftDown || !m_bGameRunning) return;
  OnGamePress(event.x, event.y);
}

void CBearScene::OnGamePress(int x, int y) {
  if (m_bHelpRequested) {
    // The press only cancels the help.
    StopHelp();
    return;
  }
  if (OnMenuClick(x, y)) return;
  if (m_nHeldType == -1) {
    std::lock_guard<std::mutex> lock(m_gameLock);
    if (m_fallingItems.empty() || m_stackSlots.empty() || !m_stackSlots[0].Contains(x, y)) return;
    // Flying or at rest, the lowest item is caught; those above move down a place.
    CBearGameItem caught = m_fallingItems.front();
    m_fallingItems.erase(m_fallingItems.begin());
    m_nHeldType = caught.m_nType;
    plat::TraceLine("bear catch kind=" + std::to_string(m_nHeldType));
    // The kind must be saved in m_nHeldType before this overwrites it, and SetItemClip must
    // follow, as it picks the frames by m_nType.
    caught.m_nType = kBearCaughtKind;
    SetItemClip(&caught);
    AimCaughtItem(&caught);
    m_caughtItems.push_back(caught);
    const bool fromLeft = m_walker.m_nState == WalkerLeft;
    m_walker.m_nState = fromLeft ? WalkerCatchFromLeft : WalkerCatch;
    SetWalkerAnim();
    m_walker.m_nQueuedState = fromLeft ? WalkerCarryLeft : WalkerCarryRight;
    return;
  }
  // A press outside the holes leaves the item held. Its kind is compared with the hole only in
  // UpdateDroppedItems, once it has fallen.
  for (int i = 0; i < kBearHoles; ++i) {
    const RECT& area = m_rcHole[size_t(i)];
    if (!area.Contains(x, y)) continue;
    const bool fromLeft = m_walker.m_nState == WalkerCarryLeft;
    m_walker.m_nState = fromLeft ? WalkerDropFromLeft : WalkerDrop;
    SetWalkerAnim();
    m_walker.m_nQueuedState = fromLeft ? WalkerLeft : WalkerRight;
    CBearPlacedItem dropped;
    dropped.m_nType = m_nHeldType;
    dropped.m_nHole = i;
    // An area from 100 to 180 gives 140 for holes 0 and 1, and 100 for holes 2 and 3. LayOutGame
    // already took kBearGameScroll off m_rcHole, so the item is drawn without the scroll.
    dropped.m_nX = i < 2 ? (area.left + area.right) / 2 : area.left;
    dropped.m_nY = m_nWalkerMaxY + 20;
    m_droppedItems.push_back(dropped);
    m_nHeldType = -1;
    return;
  }
}
