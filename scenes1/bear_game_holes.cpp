// The four holes on the ground, the lids that swing open and shut over
// them, and the items the walker drops: an item must fall into the hole
// of its own kind while that hole's lid is open.
#include <algorithm>
#include <iterator>

#include "platform/trace.h"
#include "scenes1/bear_scene.h"

namespace {

template <size_t N>
bool OneOf(const int (&frames)[N], int frame) {
  return std::find(std::begin(frames), std::end(frames), frame) != std::end(frames);
}

}  // namespace

void CBearScene::DrawHoles(uint32_t) {
  CSprite* s = Sprite(kBearHoleSprite);
  if (!s || !m_pBackBuffer) return;
  for (int i = 0; i < kBearHoles; ++i) {
    s->DrawFrame(m_pBackBuffer, i, m_ptHole[size_t(i)].x - m_nScrollX, m_ptHole[size_t(i)].y);
  }
}

void CBearScene::DrawHoleFronts() {
  CSprite* s = Sprite(kBearHoleFrontSprite);
  if (!s || !m_pBackBuffer) return;
  for (int i = 0; i < kBearHoles; ++i) {
    s->DrawFrame(m_pBackBuffer, i, m_ptHole[size_t(i)].x - m_nScrollX, m_ptHole[size_t(i)].y);
  }
}

void CBearScene::DrawLids(uint32_t now) {
  LoopSound(kBearLidsSound);
  CSprite* s = Sprite(kBearLidSprite);
  const uint32_t delay = s ? uint32_t(std::max(s->m_nFrameDelay, 0)) : 0;
  for (int i = 0; i < kBearHoles; ++i) {
    BearLid& lid = m_lids[size_t(i)];
    CActorAnim& a = lid.anim;
    if (OneOf(kBearLidClosedFrames, a.m_nFrame)) a.m_nState = kBearLidClosed;
    if (OneOf(kBearLidHalfFrames, a.m_nFrame)) a.m_nState = kBearLidHalf;
    if (OneOf(kBearLidOpenFrames, a.m_nFrame)) a.m_nState = kBearLidOpen;
    if (s && m_pBackBuffer) {
      FrameOf(kBearLidSprite, a.m_nFrame);
      s->DrawFrame(m_pBackBuffer, a.m_nFrame, m_ptLid[size_t(i)].x - m_nScrollX, m_ptLid[size_t(i)].y + kBearLidDrawDy);
    }
    if (now - uint32_t(a.m_nStepTime) <= delay) continue;
    a.m_nStepTime = int(now);
    // One step its way; past either end the step is taken back and it turns.
    if (lid.direction == 1) {
      if (++a.m_nFrame > a.m_nLoopLast) {
        a.m_nFrame = a.m_nLoopLast;
        lid.direction = 0;
      }
    } else if (--a.m_nFrame < a.m_nLoopFirst) {
      a.m_nFrame = a.m_nLoopFirst;
      lid.direction = 1;
    }
  }
}

namespace {

// Where each drop ended, so that a scripted game can be followed.
void TraceDrop(const CBearPlacedItem& item, const char* where) {
  plat::TraceLine("bear drop kind=" + std::to_string(item.m_nType) + " hole=" + std::to_string(item.m_nHole) + " " +
                  where);
}

}  // namespace

void CBearScene::UpdateDroppedItems(uint32_t now) {
  CSprite* s = Sprite(kBearDroppedSprite);
  if (s) s->m_nFrameDelay = kBearDropDelayMs;
  for (CBearPlacedItem& item : m_droppedItems) {
    if (s && m_pBackBuffer) s->DrawFrame(m_pBackBuffer, item.m_nType, item.m_nX, item.m_nY);
    if (now - item.m_dwLastStep <= uint32_t(kBearDropDelayMs)) continue;
    item.m_dwLastStep = now;
    item.m_nY += kBearDropStepY;
    const size_t hole = size_t(std::clamp(item.m_nHole, 0, kBearHoles - 1));
    const int top = m_rcHole[hole].top;
    if (item.m_nY > top - kBearLidReach && m_lids[hole].anim.m_nState == kBearLidClosed) {
      // It lands on the closed lid.
      item.m_bDone = 1;
      TraceDrop(item, "on the lid");
      EndGame(GameEnd::WrongDrop);
      break;
    }
    if (item.m_nY > top) {
      item.m_bDone = 1;
      TraceDrop(item, "in");
      if (item.m_nType != item.m_nHole) {
        EndGame(GameEnd::WrongDrop);
        break;
      }
      ++m_nCorrectDrops;
    }
  }
  m_droppedItems.erase(std::remove_if(m_droppedItems.begin(), m_droppedItems.end(),
                                      [](const CBearPlacedItem& item) { return item.m_bDone != 0; }),
                       m_droppedItems.end());
}
