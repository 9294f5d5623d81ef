// The row reader's libjpeg objects, behind engine/jpeg_rows.h: only the
// reader itself and its tests include this.
#pragma once
#include <csetjmp>
#include <cstdio>

// BOOL, TRUE and FALSE first: libjpeg defines its own only when they are absent.
#include "engine/mfc/object.h"

#include <jpeglib.h>

struct JpegDecoder {
  jpeg_error_mgr errorManager;  // first: the error exit finds the decoder from it
  jmp_buf jumpBuffer;
  jpeg_decompress_struct decompressor;
  JSAMPARRAY rows = nullptr;
};

// The error exit installed in the error manager: lets the library print its
// message and returns to the operation in progress, which fails.
void OnJpegError(j_common_ptr info);
