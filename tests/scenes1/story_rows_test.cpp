// The one interpreter of story rows, on a stage whose sounds play for as
// many calls as the test says (a missing file never plays).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "scenes1/story_rows.h"

namespace {

class ScriptedStage final : public StoryStage {
 public:
  std::map<std::string, int> lengths;  // calls a file plays for; absent: missing
  std::map<std::string, int> playing;
  std::vector<std::string> log;
  bool pauseOver = true;

  bool IsPlaying(const char* path) override {
    auto it = playing.find(path);
    if (it == playing.end() || it->second <= 0) return false;
    --it->second;
    return true;
  }
  void Play(const char* path) override {
    log.push_back(std::string("play ") + path);
    auto it = lengths.find(path);
    if (it != lengths.end()) playing[path] = it->second;
  }
  void Remove(const char* path) override {
    log.push_back(std::string("remove ") + path);
    playing.erase(path);
  }
  bool PauseElapsed() override { return pauseOver; }
  void Pose(int avatar, int guide, int figure) override {
    log.push_back("pose " + std::to_string(avatar) + " " + std::to_string(guide) + " " + std::to_string(figure));
  }
};

constexpr StoryRow kRows[] = {
    {"a.wav", false, 13, 4},
    {"b.wav", true, 19, 5, 2, "fx.wav"},
    {nullptr, false, 20, 13},
};
constexpr StoryTable kTable = MakeStoryTable(4, "n\\", kRows);

// Runs until the table ends; the number of calls it took.
int RunToEnd(ScriptedStage& stage, int limit = 100) {
  int step = 0;
  for (int calls = 1; calls <= limit; ++calls) {
    if (RunStoryRows(kTable, step, stage)) return calls;
  }
  return -1;
}

TEST(StoryRows, EachRowWaitsForTheNarrationBeforeItThenSwapsItForItsOwn) {
  ScriptedStage stage;
  stage.lengths = {{"n\\a.wav", 3}, {"n\\b.wav", 2}};
  // Row 0 at once; 3 calls while a.wav plays; row 1; 2 calls; the closing row.
  EXPECT_EQ(RunToEnd(stage), 1 + 3 + 1 + 2 + 1);
  const std::vector<std::string> expected = {
      "play n\\a.wav", "pose 13 4 -1", "remove n\\a.wav", "play n\\b.wav",
      "pose 19 5 2",   "play fx.wav",  "remove n\\b.wav", "pose 20 13 -1",
  };
  EXPECT_EQ(stage.log, expected);
}

TEST(StoryRows, MissingNarrationsLetTheChainRunOnAtFrameRate) {
  ScriptedStage stage;  // no file has a length: every one is missing
  EXPECT_EQ(RunToEnd(stage), 3);
}

TEST(StoryRows, APauseRowWaitsUntilThePauseIsOver) {
  ScriptedStage stage;
  stage.pauseOver = false;
  int step = 0;
  EXPECT_FALSE(RunStoryRows(kTable, step, stage));  // row 0 has no pause
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(RunStoryRows(kTable, step, stage));
  EXPECT_EQ(step, 1);
  stage.pauseOver = true;
  EXPECT_FALSE(RunStoryRows(kTable, step, stage));
  EXPECT_EQ(step, 2);
  EXPECT_TRUE(RunStoryRows(kTable, step, stage));
}

TEST(StoryRows, AnEmptyTableOrAStepPastTheEndIsDoneWithoutActing) {
  ScriptedStage stage;
  const StoryTable empty{1, "", nullptr, 0};
  int step = 0;
  EXPECT_TRUE(RunStoryRows(empty, step, stage));
  step = 7;
  EXPECT_TRUE(RunStoryRows(kTable, step, stage));
  EXPECT_TRUE(stage.log.empty());
  EXPECT_EQ(FindStoryTable(&kTable, 1, 4), &kTable);
  EXPECT_EQ(FindStoryTable(&kTable, 1, 5), nullptr);
}

}  // namespace
