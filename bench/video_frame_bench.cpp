// One second of a 640 x 480, 15 frames-a-second video, full screen and as a
// step video, beside copying the same fifteen pictures (the least such a
// second can cost), measured in the same run. The full-screen play runs the
// main loop's passes every 5 ms, as a headless run makes them; the step
// video is drawn every 20 ms, as the lesson screen draws it. Besides the
// time, each reports the heap its player holds after the second
// (held_kb) and the most it held during it (peak_kb).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "demodata/avi_writer.h"
#include "demodata/bmp_writer.h"
#include "demodata/demo_palette.h"
#include "engine/avi_player.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFps = 15;
constexpr uint32_t kPassMs = 5;
constexpr uint32_t kStepDrawMs = 20;

// Two seconds, so that a second played from the start never reaches the end.
const std::string& Video() {
  static const std::string path = [] {
    std::string p = "/tmp/velmora_bench_640x480.avi";
    WriteBytes(p, EncodeAvi(MakeDemoVideo(kWidth, kHeight, 2.0, "BENCH", kFps)));
    return p;
  }();
  return path;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

// A headless host on the virtual clock, with a screen in the story colours.
struct Host {
  Host() {
    plat::Settings settings;
    settings.headless = true;
    plat::System::Get().Start(settings);
    device = plat::DisplayDevice::Create(nullptr);
    screen = device->CreateSurface(kWidth, kHeight, 1);
    back = device->CreateSurface(kWidth, kHeight, 1);
    plat::Palette* palette = device->CreatePalette(DemoPalette(DemoPaletteKind::Story));
    screen->SetPalette(palette);
    back->SetPalette(palette);
    plat::System::Get().SetPrimarySurface(screen.get());
  }
  ~Host() {
    plat::System::Get().ForgetPrimarySurface(screen.get());
    DrainEvents();
    plat::System::Get().Stop();
  }
  static void DrainEvents() {
    plat::Event e;
    while (plat::System::Get().PollEvent(e)) {
    }
  }
  std::unique_ptr<plat::DisplayDevice> device;
  std::unique_ptr<plat::Surface> screen;
  std::unique_ptr<plat::Surface> back;
};

struct HeapWatch {
  size_t base = HeapInUse();
  size_t peak = 0;
  void Sample() { peak = std::max(peak, HeapInUse()); }
  void Report(benchmark::State& state) const {
    state.counters["held_kb"] = double(HeapInUse() > base ? HeapInUse() - base : 0) / 1024.0;
    state.counters["peak_kb"] = double(peak > base ? peak - base : 0) / 1024.0;
  }
};

void FullScreenSecond(uint32_t playId, HeapWatch* watch) {
  plat::PlayVideoFrom(playId, 0);
  for (uint32_t t = 0; t < 1000; t += kPassMs) {
    plat::PumpVideo();
    plat::clock::AdvanceVirtual(kPassMs);
    if (watch) watch->Sample();
  }
}

void BM_FullScreenVideoSecond640x480(benchmark::State& state) {
  Host host;
  HeapWatch watch;
  const plat::VideoStart play = plat::PlayVideo(Video(), host.screen.get(), plat::Rect{0, 0, kWidth, kHeight});
  if (!play.opened) {
    state.SkipWithError("cannot open the video");
    return;
  }
  FullScreenSecond(play.playId, &watch);
  watch.Report(state);
  for (auto _ : state) {
    FullScreenSecond(play.playId, nullptr);
    benchmark::DoNotOptimize(host.screen->Row(240)[320]);
  }
  plat::CloseVideo(play.playId);
}
BENCHMARK(BM_FullScreenVideoSecond640x480)->Unit(benchmark::kMillisecond);

void StepSecond(CAviPlayer& player, HeapWatch* watch) {
  player.DrawFrame(0);
  for (uint32_t t = kStepDrawMs; t < 1000; t += kStepDrawMs) {
    plat::clock::AdvanceVirtual(kStepDrawMs);
    player.DrawFrame(-1);
    if (watch) watch->Sample();
  }
}

void BM_StepVideoSecond640x480(benchmark::State& state) {
  Host host;
  HeapWatch watch;
  CAviPlayer player;
  player.Init(host.device.get(), host.screen.get(), host.back.get(), 8);
  if (!player.Open(Video(), 0, 0, kWidth, kHeight, FALSE)) {
    state.SkipWithError("cannot open the video");
    return;
  }
  StepSecond(player, &watch);
  watch.Report(state);
  for (auto _ : state) {
    StepSecond(player, nullptr);
    benchmark::DoNotOptimize(host.back->Row(240)[320]);
  }
  player.Close();
}
BENCHMARK(BM_StepVideoSecond640x480)->Unit(benchmark::kMillisecond);

void BM_CopyFifteenPictures640x480(benchmark::State& state) {
  std::vector<uint8_t> pictures(size_t(kWidth) * kHeight * kFps, 7);
  std::vector<uint8_t> screen(size_t(kWidth) * kHeight);
  for (auto _ : state) {
    for (int f = 0; f < kFps; ++f) {
      std::memcpy(screen.data(), pictures.data() + size_t(f) * screen.size(), screen.size());
      benchmark::ClobberMemory();
    }
  }
}
BENCHMARK(BM_CopyFifteenPictures640x480)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
