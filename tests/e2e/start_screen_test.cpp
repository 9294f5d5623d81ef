// Whole runs through the start screen: a name typed and chosen reaches the
// user file byte for byte, and a second run finds it in the list and plays
// on from what the first run saved.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/goose_game_steps.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"
#include "tests/support/user_file_bytes.h"

namespace {

// Runs that walk through every scene, the whole goose story with them.
constexpr int kLongRunSeconds = 300;

// Stops the first visit's guided tour; then the game button, the first
// list row and the quit button of the start screen.
const std::string kAfterIntrosStopTheTour = steps::kWaitThroughIntros + steps::kStopTheStartTour;
using steps::kFirstListedName;
using steps::kFromTheGooseGameAndQuit;
using steps::kGameButton;
using steps::kLoseTheGooseGame;
using steps::kQuitButton;
using steps::kThroughTheGooseToItsGame;
using steps::kWalkHawkToFox;

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A u16 of the first record of a user file.
uint16_t RecordU16(const std::vector<uint8_t>& file, size_t offset) {
  const size_t at = 16 + offset;
  return at + 1 < file.size() ? uint16_t(file[at] | file[at + 1] << 8) : 0xFFFF;
}
constexpr size_t kScoresOffset = 24;
constexpr size_t kSavedModeOffset = 62;

class StartScreenRun : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run_.HasTree()); }
  std::string UserFile() const { return run_.Home() + "/paper_user.ini"; }
  ProgramRun run_;
};

TEST_F(StartScreenRun, ATypedNameChosenByTheGameButtonIsWrittenAsANewUser) {
  ASSERT_EQ(run_.Run(std::string(kAfterIntrosStopTheTour) + "type anna\n" + kGameButton + "wait 500\nquit\n"), 0);
  const auto modes = run_.TraceLinesStartingWith("mode ");
  const int start = IndexOf(modes, "mode 1 0");
  ASSERT_GE(start, 0);
  EXPECT_EQ(IndexOf(modes, "mode 3 0"), start + 1);
  // The window closed in the hawk scene, which kept its visit: the child at
  // its start, and the music slider where the sound manager reads it back,
  // one pixel left of where it was set.
  std::vector<uint8_t> kept = userbytes::OneNewUserFile("anna", 25);
  userbytes::Put32(kept, 16 + 152, 419);
  EXPECT_EQ(ReadAll(UserFile()), kept);
  EXPECT_TRUE(run_.TraceLinesStartingWith("missing ").empty());
}

TEST_F(StartScreenRun, ASecondRunListsTheUserAndPlaysOnFromTheSavedRecord) {
  // First run: anna walks through the first three scenes and the fox scene
  // into the goose scene, loses its game (25 - 5), walks on through the rest
  // of the goose story to the start screen and quits.
  std::string first = std::string(kAfterIntrosStopTheTour) + "type anna\n" + kGameButton + "wait 500\n" +
                      kWalkHawkToFox + steps::kThroughTheFoxToTheGoose + kThroughTheGooseToItsGame + kLoseTheGooseGame +
                      kFromTheGooseGameAndQuit + "wait 8000\n";
  ASSERT_EQ(run_.Run(first, {}, kLongRunSeconds), 0);
  {
    const std::vector<uint8_t> file = ReadAll(UserFile());
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(RecordU16(file, kScoresOffset + 2 * i), i == 4 ? 20 : 25) << i;
    EXPECT_EQ(RecordU16(file, kSavedModeOffset), 15);
    // Score sum 120: the low ending, then the program closes by itself.
    const auto modes = run_.TraceLinesStartingWith("mode ");
    const int ending = IndexOf(modes, "mode 27 0");
    ASSERT_GE(ending, 0);
    EXPECT_EQ(IndexOf(modes, "mode 28 0", ending), ending + 1);
  }

  // Second run: the name is picked from the list, not typed; the game
  // button goes to her saved scene and quit plays her ending, not a new
  // user's middle one.
  std::string second = std::string(kAfterIntrosStopTheTour) + kFirstListedName + kGameButton + "wait 500\n" +
                       steps::kThroughTheGooseAndQuit + "wait 8000\n";
  ASSERT_EQ(run_.Run(second), 0);
  const auto modes = run_.TraceLinesStartingWith("mode ");
  const int start = IndexOf(modes, "mode 1 0");
  ASSERT_GE(start, 0);
  EXPECT_EQ(IndexOf(modes, "mode 15 0"), start + 1);
  EXPECT_GE(IndexOf(modes, "mode 27 0"), start + 1);
  EXPECT_EQ(IndexOf(modes, "mode 26 0"), -1);
  EXPECT_EQ(RecordU16(ReadAll(UserFile()), kScoresOffset + 8), 20);
  EXPECT_TRUE(run_.TraceLinesStartingWith("missing ").empty());
}

TEST_F(StartScreenRun, TheGameButtonResumesTheSceneLeftInTheLastRun) {
  // First run: anna walks from the hawk scene through the fox scene into the
  // goose scene, goes home and quits.
  const std::string first = std::string(kAfterIntrosStopTheTour) + "type anna\n" + kGameButton + "wait 500\n" +
                            kWalkHawkToFox + steps::kThroughTheFoxToTheGoose + steps::kThroughTheGooseAndQuit +
                            "wait 8000\n";
  ASSERT_EQ(run_.Run(first, {}, kLongRunSeconds), 0);
  ASSERT_GE(IndexOf(run_.TraceLinesStartingWith("mode "), "mode 15 0"), 0);
  // Second run: picked from the list, the game button goes straight to the goose.
  const std::string second = std::string(kAfterIntrosStopTheTour) + kFirstListedName + kGameButton + "wait 500\nquit\n";
  ASSERT_EQ(run_.Run(second), 0);
  const auto modes = run_.TraceLinesStartingWith("mode ");
  const int start = IndexOf(modes, "mode 1 0");
  ASSERT_GE(start, 0);
  ASSERT_LT(size_t(start + 1), modes.size());
  EXPECT_EQ(modes[size_t(start + 1)], "mode 15 0");
}

TEST_F(StartScreenRun, TheHostGreetsAndRestingOnAButtonSpeaksItsName) {
  const std::string shot = run_.Path("start.png");
  ASSERT_EQ(run_.Run(std::string(kAfterIntrosStopTheTour) + "move 542 250\nwait 800\nshot " + shot + "\nquit\n"), 0);
  EXPECT_EQ(run_.TraceLinesStartingWith("sound ..\\wav\\demouser\\sc_03.wav").size(), 1u);   // the greeting
  EXPECT_EQ(run_.TraceLinesStartingWith("sound ..\\wav\\demouser\\sc_06c.wav").size(), 1u);  // teach
  EXPECT_EQ(run_.TraceLinesStartingWith("sound ..\\wav\\demouser\\main.wav loop=1 music=1").size(), 1u);
  EXPECT_TRUE(run_.TraceLinesStartingWith("missing ").empty());
}

}  // namespace
