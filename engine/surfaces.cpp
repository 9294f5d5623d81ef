/*
 * Turns BMP pictures into surfaces and palettes, and fills surfaces or copies between them.
 * LoadBitmapSurface makes an empty surface, then sends 8-bit pictures through the colour matching
 * of DrawDib8 and others to CopyBitsToSurface, which picks a row converter from the picture's
 * depth and the display's. The 24-bit converters pack pixels with the shifts and widths that
 * ReadPixelMasks stores in the display context, so those must be in place before such a picture is
 * loaded. Both paths flip the bottom-up rows of the file, hold the surface's mutex while writing
 * and call Touch afterwards.
 */
#include "engine/surfaces.h"

#include <algorithm>
#include <cstring>

#include "engine/bmp_file.h"
#include "platform/trace.h"

SurfacePtr CreateOffscreenSurface(DisplayContext* dc, int width, int height) {
  if (!dc || !dc->pDirectDraw) return nullptr;
  const int bytesPerPixel = dc->nBitsPerPixel / 8;
  if (bytesPerPixel == 1 || bytesPerPixel == 3) {
    // Adding 3 and clearing the low two bits rounds up: 5 becomes 8, and 8 stays 8. The surface
    // can therefore be wider than the picture it was made for.
    width = (width + 3) & ~3;
  } else if (bytesPerPixel == 2) {
    width = (width + 1) & ~1;
  }
  // Depths that do not give 1 to 4 bytes a pixel fall back to one byte.
  return dc->pDirectDraw->CreateSurface(width, height, bytesPerPixel >= 1 && bytesPerPixel <= 4 ? bytesPerPixel : 1);
}

void DrawDib8(plat::Surface* surface, int x, int y, const BitmapInfo& colors, const uint8_t* bits, int width,
              int height) {
  // Nothing is reported to the caller: a surface of another depth is left as it was.
  if (!surface || !bits || width <= 0 || height <= 0 || surface->BytesPerPixel() != 1) return;
  // Each picture value becomes its colour, then the nearest entry of the
  // surface's palette; without a palette the values stay as they are.
  std::array<uint8_t, 256> map{};
  if (const plat::Palette* pal = surface->GetPalette()) {
    // Pictures and sprite frames come in long runs through the same colour
    // table onto the same palette: the last map serves while both match.
    thread_local std::array<plat::Color, 256> lastTable{};
    thread_local plat::PaletteEntries lastTarget{};
    thread_local std::array<uint8_t, 256> lastMap{};
    // Without this flag an all-black table and palette would equal the zeroed cache on the first
    // call, and a map that was never built would be used.
    thread_local bool haveLast = false;
    std::array<plat::Color, 256> table;
    for (int i = 0; i < 256; ++i) table[size_t(i)] = colors.ColorAt(i);
    // Both sides are compared by value, not by address, so a palette whose entries were changed in
    // place also forces a new map. The cache is per thread and needs no lock.
    if (!haveLast || table != lastTable || pal->Entries() != lastTarget) {
      lastMap = plat::BuildColorMap(table.data(), 256, pal->Entries());
      lastTable = table;
      lastTarget = pal->Entries();
      haveLast = true;
    }
    map = lastMap;
  } else {
    for (int i = 0; i < 256; ++i) map[size_t(i)] = uint8_t(i);
  }
  const size_t stride = BmpRowStride(width, 8);
  std::lock_guard<std::recursive_mutex> lock(surface->Mutex());
  for (int row = 0; row < height; ++row) {
    const int ty = y + row;
    // Clipping is done per row and per pixel, so the picture may start at negative coordinates or
    // run past any edge.
    if (ty < 0 || ty >= surface->Height()) continue;
    // With height 3, row 0 reads from offset 2 * stride, the last stored row, which is the
    // picture's top.
    const uint8_t* src = bits + size_t(height - 1 - row) * stride;
    uint8_t* dst = surface->Row(ty);
    for (int col = 0; col < width; ++col) {
      const int tx = x + col;
      if (tx >= 0 && tx < surface->Width()) dst[tx] = map[src[col]];
    }
  }
  surface->Touch();
}

