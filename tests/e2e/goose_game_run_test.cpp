// Whole headless runs into the goose game: a user saved in the goose scene
// plays on from the start screen, walks its story to the game's question,
// says yes, and wins the game by steering the gosling, or loses it, once by
// the clock and once by going back to the story through the game's menu.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "scenes2/goose_game_layout.h"
#include "tests/e2e/playthrough_goose.h"
#include "tests/support/goose_game_steps.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"
#include "tests/support/user_file_bytes.h"

namespace {

constexpr size_t kRecord = 16;
constexpr size_t kGooseScoreAt = kRecord + 24 + 2 * 4;
// Back in the scene, the window closed: the user file is written as the
// start screen's quit button writes it.
const std::string kBackAndClose = "wait 1000\nquit\n";

class GooseGameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run_.HasTree());
    WriteTheUserFile();
  }
  void WriteTheUserFile() const {
    std::vector<uint8_t> file = userbytes::OneNewUserFile("anna");
    userbytes::Put16(file, kRecord + 62, 15);  // saved in the goose scene
    ::mkdir(run_.Home().c_str(), 0755);
    std::ofstream(UserFile(), std::ios::binary).write(reinterpret_cast<const char*>(file.data()), long(file.size()));
  }
  std::string UserFile() const { return run_.Home() + "/paper_user.ini"; }
  int GooseScore() const {
    std::ifstream in(UserFile(), std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return b.size() > kGooseScoreAt + 1 ? b[kGooseScoreAt] | b[kGooseScoreAt + 1] << 8 : -1;
  }
  bool Sounded(const goose_game::SoundFile& s) const {
    return IndexOf(run_.Trace(), std::string("sound ") + s.folder + s.file + " loop=0 music=0") >= 0;
  }
  // From the start screen into the goose scene, through its story to the
  // game's question, and its game taken up.
  static std::string UpToTheGame() {
    return steps::kWaitThroughIntros + steps::kStopTheStartTour + steps::kFirstListedName + steps::kGameButton +
           "wait 1000\n" + steps::kUpToTheGooseGameQuestion + steps::kAnswerTheGooseGameYes;
  }
  static std::string IntoTheGame() { return UpToTheGame() + steps::kWaitThroughTheGooseHandOver; }
  ProgramRun run_;
};

// The pointer that wins is found by the playthrough's learner: the game of
// this run rehearsed from its start line.
TEST_F(GooseGameRun, TheGoslingPushesEveryLeafToItsPlaceAndTheGameIsWon) {
  playthrough::GoosePlan plan = playthrough::KnownGoosePlan();
  for (int attempt = 0; attempt < 3; ++attempt) {
    WriteTheUserFile();
    const std::string script =
        UpToTheGame() + playthrough::GoosePlanScript(plan, run_.Path("rack.png")) + "wait 2000\n" + kBackAndClose;
    ASSERT_EQ(run_.Run(script), 0);
    if (!playthrough::LearnGoosePlan(run_.Trace(), plan)) break;
  }
  const auto modes = run_.TraceLinesStartingWith("mode ");
  const int game = IndexOf(modes, "mode 15 1");
  ASSERT_GE(game, 0);
  EXPECT_EQ(IndexOf(modes, "mode 15 0", game), game + 1);
  EXPECT_TRUE(Sounded(goose_game::kSounds[goose_game::SoundWon]));
  EXPECT_FALSE(Sounded(goose_game::kSounds[goose_game::SoundLost]));
  EXPECT_TRUE(Sounded(goose_game::kSounds[goose_game::SoundRowFilled]));
  EXPECT_EQ(GooseScore(), 30);
  EXPECT_TRUE(run_.TraceLinesStartingWith("missing ").empty());
  RgbImage rack;
  ASSERT_TRUE(ReadShotPng(run_.Path("rack.png"), rack));
}

TEST_F(GooseGameRun, TheClockRunsOutAndTheGameIsLost) {
  const std::string script = IntoTheGame() + "move 300 300\nwait 20000\nshot " + run_.Path("pond.png") +
                             "\nmove 200 420\nwait 175000\n" + kBackAndClose;
  ASSERT_EQ(run_.Run(script), 0);
  const auto modes = run_.TraceLinesStartingWith("mode ");
  const int game = IndexOf(modes, "mode 15 1");
  ASSERT_GE(game, 0);
  EXPECT_EQ(IndexOf(modes, "mode 15 0", game), game + 1);  // back in the scene
  EXPECT_TRUE(Sounded(goose_game::kSounds[goose_game::SoundTimeUp]));
  EXPECT_TRUE(Sounded(goose_game::kSounds[goose_game::SoundLost]));
  EXPECT_FALSE(Sounded(goose_game::kSounds[goose_game::SoundWon]));
  EXPECT_EQ(GooseScore(), 20);
  EXPECT_TRUE(run_.TraceLinesStartingWith("missing ").empty());
  RgbImage pond;
  ASSERT_TRUE(ReadShotPng(run_.Path("pond.png"), pond));
}

TEST_F(GooseGameRun, BackToTheStoryThroughTheMenuLosesTheGame) {
  const std::string script = IntoTheGame() + "wait 3000\n" + steps::kLoseTheGooseGame + "wait 500\n" + kBackAndClose;
  ASSERT_EQ(run_.Run(script), 0);
  const auto modes = run_.TraceLinesStartingWith("mode ");
  const int game = IndexOf(modes, "mode 15 1");
  ASSERT_GE(game, 0);
  EXPECT_EQ(IndexOf(modes, "mode 15 0", game), game + 1);
  EXPECT_TRUE(Sounded(goose_game::kSounds[goose_game::SoundLost]));
  EXPECT_FALSE(Sounded(goose_game::kSounds[goose_game::SoundTimeUp]));
  EXPECT_EQ(GooseScore(), 20);
  EXPECT_TRUE(run_.TraceLinesStartingWith("missing ").empty());
}

}  // namespace
