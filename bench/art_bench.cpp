// The generator's hot path: a 640 x 480 picture of sky, hills and figures
// quantised into the story palette, once from nothing and once over its
// quantised backdrop (as a video frame is); beside a copy of the picture's
// 32-bit pixels as the yardstick.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "demodata/art/art.h"

namespace {

art::Picture Backdrop() {
  art::Picture pic(640, 480);
  art::Landscape l;
  l.horizon = 300;
  l.groundY = 400;
  art::DrawLandscape(pic, l);
  return pic;
}

art::Picture Frame(const art::Picture& backdrop) {
  art::Picture pic(640, 480);
  art::Paste(pic, backdrop, 0, 0);
  art::DrawFigure(pic, art::kFox, {100, 300, 100, 100});
  art::DrawFigure(pic, art::kGoose, {400, 280, 120, 120});
  art::DrawText(pic, {0, 20, 640, 60}, "Velmora", art::TitleStyle(40));
  return pic;
}

void BM_CopyPixels640x480(benchmark::State& state) {
  art::Picture pic = Frame(Backdrop());
  std::vector<uint32_t> out(640 * 480);
  for (auto _ : state) {
    cairo_surface_flush(pic.Surface());
    std::memcpy(out.data(), cairo_image_surface_get_data(pic.Surface()), out.size() * 4);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyPixels640x480);

void BM_Quantise640x480(benchmark::State& state) {
  art::Picture pic = Frame(Backdrop());
  const art::PaletteTarget target = art::ArtTarget(DemoPaletteKind::Story, false);
  for (auto _ : state) benchmark::DoNotOptimize(art::Quantise(pic, target));
}
BENCHMARK(BM_Quantise640x480);

void BM_QuantiseOverBackdrop640x480(benchmark::State& state) {
  art::Picture backdrop = Backdrop();
  art::Picture pic = Frame(backdrop);
  const art::PaletteTarget target = art::ArtTarget(DemoPaletteKind::Story, false);
  const std::vector<uint8_t> base = art::Quantise(backdrop, target);
  for (auto _ : state) benchmark::DoNotOptimize(art::QuantiseOver(pic, backdrop, base, 0, target));
}
BENCHMARK(BM_QuantiseOverBackdrop640x480);

}  // namespace

BENCHMARK_MAIN();
