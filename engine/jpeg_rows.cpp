#include "engine/jpeg_rows.h"

#include <cstddef>

#include "platform/files.h"
#include "platform/trace.h"

// Every libjpeg call that can fail runs between a setjmp and its end in a
// function that holds no C++ object with a destructor, so the jump back
// skips nothing that needs to run.

void OnJpegError(j_common_ptr info) {
  (*info->err->output_message)(info);
  // The error manager is the reader's first member.
  JpegReader* reader = reinterpret_cast<JpegReader*>(info->err);
  std::longjmp(reader->jumpBuffer, 1);
}

namespace {

bool StartDecompressing(JpegReader* reader) {
  jpeg_decompress_struct& d = reader->decompressor;
  if (setjmp(reader->jumpBuffer)) return false;
  jpeg_create_decompress(&d);
  jpeg_stdio_src(&d, reader->pFile);
  jpeg_read_header(&d, TRUE);
  // A few bytes can declare gigapixels; nothing larger than a page is read.
  if (d.image_width > JDIMENSION(kMaxPrintablePictureSide) || d.image_height > JDIMENSION(kMaxPrintablePictureSide)) {
    return false;
  }
  // Colour pictures in the byte order of a DIB row.
  if (d.out_color_space == JCS_RGB) d.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&d);
  reader->nRowStride = int(d.output_width) * d.output_components;
  reader->rows = (*d.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d), JPOOL_IMAGE,
                                        JDIMENSION(reader->nRowStride), 1);
  reader->pRow = reader->rows[0];
  return true;
}

}  // namespace

BOOL OpenJpegReader(const std::string& path, JpegReader* reader) {
  static_assert(offsetof(JpegReader, errorManager) == 0, "the error exit finds the reader from its manager");
  reader->pFile = plat::OpenForReading(path, "rb").release();
  if (!reader->pFile) return FALSE;
  reader->decompressor = jpeg_decompress_struct{};
  reader->decompressor.err = jpeg_std_error(&reader->errorManager);
  reader->errorManager.error_exit = OnJpegError;
  if (!StartDecompressing(reader)) {
    plat::TraceMissing(path);  // present but not a picture: as good as missing
    jpeg_destroy_decompress(&reader->decompressor);
    std::fclose(reader->pFile);
    reader->pFile = nullptr;
    reader->rows = nullptr;
    reader->pRow = nullptr;
    return FALSE;
  }
  return TRUE;
}

BOOL ReadJpegRow(JpegReader* reader) {
  jpeg_decompress_struct& d = reader->decompressor;
  if (setjmp(reader->jumpBuffer)) return FALSE;
  if (d.output_scanline >= d.output_height) return FALSE;
  jpeg_read_scanlines(&d, reader->rows, 1);
  return TRUE;
}

namespace {
void FinishQuietly(JpegReader* reader) {
  if (setjmp(reader->jumpBuffer)) return;  // an error while finishing is of no consequence
  jpeg_finish_decompress(&reader->decompressor);
}
}  // namespace

int CloseJpegReader(JpegReader* reader) {
  FinishQuietly(reader);
  jpeg_destroy_decompress(&reader->decompressor);
  if (reader->pFile) std::fclose(reader->pFile);
  reader->pFile = nullptr;
  reader->rows = nullptr;
  reader->pRow = nullptr;
  return 1;
}
