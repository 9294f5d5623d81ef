/*
 * Moves and animates the pieces from the pushes that OnHit and Steer gather before each Update.
 * Leaves and logs share their rules through CGamePiece: a push replaces the drift for that step.
 * The gosling is not pushed by contacts; they only close directions, and Steer supplies its motion
 * within what is left open. Its push also drives the state machine that picks its frame. In the
 * gosling and the log a new frame also shifts m_x and m_y, because these hold the frame's corner
 * and not a fixed point of the figure.
 */
#include "scenes2/goose_game_pieces.h"

#include <cstdlib>

#include "engine/sprite.h"
#include "platform/clock.h"
#include "scenes2/goose_game_layout.h"
#include "scenes2/goose_game_state.h"
#include "shell/app_message.h"

using namespace goose_game;

namespace {
constexpr uint32_t kDriftStepMs = 30;
constexpr uint32_t kAnimationTickMs = 100;
// The spin that turns a log by one frame: ten hits of 3, or thirty of 1.
constexpr int kSpinPerTurn = 30;

// Without a sprite the callers get one shared empty frame, static because a reference to it is
// returned.
const SpriteFrame& FrameOf(const CSprite* sprite, int frame) {
  static const SpriteFrame kNone{};
  return sprite ? sprite->Frame(frame) : kNone;
}
}  // namespace

void CGamePiece::SyncFrameSize() {
  const int frame = m_pSprite ? m_pSprite->m_nFrame : 0;
  const SpriteFrame& f = FrameOf(m_pSprite, frame);
  m_nWidth = f.width;
  m_nHeight = f.height;
  m_nSurfaceX = m_pSprite ? m_pSprite->StripColumn(frame) : 0;
  m_nFrame = 0;
}

plat::Rect* CGamePiece::GetBounds(plat::Rect* out) const {
  *out = {m_x, m_y, m_x + m_nWidth, m_y + m_nHeight};
  return out;
}

// A push leaves m_dwLastStep alone, so the drift goes on by its old clock afterwards. The unsigned
// difference stays right when the millisecond clock wraps round.
void CGamePiece::PushOrDrift(uint32_t now) {
  if (m_bPushed) {
    m_x += m_nPushX;
    m_y += m_nPushY;
  } else if (now - m_dwLastStep > kDriftStepMs) {
    m_x += m_nDriftX;
    m_y += m_nDriftY;
    m_dwLastStep = now;
  }
}

// One pixel away from the hit point on both axes; a piece that bumps into
// another yields only in a direction still open to it.
void CGamePiece::PushAwayFrom(int x, int y, int side) {
  // The hit is measured from the piece's centre, and the push goes the other way. A piece at x 100
  // and 40 wide that is hit at x 130 has rx = 130 - 120 = 10 and is pushed left. Zero counts as
  // the left or upper half.
  const int rx = x - (m_x + m_nWidth / 2);
  const int ry = y - (m_y + m_nHeight / 2);
  if (side == HitFromAbove) {
    m_nPushY += 1;
    m_bMayMoveUp = 0;
  } else if (side == HitByPlayer || side == HitByStone) {
    // The player and the stone push in any case and close the way back towards them. Leaves and
    // logs, in the last branch, only respect closed ways, so their contacts must be reported after
    // these.
    if (rx > 0) {
      m_nPushX -= 1;
      m_bMayMoveRight = 0;
    } else {
      m_nPushX += 1;
      m_bMayMoveLeft = 0;
    }
    if (ry > 0) {
      m_nPushY -= 1;
      m_bMayMoveDown = 0;
    } else {
      m_nPushY += 1;
      m_bMayMoveUp = 0;
    }
  } else {
    if (rx > 0) {
      if (m_bMayMoveLeft) m_nPushX -= 1;
    } else if (m_bMayMoveRight) {
      m_nPushX += 1;
    }
    if (ry > 0) {
      if (m_bMayMoveUp) m_nPushY -= 1;
    } else if (m_bMayMoveDown) {
      m_nPushY += 1;
    }
  }
  // Set even when every way was closed: the piece then stands still for this step instead of
  // drifting.
  m_bPushed = 1;
}

