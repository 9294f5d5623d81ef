/*
 * Checks generated pictures by reading them back: a demo video is encoded, written to a temporary
 * file and decoded through the platform's reader, and a canvas is compared with its own earlier
 * pixels. Both compressions go through the same steps, so each must give back the painted frames
 * exactly.
 */
#include <gtest/gtest.h>

#include "demodata/avi_writer.h"
#include "demodata/bmp_writer.h"
#include "demodata/canvas.h"
#include "demodata/demo_palette.h"
#include "platform/video.h"

namespace {

TEST(AviWriter, DemoVideosMoveAndDecodeInBothForms) {
  for (AviCompression c : {AviCompression::Uncompressed, AviCompression::Rle8}) {
    const AviVideo v = MakeDemoVideo(160, 120, 1.0, "KERVASTE", 15, c);
    ASSERT_EQ(v.frames.size(), 15u);
    EXPECT_NE(v.frames[0], v.frames[1]);
    const std::string path = ::testing::TempDir() + "avi_writer_demo.avi";
    ASSERT_TRUE(WriteBytes(path, EncodeAvi(v)));
    auto reader = plat::VideoFrameReader::Open(path, 640, 480);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Info().width, 160);
    EXPECT_EQ(reader->Info().length, 15);
    // The rate is a fraction: rate divided by scale gives the frames per second.
    EXPECT_EQ(reader->Info().rate / reader->Info().scale, 15u);
    std::vector<uint8_t> out(160 * 120);
    // The art's own palette as the target: the decoded frame is the painted one.
    for (int f : {0, 7, 14, 3}) {
      ASSERT_EQ(reader->ReadFrame(f, v.palette, out.data(), 160), plat::FrameRead::Ok);
      EXPECT_EQ(out, v.frames[size_t(f)]) << f;
    }
    // Frames count from 0, so 14 is the last and 15 must fail.
    EXPECT_EQ(reader->ReadFrame(15, v.palette, out.data(), 160), plat::FrameRead::ReadError);
  }
}

TEST(Canvas, ShapesWhollyOffTheCanvasDrawNothing) {
  Canvas c(8, 8, DemoPaletteKind::Story);
  const std::vector<uint8_t> before = c.Pixels();
  c.FillRect(-11, 2, 2, 2, 5);
  c.FillRect(20, 2, 2, 2, 5);
  c.Text(-40, 0, "AB", 5, 1);
  EXPECT_EQ(c.Pixels(), before);
}

}  // namespace
