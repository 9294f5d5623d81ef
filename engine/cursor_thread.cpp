// The working half of the cursor: the thread that turns mouse records into
// a position and button events and redraws the cursor on the screen between
// frames, the per-frame drawing into the back buffer, and the images.
#include <cstdlib>

#include "engine/bmp_file.h"
#include "engine/direct_cursor.h"
#include "engine/surfaces.h"
#include "platform/clock.h"

// Body of the cursor thread; it returns 0 on quit or once the mouse is gone. Each pass waits for a
// signal, then drains the mouse and redraws under the position lock. The flag lock is always
// released before the position lock is taken: Freeze takes them as position, then flag, so holding
// the flag while asking for the position could deadlock.
unsigned CDirectCursor::ThreadProc(CDirectCursor* self) {
  for (;;) {
    if (!WaitWhileSuspended()) return 0;
    int animate = 0;
    {
      std::lock_guard<std::mutex> lock(s_flagLock);
      animate = s_bAnimate;
    }
    // The quit signal is listed first, so index 0 means quit. With animation on, the wait ends
    // after 20 ms at the latest, so frames advance while the mouse rests; otherwise the thread
    // sleeps until it is signalled.
    const int woke = s_pSignals->WaitAny({s_pQuitEvent.get(), s_pNotifyEvent.get()},
                                         animate ? std::optional<uint32_t>(20) : std::nullopt);
    if (woke == 0) return 0;
    // A Freeze that came while the thread waited holds it here.
    if (!WaitWhileSuspended()) return 0;
    if (woke == plat::SignalGroup::kTimeout) {
      std::lock_guard<std::mutex> lock(s_positionLock);
      const uint32_t now = plat::TimeGetTime();
      // The unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10
      // gives 32.
      if (now - s_dwLastTick > uint32_t(s_nAnimInterval)) {
        s_dwLastTick = now;
        // Old and new position are made equal, so the redraw replaces the cell in place with the
        // next frame.
        s_xPrev = s_x;
        s_yPrev = s_y;
        self->StepAnimationFrame();
        self->RedrawNear(s_x, s_y, s_x, s_y);
      }
      continue;
    }
    std::lock_guard<std::mutex> lock(s_positionLock);
    if (!s_pMouse) return 0;
    if (animate) {
      const uint32_t now = plat::TimeGetTime();
      if (now - s_dwLastTick > uint32_t(s_nAnimInterval)) {
        s_dwLastTick = now;
        self->StepAnimationFrame();
      }
    }
    // Kept before the drain, so the comparison below sees the whole batch as one move. A batch
    // that holds only button records leaves the screen alone.
    s_xPrev = s_x;
    s_yPrev = s_y;
    self->DrainMouse();
    if (s_x != s_xPrev || s_y != s_yPrev) {
      // Both distances must be below the cell size, so the two cells overlap and their union fits
      // the work surface of twice the cell size. With a 32-pixel cell, a move of 31 needs 63 of 64
      // pixels; a move of 32 goes to RedrawFar.
      if (std::abs(s_x - s_xPrev) < s_nCellWidth && std::abs(s_y - s_yPrev) < s_nCellHeight) {
        self->RedrawNear(s_x, s_y, s_xPrev, s_yPrev);
      } else {
        self->RedrawFar(s_x, s_y, s_xPrev, s_yPrev);
      }
    }
  }
}

// Runs through the range with both ends included: with first 2 and last 4 the frames go 2, 3, 4,
// 2.
void CDirectCursor::StepAnimationFrame() {
  ++s_nFrame;
  if (s_nFrame > s_nAnimLast) s_nFrame = s_nAnimFirst;
}

