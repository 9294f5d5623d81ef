// The fly game: the child's frog follows the pointer along the bottom and
// jumps as high as the button was held; the rival frog higher up patrols
// and jumps at the fly it predicts it will meet. Called under the game lock.
#include <algorithm>

#include "engine/direct_cursor.h"
#include "platform/clock.h"
#include "scenes1/frog_scene.h"

// The fly's kind and direction (m_nState) must be set before this call. The kind is clamped, so a
// number outside the table gets the nearest entry's frames instead of reading past the end. The
// step time is left alone.
void CFrogScene::SetFlyClip(CFlyItem& fly) {
  const FlyFrames& f = kFlyFrames[std::clamp(fly.kind, 0, kFlyKinds - 1)];
  const bool left = fly.anim.m_nState == 1;
  fly.anim.m_nLoopFirst = left ? f.leftFirst : f.rightFirst;
  fly.anim.m_nLoopLast = left ? f.leftLast : f.rightLast;
  fly.anim.m_nFrame = fly.anim.m_nLoopFirst;
}

void CFrogScene::PlayerFrogTo(int state) {
  GameActorTo(m_playerFrog, state, kPlayerFrogClips, kFrogPlayerFrogSprite, kFrogTakeOffSound);
}

void CFrogScene::RivalFrogTo(int state) {
  GameActorTo(m_rivalFrog, state, kRivalFrogClips, kFrogRivalFrogSprite, kFrogTakeOffSound);
}

// Parks a wanted clip in m_nQueuedState, which UpdatePlayerFrog hands to QueuedOrLoop when the
// running clip ends, so a walk cycle isn't cut short when the pointer crosses over. With no clip
// running yet (-1) the request starts at once. A request of -1 goes straight to state 5, or queues
// 5 if that is already showing.
void CFrogScene::QueuePlayerFrogAnim(int state) {
  const int now = m_playerFrog.m_nState;
  if (state == -1) {
    if (now == -1) {
      PlayerFrogTo(6);
    } else if (now == 5) {
      m_playerFrog.m_nQueuedState = 5;
    } else {
      PlayerFrogTo(5);
    }
    return;
  }
  if (now == -1) {
    PlayerFrogTo(state);
  } else {
    m_playerFrog.m_nQueuedState = state;
  }
}

// Takes at most one mouse event per update. A press, or the release that ends a charge, returns
// before the movement code, so an update either answers such a click or moves the frog.
void CFrogScene::HandleFrogInput() {
  MouseEvent event;
  const bool got = PopGameEvent(&event);
  const int state = m_playerFrog.m_nState;
  if (got && event.type == LeftDown) {
    // While help is running, a click only ends the help; it neither reaches the menu nor starts a
    // charge.
    if (m_bHelpRequested) {
      StopGameHelp();
      return;
    }
    if (OnMenuClick(event.x, event.y)) return;
    if (state == 0) {
      // The bar is a screen y, so charging makes it smaller, and kJumpBarHigh is the lower limit
      // of the number.
      m_nJumpBar = std::max(kJumpBarHigh, m_nJumpBar - kJumpBarStep);
    } else if (state >= 5 && state <= 7) {
      PlayerFrogTo(0);
      m_nJumpBar = std::max(kJumpBarHigh, m_nJumpBar - kJumpBarStep);
    }
    return;
  }
  // The bar isn't changed in states 1 to 3, so its height at release is the height of the jump.
  if (got && event.type == LeftUp && state == 0) {
    PlayerFrogTo(1);
    return;
  }
  if (m_menu.m_nState != MenuShut) {
    if (state != 5) PlayerFrogTo(5);
    return;
  }
  POINT& at = m_ptPlayerFrog;
  switch (state) {
    case 0:  // the button is held: the jump will go higher
      m_nJumpBar = std::max(kJumpBarHigh, m_nJumpBar - kJumpBarStep);
      break;
    case 2:
      at.y -= kFrogJumpStep;
      // The rise goes on until 30 px above the bar, then y is put back on the bar. With the bar at
      // 200 the frog turns at 170 or less, and CatchCheck later tests from exactly 200, whatever
      // the step size.
      if (at.y <= m_nJumpBar - 30) {
        at.y = m_nJumpBar;
        PlayerFrogTo(3);
      }
      break;
    case 4:
      at.y += kFrogJumpStep;
      if (at.y >= kPlayerFrogY) {
        at.y = kPlayerFrogY;
        PlayerFrogTo(5);
        m_nJumpBar = std::min(kJumpBarLow, m_nJumpBar + kJumpBarStep);
      }
      break;
    case 5:
    case 6:
    case 7: {
      m_nJumpBar = std::min(kJumpBarLow, m_nJumpBar + kJumpBarStep);
      const SpriteFrame& f = FrameOf(kFrogPlayerFrogSprite, m_playerFrog.m_nFrame);
      int mx, my;
      ReadCursor(&mx, &my);
      // The pointer is compared with the drawn left edge, position plus frame offset. The 10 px
      // dead zone on either side keeps the frog from swinging left and right under a still
      // pointer.
      const int fx = at.x + f.dx;
      if (mx - fx > 10) {
        QueuePlayerFrogAnim(6);
        // The frog moves only while this one frame of the walk clip shows, so travel matches the
        // hop in the picture. The limit keeps the drawn right edge within 640: width 100 and dx 10
        // give a largest x of 530.
        if (m_playerFrog.m_nFrame == 14) at.x = std::min(at.x + kFrogWalkStep, 640 - f.width - f.dx);
      } else if (fx - mx > 10) {
        QueuePlayerFrogAnim(7);
        if (m_playerFrog.m_nFrame == 19) at.x = std::max(0, at.x - kFrogWalkStep);
      } else {
        QueuePlayerFrogAnim(5);
      }
      break;
    }
    default:
      break;
  }
}

