// Writes AVI files: one 8-bit video stream (uncompressed frames with their
// palette, or RLE8) and an optional 16-bit PCM mono sound track, with an
// index, as the program's video readers expect.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/palette.h"

class DemoTree;

enum class AviCompression { Uncompressed, Rle8 };

struct AviVideo {
  int width = 0;
  int height = 0;
  uint32_t rate = 15;  // frames per `scale` seconds
  uint32_t scale = 1;
  AviCompression compression = AviCompression::Uncompressed;
  plat::PaletteEntries palette{};
  std::vector<std::vector<uint8_t>> frames;  // width * height indices each, top row first
  int soundRate = 22050;
  std::vector<int16_t> sound;  // mono; empty: no sound track
};

std::vector<uint8_t> EncodeAvi(const AviVideo& video);

// A placeholder video: a landscape that pans, a ball that travels and
// bounces, the label and the frame number on every frame, and a tone that
// rises over the video. `frameRate` frames a second.
AviVideo MakeDemoVideo(int width, int height, double seconds, const std::string& label, int frameRate = 15,
                       AviCompression compression = AviCompression::Rle8);

bool WriteDemoVideo(DemoTree& tree, const std::string& programPath, int width, int height, double seconds,
                    const std::string& label);