SurfacePtr LoadBitmapSurface(DisplayContext* dc, const std::string& path) {
  auto bmp = ReadBmpFile(path, BmpRead::Pixels);
  if (!bmp) return nullptr;
  const BitmapInfoHeader& h = bmp->header;
  SurfacePtr surface = CreateOffscreenSurface(dc, h.biWidth, h.biHeight);
  // A null display context also ends here, since CreateOffscreenSurface returns null for it; the
  // uses of dc below rely on that.
  if (!surface) return nullptr;
  if (h.biBitCount == 8) {
    // The palette must be attached before DrawDib8 runs, because that matches colours against the
    // surface's own palette and otherwise writes the picture's values unchanged.
    SetSurfacePalette(surface.get(), dc->pPalette);
    if (!dc->pColorTable) {
      plat::TraceMissing(path);
      return nullptr;
    }
    // The slot's header carries the size of whatever is drawn through it.
    dc->pColorTable->bmiHeader.biWidth = h.biWidth;
    dc->pColorTable->bmiHeader.biHeight = h.biHeight;
    dc->pColorTable->bmiHeader.biSizeImage = h.biSizeImage;
    DrawDib8(surface.get(), 0, 0, *dc->pColorTable, bmp->bits.data(), h.biWidth, h.biHeight);
    return surface;
  }
  // Only 24-bit pictures on 16, 24 or 32-bit displays can succeed here; other pairs give null and
  // are traced like a missing file.
  if (!CopyBitsToSurface(dc, surface.get(), &h, bmp->bits.data())) {
    plat::TraceMissing(path);
    return nullptr;
  }
  return surface;
}

int BlitClipped(plat::Surface* dst, int x, int y, int w, int h, const plat::Surface* src, int sx, int sy, int sw,
                int sh, BOOL colorKey) {
  if (!dst || !src) return 0;
  const int dw = dst->Width();
  const int dh = dst->Height();
  // There is no scaling, so the two sizes must be equal before either is clipped.
  if (w != sw || h != sh) return 0;
  // Only the right and bottom source edges are tested here. A negative origin may still become
  // valid when the left or top is clipped: sx = -5 with x = -10 ends as sx = 5.
  if (sx + sw > src->Width() || sy + sh > src->Height()) return 0;
  if (x >= dw || y >= dh || x + w <= 0 || y + h <= 0) return 0;
  // For x = -10, w = 700 and a 640-wide target, w first becomes 650; the left clip then gives sx +
  // 10, w = 640 and x = 0.
  if (x + w > dw) w = dw - x;
  if (y + h > dh) h = dh - y;
  if (x < 0) {
    sx -= x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    sy -= y;
    h += y;
    y = 0;
  }
  // A source rectangle with a negative origin would read outside the
  // source: such a blit draws nothing but still counts as issued.
  if (sx < 0 || sy < 0 || w <= 0 || h <= 0) return 1;
  plat::Blit(*dst, x, y, *src, plat::Rect{sx, sy, sx + w, sy + h}, colorKey != 0);
  return 1;
}

int ClearSurface(plat::Surface* surface, uint32_t color, const plat::Rect* rect) {
  if (!surface) return 0;
  const plat::BlitResult r = plat::Fill(*surface, rect, color);
  if (r == plat::BlitResult::Ok) return 1;
  // The fallback covers just a whole-surface clear to 0, where every byte is zero whatever the
  // pixel size. Other colours and partial fills return 0 when the fill fails.
  if (r == plat::BlitResult::NoBlitHardware && color == 0 && rect == nullptr) {
    std::lock_guard<std::recursive_mutex> lock(surface->Mutex());
    for (int row = 0; row < surface->Height(); ++row) {
      std::memset(surface->Row(row), 0, size_t(surface->Width()) * size_t(surface->BytesPerPixel()));
    }
    surface->Touch();
    return 1;
  }
  return 0;
}

BOOL CreateWindowClipper(plat::DisplayDevice* dd, std::unique_ptr<plat::Clipper>* out, const void* window) {
  if (!dd || !out) return FALSE;
  *out = dd->CreateClipper();
  // The caller's pointer has already been overwritten, so a failed creation leaves it null and an
  // earlier clipper is gone.
  if (!*out) return FALSE;
  (*out)->SetWindow(window);
  return TRUE;
}

BOOL AttachClipper(plat::Surface* surface, const plat::Clipper* clipper) {
  // A null clipper is refused, so this cannot be used to detach one.
  if (!surface || !clipper) return FALSE;
  surface->SetClipper(clipper);
  return TRUE;
}

plat::PaletteEntries CreateIdentityPalette(const plat::PaletteEntries& logical) {
  // After the system palette is flushed with black, only the static colours
  // remain; the logical colours fill the free entries from the first on.
  plat::PaletteEntries result = plat::SystemStaticColors();
  // Every logical colour moves up by ten: index 0 lands at 10 and index 235 at 245, while 236 to
  // 255 are dropped. Picture values are therefore not valid indices into the result and have to be
  // matched by colour.
  for (int i = 10; i <= 245; ++i) result[size_t(i)] = logical[size_t(i - 10)];
  return result;
}

