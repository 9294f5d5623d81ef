/*
 * Copies and fills rectangles of pixel surfaces held in memory. Blit and Fill first turn away lost
 * surfaces or unsuitable requests, then work on rows under the surfaces' locks, and finally bump
 * the target's generation so that the change can be noticed. Blit refuses a rectangle that reaches
 * outside, while Fill trims it. Both report the outcome as a BlitResult.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

#include "platform/display.h"
#include "platform/system.h"

namespace plat {

// Negative sizes become 0. The pitch is the row's bytes rounded up to a multiple of 4: 5 pixels of
// one byte take 8, so rows must be reached through the pitch, not the width.
Surface::Surface(int width, int height, int bytesPerPixel)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      bytesPerPixel_(bytesPerPixel),
      pitch_(((std::max(0, width) * bytesPerPixel) + 3) & ~3),
      pixels_(size_t(pitch_) * size_t(height_), 0) {}

Surface::~Surface() {
  if (primary_) System::Get().ForgetPrimarySurface(this);
}

namespace {

bool RectInside(const Rect& r, const Surface& s) {
  return r.left >= 0 && r.top >= 0 && r.right <= s.Width() && r.bottom <= s.Height() && r.left <= r.right &&
         r.top <= r.bottom;
}

// Copies a row leaving out the key colour, eight pixels at a time: a
// byte-wise mask of the pixels that differ from the key selects between
// source and target without a branch per pixel.
void CopyRowKeyed(uint8_t* d, const uint8_t* s, int w, uint8_t key) {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t keys = kOnes * key;
  int x = 0;
  for (; x + 8 <= w; x += 8) {
    uint64_t src = 0;
    uint64_t dst = 0;
    std::memcpy(&src, s + x, 8);
    std::memcpy(&dst, d + x, 8);
    const uint64_t diff = src ^ keys;
    // High bit of each byte set where that byte of diff is non-zero.
    const uint64_t nonZero = (((diff & kLow7) + kLow7) | diff) & ~kLow7;
    // Spreads each marked bit over its byte. A pixel equal to the key has diff 0, which gives
    // 0x7F, no high bit and mask 0x00, so the target stays; diff 0x01 gives 0x80 and mask 0xFF.
    // Sums reach at most 0xFE, so no byte carries into its neighbour.
    const uint64_t take = (nonZero >> 7) * 0xFF;
    const uint64_t out = (src & take) | (dst & ~take);
    std::memcpy(d + x, &out, 8);
  }
  for (; x < w; ++x) {
    if (s[x] != key) d[x] = s[x];
  }
}

void CopyRows(Surface& dst, int dstX, int dstY, const Surface& src, const Rect& srcRect, bool useColorKey) {
  const int bpp = dst.BytesPerPixel();
  const int w = srcRect.Width();
  const int h = srcRect.Height();
  const size_t rowBytes = size_t(w) * size_t(bpp);
  const std::optional<uint8_t> key = src.ColorKey();
  for (int row = 0; row < h; ++row) {
    const uint8_t* s = src.Row(srcRect.top + row) + size_t(srcRect.left) * bpp;
    uint8_t* d = dst.Row(dstY + row) + size_t(dstX) * bpp;
    // A key is a palette index, so it applies only at one byte per pixel.
    if (!useColorKey || !key || bpp != 1) {
      std::memmove(d, s, rowBytes);
      continue;
    }
    CopyRowKeyed(d, s, w, *key);
  }
}

}  // namespace

BlitResult Blit(Surface& dst, int dstX, int dstY, const Surface& src, const Rect& srcRect, bool useColorKey) {
  if (dst.BytesPerPixel() != src.BytesPerPixel()) return BlitResult::Rejected;
  if (dst.IsLost() || src.IsLost()) return BlitResult::SurfaceLost;
  const Rect dstRect{dstX, dstY, dstX + srcRect.Width(), dstY + srcRect.Height()};
  if (!RectInside(srcRect, src) || !RectInside(dstRect, dst)) return BlitResult::Rejected;
  if (&dst == &src) {
    std::lock_guard<std::recursive_mutex> lock(dst.Mutex());
    CopyRows(dst, dstX, dstY, src, srcRect, useColorKey);
  } else {
    // Takes both locks without deadlock, even when another thread blits the opposite way.
    std::scoped_lock lock(dst.Mutex(), src.Mutex());
    CopyRows(dst, dstX, dstY, src, srcRect, useColorKey);
  }
  dst.Touch();
  return BlitResult::Ok;
}

std::vector<int> StretchTable(int from, int to) {
  std::vector<int> table(size_t(std::max(0, to)));
  // Multiplied in 64 bits to avoid overflow. From 4 to 6 the table is 0, 0, 1, 2, 2, 3.
  for (int i = 0; i < to; ++i) table[size_t(i)] = int(int64_t(i) * from / to);
  return table;
}

BlitResult Fill(Surface& dst, const Rect* rect, uint32_t value) {
  if (dst.IsLost()) return BlitResult::SurfaceLost;
  if (!DisplayDevice::HasBlitter()) return BlitResult::NoBlitHardware;
  const Rect whole{0, 0, dst.Width(), dst.Height()};
  Rect r = rect ? *rect : whole;
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, dst.Width());
  r.bottom = std::min(r.bottom, dst.Height());
  // Nothing is left after trimming: this succeeds without bumping the generation.
  if (r.left >= r.right || r.top >= r.bottom) return BlitResult::Ok;
  std::lock_guard<std::recursive_mutex> lock(dst.Mutex());
  const int bpp = dst.BytesPerPixel();
  for (int y = r.top; y < r.bottom; ++y) {
    uint8_t* d = dst.Row(y) + size_t(r.left) * bpp;
    if (bpp == 1) {
      std::memset(d, int(value & 0xFF), size_t(r.Width()));
      continue;
    }
    for (int x = 0; x < r.Width(); ++x) {
      // Lowest byte first: 0x112233 at three bytes is stored as 33 22 11.
      for (int b = 0; b < bpp; ++b) d[x * bpp + b] = uint8_t(value >> (8 * b));
    }
  }
  dst.Touch();
  return BlitResult::Ok;
}

}  // namespace plat
