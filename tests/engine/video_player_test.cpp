/*
 * Plays small generated AVI files full screen and checks the pixels, the end notices and the
 * sound. Run pumps the player and moves a virtual clock on by 5 ms a pass, so results depend on
 * simulated time, not on the speed of the machine. Frame f of the numbered video is filled with
 * palette index 10 + f, so one pixel tells which frame is on. Drain empties the notice queue, so a
 * later call reports just what came in between.
 */
#include <gtest/gtest.h>

#include "tests/engine/test_paths.h"

#include <vector>

#include "engine/mfc/wnd.h"
#include "engine/video_player.h"
#include "platform/video.h"
#include "tests/engine/video_fixture.h"

namespace {

class FullScreenVideo : public FullScreenVideoFixture {
 protected:
  void SetUp() override {
    // The base must run first: it creates the device and the screen that the next lines use.
    FullScreenVideoFixture::SetUp();
    screen_->SetPalette(dd_->CreatePalette(NumberedVideo(1, 10, 1, AviCompression::Rle8).palette));
    path_ = WriteVideo("full.avi", NumberedVideo(5, 10, 1, AviCompression::Rle8));  // half a second
  }

  std::string path_;
};

TEST_F(FullScreenVideo, EndsAfterItsDurationWithOneNotice) {
  ASSERT_TRUE(PlayVideoInWindow(path_, nullptr, 320 - 15, 240 - 10, 30, 20));
  const uint32_t id = OpenVideoPlayId();
  EXPECT_EQ(screen_->Row(235)[320], 10);  // the first frame at once, centred
  // The last pump of this run is at 245 ms, inside frame 2 (200 to 299 ms), hence index 12.
  Run(250);
  EXPECT_EQ(screen_->Row(235)[320], 12);
  EXPECT_TRUE(Drain().empty());
  Run(245);
  EXPECT_TRUE(Drain().empty());  // 495 ms: the last frame is still on
  // Pumps at 495 and 500 ms; the second reaches the end of five frames of 100 ms.
  Run(10);
  EXPECT_EQ(Drain(), std::vector<uint32_t>{id});
  EXPECT_TRUE(IsVideoOpen());  // until the window closes it
  CloseVideo();
  Run(100);
  EXPECT_TRUE(Drain().empty());
}

TEST_F(FullScreenVideo, ClosedEarlyGivesOneNotice) {
  ASSERT_TRUE(PlayVideoInWindow(path_, nullptr, 0, 0, 0, 0));
  const uint32_t id = OpenVideoPlayId();
  Run(100);
  EXPECT_FALSE(PlayVideoInWindow(path_, nullptr, 0, 0, 0, 0));  // one at a time; the first goes on
  EXPECT_EQ(OpenVideoPlayId(), id);
  EXPECT_EQ(CloseVideo(), 1);
  // Closing with nothing open still returns 1 and must not queue a second notice.
  EXPECT_EQ(CloseVideo(), 1);
  Run(1000);
  EXPECT_EQ(Drain(), std::vector<uint32_t>{id});
  EXPECT_FALSE(IsVideoOpen());
}

TEST_F(FullScreenVideo, AFileThatCannotBeOpenedEndsAtOnce) {
  const std::string bad = TestPath("not_a_video.avi");
  ASSERT_TRUE(WriteBytes(bad, std::vector<uint8_t>(100, 0x41)));
  for (const std::string& file : {bad, TestPath("absent.avi")}) {
    EXPECT_FALSE(PlayVideoInWindow(file, nullptr, 0, 0, 640, 480));
    EXPECT_FALSE(IsVideoOpen());
    // The notice is there before any pump, and a refused play has an id of its own.
    EXPECT_EQ(Drain(), std::vector<uint32_t>{LastVideoPlayId()});
    Run(100);
    EXPECT_TRUE(Drain().empty());
  }
}

TEST_F(FullScreenVideo, WidthZeroPlaysAtTheVideosOwnSize) {
  ASSERT_TRUE(PlayVideoInWindow(path_, nullptr, 100, 100, 0, 0));
  EXPECT_EQ(screen_->Row(119)[129], 10);
  EXPECT_EQ(screen_->Row(120)[130], 0);
}

// A window that counts how often it was asked to erase its background.
class ErasedWnd : public CWnd {
 public:
  BOOL OnEraseBkgnd() override {
    ++erased;
    return TRUE;
  }
  int erased = 0;
};

TEST_F(FullScreenVideo, ClosingTheVideoErasesTheWindowItCovered) {
  ErasedWnd wnd;
  ASSERT_TRUE(PlayVideoInWindow(path_, &wnd, 0, 0, 0, 0));
  Run(100);
  EXPECT_EQ(wnd.erased, 0);
  CloseVideo();
  EXPECT_EQ(wnd.erased, 1);
  CloseVideo();
  EXPECT_EQ(wnd.erased, 1);
}

TEST_F(FullScreenVideo, AStretchedVideoIsClippedToTheScreen) {
  // 30 x 20 at twice its size; top-left marks the top-left picture pixel.
  ASSERT_TRUE(PlayVideoInWindow(path_, nullptr, 0, 0, 60, 40));
  // Doubled, picture pixel (0, 0) covers screen pixels 0 and 1 both ways; column 2 already shows
  // picture column 1.
  EXPECT_EQ(screen_->Row(1)[1], 1);
  EXPECT_EQ(screen_->Row(0)[2], 10);
  EXPECT_EQ(screen_->Row(39)[59], 10);
  EXPECT_EQ(screen_->Row(40)[60], 0);
  CloseVideo();
  Drain();
  // The first play painted Row(38)[58], which must read 0 below, so its pixels are wiped.
  plat::Fill(*screen_, nullptr, 0);
  // Off the left and top edges, and past the right and bottom ones.
  ASSERT_TRUE(PlayVideoInWindow(path_, nullptr, -2, -2, 60, 40));
  EXPECT_EQ(screen_->Row(0)[0], 10);  // picture pixel (1, 1)
  EXPECT_EQ(screen_->Row(37)[57], 10);
  EXPECT_EQ(screen_->Row(38)[58], 0);
  CloseVideo();
  Drain();
  ASSERT_TRUE(PlayVideoInWindow(path_, nullptr, 620, 470, 60, 40));
  EXPECT_EQ(screen_->Row(471)[621], 1);
  EXPECT_EQ(screen_->Row(479)[639], 10);
}

TEST_F(FullScreenVideo, ItsSoundGoesToTheSoundSink) {
  size_t frames = 0;
  int rate = 0;
  int channels = 0;
  plat::SetVideoSoundSink([&](uint32_t, const int16_t*, size_t n, int r, int c) {
    frames += n;
    rate = r;
    channels = c;
  });
  const std::string video = WriteVideo("sound.avi", MakeDemoVideo(32, 24, 1.0, "SOUND", 10));
  ASSERT_TRUE(PlayVideoInWindow(video, nullptr, 0, 0, 0, 0));
  // Runs past the one second of sound; at 22050 Hz the bounds below are 19845 and 22050 frames.
  Run(1100);
  // The sink holds references to this test's locals, so it is removed before they go out of scope.
  plat::SetVideoSoundSink(nullptr);
  EXPECT_EQ(rate, 22050);
  EXPECT_EQ(channels, 1);
  EXPECT_GE(frames, size_t(22050 * 9 / 10));
  EXPECT_LE(frames, size_t(22050));
}

}  // namespace
