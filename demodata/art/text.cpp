// Text in the text service's sans face, fitted to its box.
#include <algorithm>
#include <cmath>

#include "demodata/art/art.h"
#include "demodata/art/fonts.h"
#include "demodata/art/paths.h"

namespace art {

namespace {

// Falls back to cairo's own choice of sans-serif when SansFace gives no face. The face is not
// released here, since cairo takes its own reference.
void UseFace(cairo_t* cr, double size, bool bold) {
  if (cairo_font_face_t* face = SansFace(bold)) {
    cairo_set_font_face(cr, face);
  } else {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  cairo_set_font_size(cr, size);
  // The same letters on every machine setting: grey anti-aliasing, no hinting.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

double Measure(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // The advance is how far the pen moves, so spaces at the end count too, unlike the width of the
  // ink.
  return e.x_advance;
}

}  // namespace

TextStyle TitleStyle(double size, Colour ink) {
  TextStyle s;
  s.size = size;
  s.ink = ink;
  s.outline = kWhite;
  s.outlineWidth = std::max(2.0, size / 8);
  return s;
}

TextStyle LightStyle(double size) {
  TextStyle s;
  s.size = size;
  s.ink = kWhite;
  s.outline = kInk;
  s.outlineWidth = std::max(2.0, size / 8);
  return s;
}

double TextWidth(const std::string& text, double size, bool bold) {
  // Measuring needs a cairo context but no room to draw, so one pixel is enough. The result leaves
  // out any outline.
  Picture probe(1, 1);
  UseFace(probe.cairo(), size, bold);
  return Measure(probe.cairo(), text);
}

// Returns the size really used, which is smaller than the style's when the text had to shrink.
double DrawText(Picture& p, Box box, const std::string& text, const TextStyle& style) {
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  double size = style.size;
  UseFace(cr, size, style.bold);
  const double room = std::max(1.0, box.w - style.outlineWidth);
  double width = Measure(cr, text);
  if (width > room) {
    // A size of 28 that measures 200 in a room of 100 becomes 14. It never shrinks below 6, so
    // very long text can still run out of its box, which is why the width is measured again.
    size = std::max(6.0, size * room / width);
    UseFace(cr, size, style.bold);
    width = Measure(cr, text);
  }
  double x = box.x + style.outlineWidth / 2;
  if (style.align == Align::Centre) x = box.x + (box.w - width) / 2;
  if (style.align == Align::Right) x = box.Right() - width - style.outlineWidth / 2;
  // Centre the capitals: ascent overstates them, so use about 0.72 of the size.
  const double baseline = box.CentreY() + size * 0.36;
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, text.c_str());
  if (style.outline.a > 0 && style.outlineWidth > 0) {
    SetSource(cr, style.outline);
    // The stroke is centred on the letters' edge and the fill then covers its inner half, so
    // doubling the width leaves outlineWidth showing outside. The path must be preserved for that
    // fill.
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetSource(cr, style.ink);
  cairo_fill(cr);
  cairo_restore(cr);
  return size;
}

}  // namespace art
