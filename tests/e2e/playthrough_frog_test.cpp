// The pond's stage of the whole playthrough on its own, from a user whose
// saved scene is the pond: the stage's lines in order, its modes and no
// others, nothing missing, and the frog's score the round leaves. The
// visit draws its game from the clock at entry, so entering 40 ms later
// draws the other one; each is played won (the plan learned from the run
// until it wins) and lost.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/e2e/playthrough.h"
#include "tests/support/program_run.h"
#include "tests/support/user_file_bytes.h"

namespace {

using playthrough::FrogPlan;
using playthrough::Games;
using playthrough::Stage;
using playthrough::Way;

struct FrogStageCase {
  const char* name;
  int enterAfterMs;
  const char* game;
  Games games;
};
void PrintTo(const FrogStageCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<ProgramRun> PondRun() {
  auto run = std::make_unique<ProgramRun>();
  if (!run->HasTree()) return run;
  std::vector<uint8_t> user = userbytes::OneNewUserFile("anna");
  userbytes::Put16(user, 16 + 62, ModeFrog);  // savedMode
  run->WriteUserFile(user);
  return run;
}

// Through the start screen by the game button into the saved scene.
Stage IntoThePond(int enterAfterMs) {
  return {"into the pond",
          "wait " + std::to_string(enterAfterMs) + "\n" + steps::kStopTheStartTour + steps::kFirstListedName +
              steps::kGameButton,
          {playthrough::Mode(ModeLogoVideo), playthrough::Mode(ModeIntroVideo), playthrough::Mode(ModeStartVideo),
           playthrough::Mode(ModeStart), playthrough::Mode(ModeFrog)},
          ""};
}

bool Contains(const std::vector<std::string>& trace, const std::string& line) {
  return std::find(trace.begin(), trace.end(), line) != trace.end();
}

class FrogStage : public ::testing::TestWithParam<FrogStageCase> {};

TEST_P(FrogStage, ShowsItsLinesAndModesAndLeavesTheRoundsScore) {
  const FrogStageCase& c = GetParam();
  FrogPlan plan{c.game, {}};
  std::unique_ptr<ProgramRun> run;
  std::vector<std::string> trace;
  std::vector<Stage> stages;
  const std::string won = playthrough::Sound(kGameWonEffect);
  for (int attempt = 0; attempt < 6; ++attempt) {
    run = PondRun();
    ASSERT_TRUE(run->HasTree());
    stages = {IntoThePond(c.enterAfterMs), playthrough::FrogScene(c.games, Way::Whole, plan)};
    ASSERT_EQ(run->Run(playthrough::Script(stages, run->Path("")) + "quit\n", {}, 240), 0);
    trace = run->Trace();
    ASSERT_EQ(playthrough::frogplan::FirstRound(trace).game, c.game);
    if (c.games == Games::Lost || Contains(trace, won)) break;
    if (!playthrough::LearnFrogPlan(trace, plan)) break;
    std::printf("plan learned: %s\n", playthrough::FrogPlanText(plan).c_str());
  }
  EXPECT_EQ(playthrough::Unshown(stages, trace), std::vector<std::string>{});
  EXPECT_EQ(playthrough::ModeLines(trace), playthrough::Modes(stages));
  EXPECT_EQ(run->TraceLinesStartingWith("missing "), std::vector<std::string>{});
  const int frog = c.games == Games::Won ? 30 : 20;
  EXPECT_EQ(playthrough::ScoresInTheUserFile(run->Home() + "/paper_user.ini"),
            (std::vector<int>{25, 25, frog, 25, 25}));
  for (const char* shot : {"frog.png", "froggame.png"}) {
    EXPECT_TRUE(std::filesystem::exists(run->Path(shot))) << shot;
  }
}

INSTANTIATE_TEST_SUITE_P(Games, FrogStage,
                         ::testing::Values(FrogStageCase{"TheFliesWon", 10000, "flies", Games::Won},
                                           FrogStageCase{"TheFliesLost", 10000, "flies", Games::Lost},
                                           FrogStageCase{"TheHaresWon", 10040, "hares", Games::Won},
                                           FrogStageCase{"TheHaresLost", 10040, "hares", Games::Lost}),
                         [](const ::testing::TestParamInfo<FrogStageCase>& p) { return p.param.name; });

}  // namespace
