#include <gtest/gtest.h>

#include <vector>

#include "platform/sound.h"

namespace {

TEST(StreamSound, AVideoTrackIsResampledAndMixedOnce) {
  ASSERT_EQ(plat::OpenSound(plat::SoundSink::Pulled), plat::SoundSink::Pulled);
  std::vector<int16_t> mono(2205, 1000);  // 0.1 s at 22050 Hz
  plat::QueueStreamSound(mono.data(), mono.size(), 22050, 1);
  EXPECT_EQ(plat::QueuedStreamFrames(), 4410u);  // 0.1 s at the device rate
  std::vector<int16_t> out(2 * 5000);
  plat::MixSound(out.data(), 5000);
  EXPECT_EQ(out[0], 1000);
  EXPECT_EQ(out[1], 1000);
  EXPECT_EQ(out[2 * 4409 + 1], 1000);
  EXPECT_EQ(out[2 * 4410], 0);  // nothing more was queued
  EXPECT_EQ(plat::QueuedStreamFrames(), 0u);

  // A stream never piles up without bound, and clearing it drops the rest.
  std::vector<int16_t> stereo(2 * 44100, 7);
  for (int i = 0; i < 5; ++i) plat::QueueStreamSound(stereo.data(), 44100, 44100, 2);
  EXPECT_LE(plat::QueuedStreamFrames(), 2u * 44100u);
  plat::ClearStreamSound();
  EXPECT_EQ(plat::QueuedStreamFrames(), 0u);
  plat::CloseSound();
}

}  // namespace
