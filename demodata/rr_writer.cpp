/*
 * Packs frames into one byte vector: header, block with the strip's measures and a frame table,
 * then the raw pixel indices. One pass measures the strip, a second fills the table and a third
 * appends the pixels, both in the order of art.frames.
 */
#include "demodata/rr_writer.h"

#include <algorithm>
#include <cstring>

#include "engine/byte_reader.h"
#include "engine/sprite.h"

std::vector<uint8_t> EncodeRr(const RrSpriteArt& art) {
  const size_t count = art.frames.size();
  const size_t blockSize = kRrFrameTableOffset + count * kRrFrameEntrySize;
  int stripWidth = 0;
  int tallest = 0;
  for (const RrFrameArt& f : art.frames) {
    // Frames of width 30 and 20 need 30 columns when they share one buffer, 50 otherwise.
    stripWidth = art.oneFrameBuffer ? std::max(stripWidth, f.width) : stripWidth + f.width;
    tallest = std::max(tallest, f.height);
  }
  std::vector<uint8_t> out(kRrHeaderSize + blockSize, 0);
  // H and D: the block is D - H bytes long.
  WriteU16(out.data(), uint16_t(kRrHeaderSize));
  std::memcpy(out.data() + kRrMagicOffset, kRrMagic, sizeof kRrMagic);
  WriteU32(out.data() + kRrBlockEndOffset, uint32_t(kRrHeaderSize + blockSize));
  // Points into out, so everything written through it must come before the push_back calls, which
  // may move the buffer.
  uint8_t* block = out.data() + kRrHeaderSize;
  WriteU16(block + rr::kPixelOffset, uint16_t(blockSize));
  WriteU16(block + rr::kStripWidth, uint16_t(stripWidth));
  WriteU16(block + rr::kStripHeight, uint16_t(art.stripHeight > 0 ? art.stripHeight : tallest));
  WriteU32(block + rr::kTransparent, art.transparent ? 1u : 0u);
  WriteU16(block + rr::kInfoValue1, art.infoValue1);
  WriteU32(block + rr::kInfoValue2, art.infoValue2);
  WriteU32(block + rr::kOneFrameBuffer, art.oneFrameBuffer ? 1u : 0u);
  WriteU16(block + rr::kFrameCount, uint16_t(count));
  WriteU16(block + rr::kFrameDelay, art.frameDelay);
  int x = 0;
  for (size_t i = 0; i < count; ++i) {
    const RrFrameArt& f = art.frames[i];
    uint8_t* e = block + kRrFrameTableOffset + i * kRrFrameEntrySize;
    WriteU16(e, uint16_t(x));
    WriteU16(e + 2, uint16_t(f.width));
    WriteU16(e + 4, uint16_t(f.height));
    // A negative offset wraps: -1 is stored as 65535.
    WriteU16(e + 6, uint16_t(f.dx));
    WriteU16(e + 8, uint16_t(f.dy));
    x += f.width;
  }
  for (const RrFrameArt& f : art.frames) {
    for (int col = 0; col < f.width; ++col) {
      for (int row = f.height - 1; row >= 0; --row) {
        const size_t i = size_t(row) * size_t(f.width) + size_t(col);
        // A 2x2 frame with pixels a b c d comes out as c a d b; pixels absent from a short vector
        // become 0.
        out.push_back(i < f.pixels.size() ? f.pixels[i] : 0);
      }
    }
  }
  return out;
}
