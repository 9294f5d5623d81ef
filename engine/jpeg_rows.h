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

struct JpegReader {
  jpeg_error_mgr errorManager;
  jmp_buf jumpBuffer;
  FILE* pFile = nullptr;
  jpeg_decompress_struct decompressor;
  int nRowStride = 0;
  JSAMPARRAY rows = nullptr;
  JSAMPROW pRow = nullptr;
};

BOOL OpenJpegReader(const std::string& path, JpegReader* reader);
BOOL ReadJpegRow(JpegReader* reader);
int CloseJpegReader(JpegReader* reader);
void OnJpegError(j_common_ptr info);