// Under the position lock.
void CDirectCursor::DrainMouse() {
  s_pMouse->BeginBatch();
  while (std::optional<plat::MouseRecord> r = s_pMouse->GetDeviceData()) {
    // An event carries the position reached by the records before it, not the one at the end of
    // the batch. New events go in at the front and PopMouseEvent takes from the back, so they come
    // out in order.
    auto queue = [&](int type) { s_eventQueue.push_front(MouseEvent{s_x, s_y, type, r->sequence}); };
    const bool pressed = (r->data & 0x80) != 0;
    switch (r->offset) {
      case plat::MouseOffset::X:
        s_x += r->data;
        break;
      case plat::MouseOffset::Y:
        s_y += r->data;
        break;
      case plat::MouseOffset::AbsoluteX:
        // Absolute records count from the clip origin, while s_x is in screen pixels: with a clip
        // left of 192, a value of 100 gives 292.
        s_x = s_nClipLeft + r->data;
        break;
      case plat::MouseOffset::AbsoluteY:
        s_y = s_nClipTop + r->data;
        break;
      case plat::MouseOffset::Button0:
        queue(pressed ? LeftDown : LeftUp);
        break;
      case plat::MouseOffset::Button1:
        queue(pressed ? RightDown : RightUp);
        break;
    }
  }
  // The top-left corner stays inside the picture; the cell may reach past it.
  if (s_x < s_nClipLeft) s_x = s_nClipLeft;
  if (s_y < s_nClipTop) s_y = s_nClipTop;
  // The right and bottom edges are exclusive: left 0 and width 640 allow x up to 639.
  if (s_x >= s_nClipLeft + s_nClipWidth) s_x = s_nClipLeft + s_nClipWidth - 1;
  if (s_y >= s_nClipTop + s_nClipHeight) s_y = s_nClipTop + s_nClipHeight - 1;
  s_pMouse->EndBatch();
}

int CDirectCursor::RedrawNear(int x, int y, int ox, int oy) {
  plat::Surface* screen = m_pDrawSurface;
  plat::Surface* work = s_pWork.get();
  plat::Surface* save = s_pSaveUnder.get();
  const int mx = std::min(x, ox);
  const int my = std::min(y, oy);
  const int w = s_nCellWidth + std::abs(x - ox);
  const int h = s_nCellHeight + std::abs(y - oy);
  const int cw = s_nCellWidth;
  const int ch = s_nCellHeight;
  // The old and the new cell are composed off screen, so the move shows in one copy.
  Blit(work, 0, 0, w, h, screen, mx, my, w, h, FALSE);
  // The saved background first erases the old cursor in the copy. Only then is the new background
  // saved, since the new cell may overlap the old one and would otherwise keep a piece of the
  // cursor.
  Blit(work, ox - mx, oy - my, cw, ch, save, 0, 0, cw, ch, FALSE);
  Blit(save, 0, 0, cw, ch, work, x - mx, y - my, cw, ch, FALSE);
  Blit(work, x - mx, y - my, cw, ch, s_pImage, cw * s_nFrame, 0, cw, ch, TRUE);
  // While the cursor is hidden the screen is not touched, but the save-under still follows the
  // position.
  if (s_bShown) Blit(screen, mx, my, w, h, work, 0, 0, w, h, FALSE);
  return 1;
}

int CDirectCursor::RedrawFar(int x, int y, int ox, int oy) {
  const int cw = s_nCellWidth;
  const int ch = s_nCellHeight;
  // There is one save-under surface, so the old background must go back to the screen before the
  // next line overwrites it. The cells do not overlap here, so no work surface is needed.
  if (s_bShown) Blit(m_pDrawSurface, ox, oy, cw, ch, s_pSaveUnder.get(), 0, 0, cw, ch, FALSE);
  Blit(s_pSaveUnder.get(), 0, 0, cw, ch, m_pDrawSurface, x, y, cw, ch, FALSE);
  if (s_bShown) Blit(m_pDrawSurface, x, y, cw, ch, s_pImage, cw * s_nFrame, 0, cw, ch, TRUE);
  return 1;
}

int CDirectCursor::DrawOnBackSurface() {
  // Must come before the lock: the thread needs the position lock to consume the records this call
  // waits for.
  WaitForMouseConsumed();
  std::lock_guard<std::mutex> lock(s_positionLock);
  const int px = s_x - s_nClipLeft;
  const int py = s_y - s_nClipTop;
  const int cw = s_nCellWidth;
  const int ch = s_nCellHeight;
  // The back buffer starts at the clip origin, hence the relative position. Saving from it before
  // drawing gives the thread the new frame's pixels to put back when it next moves the cursor.
  Blit(s_pSaveUnder.get(), 0, 0, cw, ch, m_pBackSurface, px, py, cw, ch, FALSE);
  Blit(m_pBackSurface, px, py, cw, ch, s_pImage, cw * s_nFrame, 0, cw, ch, TRUE);
  return 1;
}

