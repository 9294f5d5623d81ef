// Printing a picture, beside a reference measured in the same run: a
// 1000 x 750 JPEG fitted to a page of 1181 x 1695 device pixels (A4 at 150
// dpi less 5 mm margins) and resampled row by row into a printer that keeps
// nothing, beside libjpeg's own decode of the whole picture; and the same
// page made into a PDF by the PDF printer, beside the resampling alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "demodata/bmp_writer.h"
#include "demodata/jpeg_writer.h"
#include "engine/jpeg_rows.h"
#include "lessons/printing.h"
#include "platform/printing.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 750;

const std::string& Picture() {
  static const std::string path = [] {
    std::vector<uint8_t> px(size_t(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        uint8_t* p = &px[(size_t(y) * kWidth + size_t(x)) * 3];
        p[0] = uint8_t(x / 4);
        p[1] = uint8_t(y / 3);
        p[2] = uint8_t((x ^ y) & 0xFF);
      }
    }
    std::string p = "/tmp/velmora_bench_print.jpg";
    WriteBytes(p, EncodeJpeg(kWidth, kHeight, 3, px));
    return p;
  }();
  return path;
}

class NullPrinter : public plat::PrinterDevice {
 public:
  int PageWidth() const override { return 1181; }
  int PageHeight() const override { return 1695; }
  bool StartDocument(const std::string&) override { return true; }
  bool StartPage() override { return true; }
  void DrawRow(int, const uint8_t* bgr, int) override { benchmark::DoNotOptimize(bgr); }
  bool EndPage() override { return true; }
  bool EndDocument() override { return true; }
};

class NullService : public plat::PrintService {
 public:
  std::vector<std::string> ListPrinters() override { return {"null"}; }
  std::string DefaultPrinter() override { return ""; }
  uint32_t VersionWord() override { return 6; }
  std::unique_ptr<plat::PrinterDevice> OpenPrinter(const std::string&) override {
    return std::make_unique<NullPrinter>();
  }
};

PrintJob JobFor(const std::string* file, const std::string& printer) {
  PrintJob job;
  job.pPrinterNames = {printer};
  job.nPrinterCount = 1;
  job.nFileCount = 1;
  job.pFiles = file;
  job.nScalePercent = 100;
  return job;
}

void BM_WholeJpegDecode(benchmark::State& state) {
  for (auto _ : state) {
    JpegReader reader;
    if (!OpenJpegReader(Picture(), &reader)) {
      state.SkipWithError("cannot open the picture");
      return;
    }
    while (ReadJpegRow(&reader)) benchmark::DoNotOptimize(reader.pRow);
    CloseJpegReader(&reader);
  }
}
BENCHMARK(BM_WholeJpegDecode)->Unit(benchmark::kMillisecond);

void BM_PrintFittedPictureToNullPrinter(benchmark::State& state) {
  NullService service;
  plat::SetPrintService(&service);
  const std::string file = Picture();
  PrintJob job = JobFor(&file, "null");
  for (auto _ : state) benchmark::DoNotOptimize(PrintPictures(&job));
  plat::SetPrintService(nullptr);
}
BENCHMARK(BM_PrintFittedPictureToNullPrinter)->Unit(benchmark::kMillisecond);

void BM_PrintFittedPictureToPdf(benchmark::State& state) {
  ::setenv("VELMORA_PRINT_DIR", "/tmp/velmora_bench_prints", 1);
  const std::string file = Picture();
  PrintJob job = JobFor(&file, plat::kPdfPrinterName);
  for (auto _ : state) benchmark::DoNotOptimize(PrintPictures(&job));
  std::system("rm -rf /tmp/velmora_bench_prints");
}
BENCHMARK(BM_PrintFittedPictureToPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
