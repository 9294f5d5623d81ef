#include "demodata/paper_fold.h"

#include <algorithm>
#include <cmath>

#include "demodata/canvas.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Line {
  PaperPoint origin;
  PaperPoint normal;  // unit, pointing to the side that turns
};

Line FoldLine(const FoldStep& s) {
  const double dx = s.b.x - s.a.x;
  const double dy = s.b.y - s.a.y;
  const double len = std::max(1e-9, std::hypot(dx, dy));
  PaperPoint n{-dy / len, dx / len};
  const double side = (s.moving.x - s.a.x) * n.x + (s.moving.y - s.a.y) * n.y;
  if (side < 0) n = {-n.x, -n.y};
  return {s.a, n};
}

double Distance(const Line& l, const PaperPoint& p) {
  return (p.x - l.origin.x) * l.normal.x + (p.y - l.origin.y) * l.normal.y;
}

// The part of a convex polygon on one side of the line (keep > 0 or < 0).
std::vector<PaperPoint> Clip(const std::vector<PaperPoint>& poly, const Line& l, bool keepMoving) {
  std::vector<PaperPoint> out;
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    const PaperPoint& p = poly[i];
    const PaperPoint& q = poly[(i + 1) % n];
    const double dp = keepMoving ? Distance(l, p) : -Distance(l, p);
    const double dq = keepMoving ? Distance(l, q) : -Distance(l, q);
    if (dp >= 0) out.push_back(p);
    if ((dp >= 0) != (dq >= 0)) {
      const double t = dp / (dp - dq);
      out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
    }
  }
  if (out.size() < 3) out.clear();
  return out;
}

// A point of the turning part after a turn of `angle` about the line,
// seen from above: its distance from the line shrinks by the cosine.
PaperPoint Turned(const Line& l, const PaperPoint& p, double cosine) {
  const double d = Distance(l, p);
  return {p.x - l.normal.x * d * (1.0 - cosine), p.y - l.normal.y * d * (1.0 - cosine)};
}

PaperPoint Centre(const PaperSheet& s) {
  double minX = 1e9, maxX = -1e9;
  for (const PaperLayer& l : s.layers) {
    for (const PaperPoint& p : l.corners) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
    }
  }
  return {(minX + maxX) / 2, 0};
}

// Splits the sheet at the step's line: the layers that stay and those that turn.
void Split(const PaperSheet& sheet, const FoldStep& step, Line& line, std::vector<PaperLayer>& still,
           std::vector<PaperLayer>& turning) {
  if (step.move == FoldMove::TurnOver) {
    line = {Centre(sheet), {1, 0}};
    turning = sheet.layers;
    return;
  }
  line = FoldLine(step);
  for (const PaperLayer& layer : sheet.layers) {
    PaperLayer keep{Clip(layer.corners, line, false), layer.colouredSideUp};
    PaperLayer turn{Clip(layer.corners, line, true), layer.colouredSideUp};
    if (!keep.corners.empty()) still.push_back(keep);
    if (!turn.corners.empty()) turning.push_back(turn);
  }
}

// A turn-over mirrors about the centre line: every point moves.
PaperPoint TurnedOver(const Line& l, const PaperPoint& p, double cosine) {
  return {l.origin.x + (p.x - l.origin.x) * cosine, p.y};
}

}  // namespace

