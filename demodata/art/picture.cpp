// The 32-bit picture and the plain shapes drawn on it.
#include <algorithm>
#include <cmath>

#include "demodata/art/art.h"
#include "demodata/art/paths.h"

namespace art {

namespace {

// Takes straight, not premultiplied, colour; cairo multiplies by the alpha itself.
void Source(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); }

// Fills the current path, then strokes it when an edge is asked for.
void FillAndEdge(cairo_t* cr, Colour fill, Colour edge, double edgeWidth) {
  // Cairo centres a stroke on its path, so half the edge lies outside the shape and half covers
  // the fill. Either branch uses up the path, leaving none for the next shape.
  Source(cr, fill);
  if (edgeWidth > 0) {
    cairo_fill_preserve(cr);
    Source(cr, edge);
    cairo_set_line_width(cr, edgeWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

// Clamps before narrowing, since a value such as 260 would otherwise wrap round to 4.
uint8_t Channel(double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 255.0))); }

}  // namespace

void SetSource(cairo_t* cr, Colour c) { Source(cr, c); }

// Moves each channel from a (t = 0) to b (t = 1), alpha included: 100 towards 200 at 0.25 gives
// 125. Beyond that range the channels stop at 0 and 255.
Colour Mix(Colour a, Colour b, double t) {
  return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t), Channel(a.b + (b.b - a.b) * t),
          Channel(a.a + (b.a - a.a) * t)};
}
// Black with the colour's own alpha leaves the opacity unchanged: a channel of 200 darkened by
// 0.45 becomes 110.
Colour Darker(Colour c, double amount) { return Mix(c, Rgb(0, 0, 0, c.a), amount); }
Colour Lighter(Colour c, double amount) { return Mix(c, Rgb(255, 255, 255, c.a), amount); }

Box ToBox(const plat::Rect& r) { return {double(r.left), double(r.top), double(r.Width()), double(r.Height())}; }