// ---- the gosling ----------------------------------------------------------

CPlayerPiece::CPlayerPiece(CSprite* sprite, int x, int y) : CGamePiece(sprite, x, y) {
  m_nState = 0;
  m_nFrame = 0;
  // The sprite is put on the same frame 0 first, so SetFrame finds no offset change and x and y
  // stay as given.
  if (m_pSprite) m_pSprite->m_nFrame = 0;
  SetFrame();
  Reset();
  AllowEveryWay();
  m_nSpin = m_nPushX = m_nPushY = 0;
  m_bJumpRequest = 0;
}

void CPlayerPiece::Reset() { m_dwLastStep = 0; }

// The sprite's m_nFrame still holds the frame shown before, and the difference of the two offsets
// moves the corner. If dx goes from 5 to 8, m_x grows by 3 and m_x - dx is unchanged.
void CPlayerPiece::SetFrame() {
  const int shown = m_pSprite ? m_pSprite->m_nFrame : 0;
  const SpriteFrame& was = FrameOf(m_pSprite, shown);
  const SpriteFrame& now = FrameOf(m_pSprite, m_nFrame);
  m_x += int(now.dx) - int(was.dx);
  m_y += int(now.dy) - int(was.dy);
  m_nWidth = now.width;
  m_nHeight = now.height;
  if (m_pSprite) {
    m_pSprite->m_nFrame = m_nFrame;
    m_nSurfaceX = m_pSprite->StripColumn(m_nFrame);
  }
}

// The box is placed from the anchor, then slid inside the frame. Only a frame smaller than the box
// leaves it sticking out: with a box of 22 and a frame from 100 to 120, the left edge ends at 98.
// The whole frame is then used instead.
plat::Rect* CPlayerPiece::GetRect(plat::Rect* out) {
  const SpriteFrame& f = FrameOf(m_pSprite, m_nFrame);
  const int ax = m_x - f.dx;
  const int ay = m_y - f.dy;
  plat::Rect box{ax + kGoslingBoxX, ay + kGoslingBoxY, ax + kGoslingBoxX + kGoslingBoxSize,
                 ay + kGoslingBoxY + kGoslingBoxSize};
  const plat::Rect frame{m_x, m_y, m_x + m_nWidth, m_y + m_nHeight};
  if (box.left < frame.left) box.left = frame.left, box.right = frame.left + kGoslingBoxSize;
  if (box.top < frame.top) box.top = frame.top, box.bottom = frame.top + kGoslingBoxSize;
  if (box.right > frame.right) box.left = frame.right - kGoslingBoxSize, box.right = frame.right;
  if (box.bottom > frame.bottom) box.top = frame.bottom - kGoslingBoxSize, box.bottom = frame.bottom;
  if (box.left < frame.left || box.top < frame.top) {
    GooseGameState& state = TheGooseGameState();
    if (!state.boxMessageShown) {
      state.boxMessageShown = true;
      ShowAppMessage("errer crect r");
    }
    box = frame;
  }
  *out = box;
  return out;
}

// A contact closes the ways towards the hit point, seen from the middle of the GetRect box, and
// several contacts in one step add up. A point level with the middle counts as left or above.
void CPlayerPiece::OnHit(int x, int y, int side) {
  plat::Rect c;
  GetRect(&c);
  if (side != HitFromAbove) {
    if (x - (c.left + c.right) / 2 <= 0) {
      m_bMayMoveLeft = 0;
    } else {
      m_bMayMoveRight = 0;
    }
    if (y - (c.top + c.bottom) / 2 > 0) {
      m_bMayMoveDown = 0;
      return;
    }
  }
  m_bMayMoveUp = 0;
}

