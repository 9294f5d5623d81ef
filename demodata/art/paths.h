// Cairo helpers shared by the art kit's own files.
#pragma once
#include <cairo.h>

#include "demodata/art/art.h"

namespace art {

void SetSource(cairo_t* cr, Colour c);
// A rounded rectangle as the current path.
void RoundBoxPath(cairo_t* cr, Box b, double radius);

}  // namespace art
