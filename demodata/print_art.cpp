#include "demodata/print_art.h"

#include <algorithm>
#include <cmath>

namespace {

void Dot(Canvas& c, double x, double y, uint8_t index, int thickness) {
  const int r = thickness / 2;
  const int x0 = int(std::lround(x)) - r;
  const int y0 = int(std::lround(y)) - r;
  c.FillRect(x0, y0, thickness, thickness, index);
}

double Length(ArtPoint a, ArtPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

void ArrowHead(Canvas& c, ArtPoint from, ArtPoint tip, uint8_t index, bool open) {
  const double len = std::max(Length(from, tip), 1e-6);
  const double ux = (tip.x - from.x) / len;
  const double uy = (tip.y - from.y) / len;
  const double size = 14;
  const ArtPoint left{tip.x - ux * size - uy * size * 0.6, tip.y - uy * size + ux * size * 0.6};
  const ArtPoint right{tip.x - ux * size + uy * size * 0.6, tip.y - uy * size - ux * size * 0.6};
  if (open) {
    DrawLine(c, tip, left, index, 3);
    DrawLine(c, tip, right, index, 3);
  } else {
    FillPolygon(c, {tip, left, right}, index);
  }
}

}  // namespace

void DrawLine(Canvas& c, ArtPoint a, ArtPoint b, uint8_t index, int thickness) {
  const int steps = std::max(1, int(std::ceil(Length(a, b))));
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    Dot(c, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, index, thickness);
  }
}

void DrawDashedLine(Canvas& c, ArtPoint a, ArtPoint b, uint8_t index, int thickness, int dash, int gap) {
  const double len = Length(a, b);
  if (len <= 0) return;
  const double period = dash + gap;
  for (double s = 0; s < len; s += period) {
    const double e = std::min(len, s + dash);
    DrawLine(c, {a.x + (b.x - a.x) * s / len, a.y + (b.y - a.y) * s / len},
             {a.x + (b.x - a.x) * e / len, a.y + (b.y - a.y) * e / len}, index, thickness);
  }
}

void DrawDashDotLine(Canvas& c, ArtPoint a, ArtPoint b, uint8_t index, int thickness) {
  const double len = Length(a, b);
  if (len <= 0) return;
  const double dash = 12;
  const double period = 24;
  for (double s = 0; s < len; s += period) {
    const double e = std::min(len, s + dash);
    DrawLine(c, {a.x + (b.x - a.x) * s / len, a.y + (b.y - a.y) * s / len},
             {a.x + (b.x - a.x) * e / len, a.y + (b.y - a.y) * e / len}, index, thickness);
    const double d = s + dash + (period - dash) / 2;
    if (d < len) Dot(c, a.x + (b.x - a.x) * d / len, a.y + (b.y - a.y) * d / len, index, thickness + 1);
  }
}

void FillPolygon(Canvas& c, const std::vector<ArtPoint>& points, uint8_t index) {
  if (points.size() < 3) return;
  double top = points[0].y;
  double bottom = points[0].y;
  for (const ArtPoint& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  for (int y = std::max(0, int(std::floor(top))); y <= std::min(c.Height() - 1, int(std::ceil(bottom))); ++y) {
    const double sy = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < points.size(); ++i) {
      const ArtPoint& p = points[i];
      const ArtPoint& q = points[(i + 1) % points.size()];
      if ((p.y <= sy && q.y > sy) || (q.y <= sy && p.y > sy)) xs.push_back(p.x + (sy - p.y) / (q.y - p.y) * (q.x - p.x));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      const int x0 = int(std::lround(xs[i]));
      const int x1 = int(std::lround(xs[i + 1]));
      if (x1 > x0) c.FillRect(x0, y, x1 - x0, 1, index);
    }
  }
}

void OutlinePolygon(Canvas& c, const std::vector<ArtPoint>& points, uint8_t index, int thickness) {
  for (size_t i = 0; i < points.size(); ++i) DrawLine(c, points[i], points[(i + 1) % points.size()], index, thickness);
}

void FillEllipse(Canvas& c, double cx, double cy, double rx, double ry, uint8_t index) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y) {
    const double t = (y + 0.5 - cy) / ry;
    if (t < -1 || t > 1) continue;
    const double half = rx * std::sqrt(1 - t * t);
    const int x0 = int(std::lround(cx - half));
    const int x1 = int(std::lround(cx + half));
    if (x1 > x0) c.FillRect(x0, y, x1 - x0, 1, index);
  }
}

void DrawArrow(Canvas& c, ArtPoint a, ArtPoint b, uint8_t index, int thickness) {
  DrawLine(c, a, b, index, thickness);
  ArrowHead(c, a, b, index, false);
}

void DrawFoldArrow(Canvas& c, ArtPoint a, ArtPoint b, double bow, uint8_t index, bool openHead) {
  const double len = std::max(Length(a, b), 1e-6);
  const ArtPoint mid{(a.x + b.x) / 2 + (a.y - b.y) / len * bow, (a.y + b.y) / 2 + (b.x - a.x) / len * bow};
  ArtPoint prev = a;
  ArtPoint last = a;
  constexpr int kSteps = 40;
  for (int i = 1; i <= kSteps; ++i) {
    const double t = double(i) / kSteps;
    const ArtPoint p{(1 - t) * (1 - t) * a.x + 2 * (1 - t) * t * mid.x + t * t * b.x,
                     (1 - t) * (1 - t) * a.y + 2 * (1 - t) * t * mid.y + t * t * b.y};
    DrawLine(c, prev, p, index, 3);
    last = prev;
    prev = p;
  }
  ArrowHead(c, last, b, index, openHead);
}

std::vector<uint8_t> CanvasRgb(const Canvas& c) {
  const plat::PaletteEntries& colors = DemoPalette(c.Kind());
  std::vector<uint8_t> rgb;
  rgb.reserve(c.Pixels().size() * 3);
  for (uint8_t index : c.Pixels()) {
    rgb.push_back(colors[index].r);
    rgb.push_back(colors[index].g);
    rgb.push_back(colors[index].b);
  }
  return rgb;
}