void CPlayerPiece::Steer(int dx, int dy) {
  // With all four ways closed every direction is let through, or the gosling could not get out
  // again.
  const bool boxedIn = !m_bMayMoveLeft && !m_bMayMoveRight && !m_bMayMoveUp && !m_bMayMoveDown;
  if (boxedIn || (dx > 0 && m_bMayMoveRight) || (dx < 0 && m_bMayMoveLeft)) m_nPushX += dx;
  if (boxedIn || (dy > 0 && m_bMayMoveDown) || (dy < 0 && m_bMayMoveUp)) m_nPushY += dy;
}

void CPlayerPiece::Update() {
  // States 0 to 4 face left and only move left, 6 to 10 face right and only move right. During the
  // turns, 5 and 11, x stands still while y goes on.
  if ((m_nState <= 4 && m_nPushX < 0) || (m_nState >= 6 && m_nState <= 10 && m_nPushX > 0)) m_x += m_nPushX;
  m_y += m_nPushY;
  const uint32_t now = plat::TimeGetTime();
  if (now - m_dwLastStep >= kAnimationTickMs) {
    m_dwLastStep = now;
    // Animate reads the push, so it has to run before the push is cleared below.
    Animate();
    SetFrame();
  }
  AllowEveryWay();
  m_nPushX = m_nPushY = 0;
}

// The gosling's animation: one frame per tick. Facing left it rests or
// walks in frames 0..3, moves down in 4..8 and up in 9..13; facing right
// the same in 18..21, 22..26 and 27..31; 14..17 and 32..35 are its turns,
// 36..40 and 41..45 its jumps.
void CPlayerPiece::Animate() {
  auto set = [this](int state, int frame) {
    m_nState = state;
    m_nFrame = frame;
  };
  // Holds the last frame for as long as the movement goes on.
  auto onwardsTo = [this](int last) { m_nFrame = m_nFrame < last ? m_nFrame + 1 : last; };
  auto through = [&](int last, int thenState, int thenFrame) {
    if (m_nFrame >= last) {
      set(thenState, thenFrame);
    } else {
      ++m_nFrame;
    }
  };
  // A jump cuts into any state, turns included. The switch below steps it in the same tick, so the
  // first frame shown is 37 or 42.
  if (m_bJumpRequest) {
    if (FacingLeft()) {
      set(3, 36);
    } else {
      set(9, 41);
    }
    m_bJumpRequest = 0;
  }
  const int px = m_nPushX;
  const int py = m_nPushY;
  // Sideways movement is tested first, so a turn comes before moving up or down. States 3, 5, 9
  // and 11 ignore the push and play to their end.
  switch (m_nState) {
    case 0:
      if (px > 0) return set(11, 14);
      if (py > 0) return set(1, 4);
      if (py < 0) return set(2, 9);
      m_nFrame = m_nFrame >= 3 || m_nFrame < 0 ? 0 : m_nFrame + 1;
      return;
    case 1:
      if (px > 0) return set(11, 14);
      if (py > 0) return onwardsTo(8);
      if (py < 0) return set(2, 9);
      return set(0, 0);
    case 2:
      if (px > 0) return set(11, 14);
      if (py < 0) return onwardsTo(13);
      if (py > 0) return set(1, 4);
      return set(0, 0);
    case 3:
      return through(40, 0, 0);
    case 5:
      return through(35, 0, 0);
    case 6:
      if (px < 0) return set(5, 32);
      if (py > 0) return set(7, 22);
      if (py < 0) return set(8, 27);
      m_nFrame = m_nFrame >= 21 || m_nFrame < 18 ? 18 : m_nFrame + 1;
      return;
    case 7:
      if (px < 0) return set(5, 32);
      if (py > 0) return onwardsTo(26);
      if (py < 0) return set(8, 27);
      return set(6, 18);
    case 8:
      if (px < 0) return set(5, 32);
      if (py < 0) return onwardsTo(31);
      if (py > 0) return set(7, 22);
      return set(6, 18);
    case 9:
      return through(45, 6, 18);
    case 11:
      return through(17, 6, 18);
    default:
      return set(0, 0);
  }
}

// ---- leaves, logs and the stone -------------------------------------------------

