// The pointer's place in the picture at every screen size, the answers of a
// run where nobody sees the boxes, and the settings' paths and refusals.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/dialogs.h"
#include "platform/pointer_map.h"
#include "platform/settings.h"

namespace {

TEST(PointerMap, APointOfTheScreenIsThePicturePointItShowsBesideItTheNearestEdge) {
  struct Case {
    plat::Point screen;
    plat::Point at;
    plat::Point picture;
  };
  const Case kCases[] = {
      {{640, 480}, {0, 0}, {0, 0}},
      {{640, 480}, {639, 479}, {639, 479}},
      {{640, 480}, {600, 300}, {600, 300}},  // right of the middle is reachable
      {{640, 480}, {-7, 500}, {0, 479}},     // a letterbox bar: the nearest edge
      {{800, 600}, {80, 60}, {0, 0}},        // a larger emulated screen: the picture is centred
      {{800, 600}, {719, 539}, {639, 479}},
      {{800, 600}, {10, 590}, {0, 479}},
      {{1024, 768}, {192 + 500, 144 + 100}, {500, 100}},
  };
  for (const Case& c : kCases) {
    const plat::Point p = plat::PicturePointFromScreen(c.at, c.screen);
    EXPECT_EQ(p.x, c.picture.x) << c.at.x << "," << c.at.y;
    EXPECT_EQ(p.y, c.picture.y) << c.at.x << "," << c.at.y;
  }
}

TEST(MessageAnswers, GivenAnswersInTurnThenOkAndCancelForAQuestionAskedAgain) {
  using plat::MessageAnswer;
  using plat::MessageButtons;
  plat::MessageAnswers answers("ok, cancel");
  EXPECT_EQ(answers.Next("Velmora", "insert", MessageButtons::OkCancel), MessageAnswer::Ok);
  EXPECT_EQ(answers.Next("Velmora", "insert", MessageButtons::OkCancel), MessageAnswer::Cancel);
  // Run out: a new question is answered OK, one asked before Cancel.
  EXPECT_EQ(answers.Next("Velmora", "other", MessageButtons::OkCancel), MessageAnswer::Ok);
  EXPECT_EQ(answers.Next("Velmora", "insert", MessageButtons::OkCancel), MessageAnswer::Cancel);
  EXPECT_EQ(answers.Next("Velmora", "other", MessageButtons::OkCancel), MessageAnswer::Cancel);
  // The same text under another caption is another question; a box with only OK is always OK.
  EXPECT_EQ(answers.Next("Sound", "insert", MessageButtons::OkCancel), MessageAnswer::Ok);
  EXPECT_EQ(answers.Next("Velmora", "file create failed", MessageButtons::Ok), MessageAnswer::Ok);
  EXPECT_EQ(answers.Next("Velmora", "file create failed", MessageButtons::Ok), MessageAnswer::Ok);
}

class SettingsFromEnvironment : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const char* n : {"VELMORA_DATA", "VELMORA_HOME", "VELMORA_WINDOW", "VELMORA_SCREEN", "VELMORA_HEADLESS",
                          "VELMORA_SCRIPT", "VELMORA_TRACE", "VELMORA_TRACE_TIMES", "VELMORA_PRINT_DIR"}) {
      ::unsetenv(n);
    }
  }
};

TEST_F(SettingsFromEnvironment, RelativePathsAreTakenFromTheStartingFolder) {
  ::setenv("VELMORA_DATA", "out/data", 1);
  ::setenv("VELMORA_SCRIPT", "my.script", 1);
  ::setenv("VELMORA_TRACE", "/tmp/t.txt", 1);
  std::vector<std::string> errors;
  const plat::Settings s = plat::Settings::FromEnvironment(&errors);
  EXPECT_TRUE(errors.empty());
  ASSERT_FALSE(s.startDir.empty());
  EXPECT_EQ(s.dataDir, s.startDir + "/out/data");
  EXPECT_EQ(s.scriptPath, s.startDir + "/my.script");
  EXPECT_EQ(s.tracePath, "/tmp/t.txt");
  EXPECT_EQ(plat::ResolveAgainst("/a", "b.png"), "/a/b.png");
  EXPECT_EQ(plat::ResolveAgainst("/a/", "/c.png"), "/c.png");
}

TEST_F(SettingsFromEnvironment, SizesAndSwitchesThatCannotBeUsedAreRefused) {
  struct Case {
    const char* name;
    const char* value;
    bool refused;
  };
  const Case kCases[] = {{"VELMORA_WINDOW", "800x600", false},  {"VELMORA_WINDOW", "800", true},
                         {"VELMORA_WINDOW", "x600", true},      {"VELMORA_WINDOW", "-800x600", true},
                         {"VELMORA_SCREEN", "1024x768", false}, {"VELMORA_SCREEN", "639x480", true},
                         {"VELMORA_HEADLESS", "1", false},      {"VELMORA_HEADLESS", "true", true},
                         {"VELMORA_TRACE_TIMES", "0", false},   {"VELMORA_TRACE_TIMES", "yes", true}};
  for (const Case& c : kCases) {
    ::setenv(c.name, c.value, 1);
    std::vector<std::string> errors;
    plat::Settings::FromEnvironment(&errors);
    EXPECT_EQ(!errors.empty(), c.refused) << c.name << "=" << c.value;
    ::unsetenv(c.name);
  }
}

}  // namespace
