// Whole runs through the pond on the generated tree: the crab's story and
// the middle story on the way in, the invitation, a round of the visit's
// game played with the button held and let go, its result, the replay
// question answered No, the turn back and the choice of three models into
// a lesson. A visit's game is drawn from the clock at entry, so the two
// runs differ only in when they enter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scenes1/frog_scene_layout.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"
#include "tests/support/user_file_bytes.h"

namespace {

using namespace steps;

std::vector<uint8_t> FrogUserFile() {
  std::vector<uint8_t> file = userbytes::OneNewUserFile("anna");
  userbytes::Put16(file, 16 + 62, 9);  // savedMode: the pond
  return file;
}

const std::string kFrogSound = "sound ..\\wav\\frog\\";
const std::string kEffect = "sound ..\\SoundEffect\\";

class FrogSceneRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run_.HasTree());
    std::filesystem::create_directories(run_.Home());
    const auto bytes = FrogUserFile();
    std::ofstream(run_.Home() + "/paper_user.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // Into the pond `enterAfter` ms into the run, on to the invitation, Yes,
  // a round played to its end, No to another, and the first model chosen.
  std::string PlayTheRound(int enterAfter) const {
    const std::string shots = run_.Path("");
    std::string s = "wait " + std::to_string(enterAfter) + "\n" + kStopTheStartTour + kFirstListedName + kGameButton +
                    "wait 1000\n";
    s += kPointRight + "wait 60000\nshot " + shots + "offer.png\n";
    s += "click 114 280\nwait 4000\n";
    // Held and let go again and again: presses up here touch nothing outside the round.
    for (int i = 0; i < 70; ++i) {
      s += "down 320 200\nwait " + std::to_string(300 + (i % 4) * 150) + "\nup 320 200\nwait 900\n";
      if (i == 40) s += "shot " + shots + "round.png\n";
    }
    s += "wait 60000\nshot " + shots + "replay.png\n";
    s += "click 550 340\nwait 40000\nshot " + shots + "choice.png\n";
    s += "click 300 238\nwait 2000\n" + kBackFromTheLesson + "wait 1500\nquit\n";
    return s;
  }

  void ExpectTheRoundAndItsEnd(const char* offer) const {
    const auto trace = run_.Trace();
    const int invitation = IndexOf(trace, kFrogSound + offer + " loop=0 music=0");
    ASSERT_GE(invitation, 0);
    EXPECT_LT(IndexOf(trace, kFrogSound + "R1_01.wav loop=0 music=0"), invitation) << "the crab's story first";
    const int timeUp = IndexOf(trace, kEffect + "public\\E2-7si.wav loop=0 music=0", invitation);
    ASSERT_GT(timeUp, invitation);
    const int won = IndexOf(trace, kEffect + "public\\E2-7sf.wav loop=0 music=0", timeUp);
    const int lost = IndexOf(trace, kEffect + "public\\E2-7sg.wav loop=0 music=0", timeUp);
    EXPECT_TRUE(won == timeUp + 1 || lost == timeUp + 1);
    const int replay = IndexOf(trace, "sound ..\\wav\\public\\Q2.wav loop=0 music=0", timeUp);
    EXPECT_GT(replay, timeUp);
    const int turn = IndexOf(trace, kEffect + "public\\E2-5sa.wav loop=0 music=0", replay);
    EXPECT_GT(turn, replay) << "No turns the animal back";
    EXPECT_GT(IndexOf(trace, "sound ..\\wav\\public\\Q1.wav loop=0 music=0", turn), turn);
    EXPECT_GE(IndexOf(trace, "mode 9 3", turn), 0) << "the first model's lesson";
    EXPECT_EQ(run_.TraceLinesStartingWith("missing "), std::vector<std::string>{});
  }

  ProgramRun run_;
};

TEST_F(FrogSceneRun, TheFlyGamePlayedToItsEndThenTheFrogsLesson) {
  ASSERT_EQ(run_.Run(PlayTheRound(10000)), 0);
  ExpectTheRoundAndItsEnd("R2_08.wav");
  const auto trace = run_.Trace();
  EXPECT_GE(IndexOf(trace, kEffect + "scene3\\R2-6sa.wav loop=0 music=0"), 0) << "a frog jumped";
  EXPECT_GE(IndexOf(trace, kEffect + "scene3\\R2-6se.wav loop=1 music=0"), 0) << "the jump charged";
}

TEST_F(FrogSceneRun, TheHareGamePlayedToItsEndThenTheFrogsLesson) {
  ASSERT_EQ(run_.Run(PlayTheRound(10040)), 0);
  ExpectTheRoundAndItsEnd("R2_09.wav");
  const auto trace = run_.Trace();
  EXPECT_GE(IndexOf(trace, kEffect + "scene3\\R2-6sb.wav loop=0 music=0"), 0) << "a hare jumped";
  EXPECT_EQ(IndexOf(trace, kFrogSound + "R2_08.wav loop=0 music=0"), -1) << "never the fly game's figure";
}

}  // namespace
