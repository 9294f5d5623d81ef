// Whole runs of the program on the generated tree: the intro videos, the
// screen state machine through the placeholder screens, start-up's
// messages and the disc prompt.
#include <gtest/gtest.h>

#include <filesystem>

#include <cstdio>
#include <fstream>

#include "tests/support/png_reader.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"
#include "tests/support/user_file_bytes.h"

namespace {

std::vector<std::string> Modes(const ProgramRun& run) { return run.TraceLinesStartingWith("mode "); }

using steps::kWaitThroughIntros;
using steps::kWaitThroughTransition;
using steps::kWalkHawkToFox;
// On the start screen: the guided tour ended, a name typed, and the game
// button starts the stories.
const std::string kClickGame = steps::kStopTheStartTour + "type anna\n" + steps::kGameButton;

class StateMachineRun : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run_.HasTree()); }
  ProgramRun run_;
};

TEST_F(StateMachineRun, IntroVideosLeadToTheStartScreen) {
  ASSERT_EQ(run_.Run(std::string(kWaitThroughIntros) + "quit\n"), 0);
  const auto modes = Modes(run_);
  ASSERT_GE(modes.size(), 4u);
  EXPECT_EQ(modes[0], "mode -2 0");
  EXPECT_EQ(modes[1], "mode -1 0");
  EXPECT_EQ(modes[2], "mode 0 0");
  EXPECT_EQ(modes[3], "mode 1 0");
  EXPECT_EQ(run_.TraceLinesStartingWith("video ").size(), 3u);
  EXPECT_TRUE(run_.TraceLinesStartingWith("missing ").empty());
}

TEST_F(StateMachineRun, AClickClosesEachVideo) {
  // Well before the videos would end by themselves.
  ASSERT_EQ(run_.Run("wait 300\nclick 320 240\nwait 300\nclick 320 240\nwait 300\nclick 320 240\nwait 300\n"
                     "shot " +
                     run_.Path("start.png") + "\nquit\n"),
            0);
  const auto modes = Modes(run_);
  ASSERT_GE(modes.size(), 4u);
  EXPECT_EQ(modes[3], "mode 1 0");
  EXPECT_EQ(run_.TraceLinesStartingWith("video ").size(), 3u);
}

TEST_F(StateMachineRun, AKeyClosesAVideoToo) {
  ASSERT_EQ(run_.Run("wait 300\nkey Space\nwait 300\nkey Return\nwait 300\nkey a\nwait 300\nquit\n"), 0);
  EXPECT_GE(IndexOf(Modes(run_), "mode 1 0"), 3);
}

TEST_F(StateMachineRun, OnALargerScreenThePictureAndThePointerStayCentred) {
  const std::string script = std::string(kWaitThroughIntros) + "move 100 100\nwait 200\nshot ";
  ASSERT_EQ(run_.Run(script + run_.Path("640.png") + "\nquit\n"), 0);
  ASSERT_EQ(run_.Run(script + run_.Path("800.png") + "\nquit\n", {{"VELMORA_SCREEN", "800x600"}}), 0);
  RgbImage small;
  RgbImage large;
  ASSERT_TRUE(ReadShotPng(run_.Path("640.png"), small));
  ASSERT_TRUE(ReadShotPng(run_.Path("800.png"), large));
  EXPECT_EQ(small.rgb, large.rgb);
}

TEST_F(StateMachineRun, AVideoThatCannotBeOpenedEndsAtOnce) {
  ASSERT_TRUE(run_.UseOwnTree());
  ASSERT_EQ(std::remove((run_.Tree() + "/avi/logo.avi").c_str()), 0);
  ASSERT_EQ(run_.Run("wait 200\nquit\n"), 0);
  const auto modes = Modes(run_);
  ASSERT_GE(modes.size(), 2u);
  EXPECT_EQ(modes[0], "mode -2 0");
  EXPECT_EQ(modes[1], "mode -1 0");  // within the first 200 ms, not after the video's 3 s
  EXPECT_GE(IndexOf(run_.Trace(), "missing ..\\avi\\logo.avi"), 0);
}

