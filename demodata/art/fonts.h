// The two faces the art kit draws letters and figures with, found through
// fontconfig once per process.
#pragma once
#include <cairo.h>

namespace art {

// The text service's sans face ("Arial"; Liberation Sans here), bold or not.
cairo_font_face_t* SansFace(bool bold);
// The colour-emoji face, or nullptr when the font is not installed.
cairo_font_face_t* EmojiFace();

}  // namespace art
