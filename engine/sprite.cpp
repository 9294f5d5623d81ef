/*
 * Loads sprite strips whose pixels are stored column by column, and draws single frames from them.
 * Load reads and checks just the header and frame table and makes an empty strip surface;
 * DrawFrame reads a frame's pixels from the file when they are first needed. A bit mask records
 * which frames the strip already holds. With oneFrameBuffer set, the frames share the strip's left
 * edge, so the mask is disregarded and each draw decodes again.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/byte_reader.h"
#include "engine/surfaces.h"
#include "platform/files.h"
#include "platform/trace.h"

namespace {

const SpriteFrame kEmptyFrame{};

// Leaves the file at its start. A failure counts as size 0.
uint64_t FileSize(FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return 0;
  const long size = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  return size < 0 ? 0 : uint64_t(size);
}

bool ReadAt(FILE* f, uint64_t offset, uint8_t* out, size_t n) {
  // The limit is tested before the cast, since long can be narrower than the 64-bit offset.
  if (offset > uint64_t(LONG_MAX) || std::fseek(f, long(offset), SEEK_SET) != 0) return false;
  return std::fread(out, 1, n, f) == n;
}

// One column to copy: from `offset` of the pixel data, `height` bytes,
// into DIB column `column`.
struct ColumnCopy {
  int column;
  uint64_t offset;
  int height;
};

// The columns firstColumn .. firstColumn + width - 1 of the strip, found in
// the pixel data. Frames follow one another in table order, so an entry's
// columns start at the sum of width x height of the entries before it;
// only an entry that holds the current column gives columns.
std::vector<ColumnCopy> WalkColumns(const SpriteInfo& info, int firstColumn, int width) {
  std::vector<ColumnCopy> copies;
  int column = firstColumn;
  int remaining = width;
  uint64_t entryOffset = 0;
  for (const SpriteFrame& e : info.frames) {
    if (remaining <= 0) break;
    const int x = e.x;
    const int end = x + e.width;
    // Take entries 4 wide at x 0 and x 4, with heights 10 and 6, and a request for 4 columns from
    // column 2. The first entry gives offsets 20 and 30 for DIB columns 0 and 1; the second starts
    // at 40 and gives 40 and 46 for columns 2 and 3.
    if (x <= column && column < end) {
      const int n = std::min(remaining, end - column);
      for (int j = 0; j < n; ++j) {
        copies.push_back({width - remaining + j, entryOffset + uint64_t(column - x + j) * e.height, e.height});
      }
      column += n;
      remaining -= n;
    }
    // Skipped entries count too, because their pixels still lie in the file before the next
    // entry's.
    entryOffset += uint64_t(e.width) * e.height;
  }
  return copies;
}

}  // namespace

std::unique_ptr<SpriteInfo> ParseSpriteInfo(const uint8_t* block, size_t blockSize, uint64_t fileSize) {
  if (blockSize < kRrFrameTableOffset) return nullptr;
  auto info = std::make_unique<SpriteInfo>();
  info->pixelOffset = ReadU16(block + rr::kPixelOffset);
  info->stripWidth = ReadU16(block + rr::kStripWidth);
  info->stripHeight = ReadU16(block + rr::kStripHeight);
  info->transparent = ReadU32(block + rr::kTransparent);
  info->infoValue1 = ReadU16(block + rr::kInfoValue1);
  info->infoValue2 = ReadU32(block + rr::kInfoValue2);
  info->oneFrameBuffer = ReadU32(block + rr::kOneFrameBuffer);
  info->frameCount = ReadU16(block + rr::kFrameCount);
  info->frameDelay = ReadU16(block + rr::kFrameDelay);
  if (info->stripWidth == 0 || info->stripHeight == 0) return nullptr;
  // The whole table must lie inside the block before the loop reads any entry.
  if (blockSize < kRrFrameTableOffset + size_t(info->frameCount) * kRrFrameEntrySize) return nullptr;
  uint64_t pixelBytes = 0;
  for (size_t i = 0; i < info->frameCount; ++i) {
    const uint8_t* p = block + kRrFrameTableOffset + i * kRrFrameEntrySize;
    SpriteFrame e{ReadU16(p), ReadU16(p + 2), ReadU16(p + 4), ReadU16(p + 6), ReadU16(p + 8)};
    // In a one-frame buffer the frame lands at column 0, so its x may exceed the strip width; x
    // then serves only to find the pixels in the file.
    const int destX = info->oneFrameBuffer ? 0 : e.x;
    if (destX + e.width > info->stripWidth || e.height > info->stripHeight) return nullptr;
    pixelBytes += uint64_t(e.width) * e.height;
    info->frames.push_back(e);
  }
  // The pixel offset counts from the end of the fixed header. The sum is kept in 64 bits so that
  // large frames cannot wrap it past this test.
  if (kRrHeaderSize + uint64_t(info->pixelOffset) + pixelBytes > fileSize) return nullptr;
  return info;
}

void CSprite::Clear() {
  m_pInfo.reset();
  m_pSurface.reset();
  m_pBitmapInfo = nullptr;
  m_strPath.clear();
  m_bColorKey = m_nInfoValue1 = m_nStripWidth = m_nStripHeight = 0;
  m_nInfoValue2 = 0;
  m_nFrameCount = m_nFrame = m_nFrameStep = m_nLoopFirst = m_nLoopLast = m_nFrameDelay = 0;
  m_dwLastStep = 0;
  std::fill(std::begin(m_dwLoadedMask), std::end(m_dwLoadedMask), 0u);
}

int CSprite::Load(DisplayContext* dc, const char* path) {
  // Clearing first means that a failed load leaves an empty sprite, not the previous one.
  Clear();
  if (!path) return 0;
  plat::FilePtr file = plat::OpenForReading(path);
  if (!file) return 0;  // traced by the file layer
  const uint64_t fileSize = FileSize(file.get());
  uint8_t header[kRrHeaderSize];
  std::unique_ptr<SpriteInfo> info;
  if (ReadAt(file.get(), 0, header, sizeof header) &&
      std::memcmp(header + kRrMagicOffset, kRrMagic, sizeof kRrMagic) == 0) {
    // The block's length is the difference of two header values: 64 and 200 give 136 bytes. It is
    // read from just after the fixed header.
    const uint32_t h = ReadU16(header);
    const uint32_t d = ReadU32(header + kRrBlockEndOffset);
    // The block's length comes from the file: it must be there before it
    // is allocated.
    if (d >= h && uint64_t(d - h) <= fileSize - kRrHeaderSize) {
      std::vector<uint8_t> block(d - h);
      if (ReadAt(file.get(), kRrHeaderSize, block.data(), block.size())) {
        info = ParseSpriteInfo(block.data(), block.size(), fileSize);
      }
    }
  }
  file.reset();
  if (info) m_pSurface = CreateOffscreenSurface(dc, info->stripWidth, info->stripHeight);
  if (!info || !m_pSurface) {
    plat::TraceMissing(path);
    return 0;
  }
  m_nStripWidth = info->stripWidth;
  m_nStripHeight = info->stripHeight;
  m_bColorKey = info->transparent != 0;
  m_nInfoValue1 = info->infoValue1;
  m_nInfoValue2 = info->infoValue2;
  m_nFrameCount = info->frameCount;
  // A file with no frames loads as well and gives -1 here.
  m_nLoopLast = m_nFrameCount - 1;
  m_nFrameDelay = info->frameDelay;
  m_strPath = path;
  m_pInfo = std::move(info);
  SetSurfacePalette(m_pSurface.get(), dc->pPalette);
  ApplyColorKey();
  m_pBitmapInfo = dc->pColorTable;
  return 1;
}

BOOL CSprite::ApplyColorKey() {
  if (!m_pInfo || !m_pSurface || !m_pInfo->transparent) return FALSE;
  // Colour index 0 is the transparent one; the file's value only switches the key on.
  m_pSurface->SetColorKey(uint8_t{0});
  return TRUE;
}

const SpriteFrame& CSprite::Frame(int frame) const {
  // A bad frame number yields a static empty frame, so callers get a valid reference.
  if (!m_pInfo || frame < 0 || frame >= int(m_pInfo->frames.size())) return kEmptyFrame;
  return m_pInfo->frames[size_t(frame)];
}

int CSprite::StripColumn(int frame) const {
  if (!m_pInfo || m_pInfo->oneFrameBuffer) return 0;
  return Frame(frame).x;
}

BOOL CSprite::IsFrameLoaded(int frame) const {
  // FALSE also covers frames without a mask bit, from kMaskedFrames up; DrawFrame therefore
  // decodes those again at each draw.
  if (!m_pInfo || m_pInfo->oneFrameBuffer || frame < 0 || frame >= kMaskedFrames || frame >= m_nFrameCount) {
    return FALSE;
  }
  // Frame 37 is bit 5 of word 1.
  return (m_dwLoadedMask[frame / 32] >> (frame % 32)) & 1u ? TRUE : FALSE;
}

bool CSprite::DecodeFrame(int frame) {
  if (!m_pInfo || frame < 0 || frame >= m_nFrameCount) return false;
  const SpriteFrame& e = Frame(frame);
  return ReadFrameColumns(m_pSurface.get(), StripColumn(frame), m_strPath.c_str(), e.x, e.width, m_pInfo.get(),
                          e.height) != 0;
}

bool CSprite::MarkLoaded(int frame) {
  if (frame < 0 || frame >= kMaskedFrames) return false;
  m_dwLoadedMask[frame / 32] |= 1u << (frame % 32);
  return true;
}

// A frame beyond the mask is decoded but still gives 0 here, because it cannot be marked.
int CSprite::LoadFrame(int frame) { return DecodeFrame(frame) && MarkLoaded(frame) ? 1 : 0; }

int CSprite::ReadFrameColumns(plat::Surface* strip, int destX, const char* path, int firstColumn, int width,
                              const SpriteInfo* info, int height) {
  if (!strip || !path || !info || !m_pBitmapInfo || width <= 0 || height <= 0) return 0;
  const std::vector<ColumnCopy> copies = WalkColumns(*info, firstColumn, width);
  if (copies.empty()) return 0;
  // The wanted columns can lie apart in the file; one read covers the range from the lowest offset
  // to the highest end, and lo is subtracted again when copying.
  uint64_t lo = UINT64_MAX;
  uint64_t hi = 0;
  for (const ColumnCopy& c : copies) {
    lo = std::min(lo, c.offset);
    hi = std::max(hi, c.offset + uint64_t(c.height));
  }
  plat::FilePtr file = plat::OpenForReading(path);
  if (!file) return 0;
  // The file may have changed since Load: every read is checked again.
  std::vector<uint8_t> data(size_t(hi - lo));
  if (kRrHeaderSize + info->pixelOffset + hi > FileSize(file.get()) ||
      !ReadAt(file.get(), kRrHeaderSize + info->pixelOffset + lo, data.data(), data.size())) {
    plat::TraceMissing(path);
    return 0;
  }
  file.reset();
  // A bottom-up DIB: each column's first byte is its bottom pixel.
  const size_t stride = (size_t(width) + 3) & ~size_t(3);
  std::vector<uint8_t> dib(stride * size_t(height), 0);
  for (const ColumnCopy& c : copies) {
    const uint8_t* src = data.data() + (c.offset - lo);
    // Columns may come from entries of other heights: taller ones are cut at the top, and shorter
    // ones leave index 0 above them.
    const int rows = std::min(c.height, height);
    for (int k = 0; k < rows; ++k) dib[size_t(k) * stride + size_t(c.column)] = src[k];
  }
  // The width is the padded row length, a multiple of 4, so a 5-pixel frame is described as 8 wide
  // while the draw call still passes 5. These fields are set anew for each read because the header
  // outlives the call.
  m_pBitmapInfo->bmiHeader.biWidth = int32_t(stride);
  m_pBitmapInfo->bmiHeader.biHeight = height;
  m_pBitmapInfo->bmiHeader.biSizeImage = uint32_t(stride * size_t(height));
  DrawDib8(strip, destX, 0, *m_pBitmapInfo, dib.data(), width, height);
  return 1;
}

int CSprite::DrawFrame(plat::Surface* target, int frame, int x, int y, bool withOffsets) {
  if (!m_pInfo || !target || frame < 0 || frame >= m_nFrameCount) return 0;
  if (!IsFrameLoaded(frame)) {
    // A frame that could not be read is not drawn.
    if (!DecodeFrame(frame)) return 0;
    // The result is ignored on purpose: a frame beyond the mask has been decoded and can be drawn.
    MarkLoaded(frame);
  }
  const SpriteFrame& e = Frame(frame);
  if (withOffsets) {
    // The frame's own offsets shift the position the caller gave; without them the frame's corner
    // sits exactly there.
    x += e.dx;
    y += e.dy;
  }
  return BlitClipped(target, x, y, e.width, e.height, m_pSurface.get(), StripColumn(frame), 0, e.width, e.height,
                     m_bColorKey);
}
