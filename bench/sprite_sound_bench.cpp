// Decoding a whole 100-frame sprite beside reading the same file's bytes,
// and mixing eight looping voices beside copying as many samples.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "demodata/sprite_art.h"
#include "demodata/wav_writer.h"
#include "engine/sprite.h"
#include "engine/surfaces.h"
#include "engine/wav_reader.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "tests/engine/test_display.h"

namespace {

// Times sprite decoding and sound mixing, each against a plain read or copy of the same amount of
// data, so a result can be read as a multiple of its floor. The sprite pair shares one generated
// file, made when its path is first asked for. The sound pair shares one block length, so both
// handle equally many samples.
constexpr int kFrames = 100;
constexpr int kSide = 160;
constexpr size_t kMixFrames = plat::kSoundRate;  // one second

const std::string& SpritePath() {
  static const std::string path = [] {
    const std::string p = "/tmp/velmora-bench-sprite.rr";
    const std::vector<uint8_t> bytes = MakeDemoSprite(p, kFrames, kSide, kSide, DemoPaletteKind::Story);
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed out.
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return p;
  }();
  return path;
}

void BM_DecodeSprite100Frames(benchmark::State& state) {
  TestDisplay display;
  for (auto _ : state) {
    // A new sprite each round puts the load inside the measure and keeps frames held by an earlier
    // object from shortening it.
    CSprite s;
    s.Load(&display.dc, SpritePath().c_str());
    for (int f = 0; f < kFrames; ++f) benchmark::DoNotOptimize(s.LoadFrame(f));
  }
}
BENCHMARK(BM_DecodeSprite100Frames)->Unit(benchmark::kMillisecond);

void BM_ReadSpriteFileBytes(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  for (auto _ : state) {
    plat::ReadWholeFile(SpritePath(), bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_ReadSpriteFileBytes)->Unit(benchmark::kMillisecond);

void BM_MixEightLoopingVoices(benchmark::State& state) {
  plat::OpenSound(plat::SoundSink::Pulled);
  std::vector<plat::SoundBufferId> ids;
  for (int v = 0; v < 8; ++v) {
    // Half at the device rate, half at 22.05 kHz so the resampler runs.
    const uint32_t rate = v % 2 ? 22050 : plat::kSoundRate;
    WaveFile wav;
    ParseWaveFile(EncodeWav16(ToneSamples(220.0 * (v + 1), 700, rate, 0.1), rate), wav);
    ids.push_back(plat::CreateSoundBuffer({1, 1, rate, 2, 16}, wav.data.data(), wav.data.size()));
    // From 0 for the first voice down to -2100 for the eighth, so the voices differ in level as
    // well as pitch (220 to 1760).
    plat::SetSoundBufferVolume(ids.back(), -300 * v);
    // Looping keeps the voices sounding however many rounds the benchmark runs.
    plat::PlaySoundBuffer(ids.back(), true);
  }
  std::vector<int16_t> out(kMixFrames * plat::kSoundChannels);
  for (auto _ : state) {
    plat::MixSound(out.data(), kMixFrames);
    benchmark::DoNotOptimize(out.data());
  }
  plat::CloseSound();
}
BENCHMARK(BM_MixEightLoopingVoices)->Unit(benchmark::kMillisecond);

void BM_CopySameNumberOfSamples(benchmark::State& state) {
  std::vector<int16_t> in(kMixFrames * plat::kSoundChannels, 7);
  std::vector<int16_t> out(in.size());
  for (auto _ : state) {
    std::memcpy(out.data(), in.data(), in.size() * sizeof(int16_t));
    benchmark::DoNotOptimize(out.data());
    // Makes the compiler treat the copied samples as read; without it, repeated copies of
    // unchanged input could be dropped.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopySameNumberOfSamples)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
