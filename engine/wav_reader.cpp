#include "engine/wav_reader.h"

#include <algorithm>

#include "engine/byte_reader.h"
#include "platform/files.h"
#include "platform/trace.h"

namespace {

struct Chunk {
  size_t data = 0;  // offset of the chunk's first data byte
  uint32_t size = 0;
};

// The first child chunk with this id among the chunks from `from` to
// `end`. A chunk whose stated size runs past `end` can be found but not
// stepped over.
bool FindChunk(const std::vector<uint8_t>& bytes, size_t from, size_t end, const char* id, Chunk& out) {
  size_t pos = from;
  while (pos + 8 <= end) {
    const uint32_t size = ReadU32(bytes.data() + pos + 4);
    if (std::memcmp(bytes.data() + pos, id, 4) == 0) {
      out = {pos + 8, size};
      return true;
    }
    const uint64_t next = uint64_t(pos) + 8 + size + (size & 1u);
    if (next > end) return false;
    pos = size_t(next);
  }
  return false;
}

int ReadFormat(const std::vector<uint8_t>& bytes, const Chunk& fmt, WaveFormatEx& f) {
  if (fmt.size < 16) return kWaveErrNotWave;
  // Reads stay inside both the chunk and the file.
  const size_t chunkEnd = size_t(std::min<uint64_t>(uint64_t(fmt.data) + fmt.size, bytes.size()));
  ByteReader r(bytes.data(), chunkEnd);
  r.Seek(fmt.data);
  if (!r.U16(f.wFormatTag) || !r.U16(f.nChannels) || !r.U32(f.nSamplesPerSec) || !r.U32(f.nAvgBytesPerSec) ||
      !r.U16(f.nBlockAlign) || !r.U16(f.wBitsPerSample)) {
    return kWaveErrCannotReadFormat;
  }
  f.cbSize = 0;
  if (f.wFormatTag != 1 && !r.U16(f.cbSize)) return kWaveErrCannotReadFormat;
  if (!r.Has(f.cbSize)) return kWaveErrNotWave;
  f.extra.assign(r.Here(), r.Here() + f.cbSize);
  return kWaveOk;
}

int Parse(const std::vector<uint8_t>& bytes, WaveFile& out) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return kWaveErrNotWave;
  }
  const size_t riffEnd = size_t(std::min<uint64_t>(8 + uint64_t(ReadU32(bytes.data() + 4)), bytes.size()));
  Chunk fmt;
  if (!FindChunk(bytes, 12, riffEnd, "fmt ", fmt)) return kWaveErrChunkNotFound;
  if (const int rc = ReadFormat(bytes, fmt, out.format)) return rc;
  Chunk data;
  if (!FindChunk(bytes, 12, riffEnd, "data", data)) return kWaveErrChunkNotFound;
  // The stated size is checked against the bytes present before anything
  // is allocated for it.
  if (uint64_t(data.data) + data.size > bytes.size()) return kWaveErrDataCut;
  out.data.assign(bytes.begin() + std::ptrdiff_t(data.data), bytes.begin() + std::ptrdiff_t(data.data + data.size));
  return kWaveOk;
}

}  // namespace

int ParseWaveFile(const std::vector<uint8_t>& bytes, WaveFile& out) {
  out = WaveFile{};
  const int rc = Parse(bytes, out);
  if (rc != kWaveOk) out = WaveFile{};
  return rc;
}

int LoadWaveFile(const std::string& path, WaveFile& out) {
  out = WaveFile{};
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, bytes)) return kWaveErrCannotOpen;
  const int rc = ParseWaveFile(bytes, out);
  if (rc != kWaveOk) plat::TraceMissing(path);
  return rc;
}
