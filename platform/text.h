// Stands in for GDI's fonts and text drawing: faces found through
// fontconfig ("Arial" becomes a face with Arial's metrics where one is
// installed), opened with SDL2_ttf, drawn solid (not anti-aliased) into
// 8-bit surfaces in one palette index.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/surface.h"
#include "platform/types.h"

namespace plat {

struct FontRequest {
  std::string face = "Arial";
  // GDI's convention: negative, the character height in pixels; positive,
  // the cell height; 0, a default size.
  int height = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

class Font {
 public:
  virtual ~Font() = default;
  virtual int TextWidth(const std::string& text) const = 0;
  // The height of a line (ascent plus descent).
  virtual int LineHeight() const = 0;
  virtual int AverageCharWidth() const = 0;
  // Draws one line with its cell's top-left corner at (x, y); only the
  // text's own pixels are written, and only inside `clip`.
  virtual void Draw(Surface& target, const std::string& text, int x, int y, uint8_t index,
                    const Rect& clip) const = 0;
};

// Null when no face at all can be found (the text service then draws
// nothing; it says so once on stderr).
std::shared_ptr<const Font> OpenFont(const FontRequest& request);

// The file of the face a name resolves to, for tests and the curious.
std::string ResolveFontFile(const std::string& face, bool bold, bool italic);

}  // namespace plat