// Sizes below 1 are raised to 1, so a computed size of zero still gives a usable picture. A new
// surface starts fully transparent.
Picture::Picture(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

Picture::~Picture() {
  // Both handles are null once a picture has been moved from.
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

// Takes over both handles and clears them in the source, so they are released once. The source
// keeps its width and height but has nothing to draw on.
Picture::Picture(Picture&& o) noexcept : width_(o.width_), height_(o.height_), surface_(o.surface_), cr_(o.cr_) {
  o.surface_ = nullptr;
  o.cr_ = nullptr;
}

Picture& Picture::operator=(Picture&& o) noexcept {
  if (this != &o) {
    this->~Picture();
    width_ = o.width_;
    height_ = o.height_;
    surface_ = o.surface_;
    cr_ = o.cr_;
    o.surface_ = nullptr;
    o.cr_ = nullptr;
  }
  return *this;
}

// Reads one pixel as straight colour; a place outside the picture, or a moved-from picture, reads
// as transparent.
Colour Picture::At(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // Finishes pending drawing, so that the bytes read below are current.
  cairo_surface_flush(surface_);
  const unsigned char* row =
      cairo_image_surface_get_data(surface_) + size_t(y) * size_t(cairo_image_surface_get_stride(surface_));
  uint32_t px;
  std::copy(row + size_t(x) * 4, row + size_t(x) * 4 + 4, reinterpret_cast<unsigned char*>(&px));
  const uint32_t a = px >> 24;
  if (a == 0) return {0, 0, 0, 0};
  // Undoes the premultiplying with rounding: a stored 64 at alpha 128 becomes (64 * 255 + 64) /
  // 128 = 128. Alpha 0 has returned already, so the division is sound.
  auto straight = [a](uint32_t v) { return uint8_t(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
  return {straight((px >> 16) & 0xFF), straight((px >> 8) & 0xFF), straight(px & 0xFF), uint8_t(a)};
}

Picture Picture::Copy() const {
  Picture out(width_, height_);
  Paste(out, *this, 0, 0);
  return out;
}

void Fill(Picture& p, Colour c) {
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  // Replaces the pixels, alpha included. With the default operator a translucent colour would
  // blend with the old picture and a transparent one would change nothing.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  Source(cr, c);
  cairo_paint(cr);
  cairo_restore(cr);
}

void FillBox(Picture& p, Box b, Colour c) {
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  Source(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

void RoundBoxPath(cairo_t* cr, Box b, double r) {
  // Limits the radius to half the shorter side so that the corners can't overlap: a 30 x 10 box
  // asked for radius 8 gets 5.
  r = std::max(0.0, std::min({r, b.w / 2, b.h / 2}));
  // Without a fresh sub-path, cairo would join the first arc to any current point with a line. The
  // arcs then run clockwise from the top right, and cairo adds the straight sides between them.
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.Right() - r, b.y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, b.Right() - r, b.Bottom() - r, r, 0, M_PI / 2);
  cairo_arc(cr, b.x + r, b.Bottom() - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void RoundBox(Picture& p, Box b, double radius, Colour fill, Colour edge, double edgeWidth) {
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  // The edge stays inside the box.
  RoundBoxPath(cr, b.Inset(edgeWidth / 2), radius);
  FillAndEdge(cr, fill, edge, edgeWidth);
  cairo_restore(cr);
}

void Ellipse(Picture& p, double cx, double cy, double rx, double ry, Colour fill, Colour edge, double edgeWidth) {
  // A zero scale can't be inverted and would put the context into a lasting error state, spoiling
  // later drawing on the picture too.
  if (rx <= 0 || ry <= 0) return;
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);  // the path stays; the stroke is drawn unscaled
  cairo_save(cr);
  FillAndEdge(cr, fill, edge, edgeWidth);
  cairo_restore(cr);
}

void Polygon(Picture& p, const std::vector<Pt>& points, Colour fill, Colour edge, double edgeWidth) {
  // Fewer than three points enclose no area, so not even the edge is drawn.
  if (points.size() < 3) return;
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
  FillAndEdge(cr, fill, edge, edgeWidth);
  cairo_restore(cr);
}

void Line(Picture& p, Pt a, Pt b, Colour c, double width) {
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_set_line_width(cr, width);
  // Round caps reach half the width past both ends; when a equals b they leave a dot.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Source(cr, c);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void VerticalGradient(Picture& p, Box b, Colour top, Colour bottom) {
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  // The blend runs over the box's own height, in picture coordinates, so the rectangle filled next
  // shows it from the first colour to the last.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.Bottom());
  cairo_pattern_add_color_stop_rgba(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0, top.a / 255.0);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0, bottom.a / 255.0);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void Paste(Picture& dst, const Picture& src, double x, double y, double scale) {
  cairo_t* cr = dst.cairo();
  cairo_save(cr);
  // Moving before scaling keeps x and y in dst's pixels whatever the scale. The source is blended
  // over what is there, so its transparent parts leave dst showing.
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, const_cast<Picture&>(src).Surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Changes the pixels in place: first towards grey by `amount`, then towards the tint by
// `tintAmount`. Each pixel keeps its alpha, and the tint's own alpha isn't used.
void Greyed(Picture& p, double amount, Colour tint, double tintAmount) {
  cairo_surface_t* s = p.Surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const size_t stride = size_t(cairo_image_surface_get_stride(s));
  for (int y = 0; y < p.Height(); ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < p.Width(); ++x) {
      const uint32_t px = row[x];
      const double a = (px >> 24) / 255.0;
      if (a == 0) continue;
      // Premultiplied channels: blend them with the premultiplied tint.
      double r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
      // Weighted by how bright each channel looks: 200, 100, 50 gives 60 + 59 + 5.5 = 124.5, which
      // all three reach at amount 1.
      const double grey = 0.3 * r + 0.59 * g + 0.11 * b;
      r += (grey - r) * amount;
      g += (grey - g) * amount;
      b += (grey - b) * amount;
      r += (tint.r * a - r) * tintAmount;
      g += (tint.g * a - g) * tintAmount;
      b += (tint.b * a - b) * tintAmount;
      row[x] = (px & 0xFF000000u) | uint32_t(Channel(r)) << 16 | uint32_t(Channel(g)) << 8 | Channel(b);
    }
  }
  // Tells cairo that the pixels were changed behind its back, so later drawing doesn't rely on an
  // older copy.
  cairo_surface_mark_dirty(s);
}

// Scans row by row and returns the leftmost pixel of the first row holding one that is at least
// half opaque, the same limit of 128 the quantiser uses for transparency. Fainter edge pixels
// don't count; with no match the result is (-1, -1).
plat::Point TopmostPixel(const Picture& p) {
  for (int y = 0; y < p.Height(); ++y) {
    for (int x = 0; x < p.Width(); ++x) {
      if (p.At(x, y).a >= 128) return {x, y};
    }
  }
  return {-1, -1};
}

}  // namespace art