PaperSheet DiamondSheet(double cx, double cy, double r) {
  return PaperSheet{{PaperLayer{{{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, true}}, false};
}

PaperSheet SquareSheet(double cx, double cy, double h) {
  return PaperSheet{{PaperLayer{{{cx - h, cy - h}, {cx + h, cy - h}, {cx + h, cy + h}, {cx - h, cy + h}}, true}},
                    false};
}

FoldPose PoseDuring(const PaperSheet& sheet, const FoldStep& step, double t) {
  if (step.move == FoldMove::Face) {
    FoldPose face = PoseOf(sheet);
    face.hasFace = sheet.hasFace || t >= 1.0;
    return face;
  }
  FoldPose pose;
  pose.hasFace = sheet.hasFace;
  Line line;
  std::vector<PaperLayer> still;
  std::vector<PaperLayer> turning;
  Split(sheet, step, line, still, turning);
  const double cosine = std::cos(kPi * std::clamp(t, 0.0, 1.0));
  for (const PaperLayer& l : still) {
    pose.layers.push_back(l);
    pose.shade.push_back(1.0);
  }
  // Past half way the stack has turned: its last layer lies on top.
  if (cosine < 0) std::reverse(turning.begin(), turning.end());
  for (PaperLayer l : turning) {
    for (PaperPoint& p : l.corners) {
      p = step.move == FoldMove::TurnOver ? TurnedOver(line, p, cosine) : Turned(line, p, cosine);
    }
    if (cosine < 0) l.colouredSideUp = !l.colouredSideUp;
    pose.layers.push_back(l);
    pose.shade.push_back(0.55 + 0.45 * std::fabs(cosine));
  }
  return pose;
}

FoldPose PoseOf(const PaperSheet& sheet) {
  FoldPose pose;
  pose.layers = sheet.layers;
  pose.shade.assign(sheet.layers.size(), 1.0);
  pose.hasFace = sheet.hasFace;
  return pose;
}

PaperSheet ApplyFold(const PaperSheet& sheet, const FoldStep& step) {
  PaperSheet out;
  out.hasFace = sheet.hasFace || step.move == FoldMove::Face;
  if (step.move == FoldMove::Face) {
    out.layers = sheet.layers;
    return out;
  }
  out.layers = PoseDuring(sheet, step, 1.0).layers;
  return out;
}

void FillConvex(Canvas& c, const std::vector<PaperPoint>& pts, uint8_t index) {
  if (pts.size() < 3) return;
  double minY = 1e9, maxY = -1e9;
  for (const PaperPoint& p : pts) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const int y0 = std::max(0, int(std::ceil(minY - 0.5)));
  const int y1 = std::min(c.Height() - 1, int(std::floor(maxY - 0.5)));
  for (int y = y0; y <= y1; ++y) {
    const double sy = y + 0.5;
    double left = 1e9, right = -1e9;
    for (size_t i = 0; i < pts.size(); ++i) {
      const PaperPoint& p = pts[i];
      const PaperPoint& q = pts[(i + 1) % pts.size()];
      if ((p.y <= sy && q.y > sy) || (q.y <= sy && p.y > sy)) {
        const double x = p.x + (sy - p.y) * (q.x - p.x) / (q.y - p.y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    if (left > right) continue;
    const int xa = std::max(0, int(std::lround(left)));
    const int xb = std::min(c.Width(), int(std::lround(right)));
    if (xb > xa) c.FillRect(xa, y, xb - xa, 1, index);
  }
}

void DrawLine(Canvas& c, double x0, double y0, double x1, double y1, uint8_t index, int thickness, int dash) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  const int steps = std::max(1, int(len * 2));
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    if (dash > 0 && int(t * len / dash) % 2 == 1) continue;
    const int x = int(std::lround(x0 + (x1 - x0) * t)) - thickness / 2;
    const int y = int(std::lround(y0 + (y1 - y0) * t)) - thickness / 2;
    c.FillRect(x, y, thickness, thickness, index);
  }
}

namespace {

std::vector<PaperPoint> OnCanvas(const std::vector<PaperPoint>& pts, const PaperView& v) {
  std::vector<PaperPoint> out;
  for (const PaperPoint& p : pts) out.push_back({v.offsetX + p.x * v.scale, v.offsetY + p.y * v.scale});
  return out;
}

uint8_t Shaded(const Canvas& c, uint8_t r, uint8_t g, uint8_t b, double shade) {
  return c.Color(uint8_t(r * shade), uint8_t(g * shade), uint8_t(b * shade));
}

}  // namespace

void DrawPose(Canvas& c, const FoldPose& pose, const PaperView& view, const PaperColours& colours) {
  const uint8_t edge = c.Color(70, 55, 45);
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (size_t i = 0; i < pose.layers.size(); ++i) {
    const PaperLayer& l = pose.layers[i];
    const double shade = i < pose.shade.size() ? pose.shade[i] : 1.0;
    const std::vector<PaperPoint> pts = OnCanvas(l.corners, view);
    const uint8_t fill = l.colouredSideUp ? Shaded(c, colours.r, colours.g, colours.b, shade)
                                          : Shaded(c, 250, 248, 236, shade);
    FillConvex(c, pts, fill);
    for (size_t k = 0; k < pts.size(); ++k) {
      const PaperPoint& p = pts[k];
      const PaperPoint& q = pts[(k + 1) % pts.size()];
      DrawLine(c, p.x, p.y, q.x, q.y, edge, 1);
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  }
  if (pose.hasFace && maxX > minX) {
    // Two eyes and a smile in the upper part of the finished model.
    const double w = maxX - minX;
    const double h = maxY - minY;
    const int eye = std::max(2, int(w / 18));
    const uint8_t ink = c.Color(20, 20, 30);
    for (double side : {-1.0, 1.0}) {
      const int ex = int((minX + maxX) / 2 + side * w / 7);
      const int ey = int(minY + h * 0.35);
      c.FillCircle(ex, ey, eye, c.Color(255, 255, 255));
      c.FillCircle(ex, ey, std::max(1, eye / 2), ink);
    }
    c.FillCircle(int((minX + maxX) / 2), int(minY + h * 0.55), std::max(1, eye / 2), c.Color(200, 60, 60));
  }
}

void DrawFoldHint(Canvas& c, const PaperSheet& sheet, const FoldStep& step, const PaperView& view) {
  const uint8_t hint = c.Color(220, 40, 40);
  if (step.move == FoldMove::Face) return;
  Line line;
  std::vector<PaperLayer> still;
  std::vector<PaperLayer> turning;
  Split(sheet, step, line, still, turning);
  // The flap's middle and where it lands.
  double sx = 0, sy = 0;
  int n = 0;
  for (const PaperLayer& l : turning) {
    for (const PaperPoint& p : l.corners) {
      sx += p.x;
      sy += p.y;
      ++n;
    }
  }
  if (n == 0) return;
  const PaperPoint from{sx / n, sy / n};
  const PaperPoint to = step.move == FoldMove::TurnOver ? PaperPoint{2 * line.origin.x - from.x, from.y}
                                                        : Turned(line, from, -1.0);
  if (step.move == FoldMove::Valley) {
    // The fold line, dashed, across the sheet.
    const double dx = step.b.x - step.a.x;
    const double dy = step.b.y - step.a.y;
    const double len = std::max(1e-9, std::hypot(dx, dy));
    const double ux = dx / len, uy = dy / len;
    double lo = 1e9, hi = -1e9;
    for (const PaperLayer& l : sheet.layers) {
      for (const PaperPoint& p : l.corners) {
        const double along = (p.x - step.a.x) * ux + (p.y - step.a.y) * uy;
        lo = std::min(lo, along);
        hi = std::max(hi, along);
      }
    }
    const PaperPoint p0{step.a.x + ux * lo, step.a.y + uy * lo};
    const PaperPoint p1{step.a.x + ux * hi, step.a.y + uy * hi};
    DrawLine(c, view.offsetX + p0.x * view.scale, view.offsetY + p0.y * view.scale, view.offsetX + p1.x * view.scale,
             view.offsetY + p1.y * view.scale, c.Color(40, 90, 200), std::max(1, int(view.scale * 1.5)), 4);
  }
  // A bowed arrow from the flap to where it lands.
  const double fx = view.offsetX + from.x * view.scale, fy = view.offsetY + from.y * view.scale;
  const double tx = view.offsetX + to.x * view.scale, ty = view.offsetY + to.y * view.scale;
  const double mx = (fx + tx) / 2 - (ty - fy) * 0.25, my = (fy + ty) / 2 + (tx - fx) * 0.25;
  const int thick = std::max(2, int(view.scale * 2));
  PaperPoint prev{fx, fy};
  for (int i = 1; i <= 16; ++i) {
    const double t = i / 16.0;
    const PaperPoint p{(1 - t) * (1 - t) * fx + 2 * (1 - t) * t * mx + t * t * tx,
                       (1 - t) * (1 - t) * fy + 2 * (1 - t) * t * my + t * t * ty};
    DrawLine(c, prev.x, prev.y, p.x, p.y, hint, thick);
    prev = p;
  }
  const double ax = tx - mx, ay = ty - my;
  const double al = std::max(1e-9, std::hypot(ax, ay));
  const double head = 6 * std::max(1.0, view.scale);
  for (double side : {-1.0, 1.0}) {
    const double hx = tx - (ax / al) * head + side * (-ay / al) * head * 0.6;
    const double hy = ty - (ay / al) * head + side * (ax / al) * head * 0.6;
    DrawLine(c, tx, ty, hx, hy, hint, thick);
  }
}
