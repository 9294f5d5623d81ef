// The wood's figures (the bee, the bear, the wu, the ant and "mi02"), its
// ambient life and its two foreground layers, in the order a frame draws
// them, and the walker form that stands in for the avatar.
#include <algorithm>

#include "engine/sound_manager.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "scenes1/bear_scene.h"
#include "scenes1/bear_story_layout.h"
#include "scenes1/scene_res_paths.h"
#include "shell/main_wnd.h"

namespace {}

void CBearScene::ResetFigures() {
  m_nSequenceStep = 0;
  m_bBearShown = m_bBearPresent != 0;
  for (int f : {FigBee, FigBear, FigWu, FigAnt}) SetFigureState(f, 0);
  SetFigureState(FigMi02, 1);
}

void CBearScene::DrawAmbient(uint32_t now) {
  for (int sprite : kBearAmbientSprites) DrawAmbientSprite(sprite, now);
  DrawAmbientRow(now);
  for (int sprite : kBearRandomAmbient) DrawRandomAmbient(sprite, now);
}

void CBearScene::DrawFigures(uint32_t now) {
  m_bAvatarHidden = m_bWalkerFormShown;
  DrawBee(now);
  DrawBear(now);
  DrawWalkerForm(now);
  DrawMi02(now);
  DrawWu(now);
  DrawHm(now);
}

void CBearScene::DrawOverGuide(uint32_t now) {
  DrawBeeFront(now);
  DrawAnt(now);
  DrawForegroundLeft(now);
  DrawForegroundRight(now);
}

bool CBearScene::OnFigureClipEnd(int figure) {
  const int ended = FigureAnim(figure).m_nState;
  switch (figure) {
    case FigBee:
      EndFigureClip(figure);
      if (ended == kBeeSleepState) m_bBeeAwake = 0;
      // The buzz is heard while the camera is near.
      if (ended == 0 && m_nScrollX > kBuzzScrollLimit) StopSound(kBeeBuzzSound);
      if (ended == 0 && m_nScrollX <= kBuzzScrollLimit) LoopSound(kBeeBuzzSound);
      return true;
    case FigBear:
      if (ended != kBearLeavesState) return false;
      // It walks off for good: this user never sees it again.
      m_bBearShown = 0;
      m_bBearPresent = 0;
      if (m_pWnd) m_pWnd->m_currentUser.options[kBearOption] = 0;
      return true;
    case FigAnt:
      if (ended != kAntHoldState || !m_bAntHold) return false;
      LoopFigureClip(figure);
      return true;
    default:
      return false;
  }
}

void CBearScene::RunProximityTriggers(const std::vector<bool>& skipped) {
  std::vector<bool> skip = skipped;
  const StoryFigure& bee = kBearFigures[FigBee];
  const int beeLeft = m_figures[FigBee].hotSpot.left;
  const bool nearBee = beeLeft != 0 && m_nAvatarX > beeLeft + bee.windowFrom && m_nAvatarX < beeLeft + bee.windowTo;
  if (!m_bStoryActive && !skip[FigBee]) {
    if (nearBee && !m_bBeeAwake) {
      // A sleeping bee first wakes up; its story comes in a later frame.
      m_bBeeAwake = 1;
      SetFigureState(FigBee, 0);
      Play(kBeeWakeSound);
      skip[FigBee] = true;
    } else if (!nearBee && m_nStoryId != bee.story) {
      // Away from it the buzz follows the camera.
      if (m_nScrollX > kBuzzScrollLimit) StopSound(kBeeBuzzSound);
      if (m_nScrollX <= kBuzzScrollLimit && m_bBeeAwake) LoopSound(kBeeBuzzSound);
    }
  }
  const int before = m_bStoryActive ? m_nStoryId : 0;
  CStoryScene::RunProximityTriggers(skip);
  // The crow calls out as its story starts.
  if (m_bStoryActive && before != kBearFigures[FigWu].story && m_nStoryId == kBearFigures[FigWu].story) {
    FigureAnim(FigWu).m_nQueuedState = 1;
  }
}

// ---- the bee: behind the avatar while it wakes, in front while it flies ----

void CBearScene::DrawBee(uint32_t now) {
  if (!m_bBeeAwake || FigureAnim(FigBee).m_nState >= kBeeFrontFirstState) {
    GetSpriteRect(&m_figures[FigBee].hotSpot, FigureSprite(FigBee), kBearFigures[FigBee].worldX,
                  kBearFigures[FigBee].worldY);
    return;
  }
  DrawStoryFigure(FigBee, now);
}

