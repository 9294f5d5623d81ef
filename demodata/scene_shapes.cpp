/*
 * Fills shapes row by row, clipped to the canvas. Ellipses and polygons work out where each row's
 * centre line enters and leaves the shape; a thick line is a chain of overlapping discs.
 */
#include "demodata/scene_shapes.h"

#include <algorithm>
#include <cmath>

void FillEllipse(Canvas& c, double cx, double cy, double rx, double ry, uint8_t index) {
  if (rx <= 0 || ry <= 0) return;
  const int y0 = std::max(0, int(std::floor(cy - ry)));
  const int y1 = std::min(c.Height() - 1, int(std::ceil(cy + ry)));
  for (int y = y0; y <= y1; ++y) {
    const double t = (y + 0.5 - cy) / ry;
    if (t * t > 1) continue;
    const double half = rx * std::sqrt(1 - t * t);
    const int x0 = std::max(0, int(std::lround(cx - half)));
    // The right end is exclusive: centre 10 and half width 3 fill columns 7 to 12, six pixels.
    const int x1 = std::min(c.Width() - 1, int(std::lround(cx + half)) - 1);
    for (int x = x0; x <= x1; ++x) c.Set(x, y, index);
  }
}

void FillPolygon(Canvas& c, const std::vector<ShapePoint>& points, uint8_t index) {
  if (points.size() < 3) return;
  double top = points[0].y;
  double bottom = points[0].y;
  for (const ShapePoint& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int y0 = std::max(0, int(std::floor(top)));
  const int y1 = std::min(c.Height() - 1, int(std::ceil(bottom)));
  std::vector<double> xs;
  for (int y = y0; y <= y1; ++y) {
    const double sy = y + 0.5;
    xs.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const ShapePoint& a = points[i];
      const ShapePoint& b = points[(i + 1) % points.size()];
      // Counting just one end of an edge keeps a corner on the row from being crossed twice, and
      // skips level edges, which would divide by zero.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings pair up as entry and exit, so overlapping parts leave holes.
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      const int x0 = std::max(0, int(std::lround(xs[i])));
      const int x1 = std::min(c.Width() - 1, int(std::lround(xs[i + 1])) - 1);
      for (int x = x0; x <= x1; ++x) c.Set(x, y, index);
    }
  }
}

void ThickLine(Canvas& c, double x0, double y0, double x1, double y1, double width, uint8_t index) {
  const double length = std::hypot(x1 - x0, y1 - y0);
  // At least one step, so a line of no length still draws a dot.
  const int steps = std::max(1, int(length));
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    FillEllipse(c, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, width / 2, index);
  }
}
