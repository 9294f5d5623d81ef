// Reading a JPEG picture one decoded row at a time, on libjpeg, for the
// printing of pictures. Colour rows come out blue, green, red: the byte
// order of a 24-bit DIB row. The library's fatal errors end the operation
// in progress with FALSE instead of ending the program.
#pragma once
#include <csetjmp>
#include <cstdio>
#include <string>

// BOOL, TRUE and FALSE first: libjpeg defines its own only when they are absent.
#include "engine/mfc/object.h"

#include <jpeglib.h>

// The largest width or height worth reading: pictures are printed at most
// at a page's size, and twelve inches at 600 dots an inch covers the long
// side of an A4 or Letter page. A file that declares more is refused.
constexpr int kMaxPrintablePictureSide = 7200;

struct JpegReader {
  jpeg_error_mgr errorManager;
  jmp_buf jumpBuffer;
  FILE* pFile = nullptr;
  jpeg_decompress_struct decompressor;
  int nRowStride = 0;
  JSAMPARRAY rows = nullptr;
  JSAMPROW pRow = nullptr;
};

// FALSE when the file cannot be opened, is not a JPEG picture or declares
// a size beyond kMaxPrintablePictureSide (the last two traced as missing).
BOOL OpenJpegReader(const std::string& path, JpegReader* reader);
BOOL ReadJpegRow(JpegReader* reader);
int CloseJpegReader(JpegReader* reader);
void OnJpegError(j_common_ptr info);
