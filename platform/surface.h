// Stands in for a DirectDraw surface: a block of pixels in system memory.
// Surfaces are 8-bit palette indices; the 16-, 24- and 32-bit depths exist
// only for the picture converters that other display depths would use.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/palette.h"
#include "platform/types.h"

namespace plat {

class Clipper;

enum class BlitResult { Ok, Rejected, NoBlitHardware, SurfaceLost };

class Surface {
 public:
  Surface(int width, int height, int bytesPerPixel = 1);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // The primary surface is the one the system presents.
  void MarkPrimary() { primary_ = true; }
  bool IsPrimary() const { return primary_; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BytesPerPixel() const { return bytesPerPixel_; }
  int Pitch() const { return pitch_; }

  // The cursor thread and the main thread both write the screen, so every
  // access to the pixels goes through this lock.
  std::recursive_mutex& Mutex() const { return mutex_; }
  uint8_t* Pixels() { return pixels_.data(); }
  const uint8_t* Pixels() const { return pixels_.data(); }
  uint8_t* Row(int y) { return pixels_.data() + size_t(y) * size_t(pitch_); }
  const uint8_t* Row(int y) const { return pixels_.data() + size_t(y) * size_t(pitch_); }

  void SetPalette(const Palette* palette) { palette_ = palette; }
  const Palette* GetPalette() const { return palette_; }

  void SetColorKey(std::optional<uint8_t> key) { colorKey_ = key; }
  std::optional<uint8_t> ColorKey() const { return colorKey_; }

  void SetClipper(const Clipper* clipper) { clipper_ = clipper; }
  const Clipper* GetClipper() const { return clipper_; }

  // A lost surface keeps no pixels worth showing until it is restored.
  bool IsLost() const { return lost_; }
  void MarkLost() { lost_ = true; }
  void Restore() { lost_ = false; }

  // Bumped on every write, so the presenter can skip a frame that did not
  // change. The cursor thread and the main thread both write the screen and
  // bump it after letting go of the lock, so the count is atomic: no write
  // is lost, and a presenter that sees the new count sees the new pixels.
  uint64_t Generation() const { return generation_.load(std::memory_order_acquire); }
  void Touch() { generation_.fetch_add(1, std::memory_order_release); }

 private:
  int width_;
  int height_;
  int bytesPerPixel_;
  int pitch_;
  std::vector<uint8_t> pixels_;
  const Palette* palette_ = nullptr;
  std::optional<uint8_t> colorKey_;
  const Clipper* clipper_ = nullptr;
  bool lost_ = false;
  bool primary_ = false;
  std::atomic<uint64_t> generation_{0};
  mutable std::recursive_mutex mutex_;
};

// Copies src's rectangle (same size, no scaling) to (dstX, dstY) of dst.
// The rectangles must already lie inside both surfaces. With useColorKey,
// source pixels equal to the source's colour key are left out.
BlitResult Blit(Surface& dst, int dstX, int dstY, const Surface& src, const Rect& srcRect, bool useColorKey);

// For each of `to` places (columns or rows), the one of `from` places it
// shows when `from` places are stretched or squeezed to `to` (the nearest
// below), so that a scaled copy looks each one up instead of dividing.
std::vector<int> StretchTable(int from, int to);

// Fills a rectangle (the whole surface when null) with one pixel value.
BlitResult Fill(Surface& dst, const Rect* rect, uint32_t value);

// The clipper binds the primary surface to the window; with one window that
// covers the screen it only records the binding.
class Clipper {
 public:
  void SetWindow(const void* window) { window_ = window; }
  const void* Window() const { return window_; }

 private:
  const void* window_ = nullptr;
};

}  // namespace plat
