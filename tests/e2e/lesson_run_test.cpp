// A whole run into a lesson: from the start screen's teach button through
// the model map to lesson 1, two steps, the whole lesson, a page turn, the
// list, the chart and print-size pages, and back.
#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>
#include <iterator>

#include "lessons/model_screen_layout.h"
#include "lessons/teach_ini.h"
#include "lessons/teach_screen_layout.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"

namespace {

using steps::ClickAt;
using steps::kEndTheTour;

class LessonRun : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run_.HasTree()); }
  // Pictures go beside the run's trace, never into the shared tree.
  std::string Shot(const std::string& name) const { return "shot " + run_.Path(name) + "\n"; }
  ProgramRun run_;
};

TEST_F(LessonRun, TeachButtonToALessonPlaysItsStepsAndComesBack) {
  const std::string script =
      std::string(steps::kWaitThroughIntros) + steps::kStopTheStartTour + ClickAt(kUserScreenRects[CtlTeach]) +
      "wait 1000\n" + kEndTheTour + ClickAt(kModelTable[ModelHawk].icon) + "wait 1000\n" + kEndTheTour +
      Shot("lesson.png") + ClickAt(kStepTileRects[0]) + "wait 6000\n" + ClickAt(kStepTileRects[1]) + "wait 6000\n" +
      ClickAt(kTeachRects[CtlPlay]) + "wait 40000\n" + Shot("played.png") + ClickAt(kTeachRects[CtlNextPage]) +
      "wait 500\n" + Shot("page2.png") + ClickAt(kTeachRects[CtlMenu]) + "wait 800\n" + Shot("list.png") +
      ClickAt(kTeachRects[CtlChart]) + "wait 500\n" + Shot("chart.png") + ClickAt(kTeachRects[CtlChartBack]) +
      "wait 300\n" + ClickAt(kThumbnailRects[1]) + "wait 300\n" + Shot("size.png") +
      ClickAt(kTeachRects[CtlSizeCancel]) + "wait 300\n" + ClickAt(kTeachRects[CtlBack]) + "wait 1000\nquit\n";
  ASSERT_EQ(run_.Run(script), 0);
  const auto trace = run_.Trace();
  const int lesson = IndexOf(trace, "mode 1 3");
  ASSERT_GE(lesson, 0);
  const int video = IndexOf(trace, std::string("video ") + kTeachVideoFolder + "L01.avi", lesson);
  EXPECT_GT(video, lesson);
  // The two steps, then every step of the whole lesson that has video, in
  // turn (a step without frames is spoken only when its tile is clicked).
  // What lesson 1 says at each step, as its "Teach.ini" names it.
  std::ifstream ini(run_.Tree() + "/paperres/teach/Teach.ini", std::ios::binary);
  TeachLessons lessons;
  ParseTeachIni(std::string(std::istreambuf_iterator<char>(ini), {}), "", lessons);
  const TeachLesson& hawk = lessons[0];
  ASSERT_GT(hawk.stepCount, 2);
  auto said = [&](int step, int from) {
    return IndexOf(trace, "sound " + WavOf(hawk.stepSoundPaths[size_t(step)]) + " loop=0 music=0", from);
  };
  int at = said(0, video);
  EXPECT_GT(at, video);
  at = said(1, at + 1);
  EXPECT_GT(at, 0);
  for (int s = 0; s < hawk.stepCount; ++s) {
    if (hawk.FrameCount(s) == 0) continue;
    const int next = said(int(s), at + 1);
    EXPECT_GT(next, at) << "step " << s;
    at = next;
  }
  EXPECT_GT(IndexOf(trace, "mode 1 2", at), at);  // back on the model map
  EXPECT_TRUE(run_.TraceLinesStartingWith("missing ").empty());
  for (const char* shot : {"lesson.png", "played.png", "page2.png", "list.png", "chart.png", "size.png"}) {
    EXPECT_TRUE(std::filesystem::exists(run_.Path(shot))) << shot;
  }
}

}  // namespace
