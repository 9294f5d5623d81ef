/*
 * Picks a test by the window's SDL video subsystem: an extension query to the X server, or an
 * attempt to open a render node under Wayland. Doubtful cases count as true.
 */
#include "platform/direct_rendering.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace plat {

namespace {

bool ServerOffersDri(Display* display) {
  int opcode = 0;
  int firstEvent = 0;
  int firstError = 0;
  for (const char* extension : {"DRI3", "DRI2"}) {
    if (XQueryExtension(display, extension, &opcode, &firstEvent, &firstError)) return true;
  }
  return false;
}

// A render node that this user may open (the GPU's, for a client's GL).
bool RenderNodeOpens() {
  DIR* dir = ::opendir("/dev/dri");
  if (!dir) return false;
  bool opens = false;
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strncmp(entry->d_name, "renderD", 7) != 0) continue;
    const std::string path = std::string("/dev/dri/") + entry->d_name;
    // Opening the node is the test, as a listed name doesn't prove that this user has permission;
    // a refused node just moves the search on to the next.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) continue;
    ::close(fd);
    opens = true;
    break;
  }
  ::closedir(dir);
  return opens;
}

}  // namespace

bool HasDirectRendering(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL needs the version filled in beforehand to know which layout of the structure the caller
  // was built with.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return true;
  switch (info.subsystem) {
    case SDL_SYSWM_X11:
      return ServerOffersDri(info.info.x11.display);
    case SDL_SYSWM_WAYLAND:
      return RenderNodeOpens();
    default:
      return true;
  }
}

}  // namespace plat
