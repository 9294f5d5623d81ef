// The frame's hot paths: the back buffer composed with clipped blits, and
// the 8-bit screen turned into 32-bit pixels for the window. Each beside a
// memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/surfaces.h"

namespace {

SurfacePtr Pattern(int w, int h) {
  auto s = std::make_unique<plat::Surface>(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) s->Row(y)[x] = uint8_t((x * 7 + y * 3) % 5 == 0 ? 0 : (x + y) % 251);
  }
  s->SetColorKey(uint8_t{0});
  return s;
}

void BM_Memcpy640x480(benchmark::State& state) {
  std::vector<uint8_t> a(640 * 480, 1);
  std::vector<uint8_t> b(640 * 480);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(a.size()));
}
BENCHMARK(BM_Memcpy640x480);

// The same bytes, one 640-byte row at a time, as a blit moves them.
void BM_MemcpyRows640x480(benchmark::State& state) {
  std::vector<uint8_t> a(640 * 480, 1);
  std::vector<uint8_t> b(640 * 480);
  for (auto _ : state) {
    for (int y = 0; y < 480; ++y) std::memcpy(b.data() + y * 640, a.data() + y * 640, 640);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(a.size()));
}
BENCHMARK(BM_MemcpyRows640x480);

void BM_BlitClipped640x480(benchmark::State& state) {
  const bool keyed = state.range(0) != 0;
  auto src = Pattern(640, 480);
  auto dst = Pattern(640, 480);
  for (auto _ : state) {
    BlitClipped(dst.get(), 0, 0, 640, 480, src.get(), 0, 0, 640, 480, keyed ? TRUE : FALSE);
    benchmark::DoNotOptimize(dst->Pixels());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * 640 * 480);
}
BENCHMARK(BM_BlitClipped640x480)->Arg(0)->Arg(1);

void BM_Memcpy640x480x32(benchmark::State& state) {
  std::vector<uint32_t> a(640 * 480, 1);
  std::vector<uint32_t> b(640 * 480);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memcpy640x480x32);

// The presenter's conversion: each index through a 256-entry table.
void BM_Present8To32(benchmark::State& state) {
  auto src = Pattern(640, 480);
  std::vector<uint32_t> out(640 * 480);
  uint32_t table[256];
  for (int i = 0; i < 256; ++i) table[i] = 0xFF000000u | uint32_t(i * 0x010101);
  for (auto _ : state) {
    for (int y = 0; y < 480; ++y) {
      const uint8_t* row = src->Row(y);
      uint32_t* o = out.data() + y * 640;
      for (int x = 0; x < 640; ++x) o[x] = table[row[x]];
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Present8To32);

}  // namespace

BENCHMARK_MAIN();
