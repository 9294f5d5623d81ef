/*
 * Moves the bird, the passer and the leaf thief, each by its own timer. The walkers cross back and
 * forth without end, while the thief's frame number doubles as its state: Walk advances it, and
 * CheckPlayer can cut a visit short by jumping to a going frame. A changed frame must be followed
 * by SetFigureFrame, because drawing uses the size and strip column copied there. The thief's tick
 * counter lives in the shared game state and is cleared for each visit.
 */
#include "scenes2/goose_game_figures.h"

#include "engine/sprite.h"
#include "platform/clock.h"
#include "scenes2/goose_game_layout.h"
#include "scenes2/goose_game_rows.h"
#include "scenes2/goose_game_state.h"
#include "shell/random_number.h"

using namespace goose_game;

void SetFigureFrame(GameFigure& figure) {
  if (!figure.m_pSprite) {
    // A size of zero leaves nothing to draw for a figure without a sprite.
    figure.m_nWidth = figure.m_nHeight = figure.m_nSurfaceX = 0;
    return;
  }
  figure.m_pSprite->m_nFrame = figure.m_nFrame;
  const SpriteFrame& f = figure.m_pSprite->Frame(figure.m_nFrame);
  figure.m_nWidth = f.width;
  figure.m_nHeight = f.height;
  figure.m_nSurfaceX = figure.m_pSprite->StripColumn(figure.m_nFrame);
}

namespace {
constexpr int kTurnLeftX = -500;
constexpr int kTurnRightX = 1200;
}  // namespace

CWalkingFigure::CWalkingFigure(CSprite* sprite, const Walk& walk) : GameFigure(sprite), m_walk(walk) {
  m_x = kTurnRightX;
  m_y = walk.y;
  m_nFrame = 0;
  SetFigureFrame(*this);
  Reset();
}

void CWalkingFigure::Reset() {
  m_nStepX = m_walk.stepX;
  m_nStepY = 0;
  m_dwLastStep = 0;
}

void CWalkingFigure::Step() {
  const uint32_t now = plat::TimeGetTime();
  // The unsigned difference stays right when the millisecond clock wraps round to zero.
  if (now - m_dwLastStep <= m_walk.stepMs) return;
  m_dwLastStep = now;
  // The turn and the next step happen in one call. The bird starts at 1200, steps to 1220, is then
  // set back to 1200 and moves on to 1180.
  if (m_x < kTurnLeftX) {
    m_x = kTurnLeftX;
    m_nStepX = m_walk.stepX;
    m_nFrame = m_walk.firstRight;
    SetFigureFrame(*this);
  } else if (m_x > kTurnRightX) {
    m_x = kTurnRightX;
    m_nStepX = -m_walk.stepX;
    m_nFrame = m_walk.firstLeft;
    SetFigureFrame(*this);
  }
  m_x += m_nStepX;
  m_y += m_nStepY;
  if (m_nStepX > 0) {
    // A frame outside the current direction's range falls back to its first, so the bird flying
    // right loops 4, 5, 6, 7, 4.
    m_nFrame = m_nFrame >= m_walk.firstRight && m_nFrame < m_walk.lastRight ? m_nFrame + 1 : m_walk.firstRight;
  } else {
    m_nFrame = m_nFrame >= m_walk.firstLeft && m_nFrame < m_walk.lastLeft ? m_nFrame + 1 : m_walk.firstLeft;
  }
  SetFigureFrame(*this);
}

CBirdFigure::CBirdFigure(CSprite* sprite) : CWalkingFigure(sprite, {50, 20, 50, 0, 3, 4, 7}) {}
CPasserFigure::CPasserFigure(CSprite* sprite) : CWalkingFigure(sprite, {200, 10, 260, 0, 3, 12, 15}) {}

// ---- the leaf thief ------------------------------------------------------------

namespace {
constexpr uint32_t kThiefVisitMs = 10000;
constexpr uint32_t kThiefStepMs = 100;
constexpr int kWaitLoops = 10;  // waiting ends when the counter passes this
constexpr int kTakeLoops = 13;  // the row is taken when it passes this
}  // namespace

CLeafThief::CLeafThief(CSprite* sprite) : GameFigure(sprite) {
  m_x = -100;
  m_y = -100;
  m_nFrame = 0;
  m_bActive = 0;
  SetFigureFrame(*this);
  Reset();
}

