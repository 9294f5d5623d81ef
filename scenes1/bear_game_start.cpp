// The bear game's layout, its start, and the timer that adds an item to
// the stack every three seconds on the timer thread.
#include <algorithm>

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/trace.h"
#include "scenes1/bear_scene.h"
#include "shell/main_wnd.h"

void CBearScene::LayOutGame() {
  std::lock_guard<std::mutex> lock(m_gameLock);
  const SpriteFrame& item = FrameOf(kBearItemSprite, 0);
  m_stackSlots.assign(kBearStackPlaces, RECT{});
  for (int k = 0; k < kBearStackPlaces; ++k) {
    RECT& r = m_stackSlots[size_t(k)];
    r.left = (640 - item.width) / 2;
    r.right = r.left + item.width + kBearStackExtraWidth;
    r.top = (kBearStackPlaces - 1 - k) * (item.height - kBearStackOverlap);
    r.bottom = r.top + item.height;
  }
  m_ptThrowFrom = {kBearThrowFromX, kBearThrowFromY};
  m_ptCaughtExit = {kBearCaughtExitX, kBearCaughtExitY};
  const SpriteFrame& hole = FrameOf(kBearHoleSprite, 0);
  for (int i = 0; i < kBearHoles; ++i) {
    m_ptHole[size_t(i)] = {kBearHolePlaces[i].x, kBearHolePlaces[i].y};
    const int left = kBearHolePlaces[i].x - kBearGameScroll;
    const int top = kBearHolePlaces[i].y;
    m_rcHole[size_t(i)] = {left, top, left + hole.width + kBearHoleClickMargin,
                           top + hole.height + kBearHoleClickMargin};
    m_ptLid[size_t(i)] = {kBearLidPlaces[i].x, kBearLidPlaces[i].y};
  }
  InitLids();
}

void CBearScene::InitLids() {
  for (int i = 0; i < kBearHoles; ++i) {
    CActorAnim& lid = m_lids[size_t(i)].anim;
    lid.m_nState = kBearLidStarts[i].state;
    lid.m_nFrame = kBearLidStarts[i].frame;
    lid.m_nLoopFirst = kBearLidStarts[i].first;
    lid.m_nLoopLast = kBearLidStarts[i].last;
  }
}

void CBearScene::PublishGameFlags() {
  std::lock_guard<std::mutex> lock(m_gameLock);
  m_timerView.gameRunning = m_bGameRunning;
  m_timerView.paused = m_bHelpRequested || m_menu.m_nState != 0;
}

void CBearScene::ResetGame() {
  // The camera and the avatar come back here when the child stops playing.
  if (m_nSavedAvatarX == -1) m_nSavedAvatarX = m_nAvatarX;
  if (m_nSavedScrollX == -1) m_nSavedScrollX = m_nScrollX;
  std::lock_guard<std::mutex> lock(m_gameLock);
  // One game timer at a time: a leftover one goes, and so do its items.
  if (m_nTimerId) m_pTimers->Kill(m_nTimerId);
  m_fallingItems.clear();
  m_timerView.gameRunning = 1;
  m_timerView.paused = m_bHelpRequested;
  m_nTimerId =
      m_pTimers->Start(kBearItemPeriodMs, kBearItemPeriodMs, [this](plat::TimerId id) { BearGameTimerProc(id); });
  if (m_nTimerId) m_startedTimers.push_back(m_nTimerId);
}

void CBearScene::GamePoses() {
  m_dwGameClock = Now();
  m_bWalkerFormRequest = 0;
  GuideTo(kBearGameGuideState);
}

void CBearScene::BearGameTimerProc(plat::TimerId id) {
  // The whole call under the scene's lock: the frame never sees the list
  // half grown or half emptied.
  std::lock_guard<std::mutex> lock(m_gameLock);
  if (id != m_nTimerId) {
    // A timer of an earlier game that was replaced: it only stops.
    m_pTimers->Kill(id);
    return;
  }
  if (!m_timerView.gameRunning) {
    m_fallingItems.clear();
    m_pTimers->Kill(id);
    m_nTimerId = 0;
    return;
  }
  if (m_timerView.paused || int(m_fallingItems.size()) >= kBearStackPlaces) return;
  if (m_stackSlots.size() != size_t(kBearStackPlaces)) return;
  CBearGameItem item;
  const uint32_t drawnAt = plat::TimeGetTime();
  plat::CrtSrand(drawnAt);
  item.m_nType = plat::CrtRand() % kBearItemKinds;
  SetItemClip(&item);
  AimNewItem(&item, int(m_fallingItems.size()));
  plat::TraceLine("bear item kind=" + std::to_string(item.m_nType) + " at=" + std::to_string(drawnAt));
  m_fallingItems.push_back(item);
}

void CBearScene::SetItemClip(CBearGameItem* item) {
  if (item->m_nType == kBearCaughtKind) {
    item->m_nFirstFrame = kBearCaughtFirstFrame;
    item->m_nLastFrame = kBearCaughtLastFrame;
  } else {
    item->m_nFirstFrame = item->m_nType * kBearItemFramesPerKind;
    item->m_nLastFrame = item->m_nFirstFrame + kBearItemFramesPerKind - 1;
  }
  item->m_nFrame = item->m_nFirstFrame;
}

void CBearScene::AimNewItem(CBearGameItem* item, int place) {
  const RECT& slot = m_stackSlots[size_t(std::clamp(place, 0, kBearStackPlaces - 1))];
  item->m_nStepX = (slot.left - m_ptThrowFrom.x) / kBearNewItemSteps;
  item->m_nStepY = (slot.top - m_ptThrowFrom.y) / kBearNewItemSteps;
  item->m_bMoving = 1;
  item->m_nX = 0;
  item->m_nY = 0;
  item->m_nFlightSteps = 0;
}
