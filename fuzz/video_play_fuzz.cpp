// The full-screen video player through FFmpeg, as the intro and story
// videos play: the picture drawn over the screen, the sound track going to
// the mixer, exactly one end notice.
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {

struct Screen {
  Screen() : device(plat::DisplayDevice::Create(nullptr)) {
    primary = device->CreatePrimarySurface();
    plat::clock::UseVirtual(true);
    plat::System::Get().SetPrimarySurface(primary.get());
    plat::OpenSound(plat::SoundSink::Pulled);
    plat::SetVideoSoundSink([](uint32_t, const int16_t* samples, size_t frames, int rate, int channels) {
      plat::QueueStreamSound(samples, frames, rate, channels);
    });
  }
  std::unique_ptr<plat::DisplayDevice> device;
  std::unique_ptr<plat::Surface> primary;
};

// A bounded stretch of the main loop's passes, the video at its own size:
// the play must post its end
// notice by the time it is closed.
void FullScreen(Screen& screen, const std::string& path) {
  const plat::VideoStart play = plat::PlayVideo(path, screen.primary.get(), plat::Rect{8, 8, 8, 8});
  std::vector<int16_t> mixed(size_t(plat::kSoundDeviceFrames) * plat::kSoundChannels);
  for (int pass = 0; pass < 12 && plat::VideoPlaying(play.playId); ++pass) {
    plat::PumpVideo();
    plat::MixSound(mixed.data(), plat::kSoundDeviceFrames);
    plat::clock::AdvanceVirtual(25);
  }
  plat::CloseVideo(play.playId);
  int notices = 0;
  plat::Event e;
  while (plat::System::Get().PollEvent(e)) {
    if (e.type == plat::EventType::VideoEnd && e.param == play.playId) ++notices;
  }
  if (notices != 1) __builtin_trap();
  plat::ClearStreamSound();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Screen screen;
  const std::string path = WriteScratchFile("video.avi", data, size);
  FullScreen(screen, path);
  return 0;
}
