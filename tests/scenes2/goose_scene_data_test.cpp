// The goose scene is the fox scene's template with other data: what
// differs, as a table, and the goose's tables agree with each other and
// with what the generator writes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenes2/fox_scene.h"
#include "scenes2/goose_scene.h"
#include "scenes2/goose_scene_layout.h"
#include "shell/screen_modes.h"

namespace {

using namespace scene2;

// The checks read the two scenes' set-up records and the goose's story tables directly: no window
// is opened, no frame runs and no sound plays. The derived classes exist to make the base's
// m_setup reachable from a test. The first test puts both set-ups side by side as text, the second
// looks through the sprite table, and the third ties narrations, story steps and transitions
// together by file name and state number, so a change in one table that the others don't follow
// shows up here.
class SetupOf : public CGooseScene {
 public:
  using CGooseScene::m_setup;
};
class FoxSetupOf : public CFoxScene {
 public:
  using CFoxScene::m_setup;
};

TEST(GooseSceneData, DiffersFromTheFoxSceneInItsData) {
  // Copied out of a temporary scene that is gone at the end of the statement; the constructor
  // alone must have filled the record, since Enter is not called.
  const SceneSetup goose = SetupOf().m_setup;
  const SceneSetup fox = FoxSetupOf().m_setup;
  // Numbers are turned into text so that one row type serves every field, and the strings are
  // compared by content.
  struct Row {
    const char* what;
    std::string goose, fox;
  };
  // The rows are paired with those of the expected table by position, so a new field needs a row
  // at the same place in both.
  const Row rows[] = {
      {"mode", std::to_string(goose.mode), std::to_string(fox.mode)},
      {"background", goose.background, fox.background},
      {"music", goose.music, fox.music},
      {"ambient loop", goose.ambientLoop, fox.ambientLoop},
      {"spoken help", goose.help, fox.help},
      {"sprites", std::to_string(goose.spritePaths.size()), std::to_string(fox.spritePaths.size())},
      {"right exit", std::to_string(goose.rightExitMode), std::to_string(fox.rightExitMode)},
      {"left exit", std::to_string(goose.leftExitMode), std::to_string(fox.leftExitMode)},
      {"left exit resume x", std::to_string(goose.leftExitResumeX), std::to_string(fox.leftExitResumeX)},
      {"own scene button", std::to_string(goose.ownSceneButton), std::to_string(fox.ownSceneButton)},
      {"game flag", std::to_string(goose.gameAvailableFlag), std::to_string(fox.gameAvailableFlag)},
      {"game question", goose.gameQuestion, fox.gameQuestion},
      {"final choices", std::to_string(goose.finalChoiceCount), std::to_string(fox.finalChoiceCount)},
      {"final panel", std::to_string(goose.finalPanelSprite), std::to_string(fox.finalPanelSprite)},
      {"guide pose height", std::to_string(goose.guidePoseY), std::to_string(fox.guidePoseY)},
  };
  const Row expected[] = {
      {"mode", "15", "12"},
      {"background", "..\\paperres\\Goose\\back.bmp", "..\\paperres\\FoxMonkey\\back.bmp"},
      {"music", "..\\Wav\\goose\\back.wav", "..\\Wav\\FoxMonkey\\back.wav"},
      {"ambient loop", "..\\SoundEffect\\scene5\\D2-1s.wav", "..\\SoundEffect\\scene4\\f1-1asc.wav"},
      {"spoken help", "..\\Wav\\public\\sc_30_1.wav", "..\\Wav\\demoteach\\sc_30_1.wav"},
      {"sprites", "17", "21"},
      {"right exit", "1", "14"},
      {"left exit", "12", "9"},
      {"left exit resume x", "1740", "1750"},
      {"own scene button", "4", "3"},
      {"game flag", "4", "3"},
      {"game question", "..\\Wav\\goose\\D2_07.wav", "..\\Wav\\FoxMonkey\\f2_05.wav"},
      {"final choices", "2", "3"},
      {"final panel", std::to_string(SpriteS5x), std::to_string(SpriteS4x)},
      {"guide pose height", "192", "-1"},
  };
  // The label of an expected row is not compared; a failure is named after the label in rows.
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(rows[i].goose, expected[i].goose) << rows[i].what;
    EXPECT_EQ(rows[i].fox, expected[i].fox) << rows[i].what;
  }
  // The same in both: the world's ends and the questions' public words.
  EXPECT_EQ(goose.rightmostX, fox.rightmostX);
  EXPECT_EQ(goose.leftmostX, fox.leftmostX);
  EXPECT_EQ(goose.replayQuestion, fox.replayQuestion);
  EXPECT_EQ(goose.lessonQuestion, fox.lessonQuestion);
}

TEST(GooseSceneData, LendsTheGoslingAndItsShadowToTheGame) {
  // Compared as a list, so the order of the two entries in the sprite table counts too.
  std::vector<std::string> lent;
  for (const SpriteFile& f : goose::kSprites) {
    if (f.lentToGame) lent.push_back(std::string(f.folder) + f.file);
  }
  EXPECT_EQ(lent, (std::vector<std::string>{"..\\paperres\\GooseGame\\er.rr", "..\\paperres\\GooseGame\\shadow.rr"}));
}

TEST(GooseSceneData, TheStoryTablesAgree) {
  std::set<std::string> written;
  for (const Narration& n : goose::kNarrations) written.insert(n.file);
  size_t count = 0;
  const StoryStepRow* rows = goose::StorySteps(&count);
  std::set<int> states;
  // Seeded with the game's question, which therefore never counts as untold, even if no step's
  // line names it.
  std::set<std::string> told = {goose::kGameQuestion};
  for (size_t i = 0; i < count; ++i) {
    states.insert(rows[i].state);
    for (size_t l = 0; l < rows[i].lineCount; ++l) {
      // A line may carry no narration; its null pointer must not reach the set, whose lookup would
      // build a string from it.
      if (!rows[i].lines[l].narration) continue;
      EXPECT_TRUE(written.count(rows[i].lines[l].narration)) << rows[i].lines[l].narration;
      told.insert(rows[i].lines[l].narration);
    }
  }
  // States 1..27 without 0, 5 and 6.
  for (int s = 1; s <= 27; ++s) EXPECT_EQ(states.count(s), s == 5 || s == 6 ? 0u : 1u) << s;
  // The narrations no step tells.
  std::set<std::string> untold;
  for (const std::string& f : written) {
    if (!told.count(f)) untold.insert(f);
  }
  // An exact match: a narration added to the table but told by no step fails here, and so does one
  // of these six once a step tells it.
  EXPECT_EQ(untold,
            (std::set<std::string>{"d1_03.wav", "d1_08.wav", "d1_09.wav", "d1_10.wav", "D2_08.wav", "D2_09.wav"}));
  size_t tc = 0;
  const Transition* t = goose::StoryTransitions(&tc);
  std::set<int> left;
  for (size_t i = 0; i < tc; ++i) {
    EXPECT_TRUE(states.count(t[i].state)) << t[i].state;
    // A transition may end the story by leading to StateFree, which needs no step row; other
    // targets must have one.
    EXPECT_TRUE(t[i].next == StateFree || states.count(t[i].next)) << t[i].state << " -> " << t[i].next;
    left.insert(t[i].state);
  }
  // Sets, so a state with several transitions counts once. Equality means that no state with steps
  // lacks a way out.
  EXPECT_EQ(left, states);
}

}  // namespace
