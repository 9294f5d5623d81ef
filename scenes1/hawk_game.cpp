// The hawk game: two chicks walk about the yard between world x 640 and
// 1280, the child's dog runs after the pointer, and the hawk circles and
// dives at a chick the dog is not guarding. A dog that meets the dive
// chases the hawk off; a hawk that reaches its chick carries it away. The
// game is lost when both chicks are gone, won with one left at the end.
// Coordinates: the game's sprites are placed over the yard (frame offsets
// of 640), so with the camera at 640 their x and the screen's agree.
#include <algorithm>
#include <cstdlib>

#include "engine/surfaces.h"
#include "platform/trace.h"
#include "scenes1/hawk_scene.h"

namespace {

// The unsigned difference stays right when the clock wraps around. A delay of 0 counts as 1.
bool DelayPassed(const CSprite* s, uint32_t now) {
  return now - s->m_dwLastStep > uint32_t(std::max(1, s->m_nFrameDelay));
}

}  // namespace

// ---- Clips and queues ----

void CHawkScene::SetDogAnim() { ApplyClip(m_dog, FindClip(kHawkDogGameClips, m_dog.m_nState), Sprite(kHawkDogSprite)); }

void CHawkScene::DogTo(int state) {
  if (m_dog.m_nState == state) return;
  m_dog.m_nState = state;
  SetDogAnim();
}

// A state of -1 asks the dog to stand once its clip ends: 0, 3, 4, 6 and 8 lead to 6, and 1, 2, 5,
// 7 and 9 to 7. A named state interrupts 6 to 9 at once, unless it is the one playing, and
// otherwise waits for the clip's end.
void CHawkScene::QueueDogAnim(int state) {
  const int now = m_dog.m_nState;
  if (state == -1) {
    if (now == -1) {
      DogTo(7);
    } else if (now == 1 || now == 2 || now == 5 || now == 7 || now == 9) {
      m_dog.m_nQueuedState = 7;
    } else if (now == 0 || now == 3 || now == 4 || now == 6 || now == 8) {
      m_dog.m_nQueuedState = 6;
    }
    return;
  }
  if (now == -1 || (now >= 6 && now <= 9 && state != now)) {
    DogTo(state);
  } else {
    m_dog.m_nQueuedState = state;
  }
}

void CHawkScene::SetChickAnim(int chick) {
  ApplyClip(m_chick[chick].anim, FindClip(kHawkChickClips, m_chick[chick].anim.m_nState), Sprite(ChickSprite(chick)));
}

void CHawkScene::QueueChickAnim(int chick, int state) {
  CActorAnim& a = m_chick[chick].anim;
  const int now = a.m_nState;
  if (state >= 0) {
    if (now >= 6 && now <= 9 && state != now) {
      a.m_nState = a.m_nQueuedState = state;
      SetChickAnim(chick);
    } else if (now == -1) {
      a.m_nState = state;
      SetChickAnim(chick);
    } else {
      a.m_nQueuedState = state;
    }
    return;
  }
  // Reseeding from the milliseconds gives both chicks the same first value when they are served
  // within the same one. The remainders tested in 6 and 7 differ by chick, which makes a common
  // change of pose less likely.
  m_pRandom->Srand(m_pRandom->Millis());
  const bool b = chick == 1;
  switch (now) {
    case -1:
      a.m_nState = 9;
      SetChickAnim(chick);
      break;
    case 6:
      a.m_nQueuedState = (b ? m_pRandom->Rand() % 17 == 3 : m_pRandom->Rand() % 17 == 7) ? 8 : 6;
      break;
    case 0:
    case 3:
    case 4:
      a.m_nQueuedState = 6;
      break;
    case 7:
      a.m_nQueuedState = (b ? m_pRandom->Rand() % 27 == 14 : m_pRandom->Rand() % 19 == 5) ? 9 : 7;
      break;
    case 1:
    case 2:
    case 5:
      a.m_nQueuedState = 7;
      break;
    case 8:
      a.m_nQueuedState = m_pRandom->Rand() % 6 == 2 ? 6 : 8;
      break;
    case 9:
      a.m_nQueuedState = m_pRandom->Rand() % 7 == 2 ? 7 : 9;
      break;
    default:
      break;
  }
}

// ---- The dog ----

