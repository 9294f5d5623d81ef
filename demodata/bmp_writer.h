// Writes 8-bit and 24-bit BMP files, the inverse of the program's reader.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/palette.h"

struct BmpWriteOptions {
  int colorsUsed = 0;        // biClrUsed; 0 writes 256 entries
  bool zeroSizeImage = false;  // biSizeImage 0, as some painters write
  int extraHeaderBytes = 0;  // a header longer than 40 bytes
};

// pixels: width * height indices, top row first.
std::vector<uint8_t> EncodeBmp8(int width, int height, const std::vector<uint8_t>& pixels,
                                const plat::PaletteEntries& colors, const BmpWriteOptions& options = {});
// rgb: width * height * 3 bytes (red, green, blue), top row first.
std::vector<uint8_t> EncodeBmp24(int width, int height, const std::vector<uint8_t>& rgb);

bool WriteBytes(const std::string& hostPath, const std::vector<uint8_t>& bytes);
