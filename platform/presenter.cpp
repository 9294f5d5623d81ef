/*
 * Draws a buffer of 32-bit pixels into an SDL window along one of two paths behind one interface.
 * Create tries an accelerated renderer where the window has direct rendering, then the window's
 * surface, then SDL's software renderer. The renderer path uploads the changed rows to a streaming
 * texture and leaves the scaling to SDL. The surface path scales by itself, through row and column
 * tables that hold for one surface and one size, so each Show compares both before it uses them.
 */
#include "platform/presenter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/direct_rendering.h"

namespace plat {

namespace {

// A GL whose rasteriser is the CPU's (Mesa's llvmpipe and kin).
bool IsSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  // Only SDL's GL renderers, whose names begin with "opengl", leave a GL context to question; any
  // other kind counts as not software here.
  if (std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString(kGlRenderer);
  if (!name) return false;
  const std::string n(reinterpret_cast<const char*>(name));
  return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
         n.find("Software Rasterizer") != std::string::npos || n.find("swrast") != std::string::npos;
}

class RendererPresenter : public WindowPresenter {
 public:
  RendererPresenter(SDL_Renderer* renderer, SDL_Texture* texture, Point screen)
      : renderer_(renderer), texture_(texture), screen_(screen) {}
  ~RendererPresenter() override {
    // The texture goes first: it belongs to the renderer, and destroying the renderer would free
    // it as well.
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
  }
  void Show(const uint32_t* pixels, int firstRow, int endRow) override {
    // An empty range uploads nothing, yet the frame is presented again from what the texture
    // already holds.
    if (firstRow < endRow) {
      const SDL_Rect band{0, firstRow, screen_.x, endRow - firstRow};
      SDL_UpdateTexture(texture_, &band, pixels + size_t(firstRow) * size_t(screen_.x), screen_.x * 4);
    }
    // The clear reaches beyond the logical area, so the bars are black again in each frame.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }
  // With a logical size set, SDL reports mouse events in the screen's pixels.
  Point ScreenPoint(int x, int y) const override { return {x, y}; }
  void Invalidate() override {}
  const char* Name() const override { return "renderer"; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  Point screen_;
};

class SurfacePresenter : public WindowPresenter {
 public:
  SurfacePresenter(SDL_Window* window, Point screen) : window_(window), screen_(screen) {}

  void Show(const uint32_t* pixels, int firstRow, int endRow) override {
    // Asked for anew on each call, because SDL replaces the surface when the window is resized and
    // the old pointer is then dead.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->format->BytesPerPixel != 4) return;
    const Point size{surface->w, surface->h};
    // A new surface holds nothing of earlier frames, so the caller's range is widened to the whole
    // screen.
    if (size.x != size_.x || size.y != size_.y || surface != surface_) {
      Layout(surface, size);
      firstRow = 0;
      endRow = screen_.y;
    }
    if (firstRow >= endRow) return;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    int firstY = -1;
    int lastY = -1;
    for (int y = 0; y < fit_.Height(); ++y) {
      const int sy = rowMap_[size_t(y)];
      // Walks window rows, not screen rows, since one screen row may cover several. With 480 rows
      // shown on 960, a change of row 10 alone redraws window rows 20 and 21.
      if (sy < firstRow || sy >= endRow) continue;
      const uint32_t* src = pixels + size_t(sy) * size_t(screen_.x);
      auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                              size_t(fit_.top + y) * size_t(surface->pitch)) +
                  fit_.left;
      for (int x = 0; x < fit_.Width(); ++x) out[x] = Convert(src[columnMap_[size_t(x)]]);
      if (firstY < 0) firstY = fit_.top + y;
      lastY = fit_.top + y;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // After a layout the whole surface is sent, because the black bars changed too and lie outside
    // the band of touched rows.
    if (full_) {
      SDL_UpdateWindowSurface(window_);
      full_ = false;
    } else if (firstY >= 0) {
      const SDL_Rect band{0, firstY, size.x, lastY - firstY + 1};
      SDL_UpdateWindowSurfaceRects(window_, &band, 1);
    }
  }

  Point ScreenPoint(int x, int y) const override {
    // Keeps the divisions below from a zero size; the point passes through unscaled.
    if (fit_.Width() <= 0 || fit_.Height() <= 0) return {x, y};
    // Rounds down rather than towards zero, so a point just beside the picture stays outside it.
    // At double size with left 80, x = 79 gives -0.5 and so -1; truncation would give column 0.
    const int sx = int(std::floor(double(x - fit_.left) * screen_.x / fit_.Width()));
    const int sy = int(std::floor(double(y - fit_.top) * screen_.y / fit_.Height()));
    return {sx, sy};
  }
  // No usable window has this size, so the next Show finds a difference and runs Layout.
  void Invalidate() override { size_ = {0, 0}; }
  const char* Name() const override { return "window surface"; }

 private:
  // The screen's pixels are 0xAARRGGBB; the window's may order them otherwise.
  uint32_t Convert(uint32_t argb) const {
    // Where the window's format has the same colour order the pixel is copied as it is, sparing a
    // call per pixel.
    if (identity_) return argb;
    return SDL_MapRGB(format_, uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb));
  }

  void Layout(SDL_Surface* surface, Point size) {
    surface_ = surface;
    size_ = size;
    format_ = surface->format;
    identity_ = format_->format == SDL_PIXELFORMAT_RGB888 || format_->format == SDL_PIXELFORMAT_ARGB8888;
    fit_ = FitScreenInWindow(screen_, size);
    rowMap_.resize(size_t(std::max(0, fit_.Height())));
    columnMap_.resize(size_t(std::max(0, fit_.Width())));
    // Nearest neighbour by integer division, which stays below the screen's size. With 480 rows
    // shown on 720, window rows 0, 1, 2 and 3 take screen rows 0, 0, 1 and 2.
    for (size_t y = 0; y < rowMap_.size(); ++y) rowMap_[y] = int(y * size_t(screen_.y) / rowMap_.size());
    for (size_t x = 0; x < columnMap_.size(); ++x) columnMap_[x] = int(x * size_t(screen_.x) / columnMap_.size());
    SDL_FillRect(surface, nullptr, SDL_MapRGB(format_, 0, 0, 0));
    full_ = true;
  }

  SDL_Window* window_;
  Point screen_;
  SDL_Surface* surface_ = nullptr;
  const SDL_PixelFormat* format_ = nullptr;
  bool identity_ = false;
  bool full_ = true;
  Point size_{0, 0};
  Rect fit_;
  std::vector<int> rowMap_;
  std::vector<int> columnMap_;
};

}  // namespace

Rect FitScreenInWindow(Point screen, Point window) {
  // The tighter direction sets the scale. A 640 x 480 screen in a 1000 x 600 window gets
  // min(1.5625, 1.25) = 1.25, so 800 x 600 with left 100 and top 0.
  const double scale = std::min(double(window.x) / screen.x, double(window.y) / screen.y);
  const int w = std::max(1, int(std::floor(screen.x * scale)));
  const int h = std::max(1, int(std::floor(screen.y * scale)));
  const int left = (window.x - w) / 2;
  const int top = (window.y - h) / 2;
  return {left, top, left + w, top + h};
}

namespace {

// The window's own surface, sent by shared memory, with no GL under it.
std::unique_ptr<WindowPresenter> SurfacePresenterOf(SDL_Window* window, Point screen) {
  // Without this SDL may make a GL window of its own to judge whether to
  // back the surface with a texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window)) return nullptr;
  return std::make_unique<SurfacePresenter>(window, screen);
}

// A GL renderer on a graphics card, or null where the GL cannot be had or
// draws in software.
SDL_Renderer* CardGlRenderer(SDL_Window* window) {
  // The GL library stays loaded for the whole run (its drivers are not made
  // to be unloaded and loaded again).
  static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
  (void)glLoaded;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer && IsSoftwareGl(renderer)) {
    // SDL does not allow a window's surface and a renderer on the same window, so this one must be
    // gone before the surface path is tried.
    SDL_DestroyRenderer(renderer);
    return nullptr;
  }
  return renderer;
}

}  // namespace

std::unique_ptr<WindowPresenter> WindowPresenter::Create(SDL_Window* window, Point screen, std::string& why) {
  // SDL reads this hint when a texture is made, so it has to be set before SDL_CreateTexture; "0"
  // means nearest neighbour.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // Without a graphics card under the window, the GL is not even loaded.
  SDL_Renderer* renderer = HasDirectRendering(window) ? CardGlRenderer(window) : nullptr;
  if (!renderer) {
    if (auto surface = SurfacePresenterOf(window, screen)) return surface;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    why = SDL_GetError();
    return nullptr;
  }
  SDL_RenderSetLogicalSize(renderer, screen.x, screen.y);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, screen.x, screen.y);
  if (!texture) {
    // The text is copied before the renderer is destroyed, as a later SDL call may replace it.
    why = SDL_GetError();
    SDL_DestroyRenderer(renderer);
    return nullptr;
  }
  // From here the presenter owns renderer and texture and destroys both.
  return std::make_unique<RendererPresenter>(renderer, texture, screen);
}

}  // namespace plat
