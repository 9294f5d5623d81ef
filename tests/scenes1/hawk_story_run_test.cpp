// A whole run through the farmyard from its start: the cock's story at
// once, its retell into the lesson question and the lesson, back; the
// walk past the dog to the goose in the middle, the hawk on the barn and
// the guide's offer, taken; the game played to its end with the dog run
// about the yard; the replay declined, the closing and the choice panel;
// the butterfly's and the peacock's stories on the walk out into the wood.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "scenes1/hawk_scene_layout.h"
#include "scenes1/scene_panels_layout.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"

namespace {

using steps::PressEverySecond;

std::string Narration(const char* file) {
  return std::string("sound ") + kHawkNarrationFolder + file + " loop=0 music=0";
}

TEST(HawkStoryRun, EveryFigureTellsItsStoryTheGameIsPlayedAndTheChildWalksOn) {
  ProgramRun run;
  ASSERT_TRUE(run.HasTree());
  const std::string story = run.Path("story.png");
  const std::string offer = run.Path("offer.png");
  const std::string game1 = run.Path("game1.png");
  const std::string game2 = run.Path("game2.png");
  const std::string choice = run.Path("choice.png");
  const std::string rest = "move 320 240\n";
  std::string s = steps::kWaitThroughIntros + steps::kStopTheStartTour + "type anna\n" + steps::kGameButton;
  // A few steps right and the cock's story begins.
  s += steps::kPointRight + "wait 600\n" + rest + "wait 20000\n";
  s += "click 202 356\nwait 14000\n";  // the cock again: its retell, then the question
  s += steps::ClickAt(kAnswerYesRect) + "wait 3000\n" + steps::kBackFromTheLesson + "wait 2000\n";
  s += "shot " + story + "\n";
  // Past the dog to the goose in the middle; the hawk lands and the guide asks.
  s += steps::kPointRight + "wait 52000\nshot " + offer + "\n";
  // Yes, once it is asked; the presses after it cut the introduction
  // short, and in the game the dog runs after the pointer.
  s += PressEverySecond(8, 114, 300, steps::kPointRight) + "shot " + game1 + "\n";
  s += PressEverySecond(2, 114, 300, "move 400 300\n") + "shot " + game2 + "\n";
  for (int i = 0; i < 16; ++i) s += "move 120 300\nwait 3000\nmove 480 300\nwait 3000\n";
  s += "wait 10000\n" + PressEverySecond(15, 600, 396, rest);        // No to playing again
  s += "wait 40000\nshot " + choice + "\nclick 50 50\nwait 1000\n";  // the choice panel closes
  s += steps::kPointRight + "wait 90000\nquit\n";
  ASSERT_EQ(run.Run(s), 0);

  const auto trace = run.Trace();
  std::string all;
  for (const auto& l : trace) all += l + "\n";
  const int hawk = IndexOf(trace, "mode 3 0");
  const int cock = IndexOf(trace, Narration("E1_01.wav"), hawk);
  const int retell = IndexOf(trace, Narration("E1_05.wav"), cock);
  const int lesson = IndexOf(trace, "mode 3 3", retell);
  const int back = IndexOf(trace, "mode 3 0", lesson);
  const int dog = IndexOf(trace, Narration("E1_08.wav"), back);
  const int goose = IndexOf(trace, Narration("E2_01.wav"), dog);
  const int asked = IndexOf(trace, Narration("E2_09.wav"), goose);
  const int yes = IndexOf(trace, "sound ..\\wav\\hawk\\E2_13.wav loop=0 music=0", asked);
  const int ended = std::max(IndexOf(trace, "sound ..\\SoundEffect\\public\\E2-7sf.wav loop=0 music=0", yes),
                             IndexOf(trace, "sound ..\\SoundEffect\\public\\E2-7sg.wav loop=0 music=0", yes));
  const int replay = IndexOf(trace, "sound ..\\wav\\public\\Q2.wav loop=0 music=0", ended);
  const int closing = IndexOf(trace, Narration("E2_39.wav"), replay);
  const int butterfly = IndexOf(trace, Narration("E3_01.wav"), closing);
  const int peacock = IndexOf(trace, Narration("E3_12.wav"), butterfly);
  const int wood = IndexOf(trace, "mode 5 0", peacock);
  ASSERT_GE(hawk, 0);
  EXPECT_GT(cock, hawk) << all;
  EXPECT_GT(retell, cock);
  EXPECT_GT(lesson, retell) << "Yes to the question opens the cock's lesson";
  EXPECT_GT(back, lesson);
  EXPECT_GT(dog, back);
  EXPECT_GT(goose, dog);
  EXPECT_GT(asked, goose);
  EXPECT_GT(yes, asked) << all;
  EXPECT_GT(ended, yes) << all;
  EXPECT_GT(replay, ended);
  EXPECT_GT(closing, replay) << all;
  EXPECT_GT(butterfly, closing);
  EXPECT_GT(peacock, butterfly);
  EXPECT_GT(wood, peacock) << all;
  EXPECT_TRUE(run.TraceLinesStartingWith("missing ").empty());

  if (const char* keep = std::getenv("VELMORA_KEEP_SHOTS"); keep && *keep) {
    std::filesystem::copy_file(run.Path("trace.txt"), std::filesystem::path(keep) / "trace.txt",
                               std::filesystem::copy_options::overwrite_existing);
  }
  RgbImage a;
  for (const std::string& shot : {story, offer, game1, game2, choice}) {
    EXPECT_TRUE(ReadShotPng(shot, a)) << shot;
    // For a person to look at: VELMORA_KEEP_SHOTS names a folder.
    if (const char* keep = std::getenv("VELMORA_KEEP_SHOTS"); keep && *keep) {
      std::filesystem::copy_file(shot, std::filesystem::path(keep) / std::filesystem::path(shot).filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
}

}  // namespace
