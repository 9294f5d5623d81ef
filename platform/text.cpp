/*
 * Finds a font file through fontconfig, opens it with SDL_ttf and draws single lines of text into
 * 8-bit surfaces. OpenFont() resolves the name, settles the size and style, and hands back a
 * TtfFont that closes its handle when the last owner lets go. One mutex serialises the library
 * calls, the file cache and the warning flag. It is not recursive, so code holding it must not
 * call a function that takes it.
 */
#include "platform/text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <tuple>

namespace plat {

namespace {

std::mutex g_mutex;
bool g_ttfReady = false;
bool g_warned = false;

// Call with g_mutex held. SDL_ttf may already have been started elsewhere, in which case it is not
// started again. A failure is not remembered, so the next call tries once more.
bool EnsureTtf() {
  if (g_ttfReady) return true;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return false;
  g_ttfReady = true;
  return true;
}

class TtfFont : public Font {
 public:
  explicit TtfFont(TTF_Font* font) : font_(font) {}
  ~TtfFont() override {
    std::lock_guard<std::mutex> lock(g_mutex);
    TTF_CloseFont(font_);
  }

  int TextWidth(const std::string& text) const override {
    if (text.empty()) return 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font_, text.c_str(), &w, &h);
    return w;
  }

  int LineHeight() const override {
    std::lock_guard<std::mutex> lock(g_mutex);
    return TTF_FontHeight(font_);
  }

  int AverageCharWidth() const override {
    // GDI's tmAveCharWidth is the width of "x" for most faces.
    std::lock_guard<std::mutex> lock(g_mutex);
    int minx = 0;
    int maxx = 0;
    int miny = 0;
    int maxy = 0;
    int advance = 0;
    TTF_GlyphMetrics(font_, 'x', &minx, &maxx, &miny, &maxy, &advance);
    return advance;
  }

  void Draw(Surface& target, const std::string& text, int x, int y, uint8_t index, const Rect& clip) const override {
    if (text.empty() || target.BytesPerPixel() != 1) return;
    SDL_Surface* glyphs = nullptr;
    {
      // The font lock covers only the rendering and is released before the target's lock is taken,
      // so the two are never held together here.
      std::lock_guard<std::mutex> lock(g_mutex);
      glyphs = TTF_RenderUTF8_Solid(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (!glyphs) return;
    // A solid rendering is 8-bit: 0 the background, anything else the text.
    const int x0 = std::max({clip.left, 0, x});
    const int y0 = std::max({clip.top, 0, y});
    const int x1 = std::min({clip.right, target.Width(), x + glyphs->w});
    const int y1 = std::min({clip.bottom, target.Height(), y + glyphs->h});
    if (x0 < x1 && y0 < y1 && SDL_LockSurface(glyphs) == 0) {
      std::lock_guard<std::recursive_mutex> lock(target.Mutex());
      for (int ty = y0; ty < y1; ++ty) {
        const uint8_t* src = static_cast<const uint8_t*>(glyphs->pixels) + size_t(ty - y) * size_t(glyphs->pitch);
        uint8_t* dst = target.Row(ty);
        for (int tx = x0; tx < x1; ++tx) {
          // Background pixels are skipped, so what lies under the text shows through. The white
          // passed to the renderer never reaches the target; only `index` does.
          if (src[tx - x]) dst[tx] = index;
        }
      }
      SDL_UnlockSurface(glyphs);
      target.Touch();
    }
    SDL_FreeSurface(glyphs);
  }

 private:
  TTF_Font* font_;
};

}  // namespace

std::string ResolveFontFile(const std::string& face, bool bold, bool italic) {
  std::lock_guard<std::mutex> lock(g_mutex);
  static std::map<std::tuple<std::string, bool, bool>, std::string> cache;
  const auto key = std::make_tuple(face, bold, italic);
  // Failed searches are cached too, as an empty string, so fontconfig is asked once for each
  // combination of face, bold and italic.
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::string file;
  if (FcInit()) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str()));
    if (pattern) {
      FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
      FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
      FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
      // Substitution has to come before the match: it applies the configured aliases and fills in
      // defaults, letting an absent face resolve to a replacement.
      FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcResult result = FcResultNoMatch;
      if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
          // The path belongs to the matched pattern, so it is copied before that pattern is
          // destroyed.
          file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
      }
      FcPatternDestroy(pattern);
    }
  }
  cache[key] = file;
  return file;
}

std::shared_ptr<const Font> OpenFont(const FontRequest& request) {
  // Called before the lock below because it takes g_mutex itself.
  const std::string file = ResolveFontFile(request.face, request.bold, request.italic);
  std::lock_guard<std::mutex> lock(g_mutex);
  if (file.empty() || !EnsureTtf()) {
    // The flag is shared with the message further down, so the process reports one font problem at
    // most.
    if (!g_warned) std::fprintf(stderr, "velmora: no font found for \"%s\"; text is not drawn\n", request.face.c_str());
    g_warned = true;
    return nullptr;
  }
  // A negative GDI height is the em height, which is SDL_ttf's size in
  // pixels; a positive one is the cell, so the em is scaled down to fit it.
  int size = request.height < 0 ? -request.height : (request.height > 0 ? request.height : 16);
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (font && request.height > 0) {
    const int cell = TTF_FontHeight(font);
    if (cell > request.height) {
      TTF_CloseFont(font);
      // Scales by the ratio of the wanted cell to the measured one: for a height of 20 and a cell
      // of 23, 20 * 20 / 23 gives 17. The floor of 1 keeps tiny requests from reaching size 0.
      size = std::max(1, size * request.height / cell);
      font = TTF_OpenFont(file.c_str(), size);
    }
  }
  if (!font) {
    if (!g_warned) std::fprintf(stderr, "velmora: cannot open the font %s: %s\n", file.c_str(), TTF_GetError());
    g_warned = true;
    return nullptr;
  }
  // A face that is bold or italic of its own needs no synthetic style on top.
  const char* styleName = TTF_FontFaceStyleName(font);
  const std::string faceStyle = styleName ? styleName : "";
  // Judged by the face's own style name: "Bold Italic" satisfies both requests, while "Regular"
  // found for a bold request gets the synthetic bold.
  const bool ownBold = faceStyle.find("Bold") != std::string::npos;
  const bool ownItalic = faceStyle.find("Italic") != std::string::npos || faceStyle.find("Oblique") != std::string::npos;
  int style = TTF_STYLE_NORMAL;
  if (request.bold && !ownBold) style |= TTF_STYLE_BOLD;
  if (request.italic && !ownItalic) style |= TTF_STYLE_ITALIC;
  if (request.underline) style |= TTF_STYLE_UNDERLINE;
  if (request.strikeOut) style |= TTF_STYLE_STRIKETHROUGH;
  TTF_SetFontStyle(font, style);
  TTF_SetFontHinting(font, TTF_HINTING_MONO);
  // From here the TtfFont owns the handle and closes it in its destructor.
  return std::make_shared<TtfFont>(font);
}

}  // namespace plat
