// Printing through a real CUPS server: a private one started for the test,
// with a queue that writes PDF files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "demodata/bmp_writer.h"
#include "demodata/jpeg_writer.h"
#include "lessons/printing.h"
#include "platform/printing.h"
#include "tests/lessons/pdf_check.h"
#include "tests/support/private_cups.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trace_capture.h"

namespace {

int CountOf(const std::string& text, const std::string& word) {
  int n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

std::vector<uint8_t> Red(int w, int h) {
  std::vector<uint8_t> rgb;
  for (int i = 0; i < w * h; ++i) rgb.insert(rgb.end(), {230, 30, 30});
  return rgb;
}

TEST(CupsPrinting, PagesReachThePrivateServersQueue) {
  if (!PopplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed";
  PrivateCupsServer server;
  const std::string why = server.Start();
  if (!why.empty()) GTEST_SKIP() << why;

  TempDir dir;
  TraceCapture trace(dir);
  const std::vector<std::string> files = {dir.Write("a.jpg", EncodeJpeg(80, 60, 3, Red(80, 60))),
                                          dir.Write("b.bmp", EncodeBmp24(30, 50, Red(30, 50)))};
  PrintJob job;
  ASSERT_EQ(BuildPrinterList(&job), 1);
  const std::vector<std::string> expected = {PrivateCupsServer::kQueue, plat::kPdfPrinterName};
  ASSERT_EQ(job.pPrinterNames, expected);
  job.nSelected = 0;
  job.nCopies = 2;
  job.nFileCount = 2;
  job.pFiles = files.data();
  job.nScalePercent = 85;
  EXPECT_EQ(PrintPictures(&job), 1);
  EXPECT_EQ(CountOf(trace.Text(), std::string("print ") + PrivateCupsServer::kQueue + " ~PKX0003 "), 4);

  // Each document is a job of one page under its name; the queue writes
  // them, one after another, into its output file.
  std::string pages;
  for (int i = 0; i < 240 && CountOf(pages, "~PKX0003") < 4; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    pages = server.Log("page_log");
  }
  EXPECT_EQ(CountOf(pages, "~PKX0003"), 4) << pages << server.Log("error_log");
  EXPECT_EQ(CountOf(pages, " total 1 "), 4) << pages;
  for (int i = 0; i < 40 && PdfPageCount(server.OutputFile()) != 1; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  ASSERT_EQ(PdfPageCount(server.OutputFile()), 1);
  PdfPicture page;
  ASSERT_TRUE(RenderFirstPage(server.OutputFile(), 30, dir / "page", page));
  // The last document, the portrait BMP at 85 % of the page height, red
  // from the printable area's top-left corner.
  const uint8_t* ink = page.At(20, 40);
  EXPECT_GT(ink[0], 180);
  EXPECT_LT(ink[1], 90);
}

}  // namespace
