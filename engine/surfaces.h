// The drawing toolkit every screen uses: empty surfaces, BMP pictures
// loaded into surfaces, the clipped and colour-keyed copy between surfaces,
// fills, the window clipper and the identity palettes of the palette slots.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/bitmap_info.h"
#include "engine/display_context.h"
#include "engine/mfc/object.h"
#include "platform/palette.h"
#include "platform/surface.h"
#include "platform/types.h"

// An empty system-memory surface; the width rounded up to the display's
// row alignment (1 or 3 bytes a pixel: multiple of 4; 2 bytes: of 2).
SurfacePtr CreateOffscreenSurface(DisplayContext* dc, int width, int height);

// A BMP file as a new surface, or null. An 8-bit picture's values are drawn
// through the selected slot's colour table onto the selected palette.
SurfacePtr LoadBitmapSurface(DisplayContext* dc, const std::string& path);

// The unscaled copy of (sx, sy, sw, sh) of src to (x, y, w, h) of dst,
// clipped against dst. 1 when a blit was issued, 0 when rejected.
int BlitClipped(plat::Surface* dst, int x, int y, int w, int h, const plat::Surface* src, int sx, int sy, int sw,
                int sh, BOOL colorKey);

// Fills the surface, or a rectangle of it, with one palette colour.
int ClearSurface(plat::Surface* surface, uint32_t color, const plat::Rect* rect);

BOOL CreateWindowClipper(plat::DisplayDevice* dd, std::unique_ptr<plat::Clipper>* out, const void* window);
BOOL AttachClipper(plat::Surface* surface, const plat::Clipper* clipper);

template <typename T>
BOOL ReleaseInterface(std::unique_ptr<T>& object) {
  if (!object) return FALSE;
  object.reset();
  return TRUE;
}

// The system's static colours at 0 to 9 and 246 to 255, and entries 0 to
// 235 of the given palette at 10 to 245.
plat::PaletteEntries CreateIdentityPalette(const plat::PaletteEntries& logical);

// On success *inOut holds a new palette built from the BMP's colour table
// through the identity palette; otherwise it is left as it was. Always 0.
int LoadPaletteFromBitmap(plat::DisplayDevice* dd, const std::string& path, plat::Palette** inOut);

BOOL SetSurfacePalette(plat::Surface* surface, const plat::Palette* palette);
BOOL ReadPixelMasks(DisplayContext* dc);
uint16_t HighestBit(uint32_t mask);
uint16_t LowestBit(uint32_t mask);

BOOL ReadBitmapSize(const std::string& path, int* width, int* height);
// The 40-byte header and the colour table of an uncompressed 8-bit BMP.
BOOL ReadBitmapInfo(const std::string& path, std::unique_ptr<BitmapInfo>* out);

BOOL CopyBitsToSurface(DisplayContext* dc, plat::Surface* surface, const BitmapInfoHeader* header,
                       const uint8_t* bits);
BOOL CopyRows8To8(plat::Surface* surface, const uint8_t* bits, int width, int height);
BOOL CopyRows24To16(DisplayContext* dc, plat::Surface* surface, const uint8_t* bits, int width, int height);
BOOL CopyRows24To24(DisplayContext* dc, plat::Surface* surface, const uint8_t* bits, int width, int height);
BOOL CopyRows24To32(DisplayContext* dc, plat::Surface* surface, const uint8_t* bits, int width, int height);

// Draws an 8-bit picture (bottom-up rows, 4-byte aligned) at (x, y) of the
// surface the way StretchDIBits does with DIB_RGB_COLORS: each value is a
// colour of `colors`, matched to the surface's palette.
void DrawDib8(plat::Surface* surface, int x, int y, const BitmapInfo& colors, const uint8_t* bits, int width,
              int height);
