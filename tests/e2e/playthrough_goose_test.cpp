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

using namespace playthrough;

class GooseStage : public ::testing::TestWithParam<StageTry> {};

TEST_P(GooseStage, ShowsItsStoriesTheLessonTheGameAndTheWayHome) {
  const Games games = GetParam().games;
  GoosePlan plan = KnownGoosePlan();
  std::vector<Stage> stages;
  const auto run = PlayLearning(
      ModeGoose, GetParam().onTheStartScreenMs, plan,
      [games](const GoosePlan& p) { return std::vector<Stage>{GooseScene(games, Way::Whole, p)}; },
      [games](const std::vector<std::string>& trace, GoosePlan& p) {
        if (games == Games::Lost || !LearnGoosePlan(trace, p)) return false;
        std::printf("goose plan learned for %s: %zu moves\n", p.start.c_str(), p.moves.size());
        return true;
      },
      &stages, 3);
  ASSERT_TRUE(run);
  run->ExpectShown(stages, ModeGoose, {25, 25, 25, 25, games == Games::Won ? 30 : 20});
}

INSTANTIATE_TEST_SUITE_P(Runs, GooseStage,
                         ::testing::Values(StageTry{"Won", Games::Won, 0}, StageTry{"WonLater", Games::Won, 4321},
                                           StageTry{"Lost", Games::Lost, 0}),
                         StageTryName);

// The fox stage before the goose's, as in the whole way: the monkey game
// draws the random numbers first, so the goose game starts from a source
// already seeded, and from another place whenever the fox's plan changes.
TEST(FoxThenGooseStages, BothGamesWonByWhatTheRunsTeach) {
  Plans plans = KnownPlans();
  std::vector<Stage> stages;
  const auto run = PlayLearning(
      ModeFox, 3711, plans,
      [](const Plans& p) {
        return std::vector<Stage>{FoxScene(Games::Won, Way::Whole, p.fox), GooseScene(Games::Won, Way::Whole, p.goose)};
      },
      [](const std::vector<std::string>& trace, Plans& p) {
        if (!Learn(trace, p)) return false;
        std::printf("plans learned: %s, the goose game for %s\n", FoxPlanText(p.fox).c_str(), p.goose.start.c_str());
        return true;
      },
      &stages);
  ASSERT_TRUE(run);
  run->ExpectShown(stages, ModeFox, {25, 25, 25, 30, 30});
}

}  // namespace
