// Puts the emulated screen (32-bit pixels, screen size) in the window,
// scaled to fit with its aspect kept, nearest neighbour, black bars beside
// it. Two ways: through a GL renderer where the GL has a graphics card
// under it, and otherwise by scaling into the window's own surface, only
// the rows that changed. Where the desktop offers no direct rendering (an
// X server without a card, such as Xvfb) the GL is never loaded; where it
// does but the GL turns out to draw in software, it is set aside.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace plat {

class WindowPresenter {
 public:
  // Null, with the reason in `why`, when the window cannot be drawn in.
  static std::unique_ptr<WindowPresenter> Create(SDL_Window* window, Point screen, std::string& why);
  virtual ~WindowPresenter() = default;

  // Shows the screen; rows [firstRow, endRow) changed since the last call
  // (the whole screen after Invalidate).
  virtual void Show(const uint32_t* pixels, int firstRow, int endRow) = 0;
  // The screen point under a window point of a mouse event.
  virtual Point ScreenPoint(int windowX, int windowY) const = 0;
  // The window's size or content was lost: the next Show draws everything.
  virtual void Invalidate() = 0;
  virtual const char* Name() const = 0;
};

// Where the screen lies in a window of `window` pixels: the largest
// aspect-kept size, centred.
Rect FitScreenInWindow(Point screen, Point window);

}  // namespace plat
