/*
 * Checks the sprite file bytes at both ends: the encoder's layout is read directly at its offsets,
 * and demo sprites are saved, loaded by the engine's own sprite class and drawn, so the writer and
 * the reader must agree on the format.
 */
#include "demodata/sprite_art.h"

#include <gtest/gtest.h>

#include "demodata/rr_writer.h"
#include "engine/byte_reader.h"
#include "engine/sprite.h"
#include "engine/surfaces.h"
#include "tests/engine/test_display.h"
#include "tests/engine/test_files.h"

namespace {

TEST(RrWriter, LaysFramesOutInTableOrderColumnByColumnFromTheBottom) {
  RrSpriteArt art;
  RrFrameArt a{10, 20, 0, 0, std::vector<uint8_t>(200, 1)};
  RrFrameArt b{6, 20, 0, 0, std::vector<uint8_t>(120, 2)};
  // Frame art is stored row by row from the top, so row 19, column 0 of a frame 6 wide is index
  // 114.
  b.pixels[size_t(19) * 6] = 9;  // bottom-left pixel of frame 1
  b.pixels[1] = 8;               // top of its second column
  art.frames = {a, b};
  const std::vector<uint8_t> bytes = EncodeRr(art);
  const size_t pixels = kRrHeaderSize + ReadU16(bytes.data() + kRrHeaderSize + rr::kPixelOffset);
  // 10 x 20 plus 6 x 20 pixels make 320 bytes, with no padding between the frames.
  ASSERT_EQ(bytes.size(), pixels + 320);
  EXPECT_EQ(bytes[pixels + 199], 1);
  EXPECT_EQ(bytes[pixels + 200], 9);       // frame 1 starts 200 bytes in
  // Columns are 20 bytes each, bottom first, so column 1 fills bytes 20 to 39 of the frame.
  EXPECT_EQ(bytes[pixels + 200 + 39], 8);  // column 1 ends with its top pixel
  // The second table entry begins with 10, the width of the frame before it.
  EXPECT_EQ(ReadU16(bytes.data() + kRrHeaderSize + kRrFrameTableOffset + kRrFrameEntrySize), 10);
}

TEST(DemoSprite, FramesDifferAndCarryTheirLabel) {
  EXPECT_EQ(DemoSpriteLabel("..\\res\\HawkFly.rr"), "HAWKFLY");
  ScratchDir dir;
  const std::string path = dir.Write("fox.rr", MakeDemoSprite("..\\res\\fox.rr", 4, 80, 60, DemoPaletteKind::Story));
  TestDisplay display;
  CSprite s;
  ASSERT_EQ(s.Load(&display.dc, path.c_str()), 1);
  ASSERT_EQ(s.m_nFrameCount, 4);
  std::vector<std::vector<uint8_t>> frames;
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(s.Frame(f).width, 80);
    EXPECT_EQ(s.Frame(f).height, 60);
    // A new surface for each frame keeps pixels of the previous one out of the comparison.
    plat::Surface target(80, 60);
    ASSERT_EQ(s.DrawFrame(&target, f, 0, 0), 1);
    frames.emplace_back(target.Pixels(), target.Pixels() + 80 * 60);
  }
  for (int f = 1; f < 4; ++f) EXPECT_NE(frames[size_t(f)], frames[size_t(f) - 1]) << f;
  const std::vector<uint8_t> sized =
      MakeDemoSpriteFrames("a.rr", {{10, 5}, {3, 2}, {160, 160}}, DemoPaletteKind::Interface);
  // The strip is as wide as its frames side by side: 10 + 3 + 160 = 173.
  EXPECT_EQ(ReadU16(sized.data() + kRrHeaderSize + rr::kStripWidth), 173);
  EXPECT_EQ(ReadU16(sized.data() + kRrHeaderSize + rr::kFrameCount), 3);
}

}  // namespace
