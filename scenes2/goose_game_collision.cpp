/*
 * Decides whether two pieces touch, or a piece touches a rectangle, and where. The rectangles are
 * intersected first, and only their common area is scanned, in screen coordinates, with the
 * strips' mutexes held while pixels are read. The hit point is written only when the answer is
 * true, so callers must test the result before using it.
 */
#include "scenes2/goose_game_collision.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "engine/sprite.h"
#include "scenes2/goose_game_pieces.h"

namespace goose_game {

// Rectangles that lie apart give an inverted result: 0..10 and 20..30 give left 20, right 10.
// Callers must check for that.
plat::Rect Intersection(const plat::Rect& a, const plat::Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Touching edges do not count: one ending at 10 and one starting at 10 do not meet.
bool Meets(const plat::Rect& a, const plat::Rect& b) {
  const plat::Rect r = Intersection(a, b);
  return r.left < r.right && r.top < r.bottom;
}

namespace {

// The pixels of a piece's current frame in its sprite's strip; index 0 is
// empty, and so is every point outside the frame or the strip.
class FramePixels {
 public:
  explicit FramePixels(const CGamePiece& piece)
      : piece_(piece), strip_(piece.m_pSprite ? piece.m_pSprite->m_pSurface.get() : nullptr) {}
  const plat::Surface* Strip() const { return strip_; }
  bool Drawn(int screenX, int screenY) const {
    const int x = screenX - piece_.m_x;
    const int y = screenY - piece_.m_y;
    if (!strip_ || x < 0 || y < 0 || x >= piece_.m_nWidth || y >= piece_.m_nHeight) return false;
    // For a piece at x 100 whose frame starts at strip column 80, screen x 103 reads column 83.
    const int column = piece_.m_nSurfaceX + x;
    if (column < 0 || column >= strip_->Width() || y >= strip_->Height()) return false;
    return strip_->Row(y)[column] != 0;
  }

 private:
  const CGamePiece& piece_;
  const plat::Surface* strip_;
};

template <class Test>
bool Scan(const plat::Rect& r, plat::Point* hit, Test drawn) {
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (drawn(x, y)) {
        *hit = {x, y};
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool BoxesOverlap(CGamePiece& a, CGamePiece& b) { return Meets(a.Rect(), b.Rect()); }

bool PixelOverlap(CGamePiece& a, CGamePiece& b, plat::Point* hit) {
  const plat::Rect r = Intersection(a.Rect(), b.Rect());
  if (r.left >= r.right || r.top >= r.bottom) return false;
  const FramePixels pa(a);
  const FramePixels pb(b);
  if (!pa.Strip() || !pb.Strip()) return false;
  std::unique_lock<std::recursive_mutex> lockA(pa.Strip()->Mutex());
  std::optional<std::unique_lock<std::recursive_mutex>> lockB;
  // Pieces of one sprite share a strip, which is then locked once.
  if (pb.Strip() != pa.Strip()) lockB.emplace(pb.Strip()->Mutex());
  return Scan(r, hit, [&](int x, int y) { return pa.Drawn(x, y) && pb.Drawn(x, y); });
}

bool CheckCollision(CGamePiece& a, CGamePiece& b, plat::Point* hitA, plat::Point* hitB) {
  if (!BoxesOverlap(a, b)) return false;
  plat::Point hit;
  if (!PixelOverlap(a, b, &hit)) return false;
  *hitA = hit;
  *hitB = hit;
  return true;
}

// The rectangle has no picture of its own, so any drawn pixel inside it counts.
bool RowPixelHit(CGamePiece& piece, const plat::Rect& rect, plat::Point* hit) {
  const plat::Rect r = Intersection(piece.Rect(), rect);
  if (r.left >= r.right || r.top >= r.bottom) return false;
  const FramePixels pixels(piece);
  if (!pixels.Strip()) return false;
  std::lock_guard<std::recursive_mutex> lock(pixels.Strip()->Mutex());
  return Scan(r, hit, [&](int x, int y) { return pixels.Drawn(x, y); });
}

}  // namespace goose_game
