// Reading a BMP file once into memory, with every size, count and offset
// checked against the bytes present: a bad file reads as absent.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/bitmap_info.h"

struct BmpFile {
  BitmapInfoHeader header;
  std::vector<RgbQuad> colors;  // 8-bit pictures: biClrUsed entries, 256 when 0
  std::vector<uint8_t> bits;    // bottom-up rows, each padded to 4 bytes
  size_t imageSize = 0;         // biSizeImage, or the computed size when 0
};

enum class BmpRead { Header, Pixels };

// Bytes in one stored row of a picture of this width and depth.
inline size_t BmpRowStride(int width, int bitCount) { return ((size_t(bitCount) / 8) * size_t(width) + 3) & ~size_t(3); }

// Parses a BMP held in memory; nullopt when it is not a usable picture.
std::optional<BmpFile> ParseBmp(const std::vector<uint8_t>& bytes, BmpRead what);

// Reads and parses a file; an absent or bad file is traced as missing.
std::optional<BmpFile> ReadBmpFile(const std::string& path, BmpRead what);
