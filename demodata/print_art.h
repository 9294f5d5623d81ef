// Line drawing on the placeholder canvas for the printable pictures:
// thick and dashed lines, filled polygons and ellipses, fold arrows; and the
// canvas as RGB for the JPEG and 24-bit BMP writers.
#pragma once
#include <cstdint>
#include <vector>

#include "demodata/canvas.h"

struct ArtPoint {
  double x;
  double y;
};

void DrawLine(Canvas& c, ArtPoint a, ArtPoint b, uint8_t index, int thickness = 2);
// dash and gap in pixels; a gap of 0 gives a plain line.
void DrawDashedLine(Canvas& c, ArtPoint a, ArtPoint b, uint8_t index, int thickness, int dash, int gap);
// Dashes with a dot between them: the mountain fold's line.
void DrawDashDotLine(Canvas& c, ArtPoint a, ArtPoint b, uint8_t index, int thickness);
void FillPolygon(Canvas& c, const std::vector<ArtPoint>& points, uint8_t index);
void OutlinePolygon(Canvas& c, const std::vector<ArtPoint>& points, uint8_t index, int thickness = 2);
void FillEllipse(Canvas& c, double cx, double cy, double rx, double ry, uint8_t index);
// A straight arrow with a filled head at b.
void DrawArrow(Canvas& c, ArtPoint a, ArtPoint b, uint8_t index, int thickness = 3);
// The fold arrow: an arc from a to b bowing out by `bow` (signed, in
// pixels, to the left of the way from a to b), a filled head at b, or an
// open head when `openHead` (fold behind).
void DrawFoldArrow(Canvas& c, ArtPoint a, ArtPoint b, double bow, uint8_t index, bool openHead = false);

// Red, green, blue, top row first.
std::vector<uint8_t> CanvasRgb(const Canvas& c);
