// The engine's BMP reader: a header read and a whole read of any bytes.
#include "engine/bmp_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes = InputBytes(data, size);
  ParseBmp(bytes, BmpRead::Header);
  if (auto bmp = ParseBmp(bytes, BmpRead::Pixels)) {
    // Every row the header promises must be there to read.
    const size_t stride = BmpRowStride(bmp->header.biWidth, bmp->header.biBitCount);
    const size_t rows = size_t(bmp->header.biHeight < 0 ? -int64_t(bmp->header.biHeight) : bmp->header.biHeight);
    if (stride * rows > bmp->bits.size()) __builtin_trap();
  }
  return 0;
}
