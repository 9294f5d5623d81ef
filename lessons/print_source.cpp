#include "lessons/print_source.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "engine/byte_reader.h"
#include "engine/jpeg_rows.h"
#include "platform/files.h"
#include "platform/trace.h"

namespace {

constexpr int kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
// The same bound as the JPEG reader keeps: larger pictures are refused.
constexpr int kMaxSide = kMaxPrintablePictureSide;

// Rows are found from the end of the file: row r from the top lies
// (r + 1) rows before it, as bottom-up rows that end the file do.
class BmpSource : public PrintSource {
 public:
  bool Open(const std::string& path) {
    m_file = plat::OpenForReading(path, "rb");
    if (!m_file) return false;
    if (ReadHeader()) return true;
    plat::TraceMissing(path);  // present but not a picture the printing takes
    return false;
  }

  void FetchBoth(int y0, int y1, uint8_t* a, uint8_t* b) override {
    ReadRow(y0, a);
    ReadRow(y1, b);
  }
  void FetchNext(int y1, uint8_t* b) override { ReadRow(y1, b); }

 private:
  bool ReadHeader() {
    uint8_t header[kFileHeaderSize + kInfoHeaderSize];
    if (std::fread(header, 1, sizeof header, m_file.get()) != sizeof header) return false;
    if (header[0] != 'B' || header[1] != 'M') return false;
    const uint8_t* info = header + kFileHeaderSize;
    const uint32_t infoSize = ReadU32(info);
    const int32_t width = int32_t(ReadU32(info + 4));
    const int32_t height = int32_t(ReadU32(info + 8));
    const uint16_t bitCount = ReadU16(info + 14);
    const uint32_t compression = ReadU32(info + 16);
    if (infoSize < kInfoHeaderSize || bitCount != 24 || compression != 0) return false;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    m_nWidth = width;
    m_nHeight = height;
    if (std::fseek(m_file.get(), 0, SEEK_END) != 0) return false;
    const long size = std::ftell(m_file.get());
    const long long needed = kFileHeaderSize + (long long)infoSize + (long long)RowSize() * height;
    m_fileSize = size;
    return size >= 0 && (long long)size >= needed;
  }

  void ReadRow(int row, uint8_t* out) {
    const size_t n = size_t(RowSize());
    const long offset = m_fileSize - long(row + 1) * long(n);
    if (std::fseek(m_file.get(), offset, SEEK_SET) != 0 || std::fread(out, 1, n, m_file.get()) != n) {
      std::memset(out, 0, n);  // the file changed under us: that row prints blank
    }
  }

  plat::FilePtr m_file;
  long m_fileSize = 0;
};

// Rows come strictly in order from the top; rows between sample rows are
// read and thrown away.
class JpegSource : public PrintSource {
 public:
  ~JpegSource() override {
    if (!m_bOpen) return;
    while (ReadJpegRow(&m_reader)) {
    }
    CloseJpegReader(&m_reader);
  }

  bool Open(const std::string& path) {
    if (!OpenJpegReader(path, &m_reader)) return false;
    m_bOpen = true;
    if (TakesPicture()) return true;
    plat::TraceMissing(path);  // a kind of JPEG the printing does not take
    return false;
  }

  void FetchBoth(int y0, int y1, uint8_t* a, uint8_t* b) override {
    // The reader cannot go back: the upper of the two rows comes first.
    const int first = std::min(y0, y1);
    while (m_nNextRow < first && ReadJpegRow(&m_reader)) ++m_nNextRow;
    NextRowInto(a);
    if (y1 == y0) {
      std::memcpy(b, a, size_t(RowSize()));
    } else {
      NextRowInto(b);
    }
  }
  void FetchNext(int, uint8_t* b) override { NextRowInto(b); }

 private:
  bool TakesPicture() {
    const JpegOutput& d = m_reader.decompressor;
    m_nComponents = d.output_components;
    if (m_nComponents != 3 && m_nComponents != 1) return false;
    if (d.output_width == 0 || d.output_height == 0 || d.output_width > unsigned(kMaxSide) ||
        d.output_height > unsigned(kMaxSide)) {
      return false;
    }
    m_nWidth = int(d.output_width);
    m_nHeight = int(d.output_height);
    return true;
  }

  // Each buffer is cleared first, so a row the decoder cannot give prints blank.
  void NextRowInto(uint8_t* out) {
    std::memset(out, 0, size_t(RowSize()));
    if (!ReadJpegRow(&m_reader)) return;
    ++m_nNextRow;
    const uint8_t* row = m_reader.pRow;
    if (m_nComponents == 3) {
      std::memcpy(out, row, size_t(m_nWidth) * 3);
      return;
    }
    for (int x = 0; x < m_nWidth; ++x) std::memset(out + size_t(x) * 3, row[x], 3);
  }

  JpegReader m_reader{};
  bool m_bOpen = false;
  int m_nComponents = 0;
  int m_nNextRow = 0;
};

}  // namespace

bool IsJpegPath(const std::string& path) {
  if (path.size() < 3) return false;
  std::string tail = path.substr(path.size() - 3);
  for (char& c : tail) c = char(std::toupper(static_cast<unsigned char>(c)));
  return tail == "JPG";
}

std::unique_ptr<PrintSource> OpenPrintSource(const std::string& path) {
  if (IsJpegPath(path)) {
    auto jpeg = std::make_unique<JpegSource>();
    if (jpeg->Open(path)) return jpeg;
    return nullptr;
  }
  auto bmp = std::make_unique<BmpSource>();
  if (bmp->Open(path)) return bmp;
  return nullptr;
}
