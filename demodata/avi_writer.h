// Writes AVI files: one video stream (8-bit uncompressed frames with their
// palette, RLE8, Motion JPEG, or chunks stored as given under a codec of the
// caller's choosing) and an optional 16-bit PCM mono sound track, with an
// index, as the program's video readers expect.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/palette.h"

class DemoTree;

enum class AviCompression { Uncompressed, Rle8, Mjpeg, Stored };

struct AviFrameSize {
  int width = 0;
  int height = 0;
};

struct AviVideo {
  int width = 0;  // as the headers declare it
  int height = 0;
  uint32_t rate = 15;  // frames per `scale` seconds
  uint32_t scale = 1;
  AviCompression compression = AviCompression::Uncompressed;
  plat::PaletteEntries palette{};
  // width * height indices each, top row first; Stored: each chunk's bytes as they are.
  std::vector<std::vector<uint8_t>> frames;
  // Mjpeg: sizes of frames that differ from the header's (empty: every frame at width x height).
  std::vector<AviFrameSize> frameSizes;
  // Stored: the four-character code the headers name; empty: uncompressed
  // 8-bit; "RLE8": 8-bit run-length coded.
  std::string codec;
  int soundRate = 22050;
  std::vector<int16_t> sound;  // mono; empty: no sound track
};

std::vector<uint8_t> EncodeAvi(const AviVideo& video);

// A labelled video for test fixtures (the tree's videos are drawn by
// story_videos.h): a landscape that pans, a ball that travels and
// bounces, the label and the frame number on every frame, and a tone that
// rises over the video. `frameRate` frames a second.
AviVideo MakeDemoVideo(int width, int height, double seconds, const std::string& label, int frameRate = 15,
                       AviCompression compression = AviCompression::Rle8);

bool WriteDemoVideo(DemoTree& tree, const std::string& programPath, int width, int height, double seconds,
                    const std::string& label);
