// Whole runs through the start screen's story button: the story video,
// the narrated tour of the menu bar, then the user's saved scene.
#include <gtest/gtest.h>

#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"

namespace {

using steps::kWaitThroughIntros;
// The start screen's guided tour ended, a name typed, then the story button.
const std::string kClickStory = steps::kStopTheStartTour + "type anna\n" + steps::kStoryButton;

class TourRun : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run_.HasTree()); }
  ProgramRun run_;
};

TEST_F(TourRun, TheTourSpeaksEveryNarrationInTurnThenTheSavedSceneStarts) {
  ASSERT_EQ(run_.Run(std::string(kWaitThroughIntros) + kClickStory + "wait 90000\nquit\n"), 0);
  const auto trace = run_.Trace();
  const char* order[] = {"sc_30",   "sc_30_1", "sc_30_2",  "sc_30_3", "sc_30_4",
                         "sc_30_5", "sc_30_6", "sc_30_10", "sc_30_7", "sc_30_11"};
  int last = IndexOf(trace, "video ..\\avi\\storye.avi");
  ASSERT_GE(last, 0);
  for (const char* name : order) {
    const int at = IndexOf(trace, std::string("sound ..\\wav\\demoteach\\") + name + ".wav loop=0 music=0");
    EXPECT_GT(at, last) << name;
    last = at;
  }
  EXPECT_GT(IndexOf(trace, "mode 3 0"), last);
  EXPECT_TRUE(run_.TraceLinesStartingWith("missing ").empty());
}

TEST_F(TourRun, ClicksSkipTheStoryVideoAndTheTour) {
  ASSERT_EQ(run_.Run(std::string(kWaitThroughIntros) + kClickStory +
                     "wait 500\nclick 320 240\nwait 500\nclick 320 240\nwait 500\nquit\n"),
            0);
  const auto trace = run_.Trace();
  const int first = IndexOf(trace, "sound ..\\wav\\demoteach\\sc_30.wav loop=0 music=0");
  const int hawk = IndexOf(trace, "mode 3 0");
  ASSERT_GE(first, 0);
  EXPECT_GT(hawk, first);
  EXPECT_EQ(IndexOf(trace, "sound ..\\wav\\demoteach\\sc_30_2.wav loop=0 music=0"), -1);
  EXPECT_GT(IndexOf(trace, "stop ..\\wav\\demoteach\\sc_30.wav"), first);
}

}  // namespace