// Runs once, as the clip at the top of the jump ends. The catch zone is 20 px above and below the
// frog's y, and from 60 px left of its drawn edge to its right edge: an edge at 300 and width 120
// take a fly.x of 240 to 420. The first match in list order wins.
void CFrogScene::CatchCheck() {
  const SpriteFrame& f = FrameOf(kFrogPlayerFrogSprite, m_playerFrog.m_nFrame);
  const int fx = m_ptPlayerFrog.x + f.dx;
  TraceRoundEvent("jump top x=" + std::to_string(fx) + " w=" + std::to_string(f.width) +
                  " y=" + std::to_string(m_ptPlayerFrog.y));
  for (size_t i = 0; i < m_flies.size(); ++i) {
    const CFlyItem& fly = m_flies[i];
    if (m_ptPlayerFrog.y < fly.y - 20 || m_ptPlayerFrog.y > fly.y + 20) continue;
    if (fly.x < fx - 60 || fly.x > fx + f.width) continue;
    // The number has to be read before the erase, because the reference points into the vector.
    TraceRoundEvent("fly " + std::to_string(fly.number) + " caught by=child");
    ++m_nPlayerFrogCatches;
    m_flies.erase(m_flies.begin() + long(i));
    PlayerFrogTo(3);
    Play(kFlyCaughtSound);
    return;  // one fly a jump
  }
}

// Input runs first and the state is read afterwards, so a state changed by a click or by landing
// is the one drawn. Clip ends drive 1 to 2 and 3 to 4; the button drives 0 to 1, and height drives
// 2 to 3 and 4 to 5.
void CFrogScene::UpdatePlayerFrog(uint32_t now) {
  HandleFrogInput();
  const int state = m_playerFrog.m_nState;
  if (DrawAndStep(m_playerFrog, kFrogPlayerFrogSprite, m_ptPlayerFrog, now, state != 2 && state != 3)) {
    switch (state) {
      case 0:
        m_playerFrog.m_nFrame = m_playerFrog.m_nLoopLast;
        break;
      case 1:
        PlayerFrogTo(2);
        break;
      case 3:
        CatchCheck();
        // Replaces the state CatchCheck set on a catch, so the frog falls either way.
        PlayerFrogTo(4);
        break;
      case 4:
        m_playerFrog.m_nFrame = m_playerFrog.m_nLoopLast;
        // Set only when a clip ends in states 4 to 7, never during a charge, a rise or the top of
        // a jump.
        m_bEndCheck = 1;
        break;
      case 5:
      case 6:
      case 7:
        m_bEndCheck = 1;
        QueuedOrLoop(m_playerFrog, [this](int next) { PlayerFrogTo(next); });
        break;
      // The rise (state 2) lands here and loops until HandleFrogInput sees the height reached.
      default:
        m_playerFrog.m_nFrame = m_playerFrog.m_nLoopFirst;
        break;
    }
  }
  if (CSprite* s = Sprite(kFrogPlayerFrogSprite)) s->m_nFrame = m_playerFrog.m_nFrame;
}

