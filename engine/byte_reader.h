// Little-endian reads and writes on byte buffers, and a cursor that checks
// every read against the bytes present: the program's files are untrusted.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The low byte comes first: 34 12 reads as 0x1234. The caller makes sure that both bytes exist.
inline uint16_t ReadU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t ReadU32(const uint8_t* p) {
  // Each byte is widened before its shift; as a signed int, a top byte of 0x80 or more would run
  // into the sign bit.
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline void WriteU16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
inline void WriteU32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}

// Points into the caller's buffer, which must outlive the reader and not be reallocated. A failed
// read returns false and leaves both cursor and output as they were.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  explicit ByteReader(const std::vector<uint8_t>& v) : data_(v.data()), size_(v.size()) {}

  size_t Size() const { return size_; }
  size_t Position() const { return pos_; }
  size_t Remaining() const { return pos_ <= size_ ? size_ - pos_ : 0; }
  // Comparing with what remains, not adding n to the position, keeps a huge n from wrapping round.
  bool Has(size_t n) const { return n <= Remaining(); }
  bool Seek(size_t pos) {
    // The end itself is allowed, with nothing remaining.
    if (pos > size_) return false;
    pos_ = pos;
    return true;
  }
  bool Skip(size_t n) { return Has(n) ? (pos_ += n, true) : false; }
  // Unchecked, like At: call Has before reading through it.
  const uint8_t* Here() const { return data_ + pos_; }
  const uint8_t* At(size_t offset) const { return data_ + offset; }

  bool U8(uint8_t& v) { return Has(1) ? (v = data_[pos_++], true) : false; }
  bool U16(uint16_t& v) { return Has(2) ? (v = ReadU16(data_ + pos_), pos_ += 2, true) : false; }
  bool U32(uint32_t& v) { return Has(4) ? (v = ReadU32(data_ + pos_), pos_ += 4, true) : false; }
  bool I16(int16_t& v) {
    uint16_t u = 0;
    // FF FF is read as 65535 and stored as -1.
    return U16(u) ? (v = int16_t(u), true) : false;
  }
  bool I32(int32_t& v) {
    uint32_t u = 0;
    return U32(u) ? (v = int32_t(u), true) : false;
  }
  bool Bytes(void* out, size_t n) {
    if (!Has(n)) return false;
    std::memcpy(out, data_ + pos_, n);
    pos_ += n;
    return true;
  }
  // Moves on only after a match, so another tag can be tried at the same place.
  bool Tag(const char* tag, size_t n) {
    if (!Has(n) || std::memcmp(data_ + pos_, tag, n) != 0) return false;
    pos_ += n;
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};