void CHawkScene::DrawDog(uint32_t now) {
  CSprite* s = Sprite(kHawkDogSprite);
  if (!s || s->IsEmpty()) return;
  const bool step = DelayPassed(s, now);
  if (step) {
    s->m_dwLastStep = now;
    DogFollow();
  }
  const SpriteFrame& f = FrameOf(kHawkDogSprite, m_dog.m_nFrame);
  if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, m_dog.m_nFrame, m_nDogX + f.dx - m_nScrollX, f.dy, false);
  if (step) StepClip(m_dog, [this] { SetDogAnim(); });
}

// Runs the dog until its left edge is near the pointer. From 300 with the pointer at 400, a
// standing dog takes up 2 at once, reaches 400 in two steps of 50 if its frames share one offset,
// and then queues standing.
void CHawkScene::DogFollow() {
  if (m_bHelpRequested || m_menu.m_nState != MenuShut) {
    // The dog stands while the child listens or chooses.
    if (m_dog.m_nState != 6 && m_dog.m_nState != 7) DogTo(m_dog.m_nState != 0 ? 7 : 6);
    return;
  }
  const SpriteFrame& f = FrameOf(kHawkDogSprite, m_dog.m_nFrame);
  const int s = f.dx - m_nScrollX;
  int c = 0, cy = 0;
  ReadCursor(&c, &cy);
  const int d = m_nDogX + s;
  QueueDogAnim(c - d >= 30 ? 2 : d - c >= 30 ? 0 : -1);
  if (m_dog.m_nState == 6 || m_dog.m_nState == 7) return;
  const int distance = std::abs(c - d);
  const bool running = m_dog.m_nState == 0 || m_dog.m_nState == 2 || m_dog.m_nState == 4 || m_dog.m_nState == 5;
  // From 50 pixels on a step is 50; from 30 to 49 it is 30 and needs a running state. Below 30 the
  // dog stays put, which stops it trembling around the pointer.
  const int move = distance >= 50 ? 50 : (distance >= 30 && running) ? 30 : 0;
  if (move == 0) return;
  if (c > d) {
    m_nDogX = std::min(m_nDogX + move, 640 - f.width - s);
  } else {
    m_nDogX = std::max(m_nDogX - move, 0);
  }
}

void CHawkScene::DrawWaitingDog(uint32_t now) {
  DogTo(7);
  CSprite* s = Sprite(kHawkDogWaitSprite);
  if (!s || s->IsEmpty()) return;
  const SpriteFrame& f = FrameOf(kHawkDogWaitSprite, m_dog.m_nFrame);
  if (m_pBackBuffer) {
    s->DrawFrame(m_pBackBuffer, m_dog.m_nFrame, m_ptDogWait.x + f.dx - m_nScrollX, m_ptDogWait.y + f.dy, false);
  }
  if (!DelayPassed(s, now)) return;
  s->m_dwLastStep = now;
  StepClip(m_dog, [this] { SetDogAnim(); });
}

// Measures from the dog's left edge, not its middle: that edge has to lie within kHawkGuardReach
// of the chick's box. HawkDecide passes over a chick for which this is true.
bool CHawkScene::DogNear(int chick) const {
  const SpriteFrame& d = FrameOf(kHawkDogSprite, m_dog.m_nFrame);
  const SpriteFrame& c = FrameOf(ChickSprite(chick), m_chick[chick].anim.m_nFrame);
  const int dogX = m_nDogX + d.dx - m_nScrollX;
  const int chickX = m_chick[chick].x + c.dx - m_nScrollX;
  return dogX >= chickX - kHawkGuardReach && dogX <= chickX + c.width + kHawkGuardReach;
}

// ---- The trace ----

void CHawkScene::TraceGameEvent(const std::string& what) const {
  if (m_bGameRunning) plat::TraceLine("hawk " + what + " t=" + std::to_string(Now() - m_dwGameStartedAt));
}

// Where a chick sets off for or stops, once for each change of its way:
// with the walks' ends and times a script knows where the chick is.
void CHawkScene::TraceChickWalk(int chick, int way) {
  HawkChick& c = m_chick[chick];
  if (!m_bGameRunning || way == c.nTracedWalk) return;
  c.nTracedWalk = way;
  const int x = c.x + FrameOf(ChickSprite(chick), c.anim.m_nFrame).dx - m_nScrollX;
  const std::string where = "x=" + std::to_string(x);
  TraceGameEvent(
      "chick " + std::to_string(chick) +
      (way == 0 ? " stands " + where : " walks " + where + " to=" + std::to_string(c.nTargetX - m_nScrollX)));
}

// ---- The chicks ----

