/*
 * Opens a face from a logical font description, then measures text and draws it on a surface
 * through the surface's palette. The measuring and drawing functions take the handle that
 * CreateFontIndirect returns and give 0 when it is null or holds no face, so a font that failed to
 * open draws nothing. DrawText first splits the text into lines, then places each by its measured
 * width.
 */
#include "engine/gdi_text.h"

#include <sstream>
#include <vector>

#include "platform/palette.h"

// The handle comes back even when no face was opened. lfWidth takes no part in the request.
HFONT CreateFontIndirect(const LogFont& logFont) {
  auto font = std::make_shared<GdiFont>();
  font->logFont = logFont;
  if (font->logFont.lfFaceName.size() > 31) font->logFont.lfFaceName.resize(31);
  plat::FontRequest request;
  request.face = font->logFont.lfFaceName.empty() ? "Arial" : font->logFont.lfFaceName;
  request.height = logFont.lfHeight;
  request.bold = logFont.lfWeight >= 700;
  request.italic = logFont.lfItalic;
  request.underline = logFont.lfUnderline;
  request.strikeOut = logFont.lfStrikeOut;
  font->face = plat::OpenFont(request);
  return font;
}

int GetTextExtent(const HFONT& font, const std::string& text) {
  return font && font->face ? font->face->TextWidth(text) : 0;
}

int GetAverageCharWidth(const HFONT& font) { return font && font->face ? font->face->AverageCharWidth() : 0; }

int DrawText(plat::Surface* surface, const HFONT& font, const std::string& text, const plat::Rect& rect,
             unsigned flags, plat::Color color) {
  if (!surface || !font || !font->face) return 0;
  const plat::Font& face = *font->face;
  const int lineHeight = face.LineHeight();
  std::vector<std::string> lines;
  if (flags & DT_SINGLELINE) {
    std::string line;
    for (char c : text) {
      if (c != '\r' && c != '\n') line += c;
    }
    lines.push_back(line);
  } else {
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' || text[i] == '\n') {
        lines.push_back(line);
        line.clear();
        // A carriage return and its line feed make one break, not two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      } else {
        line += text[i];
      }
    }
    // The last piece counts even when empty, so empty text still returns one line's height.
    lines.push_back(line);
  }
  const uint8_t index = surface->GetPalette() ? plat::NearestColorIndex(surface->GetPalette()->Entries(), color) : 0;
  const plat::Rect clip = (flags & DT_NOCLIP) ? plat::Rect{-100000, -100000, 100000, 100000} : rect;
  int y = rect.top;
  if (flags & DT_SINGLELINE) {
    if (flags & DT_BOTTOM) {
      y = rect.bottom - lineHeight;
    } else if (flags & DT_VCENTER) {
      // A 16-pixel line in a 40-pixel rectangle starts 12 below its top.
      y = rect.top + (rect.Height() - lineHeight) / 2;
    }
  }
  for (const std::string& line : lines) {
    const int width = face.TextWidth(line);
    int x = rect.left;
    if (flags & DT_CENTER) {
      // Text wider than the rectangle gets a negative margin and overhangs both sides; the clip
      // decides what shows.
      x = rect.left + (rect.Width() - width) / 2;
    } else if (flags & DT_RIGHT) {
      x = rect.right - width;
    }
    face.Draw(*surface, line, x, y, index, clip);
    y += lineHeight;
  }
  return lineHeight * int(lines.size());
}
