// A whole run: the avatar walks the farmyard to its right end, the
// transition brings it into the wood, and walking left takes it back to
// the farmyard's right end; the trace shows the modes and what each scene
// saved in the user, and the shots show the panorama passing by.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/png_reader.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"

namespace {

// How far two shots differ: the share of pixels whose colour changed.
double ChangedShare(const RgbImage& a, const RgbImage& b) {
  int changed = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) changed += std::memcmp(a.At(x, y), b.At(x, y), 3) != 0;
  }
  return changed / double(640 * 480);
}

TEST(SceneWalkRun, TheAvatarWalksIntoTheBearSceneAndBackByItsLeftEdge) {
  ProgramRun run;
  ASSERT_TRUE(run.HasTree());
  const std::string start = run.Path("start.png");
  const std::string walking = run.Path("walking.png");
  const std::string end = run.Path("end.png");
  const std::string bear = run.Path("bear.png");
  const std::string back = run.Path("back.png");
  std::string script = steps::kWaitThroughIntros + steps::kStopTheStartTour + "type anna\n" + steps::kGameButton;
  script += "wait 1000\nshot " + start + "\n" + steps::kPointRight;
  script += "wait 32000\nshot " + walking + "\n";
  script += "wait 32000\n" + steps::DeclineTheHawkGame();
  script += "wait 29000\nshot " + end + "\n";
  // The pointer rests in the middle through the transition: the avatar
  // stands at the start of the wood.
  script += "wait 6000\nmove 320 240\nwait 9000\nshot " + bear + "\n";
  script += "move 10 240\nwait 4000\nmove 320 240\nwait 1000\nshot " + back + "\nquit\n";
  ASSERT_EQ(run.Run(script), 0);

  const auto trace = run.Trace();
  const int hawk = IndexOf(trace, "mode 3 0");
  const int hawkSaved = IndexOf(trace, "user saved mode=3 x=0 y=260 scores=25,25,25,25,25", hawk);
  const int morph = IndexOf(trace, "mode 5 0", hawk);
  const int bearMode = IndexOf(trace, "mode 6 0", morph);
  const int bearSaved = IndexOf(trace, "user saved mode=6 x=1750 y=260 scores=25,25,25,25,25", bearMode);
  const int hawkAgain = IndexOf(trace, "mode 3 0", bearMode);
  ASSERT_GE(hawk, 0);
  EXPECT_GT(hawkSaved, hawk);
  EXPECT_GT(morph, hawkSaved);
  EXPECT_GT(bearMode, morph);
  EXPECT_GT(bearSaved, bearMode);
  EXPECT_GT(hawkAgain, bearSaved);
  EXPECT_TRUE(run.TraceLinesStartingWith("missing ").empty());

  RgbImage a, b, c, d, e;
  ASSERT_TRUE(ReadShotPng(start, a));
  ASSERT_TRUE(ReadShotPng(walking, b));
  ASSERT_TRUE(ReadShotPng(end, c));
  ASSERT_TRUE(ReadShotPng(bear, d));
  ASSERT_TRUE(ReadShotPng(back, e));
  // The camera has moved on: most of the picture is another part of the panorama.
  EXPECT_GT(ChangedShare(a, b), 0.3);
  EXPECT_GT(ChangedShare(b, c), 0.3);
  EXPECT_GT(ChangedShare(c, d), 0.3);
  // Back at the farmyard's right end the picture is the one the walk ended on.
  EXPECT_LT(ChangedShare(c, e), 0.1);
}

}  // namespace