void CBearScene::DrawBeeFront(uint32_t now) {
  if (m_bBeeAwake && FigureAnim(FigBee).m_nState >= kBeeFrontFirstState) DrawStoryFigure(FigBee, now);
}

// ---- the bear: shown while the user's option is set ----

void CBearScene::DrawBear(uint32_t now) {
  if (m_bBearShown) DrawStoryFigure(FigBear, now);
}

// ---- the wu and the ant, with the sounds they make near the camera ----

void CBearScene::DrawWu(uint32_t now) {
  const CActorAnim& wu = FigureAnim(FigWu);
  const int state = wu.m_nState;
  const bool firstFrame = wu.m_nFrame == wu.m_nLoopFirst;
  if (m_nScrollX < kWuSoundScroll) {
    for (const char* s : {kWuDanceSound, kWuIdleSound, kWuCallSound}) StopSound(s);
  } else {
    // Each of its three states has its own sound; the other two stop.
    const char* own = state == 0 ? kWuIdleSound : state == 4 ? kWuDanceSound : state == 1 ? kWuCallSound : nullptr;
    if (own) {
      for (const char* s : {kWuDanceSound, kWuIdleSound, kWuCallSound}) {
        if (s != own) StopSound(s);
      }
      if (firstFrame) LoopSound(own);
    }
  }
  DrawStoryFigure(FigWu, now);
}

void CBearScene::DrawAnt(uint32_t now) {
  const CActorAnim& ant = FigureAnim(FigAnt);
  const int state = ant.m_nState;
  const bool firstFrame = ant.m_nFrame == ant.m_nLoopFirst;
  if (m_nScrollX < kAntSoundScroll) {
    StopSound(kAntWorkSound);
    StopSound(kAntWalkSound);
  } else if (state == 0) {
    StopSound(kAntWorkSound);
    if (firstFrame) {
      StopSound(kAntWalkSound);
      PlaySound(kAntWalkSound);
    }
  } else if (state >= 1 && state <= 3) {
    StopSound(kAntWalkSound);
    if (firstFrame) LoopSound(kAntWorkSound);
  }
  DrawStoryFigure(FigAnt, now);
}

void CBearScene::DrawMi02(uint32_t now) {
  if (!m_bMi02Shown) return;
  if (FigureAnim(FigMi02).m_nState == -1) SetFigureState(FigMi02, 1);
  DrawStoryFigure(FigMi02, now);
}

// ---- ambient life ----

void CBearScene::DrawRandomAmbient(int sprite, uint32_t now) {
  CSprite* s = Sprite(sprite);
  if (!s || s->IsEmpty()) return;
  int& active = sprite == kBearRandomAmbient[0] ? m_bMi01Active : m_bMi03Active;
  const int other = sprite == kBearRandomAmbient[0] ? m_bMi03Active : m_bMi01Active;
  if (s->m_nFrame == s->m_nLoopFirst) {
    // Each pass decides again whether the figure shows.
    plat::CrtSrand(plat::TimeGetTime() + uint32_t(sprite));
    active = plat::CrtRand() % kRandomAmbientChance == sprite;
  }
  if (!active) {
    if (!other) StopSound(kBearFlyingSound);
    return;
  }
  if (m_nScrollX <= kBuzzScrollLimit) LoopSound(kBearFlyingSound);
  const int offset = sprite == kBearRandomAmbient[0] ? 0 : kRandomAmbientOffsetX;
  if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, s->m_nFrame, offset - m_nScrollX, 0);
  if (now - s->m_dwLastStep <= uint32_t(std::max(s->m_nFrameDelay, 0))) return;
  s->m_dwLastStep = now;
  if (++s->m_nFrame > s->m_nLoopLast) s->m_nFrame = s->m_nLoopFirst;
}

