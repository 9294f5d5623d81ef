// The colours of the generated art, as the colour tables of the two
// palette pictures. Index 0 is black, the transparent colour; entries 1 to
// 235 are ramps of shades (skies, water, grass, wood, skin, fur, feathers
// and the figures' bright colours), none equal to a system static colour.
// The screen shows entries 0 to 235 at 10 to 245; entries 236 to 255 never
// reach it, so the art leaves them alone.
#pragma once
#include <cstdint>

#include "platform/palette.h"

enum class DemoPaletteKind { Story, Interface };

constexpr int kFirstArtColor = 1;
constexpr int kLastArtColor = 235;

const plat::PaletteEntries& DemoPalette(DemoPaletteKind kind);

// The palette index nearest to a colour, among the entries the art uses.
uint8_t DemoColor(DemoPaletteKind kind, uint8_t r, uint8_t g, uint8_t b);
