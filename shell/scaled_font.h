// The size arithmetic of the font factory: sizes in tenths of a point at
// the context's resolution, to the pixel sizes a font is created with.
#pragma once

// The resolution from a device's pixels and its size in millimetres.
double DotsPerInch(int pixels, int millimetres);

// The height to request: negative, the character height in pixels.
int ScaledFontHeight(int heightTenthsPt, double dpiY);
// The width to request (0: the face's own). `averageCharWidth` is that of
// the font made at the requested height with the face's own width.
int ScaledFontWidth(int widthTenthsPt, int heightTenthsPt, float dpiX, double dpiY, int averageCharWidth);

#include <string>

#include "engine/gdi_text.h"

// What the font factory reads of a device context.
struct DeviceResolution {
  int logPixelsX = kScreenLogicalDpi;
  int logPixelsY = kScreenLogicalDpi;
  int horzRes = 640;
  int vertRes = 480;
  int horzSizeMm = 169;
  int vertSizeMm = 127;
};

// The back buffer's device context.
DeviceResolution BackBufferResolution();

// A font of `face` at a size in tenths of a point; attributes bit 0 bold,
// bit 1 italic, bit 2 underline, bit 3 strike-out. With logicalDpi the
// context's logical resolution counts, otherwise its physical one.
HFONT CreateScaledFont(const DeviceResolution& dc, const std::string& face, int heightTenthsPt, int widthTenthsPt,
                       unsigned attributes, bool logicalDpi);
