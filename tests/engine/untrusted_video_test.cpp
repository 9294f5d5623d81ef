// Videos whose headers do not tell the truth, or that cannot be decoded:
// made by the project's AVI writer, played by both players. The sanitizer
// builds watch every buffer; the tests check what the child sees.
#include <gtest/gtest.h>

#include "tests/engine/test_paths.h"

#include <vector>

#include "demodata/jpeg_writer.h"
#include "engine/avi_player.h"
#include "tests/engine/test_files.h"
#include "tests/engine/video_fixture.h"

namespace {

constexpr uint8_t kRed = 10;
constexpr uint8_t kGreen = 11;
constexpr uint8_t kBlue = 12;

// Three colours far apart, so that a lossy frame still maps to its index.
plat::PaletteEntries ThreeColours() {
  plat::PaletteEntries p{};
  p[kRed] = plat::Color{240, 30, 30};
  p[kGreen] = plat::Color{30, 240, 30};
  p[kBlue] = plat::Color{30, 30, 240};
  return p;
}

std::vector<uint8_t> Solid(AviFrameSize size, uint8_t index) {
  return std::vector<uint8_t>(size_t(size.width) * size_t(size.height), index);
}

// Motion JPEG frames of the given sizes, filled red, green, blue, ...,
// under a header of `width` x `height`.
AviVideo MjpegVideo(int width, int height, const std::vector<AviFrameSize>& sizes) {
  AviVideo v;
  v.width = width;
  v.height = height;
  v.compression = AviCompression::Mjpeg;
  v.palette = ThreeColours();
  v.frameSizes = sizes;
  for (size_t i = 0; i < sizes.size(); ++i) v.frames.push_back(Solid(sizes[i], uint8_t(kRed + i % 3)));
  return v;
}

// A header of 16 x 16 whose later frames are full-screen pictures.
AviVideo GrowingVideo() { return MjpegVideo(16, 16, {{16, 16}, {640, 480}, {640, 480}}); }

// A few bytes a frame under a header of any size, stored as they are:
// under a codec no decoder knows, or as uncompressed pictures (too short
// to decode).
AviVideo StoredVideo(int width, int height, const std::string& codec) {
  AviVideo v;
  v.width = width;
  v.height = height;
  v.compression = AviCompression::Stored;
  v.codec = codec;
  v.frames.assign(2, std::vector<uint8_t>(64, 0x5A));
  return v;
}
AviVideo UnknownCodecVideo(int width, int height) { return StoredVideo(width, height, "VLMX"); }

// Run-length frames that say only "end of picture": two bytes decode to a
// whole black picture of the header's size, however large.
AviVideo EmptyRunLengthVideo(int width, int height) {
  AviVideo v = StoredVideo(width, height, "RLE8");
  v.frames.assign(2, std::vector<uint8_t>{0, 1});
  return v;
}

// Whole uncompressed pictures.
AviVideo UncompressedVideo(int width, int height) {
  AviVideo v = MjpegVideo(width, height, {});
  v.compression = AviCompression::Uncompressed;
  v.frames.push_back(Solid({width, height}, kRed));
  return v;
}

// A 16 x 16 JPEG picture of one of the three colours.
std::vector<uint8_t> SolidJpeg(uint8_t index) {
  const plat::Color c = ThreeColours()[index];
  std::vector<uint8_t> rgb;
  for (int i = 0; i < 16 * 16; ++i) rgb.insert(rgb.end(), {c.r, c.g, c.b});
  return EncodeJpeg(16, 16, 3, rgb);
}

// Motion JPEG whose middle frame is not a picture at all.
AviVideo CorruptMiddleFrameVideo() {
  AviVideo v = StoredVideo(16, 16, "MJPG");
  v.frames = {SolidJpeg(kRed), std::vector<uint8_t>(200, 0x33), SolidJpeg(kBlue)};
  return v;
}

class StepVideo : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::clock::UseVirtual(true);
    plat::clock::SetVirtual(plat::clock::kStartMs);
    dd_ = plat::DisplayDevice::Create(nullptr);
    back_ = dd_->CreateSurface(640, 480, 1);
    back_->SetPalette(dd_->CreatePalette(ThreeColours()));
    player_.Init(dd_.get(), nullptr, back_.get(), 8);
  }
  void TearDown() override { plat::clock::UseVirtual(false); }
  uint8_t Shown(int x, int y) const { return back_->Row(y)[x]; }
  // One timed draw, then the frame time passes.
  int Timed() {
    const int r = player_.DrawFrame(-1);
    plat::clock::AdvanceVirtual(67);
    return r;
  }

  std::unique_ptr<plat::DisplayDevice> dd_;
  std::unique_ptr<plat::Surface> back_;
  CAviPlayer player_;
};

TEST_F(StepVideo, FramesLargerThanTheHeaderAreScaledIntoTheOpenedSize) {
  ASSERT_EQ(player_.Open(WriteVideo("growing.avi", GrowingVideo()), 100, 50, 240, 180, FALSE), 1);
  ASSERT_NE(player_.FrameSurface(), nullptr);
  EXPECT_EQ(player_.FrameSurface()->Height(), 16);
  const uint8_t expected[] = {kRed, kGreen, kBlue};
  for (uint8_t colour : expected) {
    EXPECT_EQ(Timed(), 1);
    EXPECT_EQ(Shown(100, 50), colour);
    EXPECT_EQ(Shown(115, 65), colour);
    EXPECT_EQ(Shown(116, 66), 0);  // nothing beyond the opened size
  }
}

