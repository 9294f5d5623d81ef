// The fox scene's stage of the playthrough played alone: the nest's story,
// its question into the lesson and back, the monkey game won or lost, the
// replay declined and the walk on into the goose scene. A game to be won
// starts from the known plan and, lost, learns from the run and plays again.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/e2e/playthrough_stage_run.h"

namespace {

using namespace playthrough;

class FoxStage : public ::testing::TestWithParam<StageTry> {};

TEST_P(FoxStage, ShowsItsStoriesTheLessonTheGameAndTheWayOn) {
  const Games games = GetParam().games;
  FoxPlan plan = KnownFoxPlan();
  std::vector<Stage> stages;
  const auto run = PlayLearning(
      ModeFox, GetParam().onTheStartScreenMs, plan,
      [games](const FoxPlan& p) { return std::vector<Stage>{FoxScene(games, Way::Whole, p)}; },
      [games](const std::vector<std::string>& trace, FoxPlan& p) {
        if (games == Games::Lost || !LearnFoxPlan(trace, p)) return false;
        std::printf("fox plan learned: %s\n", FoxPlanText(p).c_str());
        return true;
      },
      &stages);
  ASSERT_TRUE(run);
  run->ExpectShown(stages, ModeFox, {25, 25, 25, games == Games::Won ? 30 : 20, 25});
}

// Started some seconds apart, the monkey game draws other swings and fox
// pauses: the later two are lost with the known plan and learn.
INSTANTIATE_TEST_SUITE_P(Runs, FoxStage,
                         ::testing::Values(StageTry{"Won", Games::Won, 0}, StageTry{"WonLater", Games::Won, 3711},
                                           StageTry{"WonLaterStill", Games::Won, 6185},
                                           StageTry{"Lost", Games::Lost, 0}),
                         StageTryName);

}  // namespace
