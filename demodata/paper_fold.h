// Flat paper folding for the generated lessons: a sheet is a stack of
// convex layers; a valley fold turns every layer's part on one side of a
// line over onto the other, and a turn-over flips the whole sheet. Each
// move can be drawn at any point of its turn, so a step video shows the
// flap swinging over as a child would fold it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Canvas;

struct PaperPoint {
  double x = 0;
  double y = 0;
};

struct PaperLayer {
  std::vector<PaperPoint> corners;  // convex, in order
  bool colouredSideUp = true;
};

// Bottom layer first.
struct PaperSheet {
  std::vector<PaperLayer> layers;
  bool hasFace = false;  // eyes drawn on the finished model
};

enum class FoldMove { Valley, TurnOver, Face };

struct FoldStep {
  FoldMove move = FoldMove::Valley;
  PaperPoint a, b;    // the fold line (Valley)
  PaperPoint moving;  // a point on the side that turns over (Valley)
};

PaperSheet DiamondSheet(double cx, double cy, double halfDiagonal);
PaperSheet SquareSheet(double cx, double cy, double half);

// The sheet once the step is done.
PaperSheet ApplyFold(const PaperSheet& sheet, const FoldStep& step);

// The sheet `t` (0..1) of the way through the step: the turning part is
// drawn on top, foreshortened, showing its other side past half way.
struct FoldPose {
  std::vector<PaperLayer> layers;  // drawing order
  std::vector<double> shade;       // 1 flat, toward 0 edge-on; one per layer
  bool hasFace = false;
};
FoldPose PoseDuring(const PaperSheet& sheet, const FoldStep& step, double t);
FoldPose PoseOf(const PaperSheet& sheet);

// How a pose lands on a picture: picture = offset + scale * sheet.
struct PaperView {
  double scale = 1.0;
  double offsetX = 0;
  double offsetY = 0;
};

struct PaperColours {
  uint8_t r = 200, g = 60, b = 50;  // the coloured side
};

struct PaperInk {
  uint8_t r = 0, g = 0, b = 0;
};

// What the paper is drawn with: the flat canvas (quick, for the step
// videos) or the art kit's smooth pictures (tiles, end pages, lists).
class PaperPainter {
 public:
  virtual ~PaperPainter() = default;
  virtual void Polygon(const std::vector<PaperPoint>& corners, PaperInk fill, PaperInk edge) = 0;
  // Dashed when `dash` > 0 (the length of a dash and of a gap).
  virtual void Line(PaperPoint a, PaperPoint b, PaperInk ink, double width, double dash = 0) = 0;
  virtual void Dot(PaperPoint centre, double radius, PaperInk ink) = 0;
};

class CanvasPainter : public PaperPainter {
 public:
  explicit CanvasPainter(Canvas& c) : c_(c) {}
  void Polygon(const std::vector<PaperPoint>& corners, PaperInk fill, PaperInk edge) override;
  void Line(PaperPoint a, PaperPoint b, PaperInk ink, double width, double dash = 0) override;
  void Dot(PaperPoint centre, double radius, PaperInk ink) override;

 private:
  Canvas& c_;
};

void DrawPose(PaperPainter& p, const FoldPose& pose, const PaperView& view, const PaperColours& colours);
// The fold line, dashed, and a bowed arrow from the flap to where it lands.
void DrawFoldHint(PaperPainter& p, const PaperSheet& sheet, const FoldStep& step, const PaperView& view);
// A filled convex polygon on the flat canvas.
void FillConvex(Canvas& c, const std::vector<PaperPoint>& pts, uint8_t index);
