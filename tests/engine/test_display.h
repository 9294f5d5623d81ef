// A display device and context for loading pictures and sprites in tests
// and benchmarks: 8-bit, with the given colour table and palette.
#pragma once
#include <memory>

#include "engine/bitmap_info.h"
#include "engine/display_context.h"
#include "platform/display.h"

struct TestDisplay {
  explicit TestDisplay(BitmapInfo colors = MakeGreyColorTable(), const plat::PaletteEntries* palette = nullptr)
      : device(plat::DisplayDevice::Create(nullptr)), table(std::make_shared<BitmapInfo>(std::move(colors))) {
    dc.pDirectDraw = device.get();
    dc.pPalette = palette ? device->CreatePalette(*palette) : nullptr;
    dc.pColorTable = table;
    dc.nBitsPerPixel = 8;
  }
  std::unique_ptr<plat::DisplayDevice> device;
  ColorTablePtr table;
  DisplayContext dc;
};