void CHawkScene::DrawChick(int chick, uint32_t now) {
  const int sprite = ChickSprite(chick);
  CSprite* s = Sprite(sprite);
  if (!s || s->IsEmpty()) return;
  HawkChick& c = m_chick[chick];
  const SpriteFrame& f = FrameOf(sprite, c.anim.m_nFrame);
  if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, c.anim.m_nFrame, c.x + f.dx - m_nScrollX, f.dy, false);
  if (!DelayPassed(s, now)) return;
  s->m_dwLastStep = now;
  ChickWalk(chick);
  StepClip(c.anim, [this, chick] { SetChickAnim(chick); });
}

void CHawkScene::ChickWalk(int chick) {
  HawkChick& c = m_chick[chick];
  const SpriteFrame& f = FrameOf(ChickSprite(chick), c.anim.m_nFrame);
  const int s = f.dx;
  const int stride = chick == 0 ? 20 : 15;
  m_pRandom->Srand(m_pRandom->Millis());
  // The width test keeps the divisor above 0. With a width of 100 and a draw of 1234, chick 0 aims
  // at 1234 % 540 + 640 = 794 and chick 1, with 777 added, at 1031, so one seed still sends them
  // to different places.
  if ((c.nTargetX == -1 || c.bRetarget) && 640 - int(f.width) > 0) {
    const int r = m_pRandom->Rand();
    c.nTargetX = (chick == 0 ? r : r + 777) % (640 - f.width) + 640;
    c.bRetarget = 0;
  }
  // Within one stride of the target the chick stands: chick 0 at 790 with a target of 800 stays,
  // because a step of 20 would carry it past.
  if (c.x + s + stride < c.nTargetX) {
    TraceChickWalk(chick, 1);
    QueueChickAnim(chick, 2);
    c.x += stride;
  } else if (c.nTargetX < c.x + s - stride) {
    TraceChickWalk(chick, -1);
    QueueChickAnim(chick, 0);
    c.x -= stride;
  } else if (m_pRandom->Rand() % 33 == 2) {
    c.bRetarget = 1;
  } else {
    TraceChickWalk(chick, 0);
    QueueChickAnim(chick, -1);
  }
}

// ---- The hawk ----

void CHawkScene::DrawHawkCircling(uint32_t now) {
  CSprite* s = Sprite(m_nHawkSprite);
  if (!s || s->IsEmpty()) return;
  const bool step = DelayPassed(s, now);
  if (step) {
    s->m_dwLastStep = now;
    const SpriteFrame& f = FrameOf(m_nHawkSprite, m_hawk.m_nFrame);
    HawkDecide(f.dx - m_nScrollX, f.width);
  }
  const SpriteFrame& f = FrameOf(m_nHawkSprite, m_hawk.m_nFrame);
  if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, m_hawk.m_nFrame, m_nHawkX + f.dx - m_nScrollX, f.dy, false);
  if (!step) return;
  if (++m_hawk.m_nFrame <= m_hawk.m_nLoopLast) return;
  // This is reached at a clip's end while circling, so the loss of the second chick counts after
  // the hawk has carried it off.
  DecideGameEnd();
  if (m_hawk.m_nFrame <= m_hawk.m_nLoopLast) return;  // the end of the game set the hawk down
  if (m_hawk.m_nQueuedState >= 0) {
    m_hawk.m_nState = m_hawk.m_nQueuedState;
    m_hawk.m_nQueuedState = -1;
    SetHawkAnim();
  } else {
    m_hawk.m_nFrame = m_hawk.m_nLoopFirst;
  }
}

void CHawkScene::HawkDecide(int s, int w) {
  // At the right side the hawk turns back before any chance is drawn: a right edge at 625 plus 20
  // passes 640. The return also means that no dive starts there.
  if (m_nHawkX + s + w + 20 >= 640) {
    m_nHawkX -= 20;
    QueueHawkAnim(kHawkFlyLeft);
    return;
  }
  // The seed is the current second, so steps within one second draw the same r and k. The hawk
  // keeps one direction, or hovers when r % 3 is 2, until the second changes, while the attack
  // counter moves on.
  m_pRandom->Srand(m_pRandom->Seconds());
  m_pRandom->Srand(uint32_t(m_pRandom->Rand()));
  const int r = m_pRandom->Rand();
  if (r % 3 == 0) {
    m_nHawkX += 20;
    QueueHawkAnim(kHawkFlyRight);
  } else if (r % 3 == 1) {
    m_nHawkX = std::max(0, m_nHawkX - 20);
    QueueHawkAnim(kHawkFlyLeft);
  }
  if (m_menu.m_nState != MenuShut || m_bHelpRequested || m_bHawkDiving) return;
  const int k = m_pRandom->Rand() % 11;
  if (++m_nAttackCounter > kHawkAttackCounterWrap) m_nAttackCounter = kHawkAttackCounterStart;
  // k runs from 0 to 10. With a counter remainder of 2 the values 3 to 10 start a dive, with 6
  // just 7 to 10, so the chance changes as the counter moves.
  if (k <= m_nAttackCounter % 7) return;
  for (int chick = 0; chick < 2; ++chick) {
    if (!m_chick[chick].bAlive || DogNear(chick)) continue;
    m_bHawkDiving = 1;
    TraceGameEvent("dives at chick " + std::to_string(chick));
    m_nTargetChick = ChickSprite(chick);
    m_nDiveStep = 1;
    AimDive();
    return;
  }
}

