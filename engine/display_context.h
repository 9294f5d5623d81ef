// The record the window hands to every loader: the display device, the
// primary surface, the selected palette and its colour table, the pixel
// masks and the depth the drawing code assumes.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/bitmap_info.h"
#include "platform/display.h"
#include "platform/surface.h"

using SurfacePtr = std::unique_ptr<plat::Surface>;

struct DisplayContext {
  plat::DisplayDevice* pDirectDraw = nullptr;
  plat::Surface* pPrimary = nullptr;
  plat::Palette* pPalette = nullptr;
  uint16_t wRedShift = 0;
  uint16_t wRedBits = 0;
  uint16_t wGreenShift = 0;
  uint16_t wGreenBits = 0;
  uint16_t wBlueShift = 0;
  uint16_t wBlueBits = 0;
  ColorTablePtr pColorTable;
  int nBitsPerPixel = 0;
};
