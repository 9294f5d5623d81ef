/*
 * Draws the marks of folding diagrams with cairo and the art kit, and turns a picture into plain
 * RGB bytes. Both arrow functions end in Head, which needs the direction the line arrives from as
 * well as the tip. Dash, width and cap are changed between save and restore, so later drawing is
 * not affected.
 */
#include "demodata/print_art.h"

#include <algorithm>
#include <cmath>

namespace print_art {

namespace {

void Source(cairo_t* cr, art::Colour c) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

void Head(art::Picture& p, art::Pt from, art::Pt tip, art::Colour c, bool open) {
  // The floor keeps an arrow of no length from dividing by zero. For an arrow pointing right at
  // (100, 0) the back corners are (84, 9.6) and (84, -9.6).
  const double len = std::max(std::hypot(tip.x - from.x, tip.y - from.y), 1e-6);
  const double ux = (tip.x - from.x) / len;
  const double uy = (tip.y - from.y) / len;
  constexpr double kSize = 16;
  const art::Pt left{tip.x - ux * kSize - uy * kSize * 0.6, tip.y - uy * kSize + ux * kSize * 0.6};
  const art::Pt right{tip.x - ux * kSize + uy * kSize * 0.6, tip.y - uy * kSize - ux * kSize * 0.6};
  if (open) {
    art::Line(p, tip, left, c, 3.5);
    art::Line(p, tip, right, c, 3.5);
  } else {
    art::Polygon(p, {tip, left, right}, c);
  }
}

}  // namespace

void DrawFoldLine(art::Picture& p, art::Pt a, art::Pt b, FoldLine kind, art::Colour c, double width) {
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  Source(cr, c);
  cairo_set_line_width(cr, width);
  if (kind == FoldLine::Valley) {
    const double dashes[] = {width * 4, width * 2.5};
    cairo_set_dash(cr, dashes, 2, 0);
  } else if (kind == FoldLine::Mountain) {
    // The third dash is almost nothing, but round caps swell it into a dot as wide as the line. At
    // width 3 the pattern is 12 on, 4.5 off, a dot, 4.5 off. Cut sets no dash and comes out solid.
    const double dashes[] = {width * 4, width * 1.5, width * 0.01, width * 1.5};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_dash(cr, dashes, 4, 0);
  }
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawFoldArrow(art::Picture& p, art::Pt a, art::Pt b, double bow, art::Colour c, bool openHead) {
  const double len = std::max(std::hypot(b.x - a.x, b.y - a.y), 1e-6);
  const art::Pt mid{(a.x + b.x) / 2 + (a.y - b.y) / len * bow, (a.y + b.y) / 2 + (b.x - a.x) / len * bow};
  // The curve stops short of the tip so the head covers its end.
  const double t = 0.93;
  // Head takes its direction from this point, 93 percent along the curve, so it follows the bend
  // and not the straight line from a to b.
  const art::Pt end{(1 - t) * (1 - t) * a.x + 2 * (1 - t) * t * mid.x + t * t * b.x,
                    (1 - t) * (1 - t) * a.y + 2 * (1 - t) * t * mid.y + t * t * b.y};
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  Source(cr, c);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, a.x, a.y);
  // Cairo draws cubic curves; control points two thirds of the way from each end to mid give
  // exactly the quadratic curve that end was worked out on.
  cairo_curve_to(cr, a.x + (mid.x - a.x) * 2 / 3, a.y + (mid.y - a.y) * 2 / 3, b.x + (mid.x - b.x) * 2 / 3,
                 b.y + (mid.y - b.y) * 2 / 3, b.x, b.y);
  cairo_stroke(cr);
  cairo_restore(cr);
  Head(p, end, b, c, openHead);
}

void DrawArrow(art::Picture& p, art::Pt a, art::Pt b, art::Colour c, double width) {
  art::Line(p, a, b, c, width);
  Head(p, a, b, c, false);
}

void DrawStepBadge(art::Picture& p, double cx, double cy, double radius, int number) {
  art::Ellipse(p, cx, cy, radius, radius, art::Rgb(40, 100, 190), art::kWhite, 2.5);
  art::TextStyle style;
  style.size = radius * 1.2;
  style.ink = art::kWhite;
  art::DrawText(p, {cx - radius, cy - radius, radius * 2, radius * 2}, std::to_string(number), style);
}

std::vector<uint8_t> PaperRgb(art::Picture& p) {
  cairo_surface_t* surface = p.Surface();
  // Cairo may hold drawing back, so it is flushed before the bytes are read.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const size_t stride = size_t(cairo_image_surface_get_stride(surface));
  std::vector<uint8_t> rgb(size_t(p.Width()) * size_t(p.Height()) * 3);
  uint8_t* out = rgb.data();
  for (int y = 0; y < p.Height(); ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < p.Width(); ++x, out += 3) {
      // Premultiplied colour over white: what shows through is white.
      const uint32_t px = row[x];
      // Half-clear red has alpha 128 and red 128; paper is then 127, and the pixel comes out as
      // 255, 127, 127.
      const uint32_t paper = 255 - (px >> 24);
      out[0] = uint8_t(std::min<uint32_t>(255, ((px >> 16) & 0xFF) + paper));
      out[1] = uint8_t(std::min<uint32_t>(255, ((px >> 8) & 0xFF) + paper));
      out[2] = uint8_t(std::min<uint32_t>(255, (px & 0xFF) + paper));
    }
  }
  return rgb;
}

}  // namespace print_art
