// The printing of fitted pictures: fit and scale, one document per picture
// and copy, the resampling at the last row and column, and the failures
// that end a job.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demodata/bmp_writer.h"
#include "demodata/jpeg_writer.h"
#include "lessons/print_fit.h"
#include "lessons/print_source.h"
#include "lessons/printing.h"
#include "tests/lessons/print_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trace_capture.h"

namespace {

std::vector<uint8_t> Grey(int w, int h, const std::vector<int>& values) {
  std::vector<uint8_t> rgb;
  for (int i = 0; i < w * h; ++i) {
    const uint8_t v = uint8_t(values[size_t(i) % values.size()]);
    rgb.insert(rgb.end(), {v, v, v});
  }
  return rgb;
}

std::string WriteBmp(const TempDir& dir, const std::string& name, int w, int h, const std::vector<int>& values) {
  return dir.Write(name, EncodeBmp24(w, h, Grey(w, h, values)));
}

std::string WriteJpeg(const TempDir& dir, const std::string& name, int w, int h) {
  return dir.Write(name, EncodeJpeg(w, h, 3, Grey(w, h, {128})));
}

// A job of the given files on the fake service's first printer.
struct Job {
  std::vector<std::string> files;
  PrintJob job;
  Job(std::vector<std::string> f, int copies, int scale) : files(std::move(f)) {
    BuildPrinterList(&job);
    job.nCopies = copies;
    job.nFileCount = int(files.size());
    job.pFiles = files.data();
    job.nScalePercent = scale;
  }
  int Print() { return PrintPictures(&job); }
};

TEST(PrintFit, FitsThePrintableAreaAtEachScale) {
  struct Case {
    int width, height, scale, outW, outH;
  };
  // Page 480 x 660. A landscape picture is limited by the width, a
  // portrait one by the height; ties go to the height.
  const Case cases[] = {
      {100, 50, 100, 480, 240},  {100, 50, 85, 408, 204}, {100, 50, 65, 312, 156}, {100, 50, 50, 240, 120},
      {50, 100, 100, 330, 660},  {50, 100, 85, 281, 561}, {50, 100, 65, 215, 429}, {50, 100, 50, 165, 330},
      {480, 660, 100, 480, 660}, {48, 66, 65, 312, 429},
  };
  for (const Case& c : cases) {
    const PrintFit fit = FitToPage(c.width, c.height, 480, 660, c.scale);
    EXPECT_EQ(fit.outW, c.outW) << c.width << "x" << c.height << " at " << c.scale;
    EXPECT_EQ(fit.outH, c.outH) << c.width << "x" << c.height << " at " << c.scale;
  }
}

TEST(PrintPictures, EachPictureAndCopyIsItsOwnDocumentInOrder) {
  FakePrintService service;
  TempDir dir;
  TraceCapture trace(dir);
  const std::string a = WriteBmp(dir, "a.bmp", 10, 5, {50});
  const std::string b = WriteJpeg(dir, "b.jpg", 5, 10);
  Job job({a, b}, 3, 65);
  EXPECT_EQ(job.Print(), 1);
  ASSERT_EQ(service.documents.size(), 6u);
  for (const FakeDocument& d : service.documents) {
    EXPECT_EQ(d.name, "~PKX0003");
    EXPECT_EQ(d.pages, 1);
    EXPECT_EQ(d.printer, "Laser");
  }
  // 65 %: the landscape picture 312 wide, the portrait one 429 high.
  EXPECT_EQ(service.documents[0].Width(), 312);
  EXPECT_EQ(service.documents[0].Height(), 156);
  EXPECT_EQ(service.documents[5].Height(), 429);
  std::vector<std::string> printed;
  for (const std::string& line : trace.Lines()) {
    if (line.rfind("print ", 0) == 0) printed.push_back(line);
  }
  const std::vector<std::string> expected = {"print Laser ~PKX0003 " + a, "print Laser ~PKX0003 " + a,
                                             "print Laser ~PKX0003 " + a, "print Laser ~PKX0003 " + b,
                                             "print Laser ~PKX0003 " + b, "print Laser ~PKX0003 " + b};
  EXPECT_EQ(printed, expected);
}

TEST(PrintPictures, JpegIsToldByTheLastThreeCharactersOfThePath) {
  struct Case {
    const char* path;
    bool jpeg;
  };
  const Case cases[] = {{"a.jpg", true},   {"A.JPG", true}, {"..\\x\\b.JpG", true}, {"c.bmp", false},
                        {"d.jpeg", false}, {"jpg", true},   {"pg", false},          {"", false}};
  for (const Case& c : cases) EXPECT_EQ(IsJpegPath(c.path), c.jpeg) << c.path;

  // Leading blanks are not part of the path: a JPEG named so prints.
  FakePrintService service;
  TempDir dir;
  const std::string jpeg = WriteJpeg(dir, "blank.JpG", 8, 8);
  Job job({"   " + jpeg}, 1, 100);
  EXPECT_EQ(job.Print(), 1);
  ASSERT_EQ(service.documents.size(), 1u);
  EXPECT_NEAR(service.documents[0].At(0, 0), 128, 4);
}

// A 2 x 2 picture printed 4 x 4: the last output column takes the last
// source column with the one before it as neighbour, and the last rows keep
// the rows already held (no row outside the picture is read).
TEST(PrintPictures, LastRowAndColumnFollowTheResamplingRule) {
  FakePrintService service;
  service.pageWidth = 4;
  service.pageHeight = 4;
  TempDir dir;
  // Top row 0, 100; bottom row 200, 40.
  const std::string path = WriteBmp(dir, "two.bmp", 2, 2, {0, 100, 200, 40});
  Job job({path}, 1, 100);
  ASSERT_EQ(job.Print(), 1);
  ASSERT_EQ(service.documents.size(), 1u);
  const FakeDocument& d = service.documents[0];
  ASSERT_EQ(d.Width(), 4);
  ASSERT_EQ(d.Height(), 4);
  const int expected[4][4] = {
      {0, 50, 100, 50},   // x = 3: 100 + (0 - 100) * 0.5
      {100, 85, 70, 85},  // between the two rows
      {0, 50, 100, 50},   // y = 2: rows 0 and 1 stay held, dy 0
      {100, 85, 70, 85},  // y = 3: dy 0.5 over the held rows
  };
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(d.At(x, y), expected[y][x]) << "(" << x << ", " << y << ")";
  }
}

