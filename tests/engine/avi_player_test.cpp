/*
 * Drives CAviPlayer over small generated videos and checks return codes, frame counters and the
 * pixels left on an 8-bit back surface. The fixture replaces real time with a virtual clock that
 * moves only when a test advances it, so frame timing is exact to the millisecond. Each test
 * writes a video, opens it, calls DrawFrame with -1 for timed playback or with a frame number, and
 * reads pixels back as palette indices.
 */
#include <gtest/gtest.h>

#include "tests/engine/test_paths.h"

#include "engine/avi_player.h"
#include "platform/clock.h"
#include "tests/engine/video_fixture.h"

namespace {

class AviPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::clock::UseVirtual(true);
    plat::clock::SetVirtual(plat::clock::kStartMs);
    dd_ = plat::DisplayDevice::Create(nullptr);
    const AviVideo v = NumberedVideo(1, 15, 1, AviCompression::Uncompressed);
    palette_ = dd_->CreatePalette(v.palette);  // indices map to themselves
    primary_ = dd_->CreateSurface(640, 480, 1);
    back_ = dd_->CreateSurface(640, 480, 1);
    back_->SetPalette(palette_);
    player_.Init(dd_.get(), primary_.get(), back_.get(), 8);
  }
  // The clock switch is global, so it is undone here or later tests in the same process would run
  // on frozen time.
  void TearDown() override { plat::clock::UseVirtual(false); }
  uint8_t Shown(int x, int y) const { return back_->Row(y)[x]; }
  static void Advance(uint32_t ms) { plat::clock::AdvanceVirtual(ms); }

  // Members are destroyed in reverse order: the player goes before the surfaces whose raw pointers
  // it was given, and the device goes last.
  std::unique_ptr<plat::DisplayDevice> dd_;
  plat::Palette* palette_ = nullptr;
  std::unique_ptr<plat::Surface> primary_;
  std::unique_ptr<plat::Surface> back_;
  CAviPlayer player_;
};

TEST_F(AviPlayerTest, TimedPlaybackNumbersFramesAndEndsOnePastTheLast) {
  for (AviCompression c : {AviCompression::Uncompressed, AviCompression::Rle8}) {
    const std::string path = WriteVideo("timed.avi", NumberedVideo(3, 15, 1, c));
    ASSERT_EQ(player_.Open(path, 100, 50, 240, 180, FALSE), 1);
    EXPECT_EQ(player_.m_nFrameTime, 66);
    EXPECT_EQ(player_.m_nFirstFrame, 0);
    EXPECT_EQ(player_.m_nEndFrame, 3);
    // result, m_nFrame after the call, picture shown; one call every 67 ms.
    const struct {
      int result;
      long frame;
      int shown;
    } steps[] = {{1, 1, 10}, {1, 2, 11}, {1, 3, 12}, {-1, 4, 12}, {-1, 4, 12}};
    // Once the frames run out, each further call returns -1, the counter stays at 4 (m_nEndFrame 3
    // plus one) and the last picture, 12, remains.
    for (const auto& s : steps) {
      EXPECT_EQ(player_.DrawFrame(-1), s.result);
      EXPECT_EQ(player_.m_nFrame, s.frame);
      EXPECT_EQ(Shown(110, 60), s.shown);
      EXPECT_EQ(Shown(100, 50), 1);  // top row at the top
      Advance(67);
    }
    // A chosen frame restarts timed playback from there.
    EXPECT_EQ(player_.DrawFrame(0), 1);
    EXPECT_EQ(Shown(110, 60), 10);
    Advance(67);
    EXPECT_EQ(player_.DrawFrame(-1), 1);
    EXPECT_EQ(player_.m_nFrame, 1);
    EXPECT_EQ(player_.Close(), 1);
    EXPECT_EQ(player_.Close(), 0);
  }
}

TEST_F(AviPlayerTest, ANewFrameComesOnlyAfterMoreThanTheFrameTime) {
  ASSERT_EQ(player_.Open(WriteVideo("t66.avi", NumberedVideo(3, 15, 1, AviCompression::Uncompressed)), 0, 0, 640,
                         480, FALSE),
            1);
  EXPECT_EQ(player_.DrawFrame(-1), 1);
  // Exactly 66 ms is not yet enough; the 67th makes the elapsed time exceed m_nFrameTime.
  Advance(66);
  EXPECT_EQ(player_.DrawFrame(-1), 0);
  Advance(1);
  EXPECT_EQ(player_.DrawFrame(-1), 1);
  EXPECT_EQ(Shown(5, 5), 11);
}

TEST_F(AviPlayerTest, FrameTimeFromRateAndScale) {
  const struct {
    uint32_t rate, scale;
    // The rate is divided as whole numbers first: 30000/1001 gives 29, and 1000/29 gives 34, not
    // 33. For 1/2 the quotient is 0, and Open refuses the file.
    int opened, frameTime;
  } cases[] = {{15, 1, 1, 66}, {30000, 1001, 1, 34}, {1, 2, 0, 0}, {25, 1, 1, 40}};
  for (const auto& c : cases) {
    const std::string path = WriteVideo("rate.avi", NumberedVideo(2, c.rate, c.scale, AviCompression::Uncompressed));
    EXPECT_EQ(player_.Open(path, 0, 0, 640, 480, FALSE), c.opened) << c.rate << "/" << c.scale;
    if (c.opened) {
      EXPECT_EQ(player_.m_nFrameTime, c.frameTime);
    }
    player_.Close();
  }
}

TEST_F(AviPlayerTest, SecondOpenIsRefusedAndAMissingFileDrawsNothing) {
  const std::string path = WriteVideo("once.avi", NumberedVideo(2, 15, 1, AviCompression::Uncompressed));
  ASSERT_EQ(player_.Open(path, 0, 0, 640, 480, FALSE), 1);
  EXPECT_EQ(player_.Open(path, 0, 0, 640, 480, FALSE), 0);
  EXPECT_EQ(player_.DrawFrame(-1), 1);
  player_.Close();
  // Index 3 replaces the picture drawn above, so any drawing by the failed player would show.
  plat::Fill(*back_, nullptr, 3);
  EXPECT_EQ(player_.Open(TestPath("absent.avi"), 0, 0, 640, 480, FALSE), 0);
  EXPECT_EQ(player_.DrawFrame(-1), -1);
  EXPECT_EQ(player_.DrawFrame(0), -1);
  EXPECT_EQ(Shown(5, 5), 3);
}

TEST_F(AviPlayerTest, ASmallerMaximumIsStretchedToTheVideoSize) {
  AviVideo v = NumberedVideo(1, 15, 1, AviCompression::Uncompressed);
  for (int y = 0; y < v.height; ++y) {
    for (int x = 0; x < v.width; ++x) v.frames[0][size_t(y * v.width + x)] = uint8_t(x < 15 ? 20 : 30);
  }
  ASSERT_EQ(player_.Open(WriteVideo("half.avi", v), 0, 0, 15, 20, FALSE), 1);
  EXPECT_EQ(player_.DrawFrame(0), 1);
  // Column 29 takes its pixel from source column 14; unstretched it would be 30.
  EXPECT_EQ(Shown(29, 10), 20);  // the left half fills the whole width
  EXPECT_EQ(Shown(30, 10), 0);
}

}  // namespace
