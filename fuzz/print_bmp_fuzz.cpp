// The printing's own picture reader, on 24-bit BMP files: open, then read
// rows two at a time from the top as the scaling does, and one by one.
#include <vector>

#include "fuzz/fuzz_input.h"
#include "lessons/print_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteScratchFile("picture.bmp", data, size);
  std::unique_ptr<PrintSource> source = OpenPrintSource(path);
  if (!source) return 0;
  if (source->Width() <= 0 || source->Height() <= 0) __builtin_trap();
  std::vector<uint8_t> a(size_t(source->RowSize()));
  std::vector<uint8_t> b(size_t(source->RowSize()));
  const int h = source->Height();
  source->FetchBoth(0, h > 1 ? 1 : 0, a.data(), b.data());
  for (int y = 2; y < h && y < 4096; ++y) source->FetchNext(y, b.data());
  source->FetchBoth(h - 1, h - 1, a.data(), b.data());
  return 0;
}
