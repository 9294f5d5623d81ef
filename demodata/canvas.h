// An 8-bit picture to paint test fixtures on: fills, shapes and labels in a
// small built-in pixel font, needing no fonts. The tree's own art is drawn
// with the art kit (demodata/art/art.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "demodata/demo_palette.h"

class Canvas {
 public:
  Canvas(int width, int height, DemoPaletteKind kind, uint8_t fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  DemoPaletteKind Kind() const { return kind_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  uint8_t At(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

  uint8_t Color(uint8_t r, uint8_t g, uint8_t b) const { return DemoColor(kind_, r, g, b); }
  void Set(int x, int y, uint8_t index);
  void FillRect(int x, int y, int w, int h, uint8_t index);
  void FrameRect(int x, int y, int w, int h, uint8_t index, int thickness = 1);
  void FillCircle(int cx, int cy, int radius, uint8_t index);
  // A vertical blend between two colours.
  void VerticalGradient(int y, int h, uint8_t r0, uint8_t g0, uint8_t b0, uint8_t r1, uint8_t g1, uint8_t b1);
  // Rolling hills along the bottom: height varies with a few sine waves.
  void Hills(int baseY, int amplitude, int period, uint8_t index, int phase = 0);
  // Text in the pixel font, `scale` pixels per font dot; returns the width drawn.
  int Text(int x, int y, const std::string& text, uint8_t index, int scale = 2);
  static int TextWidth(const std::string& text, int scale = 2);
  // Text centred in a rectangle, with a one-dot shadow for contrast.
  void Label(int x, int y, int w, int h, const std::string& text, uint8_t index, uint8_t shadow, int scale = 2);

  std::vector<uint8_t> EncodeBmp() const;

 private:
  int width_;
  int height_;
  DemoPaletteKind kind_;
  std::vector<uint8_t> pixels_;
};
