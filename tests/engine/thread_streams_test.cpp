// Streams of calls from the main thread while the other threads work: the
// sound device's callback mixing, the cursor thread drawing over a playing
// video. Run under ThreadSanitizer too (tests/tsan_filter.txt).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "demodata/avi_writer.h"
#include "demodata/wav_writer.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/video.h"
#include "tests/engine/cursor_fixture.h"
#include "tests/engine/video_fixture.h"

namespace {

// Stands in for the audio device: a thread that pulls the mixer, one
// device buffer at a time, until told to stop.
class MixingThread {
 public:
  MixingThread()
      : thread_([this] {
          std::vector<int16_t> out(size_t(plat::kSoundDeviceFrames) * plat::kSoundChannels);
          while (!stop_) {
            plat::MixSound(out.data(), plat::kSoundDeviceFrames);
            for (int16_t s : out) {
              if (s != 0) {
                heard_ = true;
                break;
              }
            }
            ++buffers_;
            std::this_thread::yield();
          }
        }) {}
  ~MixingThread() { Stop(); }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  // Waits (at most five seconds) until the thread has mixed `more` further buffers.
  void WaitForBuffers(int more) {
    const int until = buffers_ + more;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (buffers_ < until && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  }
  bool Heard() const { return heard_; }
  // Waits (at most five seconds) until the thread has mixed a sound.
  void WaitUntilHeard() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!heard_ && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<bool> heard_{false};
  std::atomic<int> buffers_{0};
  std::thread thread_;
};

plat::PcmFormat Mono16(uint32_t rate) {
  plat::PcmFormat f;
  f.samplesPerSec = rate;
  return f;
}

// Every sound call in turn, on a handful of buffers, as the screens make them.
void StreamOfSoundCalls(const std::vector<uint8_t>& samples) {
  std::vector<int16_t> stream(441 * 2, 3000);
  std::vector<plat::SoundBufferId> ids;
  for (int i = 0; i < 3000; ++i) {
    if (ids.size() < 6) ids.push_back(plat::CreateSoundBuffer(Mono16(22050), samples.data(), samples.size()));
    const plat::SoundBufferId id = ids[size_t(i) % ids.size()];
    switch (i % 9) {
      case 0:
        plat::PlaySoundBuffer(id, i % 2 == 0);
        break;
      case 1:
        plat::SetSoundBufferVolume(id, -(i % 10001));
        break;
      case 2:
        plat::RewindSoundBuffer(id);
        break;
      case 3:
        plat::StopSoundBuffer(id);
        break;
      case 4:
        plat::SetMasterVolume(uint32_t(i) * 2654435761u);
        break;
      case 5:
        plat::QueueStreamSound(stream.data(), stream.size() / 2, 11025 * (1 + i % 4), 1 + i % 2);
        break;
      case 6:
        plat::SoundBufferPlaying(id);
        break;
      case 7:
        if (i % 63 == 7) plat::ClearStreamSound();
        break;
      case 8:
        if (i % 45 == 8) {
          plat::ReleaseSoundBuffer(id);
          ids.erase(ids.begin() + long(size_t(i) % ids.size()));
        }
        break;
    }
  }
  for (plat::SoundBufferId id : ids) plat::ReleaseSoundBuffer(id);
}

std::vector<uint8_t> ToneBytes() {
  const auto wav = EncodeWav16(ToneSamples(440.0, 30, 22050), 22050);
  return std::vector<uint8_t>(wav.begin() + 44, wav.end());
}

// A sound that does not loop, at full volume, started after the stream.
plat::SoundBufferId PlayOnce(const std::vector<uint8_t>& samples) {
  plat::SetMasterVolume(plat::kMasterVolumeFull);
  const plat::SoundBufferId id = plat::CreateSoundBuffer(Mono16(22050), samples.data(), samples.size());
  plat::SetSoundBufferVolume(id, 0);
  EXPECT_TRUE(plat::PlaySoundBuffer(id, false));
  return id;
}

TEST(ThreadStreams, SoundCallsWhileTheDeviceMixes) {
  ASSERT_EQ(plat::OpenSound(plat::SoundSink::Pulled), plat::SoundSink::Pulled);
  const std::vector<uint8_t> samples = ToneBytes();
  {
    MixingThread device;
    StreamOfSoundCalls(samples);
    // It ends once the device has mixed it.
    const plat::SoundBufferId last = PlayOnce(samples);
    device.WaitForBuffers(20);
    EXPECT_FALSE(plat::SoundBufferPlaying(last));
    device.Stop();
    EXPECT_TRUE(device.Heard());
  }
  plat::ClearStreamSound();
  plat::CloseSound();
}

// The same on SDL's own audio thread (its dummy driver: no sound card is
// needed), which calls the mixer back at the device's pace.
TEST(ThreadStreams, SoundCallsWhileSdlsAudioThreadCallsBack) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (plat::OpenSound(plat::SoundSink::Device) != plat::SoundSink::Device) {
    plat::CloseSound();
    GTEST_SKIP() << "no audio device, not even SDL's dummy one";
  }
  const std::vector<uint8_t> samples = ToneBytes();
  StreamOfSoundCalls(samples);
  const plat::SoundBufferId last = PlayOnce(samples);
  bool ended = false;
  for (int ms = 0; ms < 3000 && !ended; ++ms) {
    ended = !plat::SoundBufferPlaying(last);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(ended);
  plat::ClearStreamSound();
  plat::CloseSound();
  unsetenv("SDL_AUDIODRIVER");
}

// The full-screen video draws into the screen on the main loop, its sound
// goes to the mixer, the cursor thread draws into the same screen and the
// device mixes: all at once, with a stream of pointer moves.
using VideoUnderTheCursor = CursorFixture;

TEST_F(VideoUnderTheCursor, AVideoPlaysToItsEndWhileThePointerMoves) {
  ASSERT_EQ(plat::OpenSound(plat::SoundSink::Pulled), plat::SoundSink::Pulled);
  plat::SetVideoSoundSink([](uint32_t, const int16_t* s, size_t frames, int rate, int channels) {
    plat::QueueStreamSound(s, frames, rate, channels);
  });
  StartCursor();
  cursor_.Show(TRUE);
  plat::System::Get().SetPrimarySurface(screen_.get());
  const std::string path = WriteVideo("under_cursor.avi", MakeDemoVideo(64, 48, 1.0, "CURSOR", 10));
  MixingThread device;
  const plat::VideoStart play = plat::PlayVideo(path, screen_.get(), plat::Rect{100, 100, 100, 100});
  ASSERT_TRUE(play.opened);
  bool ended = false;
  for (int pass = 0; pass < 400 && !ended; ++pass) {
    MoveBy((pass * 37) % 23 - 11, (pass * 17) % 19 - 9);
    if (pass % 9 == 0) cursor_.DrawOnBackSurface();
    plat::PumpVideo();
    // The device mixes as the video plays, as a sound card's callback would,
    // however fast this loop runs.
    device.WaitForBuffers(1);
    plat::clock::AdvanceVirtual(5);
    plat::Event e;
    while (plat::System::Get().PollEvent(e)) {
      if (e.type == plat::EventType::VideoEnd && e.param == play.playId) ended = true;
    }
  }
  EXPECT_TRUE(ended);
  // The track stays queued until the device has mixed it; on a loaded
  // machine the device thread may not have had its turn yet.
  device.WaitUntilHeard();
  device.Stop();
  EXPECT_TRUE(device.Heard());
  plat::SetVideoSoundSink(nullptr);
  plat::System::Get().ForgetPrimarySurface(screen_.get());
  plat::ClearStreamSound();
  plat::CloseSound();
}

}  // namespace
