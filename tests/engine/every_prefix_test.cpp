// Every reader of the engine, fed every prefix of a good file: none crashes or reads
// outside its buffer (the sanitizer build watches), and none takes a cut
// file for a good one.
#include <gtest/gtest.h>

#include "demodata/bmp_writer.h"
#include "demodata/rr_writer.h"
#include "demodata/wav_writer.h"
#include "engine/bmp_file.h"
#include "engine/sprite.h"
#include "engine/wav_reader.h"
#include "tests/engine/test_display.h"
#include "tests/engine/test_files.h"

namespace {

std::vector<uint8_t> Prefix(const std::vector<uint8_t>& bytes, size_t n) {
  return std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n));
}

TEST(EveryPrefix, BitmapsReadWholeOrNotAtAll) {
  std::vector<uint8_t> px(7 * 3);
  for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 11);
  const auto good = EncodeBmp8(7, 3, px, {}, {16, false, 0});
  ASSERT_TRUE(ParseBmp(good, BmpRead::Pixels));
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_FALSE(ParseBmp(Prefix(good, n), BmpRead::Pixels)) << n;
  }
}

TEST(EveryPrefix, WavesReadWholeOrNotAtAll) {
  const auto good = EncodeWav16(ToneSamples(440.0, 5, 8000), 8000);
  WaveFile w;
  ASSERT_EQ(ParseWaveFile(good, w), kWaveOk);
  for (size_t n = 0; n < good.size(); ++n) {
    WaveFile cut;
    EXPECT_NE(ParseWaveFile(Prefix(good, n), cut), kWaveOk) << n;
    EXPECT_TRUE(cut.data.empty()) << n;
  }
}

TEST(EveryPrefix, SpritesAreEmptyOrDrawOnlyWhatIsThere) {
  // Frame f is 4 + f columns of index 9 + f.
  RrSpriteArt art;
  for (int f = 0; f < 3; ++f) {
    art.frames.push_back(RrFrameArt{4 + f, 3, f, 0, std::vector<uint8_t>(size_t((4 + f) * 3), uint8_t(9 + f))});
  }
  const auto good = EncodeRr(art);
  ScratchDir dir;
  TestDisplay display;
  for (size_t n = 0; n <= good.size(); ++n) {
    const std::string path = dir.Write("s.rr", Prefix(good, n));
    plat::Surface target(32, 8);
    CSprite s;
    const int loaded = s.Load(&display.dc, path.c_str());
    int drawn = 0;
    for (int f = 0; f < 4; ++f) drawn += s.DrawFrame(&target, f, 8 * f, 0, false);  // frame 3 is absent
    if (n < good.size()) {
      EXPECT_TRUE(loaded == 0 || s.LoadFrame(2) == 0) << n;
      continue;
    }
    // The whole file: every frame decodes and draws its own pixels.
    ASSERT_EQ(loaded, 1);
    EXPECT_EQ(drawn, 3);
    for (int f = 0; f < 3; ++f) {
      EXPECT_EQ(s.LoadFrame(f), 1) << f;
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4 + f; ++x) EXPECT_EQ(target.Row(y)[8 * f + x], 9 + f) << f << " " << x << "," << y;
      }
      EXPECT_EQ(target.Row(0)[8 * f + 4 + f], 0) << f;
    }
  }
}

}  // namespace
