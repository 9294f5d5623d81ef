#include "demodata/art/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cstring>

#include "demodata/art/art_state.h"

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
  return face;
}

}  // namespace

namespace {

// The faces are looked up once and kept for the life of the process.
ArtState& Faces() {
  ArtState& state = TheArtState();
  std::call_once(state.facesFound, [&state] {
    state.sans = Match("Arial", nullptr);
    state.sansBold = Match("Arial:bold", nullptr);
    state.emoji = Match("Noto Color Emoji", "Noto Color Emoji");
  });
  return state;
}

}  // namespace

cairo_font_face_t* SansFace(bool bold) { return bold ? Faces().sansBold : Faces().sans; }

cairo_font_face_t* EmojiFace() { return Faces().emoji; }

}  // namespace art
