// Writes JPEG files with libjpeg, for printable pictures and fixtures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// pixels: width * height * components samples (RGB or grey), top row first.
std::vector<uint8_t> EncodeJpeg(int width, int height, int components, const std::vector<uint8_t>& pixels,
                                int quality = 90);