void CBearScene::DrawAmbientRow(uint32_t now) {
  CSprite* s = Sprite(kAmbientRowSprite);
  if (!s || s->IsEmpty()) return;
  s->m_nFrameDelay = kAmbientRowDelayMs;
  const int first = s->m_nLoopFirst;
  const int span = std::max(s->m_nLoopLast - first + 1, 1);
  const int f = s->m_nFrame;
  for (int i = 0; i < 3; ++i) {
    // Each copy a frame further on, so the three never move together.
    const int frame = first + ((f - first + i) % span + span) % span;
    const SpriteFrame& e = FrameOf(kAmbientRowSprite, frame);
    if (m_pBackBuffer) {
      s->DrawFrame(m_pBackBuffer, frame, e.dx + kAmbientRowPlaces[i].x - m_nScrollX, kAmbientRowPlaces[i].y, false);
    }
  }
  s->m_nFrame = f;
  if (now - s->m_dwLastStep <= uint32_t(kAmbientRowDelayMs)) return;
  s->m_dwLastStep = now;
  if (++s->m_nFrame > s->m_nLoopLast) s->m_nFrame = first;
}

void CBearScene::DrawHm(uint32_t now) {
  if (!m_bHmShown) return;
  CSprite* s = Sprite(kHmSprite);
  if (!s || s->IsEmpty()) return;
  if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, s->m_nFrame, kHmX - m_nScrollX, 0);
  if (now - s->m_dwLastStep <= uint32_t(std::max(s->m_nFrameDelay, 0))) return;
  s->m_dwLastStep = now;
  if (++s->m_nFrame <= s->m_nLoopLast) return;
  s->m_nFrame = s->m_nLoopFirst;
  // The first showing of a run lasts five cycles, every later one one.
  if (++TheScenes1State().bearHmCycles >= kHmFirstShowingCycles) {
    m_bHmShown = 0;
    SetFigureState(FigBear, 0);
  }
}

// ---- the foreground layers ----

bool CBearScene::DrawLayer(int sprite, int* x, int* y, int* lastScroll, int startX, bool handled) {
  CSprite* s = Sprite(sprite);
  if (!s || s->IsEmpty()) return false;
  const SpriteFrame& f = FrameOf(sprite, s->m_nFrame);
  if (*y == 0) {
    *y = kPanoramaHeight - f.height;
    *x = startX;
    *lastScroll = m_nScrollX;
  }
  if (!handled) return false;
  // A few pixels a step faster than the panorama, against the camera.
  if (m_nScrollX < *lastScroll) *x += kForegroundStep;
  if (m_nScrollX > *lastScroll) *x -= kForegroundStep;
  *lastScroll = m_nScrollX;
  if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, s->m_nFrame, *x + f.dx - m_nScrollX, *y, false);
  return true;
}

void CBearScene::DrawForegroundLeft(uint32_t) {
  const int width =
      FrameOf(kForegroundLeftSprite, Sprite(kForegroundLeftSprite) ? Sprite(kForegroundLeftSprite)->m_nFrame : 0).width;
  DrawLayer(kForegroundLeftSprite, &m_nLayer1X, &m_nLayer1Y, &m_nLayer1LastScroll, 0,
            m_nScrollX >= 0 && m_nScrollX <= width);
}

void CBearScene::DrawForegroundRight(uint32_t) {
  DrawLayer(kForegroundRightSprite, &m_nLayer2X, &m_nLayer2Y, &m_nLayer2LastScroll, kForegroundRightX,
            m_nScrollX >= kForegroundRightFirstScroll && m_nScrollX <= kPanoramaWidth);
}

// ---- the walker form: the bear cub in the avatar's place ----

void CBearScene::DrawWalkerForm(uint32_t now) {
  if (!m_bWalkerFormShown) return;
  CSprite* s = Sprite(kBearWalkerSprite);
  if (!s || s->IsEmpty()) return;
  if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, m_walker.m_nFrame, m_ptWalkerForm.x, m_ptWalkerForm.y);
  if (now - s->m_dwLastStep <= uint32_t(std::max(s->m_nFrameDelay, 0))) return;
  s->m_dwLastStep = now;
  if (++m_walker.m_nFrame <= m_walker.m_nLoopLast) return;
  if (m_walker.m_nQueuedState != -1) {
    m_walker.m_nState = m_walker.m_nQueuedState;
    m_walker.m_nQueuedState = -1;
    SetWalkerAnim();
  } else {
    m_walker.m_nFrame = m_walker.m_nLoopFirst;
  }
}

bool CBearScene::OnAvatarClipEnd() {
  if (m_bWalkerFormRequest) {
    m_bWalkerFormRequest = 0;
    ShowWalkerForm();
  }
  if (m_bMorphBack) {
    m_bMorphBack = 0;
    if (m_avatar.m_nState == kAvatarTurnBackState) {
      m_avatar.m_nState = kAvatarAfterTurnBack;
      SetAvatarAnim();
    }
  }
  return false;
}
