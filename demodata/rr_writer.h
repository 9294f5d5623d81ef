// Writes ".rr" sprite files, the inverse of CSprite's reader: frames side
// by side in the strip, their pixels column by column from the left, each
// column from the bottom pixel up.
#pragma once
#include <cstdint>
#include <vector>

struct RrFrameArt {
  int width = 0;
  int height = 0;
  int dx = 0;
  int dy = 0;
  std::vector<uint8_t> pixels;  // width * height indices, top row first
};

struct RrSpriteArt {
  std::vector<RrFrameArt> frames;
  bool transparent = true;      // palette index 0 shows what lies below
  bool oneFrameBuffer = false;  // every frame decoded at strip column 0
  uint16_t frameDelay = 100;
  int stripHeight = 0;          // 0: the tallest frame
  uint16_t infoValue1 = 0;
  uint32_t infoValue2 = 0;
};

std::vector<uint8_t> EncodeRr(const RrSpriteArt& art);
