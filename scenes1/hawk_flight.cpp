// The middle of the farmyard: the goose that rests there until its story
// has been told, its flight off the screen, then the hawk gliding in onto
// the barn, the talk about it that ends in the guide's offer of the game,
// and the hawk's flight in the story. The hawk's clips and queue too.
#include <algorithm>

#include "scenes1/hawk_scene.h"

// Applies the clip that belongs to m_nState. A state without a clip leaves m_nHawkSprite as it
// was, so the hawk keeps its last sprite. Code that writes m_nState directly has to call this
// afterwards.
void CHawkScene::SetHawkAnim() {
  const ActorClip* clip = FindClip(kHawkClips, m_hawk.m_nState);
  if (clip) m_nHawkSprite = clip->sprite;
  ApplyClip(m_hawk, clip, Sprite(m_nHawkSprite));
}

void CHawkScene::HawkTo(int state) {
  if (m_hawk.m_nState == state) return;
  m_hawk.m_nState = state;
  SetHawkAnim();
}

// A state of -1 asks for rest: the hawk finishes its clip and settles in 12, 13, 6 or 9, according
// to the group it is in, so 14 leads to 12 and 15 to 13. A named state starts at once from -1 or
// when it differs from a present state of 12 to 15; in the other states up to kHawkCarryState it
// waits for the clip's end.
void CHawkScene::QueueHawkAnim(int state) {
  const int now = m_hawk.m_nState;
  if (state == -1) {
    switch (now) {
      case -1:
        m_hawk.m_nState = 13;
        SetHawkAnim();
        break;
      case 0:
      case 3:
      case 10:
      case 12:
      case 14:
        m_hawk.m_nQueuedState = 12;
        break;
      case 1:
      case 2:
      case 11:
      case 13:
      case 15:
        m_hawk.m_nQueuedState = 13;
        break;
      case 4:
      case 5:
      case 6:
      case 16:
        m_hawk.m_nQueuedState = 6;
        break;
      case 7:
      case 8:
      case 9:
        m_hawk.m_nQueuedState = 9;
        break;
      default:
        break;
    }
    return;
  }
  if (now == -1) {
    m_hawk.m_nState = state;
    SetHawkAnim();
  } else if (now >= 12 && now <= 15) {
    if (state != now) {
      m_hawk.m_nState = state;
      SetHawkAnim();
    } else {
      m_hawk.m_nQueuedState = state;
    }
  } else if (now <= kHawkCarryState) {
    m_hawk.m_nQueuedState = state;
  }
}

void CHawkScene::DrawMarker(uint32_t now) {
  CSprite* s = Sprite(kHawkMarkerSprite);
  if (!s || s->IsEmpty()) return;
  const SpriteFrame& f = FrameOf(kHawkMarkerSprite, s->m_nFrame);
  // The rectangle is in screen coordinates, and RunProximityTriggers and StartBirdFlight read it.
  // Without a sprite it stays as it was.
  m_rcMarker = {f.dx - m_nScrollX, f.dy, f.dx - m_nScrollX + f.width, f.dy + f.height};
  DrawAmbientSprite(kHawkMarkerSprite, now);
}

void CHawkScene::StartBirdFlight() {
  Play(kHawkBirdFlightLoop, TRUE);
  m_bBirdFlight = 1;
  m_ptBird = {m_rcMarker.left, m_rcMarker.top};
  m_bWalkBlocked = 1;
  m_bStoryOffered = 1;
}

