// Whole runs through the fox scene on the generated tree: walking into a
// story, a question answered into a lesson and back, the menu, and every
// way out of the scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/main_wnd_layout.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_run.h"
#include "tests/support/monkey_game_steps.h"
#include "tests/support/script_steps.h"
#include "tests/support/user_file_bytes.h"

namespace {

using namespace steps;

// A user whose saved scene is the fox scene, at its start (walker at x 0).
std::vector<uint8_t> FoxUserFile() {
  std::vector<uint8_t> file = userbytes::OneNewUserFile("anna");
  userbytes::Put16(file, 16 + 62, 12);  // savedMode
  return file;
}

// From start-up into the fox scene: anna's saved scene, by the game button.
std::string ToTheFoxScene() {
  return kWaitThroughIntros + kStopTheStartTour + kFirstListedName + kGameButton + "wait 1000\n";
}

class FoxSceneRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run_.HasTree());
    std::filesystem::create_directories(run_.Home());
    std::ofstream(run_.Home() + "/paper_user.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(FoxUserFile().data()), std::streamsize(FoxUserFile().size()));
  }
  std::vector<std::string> Modes() const { return run_.TraceLinesStartingWith("mode "); }
  // The modes from the first entry into the fox scene on.
  std::vector<std::string> ModesFromTheFox() const {
    const auto all = Modes();
    const int fox = IndexOf(all, "mode 12 0");
    return fox < 0 ? std::vector<std::string>{} : std::vector<std::string>(all.begin() + fox, all.end());
  }
  void ExpectNothingMissing() const { EXPECT_EQ(run_.TraceLinesStartingWith("missing "), std::vector<std::string>{}); }
  ProgramRun run_;
};

TEST_F(FoxSceneRun, AStoryAQuestionIntoALessonAndBackThenTheMenu) {
  const std::string shots = run_.Path("");
  std::string s = ToTheFoxScene();
  // Walk right to the old oak: the guide introduces the nest.
  s += "move 620 300\nwait 4500\n" + kParkThePointer + "wait 1500\nshot " + shots + "intro.png\nwait 25000\n";
  // The nest's story, then its question; yes opens the lesson.
  s += "click 200 45\nwait 20000\nshot " + shots + "question.png\n";
  s +=
      ClickAt(scene2::kYesNoQuestions[scene2::QuestionLesson].yes) + "wait 2000\n" + kBackFromTheLesson + "wait 1500\n";
  // The menu: the volume slider, then the models and back, then home.
  const std::string guide = ClickTheGuide(196) + "wait 500\n";
  s += guide + "shot " + shots + "menu.png\n" + kMenuVolume +
       "wait 300\nclick 430 270\nwait 300\nclick 320 420\nwait 300\n";
  s += guide + kMenuModels + "wait 1000\n" + kBackFromTheModels + "wait 1500\n";
  s += guide + kMenuHome + "wait 1000\nquit\n";
  ASSERT_EQ(run_.Run(s), 0);
  EXPECT_EQ(ModesFromTheFox(),
            (std::vector<std::string>{"mode 12 0", "mode 12 3", "mode 12 0", "mode 12 2", "mode 12 0", "mode 1 0"}));
  const auto trace = run_.Trace();
  const int intro = IndexOf(trace, "sound ..\\Wav\\FoxMonkey\\f1_01.wav loop=0 music=0");
  const int story = IndexOf(trace, "sound ..\\Wav\\FoxMonkey\\f1_05.wav loop=0 music=0");
  const int question = IndexOf(trace, "sound ..\\Wav\\public\\q1.wav loop=0 music=0");
  ASSERT_GE(intro, 0);
  EXPECT_GT(story, intro);
  EXPECT_GT(question, story);
  // Back from the lesson the music starts again.
  const int lesson = IndexOf(trace, "mode 12 3");
  EXPECT_GE(IndexOf(trace, "sound ..\\Wav\\FoxMonkey\\back.wav loop=1 music=1", lesson), 0);
  ExpectNothingMissing();
  RgbImage menu;
  ASSERT_TRUE(ReadShotPng(shots + "menu.png", menu));
}

TEST_F(FoxSceneRun, TheLeftEndTheSceneButtonsAndTheWayBackFromTheGoose) {
  std::string s = ToTheFoxScene();
  // Left off the world's end into the frog scene, whose edge leads back.
  // The pointer is parked while the transition runs, before the fox scene starts.
  s += "move 5 300\nwait 2500\n" + kPointRight + "wait 5000\n" + kParkThePointer + kWaitThroughTransition;
  // The menu's goose button; the goose's left edge leads back to the fox.
  s += "wait 1000\n" + kFoxToGooseByTheMenu + "wait 1000\n" + "move 5 300\nwait 3000\n" + kParkThePointer +
       "wait 1000\n";
  s += "quit\n";
  ASSERT_EQ(run_.Run(s), 0);
  EXPECT_EQ(ModesFromTheFox(),
            (std::vector<std::string>{"mode 12 0", "mode 9 0", "mode 11 0", "mode 12 0", "mode 15 0", "mode 12 0"}));
  ExpectNothingMissing();
}

