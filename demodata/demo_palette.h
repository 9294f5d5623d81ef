// The colours of the placeholder art. Index 0 is black, the transparent
// colour; entries 1 to 210 are a 6 x 7 x 5 colour cube (its black lifted a
// little so that it stays opaque), 211 to 235 a grey ramp. Entries 236 to
// 255 never reach the screen through the identity palette, so the art
// leaves them alone.
#pragma once
#include <cstdint>

#include "platform/palette.h"

enum class DemoPaletteKind { Story, Interface };

constexpr int kFirstArtColor = 1;
constexpr int kLastArtColor = 235;

const plat::PaletteEntries& DemoPalette(DemoPaletteKind kind);

// The palette index nearest to a colour, among the entries the art uses.
uint8_t DemoColor(DemoPaletteKind kind, uint8_t r, uint8_t g, uint8_t b);
