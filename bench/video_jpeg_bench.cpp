// Step videos and JPEG rows, each beside a reference measured in the same run:
// one second of a 320 x 240 step video decoded into 8-bit frames beside a
// copy of the same bytes; a 1000 x 1000 JPEG read row by row beside
// libjpeg's own decode of the whole picture.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "demodata/avi_writer.h"
#include "demodata/bmp_writer.h"
#include "demodata/demo_palette.h"
#include "demodata/jpeg_writer.h"
#include "engine/jpeg_rows.h"
#include "platform/video.h"

// The reference: libjpeg called directly.
#include <jpeglib.h>

namespace {

// Sets the frame rate of the encoded video and the frame count of both 8-bit loops, so a change
// here keeps the decode and its reference copy the same size.
constexpr int kFps = 15;

// The static initialiser encodes and writes the file on the first call only; later calls just
// return the path.
const std::string& StepVideo() {
  static const std::string path = [] {
    std::string p = "/tmp/velmora_bench_step.avi";
    WriteBytes(p, EncodeAvi(MakeDemoVideo(320, 240, 1.0, "BENCH", kFps)));
    return p;
  }();
  return path;
}

const std::string& BigJpeg() {
  static const std::string path = [] {
    std::vector<uint8_t> px(size_t(1000) * 1000 * 3);
    for (int y = 0; y < 1000; ++y) {
      for (int x = 0; x < 1000; ++x) {
        uint8_t* p = &px[(size_t(y) * 1000 + size_t(x)) * 3];
        // Dividing by 4 keeps the ramp within a byte without wrapping: the last column, 999, gives
        // 249.
        p[0] = uint8_t(x / 4);
        p[1] = uint8_t(y / 4);
        p[2] = uint8_t((x ^ y) & 0xFF);
      }
    }
    std::string p = "/tmp/velmora_bench_big.jpg";
    WriteBytes(p, EncodeJpeg(1000, 1000, 3, px));
    return p;
  }();
  return path;
}

// The reader is opened once before the timed loop, so only frame decoding is measured; each pass
// after the first jumps from frame 14 back to 0.
void BM_StepVideoSecondInto8Bit(benchmark::State& state) {
  auto reader = plat::VideoFrameReader::Open(StepVideo(), 640, 480);
  if (!reader) {
    state.SkipWithError("cannot open the step video");
    return;
  }
  const plat::PaletteEntries& target = DemoPalette(DemoPaletteKind::Story);
  std::vector<uint8_t> out(320 * 240);
  for (auto _ : state) {
    for (int f = 0; f < kFps; ++f) reader->ReadFrame(f, target, out.data(), 320);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_StepVideoSecondInto8Bit)->Unit(benchmark::kMillisecond);

void BM_CopySecondOf8BitFrames(benchmark::State& state) {
  std::vector<uint8_t> src(320 * 240 * kFps, 7);
  std::vector<uint8_t> out(320 * 240);
  for (auto _ : state) {
    for (int f = 0; f < kFps; ++f) {
      // Frame f starts at f * 76,800 bytes; the last, f = 14, starts at 1,075,200 and ends exactly
      // at the buffer's 1,152,000.
      std::memcpy(out.data(), src.data() + size_t(f) * out.size(), out.size());
      benchmark::ClobberMemory();
    }
  }
}
BENCHMARK(BM_CopySecondOf8BitFrames)->Unit(benchmark::kMillisecond);

void BM_JpegRowByRow(benchmark::State& state) {
  // Fetched before the loop so that generating the picture is not timed; opening and closing the
  // reader are, as in the libjpeg reference.
  const std::string& path = BigJpeg();
  for (auto _ : state) {
    JpegReader reader;
    if (!OpenJpegReader(path, &reader)) {
      state.SkipWithError("cannot open the JPEG");
      return;
    }
    while (ReadJpegRow(&reader)) benchmark::DoNotOptimize(reader.pRow[0]);
    CloseJpegReader(&reader);
  }
}
BENCHMARK(BM_JpegRowByRow)->Unit(benchmark::kMillisecond);

void BM_LibjpegWholeImage(benchmark::State& state) {
  const std::string& path = BigJpeg();
  std::vector<uint8_t> image(size_t(1000) * 1000 * 3);
  std::vector<JSAMPROW> rows(1000);
  for (int y = 0; y < 1000; ++y) rows[size_t(y)] = &image[size_t(y) * 3000];
  for (auto _ : state) {
    FILE* f = std::fopen(path.c_str(), "rb");
    jpeg_decompress_struct d{};
    jpeg_error_mgr err{};
    // The error manager must be in place before jpeg_create_decompress, which may already report
    // through it.
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    jpeg_stdio_src(&d, f);
    jpeg_read_header(&d, TRUE);
    // Must follow jpeg_read_header, which resets the output format to its default, and precede
    // jpeg_start_decompress. Three bytes a pixel match the 3000-byte row spacing.
    d.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&d);
    while (d.output_scanline < d.output_height) {
      // libjpeg may return fewer rows than asked, so each call resumes at output_scanline: after 2
      // rows, it asks for 998 from rows[2].
      jpeg_read_scanlines(&d, rows.data() + d.output_scanline, d.output_height - d.output_scanline);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    std::fclose(f);
    benchmark::DoNotOptimize(image.data());
  }
}
BENCHMARK(BM_LibjpegWholeImage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