void CHawkScene::DrawBirdFlight(uint32_t now) {
  CSprite* s = Sprite(kHawkBirdSprite);
  if (!s || s->IsEmpty()) {
    m_ptBird.x = 641;  // nothing to watch: the hawk comes at once
  } else if (now - s->m_dwLastStep > uint32_t(std::max(1, s->m_nFrameDelay))) {
    s->m_dwLastStep = now;
    if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, s->m_nFrame, m_ptBird.x, m_ptBird.y, false);
    if (++s->m_nFrame > s->m_nLoopLast) s->m_nFrame = s->m_nLoopFirst;
    m_ptBird.x += kHawkBirdStepX;
  } else if (m_pBackBuffer) {
    s->DrawFrame(m_pBackBuffer, s->m_nFrame, m_ptBird.x, m_ptBird.y, false);
  }
  if (m_ptBird.x <= 640) return;
  Remove(kHawkBirdFlightLoop);
  m_bBirdFlight = 0;
  m_ptBird = {0, 0};
  // m_nHawkX is a world position, so the scroll is added: with the camera at 640 the glide begins
  // at 1280, the right edge of the screen.
  m_nHawkX = m_nScrollX + 640;
  m_bHawkGliding = 1;
  m_bHawkStory = 1;
  m_nHawkDrop = 0;
  m_hawk.m_nState = kHawkFlyLeft;
  m_hawk.m_nQueuedState = -1;
  SetHawkAnim();
  AvatarTo(24);
  GuideTo(1);
}

void CHawkScene::DrawHawkStory(uint32_t now) {
  CSprite* s = Sprite(m_nHawkSprite);
  if (!s || s->IsEmpty()) return;
  const bool step = now - s->m_dwLastStep > uint32_t(std::max(1, s->m_nFrameDelay));
  if (step) {
    s->m_dwLastStep = now;
    if (m_bHawkGliding) {
      m_nHawkX = std::max(kHawkGlideLeftX, m_nHawkX + kHawkGlideStepX);
      m_nHawkDrop = std::min(kHawkRestDrop, m_nHawkDrop + kHawkGlideDropStep);
      // The drop alone ends the glide; x is then set to its final value, wherever it had got to.
      if (m_nHawkDrop >= kHawkRestDrop) {
        m_nHawkX = kHawkGlideLeftX;
        m_bHawkGliding = 0;
        m_bHawkTalk = 1;
        m_nSequenceStep = 0;
        RunHawkRows(kHawkTalkRows, m_nSequenceStep, false);  // "E2_05.wav" and the hawk on the barn
      }
    } else if (m_hawk.m_nState >= kHawkPerchedFirstState) {
      m_nHawkX = m_nHawkRestX;
      m_nHawkDrop = m_nHawkRestDrop;
    } else if (m_nHawkX <= kHawkStoryFlightLeft) {
      // Until the queued turn starts, the old clip still carries the hawk outward, so it steps in
      // and out at the limit instead of leaving.
      m_nHawkX += kHawkStoryFlightStep;
      QueueHawkAnim(kHawkFlyRight);
    } else if (m_nHawkX >= kHawkStoryFlightRight) {
      if (m_bOfferDeclined || m_bReplayDeclined) {
        m_bHawkStory = 0;  // it has flown off
        return;
      }
      m_nHawkX -= kHawkStoryFlightStep;
      QueueHawkAnim(kHawkFlyLeft);
    } else {
      m_nHawkX += m_hawk.m_nState == kHawkFlyLeft ? -kHawkStoryFlightStep : kHawkStoryFlightStep;
    }
    if (m_bHawkTalk && RunHawkRows(kHawkTalkRows, m_nSequenceStep, false)) {
      m_bHawkTalk = 0;
      // A step other than 0 keeps SceneSequenceRuns true after the talk.
      m_nSequenceStep = 6;
      m_bGameOfferPending = 1;
      m_bReplayAsked = 0;
      GuideTo(6);
    }
  }
  const SpriteFrame& f = FrameOf(m_nHawkSprite, m_hawk.m_nFrame);
  // The drop is counted during the glide but shifts only the perched frames.
  const int drop = m_hawk.m_nState >= kHawkPerchedFirstState ? m_nHawkDrop : 0;
  if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, m_hawk.m_nFrame, m_nHawkX + f.dx - m_nScrollX, f.dy + drop, false);
  // Stepping comes after drawing, so the frame measured above is the one shown.
  if (step) StepClip(m_hawk, [this] { SetHawkAnim(); });
}
