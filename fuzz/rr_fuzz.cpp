// The ".rr" sprite reader: load, decode every frame and draw each one,
// frames past the table included.
#include <algorithm>

#include "engine/display_context.h"
#include "engine/sprite.h"
#include "fuzz/fuzz_input.h"
#include "platform/display.h"

namespace {
// One display serves every input. dc holds a raw pointer to the device, which is declared first
// and so destroyed last.
struct Display {
  Display() : device(plat::DisplayDevice::Create(nullptr)), table(std::make_shared<BitmapInfo>(MakeGreyColorTable())), target(64, 48) {
    dc.pDirectDraw = device.get();
    dc.pPalette = nullptr;
    dc.pColorTable = table;
    dc.nBitsPerPixel = 8;
  }
  std::unique_ptr<plat::DisplayDevice> device;
  ColorTablePtr table;
  DisplayContext dc;
  plat::Surface target;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Display display;
  const std::string path = WriteScratchFile("sprite.rr", data, size);
  CSprite sprite;
  if (!sprite.Load(&display.dc, path.c_str())) return 0;
  const int frames = std::min(sprite.m_nFrameCount, 300);
  // Runs one index past each end: a sprite of 3 frames is drawn at -1 to 3.
  for (int f = -1; f <= frames; ++f) {
    // x runs from -15 to 71 and y from -11 to 49 on a 64 by 48 target, so drawing starts outside
    // it on all sides.
    sprite.DrawFrame(&display.target, f, f * 7 % 80 - 8, f * 5 % 60 - 6, (f & 1) != 0);
    const SpriteFrame& frame = sprite.Frame(f);
    if (sprite.StripColumn(f) < 0 && frame.width) __builtin_trap();
  }
  return 0;
}
