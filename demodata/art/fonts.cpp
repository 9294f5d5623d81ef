#include "demodata/art/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cstring>
#include <mutex>

namespace art {
namespace {

// Matches a fontconfig name; with `family` set, only a font of that family
// counts (fontconfig otherwise answers with its nearest, any font at all).
cairo_font_face_t* Match(const char* name, const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  if (!pattern) return nullptr;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return nullptr;
  FcChar8* found = nullptr;
  if (family && (FcPatternGetString(match, FC_FAMILY, 0, &found) != FcResultMatch ||
                 std::strcmp(reinterpret_cast<const char*>(found), family) != 0)) {
    FcPatternDestroy(match);
    return nullptr;
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    return nullptr;
  }
  return face;  // kept for the life of the process
}

}  // namespace

cairo_font_face_t* SansFace(bool bold) {
  static cairo_font_face_t* regular = Match("Arial", nullptr);
  static cairo_font_face_t* heavy = Match("Arial:bold", nullptr);
  return bold ? heavy : regular;
}

cairo_font_face_t* EmojiFace() {
  static cairo_font_face_t* face = Match("Noto Color Emoji", "Noto Color Emoji");
  return face;
}

}  // namespace art