int LoadPaletteFromBitmap(plat::DisplayDevice* dd, const std::string& path, plat::Palette** inOut) {
  if (!dd || !inOut) return 0;
  auto bmp = ReadBmpFile(path, BmpRead::Pixels);
  // These checks come before the pointer is cleared, so an unreadable or non-8-bit file leaves the
  // caller's palette in place.
  if (!bmp || bmp->header.biBitCount != 8) return 0;
  // The old palette ends with the device; only the pointer moves on.
  *inOut = nullptr;
  plat::PaletteEntries logical{};
  for (size_t i = 0; i < bmp->colors.size(); ++i) {
    logical[i] = {bmp->colors[i].rgbRed, bmp->colors[i].rgbGreen, bmp->colors[i].rgbBlue};
  }
  *inOut = dd->CreatePalette(CreateIdentityPalette(logical));
  // The return value does not tell success from failure; callers have to look at the pointer.
  return 0;
}

BOOL SetSurfacePalette(plat::Surface* surface, const plat::Palette* palette) {
  // A null palette leaves the current one attached, so this cannot clear it.
  if (!surface || !palette) return FALSE;
  surface->SetPalette(palette);
  surface->Touch();
  return TRUE;
}

// An empty mask gives 0, the same answer as a mask with only bit 0 set; LowestBit does likewise.
uint16_t HighestBit(uint32_t mask) {
  for (int i = 31; i >= 0; --i) {
    if (mask & (1u << i)) return uint16_t(i);
  }
  return 0;
}

uint16_t LowestBit(uint32_t mask) {
  for (int i = 0; i < 32; ++i) {
    if (mask & (1u << i)) return uint16_t(i);
  }
  return 0;
}

namespace {
struct PixelMasks {
  uint32_t red = 0;
  uint32_t green = 0;
  uint32_t blue = 0;
};

// Two-byte pixels are taken as 5-6-5, three and four-byte pixels as eight bits a component with
// red highest.
PixelMasks MasksOf(const plat::Surface& s) {
  switch (s.BytesPerPixel()) {
    case 2:
      return {0xF800, 0x07E0, 0x001F};
    case 3:
    case 4:
      return {0xFF0000, 0x00FF00, 0x0000FF};
    default:
      return {};  // palette indices have no masks
  }
}
}  // namespace

BOOL ReadPixelMasks(DisplayContext* dc) {
  if (!dc || !dc->pPrimary) return FALSE;
  const PixelMasks m = MasksOf(*dc->pPrimary);
  auto store = [](uint32_t mask, uint16_t& shift, uint16_t& bits) {
    shift = LowestBit(mask);
    // Green 0x07E0 has lowest bit 5 and highest bit 10, giving shift 5 and 6 bits. The empty masks
    // of a palette display give shift 0 and 1 bit, so the width is never 0.
    bits = uint16_t(HighestBit(mask) - shift + 1);
  };
  store(m.red, dc->wRedShift, dc->wRedBits);
  store(m.green, dc->wGreenShift, dc->wGreenBits);
  store(m.blue, dc->wBlueShift, dc->wBlueBits);
  return TRUE;
}

// Either output pointer may be null, and neither is written when the file cannot be read.
BOOL ReadBitmapSize(const std::string& path, int* width, int* height) {
  auto bmp = ReadBmpFile(path, BmpRead::Header);
  if (!bmp) return FALSE;
  if (width) *width = bmp->header.biWidth;
  if (height) *height = bmp->header.biHeight;
  return TRUE;
}

BOOL ReadBitmapInfo(const std::string& path, std::unique_ptr<BitmapInfo>* out) {
  auto bmp = ReadBmpFile(path, BmpRead::Pixels);
  if (!bmp || bmp->header.biBitCount != 8 || !out) return FALSE;
  auto info = std::make_unique<BitmapInfo>();
  info->bmiHeader = bmp->header;
  info->bmiColors = bmp->colors;
  *out = std::move(info);
  return TRUE;
}