TEST_F(StateMachineRun, WalkingOffTheRightEdgeRunsTheTransitionIntoTheNextScene) {
  ASSERT_EQ(run_.Run(std::string(kWaitThroughIntros) + kClickGame + "wait 500\n" + steps::kWalkThroughTheFarmyard +
                     "quit\n"),
            0);
  const auto modes = Modes(run_);
  const int hawk = IndexOf(modes, "mode 3 0");
  const int morph = IndexOf(modes, "mode 5 0");
  const int bear = IndexOf(modes, "mode 6 0");
  ASSERT_GE(hawk, 0);
  EXPECT_EQ(morph, hawk + 1);
  EXPECT_EQ(bear, morph + 1);
  EXPECT_EQ(run_.TraceLinesStartingWith("sound ..\\wav\\Bear\\loop02.wav").size(), 1u);
}

TEST_F(StateMachineRun, AWholeRunEndsByItselfWithoutMissingFiles) {
  // Through the scenes to the start screen, then the quit button: the
  // ending video plays and the program closes by itself.
  std::string script = kWaitThroughIntros;
  script += kClickGame + kWalkHawkToFox + steps::kThroughTheFoxToTheGoose;
  script += steps::kThroughTheGooseAndQuit;  // the goose's right end leads home directly
  script += "wait 1000\n" + steps::kQuitButton + "wait 8000\n";
  ASSERT_EQ(run_.Run(script, {}, 300), 0);
  const auto modes = Modes(run_);
  for (const char* m : {"mode 3 0", "mode 6 0", "mode 9 0", "mode 12 0", "mode 15 0", "mode 28 0"}) {
    EXPECT_GE(IndexOf(modes, m), 0) << m;
  }
  EXPECT_TRUE(run_.TraceLinesStartingWith("missing ").empty());
}

TEST_F(StateMachineRun, TheMenuBarShowsItsItemsAndSpeaksTheOneUnderThePointer) {
  const std::string shot = run_.Path("menu.png");
  // A user whose saved scene is the fox scene, at its start, where the
  // guide beside the walker opens the menu bar.
  std::vector<uint8_t> user = userbytes::OneNewUserFile("anna");
  userbytes::Put16(user, 16 + 62, 12);  // savedMode
  std::filesystem::create_directories(run_.Home());
  std::ofstream(run_.Home() + "/paper_user.ini", std::ios::binary)
      .write(reinterpret_cast<const char*>(user.data()), std::streamsize(user.size()));
  std::string script = kWaitThroughIntros + steps::kStopTheStartTour + steps::kFirstListedName + steps::kGameButton;
  script += "wait 1000\n" + steps::ClickTheGuide(0) + "wait 500\nmove 360 240\nwait 800\nshot " + shot + "\nquit\n";
  ASSERT_EQ(run_.Run(script), 0);
  EXPECT_EQ(run_.TraceLinesStartingWith("sound ..\\wav\\public\\select05.wav").size(), 1u);
  RgbImage image;
  ASSERT_TRUE(ReadShotPng(shot, image));
  // The lit item under the pointer is yellow, its neighbours are not (the
  // face beside the icon, left of it).
  const uint8_t* lit = image.At(346, 225);
  const uint8_t* home = image.At(382, 225);
  EXPECT_GT(lit[0], 200);
  EXPECT_GT(lit[1], 200);
  EXPECT_LT(home[1], 200);
}

TEST_F(StateMachineRun, WithoutTheStringsFileStartUpShowsTheMessageAndGoesOn) {
  ASSERT_TRUE(run_.UseOwnTree());
  ASSERT_EQ(std::remove((run_.Tree() + "/bin/VelStr.txt").c_str()), 0);
  ASSERT_EQ(run_.Run("wait 500\nquit\n"), 0);
  const auto messages = run_.TraceLinesStartingWith("message ");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], "message Velmora | Can't find file VelStr.txt! -> ok");
  EXPECT_GE(IndexOf(Modes(run_), "mode -2 0"), 0);
}

TEST_F(StateMachineRun, TheDiscPromptRepeatsUntilCancelEndsTheProgram) {
  ASSERT_TRUE(run_.UseOwnTree());
  {
    std::ofstream root(run_.Tree() + "/paperres/teach/InsPath.dat");
    root << run_.Path("nowhere") << "\n";
  }
  ASSERT_EQ(run_.Run("", {{"VELMORA_ANSWERS", "ok,ok,cancel"}}), 0);
  const auto messages = run_.TraceLinesStartingWith("message ");
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], "message Velmora | Please insert the Velmora disc, then press OK.\\n -> ok");
  EXPECT_EQ(messages[2], "message Velmora | Please insert the Velmora disc, then press OK.\\n -> cancel");
  EXPECT_TRUE(Modes(run_).empty());  // no window was made
}

}  // namespace