// Estimates where the fly will be once the rival has risen to its height. For example, 200 px at
// 20 px a frame is 10 frames, or 1000 ms at a delay of 100. If the fly last stepped 50 ms ago and
// steps every 100 ms, that is 1050 / 100 = 10 steps, and a speed of -6 puts it 60 px further left.
// The fly sprite's delay is a divisor and must not be zero.
int CFrogScene::PredictFlyX(const CFlyItem& fly) const {
  const int riseFrames = (kRivalFrogY - fly.y) / kFrogJumpStep;
  const uint32_t riseTime = uint32_t(riseFrames * StepDelay(Sprite(kFrogRivalFrogSprite)));
  const uint32_t steps =
      (plat::TimeGetTime() + riseTime - uint32_t(fly.anim.m_nStepTime)) / uint32_t(StepDelay(Sprite(kFrogFlySprite)));
  return fly.x + int(steps) * fly.speed;
}

void CFrogScene::MoveRivalFrog() {
  const int state = m_rivalFrog.m_nState;
  POINT& at = m_ptRivalFrog;
  if (state == -1) {
    RivalFrogTo(6);
    return;
  }
  if (state == 2) at.y -= kFrogJumpStep;
  if (state == 4) at.y = std::min(kRivalFrogY, at.y + kFrogJumpStep);
  // A new jump or patrol step begins only from states 5 to 7, with the menu shut and no help
  // running; a jump under way carries on.
  if (state < 5 || state > 7 || m_menu.m_nState != MenuShut || m_bHelpRequested) return;
  const int rivalW = FrameOf(kFrogRivalFrogSprite, m_rivalFrog.m_nFrame).width;
  for (CFlyItem& fly : m_flies) {
    const int px = PredictFlyX(fly);
    const int flyW = FrameOf(kFrogFlySprite, fly.anim.m_nFrame).width;
    // A fly going right must fit wholly within the rival's width, while one going left gets 10 px
    // of slack at both ends. With the rival at 200, 120 wide, and a fly 30 wide, px may be 200 to
    // 290 or 190 to 300.
    const bool meets =
        fly.speed > 0 ? px >= at.x && px + flyW <= at.x + rivalW : px >= at.x - 10 && px + flyW <= at.x + rivalW + 10;
    if (!meets) continue;
    // RivalCatchCheck looks only at flagged flies, so the mark has to be set before the jump
    // starts.
    fly.targeted = 1;
    RivalFrogTo(0);
    return;
  }
  // No fly to jump at: up and down the bank.
  if (state == 6 && m_rivalFrog.m_nFrame == 19) {
    at.x += kRivalPatrolStep;
    if (at.x > 640 - rivalW) {
      RivalFrogTo(7);
      // Takes back the step that crossed the edge, so the rival turns round inside the screen.
      at.x -= kRivalPatrolStep;
    }
  } else if (state == 7 && m_rivalFrog.m_nFrame == 14) {
    at.x -= kRivalPatrolStep;
    if (at.x < 0) {
      RivalFrogTo(6);
      at.x += kRivalPatrolStep;
    }
  }
}

// Runs each time the rise clip ends, and the first targeted fly decides: caught, keep rising, or
// give up. With the drawn edge at 300 and width 110, fly.x must be 245 to 410 and the heights
// within 30 px.
void CFrogScene::RivalCatchCheck() {
  const SpriteFrame& f = FrameOf(kFrogRivalFrogSprite, m_rivalFrog.m_nFrame);
  const int ry = m_ptRivalFrog.y + f.dy;
  const int rx = m_ptRivalFrog.x + f.dx;
  for (size_t i = 0; i < m_flies.size(); ++i) {
    CFlyItem& fly = m_flies[i];
    if (!fly.targeted) continue;
    if (ry >= fly.y - 30 && ry <= fly.y + 30 && fly.x >= rx - 55 && fly.x <= rx + f.width) {
      TraceRoundEvent("fly " + std::to_string(fly.number) + " caught by=rival");
      ++m_nRivalFrogCatches;
      m_flies.erase(m_flies.begin() + long(i));
      RivalFrogTo(3);
      Play(kFlyCaughtSound);
    } else if (ry > fly.y) {
      m_rivalFrog.m_nFrame = m_rivalFrog.m_nLoopFirst;  // still below it: on up
    } else {
      // Clears the mark so that the next jump isn't judged against this fly.
      fly.targeted = 0;
      RivalFrogTo(3);
    }
    return;
  }
  // The target has gone, caught by the child or flown off the screen, so the rise ends here.
  RivalFrogTo(3);
}

