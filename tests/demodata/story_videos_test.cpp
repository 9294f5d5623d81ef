#include "demodata/story_videos.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Videos of different sizes follow one another without a clear: each
// starts and ends on a black frame, so no video shows the remains of the
// one before, and in between it shows its picture.
TEST(StoryVideos, EveryVideoStartsAndEndsBlackAndShowsItsPictureBetween) {
  for (StoryVideo v : {StoryVideo::Logo, StoryVideo::Intro, StoryVideo::Start, StoryVideo::Story,
                       StoryVideo::EndingHigh, StoryVideo::EndingMiddle, StoryVideo::EndingLow}) {
    const AviVideo video = MakeStoryVideo(v, 96, 72, 1.0);
    ASSERT_GE(video.frames.size(), 9u);
    for (const auto* frame : {&video.frames.front(), &video.frames.back()}) {
      for (uint8_t px : *frame) {
        const plat::Color c = video.palette[px];
        ASSERT_EQ(c.r + c.g + c.b, 0) << "video " << int(v);
      }
    }
    const std::vector<uint8_t>& middle = video.frames[video.frames.size() / 2];
    EXPECT_GT(std::set<uint8_t>(middle.begin(), middle.end()).size(), 12u) << "video " << int(v);
    EXPECT_NE(video.frames[video.frames.size() / 2], video.frames[video.frames.size() / 2 + 1]) << int(v);
  }
}

}  // namespace
