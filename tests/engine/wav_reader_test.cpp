/*
 * Builds WAV files in memory, some well formed and some broken on purpose, and checks the format,
 * samples and result code that the reader gives for them. Most tests parse the bytes directly; the
 * last one goes through files on disk and also checks the trace. The helpers write chunks as they
 * are given, so a test can state a size or count that the data does not bear out.
 */
#include "engine/wav_reader.h"

#include <gtest/gtest.h>

#include "demodata/wav_writer.h"
#include "engine/byte_reader.h"
#include "tests/engine/test_files.h"

namespace {

// Eight bytes make whole blocks in each layout tested: block sizes 1, 2 and 4 all divide 8.
const std::vector<uint8_t> kSamples = {1, 2, 3, 4, 5, 6, 7, 8};

// Appends a count of extra bytes, low byte first, to the 16 plain format bytes, then extraPresent
// bytes of filler. The two numbers are separate so that the count can promise more than is there:
// (2, 32, 10) claims 32 and holds 10.
std::vector<uint8_t> FormatWithTag(uint16_t tag, uint16_t count, size_t extraPresent) {
  std::vector<uint8_t> p = WavFormatPayload({});
  WriteU16(p.data(), tag);
  p.push_back(uint8_t(count));
  p.push_back(uint8_t(count >> 8));
  p.insert(p.end(), extraPresent, 0xAB);
  return p;
}

TEST(WavReader, ReadsFormatAndSamplesOfEachPcmLayout) {
  const WavFormat specs[] = {{1, 11025, 8}, {2, 22050, 8}, {1, 44100, 16}, {2, 44100, 16}};
  for (const WavFormat& format : specs) {
    WaveFile w;
    ASSERT_EQ(ParseWaveFile(EncodeWav(format, kSamples), w), kWaveOk);
    EXPECT_EQ(w.format.wFormatTag, 1);
    EXPECT_EQ(w.format.nChannels, format.channels);
    EXPECT_EQ(w.format.nSamplesPerSec, format.rate);
    EXPECT_EQ(w.format.wBitsPerSample, format.bits);
    EXPECT_EQ(w.format.nBlockAlign, format.channels * format.bits / 8);
    // The 16 format bytes and the two-byte count, which is 0 for PCM.
    EXPECT_EQ(w.format.BlockSize(), 18u);
    EXPECT_EQ(w.data, kSamples);
  }
}

TEST(WavReader, ChunkOrderAndUnknownChunks) {
  const auto fmt = WavFormatPayload({});
  std::vector<uint8_t> fmt18 = fmt;
  // Read as a count this would be 0x1234, or 4660 bytes that do not follow; cbSize must still come
  // out 0.
  fmt18.insert(fmt18.end(), {0x34, 0x12});  // a PCM count that is not read
  struct Case {
    const char* name;
    std::vector<WavChunk> chunks;
  };
  const Case cases[] = {
      {"data before fmt", {{"data", kSamples}, {"fmt ", fmt}}},
      {"unknown chunks around", {{"LIST", {1, 2, 3}}, {"fmt ", fmt}, {"fact", {9, 9, 9, 9}}, {"data", kSamples}}},
      {"18-byte PCM fmt", {{"fmt ", fmt18}, {"data", kSamples}}},
  };
  for (const Case& c : cases) {
    WaveFile w;
    ASSERT_EQ(ParseWaveFile(EncodeRiffWave(c.chunks), w), kWaveOk) << c.name;
    EXPECT_EQ(w.format.cbSize, 0) << c.name;
    EXPECT_EQ(w.data, kSamples) << c.name;
  }
}

TEST(WavReader, NonPcmFormatKeepsItsExtraBytes) {
  WaveFile w;
  ASSERT_EQ(ParseWaveFile(EncodeRiffWave({{"fmt ", FormatWithTag(2, 32, 32)}, {"data", kSamples}}), w), kWaveOk);
  EXPECT_EQ(w.format.wFormatTag, 2);
  EXPECT_EQ(w.format.cbSize, 32);
  // 18 bytes up to and including the count, then the 32 extra ones.
  EXPECT_EQ(w.format.BlockSize(), 50u);
}

TEST(WavReader, RefusesBrokenFiles) {
  const std::vector<uint8_t> good = EncodeWav({}, kSamples);
  // Offset of the data chunk's size field: the samples end the file and the four-byte field stands
  // just before them, so it starts 12 bytes from the end.
  const size_t dataSize = good.size() - kSamples.size() - 4;
  auto withDataSize = [&](uint32_t size) {
    std::vector<uint8_t> b = good;
    WriteU32(b.data() + dataSize, size);
    return b;
  };
  std::vector<uint8_t> cut = good;
  // Leaves five of the eight samples while the chunk still announces eight.
  cut.resize(cut.size() - 3);
  std::vector<uint8_t> notWave = good;
  // Byte 8 follows the RIFF tag and its four-byte size, so this spoils the W of WAVE.
  notWave[8] = 'X';
  std::vector<uint8_t> notRiff = good;
  notRiff[0] = 'X';
  std::vector<uint8_t> tag2Only16 = WavFormatPayload({});
  // A tag other than PCM needs the extra count, which these 16 bytes lack.
  tag2Only16[0] = 2;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int code;
  };
  // A fmt chunk that is itself too short gives kWaveErrNotWave, but one that the end of the file
  // cuts off gives kWaveErrCannotReadFormat. The size 0xFFFFFFF0 would wrap a 32-bit sum once 16
  // or more is added, so it checks that the bounds test does not overflow.
  const Case cases[] = {
      {"not RIFF", notRiff, kWaveErrNotWave},
      {"not WAVE", notWave, kWaveErrNotWave},
      {"too short for a RIFF header", {'R', 'I', 'F', 'F'}, kWaveErrNotWave},
      {"14-byte fmt", EncodeRiffWave({{"fmt ", std::vector<uint8_t>(14)}, {"data", kSamples}}), kWaveErrNotWave},
      {"extra bytes missing", EncodeRiffWave({{"fmt ", FormatWithTag(2, 32, 10)}, {"data", kSamples}}),
       kWaveErrNotWave},
      {"no extra count", EncodeRiffWave({{"fmt ", tag2Only16}, {"data", kSamples}}), kWaveErrCannotReadFormat},
      {"fmt cut in its 16 bytes", {'R', 'I', 'F', 'F', 20, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0},
       kWaveErrCannotReadFormat},
      {"no fmt", EncodeRiffWave({{"data", kSamples}}), kWaveErrChunkNotFound},
      {"no data", EncodeRiffWave({{"fmt ", WavFormatPayload({})}}), kWaveErrChunkNotFound},
      {"data cut short", cut, kWaveErrDataCut},
      {"data size beyond the file", withDataSize(0xFFFFFFF0u), kWaveErrDataCut},
  };
  for (const Case& c : cases) {
    WaveFile w;
    // Starts with old data, so the checks below show that a failed parse clears it.
    w.data = {1};
    EXPECT_EQ(ParseWaveFile(c.bytes, w), c.code) << c.name;
    EXPECT_TRUE(w.data.empty()) << c.name;
    EXPECT_EQ(w.format.nChannels, 0) << c.name;
  }
}

TEST(WavReader, FilesThatCannotBeLoadedAreTraced) {
  ScratchDir dir;
  TraceCapture trace(dir);
  WaveFile w;
  EXPECT_EQ(LoadWaveFile(dir.File("absent.wav"), w), kWaveErrCannotOpen);
  // A proper RIFF header of another kind: the file opens but does not parse, and it is traced as
  // missing just like the absent one.
  const std::string bad = dir.Write("bad.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '});
  EXPECT_EQ(LoadWaveFile(bad, w), kWaveErrNotWave);
  EXPECT_TRUE(trace.Has("missing " + dir.File("absent.wav")));
  EXPECT_TRUE(trace.Has("missing " + bad));
  const std::string good = dir.Write("good.wav", EncodeWav({}, kSamples));
  EXPECT_EQ(LoadWaveFile(good, w), kWaveOk);
  EXPECT_EQ(w.data, kSamples);
}

}  // namespace
