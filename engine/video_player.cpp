#include "engine/video_player.h"

#include "engine/mfc/wnd.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "platform/video.h"

namespace {

struct VideoPlayerState {
  int open = 0;
  uint32_t deviceId = 0;  // the play id
  uint32_t lastPlayId = 0;
  CWnd* parent = nullptr;
};

VideoPlayerState g_video;

}  // namespace

BOOL PlayVideoInWindow(const std::string& file, CWnd* parent, int x, int y, int width, int height) {
  if (g_video.open == 1) return FALSE;
  plat::TraceLine("video " + file);
  plat::Rect where{x, y, x + width, y + height};
  if (width == 0) where = plat::Rect{x, y, x, y};  // the video's own size
  const plat::VideoStart started = plat::PlayVideo(file, plat::System::Get().PrimarySurface(), where);
  g_video.lastPlayId = started.playId;
  if (started.opened) {
    g_video.deviceId = started.playId;
    g_video.parent = parent;
    g_video.open = 1;
  }
  if (parent) parent->UpdateWindow();
  return started.opened ? TRUE : FALSE;
}

BOOL PlayVideoFrom(uint32_t from) {
  if (g_video.open != 1) return FALSE;
  plat::PlayVideoFrom(g_video.deviceId, from);
  return TRUE;
}

int CloseVideo() {
  if (g_video.open == 1) {
    plat::CloseVideo(g_video.deviceId);
    g_video.deviceId = 0;
    g_video.open = 0;
    // The closed video uncovers its parent, which erases its background, so
    // that the next video does not open over the last picture of this one.
    if (g_video.parent) g_video.parent->OnEraseBkgnd();
    g_video.parent = nullptr;
  }
  return 1;
}

BOOL IsVideoOpen() { return g_video.open == 1 ? TRUE : FALSE; }

void CloseAviDevice() {
  if (IsVideoOpen()) CloseVideo();
}

uint32_t OpenVideoPlayId() { return g_video.open == 1 ? g_video.deviceId : 0; }
uint32_t LastVideoPlayId() { return g_video.lastPlayId; }