CLeafPiece::CLeafPiece(CSprite* sprite, int x, int y) : CGamePiece(sprite, x, y) {
  SyncFrameSize();
  Reset();
  AllowEveryWay();
  m_nSpin = m_nPushX = m_nPushY = 0;
}

void CLeafPiece::Reset() {
  m_bPushed = 0;
  m_dwLastStep = 0;
  m_nDriftX = 1;
  m_nDriftY = 0;
  m_nReactivateDelay = int(kLeafReactivateMs);
  m_bActive = 1;
}

// An inactive leaf still drifts and collides; only LeavesJoinRows passes over it, until Update
// makes it active again.
void CLeafPiece::Deactivate(int) {
  m_bActive = 0;
  m_dwDeactivated = plat::TimeGetTime();
}

void CLeafPiece::Update() {
  const uint32_t now = plat::TimeGetTime();
  PushOrDrift(now);
  if (!m_bActive && now - m_dwDeactivated > uint32_t(m_nReactivateDelay)) m_bActive = 1;
  EndStep();
}

void CLeafPiece::OnHit(int x, int y, int side) { PushAwayFrom(x, y, side); }

CStonePiece::CStonePiece(CSprite* sprite, int x, int y) : CGamePiece(sprite, x, y) { SyncFrameSize(); }

CLogPiece::CLogPiece(CSprite* sprite, int x, int y) : CGamePiece(sprite, x, y) {
  SyncFrameSize();
  Reset();
  AllowEveryWay();
  m_nSpin = m_nPushX = m_nPushY = 0;
}

void CLogPiece::Reset() {
  m_nDriftX = 1;
  m_nDriftY = 0;
  m_bPushed = 0;
  m_dwLastStep = 0;
}

// A hit far from the log's middle line turns it more: a sixth of its
// height from an edge gives 3, the next sixth 2, the one at the middle 1.
void CLogPiece::OnHit(int x, int y, int side) {
  const int rx = x - (m_x + m_nWidth / 2);
  const int ry = y - (m_y + m_nHeight / 2);
  // The distance to the nearer edge. With a height of 60, a hit 25 from the middle gives 5 and a
  // turn of 3, one 15 away gives 2, one 5 away gives 1, and one on the middle line gives 30 and no
  // turn.
  const int g = m_nHeight / 2 - std::abs(ry);
  int turn = 0;
  if (g < m_nHeight / 6) {
    turn = 3;
  } else if (g < 2 * m_nHeight / 6) {
    turn = 2;
  } else if (g < 3 * m_nHeight / 6) {
    turn = 1;
  }
  if (rx > 0) m_nSpin += turn;
  if (rx < 0) m_nSpin -= turn;
  PushAwayFrom(x, y, side);
}

void CLogPiece::Update() {
  PushOrDrift(plat::TimeGetTime());
  // The remainder is kept for later hits: a spin of 31 turns one frame and leaves 1. The frames
  // wrap round in both directions.
  if (m_nSpin >= kSpinPerTurn) {
    m_nSpin -= kSpinPerTurn;
    Turn(m_nFrame == kLogFrames - 1 ? 0 : m_nFrame + 1);
  } else if (m_nSpin <= -kSpinPerTurn) {
    m_nSpin += kSpinPerTurn;
    Turn(m_nFrame == 0 ? kLogFrames - 1 : m_nFrame - 1);
  }
  EndStep();
}

// The new frame's picture is centred where the old one was.
void CLogPiece::Turn(int frame) {
  m_nFrame = frame;
  if (m_pSprite) m_pSprite->m_nFrame = frame;
  const SpriteFrame& f = FrameOf(m_pSprite, frame);
  // This needs the old size, so it comes before the new one is stored. Going from 40 to 30 wide
  // moves m_x by 20 - 15 = 5.
  m_x += m_nWidth / 2 - f.width / 2;
  m_y += m_nHeight / 2 - f.height / 2;
  m_nWidth = f.width;
  m_nHeight = f.height;
  m_nSurfaceX = m_pSprite ? m_pSprite->StripColumn(frame) : 0;
}
