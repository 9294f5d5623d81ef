// Whole runs that print: into lesson 1, its step pictures at 65 % (size 3
// of the print-size page) with two copies each and its diagrams at 100 %,
// through the printer dialog, first to the PDF printer and then to a
// private CUPS server's queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "lessons/model_screen_layout.h"
#include "lessons/print_files_layout.h"
#include "lessons/printer_dialog_layout.h"
#include "lessons/teach_screen_layout.h"
#include "platform/printing.h"
#include "tests/lessons/pdf_check.h"
#include "tests/support/private_cups.h"
#include "tests/support/program_run.h"
#include "tests/support/script_steps.h"

namespace {

using steps::ClickAt;

constexpr int kLesson = ModelHawk;  // the hawk's icon on the model map opens lesson 1
constexpr int kSize65 = 2;
constexpr int kCopies = 2;

// From the start screen over the model map into the lesson, the tours of
// both stopped (a key, a click); then each step
// picture at 65 % with two copies, then the diagrams at 100 %.
std::string PrintingScript(const std::string& dialogShot) {
  std::string s = std::string(steps::kWaitThroughIntros) + steps::kStopTheStartTour +
                  ClickAt(kUserScreenRects[CtlTeach]) + "wait 1000\nkey Escape\nwait 300\n" +
                  ClickAt(kModelTable[ModelHawk].icon) + "wait 1500\nclick 320 110\nwait 500\n";
  for (int i = 0; i < print_files::StepPictureCount(kLesson); ++i) {
    // The print-size page prints the thumbnail the pointer last rested on.
    s += steps::MoveTo(kThumbnailRects[i]) + "wait 300\n" + ClickAt(kThumbnailRects[i]) + "wait 300\n" +
         ClickAt(kSizeTileRects[kSize65]) + "wait 200\n" + ClickAt(kTeachRects[CtlSizePrint]) + "wait 300\n";
    for (int c = 1; c < kCopies; ++c) s += ClickAt(printer_dialog::kCopiesPlus) + "wait 100\n";
    if (i == 0 && !dialogShot.empty()) s += "shot " + dialogShot + "\n";
    s += ClickAt(printer_dialog::kOk) + "wait 500\n";
  }
  s += ClickAt(kTeachRects[CtlPrint]) + "wait 300\n" + ClickAt(printer_dialog::kOk) + "wait 500\n";
  return s + ClickAt(kTeachRects[CtlBack]) + "wait 500\nquit\n";
}

std::vector<std::string> Files(const std::string& folder) {
  std::vector<std::string> out;
  if (!std::filesystem::exists(folder)) return out;
  for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

// The print lines of the trace, in order, and what they should be.
std::vector<std::string> PrintLines(const ProgramRun& run) { return run.TraceLinesStartingWith("print "); }
std::vector<std::string> ExpectedPrints(const std::string& printer) {
  std::vector<std::string> lines;
  const std::string prefix = "print " + printer + " ~PKX0003 ..\\" + kTeachPrintFolder;
  for (int i = 0; i < print_files::StepPictureCount(kLesson); ++i) {
    for (int c = 0; c < kCopies; ++c) lines.push_back(prefix + print_files::LessonStepPicture(kLesson, i));
  }
  for (int slot = 0; slot < print_files::kDiagramSlots; ++slot) {
    lines.push_back(prefix + print_files::LessonDiagram(kLesson, slot));
  }
  return lines;
}

class PrintRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run_.HasTree());
    if (!PopplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed";
  }
  ProgramRun run_;
};

TEST_F(PrintRun, ALessonsStepPicturesAt65PercentToThePdfPrinter) {
  const std::string dialog = run_.Path("dialog.png");
  ASSERT_EQ(run_.Run(PrintingScript(dialog)), 0);
  EXPECT_EQ(PrintLines(run_), ExpectedPrints(plat::kPdfPrinterName));
  EXPECT_TRUE(run_.TraceLinesStartingWith("missing ").empty());
  EXPECT_TRUE(std::filesystem::exists(dialog));

  const std::vector<std::string> pdfs = Files(run_.Prints());
  ASSERT_EQ(pdfs.size(), ExpectedPrints(plat::kPdfPrinterName).size());
  for (const std::string& pdf : pdfs) EXPECT_EQ(PdfPageCount(pdf), 1) << pdf;
  // The first step picture, landscape, at 65 % of the printable width from
  // its top-left corner: ink there, paper on the right third of the page.
  PdfPicture page;
  ASSERT_TRUE(RenderFirstPage(pdfs[0], 40, run_.Path("page"), page));
  const int margin = 8;
  const int right = margin + (page.width - 2 * margin) * 65 / 100;
  int inkLeft = 0;
  int inkRight = 0;
  for (int y = margin; y < page.height / 2; ++y) {
    for (int x = margin; x < page.width - margin; ++x) {
      const uint8_t* p = page.At(x, y);
      if (p[0] + p[1] + p[2] < 600) ++(x < right ? inkLeft : inkRight);
    }
  }
  EXPECT_GT(inkLeft, 1000);
  EXPECT_EQ(inkRight, 0);
  if (const char* keep = std::getenv("VELMORA_KEEP_PRINT"); keep && *keep) {
    std::filesystem::copy_file(pdfs[0], keep, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(dialog, std::string(keep) + ".dialog.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

TEST_F(PrintRun, TheSameThroughAPrivateCupsServer) {
  PrivateCupsServer server;
  const std::string why = server.Start();
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_EQ(run_.Run(PrintingScript(""), {{"CUPS_SERVER", server.Socket()}}), 0);
  const std::vector<std::string> expected = ExpectedPrints(PrivateCupsServer::kQueue);
  EXPECT_EQ(PrintLines(run_), expected);
  EXPECT_TRUE(Files(run_.Prints()).empty());  // nothing went to the PDF printer

  std::string pages;
  for (int i = 0; i < 240 && int(std::count(pages.begin(), pages.end(), '\n')) < int(expected.size()); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    pages = server.Log("page_log");
  }
  EXPECT_EQ(int(std::count(pages.begin(), pages.end(), '\n')), int(expected.size())) << pages;
  for (int i = 0; i < 40 && PdfPageCount(server.OutputFile()) != 1; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  EXPECT_EQ(PdfPageCount(server.OutputFile()), 1);
}

}  // namespace
