// One frame of the fox scene (the world's window, its figures, the walker,
// the guide, the story step and the score bars) beside the frame's own
// floor: the copy of the 640 x 480 window of the background alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "demodata/generator.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "scenes2/second_series_scenes.h"
#include "shell/main_wnd.h"
#include "tests/support/temp_dir.h"

namespace {

// A headless main window on a generated tree, with the fox scene entered.
struct FoxOnTree {
  FoxOnTree() {
    GenerateDemoTree(dir / "tree");
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd)) oldCwd = cwd;
    if (::chdir((dir / "tree/bin").c_str()) != 0) return;
    plat::Settings settings;
    settings.headless = true;
    settings.homeDir = dir / "home";
    plat::System::Get().Start(settings);
    plat::clock::SetVirtual(plat::clock::kStartMs);
    wnd = std::make_unique<CMainWnd>();
    wnd->Create("Velmora", 128);
    wnd->m_nScreenMode = 4;  // no screen: the first frame loads the shared sprites
    plat::clock::AdvanceVirtual(30);
    wnd->UpdateFrame();
    wnd->m_nScreenMode = ModeFox;
    wnd->m_currentUser.resumeX = 700;
    for (uint32_t& f : wnd->m_currentUser.foxProgress) f = 1;
    scene = std::make_unique<CFoxScene>();
    scene->Enter(wnd.get());
  }
  ~FoxOnTree() {
    scene.reset();
    wnd->DestroyWindow();
    wnd.reset();
    plat::System::Get().Stop();
    plat::clock::UseVirtual(false);
    if (!oldCwd.empty() && ::chdir(oldCwd.c_str()) != 0) return;
  }
  TempDir dir;
  std::string oldCwd;
  std::unique_ptr<CMainWnd> wnd;
  std::unique_ptr<CFoxScene> scene;
};

FoxOnTree& Fixture() {
  static FoxOnTree fixture;
  return fixture;
}

void BM_FoxSceneFrame(benchmark::State& state) {
  FoxOnTree& f = Fixture();
  for (auto _ : state) {
    plat::clock::AdvanceVirtual(25);
    f.scene->Enter(f.wnd.get());
    f.scene->Update();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FoxSceneFrame);

void BM_BackgroundWindowCopy(benchmark::State& state) {
  FoxOnTree& f = Fixture();
  for (auto _ : state) {
    BlitClipped(f.wnd->m_pBackBuffer.get(), 0, 0, 640, 480, f.scene->m_pBackground.get(), 700 - 240, 0, 640, 480,
                FALSE);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BackgroundWindowCopy);

}  // namespace

BENCHMARK_MAIN();