// Sets the speed that would cover the gap between hawk and chick in kHawkDiveSteps steps. HawkDive
// calls it again each time, so the dive follows a walking chick. The turn is queued, so the
// present clip ends first.
void CHawkScene::AimDive() {
  const int chick = m_nTargetChick == kHawkChickASprite ? 0 : 1;
  const SpriteFrame& c = FrameOf(m_nTargetChick, m_chick[chick].anim.m_nFrame);
  const SpriteFrame& h = FrameOf(m_nHawkSprite, m_hawk.m_nFrame);
  const int cx = m_chick[chick].x + c.dx - m_nScrollX;
  const int hx = m_nHawkX + h.dx - m_nScrollX;
  m_nHawkVX = (cx - hx) / kHawkDiveSteps;
  m_nHawkVY = (c.dy - h.dy) / kHawkDiveSteps;
  if (hx < cx) m_hawk.m_nQueuedState = kHawkFlyRight;
  if (hx > cx) m_hawk.m_nQueuedState = kHawkFlyLeft;
}

void CHawkScene::HawkDive(uint32_t now) {
  AimDive();
  const int chick = m_nTargetChick == kHawkChickASprite ? 0 : 1;
  const SpriteFrame& h = FrameOf(m_nHawkSprite, m_hawk.m_nFrame);
  // m_nHawkX stays at the start of the dive, and the place is that start plus speed times step: at
  // step 3 a speed of 12 puts the hawk 36 to the right.
  const int x = m_nHawkX + m_nHawkVX * m_nDiveStep + h.dx - m_nScrollX;
  const int y = m_nDiveStep * m_nHawkVY + h.dy;
  const auto escape = [this, now] {
    m_bHawkDiving = 0;
    m_bHawkEscaping = 1;
    AimEscape();
    DrawHawkEscape(now);
  };
  // The dog is tested before the chick, so it saves a chick reached in the same step. escape()
  // runs before m_bHawkHit is set, so this frame still draws the flight and the hit sprite waits
  // for a later one.
  if (DogHitsHawk(x, y)) {
    escape();
    m_bHawkHit = 1;
    Play(kHawkHitEffect);
    TraceGameEvent("chased off");
    return;
  }
  const SpriteFrame& c = FrameOf(m_nTargetChick, m_chick[chick].anim.m_nFrame);
  if (y + h.height >= c.dy || m_nDiveStep > kHawkDiveStepLimit) {
    const int middle = x + h.width / 2;
    const int left = m_chick[chick].x + c.dx - m_nScrollX;
    const int right = left + c.width;
    // The hawk's middle may miss the chick by 80 on either side: a chick from 300 to 360 is caught
    // from 220 to 440. A wider miss ends the dive without a catch.
    if (y + h.height >= c.dy && middle >= left - 80 && middle <= right + 80) {
      m_chick[chick].bAlive = 0;
      // Set before escape(), because AimEscape chooses the way out by state; a carrying hawk heads
      // back to the x it dived from.
      HawkTo(kHawkCarryState);
      Play(kHawkCatchEffect);
      TraceGameEvent("takes chick " + std::to_string(chick));
    }
    escape();
    return;
  }
  CSprite* s = Sprite(m_nHawkSprite);
  if (s && !s->IsEmpty()) {
    if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, m_hawk.m_nFrame, x, y, false);
    if (DelayPassed(s, now)) {
      s->m_dwLastStep = now;
      StepClip(m_hawk, [this] { SetHawkAnim(); });
    }
  }
  ++m_nDiveStep;
}

