// A whole lesson played headless from its first step to its last, on the
// virtual clock as the program runs it (a frame every 21 ms), with the
// step video decoded, the narration mixed and the screen drawn: process
// CPU time per second of lesson time. Beside it, the same lesson page
// for the same time with nothing playing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "demodata/generator.h"
#include "lessons/teach_screen.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "shell/main_wnd.h"
#include "wiring/screens.h"

namespace {

constexpr int kLesson = 25;  // the longest lesson: eleven steps on three pages
constexpr uint32_t kFrameMs = 21;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

class LessonScreen {
 public:
  LessonScreen() {
    static const bool generated = GenerateDemoTree("/tmp/velmora-lesson-bench");
    if (!generated || ::chdir("/tmp/velmora-lesson-bench/bin") != 0) std::abort();
    plat::Settings settings;
    settings.headless = true;
    settings.homeDir = "/tmp/velmora-lesson-bench-home";
    plat::System::Get().Start(settings);
    plat::clock::SetVirtual(plat::clock::kStartMs);
    wnd_ = new CMainWnd(VelmoraScreens());
    wnd_->Create("Velmora Duriru", 128);
    wnd_->m_nScreenMode = ModeStart;
    wnd_->m_nSubMode = SubLesson;
    wnd_->m_nLessonId = kLesson;
    Frame();
  }
  ~LessonScreen() {
    wnd_->DestroyWindow();
    delete wnd_;
    plat::System::Get().Stop();
    plat::clock::UseVirtual(false);
  }
  void Frame() {
    plat::clock::AdvanceVirtual(kFrameMs);
    wnd_->UpdateFrame();
  }
  CTeachScreen& Screen() { return *wnd_->m_pTeachScreen; }

 private:
  CMainWnd* wnd_ = nullptr;
};

void Report(benchmark::State& state, double cpu, double lessonMs, int frames) {
  state.counters["cpu_ms_per_lesson_s"] = cpu * 1000.0 / (lessonMs / 1000.0);
  state.counters["lesson_s"] = lessonMs / 1000.0;
  state.counters["frames"] = frames;
}

int g_playedFrames = 0;

void BM_WholeLessonPlayed(benchmark::State& state) {
  LessonScreen screen;
  double cpu = 0;
  int frames = 0;
  for (auto _ : state) {
    screen.Screen().PlayStep(-1);
    frames = 0;
    const double start = CpuSeconds();
    while (screen.Screen().Player().Playing() && frames < 100000) {
      screen.Frame();
      ++frames;
    }
    cpu = CpuSeconds() - start;
  }
  g_playedFrames = frames;
  Report(state, cpu, double(frames) * kFrameMs, frames);
}
BENCHMARK(BM_WholeLessonPlayed)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LessonPageStill(benchmark::State& state) {
  LessonScreen screen;
  const int frames = g_playedFrames > 0 ? g_playedFrames : 1500;
  double cpu = 0;
  for (auto _ : state) {
    const double start = CpuSeconds();
    for (int i = 0; i < frames; ++i) screen.Frame();
    cpu = CpuSeconds() - start;
  }
  Report(state, cpu, double(frames) * kFrameMs, frames);
}
BENCHMARK(BM_LessonPageStill)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
