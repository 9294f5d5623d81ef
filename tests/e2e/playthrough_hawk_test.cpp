// The farmyard's stage of the whole playthrough on its own: a new user
// starts in the farmyard, the stage's script runs, and the run ends in
// the wood. The game is won by the plan (relearned from the run's own
// trace while it loses, as the whole playthrough does) and lost the
// other way; the trace shows the stage's lines in order, the modes are
// the stage's, nothing is missing, and the farmyard's score is kept.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/e2e/playthrough.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"
#include "tests/support/user_file_bytes.h"

namespace {

using playthrough::Games;
using playthrough::Way;

struct HawkRunResult {
  std::vector<std::string> trace;
  std::vector<std::string> saved;
  std::vector<std::string> missing;
  std::string shots;
  bool shotsTaken = false;
};

HawkRunResult RunTheStage(const playthrough::Stage& stage) {
  HawkRunResult r;
  ProgramRun run;
  if (!run.HasTree()) return r;
  std::filesystem::create_directories(run.Home());
  const std::vector<uint8_t> user = userbytes::OneNewUserFile("anna");
  std::ofstream(run.Home() + "/paper_user.ini", std::ios::binary)
      .write(reinterpret_cast<const char*>(user.data()), std::streamsize(user.size()));
  r.shots = run.Path("");
  const std::string script = steps::kWaitThroughIntros + steps::kStopTheStartTour + steps::kFirstListedName +
                             steps::kGameButton + playthrough::Script({stage}, r.shots) + "quit\n";
  EXPECT_EQ(run.Run(script, {}, 240), 0);
  r.trace = run.Trace();
  r.saved = run.TraceLinesStartingWith("user saved mode=3 ");
  r.missing = run.TraceLinesStartingWith("missing ");
  RgbImage image;
  r.shotsTaken = ReadShotPng(r.shots + stage.shot + ".png", image);
  if (const char* keep = std::getenv("VELMORA_KEEP_SHOTS"); keep && *keep) {
    for (const auto& e : std::filesystem::directory_iterator(r.shots)) {
      if (e.is_regular_file()) {
        std::filesystem::copy_file(e.path(), std::filesystem::path(keep) / e.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
      }
    }
  }
  return r;
}

void ExpectTheStageShown(const playthrough::Stage& stage, const HawkRunResult& r, const char* scores) {
  EXPECT_EQ(playthrough::Unshown({stage}, r.trace), std::vector<std::string>{});
  std::vector<std::string> modes = {playthrough::Mode(ModeLogoVideo), playthrough::Mode(ModeIntroVideo),
                                    playthrough::Mode(ModeStartVideo), playthrough::Mode(ModeStart),
                                    playthrough::Mode(ModeHawk)};
  for (const std::string& m : playthrough::Modes({stage})) modes.push_back(m);
  EXPECT_EQ(playthrough::ModeLines(r.trace), modes);
  EXPECT_EQ(r.missing, std::vector<std::string>{});
  ASSERT_FALSE(r.saved.empty());
  EXPECT_NE(r.saved.back().find(std::string("scores=") + scores), std::string::npos) << r.saved.back();
  EXPECT_TRUE(r.shotsTaken);
}

TEST(PlaythroughHawkStage, TheGameWonByThePlanLearnedFromTheTrace) {
  playthrough::HawkPlan plan = playthrough::KnownHawkPlan();
  HawkRunResult r;
  for (int attempt = 0; attempt < 16; ++attempt) {
    r = RunTheStage(playthrough::HawkScene(Games::Won, Way::Whole, plan));
    ASSERT_FALSE(r.trace.empty());
    if (!playthrough::LearnHawkPlan(r.trace, plan)) break;
    std::printf("hawk plan learned (%d): %s\n", attempt + 1, playthrough::HawkPlanText(plan).c_str());
  }
  ExpectTheStageShown(playthrough::HawkScene(Games::Won, Way::Whole, plan), r, "30,");
}

TEST(PlaythroughHawkStage, TheGameLost) {
  const playthrough::Stage stage = playthrough::HawkScene(Games::Lost, Way::Whole);
  ExpectTheStageShown(stage, RunTheStage(stage), "20,");
}

}  // namespace
