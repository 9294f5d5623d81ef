/*
 * Builds RIFF WAVE data in memory. EncodeWav16 turns signed samples into little-endian bytes for
 * EncodeWav, which pairs them with a format payload, and EncodeRiffWave lays out the chunks and
 * fills in the sizes. ToneSamples makes mono input for that path.
 */
#include "demodata/wav_writer.h"

#include <algorithm>
#include <cmath>

#include "engine/byte_reader.h"

std::vector<uint8_t> WavFormatPayload(const WavFormat& format) {
  std::vector<uint8_t> p(16);
  // Bytes for one sample of every channel: 16-bit stereo gives 2 * (16 / 8) = 4.
  const uint16_t blockAlign = uint16_t(format.channels * (format.bits / 8));
  WriteU16(p.data(), 1);
  WriteU16(p.data() + 2, format.channels);
  WriteU32(p.data() + 4, format.rate);
  WriteU32(p.data() + 8, format.rate * blockAlign);
  WriteU16(p.data() + 12, blockAlign);
  WriteU16(p.data() + 14, format.bits);
  return p;
}

std::vector<uint8_t> EncodeRiffWave(const std::vector<WavChunk>& chunks) {
  std::vector<uint8_t> out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  for (const WavChunk& c : chunks) {
    const size_t at = out.size();
    out.resize(at + 8);
    std::copy_n(c.id.begin(), std::min<size_t>(4, c.id.size()), out.begin() + std::ptrdiff_t(at));
    WriteU32(out.data() + at + 4, uint32_t(c.payload.size()));
    out.insert(out.end(), c.payload.begin(), c.payload.end());
    // The pad byte is left out of the chunk's own size but counted in the RIFF size: a 3-byte
    // payload says 3 and takes 4.
    if (c.payload.size() & 1u) out.push_back(0);
  }
  WriteU32(out.data() + 4, uint32_t(out.size() - 8));
  return out;
}

std::vector<uint8_t> EncodeWav(const WavFormat& format, const std::vector<uint8_t>& data) {
  return EncodeRiffWave({{"fmt ", WavFormatPayload(format)}, {"data", data}});
}

std::vector<uint8_t> EncodeWav16(const std::vector<int16_t>& samples, uint32_t rate) {
  std::vector<uint8_t> data(samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i) WriteU16(data.data() + 2 * i, uint16_t(samples[i]));
  return EncodeWav(WavFormat{1, rate, 16}, data);
}

std::vector<int16_t> ToneSamples(double frequency, int ms, uint32_t rate, double amplitude) {
  const size_t n = size_t(std::max(ms, 0)) * rate / 1000;
  // At most 10 ms and a quarter of the tone, so the ramps never overlap: 100 ms at 22050 is 2205
  // samples with a fade of 220.
  const size_t fade = std::min<size_t>(n / 4, rate / 100);
  std::vector<int16_t> out(n);
  for (size_t i = 0; i < n; ++i) {
    double a = amplitude;
    if (fade > 0) a *= std::min({1.0, double(i) / double(fade), double(n - 1 - i) / double(fade)});
    out[i] = int16_t(std::lround(32767.0 * a * std::sin(2.0 * M_PI * frequency * double(i) / double(rate))));
  }
  return out;
}
