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

// A run of the stage with `plan`, from the program's start to a while
// after the pond begins; `status` is the program's exit status.
std::unique_ptr<ProgramRun> RunTheStage(Games games, const BearPlan& plan, int* status = nullptr) {
  std::unique_ptr<ProgramRun> run = BearWoodRun();
  if (!run->HasTree()) return run;
  const playthrough::Stage stage = playthrough::BearScene(games, Way::Whole, plan);
  const int exit =
      run->Run(ToTheBearWood() + playthrough::Script({stage}, run->Path("")) + "wait 2000\nquit\n", {}, 240);
  if (status) *status = exit;
  return run;
}

// The trace of such a run.
std::vector<std::string> BearStageTrace(Games games, const BearPlan& plan) { return RunTheStage(games, plan)->Trace(); }

TEST_P(BearStage, ShowsItsLinesInOrderAndLeavesTheBearsScore) {
  const Games games = GetParam().games;
  BearPlan plan = playthrough::KnownBearPlan();
  std::unique_ptr<ProgramRun> run;
  std::vector<std::string> trace;
  for (int attempt = 0; attempt < 8; ++attempt) {
    int status = -1;
    run = RunTheStage(games, plan, &status);
    ASSERT_TRUE(run->HasTree());
    ASSERT_EQ(status, 0);
    trace = run->Trace();
    if (games == Games::Lost || !LearnBearPlan(trace, plan)) break;
    std::printf("bear plan learned: %s\n", BearPlanText(plan).c_str());
  }
  const playthrough::Stage stage = playthrough::BearScene(games, Way::Whole, plan);
  EXPECT_EQ(playthrough::Unshown({stage}, trace), std::vector<std::string>{});
  EXPECT_EQ(ModesAfterTheWoodBegins(trace), playthrough::Modes({stage}));
  EXPECT_EQ(run->TraceLinesStartingWith("missing "), std::vector<std::string>{});
  EXPECT_EQ(run->TraceLinesStartingWith("script gave up"), std::vector<std::string>{});
  const std::vector<int> scores = playthrough::ScoresInTheUserFile(run->Home() + "/paper_user.ini");
  EXPECT_EQ(scores, (std::vector<int>{25, games == Games::Won ? 30 : 20, 25, 25, 25}));
  // Every food is drawn as the learner foretells it, a period after the one before.
  unsigned before = 0;
  for (const std::string& line : run->TraceLinesStartingWith("bear item ")) {
    int kind = -1;
    unsigned at = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "bear item kind=%d at=%u", &kind, &at), 2) << line;
    EXPECT_EQ(kind, ForetoldBearKind(at)) << line;
    if (before) {
      EXPECT_EQ(at - before, unsigned(kBearItemPeriodMs)) << line;
    }
    before = at;
  }
  EXPECT_NE(before, 0u) << "no food fell";
  for (const char* shot : {"bear", "beargame", "bearchoice"}) {
    RgbImage image;
    EXPECT_TRUE(ReadShotPng(run->Path(std::string(shot) + ".png"), image)) << shot;
  }
}

// Relearns every lid timing of KnownBearLidDrops (run it by hand when the
// lids or the way into the game change, and paste what it prints): the
// game is won by plan up to each turn, then that turn's food is dropped
// into every other hole in turn, which ends the game, but tells whether
// the drop came in while the lid was open.
TEST(BearLids, DISABLED_EveryTurnAndHoleLearned) {
  BearPlan plan = playthrough::KnownBearPlan();
  for (int attempt = 0; attempt < 30 && LearnBearPlan(BearStageTrace(Games::Won, plan), plan); ++attempt) {
  }
  ASSERT_TRUE(BearGameWon(FirstBearGame(BearStageTrace(Games::Won, plan))));
  for (int turn = 0; turn < kBearGameTurns; ++turn) {
    for (int hole = 0; hole < kBearHoles; ++hole) {
      if (hole == plan.kinds[size_t(turn)]) continue;
      for (int shift = 0; shift < kBearDropWindowMs / kBearDropShiftMs; ++shift) {
        BearPlan probe = plan;
        probe.kinds.resize(size_t(turn) + 1);
        probe.kinds.back() = hole;
        const std::vector<std::string> game = FirstBearGame(BearStageTrace(Games::Won, probe));
        int drops = 0;
        std::string last;
        for (const std::string& l : game) {
          if (l.rfind("bear drop ", 0) == 0 && drops++ == turn) last = l;
        }
        // The last turn's drop comes after the time is up: none to learn.
        if (last.empty() || last.find(" on the lid") == std::string::npos) break;
        int& after = plan.dropAfterMs[size_t(turn)][size_t(hole)];
        after = (after + kBearDropShiftMs) % kBearDropWindowMs;
      }
    }
  }
  std::printf("%s\n", BearPlanText(plan).c_str());
}

INSTANTIATE_TEST_SUITE_P(Games, BearStage,
                         ::testing::Values(BearStageCase{"Won", Games::Won}, BearStageCase{"Lost", Games::Lost}),
                         [](const ::testing::TestParamInfo<BearStageCase>& p) { return p.param.name; });

}  // namespace