// Shrunk to a quarter, every fourth source row is sampled; the JPEG reader
// skips the rows between in its one pass and lands on the same rows as
// the BMP's direct reads.
TEST(PrintPictures, ShrinkingSamplesTheSameRowsFromJpegAndBmp) {
  FakePrintService service;
  service.pageWidth = 10;
  service.pageHeight = 60;
  TempDir dir;
  std::vector<uint8_t> rgb;
  for (int y = 0; y < 48; ++y) {
    const uint8_t v = uint8_t(5 * y);  // a row off would be 5 levels off
    for (int x = 0; x < 40; ++x) rgb.insert(rgb.end(), {v, v, v});
  }
  Job job({dir.Write("ramp.bmp", EncodeBmp24(40, 48, rgb)), dir.Write("ramp.jpg", EncodeJpeg(40, 48, 3, rgb, 100))}, 1,
          100);
  ASSERT_EQ(job.Print(), 1);
  ASSERT_EQ(service.documents.size(), 2u);
  for (const FakeDocument& d : service.documents) ASSERT_EQ(d.Height(), 12);
  for (int y = 0; y < 12; ++y) {
    EXPECT_EQ(service.documents[0].At(5, y), 20 * y) << y;
    EXPECT_NEAR(service.documents[1].At(5, y), 20 * y, 2) << y;
  }
}

TEST(PrintPictures, AJobWithoutPicturesPrintsNothing) {
  FakePrintService service;
  Job job({}, 3, 100);
  EXPECT_EQ(job.Print(), 1);
  EXPECT_TRUE(service.documents.empty());
}

TEST(PrintPictures, OnePixelPicturesAreTheirOwnNeighbours) {
  FakePrintService service;
  service.pageWidth = 6;
  service.pageHeight = 6;
  TempDir dir;
  Job job({WriteBmp(dir, "dot.bmp", 1, 1, {77}), WriteJpeg(dir, "line.jpg", 1, 3)}, 1, 100);
  ASSERT_EQ(job.Print(), 1);
  ASSERT_EQ(service.documents.size(), 2u);
  EXPECT_EQ(service.documents[0].At(5, 5), 77);
  EXPECT_NEAR(service.documents[1].At(1, 5), 128, 4);
}

TEST(PrintPictures, AGreyJpegPrintsGrey) {
  FakePrintService service;
  service.pageWidth = 8;
  service.pageHeight = 8;
  TempDir dir;
  const std::vector<uint8_t> grey(16, 200);
  Job job({dir.Write("grey.jpg", EncodeJpeg(4, 4, 1, grey))}, 1, 100);
  ASSERT_EQ(job.Print(), 1);
  ASSERT_EQ(service.documents.size(), 1u);
  const std::vector<uint8_t>& row = service.documents[0].rows.at(7);
  EXPECT_NEAR(row[21], 200, 3);
  EXPECT_EQ(row[21], row[22]);
  EXPECT_EQ(row[21], row[23]);
}

