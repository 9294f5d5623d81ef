// Generated AVI files for the video tests.
#pragma once
#include <gtest/gtest.h>

#include "tests/engine/test_paths.h"

#include <memory>
#include <string>
#include <vector>

#include "demodata/avi_writer.h"
#include "demodata/bmp_writer.h"
#include "engine/video_player.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/system.h"
#include "platform/video.h"

// A video whose frame f is filled with palette index 10 + f, so that a
// decoded picture tells which frame it is.
inline AviVideo NumberedVideo(int frames, uint32_t rate, uint32_t scale, AviCompression c) {
  AviVideo v;
  v.width = 30;  // not a multiple of 4: rows are padded in the file
  v.height = 20;
  v.rate = rate;
  v.scale = scale;
  v.compression = c;
  for (int i = 0; i < 256; ++i) v.palette[size_t(i)] = plat::Color{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
  for (int f = 0; f < frames; ++f) {
    std::vector<uint8_t> px(size_t(v.width * v.height), uint8_t(10 + f));
    px[0] = 1;  // top-left marks the top row
    v.frames.push_back(px);
  }
  return v;
}

inline std::string WriteVideo(const std::string& name, const AviVideo& v) {
  const std::string path = TestPath(name);
  EXPECT_TRUE(WriteBytes(path, EncodeAvi(v)));
  return path;
}

// Full-screen playback over a 640 x 480 primary surface on the virtual clock.
class FullScreenVideoFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::clock::UseVirtual(true);
    Drain();
    dd_ = plat::DisplayDevice::Create(nullptr);
    screen_ = dd_->CreateSurface(640, 480, 1);
    plat::System::Get().SetPrimarySurface(screen_.get());
  }
  void TearDown() override {
    CloseVideo();
    Drain();
    plat::System::Get().ForgetPrimarySurface(screen_.get());
    plat::clock::UseVirtual(false);
  }
  // The end notices waiting in the main loop's queue.
  static std::vector<uint32_t> Drain() {
    std::vector<uint32_t> ids;
    plat::Event e;
    while (plat::System::Get().PollEvent(e)) {
      if (e.type == plat::EventType::VideoEnd) ids.push_back(e.param);
    }
    return ids;
  }
  // Idle passes of 5 ms, as a headless main loop makes them.
  static void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 5) {
      plat::PumpVideo();
      plat::clock::AdvanceVirtual(5);
    }
  }

  std::unique_ptr<plat::DisplayDevice> dd_;
  std::unique_ptr<plat::Surface> screen_;
};
