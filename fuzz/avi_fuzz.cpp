// The step-video reader through FFmpeg: the player opening a file and
// drawing its first frames, a frame past the end and a timed frame, as the
// lesson screen does.
#include <algorithm>

#include "engine/avi_player.h"
#include "fuzz/fuzz_input.h"
#include "platform/display.h"

namespace {
struct Screen {
  Screen() : device(plat::DisplayDevice::Create(nullptr)) {
    primary = device->CreatePrimarySurface();
    back = device->CreateSurface(640, 480, 1);
  }
  std::unique_ptr<plat::DisplayDevice> device;
  std::unique_ptr<plat::Surface> primary;
  std::unique_ptr<plat::Surface> back;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Screen screen;
  const std::string path = WriteScratchFile("video.avi", data, size);
  CAviPlayer player;
  player.Init(screen.device.get(), screen.primary.get(), screen.back.get(), 8);
  if (!player.Open(path, 40, 30, 320, 240, (size & 1) != 0)) return 0;
  const long last = std::min(player.m_nEndFrame, player.m_nFirstFrame + 6);
  for (long f = player.m_nFirstFrame; f <= last; ++f) {
    if (player.DrawFrame(f) < 0) break;
  }
  player.DrawFrame(player.m_nEndFrame + 3);
  player.DrawFrame(-1);
  player.Close();
  return 0;
}
