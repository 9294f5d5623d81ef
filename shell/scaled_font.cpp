/*
 * Converts font sizes from tenths of a point to pixels and creates fonts from them.
 * CreateScaledFont chooses the resolution, works out the height and, if a width is asked for,
 * measures a first font to scale the second.
 */
#include "shell/scaled_font.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr float kPerPoint = 1.0f / 72.0f;

// Tenths of a point to device pixels (still in tenths).
int ToDevice(int tenthsPt, double dpi) { return int(tenthsPt * dpi * kPerPoint); }

}  // namespace

// 480 pixels over 127 mm give 96 dpi. A size of 0 or less gives 0 instead of a division by zero.
double DotsPerInch(int pixels, int millimetres) { return millimetres > 0 ? pixels * 25.4 / millimetres : 0.0; }

// 10 pt at 96 dpi: 100 tenths become 133 tenths of a pixel, 13.3 rounds to 13, and the result is
// -13.
int ScaledFontHeight(int heightTenthsPt, double dpiY) {
  return -int(std::abs(ToDevice(heightTenthsPt, dpiY)) * 0.1 + 0.5);
}

int ScaledFontWidth(int widthTenthsPt, int heightTenthsPt, float dpiX, double dpiY, int averageCharWidth) {
  if (widthTenthsPt == 0) return 0;
  const int x = std::abs(ToDevice(widthTenthsPt, dpiX));
  const int y = std::abs(ToDevice(heightTenthsPt, dpiY));
  // A zero height has no proportion to keep.
  if (y == 0) return 0;
  // Scales the measured width by the requested proportion: 133 to 160 with an average of 8 gives
  // 6.65, rounded to 7.
  return int(double(x) * averageCharWidth / y + 0.5);
}

DeviceResolution BackBufferResolution() { return DeviceResolution{}; }

HFONT CreateScaledFont(const DeviceResolution& dc, const std::string& face, int heightTenthsPt, int widthTenthsPt,
                       unsigned attributes, bool logicalDpi) {
  const float dpiX = logicalDpi ? float(dc.logPixelsX) : float(DotsPerInch(dc.horzRes, dc.horzSizeMm));
  const double dpiY = logicalDpi ? double(dc.logPixelsY) : DotsPerInch(dc.vertRes, dc.vertSizeMm);
  LogFont lf;
  lf.lfHeight = ScaledFontHeight(heightTenthsPt, dpiY);
  lf.lfWeight = (attributes & 1u) ? 700 : 0;
  lf.lfItalic = (attributes & 2u) != 0;
  lf.lfUnderline = (attributes & 4u) != 0;
  lf.lfStrikeOut = (attributes & 8u) != 0;
  // A Windows LOGFONT face name holds 32 characters, including the final null.
  lf.lfFaceName = face.substr(0, 31);
  HFONT font = CreateFontIndirect(lf);
  if (widthTenthsPt != 0) {
    lf.lfWidth = ScaledFontWidth(widthTenthsPt, heightTenthsPt, dpiX, dpiY, GetAverageCharWidth(font));
    font = CreateFontIndirect(lf);
  }
  return font;
}
