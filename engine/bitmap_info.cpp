/*
 * Converts the 40-byte bitmap header between stored bytes and a struct, field by field at fixed
 * offsets, so that neither struct padding nor the host's byte order matters. Parsing and writing
 * use the same offsets and judge no values: the caller supplies 40 bytes and checks the fields. A
 * separate helper builds a grey colour table.
 */
#include "engine/bitmap_info.h"

#include "engine/byte_reader.h"

BitmapInfoHeader ParseBitmapInfoHeader(const uint8_t* b) {
  BitmapInfoHeader h;
  h.biSize = ReadU32(b + 0);
  h.biWidth = int32_t(ReadU32(b + 4));
  // Signed, so a negative height survives: FE FF FF FF reads as -2.
  h.biHeight = int32_t(ReadU32(b + 8));
  h.biPlanes = ReadU16(b + 12);
  h.biBitCount = ReadU16(b + 14);
  h.biCompression = ReadU32(b + 16);
  h.biSizeImage = ReadU32(b + 20);
  h.biXPelsPerMeter = int32_t(ReadU32(b + 24));
  h.biYPelsPerMeter = int32_t(ReadU32(b + 28));
  h.biClrUsed = ReadU32(b + 32);
  h.biClrImportant = ReadU32(b + 36);
  return h;
}

void WriteBitmapInfoHeader(const BitmapInfoHeader& h, uint8_t* b) {
  WriteU32(b + 0, h.biSize);
  WriteU32(b + 4, uint32_t(h.biWidth));
  WriteU32(b + 8, uint32_t(h.biHeight));
  WriteU16(b + 12, h.biPlanes);
  WriteU16(b + 14, h.biBitCount);
  WriteU32(b + 16, h.biCompression);
  WriteU32(b + 20, h.biSizeImage);
  WriteU32(b + 24, uint32_t(h.biXPelsPerMeter));
  WriteU32(b + 28, uint32_t(h.biYPelsPerMeter));
  WriteU32(b + 32, h.biClrUsed);
  WriteU32(b + 36, h.biClrImportant);
}

BitmapInfo MakeGreyColorTable() {
  BitmapInfo info;
  info.bmiHeader.biBitCount = 8;
  info.bmiHeader.biClrUsed = 256;
  info.bmiColors.resize(256);
  for (int i = 0; i < 256; ++i) {
    const uint8_t v = uint8_t(i);
    info.bmiColors[size_t(i)] = RgbQuad{v, v, v, 0};
  }
  return info;
}
