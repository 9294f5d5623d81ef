// An animation read from a ".rr" file: the information block with its
// frame table stays in memory, and the frames are decoded from the file
// into one system-memory strip the first time each is drawn.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display_context.h"
#include "engine/mfc/object.h"

// ".rr" layout: a 16-byte header, then the information block; the pixel
// data begins at 16 + the block's pixel offset.
constexpr size_t kRrHeaderSize = 16;
constexpr char kRrMagic[8] = {'Q', 'V', 'B', 'M', 'I', 'N', 'F', 'O'};
constexpr size_t kRrMagicOffset = 2;
constexpr size_t kRrBlockEndOffset = 12;  // u32 D: the block is D - H bytes long (H the u16 at 0)
constexpr size_t kRrFrameTableOffset = 64;
constexpr size_t kRrFrameEntrySize = 16;
// Offsets inside the information block.
namespace rr {
constexpr size_t kPixelOffset = 0;
constexpr size_t kStripWidth = 32;
constexpr size_t kStripHeight = 34;
constexpr size_t kTransparent = 36;
constexpr size_t kInfoValue1 = 40;
constexpr size_t kInfoValue2 = 44;
constexpr size_t kOneFrameBuffer = 48;
constexpr size_t kFrameCount = 52;
constexpr size_t kFrameDelay = 62;
}  // namespace rr

// One frame: its first column in the strip and in the pixel data, its
// size, and the offsets callers may add to the draw position.
struct SpriteFrame {
  uint16_t x = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  uint16_t dx = 0;
  uint16_t dy = 0;
};

struct SpriteInfo {
  uint16_t pixelOffset = 0;
  uint16_t stripWidth = 0;
  uint16_t stripHeight = 0;
  uint32_t transparent = 0;
  uint16_t infoValue1 = 0;
  uint32_t infoValue2 = 0;
  uint32_t oneFrameBuffer = 0;
  uint16_t frameCount = 0;
  uint16_t frameDelay = 0;
  std::vector<SpriteFrame> frames;
};

class CSprite : public CObject {
 public:
  CSprite() = default;
  ~CSprite() override = default;
  CSprite(const CSprite&) = delete;
  CSprite& operator=(const CSprite&) = delete;

  virtual void Serialize() {}

  // 1 when loaded; 0 (the sprite empty, the file traced as missing) when
  // the file cannot be read, the magic differs, a count, size or offset
  // disagrees with the bytes present, or the strip cannot be made.
  int Load(DisplayContext* dc, const char* path);
  int Load(DisplayContext* dc, const std::string& path) { return Load(dc, path.c_str()); }
  BOOL IsFrameLoaded(int frame) const;
  // 1 when decoded and marked; 0 for frames 128 and above (decoded all the
  // same) and when the frame is absent or cannot be read.
  int LoadFrame(int frame);
  BOOL ApplyColorKey();
  int ReadFrameColumns(plat::Surface* strip, int destX, const char* path, int firstColumn, int width,
                       const SpriteInfo* info, int height);

  // Frame f of the table; an empty frame (all zero) for an empty sprite or
  // a frame out of range.
  const SpriteFrame& Frame(int frame) const;
  bool IsEmpty() const { return !m_pInfo; }
  // The strip column a frame is decoded to and blitted from.
  int StripColumn(int frame) const;

  // The callers' drawing rule: decode on first use, then the frame's
  // rectangle of the strip at (x, y) (plus dx, dy when asked), colour-keyed
  // when the file says so. 0 when nothing was drawn.
  int DrawFrame(plat::Surface* target, int frame, int x, int y, bool withOffsets = true);

  ColorTablePtr m_pBitmapInfo;  // the display context's colour table at Load, shared with its slot
  std::unique_ptr<SpriteInfo> m_pInfo;
  std::string m_strPath;
  SurfacePtr m_pSurface;  // the strip
  int m_bColorKey = 0;
  int m_nInfoValue1 = 0;
  int m_nStripWidth = 0;
  int m_nStripHeight = 0;
  uint32_t m_nInfoValue2 = 0;
  int m_nFrameCount = 0;
  int m_nFrame = 0;
  int m_nFrameStep = 0;
  int m_nLoopFirst = 0;
  int m_nLoopLast = 0;
  int m_nFrameDelay = 0;
  uint32_t m_dwLastStep = 0;
  uint32_t m_dwLoadedMask[4] = {0, 0, 0, 0};

  static constexpr int kMaskedFrames = 128;

 private:
  void Clear();
  // Decodes the frame into the strip; false when absent or unreadable.
  bool DecodeFrame(int frame);
  // Sets the frame's bit; false for frames without one (128 and above).
  bool MarkLoaded(int frame);
};

// The information block of a ".rr" file of `fileSize` bytes; null when
// the block is too short for its frame table, a frame does not fit the
// strip, or the pixel data would run past the end of the file.
std::unique_ptr<SpriteInfo> ParseSpriteInfo(const uint8_t* block, size_t blockSize, uint64_t fileSize);
