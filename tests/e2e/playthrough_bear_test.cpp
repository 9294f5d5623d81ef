// The wood's stage of the whole playthrough on its own: a user who resumes
// at the wood's start, the stage's script, and on into the pond. The trace
// shows the stage's lines in order and only its modes, nothing is missing,
// and the user file keeps the bear's score the game earned. A won game is
// played by plan; while the plan loses, it learns from the run and the
// run is tried again (the plan learned is printed, to paste).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "tests/e2e/playthrough.h"
#include "tests/support/bear_game_plan.h"
#include "tests/support/bear_wood_run.h"
#include "tests/support/png_reader.h"

namespace {

using playthrough::Games;
using playthrough::Way;

struct BearStageCase {
  const char* name;
  Games games;
};
void PrintTo(const BearStageCase& c, std::ostream* os) { *os << c.name; }

class BearStage : public ::testing::TestWithParam<BearStageCase> {};

// The trace's mode lines after the wood's first (the stage before ends
// with it).
std::vector<std::string> ModesAfterTheWoodBegins(const std::vector<std::string>& trace) {
  std::vector<std::string> modes = playthrough::ModeLines(trace);
  size_t first = 0;
  while (first < modes.size() && modes[first] != playthrough::Mode(ModeBear)) ++first;
  return {modes.begin() + long(std::min(first + 1, modes.size())), modes.end()};
}

TEST_P(BearStage, ShowsItsLinesInOrderAndLeavesTheBearsScore) {
  const Games games = GetParam().games;
  BearPlan plan = playthrough::KnownBearPlan();
  std::unique_ptr<ProgramRun> run;
  std::vector<std::string> trace;
  playthrough::Stage stage;
  for (int attempt = 0; attempt < 8; ++attempt) {
    run = BearWoodRun();
    ASSERT_TRUE(run->HasTree());
    stage = playthrough::BearScene(games, Way::Whole, plan);
    ASSERT_EQ(run->Run(ToTheBearWood() + playthrough::Script({stage}, run->Path("")) + "wait 2000\nquit\n", {}, 240),
              0);
    trace = run->Trace();
    if (games == Games::Lost || !LearnBearPlan(trace, plan)) break;
    std::printf("bear plan learned: %s\n", BearPlanText(plan).c_str());
  }
  EXPECT_EQ(playthrough::Unshown({stage}, trace), std::vector<std::string>{});
  EXPECT_EQ(ModesAfterTheWoodBegins(trace), playthrough::Modes({stage}));
  EXPECT_EQ(run->TraceLinesStartingWith("missing "), std::vector<std::string>{});
  EXPECT_EQ(run->TraceLinesStartingWith("script gave up"), std::vector<std::string>{});
  const std::vector<int> scores = playthrough::ScoresInTheUserFile(run->Home() + "/paper_user.ini");
  EXPECT_EQ(scores, (std::vector<int>{25, games == Games::Won ? 30 : 20, 25, 25, 25}));
  for (const char* shot : {"bear", "beargame", "bearchoice"}) {
    RgbImage image;
    EXPECT_TRUE(ReadShotPng(run->Path(std::string(shot) + ".png"), image)) << shot;
  }
}

INSTANTIATE_TEST_SUITE_P(Games, BearStage,
                         ::testing::Values(BearStageCase{"Won", Games::Won}, BearStageCase{"Lost", Games::Lost}),
                         [](const ::testing::TestParamInfo<BearStageCase>& p) { return p.param.name; });

}  // namespace
