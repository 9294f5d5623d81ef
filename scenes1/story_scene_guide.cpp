// The guide: its clip table (the same in every scene, on the scene's own
// sprite indices), its queue and the rules at the end of a clip.
#include "scenes1/story_scene.h"

void CStoryScene::SetGuideAnim() {
  const ActorClip* clip = FindClip(kGuideClips, m_guide.m_nState);
  if (clip) m_nGuideSprite = m_data.guideSprites[clip->sprite];
  CSprite* sprite = Sprite(m_nGuideSprite);
  ApplyClip(m_guide, clip, sprite);
  if (sprite) sprite->m_nFrameDelay = m_guide.m_nState == kGuideGamePoseState ? kGuideGameDelayMs : kGuideDelayMs;
}

void CStoryScene::GuideTo(int state) {
  if (m_guide.m_nState == state) return;
  m_guide.m_nState = state;
  SetGuideAnim();
}

void CStoryScene::QueueGuideAnim(int state) {
  const int now = m_guide.m_nState;
  if (state == -1) {
    if (now == -1) {
      m_guide.m_nState = kGuideStand;
      SetGuideAnim();
    } else if (now == kGuideWalkLeft || now == kGuideWalkRight) {
      m_guide.m_nQueuedState = kGuideStand;
    }
    return;
  }
  if (now == -1 || (now == kGuideStand && state != kGuideStand)) {
    m_guide.m_nState = state;
    SetGuideAnim();
  } else {
    m_guide.m_nQueuedState = state;
  }
}

void CStoryScene::DrawGuide(uint32_t now) {
  CSprite* sprite = Sprite(m_nGuideSprite);
  if (!sprite) return;
  int x = 0;
  int y = 0;
  const SpriteFrame& f = FrameOf(m_nGuideSprite, sprite->m_nFrame);
  if (m_bGameRunning) {
    // The guide watches the game from a fixed place; that place opens the menu.
    x = kGuideGameWorldX - m_nScrollX;
    y = kGuideGameY;
    if (!m_bGuideGamePlaced) {
      m_bGuideGamePlaced = true;
      m_rcGuideGame = {f.dx + x, f.dy + y, f.dx + x + f.width, f.dy + y + f.height};
    }
  } else if (m_nGuideSprite == m_data.guideSprites[GuideAsking]) {
    x = 0;  // drawn where its frames say, on the screen
    y = 0;
  } else {
    x = m_nGuideX - m_nScrollX;
    y = m_nGuideY;
  }
  if (now - sprite->m_dwLastStep > uint32_t(sprite->m_nFrameDelay)) {
    if (m_pBackBuffer) sprite->DrawFrame(m_pBackBuffer, sprite->m_nFrame, x, y);
    sprite->m_dwLastStep = now;
    if (++m_guide.m_nFrame > m_guide.m_nLoopLast) ApplyGuideClipEnd();
    if (CSprite* current = Sprite(m_nGuideSprite)) current->m_nFrame = m_guide.m_nFrame;
  } else if (m_pBackBuffer) {
    sprite->DrawFrame(m_pBackBuffer, sprite->m_nFrame, x, y);
  }
  if (m_guide.m_nState == kGuideAskingState) DrawGuideQuestions(now);
}

void CStoryScene::ApplyGuideClipEnd() {
  const int state = m_guide.m_nState;
  const bool asking = state == 6 || state == kGuideAskingState || state == 9;
  const bool questionWaits = m_bGameOfferPending || m_bReplayPending;
  // Some scenes keep the asking pose only while a question waits for its answer.
  const bool holdsAsking = state == kGuideAskingState ? (questionWaits || !m_data.guideAsksOnlyWhileQuestion) : asking;
  if (m_guide.m_nQueuedState == -1) {
    if (state == 6 || state == 9 || (state == kGuideAskingState && questionWaits)) {
      m_guide.m_nState = kGuideAskingState;
      SetGuideAnim();
    }
    m_guide.m_nFrame = m_guide.m_nLoopFirst;
    return;
  }
  m_guide.m_nState = holdsAsking ? kGuideAskingState : m_guide.m_nQueuedState;
  SetGuideAnim();
  m_guide.m_nQueuedState = -1;
}