// From the fox scene's start to the monkey game's question, answered yes.
std::string ToTheMonkeyGame() { return ToTheFoxScene() + kOnToTheMonkeyGame; }

TEST_F(FoxSceneRun, TheMonkeyGameIsTakenUpPlayedAndWonAndTheStoryGoesOn) {
  const std::string shots = run_.Path("");
  std::string s =
      ToTheMonkeyGame() + JumpOnTheSpot(7000) + "shot " + shots + "jump.png\n" + JumpOnTheSpot(13000) + "wait 15000\n";
  // After the won story the replay question is declined and the final
  // choice walked past.
  s += ClickAt(scene2::kYesNoQuestions[scene2::QuestionReplay].no) + "wait 15000\nclick 10 10\nwait 3000\nquit\n";
  ASSERT_EQ(run_.Run(s), 0);
  EXPECT_EQ(ModesFromTheFox(), (std::vector<std::string>{"mode 12 0", "mode 12 1", "mode 12 0"}));
  const auto trace = run_.Trace();
  int at = IndexOf(trace, "mode 12 1");
  for (const char* sound : {"..\\SoundEffect\\public\\E2-7sf.wav", "..\\Wav\\FoxMonkey\\f2_15.wav",
                            "..\\Wav\\public\\q2.wav", "..\\Wav\\FoxMonkey\\f2_21.wav", "..\\Wav\\public\\q1.wav"}) {
    const int next = IndexOf(trace, std::string("sound ") + sound + " loop=0 music=0", at);
    EXPECT_GT(next, at) << sound;
    at = std::max(at, next);
  }
  EXPECT_EQ(IndexOf(trace, "sound ..\\SoundEffect\\public\\E2-7sg.wav loop=0 music=0"), -1);
  ExpectNothingMissing();
  RgbImage jump;
  ASSERT_TRUE(ReadShotPng(shots + "jump.png", jump));
}

TEST_F(FoxSceneRun, TheMonkeyGameIsLostThenPlayedAgainFromTheReplayQuestion) {
  const std::string shots = run_.Path("");
  std::string s =
      ToTheMonkeyGame() + JumpOnTheSpot(6000) + "shot " + shots + "game.png\n" + kGiveUpTheGame + "wait 10000\n";
  // The lost story asks for another go: yes starts the game again, which
  // is given up once more; then no, and the final choice walked past.
  s += ClickAt(scene2::kYesNoQuestions[scene2::QuestionReplay].yes) + "wait 12000\n" + kGiveUpTheGame + "wait 10000\n";
  s += ClickAt(scene2::kYesNoQuestions[scene2::QuestionReplay].no) + "wait 15000\nclick 10 10\nwait 3000\nquit\n";
  ASSERT_EQ(run_.Run(s), 0);
  EXPECT_EQ(ModesFromTheFox(),
            (std::vector<std::string>{"mode 12 0", "mode 12 1", "mode 12 0", "mode 12 1", "mode 12 0"}));
  const auto trace = run_.Trace();
  int at = IndexOf(trace, "mode 12 1");
  for (const char* sound : {"..\\SoundEffect\\scene4\\F2-6sc.wav", "..\\SoundEffect\\public\\E2-7sg.wav",
                            "..\\Wav\\FoxMonkey\\f2_24.wav", "..\\Wav\\public\\q2.wav", "..\\Wav\\FoxMonkey\\f2_26.wav",
                            "..\\Wav\\FoxMonkey\\f2_29.wav", "..\\Wav\\public\\q1.wav"}) {
    const int next = IndexOf(trace, std::string("sound ") + sound + " loop=0 music=0", at);
    EXPECT_GT(next, at) << sound;
    at = std::max(at, next);
  }
  ExpectNothingMissing();
  RgbImage game;
  ASSERT_TRUE(ReadShotPng(shots + "game.png", game));
}

TEST_F(FoxSceneRun, WalkingThroughTheWholeWorldLeadsToTheGoose) {
  // The pointer stays at the right edge on the game question's no: every
  // click there says no to the game and walks on.
  std::string s = ToTheFoxScene() + "move 600 395\n";
  for (int i = 0; i < 200; ++i) s += "click 600 395\nwait 1000\n";
  s += "quit\n";
  ASSERT_EQ(run_.Run(s), 0);
  const auto modes = ModesFromTheFox();
  ASSERT_GE(modes.size(), 3u);
  EXPECT_EQ(modes[1], "mode 14 0");
  EXPECT_EQ(modes[2], "mode 15 0");
  const auto trace = run_.Trace();
  // On the way: the introductions, the camera's pan to the swings and the
  // game's question, declined.
  for (const char* narration : {"f1_04", "f2_05", "f2_09", "f3_03", "f3_11"}) {
    EXPECT_GE(IndexOf(trace, std::string("sound ..\\Wav\\FoxMonkey\\") + narration + ".wav loop=0 music=0"), 0)
        << narration;
  }
  EXPECT_EQ(IndexOf(trace, "sound ..\\Wav\\FoxMonkey\\f2_10.wav loop=0 music=0"), -1);
  ExpectNothingMissing();
}

}  // namespace
