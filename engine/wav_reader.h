// Reads a RIFF "WAVE" file whole: its wave format and every byte of its
// "data" chunk, for the sound manager's static buffers. Any format tag is
// accepted here; the sound service decides what it can play.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// WAVEFORMATEX: the 16-byte PCM part, the extra-byte count and the extra bytes.
struct WaveFormatEx {
  uint16_t wFormatTag = 0;
  uint16_t nChannels = 0;
  uint32_t nSamplesPerSec = 0;
  uint32_t nAvgBytesPerSec = 0;
  uint16_t nBlockAlign = 0;
  uint16_t wBitsPerSample = 0;
  uint16_t cbSize = 0;
  std::vector<uint8_t> extra;

  size_t BlockSize() const { return 18 + extra.size(); }
};

struct WaveFile {
  WaveFormatEx format;
  std::vector<uint8_t> data;
};

constexpr int kWaveOk = 0;
constexpr int kWaveErrNoMemory = 0xE000;
constexpr int kWaveErrCannotOpen = 0xE100;
constexpr int kWaveErrNotWave = 0xE101;        // not RIFF "WAVE", short "fmt ", missing extra bytes
constexpr int kWaveErrCannotReadFormat = 0xE102;
constexpr int kWaveErrDataCut = 0xE103;        // "data" ends before its stated size
constexpr int kWaveErrChunkNotFound = 265;     // no "fmt " or "data" chunk (the chunk search's own code)

// 0 and the whole file in `out`, or an error code with `out` emptied. A
// file that cannot be read is traced as missing.
int LoadWaveFile(const std::string& path, WaveFile& out);
// The same on bytes already in memory; nothing is traced.
int ParseWaveFile(const std::vector<uint8_t>& bytes, WaveFile& out);
