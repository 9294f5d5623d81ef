// Writes JPEG files with libjpeg, for printable pictures and fixtures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// pixels: width * height * components samples (RGB or grey), top row first.
std::vector<uint8_t> EncodeJpeg(int width, int height, int components, const std::vector<uint8_t>& pixels,
                                int quality = 90);

// The same picture with a frame header that declares another size than its
// data hold, as a damaged file would; unchanged when no frame header is found.
std::vector<uint8_t> WithDeclaredJpegSize(std::vector<uint8_t> jpeg, int width, int height);