namespace {

// Each converter writes the picture's top row first, taken from the last
// stored row.
template <typename PixelWriter>
BOOL ConvertRows(plat::Surface* surface, const uint8_t* bits, int width, int height, int srcBytesPerPixel,
                 PixelWriter write) {
  if (!surface) return FALSE;
  const size_t stride = BmpRowStride(width, srcBytesPerPixel * 8);
  std::lock_guard<std::recursive_mutex> lock(surface->Mutex());
  // Taking the smaller size keeps writes inside the surface. Columns added by width rounding stay
  // untouched, and a surface lower than the picture loses the picture's bottom rows.
  const int rows = std::min(height, surface->Height());
  const int cols = std::min(width, surface->Width());
  for (int row = 0; row < rows; ++row) {
    const uint8_t* src = bits + size_t(height - 1 - row) * stride;
    write(surface->Row(row), src, cols);
  }
  surface->Touch();
  return TRUE;
}

// BMP stores blue, green, red. With shifts 0, 8 and 16 the bytes 10, 20, 30 (hex) become 0x302010.
// Components are not narrowed, so this suits only eight-bit fields.
uint32_t Pack24(const DisplayContext* dc, const uint8_t* bgr) {
  return (uint32_t(bgr[0]) << dc->wBlueShift) | (uint32_t(bgr[1]) << dc->wGreenShift) |
         (uint32_t(bgr[2]) << dc->wRedShift);
}

uint32_t Component16(uint8_t c, uint16_t bits, uint16_t shift) {
  // Dividing drops the low bits the field cannot hold: for 5 bits the divisor is 8, so 255 becomes
  // 31, and shifted by 11 it fills 0xF800.
  const uint32_t divisor = bits >= 8 ? 1u : (256u >> bits);
  return (uint32_t(c) / divisor) << shift;
}

}  // namespace

// Values are copied as plain palette indices without colour matching, so the colours are right
// only if the surface's palette has the picture's order.
BOOL CopyRows8To8(plat::Surface* surface, const uint8_t* bits, int width, int height) {
  return ConvertRows(surface, bits, width, height, 1,
                     [](uint8_t* dst, const uint8_t* src, int cols) { std::memcpy(dst, src, size_t(cols)); });
}

BOOL CopyRows24To16(DisplayContext* dc, plat::Surface* surface, const uint8_t* bits, int width, int height) {
  if (!dc || !surface || surface->BytesPerPixel() != 2) return FALSE;
  return ConvertRows(surface, bits, width, height, 3, [dc](uint8_t* dst, const uint8_t* src, int cols) {
    for (int x = 0; x < cols; ++x) {
      const uint8_t* p = src + x * 3;
      const uint32_t v = Component16(p[2], dc->wRedBits, dc->wRedShift) |
                         Component16(p[1], dc->wGreenBits, dc->wGreenShift) |
                         Component16(p[0], dc->wBlueBits, dc->wBlueShift);
      dst[x * 2] = uint8_t(v);
      dst[x * 2 + 1] = uint8_t(v >> 8);
    }
  });
}

BOOL CopyRows24To24(DisplayContext* dc, plat::Surface* surface, const uint8_t* bits, int width, int height) {
  if (!dc || !surface || surface->BytesPerPixel() != 3) return FALSE;
  // With these shifts the packed bytes come out in the file's own blue, green, red order, so whole
  // rows can be copied at once.
  const bool native = dc->wRedShift == 16 && dc->wGreenShift == 8 && dc->wBlueShift == 0;
  return ConvertRows(surface, bits, width, height, 3, [dc, native](uint8_t* dst, const uint8_t* src, int cols) {
    if (native) {
      std::memcpy(dst, src, size_t(cols) * 3);
      return;
    }
    for (int x = 0; x < cols; ++x) {
      const uint32_t v = Pack24(dc, src + x * 3);
      dst[x * 3] = uint8_t(v);
      dst[x * 3 + 1] = uint8_t(v >> 8);
      dst[x * 3 + 2] = uint8_t(v >> 16);
    }
  });
}

BOOL CopyRows24To32(DisplayContext* dc, plat::Surface* surface, const uint8_t* bits, int width, int height) {
  if (!dc || !surface || surface->BytesPerPixel() != 4) return FALSE;
  return ConvertRows(surface, bits, width, height, 3, [dc](uint8_t* dst, const uint8_t* src, int cols) {
    for (int x = 0; x < cols; ++x) {
      const uint32_t v = Pack24(dc, src + x * 3);
      std::memcpy(dst + x * 4, &v, 4);
    }
  });
}

BOOL CopyBitsToSurface(DisplayContext* dc, plat::Surface* surface, const BitmapInfoHeader* header,
                       const uint8_t* bits) {
  if (!dc || !surface || !header || !bits) return FALSE;
  const int w = header->biWidth;
  const int h = header->biHeight;
  const int pictureBits = header->biBitCount;
  const int displayBits = dc->nBitsPerPixel;
  // The choice follows the display's depth, not the surface's; the 24-bit converters check the
  // surface's pixel size themselves and return FALSE when it differs.
  if (pictureBits == 8 && displayBits == 8) return CopyRows8To8(surface, bits, w, h);
  if (pictureBits == 24 && displayBits == 16) return CopyRows24To16(dc, surface, bits, w, h);
  if (pictureBits == 24 && displayBits == 24) return CopyRows24To24(dc, surface, bits, w, h);
  if (pictureBits == 24 && displayBits == 32) return CopyRows24To32(dc, surface, bits, w, h);
  return FALSE;
}
