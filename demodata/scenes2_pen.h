// Drawing on a canvas with a pen that can mirror: lines, ellipses and
// triangles, so that a figure drawn facing right also faces left.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "demodata/canvas.h"
#include "demodata/rr_writer.h"

namespace art2 {

// Shapes are worked out in plain, unmirrored coordinates and end in Dot, the one place where
// offset, mirror and clipping are applied. Drawing through Surface() bypasses all three. The
// canvas is held by reference and must outlive the pen.
class Pen {
 public:
  explicit Pen(Canvas& c, bool mirror = false, int ox = 0, int oy = 0) : c_(c), mirror_(mirror), ox_(ox), oy_(oy) {}

  uint8_t Rgb(int r, int g, int b) const { return c_.Color(uint8_t(r), uint8_t(g), uint8_t(b)); }
  void Dot(int x, int y, uint8_t col) {
    const int px = X(x);
    const int py = y + oy_;
    if (px >= 0 && py >= 0 && px < c_.Width() && py < c_.Height()) c_.Set(px, py, col);
  }
  void Ellipse(int cx, int cy, int rx, int ry, uint8_t col) {
    for (int y = -ry; y <= ry; ++y) {
      for (int x = -rx; x <= rx; ++x) {
        // The floor of 1 avoids dividing by zero: with rx 0 the shape is a single column of
        // pixels.
        const double u = double(x) / std::max(rx, 1);
        const double v = double(y) / std::max(ry, 1);
        if (u * u + v * v <= 1.0) Dot(cx + x, cy + y, col);
      }
    }
  }
  void Disc(int cx, int cy, int r, uint8_t col) { Ellipse(cx, cy, r, r, col); }
  void Line(double x0, double y0, double x1, double y1, int r, uint8_t col) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    // Two samples per pixel of length leave no gaps: length 10 gives 20 steps and 21 stamps. The
    // minimum of 1 lets a zero-length line still draw its point.
    const int steps = std::max(1, int(len * 2));
    for (int i = 0; i <= steps; ++i) {
      const double t = double(i) / steps;
      const int x = int(std::lround(x0 + (x1 - x0) * t));
      const int y = int(std::lround(y0 + (y1 - y0) * t));
      if (r <= 0) {
        Dot(x, y, col);
      } else {
        Disc(x, y, r, col);
      }
    }
  }
  // A limb from (x, y), `len` long, at `deg` degrees from straight down
  // towards the facing side; returns its end.
  void Limb(double x, double y, double len, double deg, int r, uint8_t col, double* ex = nullptr,
            double* ey = nullptr) {
    // Y grows downwards, so the cosine carries y: 0 degrees hangs straight down and 90 points
    // level to the facing side. The end comes back unmirrored, ready to start the next limb.
    const double a = deg * M_PI / 180.0;
    const double x1 = x + std::sin(a) * len;
    const double y1 = y + std::cos(a) * len;
    Line(x, y, x1, y1, r, col);
    if (ex) *ex = x1;
    if (ey) *ey = y1;
  }
  void Triangle(double ax, double ay, double bx, double by, double cx, double cy, uint8_t col) {
    const int x0 = int(std::floor(std::min({ax, bx, cx})));
    const int x1 = int(std::ceil(std::max({ax, bx, cx})));
    const int y0 = int(std::floor(std::min({ay, by, cy})));
    const int y1 = int(std::ceil(std::max({ay, by, cy})));
    // Twice the signed area. Dividing by it makes the test below work for corners given in either
    // order; near zero the corners lie on one line and nothing is drawn.
    const double d = (by - cy) * (ax - cx) + (cx - bx) * (ay - cy);
    if (std::fabs(d) < 1e-9) return;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const double l1 = ((by - cy) * (x - cx) + (cx - bx) * (y - cy)) / d;
        const double l2 = ((cy - ay) * (x - cx) + (ax - cx) * (y - cy)) / d;
        if (l1 >= 0 && l2 >= 0 && l1 + l2 <= 1) Dot(x, y, col);
      }
    }
  }
  void Rect(int x, int y, int w, int h, uint8_t col) {
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) Dot(x + i, y + j, col);
    }
  }
  Canvas& Surface() { return c_; }

 private:
  // The offset is added before mirroring: on a canvas 60 wide, x 10 with offset 5 lands on 15, or
  // mirrored on 44.
  int X(int x) const { return mirror_ ? c_.Width() - 1 - (x + ox_) : x + ox_; }
  Canvas& c_;
  bool mirror_;
  int ox_;
  int oy_;
};

inline RrFrameArt FrameOf(const Canvas& c, int dx = 0, int dy = 0) {
  return RrFrameArt{c.Width(), c.Height(), dx, dy, c.Pixels()};
}

}  // namespace art2
