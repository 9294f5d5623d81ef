// The art kit's process-wide state in one place: the faces found through
// fontconfig, the figures' base drawings (a clip draws the same one many
// times) and the switch to the simpler figures. The quantiser's tables are
// per thread and live beside it.
#pragma once
#include <cairo.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "demodata/art/art.h"

namespace art {

struct ArtState {
  std::once_flag facesFound;
  cairo_font_face_t* sans = nullptr;  // "Arial" through fontconfig
  cairo_font_face_t* sansBold = nullptr;
  cairo_font_face_t* emoji = nullptr;  // null without the colour-emoji font
  bool forcePlainFigures = false;
  bool fontNoteGiven = false;  // the one line that says the figures are simpler
  std::mutex drawingsLock;
  std::map<std::string, std::unique_ptr<Picture>> baseDrawings;
};

ArtState& TheArtState();

}  // namespace art
