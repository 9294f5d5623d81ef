// The whole program played through headless, as a child plays it, once
// winning every mini game and once losing each: the trace shows every
// stage's modes and sounds in order and nothing missing, the user file
// keeps the scores the games earned, the ending video is the one they
// choose, and every stage's shot was taken.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "tests/e2e/playthrough.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_run.h"

namespace {

using playthrough::Games;
using playthrough::Way;

struct Playthrough {
  const char* name;
  Games games;
  Way way;
};
void PrintTo(const Playthrough& p, std::ostream* os) { *os << p.name; }

class PlaythroughRun : public ::testing::TestWithParam<Playthrough> {};

// A hawk plan learned from nothing takes about ten runs, one stand and walk
// of its chick a run; the other games learn in one or two.
constexpr int kLearningRuns = 16;

TEST_P(PlaythroughRun, EveryStageShowsInTheTraceAndTheScoresChooseTheEnding) {
  // A run whose known plans no longer win its games learns from its trace
  // and runs again, and says what to keep.
  playthrough::Plans plans = playthrough::KnownPlans();
  std::unique_ptr<ProgramRun> last;
  std::vector<playthrough::Stage> stages;
  std::string shots;
  std::vector<std::string> trace;
  for (int attempt = 0; attempt < kLearningRuns; ++attempt) {
    last = std::make_unique<ProgramRun>();
    ProgramRun& run = *last;
    ASSERT_TRUE(run.HasTree());
    stages = playthrough::Stages(GetParam().games, GetParam().way, plans);
    shots = run.Path("");
    // The program ends by itself after the ending video.
    ASSERT_EQ(run.Run(playthrough::Script(stages, shots), {}, 200), 0);
    trace = run.Trace();
    if (playthrough::Unshown(stages, trace).empty() || GetParam().games == Games::Lost) break;
    if (!playthrough::Learn(trace, plans)) break;
    std::printf("the known plans no longer win every game; learned:\n%s\n", playthrough::PlansText(plans).c_str());
  }
  ProgramRun& run = *last;
  EXPECT_EQ(playthrough::ModeLines(trace), playthrough::Modes(stages));
  EXPECT_EQ(playthrough::Unshown(stages, trace), std::vector<std::string>{});
  EXPECT_EQ(run.TraceLinesStartingWith("missing "), std::vector<std::string>{});
  // Each document the PDF printer accepted is a file of its own.
  size_t pdfs = 0;
  if (std::filesystem::exists(run.Prints())) {
    for (const auto& e : std::filesystem::directory_iterator(run.Prints())) pdfs += e.path().extension() == ".pdf";
  }
  EXPECT_EQ(pdfs, run.TraceLinesStartingWith("print ").size());
  EXPECT_GT(pdfs, 0u);
  EXPECT_EQ(playthrough::ScoresInTheUserFile(run.Home() + "/paper_user.ini"),
            playthrough::FinalScores(GetParam().games, GetParam().way));
  for (const auto& st : stages) {
    if (st.shot.empty()) continue;
    RgbImage image;
    EXPECT_TRUE(ReadShotPng(shots + st.shot + ".png", image)) << st.name;
  }
  if (const char* keep = std::getenv("VELMORA_KEEP_PLAYTHROUGH"); keep && *keep) {
    const std::string to = std::string(keep) + "/" + GetParam().name;
    std::filesystem::create_directories(to);
    for (const auto& e : std::filesystem::directory_iterator(shots)) {
      if (e.is_regular_file()) {
        std::filesystem::copy_file(e.path(), to + "/" + e.path().filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, PlaythroughRun,
                         ::testing::Values(Playthrough{"TheShortWay", Games::Won, Way::Short},
                                           Playthrough{"EveryGameWon", Games::Won, Way::Whole},
                                           Playthrough{"EveryGameLost", Games::Lost, Way::Whole}),
                         [](const ::testing::TestParamInfo<Playthrough>& p) { return p.param.name; });

}  // namespace
