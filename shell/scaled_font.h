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
