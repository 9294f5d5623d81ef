// A whole run through the model screen: the teach button, the map's tour
// once, the second half, a model's lesson and back, the picture page, one
// story picture printed, and home to the start screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "lessons/model_screen_layout.h"
#include "lessons/narrated_tour_layout.h"
#include "lessons/printer_dialog_layout.h"
#include "lessons/teach_screen_layout.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"

namespace {

using steps::ClickAt;

TEST(ModelRun, TheMapsTourThenALessonThePicturePageAndAPrintedPicture) {
  ProgramRun run;
  ASSERT_TRUE(run.HasTree());
  auto shot = [&](const char* name) { return "shot " + run.Path(name) + "\n"; };
  const std::string script =
      steps::kWaitThroughIntros + steps::kStopTheStartTour + ClickAt(kUserScreenRects[CtlTeach]) + "wait 2000\n" +
      shot("tour.png") + "wait 120000\n" +  // the whole tour, narration by narration
      "move 320 20\nwait 300\n" + shot("map.png") + ClickAt(kModelRects[McMapRight]) + "wait 300\n" + "move " +
      std::to_string(kModelTable[ModelFrog].icon.left + 20) + " " +
      std::to_string(kModelTable[ModelFrog].icon.top + 20) + "\nwait 300\n" + shot("map2.png") +
      ClickAt(kModelTable[ModelFrog].icon) + "wait 1000\nkey Escape\nwait 500\n" + shot("lesson.png") +
      ClickAt(kTeachRects[CtlBack]) + "wait 500\n" + ClickAt(kModelRects[McPrint]) + "wait 300\n" +
      ClickAt(kModelRects[McPageTwo]) + "wait 200\n" + ClickAt(kPicturePlaces[3]) + "wait 300\n" +
      shot("pictures.png") + ClickAt(kModelRects[McPicturePrint]) + "wait 300\n" + shot("dialog.png") +
      ClickAt(printer_dialog::kOk) + "wait 500\n" + ClickAt(kModelRects[McPictureBack]) + "wait 300\n" +
      ClickAt(kModelRects[McBack]) + "wait 1000\nquit\n";
  ASSERT_EQ(run.Run(script), 0);
  const auto trace = run.Trace();
  const int map = IndexOf(trace, "mode 1 2");
  ASSERT_GE(map, 0);
  // Every narration of the tour once, in order, after the map opened.
  int at = map;
  for (int k = 0; k < kModelTourNarrations; ++k) {
    const std::string line = std::string("sound ") + kTourNarrationFolder + kModelTourFiles[k] + " loop=0 music=0";
    const int next = IndexOf(trace, line, at);
    EXPECT_GT(next, at) << kModelTourFiles[k];
    EXPECT_EQ(IndexOf(trace, line, next + 1), -1) << kModelTourFiles[k] << " twice";
    at = std::max(at, next);
  }
  const int lesson = IndexOf(trace, "mode 1 3", at);
  EXPECT_GT(lesson, at);
  EXPECT_GT(IndexOf(trace, std::string("video ") + kTeachVideoFolder + "L21.avi", lesson), lesson);  // the frog's
  const int back = IndexOf(trace, "mode 1 2", lesson);
  EXPECT_GT(back, lesson);
  EXPECT_GT(IndexOf(trace, "mode 1 0", back), back);
  // Picture 12, the second page's fourth place, printed once.
  const auto printed = run.TraceLinesStartingWith("print ");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_NE(printed[0].find(std::string(print_pictures::kStoryFolder) + "scene05_1.jpg"), std::string::npos)
      << printed[0];
  EXPECT_FALSE(std::filesystem::is_empty(run.Prints()));
  EXPECT_TRUE(run.TraceLinesStartingWith("missing ").empty());
  for (const char* name : {"tour.png", "map.png", "map2.png", "lesson.png", "pictures.png", "dialog.png"}) {
    EXPECT_TRUE(std::filesystem::exists(run.Path(name))) << name;
  }
}

}  // namespace
