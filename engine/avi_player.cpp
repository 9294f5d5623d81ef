/*
 * Plays one video stream into a target surface, one step per DrawFrame call. Init stores the
 * device and surfaces as plain pointers, which must outlive their use here; Open then makes the
 * reader, the frame buffer and an offscreen surface. A frame is decoded into m_pBits, copied by
 * DrawDib to the offscreen surface and drawn by Show onto the target. Close drops the stream and
 * its buffers, after which Open may be called again.
 */
#include "engine/avi_player.h"

#include <algorithm>

#include "engine/surfaces.h"
#include "platform/clock.h"

int CAviPlayer::Init(plat::DisplayDevice* dd, plat::Surface* primary, plat::Surface* target, int bitsPerPixel) {
  m_pDirectDraw = dd;
  m_pPrimary = primary;
  m_pTarget = target;
  m_nBitsPerPixel = bitsPerPixel;
  m_pStream.reset();
  m_pBits.clear();
  m_pPalette = nullptr;
  m_pFrameSurface.reset();
  m_bOpen = 0;
  m_dwLastFrameTime = 0;
  return 1;
}

int CAviPlayer::Open(const std::string& path, int x, int y, int maxWidth, int maxHeight, BOOL usePalette) {
  if (m_bOpen) return 0;
  m_nX = x;
  m_nY = y;
  m_nMaxWidth = maxWidth;
  m_nMaxHeight = maxHeight;
  // A step video is never larger than the picture it is drawn into.
  const int maxW = m_pTarget ? m_pTarget->Width() : kMaxStepVideoWidth;
  const int maxH = m_pTarget ? m_pTarget->Height() : kMaxStepVideoHeight;
  m_pStream = plat::VideoFrameReader::Open(path, maxW, maxH);
  if (!m_pStream) return 0;
  m_streamInfo = m_pStream->Info();
  // Whole frames a second, rounded down: rate 2997 with scale 100 gives 29, and so a frame time of
  // 1000 / 29 = 34 ms.
  const uint32_t perSecond = m_streamInfo.scale ? m_streamInfo.rate / m_streamInfo.scale : 0;
  // Less than one frame a second would make the frame time a division by zero.
  if (perSecond == 0) {
    m_pStream.reset();
    return 0;
  }
  m_nFirstFrame = long(m_streamInfo.start);
  // One past the last frame: start 0 and length 50 play frames 0 to 49.
  m_nEndFrame = long(m_streamInfo.start + m_streamInfo.length);
  m_nFrameTime = int(1000 / perSecond);
  // One byte a pixel, rounded up to 4: a width of 318 gives 320.
  m_nBitsPitch = (m_streamInfo.width + 3) & ~3;
  m_pBits.assign(size_t(m_nBitsPitch) * size_t(m_streamInfo.height), 0);
  if (!CreateFrameSurface()) {
    // m_bOpen is still 0 here; Close goes by m_pStream and frees what was made.
    Close();
    return 0;
  }
  m_bOpen = 1;
  if (usePalette) SetPaletteFromCodec();
  m_nFrame = m_nFirstFrame;
  m_dwLastFrameTime = 0;
  return 1;
}

int CAviPlayer::CreateFrameSurface() {
  m_pFrameSurface.reset();
  DisplayContext dc;
  dc.pDirectDraw = m_pDirectDraw;
  dc.nBitsPerPixel = m_nBitsPerPixel;
  m_pFrameSurface = CreateOffscreenSurface(&dc, m_streamInfo.width, m_streamInfo.height);
  if (!m_pFrameSurface) return 0;
  if (m_pTarget) m_pFrameSurface->SetPalette(m_pTarget->GetPalette());
  return 1;
}

// Sets the palette on the primary only; TargetColors still prefers one that the target carries.
int CAviPlayer::SetPaletteFromCodec() {
  if (!m_pStream || !m_pDirectDraw) return 0;
  m_pPalette = m_pDirectDraw->CreatePalette(m_pStream->CodecPalette());
  if (m_pPrimary) m_pPrimary->SetPalette(m_pPalette);
  return 1;
}

// Looked up again for each frame read. The last fallback needs an open stream.
const plat::PaletteEntries& CAviPlayer::TargetColors() {
  const plat::Palette* p = m_pTarget ? m_pTarget->GetPalette() : nullptr;
  if (!p && m_pPrimary) p = m_pPrimary->GetPalette();
  m_targetColors = p ? p->Entries() : m_pStream->CodecPalette();
  return m_targetColors;
}

