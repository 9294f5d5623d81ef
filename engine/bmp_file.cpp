/*
 * Turns the bytes of a BMP into a header, colours and pixel rows, or into nothing when a check
 * fails. ReadBmpFile loads the file and hands it to ParseBmp. There one cursor moves forward
 * through the headers, colours and rows, so the order of the steps matters.
 */
#include "engine/bmp_file.h"

#include "engine/byte_reader.h"
#include "platform/files.h"
#include "platform/trace.h"

namespace {
// Keeps the size arithmetic small: 16384 * 4 bytes * 16384 rows is 1 GiB.
constexpr int32_t kMaxSide = 16384;
}

std::optional<BmpFile> ParseBmp(const std::vector<uint8_t>& bytes, BmpRead what) {
  ByteReader in(bytes);
  if (!in.Tag("BM", 2) || !in.Seek(14) || !in.Has(40)) return std::nullopt;
  BmpFile bmp;
  bmp.header = ParseBitmapInfoHeader(in.Here());
  const BitmapInfoHeader& h = bmp.header;
  // Seeking by biSize steps over the extra fields of longer headers: 124 leads to offset 138.
  if (h.biSize < 40 || !in.Seek(14 + size_t(h.biSize))) return std::nullopt;
  if (h.biWidth <= 0 || h.biHeight <= 0 || h.biWidth > kMaxSide || h.biHeight > kMaxSide) return std::nullopt;
  // A header-only read has not checked compression, depth or pixel data.
  if (what == BmpRead::Header) return bmp;

  if (h.biCompression != 0) return std::nullopt;
  if (h.biBitCount == 8) {
    const size_t count = h.biClrUsed == 0 ? 256 : h.biClrUsed;
    if (count > 256 || !in.Has(count * 4)) return std::nullopt;
    bmp.colors.resize(count);
    for (RgbQuad& q : bmp.colors) {
      in.U8(q.rgbBlue);
      in.U8(q.rgbGreen);
      in.U8(q.rgbRed);
      in.U8(q.rgbReserved);
    }
  } else if (h.biBitCount != 24 && h.biBitCount != 16 && h.biBitCount != 32) {
    return std::nullopt;
  }
  const size_t rows = BmpRowStride(h.biWidth, h.biBitCount) * size_t(h.biHeight);
  bmp.imageSize = h.biSizeImage != 0 ? h.biSizeImage : rows;
  // The rows must all be there, whatever biSizeImage claims.
  if (!in.Has(rows)) return std::nullopt;
  bmp.bits.assign(in.Here(), in.Here() + rows);
  return bmp;
}

std::optional<BmpFile> ReadBmpFile(const std::string& path, BmpRead what) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, bytes)) return std::nullopt;
  auto bmp = ParseBmp(bytes, what);
  if (!bmp) plat::TraceMissing(path);
  return bmp;
}
