// The goose game's rules for one step: leaves and logs come and go, every
// contact is reported, leaves join the rows and logs knock them out, the
// gosling is blocked and steered, and the leaf thief takes rows.
#include "scenes2/goose_game.h"

#include "engine/sprite.h"
#include "platform/clock.h"
#include "scenes2/goose_game_collision.h"
#include "scenes2/goose_game_rows.h"
#include "scenes2/goose_game_state.h"
#include "shell/random_number.h"

using namespace goose_game;

namespace {

int RowY(int k) { return kRowBandTop + kRowPitch * k; }
// What logs touch.
plat::Rect RowRect(int k) { return {465, RowY(k), 480, RowY(k) + 20}; }
// The thin strips down the column's middle that leaves join by.
plat::Rect StripAbove(int k) { return {kRowMiddle, RowY(k) - 10, kRowMiddle + 2, RowY(k)}; }
plat::Rect Band(int k) { return {kRowMiddle, RowY(k), kRowMiddle + 2, RowY(k) + 20}; }
plat::Rect StripBelow(int k) { return {kRowMiddle, RowY(k) + 20, kRowMiddle + 2, RowY(k) + 30}; }

bool AbovePlayArea(const CGamePiece& piece) { return piece.m_y < kPlayArea.top; }

template <class Piece>
void Cull(std::unique_ptr<Piece>& piece) {
  if (!piece) return;
  plat::Rect bounds;
  piece->GetBounds(&bounds);
  if (!Meets(bounds, kPlayArea)) piece.reset();
}

// The coin is thrown every step once the interval has passed; the interval
// starts again only when it comes up odd.
bool OddCoinAfter(uint32_t* last, uint32_t interval, uint32_t now) {
  if (now - *last <= interval) return false;
  if (RandomNumber() % 2 == 0) return false;
  *last = now;
  return true;
}

}  // namespace

void CGooseGame::SpawnAndCull() {
  for (int k = 0; k < kSlotCount; ++k) {
    Cull(m_pLeaf[size_t(k)]);
    Cull(m_pLog[size_t(k)]);
  }
  GooseGameState& state = TheGooseGameState();
  const uint32_t now = plat::TimeGetTime();
  if (OddCoinAfter(&state.lastLeafSpawn, kLeafSpawnMs, now))
    AddLeaf(0, RandomNumber() % kLeafSpawnRange + kLeafSpawnTop);
  if (OddCoinAfter(&state.lastLogSpawn, kLogSpawnMs, now)) AddLog(0, RandomNumber() % kLogSpawnRange + kLogSpawnTop);
}

void CGooseGame::ResolveCollisions() {
  plat::Point lastHit{0, 0};
  plat::Point a;
  plat::Point b;
  auto contact = [&](CGamePiece& p, CGamePiece& q) {
    if (!CheckCollision(p, q, &a, &b)) return false;
    lastHit = a;
    return true;
  };
  // A piece that drifted above the pond is pushed back down, with a bump.
  auto againstEdgeStoneAndPlayer = [&](auto& slots) {
    for (int k = kSlotCount - 1; k >= 0; --k) {
      auto& piece = slots[size_t(k)];
      if (piece && AbovePlayArea(*piece)) {
        Play(SoundBump);
        piece->OnHit(lastHit.x, lastHit.y, HitFromAbove);
      }
    }
    for (int k = kSlotCount - 1; k >= 0; --k) {
      auto& piece = slots[size_t(k)];
      if (piece && contact(*piece, *m_pStone)) {
        Play(SoundStone);
        piece->OnHit(a.x, a.y, HitByStone);
      }
    }
    for (int k = kSlotCount - 1; k >= 0; --k) {
      auto& piece = slots[size_t(k)];
      if (piece && contact(*piece, *m_pPlayer)) piece->OnHit(a.x, a.y, HitByPlayer);
    }
  };
  auto pairs = [&](auto& slots) {
    for (int i = kSlotCount - 1; i >= 1; --i) {
      for (int j = i - 1; j >= 0; --j) {
        auto& p = slots[size_t(i)];
        auto& q = slots[size_t(j)];
        if (p && q && contact(*p, *q)) {
          Play(SoundBump);
          p->OnHit(a.x, a.y, HitByLeaf);
          q->OnHit(b.x, b.y, HitByLeaf);
        }
      }
    }
  };
  againstEdgeStoneAndPlayer(m_pLog);
  againstEdgeStoneAndPlayer(m_pLeaf);
  pairs(m_pLeaf);
  pairs(m_pLog);
  for (int i = kSlotCount - 1; i >= 0; --i) {
    for (int j = kSlotCount - 1; j >= 0; --j) {
      auto& leaf = m_pLeaf[size_t(i)];
      auto& log = m_pLog[size_t(j)];
      if (leaf && log && contact(*leaf, *log)) {
        Play(SoundBump);
        leaf->OnHit(a.x, a.y, HitByLeaf);
        log->OnHit(b.x, b.y, HitByLeaf);
      }
    }
  }
}

// ---- the rows ----------------------------------------------------------------------

// A leaf falls out of row k, and cannot join a row again for a while.
void CGooseGame::ReleaseLeaf(int row) {
  if (CLeafPiece* leaf = AddLeaf(kRowLeft, kRowTop + kRowPitch * row)) leaf->Deactivate(0);
}

// Every row from first to last that holds leaves lets one go and is emptied.
void CGooseGame::BreakRows(int first, int last) {
  int* rows = TheGooseGameState().rowLeaves;
  for (int j = first; j <= last && j < kRowCount; ++j) {
    if (j < 0 || rows[j] == 0) continue;
    ReleaseLeaf(j);
    rows[j] = 0;
  }
}

