// Stands in for the 8-bit DirectDraw palette and GDI's colour matching.
#pragma once
#include <array>
#include <cstdint>

#include "platform/types.h"

namespace plat {

using PaletteEntries = std::array<Color, 256>;

// The one colour-matching rule of the program: nearest colour by squared RGB
// distance, the lowest index winning a tie.
uint8_t NearestColorIndex(const PaletteEntries& entries, Color c);

// For each of 256 source colours, the nearest index in `target`.
std::array<uint8_t, 256> BuildColorMap(const Color* sourceColors, int count, const PaletteEntries& target);

// The twenty colours a Windows display reserves in an 8-bit palette
// (entries 0 to 9 and 246 to 255).
const PaletteEntries& SystemStaticColors();

class Palette {
 public:
  explicit Palette(const PaletteEntries& entries) : entries_(entries) {}
  const PaletteEntries& Entries() const { return entries_; }
  void SetEntries(const PaletteEntries& e) { entries_ = e; }

 private:
  PaletteEntries entries_;
};

}  // namespace plat
