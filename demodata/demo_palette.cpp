#include "demodata/demo_palette.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

struct Key {
  uint8_t r, g, b;
};

// A ramp of shades from dark through its middle to light; the art's
// gradients dither between neighbours of one ramp.
struct Ramp {
  Key dark, middle, light;
  int storyCount;
  int interfaceCount;
};

// Skies, water, grass and leaves, wood and bark, skin, fur and feathers,
// and the bright colours of the emoji figures. The interface palette has
// more paper and wood and less sky and water.
constexpr Ramp kRamps[] = {
    {{22, 22, 28}, {128, 126, 130}, {250, 250, 250}, 20, 20},     // greys
    {{40, 90, 170}, {110, 170, 238}, {226, 240, 255}, 20, 14},    // sky
    {{18, 56, 108}, {60, 130, 200}, {150, 205, 235}, 14, 10},     // water
    {{24, 40, 110}, {60, 100, 220}, {180, 200, 255}, 10, 10},     // blue
    {{10, 70, 72}, {40, 160, 160}, {180, 235, 230}, 8, 4},        // teal
    {{20, 60, 22}, {96, 170, 70}, {200, 236, 150}, 20, 16},       // grass
    {{70, 110, 20}, {150, 200, 40}, {222, 242, 140}, 10, 8},      // leaf and frog green
    {{140, 100, 4}, {250, 210, 40}, {255, 250, 200}, 16, 16},     // yellow, sun, beaks
    {{120, 50, 10}, {240, 130, 40}, {255, 216, 170}, 16, 14},     // orange, fox
    {{90, 12, 16}, {220, 40, 40}, {255, 182, 182}, 16, 14},       // red
    {{150, 40, 90}, {240, 120, 160}, {255, 216, 230}, 8, 8},      // pink
    {{50, 20, 90}, {140, 80, 200}, {222, 202, 250}, 12, 10},      // purple
    {{40, 22, 10}, {150, 96, 52}, {226, 190, 150}, 18, 26},       // wood, bark
    {{140, 90, 60}, {250, 200, 150}, {255, 236, 216}, 16, 18},    // skin
    {{50, 36, 30}, {130, 96, 80}, {212, 192, 176}, 10, 10},       // fur
    {{170, 140, 90}, {230, 210, 160}, {255, 250, 236}, 10, 25},   // sand, paper
    {{50, 60, 80}, {130, 140, 160}, {222, 226, 236}, 10, 11},     // feathers, shadows
};

plat::Color Blend(Key a, Key b, double t) {
  auto mix = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

plat::PaletteEntries Build(DemoPaletteKind kind) {
  std::vector<plat::Color> art;
  for (const Ramp& r : kRamps) {
    const int n = kind == DemoPaletteKind::Story ? r.storyCount : r.interfaceCount;
    for (int k = 0; k < n; ++k) {
      const double t = n > 1 ? double(k) / double(n - 1) : 0.5;
      art.push_back(t < 0.5 ? Blend(r.dark, r.middle, t * 2) : Blend(r.middle, r.light, t * 2 - 1));
    }
  }
  art.push_back({255, 255, 255});
  art.resize(size_t(kLastArtColor - kFirstArtColor + 1), {128, 128, 128});
  // No art entry may equal black (the transparent colour), one of the
  // system's low static colours (which would win the match on the screen)
  // or an earlier entry.
  const plat::PaletteEntries& system = plat::SystemStaticColors();
  plat::PaletteEntries p{};
  for (size_t i = 0; i < art.size(); ++i) {
    plat::Color c = art[i];
    auto taken = [&](const plat::Color& x) {
      for (int s = 0; s < 10; ++s) {
        if (system[size_t(s)] == x) return true;
      }
      for (size_t j = 0; j < i; ++j) {
        if (p[size_t(kFirstArtColor) + j] == x) return true;
      }
      return false;
    };
    while (taken(c)) c.b = uint8_t(c.b < 255 ? c.b + 1 : c.b - 1);
    p[size_t(kFirstArtColor) + i] = c;
  }
  return p;  // 0 and everything past the art stays black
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
