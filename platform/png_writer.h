// A small PNG writer (stored deflate blocks) for screenshots and tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// rgb holds width * height * 3 bytes, top row first.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

}  // namespace plat