// Tests the hawk's leading edge. With the dog from 200 to 300 that edge must lie from 180 to 320,
// and the hawk's bottom no more than 30 above the dog's top. In a state other than the two flights
// the hawk cannot be hit.
bool CHawkScene::DogHitsHawk(int x, int y) const {
  const SpriteFrame& h = FrameOf(m_nHawkSprite, m_hawk.m_nFrame);
  const SpriteFrame& d = FrameOf(kHawkDogSprite, m_dog.m_nFrame);
  if (y + h.height < d.dy - 30) return false;
  const int left = m_nDogX + d.dx - m_nScrollX;
  const int right = left + d.width + 20;
  if (m_hawk.m_nState == kHawkFlyRight) return x + h.width >= left - 20 && x + h.width <= right;
  if (m_hawk.m_nState == kHawkFlyLeft) return x >= left - 20 && x <= right;
  return false;
}

void CHawkScene::AimEscape() {
  const SpriteFrame& h = FrameOf(m_nHawkSprite, m_hawk.m_nFrame);
  // The starting point has to be taken first: m_nHawkX, the speeds and the step are overwritten
  // below.
  m_nEscapeX0 = m_nHawkX + m_nHawkVX * m_nDiveStep + h.dx - m_nScrollX;
  m_nEscapeY0 = m_nDiveStep * m_nHawkVY + h.dy;
  if (m_hawk.m_nState == kHawkFlyRight) m_nHawkX = 630 - h.width;
  if (m_hawk.m_nState == kHawkFlyLeft) m_nHawkX = h.dx - m_nScrollX;
  m_nHawkVX = (m_nHawkX - m_nEscapeX0) / kHawkEscapeSteps;
  // Division can round a short way down to 0, which would stop the sideways movement; a least
  // speed of 1 or 2 keeps it going.
  if (m_nHawkVX == 0) {
    if (m_hawk.m_nState == kHawkFlyRight) {
      m_nHawkVX = m_nHawkX - m_nEscapeX0 > 40 ? 2 : 1;
    } else {
      m_nHawkVX = m_nEscapeX0 - m_nHawkX > 40 ? -2 : -1;
    }
  }
  m_nHawkVY = (m_nEscapeY0 - h.dy) / kHawkEscapeSteps;
  if (m_nHawkVY == 0) m_nHawkVY = m_nEscapeY0 - h.dy > 40 ? 2 : 1;
  m_nDiveStep = 1;
}

void CHawkScene::DrawHawkEscape(uint32_t now) {
  if (m_bHawkHit) {
    DrawHawkHit(now);
    return;
  }
  const SpriteFrame& h = FrameOf(m_nHawkSprite, m_hawk.m_nFrame);
  const int y = m_nEscapeY0 - m_nDiveStep * m_nHawkVY;
  const int x = m_nEscapeX0 + m_nHawkVX * m_nDiveStep;
  if (y > h.dy && x > 0 && x < 640 - h.width && m_nDiveStep <= kHawkEscapeStepLimit) {
    CSprite* s = Sprite(m_nHawkSprite);
    if (s && !s->IsEmpty()) {
      if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, m_hawk.m_nFrame, x, y, false);
      if (DelayPassed(s, now)) {
        s->m_dwLastStep = now;
        StepClip(m_hawk, [this] { SetHawkAnim(); });
      }
    }
    m_nDiveStep += 3;
    return;
  }
  // The climb ends at the circling height, at a screen edge or at the step limit. Circling takes
  // over in the same call, so the hawk is not missing for a frame.
  m_bHawkEscaping = 0;
  m_nDiveStep = 1;
  m_nHawkVX = m_nHawkVY = 0;
  m_nEscapeX0 = m_nEscapeY0 = 0;
  DrawHawkCircling(now);
}

void CHawkScene::DrawHawkHit(uint32_t now) {
  CSprite* s = Sprite(kHawkHitSprite);
  const int x = m_nEscapeX0 + m_nHawkVX * m_nDiveStep;
  const int y = m_nEscapeY0 - m_nDiveStep * m_nHawkVY;
  if (!s || s->IsEmpty()) {
    m_bHawkHit = 0;
    return;
  }
  const uint32_t delay = uint32_t(std::max(1, s->m_nFrameDelay));
  // A timer left from an earlier hit is restarted: with a delay of 100 and a last step 5000 ago,
  // the picture still gets its full time before m_bHawkHit is cleared and the escape goes on.
  if (now - s->m_dwLastStep > 2 * delay) s->m_dwLastStep = now;
  if (now - s->m_dwLastStep > delay) {
    s->m_dwLastStep = now;
    m_bHawkHit = 0;
    if (++s->m_nFrame >= s->m_nFrameCount) s->m_nFrame = 0;
  }
  if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, s->m_nFrame, x, y, false);
}

