#include "engine/jpeg_rows.h"

#include <cstddef>

#include "engine/jpeg_rows_decoder.h"

#include "platform/files.h"
#include "platform/trace.h"

// Every libjpeg call that can fail runs between a setjmp and its end in a
// function that holds no C++ object with a destructor, so the jump back
// skips nothing that needs to run.

void OnJpegError(j_common_ptr info) {
  (*info->err->output_message)(info);
  // The error manager is the decoder's first member.
  JpegDecoder* decoder = reinterpret_cast<JpegDecoder*>(info->err);
  std::longjmp(decoder->jumpBuffer, 1);
}

JpegReader::JpegReader() = default;
JpegReader::~JpegReader() = default;

namespace {

bool StartDecompressing(JpegReader* reader) {
  JpegDecoder* decoder = reader->pDecoder.get();
  jpeg_decompress_struct& d = decoder->decompressor;
  if (setjmp(decoder->jumpBuffer)) return false;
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
  reader->decompressor = JpegOutput{d.output_width, d.output_height, d.output_components};
  reader->nRowStride = int(d.output_width) * d.output_components;
  decoder->rows =
      (*d.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d), JPOOL_IMAGE, JDIMENSION(reader->nRowStride), 1);
  reader->pRow = decoder->rows[0];
  return true;
}

}  // namespace

BOOL OpenJpegReader(const std::string& path, JpegReader* reader) {
  static_assert(offsetof(JpegDecoder, errorManager) == 0, "the error exit finds the decoder from its manager");
  reader->pFile = plat::OpenForReading(path, "rb").release();
  if (!reader->pFile) return FALSE;
  reader->pDecoder = std::make_unique<JpegDecoder>();
  JpegDecoder* decoder = reader->pDecoder.get();
  decoder->decompressor = jpeg_decompress_struct{};
  decoder->decompressor.err = jpeg_std_error(&decoder->errorManager);
  decoder->errorManager.error_exit = OnJpegError;
  if (!StartDecompressing(reader)) {
    plat::TraceMissing(path);  // present but not a picture: as good as missing
    jpeg_destroy_decompress(&decoder->decompressor);
    std::fclose(reader->pFile);
    reader->pFile = nullptr;
    reader->pDecoder.reset();
    reader->decompressor = JpegOutput{};
    reader->pRow = nullptr;
    return FALSE;
  }
  return TRUE;
}

BOOL ReadJpegRow(JpegReader* reader) {
  JpegDecoder* decoder = reader->pDecoder.get();
  if (!decoder) return FALSE;
  jpeg_decompress_struct& d = decoder->decompressor;
  if (setjmp(decoder->jumpBuffer)) return FALSE;
  if (d.output_scanline >= d.output_height) return FALSE;
  jpeg_read_scanlines(&d, decoder->rows, 1);
  return TRUE;
}

namespace {
void FinishQuietly(JpegDecoder* decoder) {
  if (setjmp(decoder->jumpBuffer)) return;  // an error while finishing is of no consequence
  jpeg_finish_decompress(&decoder->decompressor);
}
}  // namespace

int CloseJpegReader(JpegReader* reader) {
  if (JpegDecoder* decoder = reader->pDecoder.get()) {
    FinishQuietly(decoder);
    jpeg_destroy_decompress(&decoder->decompressor);
  }
  if (reader->pFile) std::fclose(reader->pFile);
  reader->pFile = nullptr;
  reader->pDecoder.reset();
  reader->pRow = nullptr;
  return 1;
}
