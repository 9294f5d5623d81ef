/*
 * Folds a stack of convex layers and draws it through a PaperPainter. Split sorts the sheet into
 * layers that stay and layers that turn, PoseDuring swings the turning ones by a cosine, and
 * ApplyFold takes the pose at the end of the turn as the next sheet. DrawPose and DrawFoldHint map
 * sheet units to picture units before calling the painter. Layers run from bottom to top
 * throughout, and drawing relies on that order.
 */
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

// Turns the line's direction by a right angle and flips the result if it points away from the
// moving point. For a line from (0, 0) to (10, 0) the first normal is (0, 1); a moving point at
// (5, -3) gives side -3, so it becomes (0, -1).
Line FoldLine(const FoldStep& s) {
  const double dx = s.b.x - s.a.x;
  const double dy = s.b.y - s.a.y;
  const double len = std::max(1e-9, std::hypot(dx, dy));
  PaperPoint n{-dy / len, dx / len};
  const double side = (s.moving.x - s.a.x) * n.x + (s.moving.y - s.a.y) * n.y;
  if (side < 0) n = {-n.x, -n.y};
  return {s.a, n};
}

// Positive on the side that turns, zero on the line, and in sheet units because the normal has
// length 1.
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
    // A corner exactly on the line counts for both halves, so they share the fold edge.
    if (dp >= 0) out.push_back(p);
    if ((dp >= 0) != (dq >= 0)) {
      // The signs differ here, so the divisor cannot be zero. Distances 3 and -1 give t = 0.75,
      // three quarters of the way to q.
      const double t = dp / (dp - dq);
      out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
    }
  }
  // A layer wholly beyond the line yields no corners, and Split leaves it out of that list.
  if (out.size() < 3) out.clear();
  return out;
}

