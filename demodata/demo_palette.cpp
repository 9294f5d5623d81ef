#include "demodata/demo_palette.h"

#include <algorithm>
#include <cstddef>

namespace {

// Finer steps in green and red than in blue: the eye tells greens and
// skin tones apart best, and the art is full of grass, wood and faces.
constexpr uint8_t kRed[] = {0, 51, 102, 153, 204, 255};
constexpr uint8_t kGreen[] = {0, 42, 85, 127, 170, 212, 255};
constexpr uint8_t kBlue[] = {0, 64, 128, 191, 255};

plat::PaletteEntries Build(DemoPaletteKind kind) {
  plat::PaletteEntries p{};
  int i = kFirstArtColor;
  for (uint8_t r : kRed) {
    for (uint8_t g : kGreen) {
      for (uint8_t b : kBlue) {
        plat::Color c{r, g, b};
        if (c.r == 0 && c.g == 0 && c.b == 0) c = {12, 12, 16};
        p[size_t(i++)] = c;
      }
    }
  }
  // A grey ramp for what is left; the interface's is a little warmer.
  const int greys = kLastArtColor + 1 - i;
  for (int k = 0; i <= kLastArtColor; ++i, ++k) {
    const int v = 20 + k * 235 / std::max(1, greys - 1);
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
  // Only the art's own entries: black stays the transparent colour, and the
  // entries past 235 never reach the screen.
  const plat::PaletteEntries& p = DemoPalette(kind);
  int best = kFirstArtColor;
  int bestDistance = 1 << 30;
  for (int i = kFirstArtColor; i <= kLastArtColor; ++i) {
    const int dr = int(p[size_t(i)].r) - r;
    const int dg = int(p[size_t(i)].g) - g;
    const int db = int(p[size_t(i)].b) - b;
    const int d = dr * dr + dg * dg + db * db;
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return uint8_t(best);
}
