// Shapes the story-scene art is painted with, on top of the canvas's own:
// ellipses, filled polygons and thick lines.
#pragma once
#include <cstdint>
#include <vector>

#include "demodata/canvas.h"

struct ShapePoint {
  double x;
  double y;
};

void FillEllipse(Canvas& c, double cx, double cy, double rx, double ry, uint8_t index);
void FillPolygon(Canvas& c, const std::vector<ShapePoint>& points, uint8_t index);
// A line with round ends, `width` pixels across.
void ThickLine(Canvas& c, double x0, double y0, double x1, double y1, double width, uint8_t index);
