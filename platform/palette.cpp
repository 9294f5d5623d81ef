/*
 * Matches colours to 256-entry palettes by trying the entries in turn, and supplies the fixed
 * Windows colours. BuildColorMap does the search once per source index, so pixels can afterwards
 * be converted by table lookup.
 */
#include "platform/palette.h"

namespace plat {

uint8_t NearestColorIndex(const PaletteEntries& entries, Color c) {
  int best = 0;
  // Above the largest possible distance, 3 * 255 * 255 = 195075, so entry 0 is always accepted
  // first.
  int bestDistance = 1 << 30;
  for (int i = 0; i < 256; ++i) {
    const int dr = int(entries[i].r) - c.r;
    const int dg = int(entries[i].g) - c.g;
    const int db = int(entries[i].b) - c.b;
    const int d = dr * dr + dg * dg + db * db;
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
      if (d == 0) break;
    }
  }
  return static_cast<uint8_t>(best);
}

std::array<uint8_t, 256> BuildColorMap(const Color* sourceColors, int count, const PaletteEntries& target) {
  std::array<uint8_t, 256> map{};
  for (int i = 0; i < 256; ++i) {
    // Indices from `count` up are matched as a default Color, and sourceColors is not read past
    // its end.
    const Color c = i < count ? sourceColors[i] : Color{};
    map[i] = NearestColorIndex(target, c);
  }
  return map;
}

const PaletteEntries& SystemStaticColors() {
  static const PaletteEntries table = [] {
    PaletteEntries t{};
    const Color low[10] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                           {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                           {192, 220, 192}, {166, 202, 240}};
    const Color high[10] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
                            {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
                            {0, 255, 255},   {255, 255, 255}};
    for (int i = 0; i < 10; ++i) {
      t[i] = low[i];
      // The last pass, i = 9, puts white at 255; entries 10 to 245 keep the default Color.
      t[246 + i] = high[i];
    }
    return t;
  }();
  return table;
}

}  // namespace plat