BOOL CAviPlayer::DrawDib() {
  if (!m_pFrameSurface) return FALSE;
  plat::Surface& s = *m_pFrameSurface;
  std::lock_guard<std::recursive_mutex> lock(s.Mutex());
  const int w = std::min(m_streamInfo.width, s.Width());
  const int h = std::min(m_streamInfo.height, s.Height());
  for (int y = 0; y < h; ++y) std::copy_n(m_pBits.data() + size_t(y) * size_t(m_nBitsPitch), w, s.Row(y));
  s.Touch();
  return TRUE;
}

void CAviPlayer::Show() {
  if (!m_pTarget || !m_pFrameSurface) return;
  const int vw = m_streamInfo.width;
  const int vh = m_streamInfo.height;
  // The limits stay narrowed for later calls; one of zero or less draws nothing.
  m_nMaxWidth = std::min(m_nMaxWidth, vw);
  m_nMaxHeight = std::min(m_nMaxHeight, vh);
  if (m_nMaxWidth <= 0 || m_nMaxHeight <= 0) return;
  plat::Surface& t = *m_pTarget;
  const plat::Surface& f = *m_pFrameSurface;
  const int left = std::max(m_nX, 0);
  const int right = std::min(m_nX + vw, t.Width());
  if (left >= right) return;
  // The shown part of the frame is stretched to the video's size: its
  // columns looked up in a table made once; shown whole, rows are copied.
  const bool stretched = m_nMaxWidth != vw;
  // The table depends on both widths, so a change in either one makes it anew.
  if (stretched && (m_columns.size() != size_t(vw) || m_nColumnsFrom != m_nMaxWidth)) {
    m_columns = plat::StretchTable(m_nMaxWidth, vw);
    m_nColumnsFrom = m_nMaxWidth;
  }
  std::lock_guard<std::recursive_mutex> lockT(t.Mutex());
  std::lock_guard<std::recursive_mutex> lockF(f.Mutex());
  for (int y = 0; y < vh; ++y) {
    const int ty = m_nY + y;
    if (ty < 0 || ty >= t.Height()) continue;
    // Scales the row as the table does the columns: with 120 of 240 rows shown, y 101 reads row
    // 50.
    const uint8_t* src = f.Row(y * m_nMaxHeight / vh);
    uint8_t* dst = t.Row(ty);
    if (!stretched) {
      std::copy(src + (left - m_nX), src + (right - m_nX), dst + left);
      continue;
    }
    for (int tx = left; tx < right; ++tx) dst[tx] = src[m_columns[size_t(tx - m_nX)]];
  }
  t.Touch();
}

// With frames 0 to 49, the timed call that reads 49 moves m_nFrame to 50 and returns 1. The next
// reads nothing, sets 51 and returns -1; later timed calls redraw the last picture and return -1
// without waiting for the clock.
int CAviPlayer::DrawFrame(long frame) {
  if (!m_bOpen) return -1;
  const long end = m_nEndFrame + 1;
  if (frame == -1) {
    const uint32_t now = plat::TimeGetTime();
    if (m_nFrame != end) {
      // Unsigned subtraction stays right when the clock wraps: now 5 and last 4294967290 give 11
      // ms.
      if (now - m_dwLastFrameTime <= uint32_t(m_nFrameTime)) {
        Show();
        return 0;
      }
      m_dwLastFrameTime = now;
    }
  } else {
    m_nFrame = frame;
  }
  // The read one past the last frame finds nothing and leaves the last
  // picture. Only a frame that cannot be read ends the video; one that
  // cannot be decoded leaves the picture before it on show.
  if (m_nFrame != end && m_nFrame != m_nEndFrame) {
    const plat::FrameRead r =
        m_pStream->ReadFrame(m_nFrame - m_nFirstFrame, TargetColors(), m_pBits.data(), m_nBitsPitch);
    // m_nFrame is not advanced, so a further timed call tries the same frame again.
    if (r == plat::FrameRead::ReadError) return -1;
    if (r == plat::FrameRead::Ok) DrawDib();
  }
  Show();
  // A frame asked for by number does not advance m_nFrame, so a timed call after it starts with
  // that same frame.
  if (frame >= 0) return 1;
  if (m_nFrame >= m_nEndFrame) {
    m_nFrame = end;
    return -1;
  }
  ++m_nFrame;
  return 1;
}

int CAviPlayer::Close() {
  if (!m_bOpen && !m_pStream) return 0;
  const int wasOpen = m_bOpen;
  m_pStream.reset();
  m_pBits.clear();
  m_columns.clear();
  m_pPalette = nullptr;  // palettes end with the display device
  m_pFrameSurface.reset();
  m_bOpen = 0;
  return wasOpen ? 1 : 0;
}

int ShutdownAviLibrary() { return 1; }
