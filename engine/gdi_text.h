// Stands in for the GDI font objects and DrawText that the screens use on
// the back buffer: a font made from its logical description, and text
// drawn into a rectangle with the DrawText alignment rules.
#pragma once
#include <memory>
#include <string>

#include "platform/surface.h"
#include "platform/text.h"
#include "platform/types.h"

struct LogFont {
  int lfHeight = 0;  // negative: character height; positive: cell height
  int lfWidth = 0;   // 0: the face's own width
  int lfWeight = 0;  // 700 bold; 0 the default weight
  bool lfItalic = false;
  bool lfUnderline = false;
  bool lfStrikeOut = false;
  std::string lfFaceName;  // at most 31 characters
};

struct GdiFont {
  LogFont logFont;
  std::shared_ptr<const plat::Font> face;  // null when no face could be opened
};

// The caller owns a font; releasing the last handle deletes it.
using HFONT = std::shared_ptr<const GdiFont>;

HFONT CreateFontIndirect(const LogFont& logFont);

// The DrawText flags the screens use.
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_NOCLIP = 0x100;

// The logical pixels per inch of the back buffer's device context.
constexpr int kScreenLogicalDpi = 96;

// Draws `text` into `rect` of the surface in the palette colour nearest to
// `color` (through the surface's palette), transparent background. As in
// GDI, DT_VCENTER and DT_BOTTOM act only with DT_SINGLELINE; without it
// the text stands at the top. Clipped to the rectangle unless DT_NOCLIP.
// Returns the height of the text drawn.
int DrawText(plat::Surface* surface, const HFONT& font, const std::string& text, const plat::Rect& rect,
             unsigned flags, plat::Color color);

// Width of the text in the font (GetTextExtentPoint), 0 without a face.
int GetTextExtent(const HFONT& font, const std::string& text);
// tmAveCharWidth of the font.
int GetAverageCharWidth(const HFONT& font);
