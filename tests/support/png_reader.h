// Reads back the PNG files the program's shots write (stored deflate
// blocks, RGB), so tests can look at the picture.
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Walks a PNG's chunks, joins the IDAT data, unpacks its stored blocks and strips each row's
// filter byte, leaving packed RGB. Use the image only when ReadShotPng returns true, as a failed
// read may already have set the size; At needs coordinates inside the picture.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  const uint8_t* At(int x, int y) const { return rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3; }
};

inline bool ReadShotPng(const std::string& path, RgbImage& out) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](size_t p) { return (uint32_t(f[p]) << 24) | (uint32_t(f[p + 1]) << 16) | (uint32_t(f[p + 2]) << 8) | f[p + 3]; };
  if (f.size() < 33 || f[1] != 'P') return false;
  size_t pos = 8;
  std::vector<uint8_t> z;
  // Length, type and checksum take 12 bytes around each chunk's data.
  while (pos + 12 <= f.size()) {
    const uint32_t len = u32(pos);
    const std::string type(f.begin() + long(pos + 4), f.begin() + long(pos + 8));
    if (pos + 12 + len > f.size()) return false;
    if (type == "IHDR") {
      out.width = int(u32(pos + 8));
      out.height = int(u32(pos + 12));
    } else if (type == "IDAT") {
      z.insert(z.end(), f.begin() + long(pos + 8), f.begin() + long(pos + 8 + len));
    }
    pos += 12 + len;
  }
  std::vector<uint8_t> raw;
  // Skips the two-byte zlib header.
  size_t p = 2;
  for (;;) {
    if (p + 5 > z.size()) return false;
    const bool final = z[p] & 1;
    // The length is stored low byte first; its complement fills the rest of the five-byte block
    // header.
    const size_t n = size_t(z[p + 1]) | (size_t(z[p + 2]) << 8);
    p += 5;
    if (p + n > z.size()) return false;
    raw.insert(raw.end(), z.begin() + long(p), z.begin() + long(p + n));
    p += n;
    if (final) break;
  }
  // Each row starts with a filter byte: 640 pixels take 1921 bytes.
  const size_t stride = size_t(out.width) * 3 + 1;
  if (raw.size() < stride * size_t(out.height)) return false;
  out.rgb.clear();
  for (int y = 0; y < out.height; ++y) {
    out.rgb.insert(out.rgb.end(), raw.begin() + long(size_t(y) * stride + 1), raw.begin() + long(size_t(y + 1) * stride));
  }
  return true;
}