// ---- The game's frame, end and reset ----

void CHawkScene::RunGameFrame(uint32_t now) {
  if (!m_bHelpRequested && m_menu.m_nState == MenuShut) GameClockStep();
  if ((m_dog.m_nState == 0 || m_dog.m_nState == 2) && !Playing(kHawkDogRunEffect)) Play(kHawkDogRunEffect);
  DrawDog(now);
  if (m_bHawkDiving) {
    HawkDive(now);
  } else if (m_bHawkEscaping) {
    DrawHawkEscape(now);
  } else {
    DrawHawkCircling(now);
  }
  for (int i = 0; i < 2; ++i) {
    if (m_chick[i].bAlive) DrawChick(i, now);
  }
  OnGameClick();
}

void CHawkScene::EndGameFrame(uint32_t now) {
  // AfterGameEnds sets this flag in the middle of a frame, while actors are still being drawn, so
  // the reset waits until here.
  if (m_bGameEndedThisFrame) {
    m_bGameEndedThisFrame = 0;
    ResetAfterGame();
  }
  CStoryScene::EndGameFrame(now);
}

void CHawkScene::DecideGameEnd() {
  if (!m_bGameRunning) return;
  CheckGameTime();
  // Asked again so that a game already ended by CheckGameTime is not ended twice.
  if (m_bGameRunning && !m_chick[0].bAlive && !m_chick[1].bAlive) EndMiniGame(false);
}

void CHawkScene::AfterGameEnds() {
  DogTo(7);
  m_bHawkDiving = m_bHawkEscaping = m_bHawkHit = 0;
  m_nHawkX = m_nHawkRestX;
  m_nHawkDrop = m_nHawkRestDrop;
  m_nSequenceStep = 1;
  m_bWalkBlocked = 1;
  m_hawk.m_nState = kHawkPerchedFirstState;
  m_hawk.m_nQueuedState = -1;
  SetHawkAnim();
  m_bGameEndedThisFrame = 1;
}

void CHawkScene::ResetAfterGame() {
  GuideTo(kGuideStand);
  if (m_menu.m_nState != MenuShut) CloseSceneMenu();
  m_nGuideX = m_ptDogWait.x + kHawkGuideAfterGameLead;
  m_nHawkX = m_nHawkRestX;
  m_nHawkDrop = m_nHawkRestDrop;
  m_hawk.m_nState = kHawkPerchedFirstState;
  m_hawk.m_nQueuedState = -1;
  SetHawkAnim();
}

void CHawkScene::ResetGame() {
  for (HawkChick& c : m_chick) {
    c.bAlive = 1;
    // Forgetting the last way lets a new game trace its first walk even if it is the same as
    // before.
    c.nTracedWalk = kHawkUntracedWalk;
  }
  // A game that ended in the middle of a dive starts again from the sky.
  m_bHawkDiving = m_bHawkEscaping = m_bHawkHit = 0;
  m_nDiveStep = 1;
  m_nHawkVX = m_nHawkVY = 0;
}

void CHawkScene::GamePoses() {
  m_dwGameStartedAt = Now();
  TraceGameEvent("game starts");
  GuideTo(kGuideGamePoseState);
  if (m_bMorphAway) {
    // The child is the dog from the first frame of the game on.
    m_bMorphAway = 0;
    m_ptDogWait = {m_nAvatarX, m_nAvatarY + kHawkDogWaitBelowAvatar};
  }
  m_bAvatarHidden = 1;
  // A perched hawk, or one without a state yet, has to be put in flight before it can circle.
  if (m_hawk.m_nState >= kHawkPerchedFirstState || m_hawk.m_nState < 0) {
    m_hawk.m_nState = kHawkFlyRight;
    m_hawk.m_nQueuedState = -1;
    SetHawkAnim();
  }
  if (m_dog.m_nState < 0) DogTo(7);
}

void CHawkScene::PrepareGame() {
  m_bGameFromMenu = 1;
  m_bWalkBlocked = 1;
  // The point 0, 0 stands for a dog that has not been placed yet.
  if (m_ptDogWait.x == 0 && m_ptDogWait.y == 0) m_ptDogWait = kHawkDogWaitFromMenu;
  m_bHawkStory = 1;
  StorePositions();
  m_bAvatarHidden = 1;
}
