/*
 * Checks the row-by-row JPEG reader on files written on the spot: byte order, row stride, damaged
 * data, oversized pictures and a fatal library error. Each test opens a reader, pulls rows until
 * ReadJpegRow returns false, where it reads rows at all, and closes what it managed to open. The
 * failure tests also compare the number of open descriptors before and after, which shows a file
 * left open on an error path.
 */
#include <gtest/gtest.h>

#include "tests/engine/test_paths.h"

#include <dirent.h>

#include "demodata/bmp_writer.h"
#include "demodata/jpeg_writer.h"
#include "engine/jpeg_rows.h"
#include "engine/jpeg_rows_decoder.h"
#include "tests/engine/test_files.h"

namespace {

// The count includes the dot entries and the descriptor opendir itself uses. That surplus is the
// same in every call, so only the difference between two counts means something.
int OpenFiles() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d)) ++n;
    closedir(d);
  }
  return n;
}

// With one component only r is used, as the grey level; g and b are ignored.
std::string WriteJpeg(const std::string& name, int w, int h, int components, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> px;
  for (int i = 0; i < w * h; ++i) {
    if (components == 1) {
      px.push_back(r);
    } else {
      px.insert(px.end(), {r, g, b});
    }
  }
  const std::string path = TestPath(name);
  // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(WriteBytes(path, EncodeJpeg(w, h, components, px)));
  return path;
}

TEST(JpegRows, ColourRowsComeBlueGreenRed) {
  const struct {
    uint8_t r, g, b;
    // Offset within a pixel of the byte that should be bright: 2 for red, 1 for green, 0 for blue.
    int highByte;
  } cases[] = {{255, 0, 0, 2}, {0, 255, 0, 1}, {0, 0, 255, 0}};
  for (const auto& c : cases) {
    JpegReader reader;
    ASSERT_TRUE(OpenJpegReader(WriteJpeg("colour.jpg", 100, 50, 3, c.r, c.g, c.b), &reader));
    EXPECT_EQ(reader.nRowStride, 300);
    int rows = 0;
    while (ReadJpegRow(&reader)) {
      ++rows;
      for (int x = 0; x < 100; ++x) {
        for (int k = 0; k < 3; ++k) {
          const uint8_t v = reader.pRow[3 * x + k];
          if (k == c.highByte) {
            // JPEG is lossy, so the samples are held to wide bands and not to exactly 255 and 0.
            EXPECT_GT(v, 200);
          } else {
            EXPECT_LT(v, 60);
          }
        }
      }
    }
    EXPECT_EQ(rows, 50);
    EXPECT_EQ(CloseJpegReader(&reader), 1);
  }
}

TEST(JpegRows, GreyPicturesGiveOneSampleAPixel) {
  JpegReader reader;
  ASSERT_TRUE(OpenJpegReader(WriteJpeg("grey.jpg", 64, 8, 1, 128, 0, 0), &reader));
  EXPECT_EQ(reader.decompressor.output_components, 1);
  EXPECT_EQ(reader.nRowStride, 64);
  CloseJpegReader(&reader);
}

TEST(JpegRows, BadAndTruncatedFilesEndCleanly) {
  const int before = OpenFiles();
  const std::string notJpeg = TestPath("not.jpg");
  ASSERT_TRUE(WriteBytes(notJpeg, std::vector<uint8_t>(300, 7)));
  JpegReader reader;
  EXPECT_FALSE(OpenJpegReader(notJpeg, &reader));
  EXPECT_FALSE(OpenJpegReader(TestPath("absent.jpg"), &reader));
  EXPECT_EQ(OpenFiles(), before);

  std::vector<uint8_t> px(size_t(200) * 200 * 3);
  // A varied pattern, not a flat colour, gives the encoder real picture data to write, so there is
  // something to cut at the halfway point.
  for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 31 % 251);
  const std::vector<uint8_t> whole = EncodeJpeg(200, 200, 3, px);
  const std::string cut = TestPath("cut.jpg");
  // Cut in the header, and cut in the picture data.
  for (size_t keep : {size_t(40), whole.size() / 2}) {
    ASSERT_TRUE(WriteBytes(cut, std::vector<uint8_t>(whole.begin(), whole.begin() + long(keep))));
    // Refusing a cut file is as acceptable as opening it. A refused open needs no close, which the
    // descriptor count at the end confirms.
    if (!OpenJpegReader(cut, &reader)) continue;
    int rows = 0;
    while (ReadJpegRow(&reader)) ++rows;
    EXPECT_LE(rows, 200);
    EXPECT_EQ(CloseJpegReader(&reader), 1);
  }
  EXPECT_EQ(OpenFiles(), before);
}

// A page at the printer's resolution is the largest picture worth reading;
// a file that declares more is refused before a row is read.
TEST(JpegRows, APictureLargerThanAPrintedPageIsRefused) {
  const int before = OpenFiles();
  // A real 8 x 8 file whose header is rewritten for each case, so huge sizes are tested without
  // encoding huge pictures.
  const std::vector<uint8_t> small = EncodeJpeg(8, 8, 1, std::vector<uint8_t>(64, 90));
  const int most = kMaxPrintablePictureSide;
  const struct {
    int width, height;
    // The limit itself still opens, and one more on either side alone is enough to be refused.
    bool opens;
  } cases[] = {{34464, 65280, false}, {most, most, true}, {most + 1, 8, false}, {8, most + 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    TraceCapture trace;
    const std::string path = TestPath("declared.jpg");
    ASSERT_TRUE(WriteBytes(path, WithDeclaredJpegSize(small, c.width, c.height)));
    JpegReader reader;
    EXPECT_EQ(OpenJpegReader(path, &reader), c.opens ? TRUE : FALSE);
    if (c.opens) {
      // Only the declared size is looked at; no row is read, since the data behind it covers just
      // 8 x 8 pixels.
      EXPECT_EQ(int(reader.decompressor.output_width), c.width);
      CloseJpegReader(&reader);
    } else {
      EXPECT_TRUE(trace.Has("missing " + path));
    }
  }
  EXPECT_EQ(OpenFiles(), before);
}

TEST(JpegRows, AFatalErrorWhileReadingEndsTheReadAndTheReaderStillCloses) {
  const int before = OpenFiles();
  JpegReader reader;
  ASSERT_TRUE(OpenJpegReader(WriteJpeg("state.jpg", 16, 16, 3, 1, 2, 3), &reader));
  // One good row first, so the failure below comes in the middle of a read and not at its start.
  ASSERT_TRUE(ReadJpegRow(&reader));
  reader.pDecoder->decompressor.global_state = 0;  // the library now reports a bad state, a fatal error
  EXPECT_FALSE(ReadJpegRow(&reader));
  // Closing must still succeed after the fatal error and give the descriptor back.
  EXPECT_EQ(CloseJpegReader(&reader), 1);
  EXPECT_EQ(OpenFiles(), before);
}

}  // namespace
