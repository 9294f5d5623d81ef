// A whole run through the goose story on the generated tree: from the
// scene's start past the stork's and the turtle's introductions into the
// pond, the game's question answered yes, the hand-over to the goose game,
// a won round, the replay question declined, the final question passed by,
// the dragonfly and the whale, and off the world's right end to the start
// screen; with shots along the way and no file missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/playthrough_goose.h"
#include "tests/support/goose_game_steps.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"
#include "tests/support/user_file_bytes.h"

namespace {

using namespace steps;

// A user whose saved scene is the goose scene, at its start.
std::vector<uint8_t> GooseUserFile() {
  std::vector<uint8_t> file = userbytes::OneNewUserFile("anna");
  userbytes::Put16(file, 16 + 62, 15);  // savedMode
  return file;
}

TEST(GooseSceneRun, TheStoryFromItsStartThroughTheGameToTheRightEndAndTheStartScreen) {
  ProgramRun run;
  ASSERT_TRUE(run.HasTree());
  const std::string shots = run.Path("");
  const std::vector<std::string> names = {"question", "game", "replay", "final", "dragonfly", "home"};
  std::string s = kWaitThroughIntros + kStopTheStartTour + kFirstListedName + kGameButton + "wait 1000\n";
  s += kUpToTheGooseGameQuestion + kAnswerTheGooseGameYes + "@game";
  s += "wait 20000\nshot " + shots + "replay.png\n" + kDeclineTheGooseReplay + "wait 30000\nshot " + shots +
       "final.png\n" + kWalkOnFromTheGooseFinal + "wait 20000\nshot " + shots + "dragonfly.png\nwait 70000\nshot " +
       shots + "home.png\nquit\n";
  // The question's shot, just before it is answered.
  s.insert(s.find(kAnswerTheGooseGameYes), "shot " + shots + "question.png\n");
  // The game won by the pointer the playthrough's learner finds for it.
  playthrough::GoosePlan plan = playthrough::KnownGoosePlan();
  const size_t gameAt = s.find("@game");
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::filesystem::create_directories(run.Home());
    const std::vector<uint8_t> user = GooseUserFile();
    std::ofstream(run.Home() + "/paper_user.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(user.data()), std::streamsize(user.size()));
    const std::string script = s.substr(0, gameAt) + playthrough::GoosePlanScript(plan, shots + "game.png") +
                               s.substr(gameAt + std::string("@game").size());
    ASSERT_EQ(run.Run(script), 0);
    if (!playthrough::LearnGoosePlan(run.Trace(), plan)) break;
  }

  const auto trace = run.Trace();
  const int goose = IndexOf(trace, "mode 15 0");
  const int stork = IndexOf(trace, "sound ..\\Wav\\goose\\d1_01.wav loop=0 music=0", goose);
  const int gosling = IndexOf(trace, "sound ..\\SoundEffect\\public\\E2-5sa.wav loop=0 music=0", stork);
  const int question = IndexOf(trace, "sound ..\\Wav\\goose\\D2_07.wav loop=0 music=0", gosling);
  const int yes = IndexOf(trace, "sound ..\\Wav\\public\\yes.wav loop=0 music=0", question);
  const int game = IndexOf(trace, "mode 15 1", yes);
  const int back = IndexOf(trace, "mode 15 0", game);
  const int won = IndexOf(trace, "sound ..\\Wav\\goose\\D2_21.wav loop=0 music=0", game);
  const int no = IndexOf(trace, "sound ..\\Wav\\public\\no2.wav loop=0 music=0", won);
  const int final = IndexOf(trace, "sound ..\\Wav\\public\\q1.wav loop=0 music=0", no);
  const int dragonfly = IndexOf(trace, "sound ..\\Wav\\goose\\D3_01.wav loop=0 music=0", final);
  const int home = IndexOf(trace, "mode 1 0", dragonfly);
  ASSERT_GE(goose, 0);
  EXPECT_GT(stork, goose);
  EXPECT_GT(gosling, stork) << "the walker turns into the gosling on the pond";
  EXPECT_GT(question, gosling);
  EXPECT_GT(yes, question);
  EXPECT_GT(game, yes) << "the hand-over to the goose game";
  EXPECT_GT(back, game);
  EXPECT_GT(won, game);
  EXPECT_GT(no, won);
  EXPECT_GT(final, no);
  EXPECT_GT(dragonfly, final);
  EXPECT_GT(home, dragonfly) << "off the right end to the start screen";
  EXPECT_EQ(run.TraceLinesStartingWith("missing "), std::vector<std::string>{});
  for (const std::string& n : names) {
    RgbImage shot;
    EXPECT_TRUE(ReadShotPng(shots + n + ".png", shot)) << n;
  }
}

}  // namespace
