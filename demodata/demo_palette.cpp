#include "demodata/demo_palette.h"

#include <algorithm>
#include <cstddef>

namespace {

plat::PaletteEntries Build(DemoPaletteKind kind) {
  plat::PaletteEntries p{};
  const uint8_t levels[6] = {0, 51, 102, 153, 204, 255};
  int i = 1;
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) {
        plat::Color c{levels[r], levels[g], levels[b]};
        if (c.r == 0 && c.g == 0 && c.b == 0) c = {12, 12, 16};
        p[size_t(i++)] = c;
      }
    }
  }
  // A grey ramp; the interface's is a little warmer.
  for (int k = 0; i <= 235; ++i, ++k) {
    const int v = 24 + k * 12;
    const int warm = kind == DemoPaletteKind::Interface ? 8 : 0;
    p[size_t(i)] = {uint8_t(std::min(255, v + warm)), uint8_t(std::min(255, v + warm / 2)), uint8_t(std::min(255, v))};
  }
  for (; i < 256; ++i) p[size_t(i)] = {255, 0, 255};
  return p;
}

}  // namespace

const plat::PaletteEntries& DemoPalette(DemoPaletteKind kind) {
  static const plat::PaletteEntries story = Build(DemoPaletteKind::Story);
  static const plat::PaletteEntries interface = Build(DemoPaletteKind::Interface);
  return kind == DemoPaletteKind::Story ? story : interface;
}

uint8_t DemoColor(DemoPaletteKind kind, uint8_t r, uint8_t g, uint8_t b) {
  plat::PaletteEntries usable = DemoPalette(kind);
  // Black stays the transparent colour: never pick it for an opaque pixel.
  usable[0] = {255, 0, 255};
  for (size_t i = 236; i < 256; ++i) usable[i] = {255, 0, 255};
  if (r == 255 && g == 0 && b == 255) return 181;  // the cube's own magenta
  return plat::NearestColorIndex(usable, {r, g, b});
}
