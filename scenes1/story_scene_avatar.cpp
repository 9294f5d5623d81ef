// The avatar: its clip table, the queue of what it does next, and the
// rules at the end of a clip.
#include <algorithm>

#include "scenes1/story_scene.h"

// Looks the clip up by m_nState, so callers set the state first.
void CStoryScene::SetAvatarAnim() {
  const ActorClip* clip = FindClip(m_data.avatarClips, m_data.avatarClipCount, m_avatar.m_nState);
  // A state without a clip keeps the sprite and selects no frames.
  if (clip) m_nAvatarSprite = clip->sprite;
  ApplyClip(m_avatar, clip, Sprite(m_nAvatarSprite));
}

void CStoryScene::AvatarTo(int state) {
  if (m_avatar.m_nState == state) return;
  m_avatar.m_nState = state;
  SetAvatarAnim();
}

BOOL CStoryScene::IsAvatarFacingLeft() const {
  return std::find(std::begin(kAvatarFacingLeftStates), std::end(kAvatarFacingLeftStates), m_avatar.m_nState) !=
         std::end(kAvatarFacingLeftStates);
}

// A standing or stateless avatar takes a different state at once. Otherwise the request waits in
// the single queue slot for the clip's end, and a later request overwrites it. State -1 asks for
// standing: from state 3 it queues kAvatarStandLeft, from 4 kAvatarStandRight.
void CStoryScene::QueueAvatarAnim(int state) {
  const int now = m_avatar.m_nState;
  if (state == -1) {
    // Standing, facing the way the avatar faces.
    if (now == 0 || now == 3 || now == 5) {
      m_avatar.m_nQueuedState = kAvatarStandLeft;
    } else if (now == 1 || now == 4 || now == 6) {
      m_avatar.m_nQueuedState = kAvatarStandRight;
    } else if (now == -1) {
      m_avatar.m_nState = kAvatarStandRight;
      SetAvatarAnim();
    }
    return;
  }
  if (now == -1 || ((now == kAvatarStandLeft || now == kAvatarStandRight) && state != now)) {
    m_avatar.m_nState = state;
    SetAvatarAnim();
  } else {
    m_avatar.m_nQueuedState = state;
  }
}

void CStoryScene::DrawAvatar(uint32_t now) {
  RunAvatarSequences();
  // The sequences have already run by now, so they go on while the avatar is hidden.
  if (m_bAvatarHidden) return;
  CSprite* sprite = Sprite(m_nAvatarSprite);
  if (!sprite) return;
  if (sprite->m_nFrame > sprite->m_nLoopLast) sprite->m_nFrame = sprite->m_nLoopLast;
  // Unsigned subtraction stays right when the clock wraps. With a delay of 100 the step comes at
  // 101 ms; earlier calls redraw the same frame.
  if (now - sprite->m_dwLastStep > uint32_t(sprite->m_nFrameDelay)) {
    UpdateAvatarWalk();
    sprite = Sprite(m_nAvatarSprite);  // walking may have changed the clip
    if (!sprite) return;
    if (m_pBackBuffer) sprite->DrawFrame(m_pBackBuffer, sprite->m_nFrame, m_nAvatarX - m_nScrollX, m_nAvatarY);
    sprite->m_dwLastStep = now;
    // The frame is drawn before it is counted up, so a clip ending at 5 shows frame 5 before the
    // end rules run.
    if (++m_avatar.m_nFrame > m_avatar.m_nLoopLast) ApplyAvatarClipEnd();
    // Fetched again because the clip's end may have switched sprites; the record's frame is the
    // one that counts.
    if (CSprite* current = Sprite(m_nAvatarSprite)) current->m_nFrame = m_avatar.m_nFrame;
  } else if (m_pBackBuffer) {
    sprite->DrawFrame(m_pBackBuffer, sprite->m_nFrame, m_nAvatarX - m_nScrollX, m_nAvatarY);
  }
}

void CStoryScene::ApplyAvatarClipEnd() {
  if (OnAvatarClipEnd()) return;
  // This state is tested before the queue, so a queued state stays waiting while it loops;
  // kAvatarPointLeftState below yields to the queue first.
  if (m_avatar.m_nState == kAvatarPointState) {
    m_avatar.m_nLoopFirst = kAvatarPointLoopFrom;
    m_avatar.m_nFrame = kAvatarPointLoopFrom;
    if (CSprite* s = Sprite(m_nAvatarSprite)) s->m_nLoopFirst = kAvatarPointLoopFrom;
    return;
  }
  if (m_avatar.m_nQueuedState != -1) {
    m_avatar.m_nState = m_avatar.m_nQueuedState;
    SetAvatarAnim();
    m_avatar.m_nQueuedState = -1;
    return;
  }
  if (m_avatar.m_nState == kAvatarPointLeftState) {
    m_avatar.m_nLoopFirst = kAvatarPointLeftLoopFrom;
    if (CSprite* s = Sprite(m_nAvatarSprite)) s->m_nLoopFirst = kAvatarPointLeftLoopFrom;
  }
  m_avatar.m_nFrame = m_avatar.m_nLoopFirst;
}
