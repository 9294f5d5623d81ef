// The pictures the printing reads for itself, two source rows at a time:
// 24-bit BMP files and JPEG files (through the JPEG row reader). Rows come
// as 24-bit DIB rows: three bytes a pixel, blue, green, red.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class PrintSource {
 public:
  virtual ~PrintSource() = default;
  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  // The bytes of one source row buffer: width x 3 rounded up to 4.
  int RowSize() const { return (m_nWidth * 3 + 3) & ~3; }
  // Rows y0 and y1 (counted from the top) into a and b, anew.
  virtual void FetchBoth(int y0, int y1, uint8_t* a, uint8_t* b) = 0;
  // Row y1 into b, after b's previous row moved to a.
  virtual void FetchNext(int y1, uint8_t* b) = 0;

 protected:
  int m_nWidth = 0;
  int m_nHeight = 0;
};

// "JPG" in any letter case at the end of the path (leading blanks already
// gone); a path shorter than that is no JPEG.
bool IsJpegPath(const std::string& path);

// The picture ready for reading, or null when it cannot be opened or is
// not a picture the printing takes: a JPEG of three colour components (or
// grey, printed as grey), or an uncompressed 24-bit BMP whose rows are all
// present.
std::unique_ptr<PrintSource> OpenPrintSource(const std::string& path);
