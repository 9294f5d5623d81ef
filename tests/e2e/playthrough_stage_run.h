// One stage of the playthrough played alone, headless: a user saved in the
// stage's scene comes back to it from the start screen, the stage's script
// runs, then the window closes. What the trace must show is the stage's
// own rows. `VELMORA_KEEP_STAGE=dir` keeps the run's trace and shots.
#pragma once
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/playthrough.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_run.h"
#include "tests/support/user_file_bytes.h"

namespace playthrough {

class StageRun {
 public:
  // A new user whose saved scene is `mode` (a second-series scene starts
  // where its walker stood last, at its left end).
  explicit StageRun(int mode) : run_(std::make_unique<ProgramRun>()) {
    if (!run_->HasTree()) return;
    std::vector<uint8_t> file = userbytes::OneNewUserFile("anna");
    userbytes::Put16(file, 16 + 62, uint16_t(mode));
    run_->WriteUserFile(file);
  }
  bool HasTree() const { return run_->HasTree(); }

  // The stage's script from the start screen's game button; 0 when the
  // program ended as a window close ends it.
  // `onTheStartScreenMs` longer on the start screen starts the scene later.
  int Play(const Stage& stage, int onTheStartScreenMs = 0, int limitSeconds = 200) {
    return Play(std::vector<Stage>{stage}, onTheStartScreenMs, limitSeconds);
  }
  // Stages one after another, from the first one's scene.
  int Play(const std::vector<Stage>& stages, int onTheStartScreenMs = 0, int limitSeconds = 200) {
    const std::string into = steps::kWaitThroughIntros + steps::kStopTheStartTour + Wait(onTheStartScreenMs + 100) +
                             steps::kFirstListedName + steps::kGameButton + Wait(500);
    // The stage ends on its way into the next screen: until that comes.
    std::string last;
    for (const std::string& m : Modes(stages)) last = m;
    const std::string next = last.empty() ? "" : Until(last);
    const int code = run_->Run(into + Script(stages, run_->Path("")) + next + Wait(1000) + "quit\n", {}, limitSeconds);
    Keep(stages.front().name);
    return code;
  }

  // What every stage played alone must show: its rows in order, its modes
  // from the scene's own on, nothing missing, the scores, its shot.
  void ExpectShown(const std::vector<Stage>& stages, int mode, const std::vector<int>& scores) const {
    EXPECT_EQ(Unshown(stages, Trace()), std::vector<std::string>{});
    std::vector<std::string> modes = {Mode(mode)};
    for (const std::string& m : Modes(stages)) modes.push_back(m);
    EXPECT_EQ(ModesFrom(mode), modes);
    EXPECT_EQ(Missing(), std::vector<std::string>{});
    EXPECT_EQ(Scores(), scores);
    for (const Stage& stage : stages) {
      RgbImage shot;
      EXPECT_TRUE(ReadShotPng(ShotPath(stage.shot), shot)) << stage.shot;
    }
  }

  std::vector<std::string> Trace() const { return run_->Trace(); }
  std::vector<std::string> Missing() const { return run_->TraceLinesStartingWith("missing "); }
  // The mode lines from the first that enters `mode` on.
  std::vector<std::string> ModesFrom(int mode) const {
    const std::vector<std::string> all = ModeLines(Trace());
    size_t i = 0;
    while (i < all.size() && all[i] != Mode(mode)) ++i;
    return std::vector<std::string>(all.begin() + long(i), all.end());
  }
  std::vector<int> Scores() const { return ScoresInTheUserFile(UserFile()); }
  std::string ShotPath(const std::string& shot) const { return run_->Path(shot + ".png"); }

 private:
  std::string UserFile() const { return run_->Home() + "/paper_user.ini"; }
  void Keep(const std::string& name) const {
    const char* keep = std::getenv("VELMORA_KEEP_STAGE");
    if (!keep || !*keep) return;
    std::string folder = name;
    for (char& c : folder) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    const std::string to = std::string(keep) + "/" + folder;
    std::filesystem::create_directories(to);
    for (const auto& e : std::filesystem::directory_iterator(run_->Path(""))) {
      if (e.is_regular_file()) {
        std::filesystem::copy_file(e.path(), to + "/" + e.path().filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
      }
    }
  }

  std::unique_ptr<ProgramRun> run_;
};

// A stage played alone, its games won or lost, from a later start (other
// random values) when `onTheStartScreenMs` says so.
struct StageTry {
  const char* name;
  Games games;
  int onTheStartScreenMs;
};
inline void PrintTo(const StageTry& t, std::ostream* os) { *os << t.name; }
inline std::string StageTryName(const ::testing::TestParamInfo<StageTry>& p) { return p.param.name; }

// Plays the stages `make(plan)` gives from a user saved in `mode`, again
// while `learn` takes something into the plan from a run's trace (at most
// `runs` times); gives the last run and its stages.
template <class Plan, class Make, class Learn>
std::unique_ptr<StageRun> PlayLearning(int mode, int onTheStartScreenMs, Plan& plan, Make make, Learn learn,
                                       std::vector<Stage>* stages, int runs = 4) {
  std::unique_ptr<StageRun> run;
  for (int attempt = 0; attempt < runs; ++attempt) {
    run = std::make_unique<StageRun>(mode);
    if (!run->HasTree()) return nullptr;
    *stages = make(plan);
    if (run->Play(*stages, onTheStartScreenMs) != 0) return nullptr;
    if (!learn(run->Trace(), plan)) break;
  }
  return run;
}

}  // namespace playthrough
