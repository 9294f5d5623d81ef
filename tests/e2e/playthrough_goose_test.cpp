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
    stage = playthrough::GooseScene(games, plan);
    ASSERT_EQ(run->Play(stage, GetParam().onTheStartScreenMs), 0);
    if (games == Games::Lost || !playthrough::LearnGoosePlan(run->Trace(), plan)) break;
    std::printf("goose plan learned for %s: %zu moves\n", plan.start.c_str(), plan.moves.size());
  }
  run->ExpectShown(stage, ModeGoose, {25, 25, 25, 25, games == Games::Won ? 30 : 20});
}

INSTANTIATE_TEST_SUITE_P(Runs, GooseStage,
                         ::testing::Values(GooseRun{"Won", Games::Won, 0}, GooseRun{"WonLater", Games::Won, 4321},
                                           GooseRun{"Lost", Games::Lost, 0}),
                         [](const ::testing::TestParamInfo<GooseRun>& p) { return p.param.name; });

}  // namespace