void CLeafThief::Choose(const int rows[]) {
  m_nRow = -1;
  const int target = ThiefTarget(rows, RandomNumber());
  // Without a target the thief stays inactive, and Step tries again after another full interval.
  if (target < 0) return;
  m_nRow = target;
  m_nSide = RandomNumber() % 2;
  m_nFrame = m_nSide == 1 ? 0 : 6;
  m_x = m_nSide == 1 ? kRowRight : 363;
  m_y = kRowPitch * target + 137;
  TheGooseGameState().thiefTicks = 0;
  m_bActive = 1;
}

int CLeafThief::Step(const int rows[]) {
  const uint32_t now = plat::TimeGetTime();
  if (!m_bActive) {
    if (now - m_dwLastStep > kThiefVisitMs) {
      m_dwLastStep = now;
      Choose(rows);
      SetFigureFrame(*this);
    }
    return -1;
  }
  if (now - m_dwLastStep <= kThiefStepMs) return -1;
  m_dwLastStep = now;
  const int taken = Walk();
  SetFigureFrame(*this);
  return taken;
}

// One step through the frames: coming (0..4 from the right, 6..10 from the
// left), arrived (5, 11), waiting (30..33), taking (24..29), going (12..17
// to the left, 18..23 to the right).
int CLeafThief::Walk() {
  int& ticks = TheGooseGameState().thiefTicks;
  // One dx serves coming and going, so the thief leaves on the far side: from 494 it comes to 429
  // in five steps and goes on to 364.
  const int dx = m_nSide == 1 ? -13 : 13;
  const int f = m_nFrame;
  if ((f >= 0 && f <= 4) || (f >= 6 && f <= 10)) {
    ++m_nFrame;
    m_x += dx;
    m_y -= 11;
  } else if (f == 5 || f == 11) {
    m_nFrame = 30;
  } else if (f >= 30 && f <= 32) {
    ++m_nFrame;
  } else if (f == 33) {
    // The counter runs on into the taking frames. Waiting ends on its 11th round; the taking
    // rounds then count 12, 13 and 14, so the row is taken at the end of the third.
    m_nFrame = ++ticks > kWaitLoops ? 24 : 30;
  } else if (f >= 24 && f <= 28) {
    ++m_nFrame;
  } else if (f == 29) {
    if (++ticks > kTakeLoops) {
      m_nFrame = m_nSide == 1 ? 12 : 18;
      return m_nRow;
    }
    m_nFrame = 24;
  } else if ((f >= 12 && f <= 16) || (f >= 18 && f <= 22)) {
    ++m_nFrame;
    m_x += dx;
    m_y += 11;
  } else {
    m_bActive = 0;  // 17 and 23: gone
  }
  return -1;
}

void CLeafThief::CheckPlayer(int left, int top, int, int, int playerState, const int rows[]) {
  // A thief already going is left alone, or its retreat would start over.
  if (!m_bActive || Going() || m_nRow < 0 || m_nRow >= kRowCount) return;
  const int retreat = m_nSide == 1 ? 12 : 18;
  const bool atRow = m_nFrame == (m_nSide == 1 ? 5 : 11) || (m_nFrame >= 29 && m_nFrame <= 33);
  if (atRow && rows[m_nRow] == 0) {
    m_nFrame = retreat;
    SetFigureFrame(*this);
    return;
  }
  const int rowTop = kRowTop + kRowPitch * m_nRow;
  const bool facingLeft = playerState <= 5;
  bool near;
  if (facingLeft) {
    // For row 2, whose top is 256, a gosling facing left must have its left edge in 494..534 and
    // its top in 256..296.
    near = left >= kRowRight && left <= kRowRight + 40 && top >= rowTop && top <= rowTop + 40;
  } else {
    near = left >= kRowLeft - 40 && left <= kRowLeft && top >= rowTop &&
           (m_nSide == 1 ? top < rowTop + 40 : top <= rowTop + 40);
  }
  if (near) {
    // The jump passes over frame 29, where Walk reports the row, so a chased thief takes nothing.
    m_nFrame = retreat;
    SetFigureFrame(*this);
  }
}
