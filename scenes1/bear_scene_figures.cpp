// The wood's figures (the bee, the bear, the wu, the ant and "mi02"), its
// ambient life and its two foreground layers, in the order a frame draws
// them, and the walker form that stands in for the avatar.
#include <algorithm>

#include "engine/sound_manager.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "scenes1/bear_scene.h"
#include "scenes1/scene_res_paths.h"
#include "shell/main_wnd.h"

namespace {
constexpr int kBearOption = 1;  // the user's option that shows the bear
}

void CBearScene::ResetFigures() {
  m_nSequenceStep = 0;
  m_bBearShown = m_bBearPresent != 0;
  for (CSceneFigure* f : {&m_bee, &m_bear, &m_wu, &m_ant}) f->SetState(*this, 0);
  m_mi02.SetState(*this, 1);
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

// ---- the bee: behind the avatar while it wakes, in front while it flies ----

void CBearScene::BeeClipEnd() {
  const int ended = m_bee.m_anim.m_nState;
  m_bee.EndClip(*this);
  if (ended == kBeeSleepState) m_bBeeAwake = 0;
  if (ended == 0) {
    // The buzz is heard while the camera is near.
    if (m_nScrollX > kBuzzScrollLimit) {
      StopSound(kBeeBuzzSound);
    } else {
      LoopSound(kBeeBuzzSound);
    }
  }
}

void CBearScene::DrawBee(uint32_t now) {
  if (!m_bBeeAwake || m_bee.m_anim.m_nState >= kBeeFrontFirstState) {
    GetSpriteRect(&m_bee.m_rect, m_bee.Sprite(), kBeeFigure.x, kBeeFigure.y);
    return;
  }
  if (m_bee.Draw(*this, now)) BeeClipEnd();
}

void CBearScene::DrawBeeFront(uint32_t now) {
  if (!m_bBeeAwake || m_bee.m_anim.m_nState < kBeeFrontFirstState) return;
  if (m_bee.Draw(*this, now)) BeeClipEnd();
}

// ---- the bear: shown while the user's option is set ----

void CBearScene::DrawBear(uint32_t now) {
  if (!m_bBearShown) return;
  if (!m_bear.Draw(*this, now)) return;
  if (m_bear.m_anim.m_nState == kBearLeavesState) {
    // It walks off for good: this user never sees it again.
    m_bBearShown = 0;
    m_bBearPresent = 0;
    m_pWnd->m_currentUser.options[kBearOption] = 0;
    return;
  }
  m_bear.EndClip(*this);
}

// ---- the wu and the ant, with the sounds they make near the camera ----

void CBearScene::DrawWu(uint32_t now) {
  const int state = m_wu.m_anim.m_nState;
  const bool firstFrame = m_wu.m_anim.m_nFrame == m_wu.m_anim.m_nLoopFirst;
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
  if (m_wu.Draw(*this, now)) m_wu.EndClip(*this);
}

void CBearScene::DrawAnt(uint32_t now) {
  const int state = m_ant.m_anim.m_nState;
  const bool firstFrame = m_ant.m_anim.m_nFrame == m_ant.m_anim.m_nLoopFirst;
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
  if (!m_ant.Draw(*this, now)) return;
  if (m_ant.m_anim.m_nState == kAntHoldState && m_bAntHold) {
    m_ant.Loop(*this);
  } else {
    m_ant.EndClip(*this);
  }
}

void CBearScene::DrawMi02(uint32_t now) {
  if (!m_bMi02Shown) return;
  if (m_mi02.m_anim.m_nState == -1) m_mi02.SetState(*this, 1);
  if (m_mi02.Draw(*this, now)) m_mi02.EndClip(*this);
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
    m_bear.SetState(*this, 0);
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
    m_ptWalkerForm = {kWalkerFormX, kWalkerFormY};
    m_bWalkerFormShown = 1;
    m_walker.m_nState = kWalkerFormFirstState;
    SetWalkerAnim();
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
