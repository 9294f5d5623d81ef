/*
 * Compresses raw samples to a JPEG in memory and can rewrite the size in a finished file's header
 * without touching its picture data.
 */
#include "demodata/jpeg_writer.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

std::vector<uint8_t> EncodeJpeg(int width, int height, int components, const std::vector<uint8_t>& pixels,
                                int quality) {
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);  // the pictures are made here; an error may end the generator
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // libjpeg allocates this buffer and may replace it as it grows; `out` and `size` are final only
  // after jpeg_finish_compress, and the caller must free it.
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = JDIMENSION(width);
  c.image_height = JDIMENSION(height);
  c.input_components = components;
  c.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, 1);
  jpeg_start_compress(&c, 1);
  while (c.next_scanline < c.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&pixels[size_t(c.next_scanline) * size_t(width) * size_t(components)]);
    jpeg_write_scanlines(&c, &row, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::vector<uint8_t> bytes(out, out + size);
  std::free(out);
  return bytes;
}

std::vector<uint8_t> WithDeclaredJpegSize(std::vector<uint8_t> jpeg, int width, int height) {
  // Markers run FF xx, then a big-endian length; a start-of-frame (FF C0 to
  // FF C2) holds precision, height and width.
  size_t at = 2;
  // The search starts past the two-byte start marker; the bound covers at + 8, the last byte
  // written below.
  while (at + 9 <= jpeg.size() && jpeg[at] == 0xFF) {
    const uint8_t marker = jpeg[at + 1];
    const size_t length = size_t(jpeg[at + 2]) << 8 | jpeg[at + 3];
    if (marker >= 0xC0 && marker <= 0xC2) {
      // Big-endian: a height of 300 is stored as 1, 44.
      jpeg[at + 5] = uint8_t(height >> 8);
      jpeg[at + 6] = uint8_t(height);
      jpeg[at + 7] = uint8_t(width >> 8);
      jpeg[at + 8] = uint8_t(width);
      break;
    }
    // The length counts its own two bytes but not the marker's two.
    at += 2 + length;
  }
  return jpeg;
}
