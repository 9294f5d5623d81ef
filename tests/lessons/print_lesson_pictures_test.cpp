// A lesson's printable step pictures printed at 65 % through the printer
// dialog to the PDF printer, from the generated data tree (read only).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "lessons/print_files_layout.h"
#include "lessons/printer_dialog.h"
#include "lessons/teach_screen_layout.h"
#include "platform/printing.h"
#include "tests/lessons/pdf_check.h"
#include "tests/support/shared_tree.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trace_capture.h"

namespace {

// Runs from the shared tree's bin folder, since the picture paths begin with "..\". Prints go to a
// folder of the test's own, and CUPS_SERVER names a socket in that folder, so the PDF printer is
// the only one listed.
class LessonPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PopplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed";
    ASSERT_FALSE(testtree::Shared().empty());
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    oldCwd_ = cwd;
    ASSERT_EQ(::chdir((testtree::Shared() + "/bin").c_str()), 0);
    ::setenv("VELMORA_PRINT_DIR", (dir_ / "prints").c_str(), 1);
    ::setenv("CUPS_SERVER", (dir_ / "no-server.sock").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("VELMORA_PRINT_DIR");
    ::unsetenv("CUPS_SERVER");
    // TearDown also runs after a skip or a failed assertion in SetUp; the name is still empty if
    // that came before the folder was read, and there is nothing to go back to.
    if (!oldCwd_.empty()) {
      ASSERT_EQ(::chdir(oldCwd_.c_str()), 0);
    }
  }
  std::vector<std::string> Prints() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir_ / "prints")) out.push_back(e.path().string());
    // A directory is listed in no set order; sorting puts the first print at index 0.
    std::sort(out.begin(), out.end());
    return out;
  }
  TempDir dir_;
  std::string oldCwd_;
};

TEST_F(LessonPictures, StepPicturesAt65PercentGiveOnePdfPerPictureAndCopy) {
  TraceCapture trace(dir_);
  constexpr int kLesson = 11;
  std::vector<std::string> files;
  for (int i = 0; i < print_files::StepPictureCount(kLesson); ++i) {
    files.push_back(std::string("..\\") + kTeachPrintFolder + print_files::LessonStepPicture(kLesson, i));
  }
  PrintJob job;
  job.nFileCount = int(files.size());
  // The job points into this vector, so it must stay alive and unchanged until the printing is
  // done.
  job.pFiles = files.data();
  job.nScalePercent = 65;
  CPrinterDialog dialog;
  dialog.Load(nullptr);
  dialog.Open(&job, true);
  ASSERT_EQ(job.pPrinterNames, std::vector<std::string>{plat::kPdfPrinterName});
  // One click on plus takes the copies from 1 to 2, hence two PDFs per picture below.
  dialog.OnClick(dialog.m_rcCopiesPlus.left, dialog.m_rcCopiesPlus.top);
  dialog.OnClick(dialog.m_rcOk.left, dialog.m_rcOk.top);
  for (int frame = 0; frame < 3; ++frame) dialog.DrawPrinting();
  EXPECT_EQ(dialog.m_nDialogState, DialogClosed);

  const std::vector<std::string> pdfs = Prints();
  ASSERT_EQ(pdfs.size(), files.size() * 2);
  for (const std::string& pdf : pdfs) EXPECT_EQ(PdfPageCount(pdf), 1) << pdf;
  EXPECT_EQ(trace.Text().find("missing"), std::string::npos) << trace.Text();

  // A landscape step picture at 65 % of the printable width: ink at the
  // top-left, paper beyond 65 % of the width and below the picture.
  PdfPicture page;
  ASSERT_TRUE(RenderFirstPage(pdfs[0], 40, dir_ / "page", page));
  // The 5 mm page margin at 40 dpi: 5 / 25.4 * 40 is about 7.9 pixels.
  const int margin = 8;
  const int printable = page.width - 2 * margin;
  int inkInside = 0;
  int inkOutside = 0;
  for (int y = margin; y < page.height - margin; ++y) {
    for (int x = margin; x < page.width - margin; ++x) {
      const uint8_t* p = page.At(x, y);
      // Ink is an average channel value below 200, so near-white pixels count as paper.
      const bool ink = p[0] + p[1] + p[2] < 600;
      // The picture is taken as 4:3. An A4 page about 331 pixels wide leaves 315 printable, so the
      // box is 204 wide and 153 high, rounded down at each division.
      const bool inside = x < margin + printable * 65 / 100 && y < margin + printable * 65 / 100 * 3 / 4;
      (inside ? inkInside : inkOutside) += ink ? 1 : 0;
    }
  }
  EXPECT_GT(inkInside, 1000);
  EXPECT_EQ(inkOutside, 0);
  // With the variable unset or empty nothing is copied; otherwise the first PDF replaces any file
  // at that path.
  const char* keep = std::getenv("VELMORA_KEEP_PRINT");
  if (keep && *keep) std::filesystem::copy_file(pdfs[0], keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