int CDirectCursor::LoadImages() {
  SurfacePtr normal = LoadImageSurface(s_strBitmap, FALSE);
  SurfacePtr alternate = LoadImageSurface(s_strBitmap, TRUE);
  for (plat::Surface* s : {normal.get(), alternate.get()}) {
    // Colour 0 becomes the transparent one for the blits that pass colorKey. An image that failed
    // to load is null and is skipped.
    if (s) s->SetColorKey(uint8_t{0});
  }
  // The files are read before the lock is taken, so it is held only for the exchange and the new
  // surfaces.
  std::lock_guard<std::mutex> lock(s_positionLock);
  s_pNormalImage = std::move(normal);
  s_pAlternateImage = std::move(alternate);
  s_pImage = s_pNormalImage.get();
  GetSurfaceSize(s_pNormalImage.get(), &s_nBitmapWidth, &s_nBitmapHeight);
  s_pSaveUnder = CreateSurface(s_nCellWidth, s_nCellHeight);
  s_pWork = CreateSurface(2 * s_nCellWidth, 2 * s_nCellHeight);
  return 1;
}

SurfacePtr CDirectCursor::LoadImageSurface(const std::string& path, BOOL alternate) {
  std::optional<BmpFile> bmp = ReadBmpFile(path, BmpRead::Pixels);
  // Only uncompressed bitmaps are taken; null tells the caller there is no image.
  if (!bmp || bmp->header.biCompression != 0) return nullptr;
  const BitmapInfoHeader& h = bmp->header;
  SurfacePtr surface = CreateSurface(h.biWidth, h.biHeight);
  if (!surface) return nullptr;
  surface->SetPalette(alternate ? m_pAlternatePalette : m_pNormalPalette);
  if (h.biBitCount == 8) {
    // Unlike every other picture, the cursor keeps its own colours: matched
    // once onto each palette, it looks the same under both.
    BitmapInfo own;
    own.bmiHeader = h;
    own.bmiColors = bmp->colors;
    DrawDib8(surface.get(), 0, 0, own, bmp->bits.data(), h.biWidth, h.biHeight);
    return surface;
  }
  DisplayContext dc;
  dc.pDirectDraw = m_pDirectDraw;
  dc.nBitsPerPixel = s_nBitsPerPixel;
  dc.wRedShift = m_wRedShift;
  dc.wRedBits = m_wRedBits;
  dc.wGreenShift = m_wGreenShift;
  dc.wGreenBits = m_wGreenBits;
  dc.wBlueShift = m_wBlueShift;
  dc.wBlueBits = m_wBlueBits;
  if (!CopyBitsToSurface(&dc, surface.get(), &h, bmp->bits.data())) return nullptr;
  return surface;
}

SurfacePtr CDirectCursor::CreateSurface(int width, int height) {
  // A cell size of 0 gives a null surface, which Blit then refuses to use.
  if (width <= 0 || height <= 0) return nullptr;
  DisplayContext dc;
  dc.pDirectDraw = m_pDirectDraw;
  dc.nBitsPerPixel = s_nBitsPerPixel;
  return CreateOffscreenSurface(&dc, width, height);
}

BOOL CDirectCursor::GetSurfaceSize(const plat::Surface* surface, int* width, int* height) {
  if (!surface) return FALSE;
  *width = surface->Width();
  *height = surface->Height();
  return TRUE;
}

BOOL CDirectCursor::ReadBitmapSize(const std::string& path, int* width, int* height) {
  // The leading :: picks the free function; without it the method would call itself.
  return ::ReadBitmapSize(path, width, height);
}

int CDirectCursor::Blit(plat::Surface* target, int x, int y, int w, int h, const plat::Surface* source, int sx,
                        int sy, int sw, int sh, BOOL colorKey) {
  // No stretching: source and target sizes must match, and a null surface makes the call do
  // nothing.
  if (!target || !source || w != sw || h != sh) return 0;
  // The source is clipped rather than refused, so cells that reach past the
  // edge of the screen are saved and restored as far as they lie on it.
  if (sx >= source->Width() || sy >= source->Height()) return 0;
  // Both widths shrink together to stay equal: at sx 630 in a source 640 wide, a 32-pixel cell is
  // copied 10 pixels wide.
  if (sx + sw > source->Width()) sw = w = source->Width() - sx;
  if (sy + sh > source->Height()) sh = h = source->Height() - sy;
  return BlitClipped(target, x, y, w, h, source, sx, sy, sw, sh, colorKey);
}
