// Generated AVI files for the video tests.
#pragma once
#include <gtest/gtest.h>

#include "tests/engine/test_paths.h"

#include <string>

#include "demodata/avi_writer.h"
#include "demodata/bmp_writer.h"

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
