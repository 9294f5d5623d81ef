/*
 * Draws paper shapes on an art picture, handing polygons and dots to the art kit and stroking
 * lines with cairo directly.
 */
#include "demodata/paper_art.h"

namespace {
art::Colour ColourOf(PaperInk ink) { return art::Rgb(ink.r, ink.g, ink.b); }
}  // namespace

void PicturePainter::Polygon(const std::vector<PaperPoint>& corners, PaperInk fill, PaperInk edge) {
  std::vector<art::Pt> pts;
  for (const PaperPoint& c : corners) pts.push_back({c.x, c.y});
  art::Polygon(p_, pts, ColourOf(fill), ColourOf(edge), 1.2);
}

void PicturePainter::Line(PaperPoint a, PaperPoint b, PaperInk ink, double width, double dash) {
  cairo_t* cr = p_.cairo();
  cairo_save(cr);
  // One length serves as both dash and gap. The save and restore around the stroke keep the dash
  // and round caps from reaching whatever is drawn next.
  if (dash > 0) cairo_set_dash(cr, &dash, 1, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgb(cr, ink.r / 255.0, ink.g / 255.0, ink.b / 255.0);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PicturePainter::Dot(PaperPoint centre, double radius, PaperInk ink) {
  art::Ellipse(p_, centre.x, centre.y, radius, radius, ColourOf(ink));
}
