// TEMPORARY stand-in until the text service lands.
#pragma once
#include <string>

#include "platform/surface.h"
#include "platform/types.h"

struct GdiFont {
  int height = 0;
};
using HFONT = const GdiFont*;
constexpr unsigned DT_LEFT = 0, DT_CENTER = 1, DT_RIGHT = 2, DT_VCENTER = 4, DT_BOTTOM = 8, DT_SINGLELINE = 0x20;
inline int DrawText(plat::Surface*, HFONT, const std::string&, plat::Rect, unsigned, plat::Color) { return 0; }
