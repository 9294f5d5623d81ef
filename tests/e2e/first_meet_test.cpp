// What a person meets first, in whole headless runs: prompts that can never
// be answered end instead of repeating, a tree without the program's data
// says how to make one, play is kept on any close, relative paths mean the
// folder the program was started in, and settings that cannot be used are
// refused before anything starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/strings_file.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// How the trace writes a text: its line breaks as "\n" and "\r".
std::string Traced(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
  return out;
}

class FirstMeet : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run_.HasTree()); }
  // These runs change the tree: each works on a copy of its own.
  void RemoveMedium() {
    ASSERT_TRUE(run_.UseOwnTree());
    std::filesystem::remove(run_.Tree() + "/paperres/teach/InsPath.dat");
  }
  std::string DiscPrompt() const {
    const std::string bytes = ReadText(run_.Tree() + "/bin/VelStr.txt");
    return ParseStringsFile(std::vector<uint8_t>(bytes.begin(), bytes.end())).insertDiscText;
  }
  std::vector<std::string> Messages() const { return run_.TraceLinesStartingWith("message "); }
  std::string Output() const { return ReadText(run_.Path("stdout.txt")); }
  ProgramRun run_;
};

TEST_F(FirstMeet, AQuestionAskedAgainAfterTheAnswersRanOutIsAnsweredCancel) {
  RemoveMedium();
  const std::string asked = "message Velmora | " + Traced(DiscPrompt());
  struct Case {
    const char* answers;
    std::vector<std::string> replies;
  };
  const Case kCases[] = {
      {"", {"ok", "cancel"}},
      {"ok,ok", {"ok", "ok", "cancel"}},
      {"cancel", {"cancel"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.answers);
    ASSERT_EQ(run_.Run("wait 100\n", {{"VELMORA_ANSWERS", c.answers}}, 30), 0);
    std::vector<std::string> expected;
    for (const std::string& r : c.replies) expected.push_back(asked + " -> " + r);
    EXPECT_EQ(Messages(), expected);
    EXPECT_TRUE(run_.TraceLinesStartingWith("mode ").empty());  // ended before the window
  }
}

TEST_F(FirstMeet, ATreeWithoutItsStringsFileGetsOneLineOnStderrAndTheBuiltInPrompt) {
  RemoveMedium();
  std::filesystem::remove(run_.Tree() + "/bin/VelStr.txt");
  ASSERT_EQ(run_.Run("wait 100\n", {}, 30), 0);
  const std::string prompt = "message Velmora | " + Traced(kInsertDiscFallback);
  const std::vector<std::string> expected = {"message Velmora | Can't find file VelStr.txt! -> ok", prompt + " -> ok",
                                             prompt + " -> cancel"};
  EXPECT_EQ(Messages(), expected);
  const std::string out = Output();
  EXPECT_NE(out.find(run_.Tree()), std::string::npos) << out;
  EXPECT_NE(out.find("velmora-demodata " + run_.Tree()), std::string::npos) << out;
}

TEST_F(FirstMeet, AFolderThatIsNoTreeIsNamedWithHowToMakeOne) {
  const std::string empty = run_.Path("empty");
  std::filesystem::create_directories(empty);
  EXPECT_EQ(run_.Run("wait 100\n", {{"VELMORA_DATA", empty}}, 30), 1);
  const std::string out = Output();
  EXPECT_NE(out.find("velmora-demodata " + empty), std::string::npos) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

TEST_F(FirstMeet, PlayReachesTheUserFileWhenTheProgramIsClosed) {
  // Anna walks from the hawk scene through the bear and frog scenes into the
  // fox scene and closes the program there: the fox is her scene to resume,
  // as if she had gone home and quit.
  const std::string script = steps::kWaitThroughIntros + steps::kStopTheStartTour + "type anna\n" +
                             steps::kGameButton + "wait 500\n" + steps::kWalkHawkToFox + "quit\n";
  ASSERT_EQ(run_.Run(script), 0);
  ASSERT_GE(IndexOf(run_.TraceLinesStartingWith("mode "), "mode 12 0"), 0);
  const std::string file = ReadText(run_.Home() + "/paper_user.ini");
  ASSERT_EQ(file.size(), 16u + 172u);
  EXPECT_EQ(file.substr(16 + 2, 4), "anna");
  EXPECT_EQ(uint8_t(file[16 + 62]), 12);  // savedMode: the fox scene
}

TEST_F(FirstMeet, RelativePathsMeanTheFolderTheProgramWasStartedIn) {
  ASSERT_TRUE(run_.UseOwnTree());  // at "tree" in the folder the program starts in
  const std::string dir = run_.Path("");
  std::ofstream(run_.Path("my.script")) << steps::kWaitThroughIntros << "shot here.png\nquit\n";
  const std::string cmd = "cd '" + dir +
                          "' && VELMORA_HEADLESS=1 VELMORA_DATA=tree VELMORA_HOME=home "
                          "VELMORA_SCRIPT=my.script VELMORA_TRACE=trace.txt timeout 60 " VELMORA_BINARY
                          " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_GE(IndexOf(run_.TraceLinesStartingWith("mode "), "mode 1 0"), 0);
  EXPECT_TRUE(std::filesystem::exists(run_.Path("here.png")));
  EXPECT_TRUE(std::filesystem::exists(run_.Home() + "/paper_user.ini"));
  EXPECT_FALSE(std::filesystem::exists(run_.Tree() + "/bin/trace.txt"));
  EXPECT_FALSE(std::filesystem::exists(run_.Tree() + "/bin/here.png"));
}

TEST_F(FirstMeet, SettingsThatCannotBeUsedAreRefusedWithExitCodeTwo) {
  struct Case {
    const char* name;
    const char* value;
    const char* said;
  };
  const Case kCases[] = {
      {"VELMORA_WINDOW", "wide", "VELMORA_WINDOW=wide"},
      {"VELMORA_WINDOW", "0x480", "VELMORA_WINDOW=0x480"},
      {"VELMORA_SCREEN", "320x200", "VELMORA_SCREEN=320x200"},
      {"VELMORA_HEADLESS", "yes", "VELMORA_HEADLESS=yes"},
      {"VELMORA_TRACE", "/nonexistent-folder/trace.txt", "/nonexistent-folder/trace.txt"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run_.Run("wait 100\n", {{c.name, c.value}}, 30), 2);
    EXPECT_NE(Output().find(c.said), std::string::npos) << Output();
  }
}

TEST_F(FirstMeet, AWindowThatCannotBeOpenedEndsWithItsReason) {
  const std::string cmd = "DISPLAY=:65000 VELMORA_DATA='" + run_.Tree() + "' VELMORA_HOME='" + run_.Home() +
                          "' timeout 30 " VELMORA_BINARY " >'" + run_.Path("stdout.txt") + "' 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(Output().find("velmora: cannot"), std::string::npos) << Output();
}

TEST(DemodataCommand, HelpPrintsItsUsageAndWritesNothing) {
  TempDir dir;
  const std::string cmd = "cd '" + dir.Path() + "' && " VELMORA_DEMODATA_BINARY " --help >out.txt 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_NE(ReadText(dir.File("out.txt")).find("usage: velmora-demodata [--sheet DIR] TREE"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.File("--help")));
  const std::string unknown = "cd '" + dir.Path() + "' && " VELMORA_DEMODATA_BINARY " --sheet >/dev/null 2>&1";
  EXPECT_EQ(WEXITSTATUS(std::system(unknown.c_str())), 2);
  EXPECT_FALSE(std::filesystem::exists(dir.File("--sheet")));
}

}  // namespace