void CGooseGame::LogsAgainstRows() {
  int* rows = TheGooseGameState().rowLeaves;
  plat::Point hit;
  for (int k = 0; k < kRowCount; ++k) {
    if (rows[k] == 0) continue;
    for (auto& log : m_pLog) {
      if (!log || !RowPixelHit(*log, RowRect(k), &hit)) continue;
      if (rows[k] > 1) {
        ReleaseLeaf(k);
        --rows[k];
      } else {
        // The row breaks, and with it the rows that only it held up.
        int first = k;
        int last = k;
        for (int j = 0; j < kRowCount; ++j) {
          if (rows[j] == 0 || j == k) {
            first = j;
            break;
          }
        }
        for (int j = kRowCount - 1; j >= 0; --j) {
          if (rows[j] == 0 || j == k) {
            last = j;
            break;
          }
        }
        BreakRows(first, last);
      }
      return;  // one knock a step
    }
  }
}

void CGooseGame::LeavesJoinRows() {
  int* rows = TheGooseGameState().rowLeaves;
  auto join = [&](int k, const plat::Rect& outerStrip, const plat::Rect& neighbourStrip) {
    for (auto& leaf : m_pLeaf) {
      if (!leaf || !leaf->m_bActive) continue;
      plat::Rect r;
      leaf->GetRect(&r);
      const bool onRow = rows[k] != 0 && (Meets(r, Band(k)) || Meets(r, outerStrip));
      if (onRow || Meets(r, neighbourStrip)) {
        leaf.reset();
        ++rows[k];
      }
    }
  };
  for (int k = 0; k < kRowCount; ++k) {
    if (k > 0 && rows[k - 1] == 0) break;
    join(k, StripAbove(k), k == 0 ? StripAbove(0) : StripBelow(k - 1));
  }
  for (int k = kRowCount - 1; k >= 0; --k) {
    if (k < kRowCount - 1 && rows[k + 1] == 0) break;
    join(k, StripBelow(k), k == kRowCount - 1 ? StripBelow(k) : StripAbove(k + 1));
  }
}

// The stacks stand in the gosling's way: it is pushed off their sides.
void CGooseGame::PushPlayerFromStacks() {
  const int* rows = TheGooseGameState().rowLeaves;
  auto pushOff = [this](const plat::Rect& stack) {
    plat::Rect box;
    m_pPlayer->GetRect(&box);
    if (!Meets(box, stack)) return;
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    if (cx < kRowMiddle) m_pPlayer->OnHit(cx + 3, cy, HitByStone);
    if (cx > kRowMiddle) m_pPlayer->OnHit(cx - 3, cy, HitByStone);
  };
  const int t = FilledFromTop(rows);
  if (t > 0) pushOff({kRowLeft, kRowTop, kRowRight, kRowTop + kRowPitch * t});
  const int b = BottomStackTop(rows);
  if (b >= 0) pushOff({kRowLeft, kRowTop + kRowPitch * b, kRowRight, kRowTop + kRowPitch * kRowCount});
}

void CGooseGame::BlockAndSteerPlayer() {
  CPlayerPiece& player = *m_pPlayer;
  if (player.m_y < kPlayerTopLimit) player.OnHit(0, 0, HitFromAbove);
  plat::Point a;
  plat::Point b;
  if (CheckCollision(player, *m_pStone, &a, &b)) player.OnHit(a.x, a.y, HitByStone);
  for (int k = 0; k < kSlotCount; ++k) {
    if (m_pLeaf[size_t(k)] && CheckCollision(player, *m_pLeaf[size_t(k)], &a, &b)) player.OnHit(a.x, a.y, HitByLeaf);
    if (m_pLog[size_t(k)] && CheckCollision(player, *m_pLog[size_t(k)], &a, &b)) player.OnHit(a.x, a.y, HitByLog);
  }
  // The gosling's anchor follows the point 60 pixels left of the pointer,
  // up to two pixels a step on each axis.
  int mx = 0;
  int my = 0;
  ReadCursor(&mx, &my);
  const SpriteFrame& f = player.m_pSprite ? player.m_pSprite->Frame(player.m_nFrame) : SpriteFrame{};
  const int px = player.m_x - f.dx;
  const int py = player.m_y - f.dy;
  auto stepFor = [](int e) { return e == 0 ? 0 : e == 1 ? -1 : e > 1 ? -2 : e == -1 ? 1 : 2; };
  const int sx = stepFor(px - (mx - 60));
  const int sy = stepFor(py - my);
  if (sx) player.Steer(sx, 0);
  if (sy) player.Steer(0, sy);
}

void CGooseGame::UpdateRows() {
  LogsAgainstRows();
  LeavesJoinRows();
  int* rows = TheGooseGameState().rowLeaves;
  if (AllRowsFilled(rows)) {
    if (!m_bAllRowsSeen) {
      m_bAllRowsSeen = 1;
    } else {
      std::fill(rows, rows + kRowCount, 0);
      m_nEndReason = 1;
    }
  }
  PushPlayerFromStacks();
  BlockAndSteerPlayer();
  m_pPlayer->Update();
}

void CGooseGame::UpdateLeafThief() {
  plat::Rect box;
  m_pPlayer->GetRect(&box);
  int* rows = TheGooseGameState().rowLeaves;
  m_pLeafThief->CheckPlayer(box.left, box.top, box.right, box.bottom, m_pPlayer->m_nState, rows);
  const int row = m_pLeafThief->Step(rows);
  if (row < 0 || row >= kRowCount || rows[row] == 0) return;
  ReleaseLeaf(row);
  rows[row] = 0;
  // The rows no longer joined to the top or the bottom fall apart.
  BreakRows(FirstEmptyFromTop(rows), FirstEmptyFromBottom(rows));
}
