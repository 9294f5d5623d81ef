// The BMP header records as they lie in a file, and the colour-table block
// that a palette slot keeps (the 40-byte header followed by its colours).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/types.h"

struct BitmapInfoHeader {
  uint32_t biSize = 40;
  int32_t biWidth = 0;
  int32_t biHeight = 0;
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 0;
  uint32_t biCompression = 0;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;
};

struct RgbQuad {
  uint8_t rgbBlue = 0;
  uint8_t rgbGreen = 0;
  uint8_t rgbRed = 0;
  uint8_t rgbReserved = 0;
};

struct BitmapInfo {
  BitmapInfoHeader bmiHeader;
  std::vector<RgbQuad> bmiColors;

  plat::Color ColorAt(int index) const {
    if (index < 0 || index >= int(bmiColors.size())) return {};
    const RgbQuad& q = bmiColors[size_t(index)];
    return {q.rgbRed, q.rgbGreen, q.rgbBlue};
  }
};

// A colour table is shared by the palette slot that made it and by every
// sprite loaded through it: it lives as long as the last of them, so a slot
// that takes a new table never frees one a sprite still decodes through.
using ColorTablePtr = std::shared_ptr<BitmapInfo>;

// Parses the 40 bytes of a BITMAPINFOHEADER (little-endian).
BitmapInfoHeader ParseBitmapInfoHeader(const uint8_t* bytes);
void WriteBitmapInfoHeader(const BitmapInfoHeader& h, uint8_t* bytes);

// A colour table of 256 greys, the stand-in for a palette picture that
// could not be read, so that the program keeps a usable palette.
BitmapInfo MakeGreyColorTable();
