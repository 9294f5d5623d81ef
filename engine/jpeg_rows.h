// Reading a JPEG picture one decoded row at a time, on libjpeg, for the
// printing of pictures. Colour rows come out blue, green, red: the byte
// order of a 24-bit DIB row. The library's fatal errors end the operation
// in progress with FALSE instead of ending the program. No libjpeg type
// shows here: the library's objects live in engine/jpeg_rows_decoder.h.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/mfc/object.h"

struct JpegDecoder;

// What the caller reads of the decompressor once the reader is open, under
// the library's names.
struct JpegOutput {
  unsigned output_width = 0;
  unsigned output_height = 0;
  int output_components = 0;
};

// The largest width or height worth reading: pictures are printed at most
// at a page's size, and twelve inches at 600 dots an inch covers the long
// side of an A4 or Letter page. A file that declares more is refused.
constexpr int kMaxPrintablePictureSide = 7200;

struct JpegReader {
  JpegReader();
  ~JpegReader();
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  FILE* pFile = nullptr;
  JpegOutput decompressor;
  int nRowStride = 0;
  uint8_t* pRow = nullptr;  // the decoded row after each ReadJpegRow
  // The library's error manager, jump buffer and decompression object.
  std::unique_ptr<JpegDecoder> pDecoder;
};

// FALSE when the file cannot be opened, is not a JPEG picture or declares
// a size beyond kMaxPrintablePictureSide (the last two traced as missing).
BOOL OpenJpegReader(const std::string& path, JpegReader* reader);
BOOL ReadJpegRow(JpegReader* reader);
int CloseJpegReader(JpegReader* reader);
