// From the teach button every one of the 31 models opens its own lesson
// from its icon on the map and prints its diagrams, then the map comes back.
#include <gtest/gtest.h>

#include <cstdio>

#include "lessons/model_screen_layout.h"
#include "lessons/print_files_layout.h"
#include "lessons/printer_dialog_layout.h"
#include "lessons/teach_screen_layout.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"

namespace {

using steps::ClickAt;
using steps::kEndTheTour;

TEST(ModelLessonsRun, EveryIconOpensItsLessonWhichPrintsItsDiagrams) {
  ProgramRun run;
  ASSERT_TRUE(run.HasTree());
  std::string script = steps::kWaitThroughIntros + steps::kStopTheStartTour + ClickAt(kUserScreenRects[CtlTeach]) +
                       "wait 1000\n" + kEndTheTour;
  // One script visits all the models in table order, so each pass has to leave the map ready for
  // the next icon click.
  for (int k = 0; k < kModelCount; ++k) {
    // The map is turned once, just before the first icon of its second half, and the later passes
    // count on it staying there.
    if (k == kFirstModelOfSecondHalf) script += ClickAt(kModelRects[McMapRight]) + "wait 300\n";
    // Only the first lesson gets the steps that end a tour; later passes go straight to printing.
    script += ClickAt(kModelTable[k].icon) + "wait 800\n" + (k == 0 ? kEndTheTour : std::string()) +
              ClickAt(kTeachRects[CtlPrint]) + "wait 300\n" + ClickAt(printer_dialog::kOk) + "wait 500\n" +
              ClickAt(kTeachRects[CtlBack]) + "wait 500\n";
  }
  script += ClickAt(kModelRects[McBack]) + "wait 1000\nquit\n";
  ASSERT_EQ(run.Run(script), 0);
  const auto trace = run.Trace();
  // Moves forward through the trace, so a model's lines count only after the previous model's
  // return to the map.
  int at = 0;
  for (int k = 0; k < kModelCount; ++k) {
    SCOPED_TRACE(kModelTable[k].name);
    char video[32];
    // Video numbers start at 1 and have two digits: k = 0 gives L01.avi, k = 9 gives L10.avi.
    std::snprintf(video, sizeof video, "L%02d.avi", k + 1);
    const int opened = IndexOf(trace, std::string("video ") + kTeachVideoFolder + video, at);
    ASSERT_GT(opened, at);
    for (int slot = 0; slot < print_files::kDiagramSlots; ++slot) {
      // Each slot is searched from the lesson's opening, so the diagrams may print in any order.
      const std::string line =
          "print Velmora-PDF ~PKX0003 ..\\" + std::string(kTeachPrintFolder) + print_files::LessonDiagram(k, slot);
      EXPECT_GT(IndexOf(trace, line, opened), opened) << slot;
    }
    at = IndexOf(trace, "mode 1 2", opened);  // back on the map
    ASSERT_GT(at, opened);
  }
  EXPECT_GT(IndexOf(trace, "mode 1 0", at), at);
  EXPECT_TRUE(run.TraceLinesStartingWith("missing ").empty());
}

}  // namespace
