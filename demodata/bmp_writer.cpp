/*
 * Builds complete BMP files in memory and saves byte buffers to disk. Both encoders lay down the
 * 14-byte file header, grow the buffer for the info header, then append the pixel rows, with the
 * palette in between for 8 bits. Callers pass rows top first and the file stores them bottom
 * first. Sizes are not checked, so the pixel buffer must hold the whole picture.
 */
#include "demodata/bmp_writer.h"

#include <cstdio>

#include "engine/bitmap_info.h"
#include "engine/bmp_file.h"
#include "engine/byte_reader.h"

namespace {

std::vector<uint8_t> FileHeader(size_t fileSize, size_t offBits) {
  std::vector<uint8_t> h(14, 0);
  h[0] = 'B';
  h[1] = 'M';
  WriteU32(&h[2], uint32_t(fileSize));
  WriteU32(&h[10], uint32_t(offBits));
  return h;
}

}  // namespace

std::vector<uint8_t> EncodeBmp8(int width, int height, const std::vector<uint8_t>& pixels,
                                const plat::PaletteEntries& colors, const BmpWriteOptions& options) {
  const size_t stride = BmpRowStride(width, 8);
  const size_t count = options.colorsUsed > 0 ? size_t(options.colorsUsed) : 256;
  const size_t headerSize = 40 + size_t(options.extraHeaderBytes);
  // With default options this is 14 + 40 + 256 * 4 = 1078.
  const size_t offBits = 14 + headerSize + count * 4;
  const size_t imageSize = stride * size_t(height);
  std::vector<uint8_t> out = FileHeader(offBits + imageSize, offBits);
  BitmapInfoHeader h;
  h.biSize = uint32_t(headerSize);
  h.biWidth = width;
  h.biHeight = height;
  h.biBitCount = 8;
  h.biSizeImage = options.zeroSizeImage ? 0 : uint32_t(imageSize);
  h.biClrUsed = uint32_t(options.colorsUsed);
  // The buffer must grow before the header is written into it; any extra header bytes stay zero.
  out.resize(14 + headerSize, 0);
  WriteBitmapInfoHeader(h, &out[14]);
  for (size_t i = 0; i < count; ++i) {
    out.push_back(colors[i].b);
    out.push_back(colors[i].g);
    out.push_back(colors[i].r);
    out.push_back(0);
  }
  for (int y = height - 1; y >= 0; --y) {
    const uint8_t* row = pixels.data() + size_t(y) * size_t(width);
    out.insert(out.end(), row, row + width);
    // Pads the row to a multiple of four bytes: a width of 5 gets 3 zeros.
    out.resize(out.size() + (stride - size_t(width)), 0);
  }
  return out;
}

std::vector<uint8_t> EncodeBmp24(int width, int height, const std::vector<uint8_t>& rgb) {
  const size_t stride = BmpRowStride(width, 24);
  const size_t offBits = 54;
  std::vector<uint8_t> out = FileHeader(offBits + stride * size_t(height), offBits);
  BitmapInfoHeader h;
  h.biWidth = width;
  h.biHeight = height;
  h.biBitCount = 24;
  h.biSizeImage = uint32_t(stride * size_t(height));
  out.resize(54, 0);
  WriteBitmapInfoHeader(h, &out[14]);
  for (int y = height - 1; y >= 0; --y) {
    const size_t start = out.size();
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
      // BMP stores blue first, so red and blue change places.
      out.push_back(p[2]);
      out.push_back(p[1]);
      out.push_back(p[0]);
    }
    out.resize(start + stride, 0);
  }
  return out;
}

bool WriteBytes(const std::string& hostPath, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(hostPath.c_str(), "wb");
  if (!f) return false;
  const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The close comes first in the test so that the file is closed even after a short write, and a
  // failed flush also counts as failure.
  return std::fclose(f) == 0 && ok;
}
