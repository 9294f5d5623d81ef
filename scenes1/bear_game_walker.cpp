// The walker the child moves in the game: it follows the pointer a step
// at a time, faces it, and carries what it caught. The end of its clip is
// where the game's time runs out.
#include <algorithm>

#include "scenes1/bear_scene.h"

void CBearScene::SetWalkerAnim() {
  ApplyClip(m_walker, FindClip(kBearWalkerClips, m_walker.m_nState), Sprite(kBearWalkerSprite));
}

// A walker with no state yet starts the clip at once; otherwise the state waits for UpdateWalker
// to take it at the clip's end, and a later call replaces it. Passing -1 leaves a waiting state
// alone.
void CBearScene::QueueWalkerAnim(int state) {
  if (state == -1) {
    if (m_walker.m_nState == -1) {
      m_walker.m_nState = WalkerRight;
      SetWalkerAnim();
    }
    return;
  }
  if (m_walker.m_nState == -1) {
    m_walker.m_nState = state;
    SetWalkerAnim();
  } else {
    m_walker.m_nQueuedState = state;
  }
}

// Compares the left edge of the drawn frame with the pointer. What is held picks the carrying or
// the empty-handed clips, so a catch or drop changes the queued clip at the next frame.
void CBearScene::FaceWalker(int cursorX) {
  const SpriteFrame& f = FrameOf(kBearWalkerSprite, m_walker.m_nFrame);
  const int b = m_nWalkerX + f.dx;
  const bool carrying = m_nHeldType != -1;
  if (b < cursorX) {
    QueueWalkerAnim(carrying ? WalkerCarryRight : WalkerRight);
  } else if (b > cursorX) {
    QueueWalkerAnim(carrying ? WalkerCarryLeft : WalkerLeft);
  } else {
    QueueWalkerAnim(-1);
  }
}

void CBearScene::FollowMouse() {
  int cx = 0;
  int cy = 0;
  ReadCursor(&cx, &cy);
  const SpriteFrame f = FrameOf(kBearWalkerSprite, m_walker.m_nFrame);
  FaceWalker(cx);
  const int tx = m_walker.m_nQueuedState == WalkerRight ? cx - kBearWalkerLeadX : cx + kBearWalkerLeadX;
  const int ty = cy + kBearWalkerLeadY;
  const int e = m_nWalkerX + f.dx;
  // Moves only while the target is more than one step away, so the walker does not swing around
  // it: with a step of 10, a gap of 25 shrinks to 15, then 5, and stays there.
  if (tx - e > kBearWalkerStepX) {
    if (m_walker.m_nQueuedState == -1) m_walker.m_nQueuedState = WalkerRight;
    m_nWalkerX += kBearWalkerStepX;
    // Keeps the frame's right edge, m_nWalkerX + dx + width, within 640 + m_nScrollX.
    m_nWalkerX = std::min(m_nWalkerX, 640 + m_nScrollX - f.width - f.dx);
  } else if (e - tx > kBearWalkerStepX) {
    if (m_walker.m_nQueuedState == -1) m_walker.m_nQueuedState = WalkerLeft;
    m_nWalkerX = std::max(m_nWalkerX - kBearWalkerStepX, 0);
  }
  const int top = m_nWalkerY + f.dy;
  if (ty - top > kBearWalkerStepY) {
    m_nWalkerY = std::min(m_nWalkerY + kBearWalkerStepY, m_nWalkerMaxY - f.height - f.dy);
  } else if (top - ty > kBearWalkerStepY) {
    m_nWalkerY = std::max(m_nWalkerY - kBearWalkerStepY, 0);
  }
}

void CBearScene::UpdateWalker(uint32_t now) {
  LoopSound(kBearGameLoopSound);
  FollowMouse();
  CSprite* s = Sprite(kBearWalkerSprite);
  if (!s) return;
  if (m_pBackBuffer) {
    FrameOf(kBearWalkerSprite, m_walker.m_nFrame);
    s->DrawFrame(m_pBackBuffer, m_walker.m_nFrame, m_nWalkerX, m_nWalkerY, false);
  }
  // Only the clip waits for the sprite's delay; FollowMouse above has already moved the walker on
  // this call.
  if (now - s->m_dwLastStep <= uint32_t(std::max(s->m_nFrameDelay, 0))) return;
  s->m_dwLastStep = now;
  if (++m_walker.m_nFrame <= m_walker.m_nLoopLast) return;
  // Time is up at the end of the first walker clip after 90 seconds.
  if (m_nGameElapsed >= kBearGameMs) {
    // The falling or dropped items may have ended the game earlier in this frame; then the time-up
    // sound must stay silent.
    if (m_bGameRunning) PlaySound(kTimeUpEffect);
    EndGame(GameEnd::TimeUp);
    return;
  }
  if (m_walker.m_nQueuedState != -1) {
    m_walker.m_nState = m_walker.m_nQueuedState;
    SetWalkerAnim();
    m_walker.m_nQueuedState = -1;
  } else {
    m_walker.m_nFrame = m_walker.m_nLoopFirst;
  }
}
