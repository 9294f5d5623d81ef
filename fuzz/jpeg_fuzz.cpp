// The JPEG row reader: open, read every row, close.
#include "engine/jpeg_rows.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteScratchFile("picture.jpg", data, size);
  JpegReader reader;
  if (!OpenJpegReader(path, &reader)) return 0;
  unsigned rows = 0;
  while (rows < reader.decompressor.output_height && ReadJpegRow(&reader)) {
    // Touch the row's ends, so a row shorter than its stride shows.
    volatile uint8_t first = reader.pRow[0];
    volatile uint8_t last = reader.pRow[reader.nRowStride - 1];
    (void)first;
    (void)last;
    ++rows;
  }
  CloseJpegReader(&reader);
  return 0;
}
