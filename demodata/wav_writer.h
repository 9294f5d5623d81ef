// Writes RIFF "WAVE" files: the plain form (a "fmt " and a "data" chunk)
// and any list of chunks, for fixtures with unusual chunk orders.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct WavChunk {
  std::string id;  // four characters
  std::vector<uint8_t> payload;
};

struct WavFormat {
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
};

// The 16 bytes of a PCM "fmt " chunk.
std::vector<uint8_t> WavFormatPayload(const WavFormat& format);
// "RIFF" <size> "WAVE" and the chunks, each padded to an even length.
std::vector<uint8_t> EncodeRiffWave(const std::vector<WavChunk>& chunks);
std::vector<uint8_t> EncodeWav(const WavFormat& format, const std::vector<uint8_t>& data);
// 16-bit mono samples.
std::vector<uint8_t> EncodeWav16(const std::vector<int16_t>& samples, uint32_t rate);

// A sine tone with short fades, as 16-bit samples.
std::vector<int16_t> ToneSamples(double frequency, int ms, uint32_t rate, double amplitude = 0.5);
