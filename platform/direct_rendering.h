// Whether a window's desktop lets this program draw through a graphics
// card, asked before any GL is loaded: where it cannot, a GL would only
// rasterise on the CPU, and merely loading its driver maps tens of
// megabytes of compiler code into the process.
#pragma once
#include <SDL.h>

namespace plat {

// On X11, the window's server offers a direct-rendering extension (DRI3 or
// DRI2; Xvfb and remote servers offer neither). On Wayland, a GPU render
// node can be opened. Elsewhere nothing is known beforehand: true, so that
// the GL is tried and judged as it is.
bool HasDirectRendering(SDL_Window* window);

}  // namespace plat
