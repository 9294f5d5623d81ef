// The fox scene's stage of the playthrough played alone: the nest's story,
// its question into the lesson and back, the monkey game won or lost, the
// replay declined and the walk on into the goose scene. A game to be won
// starts from the known plan and, lost, learns from the run and plays again.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/e2e/playthrough_stage_run.h"

namespace {

using playthrough::Games;

struct FoxRun {
  const char* name;
  Games games;
  int onTheStartScreenMs;  // a later start: other random values
};
void PrintTo(const FoxRun& r, std::ostream* os) { *os << r.name; }

class FoxStage : public ::testing::TestWithParam<FoxRun> {};

TEST_P(FoxStage, ShowsItsStoriesTheLessonTheGameAndTheWayOn) {
  const Games games = GetParam().games;
  playthrough::FoxPlan plan = playthrough::KnownFoxPlan();
  std::unique_ptr<playthrough::StageRun> run;
  playthrough::Stage stage;
  for (int attempt = 0; attempt < 4; ++attempt) {
    run = std::make_unique<playthrough::StageRun>(ModeFox);
    ASSERT_TRUE(run->HasTree());
    stage = playthrough::FoxScene(games, playthrough::Way::Whole, plan);
    ASSERT_EQ(run->Play(stage, GetParam().onTheStartScreenMs), 0);
    if (games == Games::Lost || !playthrough::LearnFoxPlan(run->Trace(), plan)) break;
    std::printf("fox plan learned: %s\n", playthrough::FoxPlanText(plan).c_str());
  }
  const int fox = games == Games::Won ? 30 : 20;
  run->ExpectShown({stage}, ModeFox, {25, 25, 25, fox, 25});
}

// Started some seconds apart, the monkey game draws other swings and
// fox pauses; one of them is lost with the known plan and learns.
INSTANTIATE_TEST_SUITE_P(Runs, FoxStage,
                         ::testing::Values(FoxRun{"Won", Games::Won, 0}, FoxRun{"WonLater", Games::Won, 3711},
                                           FoxRun{"WonLaterStill", Games::Won, 6185}, FoxRun{"Lost", Games::Lost, 0}),
                         [](const ::testing::TestParamInfo<FoxRun>& p) { return p.param.name; });

}  // namespace