// A point of the turning part after a turn of `angle` about the line,
// seen from above: its distance from the line shrinks by the cosine.
PaperPoint Turned(const Line& l, const PaperPoint& p, double cosine) {
  // A point 10 from the line moves back by 5 at cosine 0.5, sits on the line at 0, and lands 10
  // beyond it at -1.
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
  // Both lists are appended to, so callers pass them empty, and both keep the bottom-first order.
  // Face has no line to split at; callers deal with it before coming here.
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

// Corners follow one another round the outline, which Clip and FillConvex need, as they take
// neighbours in the list as edges.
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
  // The angle goes from 0 to a half turn, so the cosine runs 1, 0, -1 as t runs 0, 0.5, 1; a t
  // outside that range is held at its ends.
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
  // Taking the last pose keeps the folded sheet identical to the end of the drawn turn. A layer
  // that crosses the line comes back as two.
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
  // Rows are sampled at pixel centres: a top at 10.2 starts at row 10, whose centre is 10.5, and a
  // bottom at 20.2 ends at row 19.
  const int y0 = std::max(0, int(std::ceil(minY - 0.5)));
  const int y1 = std::min(c.Height() - 1, int(std::floor(maxY - 0.5)));
  for (int y = y0; y <= y1; ++y) {
    const double sy = y + 0.5;
    double left = 1e9, right = -1e9;
    for (size_t i = 0; i < pts.size(); ++i) {
      const PaperPoint& p = pts[i];
      const PaperPoint& q = pts[(i + 1) % pts.size()];
      // Level edges never pass this test, so the division below has a divisor other than zero.
      if ((p.y <= sy && q.y > sy) || (q.y <= sy && p.y > sy)) {
        const double x = p.x + (sy - p.y) * (q.x - p.x) / (q.y - p.y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    if (left > right) continue;
    // The right end is exclusive: a span from 3.4 to 7.6 fills pixels 3 to 7. Convexity is what
    // lets one span cover a row.
    const int xa = std::max(0, int(std::lround(left)));
    const int xb = std::min(c.Width(), int(std::lround(right)));
    if (xb > xa) c.FillRect(xa, y, xb - xa, 1, index);
  }
}

void CanvasPainter::Polygon(const std::vector<PaperPoint>& corners, PaperInk fill, PaperInk edge) {
  FillConvex(c_, corners, c_.Color(fill.r, fill.g, fill.b));
  // Line here is the class's own method, which hides the struct of that name above.
  for (size_t k = 0; k < corners.size(); ++k) Line(corners[k], corners[(k + 1) % corners.size()], edge, 1);
}

void CanvasPainter::Line(PaperPoint a, PaperPoint b, PaperInk ink, double width, double dash) {
  const uint8_t index = c_.Color(ink.r, ink.g, ink.b);
  const int thickness = std::max(1, int(std::lround(width)));
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const int steps = std::max(1, int(len * 2));
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    // With a dash of 4, lengths 0 to 4 are drawn, 4 to 8 skipped, and so on.
    if (dash > 0 && int(t * len / dash) % 2 == 1) continue;
    const int x = int(std::lround(a.x + (b.x - a.x) * t)) - thickness / 2;
    const int y = int(std::lround(a.y + (b.y - a.y) * t)) - thickness / 2;
    c_.FillRect(x, y, thickness, thickness, index);
  }
}

void CanvasPainter::Dot(PaperPoint centre, double radius, PaperInk ink) {
  c_.FillCircle(int(std::lround(centre.x)), int(std::lround(centre.y)), std::max(1, int(std::lround(radius))),
                c_.Color(ink.r, ink.g, ink.b));
}

namespace {

PaperPoint OnPicture(const PaperPoint& p, const PaperView& v) {
  return {v.offsetX + p.x * v.scale, v.offsetY + p.y * v.scale};
}

PaperInk Shaded(uint8_t r, uint8_t g, uint8_t b, double shade) {
  return {uint8_t(r * shade), uint8_t(g * shade), uint8_t(b * shade)};
}

constexpr PaperInk kEdge{70, 55, 45};
constexpr PaperInk kFoldLine{40, 90, 200};
constexpr PaperInk kArrow{220, 40, 40};

}  // namespace

void DrawPose(PaperPainter& painter, const FoldPose& pose, const PaperView& view, const PaperColours& colours) {
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (size_t i = 0; i < pose.layers.size(); ++i) {
    const PaperLayer& l = pose.layers[i];
    const double shade = i < pose.shade.size() ? pose.shade[i] : 1.0;
    std::vector<PaperPoint> pts;
    for (const PaperPoint& p : l.corners) {
      pts.push_back(OnPicture(p, view));
      minX = std::min(minX, pts.back().x);
      maxX = std::max(maxX, pts.back().x);
      minY = std::min(minY, pts.back().y);
      maxY = std::max(maxY, pts.back().y);
    }
    const PaperInk fill =
        l.colouredSideUp ? Shaded(colours.r, colours.g, colours.b, shade) : Shaded(255, 255, 255, shade);
    painter.Polygon(pts, fill, kEdge);
  }
  // An empty pose leaves the limits crossed and gets no face. A model 180 wide has eyes of radius
  // 10, each about 26 from the middle.
  if (pose.hasFace && maxX > minX) {
    // Two eyes and a nose in the upper part of the finished model.
    const double w = maxX - minX;
    const double h = maxY - minY;
    const double eye = std::max(2.0, w / 18);
    for (double side : {-1.0, 1.0}) {
      const PaperPoint at{(minX + maxX) / 2 + side * w / 7, minY + h * 0.35};
      painter.Dot(at, eye, {255, 255, 255});
      painter.Dot(at, std::max(1.0, eye / 2), {20, 20, 30});
    }
    painter.Dot({(minX + maxX) / 2, minY + h * 0.55}, std::max(1.0, eye / 2), {200, 60, 60});
  }
}

void DrawFoldHint(PaperPainter& painter, const PaperSheet& sheet, const FoldStep& step, const PaperView& view) {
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
  // The arrow starts at the average of the flap's corners; a cosine of -1 then gives the same
  // landing place as the finished fold.
  const PaperPoint from{sx / n, sy / n};
  const PaperPoint to =
      step.move == FoldMove::TurnOver ? PaperPoint{2 * line.origin.x - from.x, from.y} : Turned(line, from, -1.0);
  if (step.move == FoldMove::Valley) {
    // The fold line, dashed, across the sheet.
    const double dx = step.b.x - step.a.x;
    const double dy = step.b.y - step.a.y;
    const double len = std::max(1e-9, std::hypot(dx, dy));
    const double ux = dx / len, uy = dy / len;
    // Only where the line crosses the paper: the chord through every layer.
    double lo = 1e9, hi = -1e9;
    for (const PaperLayer& l : sheet.layers) {
      for (size_t k = 0; k < l.corners.size(); ++k) {
        const PaperPoint& p = l.corners[k];
        const PaperPoint& q = l.corners[(k + 1) % l.corners.size()];
        const double dp = Distance(line, p);
        const double dq = Distance(line, q);
        // Edges with both ends strictly on one side miss the line; an end lying on it still
        // counts.
        if ((dp > 0) == (dq > 0) && dp != 0 && dq != 0) continue;
        const double t = dp == dq ? 0.0 : dp / (dp - dq);
        const PaperPoint x{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
        const double along = (x.x - step.a.x) * ux + (x.y - step.a.y) * uy;
        lo = std::min(lo, along);
        hi = std::max(hi, along);
      }
    }
    if (lo > hi) lo = hi = 0;
    painter.Line(OnPicture({step.a.x + ux * lo, step.a.y + uy * lo}, view),
                 OnPicture({step.a.x + ux * hi, step.a.y + uy * hi}, view), kFoldLine, std::max(1.0, view.scale * 1.5),
                 4);
  }
  // A bowed arrow from the flap to where it lands.
  const PaperPoint f = OnPicture(from, view);
  const PaperPoint t = OnPicture(to, view);
  // The control point sits a quarter of the arrow's length off its middle: from (0, 0) to (100, 0)
  // it is (50, 25), and the curve, pulled half as far, passes through (50, 12.5).
  const PaperPoint m{(f.x + t.x) / 2 - (t.y - f.y) * 0.25, (f.y + t.y) / 2 + (t.x - f.x) * 0.25};
  const double thick = std::max(2.0, view.scale * 2);
  PaperPoint prev = f;
  for (int i = 1; i <= 16; ++i) {
    const double u = i / 16.0;
    const PaperPoint p{(1 - u) * (1 - u) * f.x + 2 * (1 - u) * u * m.x + u * u * t.x,
                       (1 - u) * (1 - u) * f.y + 2 * (1 - u) * u * m.y + u * u * t.y};
    painter.Line(prev, p, kArrow, thick);
    prev = p;
  }
  // A quadratic curve arrives in the direction from its control point, so the head is lined up
  // with that. At scale 1 each barb goes 6 back and 3.6 sideways.
  const double ax = t.x - m.x, ay = t.y - m.y;
  const double al = std::max(1e-9, std::hypot(ax, ay));
  const double head = 6 * std::max(1.0, view.scale);
  for (double side : {-1.0, 1.0}) {
    const PaperPoint h{t.x - (ax / al) * head + side * (-ay / al) * head * 0.6,
                       t.y - (ay / al) * head + side * (ax / al) * head * 0.6};
    painter.Line(t, h, kArrow, thick);
  }
}
