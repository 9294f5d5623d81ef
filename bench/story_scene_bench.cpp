// One frame of the hawk scene (panorama, ambient animations, avatar and
// guide, each stepping every frame) drawn into the back buffer, beside a
// memcpy of the back buffer's bytes in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "demodata/generator.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "scenes1/first_series_scenes.h"
#include "shell/main_wnd.h"
#include "wiring/screens.h"

namespace {

// A headless main window on a generated tree, in the hawk scene.
struct SceneBench {
  SceneBench() {
    const std::string root = "/tmp/velmora-scene-bench";
    if (!GenerateDemoTree(root) || ::chdir((root + "/bin").c_str()) != 0) std::fprintf(stderr, "no tree\n");
    plat::Settings settings;
    settings.headless = true;
    settings.homeDir = root + "/home";
    plat::System::Get().Start(settings);
    plat::clock::SetVirtual(plat::clock::kStartMs);
    // The window reads its start-up files from the working folder.
    wnd = std::make_unique<CMainWnd>(VelmoraScreens());
    wnd->Create("Velmora Duriru", 128);
    Step();
    wnd->m_nScreenMode = ModeHawk;
    wnd->m_nSubMode = SubStory;
    Step();
  }
  void Step() {
    plat::clock::AdvanceVirtual(21);
    wnd->UpdateFrame();
  }
  std::unique_ptr<CMainWnd> wnd;
};

SceneBench* g_bench = nullptr;

SceneBench& Bench() {
  if (!g_bench) g_bench = new SceneBench();
  return *g_bench;
}

void BM_MemcpyBackBuffer(benchmark::State& state) {
  std::vector<uint8_t> a(640 * 480, 1);
  std::vector<uint8_t> b(640 * 480);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyBackBuffer);

void BM_HawkSceneFrame(benchmark::State& state) {
  CHawkScene& scene = *Bench().wnd->m_pHawkScene;
  if (!scene.Entered()) {
    state.SkipWithError("the hawk scene did not start");
    return;
  }
  uint32_t now = plat::TimeGetTime();
  int scroll = 0;
  for (auto _ : state) {
    // Every actor steps in every frame, and the camera stands somewhere
    // else each time.
    now += 250;
    scroll = (scroll + 37) % (kMaxScroll + 1);
    scene.m_nScrollX = scroll;
    scene.Frame(now);
    benchmark::DoNotOptimize(scene.m_pBackBuffer);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HawkSceneFrame);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_bench) {
    // The window's cursor thread ends with the window, before the process.
    g_bench->wnd->DestroyWindow();
    g_bench->wnd.reset();
    plat::System::Get().Stop();
    delete g_bench;
  }
  return 0;
}
