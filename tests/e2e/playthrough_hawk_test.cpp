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
  run.WriteUserFile(userbytes::OneNewUserFile("anna"));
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

// A lost game as the trace tells it: chick 1 taken early, chick 0 on its
// second walk.
const std::vector<std::string> kLostGame = {
    "mode 3 0",
    "hawk game starts t=0",
    "hawk chick 0 stands x=100 t=0",
    "hawk chick 1 stands x=400 t=0",
    "hawk dives at chick 1 t=200",
    "hawk takes chick 1 t=1450",
    "hawk chick 0 walks x=100 to=300 t=2000",
    "hawk chick 0 stands x=300 t=4250",
    "hawk chick 0 walks x=300 to=100 t=6000",
    "hawk dives at chick 0 t=6500",
    "hawk takes chick 0 t=7125",
    "sound ..\\SoundEffect\\public\\E2-7sg.wav loop=0 music=0",
    "hawk game starts t=0",
    "hawk takes chick 0 t=100",
};

TEST(PlaythroughHawkPlan, TheFirstGameTellsTheLongestKnownWayAndWhereTheChickWasGoing) {
  playthrough::HawkPlan plan;
  ASSERT_TRUE(playthrough::LearnHawkPlan(kLostGame, plan));
  EXPECT_EQ(plan.chick, 0);
  EXPECT_EQ(plan.knownMs, 7125);
  ASSERT_EQ(plan.path.size(), 6u) << playthrough::HawkPlanText(plan);
  // Its walks' pace (200 px in 2250 ms) takes it on from where it was
  // taken to where it was going.
  EXPECT_EQ(plan.path[4].ms, 7125);
  EXPECT_EQ(plan.path[4].x, 200);
  EXPECT_EQ(plan.path[5].x, 100);
  EXPECT_EQ(plan.path[5].ms, 7125 + 1125);
  EXPECT_EQ(playthrough::HawkChickAt(plan.path, 3125), 200) << "half way on its first walk";
  EXPECT_EQ(playthrough::HawkChickAt(plan.path, 5000), 300) << "standing";
  EXPECT_EQ(playthrough::HawkChickAt(plan.path, 60000), 100) << "after its last walk it stands";
  // The same trace again teaches nothing more.
  EXPECT_FALSE(playthrough::LearnHawkPlan(kLostGame, plan));
  // A plan whose chick the trace puts elsewhere is another run's: replaced.
  playthrough::HawkPlan other{0, 90000, {{0, 500}}};
  EXPECT_TRUE(playthrough::LearnHawkPlan(kLostGame, other));
  EXPECT_EQ(other.knownMs, 7125);
  // A game won needs no more learning.
  std::vector<std::string> won = {kLostGame.begin(), kLostGame.begin() + 6};
  won.push_back("sound ..\\SoundEffect\\public\\E2-7sf.wav loop=0 music=0");
  EXPECT_FALSE(playthrough::LearnHawkPlan(won, other));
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
