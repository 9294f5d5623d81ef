// A steady hand on the pointer for the goose game: it chases the leaf
// thief from the row it works at, and otherwise swims against the leaf
// nearest the rack from above or below until the leaf drifts at the height
// of the next free place. It reads the game's pieces as a child reads the
// screen, and moves the pointer in steps of a few pixels at most ten times
// a second, as a hand does.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/types.h"
#include "scenes2/goose_game.h"
#include "scenes2/goose_game_rows.h"
#include "scenes2/goose_game_state.h"

class GooseAutopilot {
 public:
  // Where the pointer is after this game step.
  plat::Point Step(CGooseGame& game, uint32_t now) {
    const plat::Point want = Aim(game);
    const int moved = std::abs(want.x - pointer_.x) + std::abs(want.y - pointer_.y);
    if (moved >= kLeastMove || (moved > 0 && now - lastMove_ >= kSteadyMs)) {
      pointer_ = want;
      lastMove_ = now;
    }
    return pointer_;
  }
  plat::Point Pointer() const { return pointer_; }

 private:
  static constexpr int kLeastMove = 4;
  static constexpr uint32_t kSteadyMs = 100;
  static constexpr int kRackLeft = 474;  // where leaves join the rows
  static constexpr int kLeafSize = 40;

  // Heights a drifting leaf's top may have to fill a new place: one below
  // the top stack, one above the bottom stack.
  struct Place {
    int top, end, row;
  };
  static std::vector<Place> NewPlaces(const int rows[]) {
    using namespace goose_game;
    std::vector<Place> places;
    const int t = FilledFromTop(rows);
    if (t == kRowCount) return places;
    places.push_back(t == 0 ? Place{175, 186, 0} : Place{166 + 40 * t, 176 + 40 * t, t});
    if (rows[kRowCount - 1] == 0) {
      if (t != kRowCount - 1) places.push_back({367, 416, kRowCount - 1});
    } else {
      const int k = BottomStackTop(rows) - 1;
      if (k >= 0 && rows[k] == 0 && k != t) places.push_back({177 + 40 * k, 187 + 40 * k, k});
    }
    return places;
  }

  // The pointer for a gosling box with its top left corner at (x, y).
  static plat::Point ForBox(int x, int y) { return {std::clamp(x - 4, 0, 639), std::clamp(y - 44, 0, 479)}; }

  plat::Point Aim(CGooseGame& game) {
    plat::Rect box;
    game.Player()->GetRect(&box);
    int rows[goose_game::kRowCount];
    std::copy_n(TheGooseGameState().rowLeaves, goose_game::kRowCount, rows);
    const CLeafThief& thief = *game.LeafThief();
    if (thief.m_bActive && !thief.Going() && thief.m_nRow >= 0 && thief.m_nRow < goose_game::kRowCount &&
        rows[thief.m_nRow] > 0 && TheGooseGameState().thiefTicks >= 3) {
      // Beside its row, on the side of the rack the gosling is on.
      const int rowTop = goose_game::kRowTop + goose_game::kRowPitch * thief.m_nRow;
      return ForBox(box.left > kRackLeft ? 510 : 430, rowTop + 14);
    }
    std::vector<CLeafPiece*> leaves;
    for (int k = 0; k < goose_game::kSlotCount; ++k) {
      if (game.Leaf(k) && game.Leaf(k)->m_bActive) leaves.push_back(game.Leaf(k).get());
    }
    std::sort(leaves.begin(), leaves.end(), [](CLeafPiece* a, CLeafPiece* b) { return a->m_x > b->m_x; });
    for (CLeafPiece* leaf : leaves) {
      if (leaf->m_x + kLeafSize >= kRackLeft) continue;
      const std::vector<Place> places = NewPlaces(rows);
      if (places.empty()) break;
      auto at = std::find_if(places.begin(), places.end(),
                             [leaf](const Place& p) { return leaf->m_y >= p.top && leaf->m_y < p.end; });
      if (at != places.end()) {
        rows[at->row] = 1;  // on its way; the next leaf goes to the place after it
        continue;
      }
      if (leaf->m_x + kLeafSize >= 445) continue;  // too near the rack to turn now
      int goal = (places[0].top + places[0].end) / 2;
      for (const Place& p : places) {
        const int middle = (p.top + p.end) / 2;
        if (std::abs(middle - leaf->m_y) < std::abs(goal - leaf->m_y)) goal = middle;
      }
      return Push(box, leaf->m_x, leaf->m_y, goal < leaf->m_y);
    }
    return ForBox(384, 344);  // waiting in the middle of the pond
  }

  // Against the leaf from below (up) or above, coming round it from its
  // left when the gosling is on the wrong side.
  static plat::Point Push(const plat::Rect& box, int x, int y, bool up) {
    const int wantTop = up ? y + 30 : y - 12;
    const bool rightSide = up ? box.top >= y + 24 : box.bottom <= y + 16;
    const bool overlapX = box.right > x && box.left < x + kLeafSize;
    if (!rightSide && overlapX) return ForBox(x - 52, box.top);
    int boxLeft = x + 11;
    if (!overlapX && std::abs(box.top - wantTop) > 6) boxLeft = std::min(boxLeft, x - 26);
    return ForBox(boxLeft, wantTop);
  }

  plat::Point pointer_{600, 440};
  uint32_t lastMove_ = 0;
};
