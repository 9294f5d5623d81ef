/*
 * Checks the sound mixer through its public calls: buffers get known samples, are played and then
 * pulled frame by frame, so that the expected output can be worked out by hand. The fixture opens
 * the Pulled sink, where a sound moves on by just the frames that a pull asks for. Output is
 * interleaved stereo at 44.1 kHz, so frame n has its left sample at 2 * n and its right one after
 * it. The last test opens the Silent sink instead, where the virtual clock moves sounds on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/clock.h"
#include "platform/sound.h"

namespace {

// Low byte first, as 16-bit PCM is stored. The cast to uint16_t keeps the shift off negative
// values.
std::vector<uint8_t> Pcm16(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> out;
  for (int16_t s : samples) {
    out.push_back(uint8_t(uint16_t(s)));
    out.push_back(uint8_t(uint16_t(s) >> 8));
  }
  return out;
}

plat::SoundBufferId Buffer(const std::vector<int16_t>& samples, uint16_t channels = 1, uint32_t rate = 44100) {
  const std::vector<uint8_t> bytes = Pcm16(samples);
  return plat::CreateSoundBuffer({1, channels, rate, uint16_t(2 * channels), 16}, bytes.data(), bytes.size());
}

std::vector<int16_t> Pull(size_t frames) {
  // The 1234 is a marker: a sample that MixSound left unwritten would not pass for silence.
  std::vector<int16_t> out(frames * plat::kSoundChannels, 1234);
  plat::MixSound(out.data(), frames);
  return out;
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(plat::OpenSound(plat::SoundSink::Pulled), plat::SoundSink::Pulled); }
  void TearDown() override {
    // The master volume is not held by the fixture, so a test that lowers it must not pass that on
    // to the next.
    plat::SetMasterVolume(plat::kMasterVolumeFull);
    plat::CloseSound();
  }
};

TEST_F(MixerTest, TwoSoundsAtTheirVolumes) {
  const plat::SoundBufferId a = Buffer(std::vector<int16_t>(400, 10000));
  std::vector<int16_t> stereo;
  for (int i = 0; i < 400; ++i) stereo.insert(stereo.end(), {-4000, 8000});
  const plat::SoundBufferId b = Buffer(stereo, 2);
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(plat::SetSoundBufferVolume(b, -600));  // -6 dB: about half
  ASSERT_TRUE(plat::PlaySoundBuffer(a, false));
  ASSERT_TRUE(plat::PlaySoundBuffer(b, false));
  // 10^(-600 / 2000) is 0.501, so the left channel comes to about 10000 - 2005 = 7995 and the
  // right to 10000 + 4009 = 14009. The mono sound enters both channels whole.
  const float half = plat::GainFromHundredthsDb(-600);
  EXPECT_NEAR(half, 0.501f, 0.001f);
  const std::vector<int16_t> out = Pull(100);
  for (size_t i = 0; i < 100; ++i) {
    EXPECT_NEAR(out[2 * i], 10000 - 4000 * half, 1.0);
    EXPECT_NEAR(out[2 * i + 1], 10000 + 8000 * half, 1.0);
  }
  // The master volume scales each channel on its own.
  plat::SetMasterVolume(0xFFFFu | (0x8000u << 16));
  // The low word is the left channel, still full; the high word halves the right one, 14009 to
  // about 7005.
  const std::vector<int16_t> quieter = Pull(1);
  EXPECT_NEAR(quieter[0], 10000 - 4000 * half, 1.0);
  EXPECT_NEAR(quieter[1], (10000 + 8000 * half) * 0x8000 / 65535.0, 1.0);
}

TEST_F(MixerTest, ConvertsFormatsToTheDevice) {
  const std::vector<uint8_t> eightBit(100, 192);  // unsigned: 64 above the middle
  const plat::SoundBufferId a = plat::CreateSoundBuffer({1, 1, 22050, 1, 8}, eightBit.data(), eightBit.size());
  ASSERT_NE(a, 0u);
  EXPECT_EQ(plat::SoundBufferFrames(a), 200u);  // twice as many frames at 44.1 kHz
  plat::PlaySoundBuffer(a, false);
  const std::vector<int16_t> out = Pull(200);
  // Eight-bit silence is 128, so 192 becomes (192 - 128) * 256 = 16384, up to the right sample of
  // the last frame, 199.
  EXPECT_EQ(out[0], 64 * 256);
  EXPECT_EQ(out[399], 64 * 256);
  EXPECT_FALSE(plat::SoundBufferPlaying(a));

  const std::vector<uint8_t> bytes(8, 0);
  EXPECT_EQ(plat::CreateSoundBuffer({2, 1, 22050, 2, 16}, bytes.data(), bytes.size()), 0u);  // not PCM
  EXPECT_EQ(plat::CreateSoundBuffer({1, 3, 22050, 6, 16}, bytes.data(), bytes.size()), 0u);
  EXPECT_EQ(plat::CreateSoundBuffer({1, 1, 22050, 3, 24}, bytes.data(), bytes.size()), 0u);
  // One byte is less than a single two-byte frame.
  EXPECT_EQ(plat::CreateSoundBuffer({1, 1, 22050, 2, 16}, bytes.data(), 1), 0u);
}

TEST_F(MixerTest, PlayStopRewindAndLoop) {
  std::vector<int16_t> ramp;
  for (int i = 0; i < 10; ++i) ramp.push_back(int16_t(100 * (i + 1)));
  const plat::SoundBufferId once = Buffer(ramp);
  ASSERT_TRUE(plat::PlaySoundBuffer(once, false));
  EXPECT_TRUE(plat::SoundBufferPlaying(once));
  // Index 6 is the left sample of frame 3, the fourth step of the ramp.
  EXPECT_EQ(Pull(4)[6], 400);
  // Stop keeps the position, a play goes on from it, a rewind goes back.
  plat::StopSoundBuffer(once);
  EXPECT_FALSE(plat::SoundBufferPlaying(once));
  EXPECT_EQ(Pull(1)[0], 0);
  plat::PlaySoundBuffer(once, false);
  EXPECT_EQ(Pull(1)[0], 500);
  plat::RewindSoundBuffer(once);
  EXPECT_EQ(Pull(1)[0], 100);
  // The end: silence after it, and the next play starts at the beginning.
  const std::vector<int16_t> tail = Pull(12);
  // One frame was pulled since the rewind, so the tail starts at 200 and its frame 8 is the last
  // step, 1000.
  EXPECT_EQ(tail[2 * 8], 1000);
  EXPECT_EQ(tail[2 * 9], 0);
  EXPECT_FALSE(plat::SoundBufferPlaying(once));
  plat::PlaySoundBuffer(once, true);
  const std::vector<int16_t> looped = Pull(25);
  EXPECT_EQ(looped[0], 100);
  EXPECT_EQ(looped[2 * 10], 100);
  // Frame 24 of a ten-frame loop is step 24 % 10 = 4, which holds 500.
  EXPECT_EQ(looped[2 * 24], 500);
  EXPECT_TRUE(plat::SoundBufferPlaying(once));
}

TEST_F(MixerTest, VolumeRange) {
  const plat::SoundBufferId a = Buffer(std::vector<int16_t>(10, 20000));
  EXPECT_TRUE(plat::SetSoundBufferVolume(a, -10000));
  EXPECT_FALSE(plat::SetSoundBufferVolume(a, 1));
  EXPECT_FALSE(plat::SetSoundBufferVolume(a, -10001));
  // A refused volume leaves the last accepted one in place.
  EXPECT_EQ(plat::SoundBufferVolume(a), -10000);
  plat::PlaySoundBuffer(a, false);
  EXPECT_EQ(Pull(1)[0], 0);
  EXPECT_TRUE(plat::SoundBufferPlaying(a));  // a silent sound still runs its course
  EXPECT_FLOAT_EQ(plat::GainFromHundredthsDb(0), 1.0f);
  EXPECT_NEAR(plat::GainFromHundredthsDb(-2000), 0.1f, 1e-6);
  EXPECT_FALSE(plat::SetSoundBufferVolume(9999, 0));
  EXPECT_FALSE(plat::PlaySoundBuffer(9999, false));
}

TEST(SilentSink, SoundsRunOnTheVirtualClock) {
  plat::clock::UseVirtual(true);
  plat::clock::SetVirtual(plat::clock::kStartMs);
  ASSERT_EQ(plat::OpenSound(plat::SoundSink::Silent), plat::SoundSink::Silent);
  const plat::SoundBufferId a = Buffer(std::vector<int16_t>(4410, 1), 1, 44100);  // 100 ms
  ASSERT_TRUE(plat::PlaySoundBuffer(a, false));
  plat::clock::AdvanceVirtual(99);
  EXPECT_TRUE(plat::SoundBufferPlaying(a));
  // 4410 frames at 44100 Hz last exactly 100 ms: still playing at 99, over at 100.
  plat::clock::AdvanceVirtual(1);
  EXPECT_FALSE(plat::SoundBufferPlaying(a));
  plat::PlaySoundBuffer(a, true);
  plat::clock::AdvanceVirtual(1000);
  EXPECT_TRUE(plat::SoundBufferPlaying(a));
  plat::CloseSound();
  plat::clock::UseVirtual(false);
}

}  // namespace
