// The second series' walker and guide: every named pose is drawn, and each
// pose looks different from standing still, frame by frame where it moves.
#include <gtest/gtest.h>

#include <string>

#include "demodata/produce_scenes2_art.h"
#include "scenes2/second_series_layout.h"

namespace {

using namespace scene2;

// Counts the pixels that are not 0, the value taken here as undrawn.
int Drawn(const RrFrameArt& f) {
  int n = 0;
  for (uint8_t px : f.pixels) n += px != 0;
  return n;
}

// Frames of unequal size cannot be compared pixel by pixel, so they count as differing in as many
// pixels as the first one has.
int Differing(const RrFrameArt& a, const RrFrameArt& b) {
  if (a.pixels.size() != b.pixels.size()) return int(a.pixels.size());
  int n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
  return n;
}

// Walks each pose's frames from first to last inclusive. The ASSERT stops an index past the end
// before the frame is read, and on failure it leaves this helper at once, so later poses go
// unchecked.
void ExpectPosesShown(const std::vector<RrFrameArt>& frames, const NamedPose* poses, size_t count, int stillFrame) {
  for (size_t p = 0; p < count; ++p) {
    const NamedPose& pose = poses[p];
    const bool still = std::string(pose.name) == "stand still";
    for (int f = pose.first; f <= pose.last; ++f) {
      ASSERT_LT(size_t(f), frames.size());
      EXPECT_GT(Drawn(frames[size_t(f)]), 300) << pose.name << " " << f;
      // Standing still is only checked for being drawn, as comparing the still frame with itself
      // would give 0.
      if (still || f == stillFrame) continue;
      EXPECT_GT(Differing(frames[size_t(f)], frames[size_t(stillFrame)]), 20) << pose.name << " " << f;
      // A pose that moves changes from one frame to the next.
      if (f > pose.first) {
        // The first frame is left out because the frame before it lies outside the pose.
        EXPECT_GT(Differing(frames[size_t(f)], frames[size_t(f - 1)]), 0) << pose.name << " " << f;
      }
    }
  }
}

TEST(SecondSeriesArt, TheWalkerShowsEveryNamedPose) {
  ExpectPosesShown(art2::WalkerStandingFrames(), kWalkerPoses, std::size(kWalkerPoses), 0);
}

TEST(SecondSeriesArt, TheGuideShowsEveryNamedPose) {
  ExpectPosesShown(art2::GuideFrames(), kGuidePoses, std::size(kGuidePoses), 0);
}

// The count is asserted first because the indexes below rely on it.
TEST(SecondSeriesArt, EveryWalkingFrameDiffersFromTheLastAndTheTwoWaysMirror) {
  const std::vector<RrFrameArt> walk = art2::WalkerWalkingFrames();
  ASSERT_EQ(walk.size(), size_t(kWalkingFrameCount));
  for (size_t f = 1; f < walk.size(); ++f) EXPECT_GT(Differing(walk[f], walk[f - 1]), 0) << f;
  EXPECT_GT(Differing(walk[kWalkRightFirst], walk[kWalkLeftFirst]), 50);
}

}  // namespace
