#include "shell/scaled_font.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr float kPerPoint = 1.0f / 72.0f;

// Tenths of a point to device pixels (still in tenths).
int ToDevice(int tenthsPt, double dpi) { return int(tenthsPt * dpi * kPerPoint); }

}  // namespace

double DotsPerInch(int pixels, int millimetres) { return millimetres > 0 ? pixels * 25.4 / millimetres : 0.0; }

int ScaledFontHeight(int heightTenthsPt, double dpiY) {
  return -int(std::abs(ToDevice(heightTenthsPt, dpiY)) * 0.1 + 0.5);
}

int ScaledFontWidth(int widthTenthsPt, int heightTenthsPt, float dpiX, double dpiY, int averageCharWidth) {
  if (widthTenthsPt == 0) return 0;
  const int x = std::abs(ToDevice(widthTenthsPt, dpiX));
  const int y = std::abs(ToDevice(heightTenthsPt, dpiY));
  // A zero height has no proportion to keep.
  if (y == 0) return 0;
  return int(double(x) * averageCharWidth / y + 0.5);
}