void CFrogScene::UpdateRivalFrog(uint32_t now) {
  MoveRivalFrog();
  if (DrawAndStep(m_rivalFrog, kFrogRivalFrogSprite, m_ptRivalFrog, now)) {
    switch (m_rivalFrog.m_nState) {
      case 0:
        RivalFrogTo(1);
        break;
      case 1:
        RivalFrogTo(2);
        break;
      case 2:
        RivalCatchCheck();
        break;
      case 3:
        RivalFrogTo(4);
        break;
      case 4:
        if (m_ptRivalFrog.y >= kRivalFrogY) {
          RivalFrogTo(5);
        } else {
          // The clip can end before the frog is back on the bank; the last frame holds until
          // MoveRivalFrog brings y down to kRivalFrogY.
          m_rivalFrog.m_nFrame = m_rivalFrog.m_nLoopLast;
        }
        break;
      case 5:
        RivalFrogTo(Roll() % 2 == 0 ? 6 : 7);
        break;
      default:
        QueuedOrLoop(m_rivalFrog, [this](int next) { RivalFrogTo(next); });
        break;
    }
  }
  if (CSprite* s = Sprite(kFrogRivalFrogSprite)) s->m_nFrame = m_rivalFrog.m_nFrame;
}

// Each fly is drawn first and stepped afterwards, at most one step per update however late the
// update comes. Erasing moves the next fly into slot i, so the index advances only when nothing
// was removed.
void CFrogScene::UpdateFlies(uint32_t now) {
  CSprite* s = Sprite(kFrogFlySprite);
  const uint32_t delay = uint32_t(StepDelay(s));
  for (size_t i = 0; i < m_flies.size();) {
    CFlyItem& fly = m_flies[i];
    if (s) s->m_nFrame = fly.anim.m_nFrame;
    if (s && m_pBackBuffer) s->DrawFrame(m_pBackBuffer, fly.anim.m_nFrame, fly.x, fly.y, false);
    if (now - uint32_t(fly.anim.m_nStepTime) > delay) {
      fly.anim.m_nStepTime = int(now);
      if (++fly.anim.m_nFrame > fly.anim.m_nLoopLast) fly.anim.m_nFrame = fly.anim.m_nLoopFirst;
      fly.x += fly.speed;
      if (fly.x < 0 || fly.x >= 640 - FrameOf(kFrogFlySprite, fly.anim.m_nFrame).width) {
        m_flies.erase(m_flies.begin() + long(i));
        continue;
      }
    }
    ++i;
  }
}

void CFrogScene::DrawJumpMarker(uint32_t now) {
  CSprite* s = Sprite(kFrogMarkerSprite);
  if (!s || s->IsEmpty()) return;
  const SpriteFrame& f = FrameOf(kFrogMarkerSprite, s->m_nFrame);
  if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, s->m_nFrame, kFrogMarkerX + f.dx, m_nJumpBar + f.dy, false);
  if (!StepDue(s, now)) return;
  // Without a usable loop range the whole strip plays: loop 0 to 0 with 8 frames gives a last
  // frame of 7.
  const int last = s->m_nLoopLast > s->m_nLoopFirst ? s->m_nLoopLast : s->m_nFrameCount - 1;
  if (++s->m_nFrame > last) s->m_nFrame = s->m_nLoopFirst <= last ? s->m_nLoopFirst : 0;
}

void CFrogScene::DrawJumpScale() {
  CSprite* s = Sprite(kFrogScaleSprite);
  if (!s || s->IsEmpty() || !m_pBackBuffer) return;
  const SpriteFrame& f = FrameOf(kFrogScaleSprite, s->m_nFrame);
  s->DrawFrame(m_pBackBuffer, s->m_nFrame, kFrogScaleX + f.dx, kFrogScaleY + f.dy, false);
}

void CFrogScene::FrogChargingSound() {
  const int state = m_playerFrog.m_nState;
  const bool playing = Playing(kChargingSound);
  if (state == 0) {
    if (!playing && m_nJumpBar > kJumpBarHigh) Play(kChargingSound, TRUE);
    if (playing && m_nJumpBar == kJumpBarHigh) Remove(kChargingSound);
  } else if (state >= 1 && state <= 3 && playing) {
    Remove(kChargingSound);
  }
  // Asks Playing again because the lines above may have just started or removed the sound.
  if (m_nJumpBar == kJumpBarLow && Playing(kChargingSound)) Remove(kChargingSound);
}