TEST_F(StepVideo, TheFrameReaderNeverWritesPastTheOpenedSize) {
  auto reader = plat::VideoFrameReader::Open(WriteVideo("growing.avi", GrowingVideo()), 640, 480);
  ASSERT_NE(reader, nullptr);
  std::vector<uint8_t> out(16 * 16, 0);  // exactly the header's size
  ASSERT_EQ(reader->ReadFrame(1, ThreeColours(), out.data(), 16), plat::FrameRead::Ok);
  EXPECT_EQ(out, Solid({16, 16}, kGreen));
}

TEST_F(StepVideo, ACorruptFrameKeepsThePictureAndTheVideoGoesOn) {
  ASSERT_EQ(player_.Open(WriteVideo("corrupt.avi", CorruptMiddleFrameVideo()), 0, 0, 240, 180, FALSE), 1);
  const struct {
    int result;
    uint8_t shown;
  } steps[] = {{1, kRed}, {1, kRed}, {1, kBlue}, {-1, kBlue}};
  for (const auto& s : steps) {
    EXPECT_EQ(Timed(), s.result);
    EXPECT_EQ(Shown(5, 5), s.shown);
  }
  EXPECT_EQ(player_.DrawFrame(1), 1);  // chosen, it shows what was there
  EXPECT_EQ(Shown(5, 5), kBlue);
}

// Refused files behave as missing: traced, not opened, nothing drawn.
TEST_F(StepVideo, UntrustworthySizesAndUnknownCodecsAreRefused) {
  const struct {
    const char* what;
    AviVideo video;
  } cases[] = {
      {"no decoder, two thousand million rows", UnknownCodecVideo(8, 2000000000)},
      {"no decoder, a small picture", UnknownCodecVideo(16, 16)},
      {"16000 x 16000 that decodes", EmptyRunLengthVideo(16000, 16000)},
      {"16000 x 16000 that does not decode", StoredVideo(16000, 16000, "")},
      {"one row taller than the screen", UncompressedVideo(640, 481)},
      {"one column wider than the screen", UncompressedVideo(641, 480)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TraceCapture trace;
    const std::string path = WriteVideo("refused.avi", c.video);
    EXPECT_EQ(plat::VideoFrameReader::Open(path, 640, 480), nullptr);
    EXPECT_EQ(player_.Open(path, 0, 0, 240, 180, FALSE), 0);
    EXPECT_EQ(player_.DrawFrame(-1), -1);
    EXPECT_EQ(Shown(0, 0), 0);
    EXPECT_TRUE(trace.Has("missing " + path));
  }
  // The same two-byte frames at the size of the picture open and play.
  ASSERT_EQ(player_.Open(WriteVideo("fits.avi", EmptyRunLengthVideo(640, 480)), 0, 0, 640, 480, FALSE), 1);
  EXPECT_EQ(player_.DrawFrame(-1), 1);
}

class UntrustedFullScreenVideo : public FullScreenVideoFixture {
 protected:
  void SetUp() override {
    FullScreenVideoFixture::SetUp();
    screen_->SetPalette(dd_->CreatePalette(ThreeColours()));
  }
};

TEST_F(UntrustedFullScreenVideo, FramesLargerThanTheHeaderStayInsideTheVideo) {
  AviVideo v = GrowingVideo();
  v.rate = 10;
  ASSERT_TRUE(PlayVideoInWindow(WriteVideo("growing.avi", v), nullptr, 100, 100, 0, 0));
  EXPECT_EQ(screen_->Row(115)[115], kRed);
  Run(150);
  EXPECT_EQ(screen_->Row(100)[100], kGreen);
  EXPECT_EQ(screen_->Row(115)[115], kGreen);
  EXPECT_EQ(screen_->Row(116)[116], 0);
  Run(100);
  EXPECT_EQ(screen_->Row(115)[115], kBlue);
}

TEST_F(UntrustedFullScreenVideo, ACorruptFrameDoesNotEndTheVideo) {
  AviVideo v = CorruptMiddleFrameVideo();
  v.rate = 10;
  ASSERT_TRUE(PlayVideoInWindow(WriteVideo("corrupt.avi", v), nullptr, 0, 0, 0, 0));
  const uint32_t id = OpenVideoPlayId();
  Run(150);
  EXPECT_EQ(screen_->Row(5)[5], kRed);  // the picture before stays
  EXPECT_TRUE(Drain().empty());
  Run(100);
  EXPECT_EQ(screen_->Row(5)[5], kBlue);
  Run(100);
  EXPECT_EQ(Drain(), std::vector<uint32_t>{id});  // it ends after its three frames
}

TEST_F(UntrustedFullScreenVideo, UntrustworthySizesAndUnknownCodecsEndAtOnce) {
  for (const AviVideo& v : {UnknownCodecVideo(8, 2000000000), EmptyRunLengthVideo(16000, 16000)}) {
    TraceCapture trace;
    const std::string path = WriteVideo("refused.avi", v);
    EXPECT_FALSE(PlayVideoInWindow(path, nullptr, 0, 0, 0, 0));
    EXPECT_EQ(Drain(), std::vector<uint32_t>{LastVideoPlayId()});
    EXPECT_TRUE(trace.Has("missing " + path));
    EXPECT_EQ(screen_->Row(0)[0], 0);
  }
}

}  // namespace
