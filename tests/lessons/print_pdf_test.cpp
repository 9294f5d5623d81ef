// The printer that always exists: each document a one-page PDF in the
// print folder, showing the picture from the printable area's top-left.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "demodata/bmp_writer.h"
#include "demodata/jpeg_writer.h"
#include "lessons/printing.h"
#include "platform/printing.h"
#include "platform/system.h"
#include "tests/lessons/pdf_check.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trace_capture.h"

namespace {

std::vector<std::string> PdfFiles(const std::string& folder) {
  std::vector<std::string> out;
  if (!std::filesystem::exists(folder)) return out;
  for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

// A picture blue on its left half and yellow on its right.
std::vector<uint8_t> HalfAndHalf(int w, int h) {
  std::vector<uint8_t> rgb;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (x < w / 2) {
        rgb.insert(rgb.end(), {20, 40, 220});
      } else {
        rgb.insert(rgb.end(), {250, 220, 30});
      }
    }
  }
  return rgb;
}

// The files on the PDF printer alone, one copy at 100 %.
PrintJob PdfPrinterJob(const std::vector<std::string>& files) {
  PrintJob job;
  job.pPrinterNames = {plat::kPdfPrinterName};
  job.nPrinterCount = 1;
  job.nFileCount = int(files.size());
  job.pFiles = files.data();
  return job;
}

class PdfPrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PopplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed";
    ::setenv("VELMORA_PRINT_DIR", (dir_ / "prints").c_str(), 1);
  }
  void TearDown() override { ::unsetenv("VELMORA_PRINT_DIR"); }
  TempDir dir_;
};

TEST_F(PdfPrinter, IsAlwaysListedAndWritesOnePagePerDocument) {
  TraceCapture trace(dir_);
  const std::vector<std::string> files = {dir_.Write("a.bmp", EncodeBmp24(60, 40, HalfAndHalf(60, 40))),
                                          dir_.Write("b.JPG", EncodeJpeg(40, 60, 3, HalfAndHalf(40, 60)))};
  PrintJob job;
  ASSERT_EQ(BuildPrinterList(&job), 1);
  ASSERT_FALSE(job.pPrinterNames.empty());
  EXPECT_EQ(job.pPrinterNames.back(), plat::kPdfPrinterName);
  job.nSelected = int(job.nPrinterCount) - 1;
  job.nCopies = 2;
  job.nFileCount = 2;
  job.pFiles = files.data();
  job.nScalePercent = 50;
  EXPECT_EQ(PrintPictures(&job), 1);

  const std::vector<std::string> pdfs = PdfFiles(dir_ / "prints");
  ASSERT_EQ(pdfs.size(), 4u);
  EXPECT_EQ(std::filesystem::path(pdfs[0]).filename(), "~PKX0003-0001.pdf");
  for (const std::string& pdf : pdfs) EXPECT_EQ(PdfPageCount(pdf), 1) << pdf;
  EXPECT_TRUE(trace.Has(std::string("print ") + plat::kPdfPrinterName + " ~PKX0003 " + files[1]));

  // The landscape picture at 50 %: half the printable width, from its
  // top-left corner (5 mm margins on A4); the rest of the page is paper.
  PdfPicture page;
  ASSERT_TRUE(RenderFirstPage(pdfs[0], 36, dir_ / "page", page));
  EXPECT_NEAR(page.width, 298, 2);  // A4 at 36 dpi
  const int margin = 7;             // 5 mm
  const int half = (page.width - 2 * margin) / 2;
  const uint8_t* blue = page.At(margin + half / 4, margin + 5);
  const uint8_t* yellow = page.At(margin + half * 3 / 4, margin + 5);
  const uint8_t* paper = page.At(page.width - margin - 10, page.height - margin - 10);
  EXPECT_LT(blue[0], 60);
  EXPECT_GT(blue[2], 180);
  EXPECT_GT(yellow[0], 200);
  EXPECT_LT(yellow[2], 80);
  EXPECT_GT(paper[0] + paper[1] + paper[2], 3 * 250);
}

TEST_F(PdfPrinter, NeverOverwritesAnEarlierPrint) {
  std::filesystem::create_directories(dir_ / "prints");
  dir_.Write("prints/~PKX0003-0001.pdf", {'o', 'l', 'd'});
  const std::vector<std::string> files = {dir_.Write("a.bmp", EncodeBmp24(4, 4, HalfAndHalf(4, 4)))};
  PrintJob job = PdfPrinterJob(files);
  EXPECT_EQ(PrintPictures(&job), 1);
  const std::vector<std::string> pdfs = PdfFiles(dir_ / "prints");
  ASSERT_EQ(pdfs.size(), 2u);
  EXPECT_EQ(std::filesystem::file_size(pdfs[0]), 3u);
  EXPECT_EQ(PdfPageCount(pdfs[1]), 1);
}

TEST_F(PdfPrinter, AFolderThatCannotBeMadePrintsNothing) {
  TraceCapture trace(dir_);
  dir_.Write("file", {'x'});
  ::setenv("VELMORA_PRINT_DIR", (dir_ / "file/prints").c_str(), 1);
  const std::vector<std::string> files = {dir_.Write("a.bmp", EncodeBmp24(4, 4, HalfAndHalf(4, 4)))};
  PrintJob job = PdfPrinterJob(files);
  EXPECT_EQ(PrintPictures(&job), 0);
  EXPECT_EQ(trace.Text().find("print "), std::string::npos);
}

// With no server at all the list holds the PDF printer alone, and a
// printer name the server does not know cannot be opened.
TEST_F(PdfPrinter, NoServerLeavesThePdfPrinterAlone) {
  ::setenv("CUPS_SERVER", (dir_ / "no-such-server.sock").c_str(), 1);
  PrintJob job;
  EXPECT_EQ(BuildPrinterList(&job), 1);
  EXPECT_EQ(job.pPrinterNames, std::vector<std::string>{plat::kPdfPrinterName});
  EXPECT_EQ(plat::Printing().OpenPrinter("Laser"), nullptr);
  ::unsetenv("CUPS_SERVER");
}

// A headless run lists no printer of the machine unless a server is named.
TEST_F(PdfPrinter, AHeadlessRunUsesNoServerUnlessOneIsNamed) {
  plat::Settings settings;
  settings.headless = true;
  ASSERT_TRUE(plat::System::Get().Start(settings));
  ::unsetenv("CUPS_SERVER");
  EXPECT_EQ(plat::Printing().ListPrinters(), std::vector<std::string>{plat::kPdfPrinterName});
  EXPECT_EQ(plat::Printing().DefaultPrinter(), "");
  EXPECT_EQ(plat::Printing().OpenPrinter("Laser"), nullptr);
  EXPECT_NE(plat::Printing().OpenPrinter(plat::kPdfPrinterName), nullptr);
  plat::System::Get().Stop();
}

}  // namespace