TEST(PrintPictures, APictureThatCannotBeOpenedEndsTheJob) {
  FakePrintService service;
  TempDir dir;
  TraceCapture trace(dir);
  const std::string good = WriteBmp(dir, "good.bmp", 4, 4, {10});
  const std::string missing = dir.File("missing.jpg");
  Job job({good, missing, good}, 2, 100);
  EXPECT_EQ(job.Print(), 0);
  // The first picture's two copies stay printed; nothing is started for the rest.
  EXPECT_EQ(service.documents.size(), 2u);
  EXPECT_TRUE(trace.Has("missing " + missing));
}

TEST(PrintPictures, BadPicturesStartNoPage) {
  TempDir dir;
  std::vector<uint8_t> full = EncodeBmp24(20, 20, Grey(20, 20, {90}));
  std::vector<uint8_t> truncated(full.begin(), full.end() - 61);
  std::vector<uint8_t> eightBit = EncodeBmp8(4, 4, std::vector<uint8_t>(16, 1), plat::PaletteEntries{});
  std::vector<uint8_t> compressed = full;
  compressed[30] = 1;  // biCompression
  std::vector<uint8_t> notBmp = full;
  notBmp[0] = 'X';
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> files = {
      {"truncated.bmp", truncated}, {"eight.bmp", eightBit},       {"rle.bmp", compressed},
      {"not.bmp", notBmp},          {"header.bmp", {'B', 'M', 1}}, {"text.jpg", {'h', 'i'}}};
  for (const auto& [name, bytes] : files) {
    FakePrintService service;
    TraceCapture trace(dir);
    const std::string path = dir.Write(name, bytes);
    Job job({path}, 1, 100);
    EXPECT_EQ(job.Print(), 0) << name;
    EXPECT_TRUE(service.documents.empty()) << name;
    EXPECT_TRUE(trace.Has("missing " + path)) << name;
  }
}

TEST(PrintPictures, ARefusedDocumentIsNotReportedAsPrinted) {
  FakePrintService service;
  service.refuseDocuments = true;
  TempDir dir;
  TraceCapture trace(dir);
  Job job({WriteBmp(dir, "a.bmp", 4, 4, {10})}, 2, 100);
  EXPECT_EQ(job.Print(), 0);
  EXPECT_EQ(service.documents.size(), 2u);
  EXPECT_EQ(trace.Text().find("print "), std::string::npos);
}

TEST(PrinterList, EmptyListAndNoPrinting) {
  FakePrintService service;
  service.printers.clear();
  PrintJob job;
  job.nCopies = 4;
  job.pPrinterNames = {"old"};
  job.nPrinterCount = 1;
  EXPECT_EQ(BuildPrinterList(&job), 0);
  EXPECT_EQ(job.nPrinterCount, 0u);
  EXPECT_TRUE(job.pPrinterNames.empty());
  EXPECT_EQ(job.nCopies, 1);
  EXPECT_EQ(job.nSelected, 0);
  EXPECT_EQ(PrintPictures(&job), 0);
  EXPECT_TRUE(service.documents.empty());
}

TEST(PrinterList, DefaultComesFirstOnlyOnTheWin9xFamily) {
  FakePrintService service;
  service.printers = {"A", "B", "C"};
  service.defaultPrinter = "C";
  struct Case {
    uint32_t version;
    int platform;
    std::vector<std::string> names;
  };
  const Case cases[] = {{0x00000006, PlatformNT, {"A", "B", "C"}},
                        {0x80000004, PlatformWin9x, {"C", "B", "A"}},
                        {0x80000003, PlatformWin32s, {"A", "B", "C"}}};
  for (const Case& c : cases) {
    service.version = c.version;
    PrintJob job;
    EXPECT_EQ(BuildPrinterList(&job), 1);
    EXPECT_EQ(job.nPlatform, c.platform);
    EXPECT_EQ(job.pPrinterNames, c.names);
  }
  // Win32s has no printing at all.
  TempDir dir;
  service.version = 0x80000003;
  Job job({WriteBmp(dir, "a.bmp", 2, 2, {1})}, 1, 100);
  EXPECT_EQ(job.Print(), 0);
  EXPECT_TRUE(service.documents.empty());
}

}  // namespace
