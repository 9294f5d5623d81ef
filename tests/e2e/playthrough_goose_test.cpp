// The goose scene's stage of the playthrough played alone: the stork's
// story and its question into the lesson and back, the goose game won or
// lost, the replay declined, the final panel passed by and on to the
// world's end, which leads home. A game to be won starts from the known
// plan; lost, its start line in the trace is rehearsed in this process and
// the run plays again with the pointer that won the rehearsal.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/e2e/playthrough_stage_run.h"

namespace {

using playthrough::Games;

struct GooseRun {
  const char* name;
  Games games;
  int onTheStartScreenMs;  // a later start: another game
};
void PrintTo(const GooseRun& r, std::ostream* os) { *os << r.name; }

class GooseStage : public ::testing::TestWithParam<GooseRun> {};

TEST_P(GooseStage, ShowsItsStoriesTheLessonTheGameAndTheWayHome) {
  const Games games = GetParam().games;
  playthrough::GoosePlan plan = playthrough::KnownGoosePlan();
  std::unique_ptr<playthrough::StageRun> run;
  playthrough::Stage stage;
  for (int attempt = 0; attempt < 3; ++attempt) {
    run = std::make_unique<playthrough::StageRun>(ModeGoose);
    ASSERT_TRUE(run->HasTree());
    stage = playthrough::GooseScene(games, playthrough::Way::Whole, plan);
    ASSERT_EQ(run->Play(stage, GetParam().onTheStartScreenMs), 0);
    if (games == Games::Lost || !playthrough::LearnGoosePlan(run->Trace(), plan)) break;
    std::printf("goose plan learned for %s: %zu moves\n", plan.start.c_str(), plan.moves.size());
  }
  run->ExpectShown({stage}, ModeGoose, {25, 25, 25, 25, games == Games::Won ? 30 : 20});
}

INSTANTIATE_TEST_SUITE_P(Runs, GooseStage,
                         ::testing::Values(GooseRun{"Won", Games::Won, 0}, GooseRun{"WonLater", Games::Won, 4321},
                                           GooseRun{"Lost", Games::Lost, 0}),
                         [](const ::testing::TestParamInfo<GooseRun>& p) { return p.param.name; });

// The fox stage before the goose's, as in the whole way: the monkey game
// draws the random numbers first, so the goose game starts from a source
// already seeded, and from another place whenever the fox's plan changes.
TEST(FoxThenGooseStages, BothGamesWonByWhatTheRunsTeach) {
  playthrough::Plans plans = playthrough::KnownPlans();
  std::unique_ptr<playthrough::StageRun> run;
  std::vector<playthrough::Stage> stages;
  for (int attempt = 0; attempt < 4; ++attempt) {
    run = std::make_unique<playthrough::StageRun>(ModeFox);
    ASSERT_TRUE(run->HasTree());
    stages = {playthrough::FoxScene(Games::Won, playthrough::Way::Whole, plans.fox),
              playthrough::GooseScene(Games::Won, playthrough::Way::Whole, plans.goose)};
    ASSERT_EQ(run->Play(stages, 3711), 0);
    if (!playthrough::Learn(run->Trace(), plans)) break;
    std::printf("plans learned: %s, the goose game for %s\n", playthrough::FoxPlanText(plans.fox).c_str(),
                plans.goose.start.c_str());
  }
  run->ExpectShown(stages, ModeFox, {25, 25, 25, 30, 30});
}

}  // namespace
