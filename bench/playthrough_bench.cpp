// The whole playthrough's cost: the whole process's CPU per minute of the
// program's time and its peak memory, headless (every stage, every game
// won, on the virtual clock) beside the program standing on its start
// screen for as long; and in a real window under Xvfb (the short way, and
// the whole way with every game lost; the pointer driven from outside, real
// time), the CPU share of each stage and the X server's, beside the program
// standing on its start screen in a window. Needs Xvfb and xdotool for the
// window figures.
//
//   build/bench_playthrough_bench [--binary=PATH]   (PATH: another build of the program)
//
// The whole way in a window takes about eighteen minutes of real time;
// --benchmark_filter=-BM_WholeWayInAWindow leaves it out.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_process.h"
#include "tests/e2e/playthrough.h"
#include "tests/support/window_player.h"
#include "tests/support/xvfb.h"

namespace {

using playthrough::Games;
using playthrough::Way;

std::string g_binary = VELMORA_BINARY;

const std::string& Tree() {
  static const std::string tree = [] {
    const std::string t = "/tmp/velmora-playthrough-bench-tree";
    const std::string cmd = std::string(VELMORA_DEMODATA_BINARY) + " " + t + " >/dev/null";
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "cannot generate the tree\n");
    return t;
  }();
  return tree;
}

// The script's lines, without its shots (a child takes none).
std::vector<std::string> Lines(const std::string& script) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < script.size()) {
    const size_t end = script.find('\n', pos);
    const std::string line = script.substr(pos, end - pos);
    if (line.rfind("shot ", 0) != 0) lines.push_back(line);
    pos = end == std::string::npos ? script.size() : end + 1;
  }
  return lines;
}

// The program time a script's waits take, in minutes (its `until`s aside).
double ScriptMinutes(const std::vector<std::string>& lines) {
  long ms = 0;
  for (const auto& l : lines) {
    if (l.rfind("wait ", 0) == 0) ms += std::atol(l.c_str() + 5);
  }
  return double(ms) / 60000.0;
}

using benchproc::Usage;

// A headless run of the script to its end; `minutes`: the program time it
// took, from the clock on its trace's last line.
Usage RunHeadless(const std::vector<std::string>& lines, double* minutes = nullptr) {
  TempDir dir;
  {
    std::ofstream s(dir / "script.txt");
    for (const auto& l : lines) s << l << "\n";
  }
  const Usage u = benchproc::RunToEnd({g_binary},
                                      {"VELMORA_HEADLESS=1", "VELMORA_DATA=" + Tree(), "VELMORA_HOME=" + dir / "home",
                                       "VELMORA_PRINT_DIR=" + dir / "prints", "VELMORA_SCRIPT=" + dir / "script.txt",
                                       "VELMORA_TRACE=" + dir / "trace.txt", "VELMORA_TRACE_TIMES=1"},
                                      true);
  if (minutes) {
    std::ifstream trace(dir / "trace.txt");
    std::string line, last;
    while (std::getline(trace, line)) last = line;
    *minutes = std::atof(last.c_str()) / 60000.0;
  }
  return u;
}

void ReportHeadless(benchmark::State& state, const Usage& u, double minutes) {
  state.counters["program_min"] = minutes;
  state.counters["cpu_s"] = u.cpuSeconds;
  state.counters["cpu_s_per_program_min"] = u.cpuSeconds / minutes;
  state.counters["peak_MB"] = u.peakMegabytes;
}

void BM_PlaythroughHeadless(benchmark::State& state) {
  const auto lines = Lines(playthrough::Script(playthrough::Stages(Games::Won, Way::Whole), "/tmp/"));
  Usage u;
  double minutes = 0;
  for (auto _ : state) u = RunHeadless(lines, &minutes);
  ReportHeadless(state, u, minutes);
}

// The program time of the whole way, for the reference to stand as long.
double WholeWayMinutes() {
  static const double minutes = [] {
    double m = 0;
    RunHeadless(Lines(playthrough::Script(playthrough::Stages(Games::Won, Way::Whole), "/tmp/")), &m);
    return m;
  }();
  return minutes;
}

// The reference: as long on the start screen, doing nothing.
void BM_StartScreenHeadlessAsLong(benchmark::State& state) {
  const std::vector<std::string> lines = {"wait " + std::to_string(long(WholeWayMinutes() * 60000)), "quit"};
  Usage u;
  for (auto _ : state) u = RunHeadless(lines);
  ReportHeadless(state, u, ScriptMinutes(lines));
}

// CPU shares of one window run, in per cent of one core.
struct WindowUsage {
  double programPercent = 0;
  double busiestStagePercent = 0;
  std::string busiestStage;
  double serverPercent = 0;
  double peakMegabytes = 0;
  double peakOwnMegabytes = 0;  // the most of its own memory seen, without shared libraries' pages
};

using Clock = std::chrono::steady_clock;
double Percent(long long ticks, Clock::duration d) {
  const double seconds = std::chrono::duration<double>(d).count();
  return seconds > 0 ? 100.0 * double(ticks) / (double(sysconf(_SC_CLK_TCK)) * seconds) : 0;
}

// Plays the stages in a window, full screen on a fresh X server; an
// `until` waits up to `untilSeconds` for its line.
WindowUsage RunInAWindow(const std::vector<playthrough::Stage>& stages, int untilSeconds = 60) {
  WindowUsage u;
  TempDir dir;
  Xserver x;
  if (!x.Up()) return u;
  const std::string trace = dir / "trace.txt";
  WindowRun program(x, {{"VELMORA_DATA", Tree()}, {"VELMORA_HOME", dir / "home"}, {"VELMORA_TRACE", trace}},
                    dir / "stderr.txt", g_binary);
  const auto window = program.WaitForWindow(60);
  if (!window) return u;
  WindowPlayer player(x, *window, trace);
  const long long program0 = benchproc::CpuTicks(program.Pid());
  const long long server0 = benchproc::CpuTicks(x.Pid());
  const Clock::time_point start = Clock::now();
  for (const auto& stage : stages) {
    const long long before = benchproc::CpuTicks(program.Pid());
    const Clock::time_point from = Clock::now();
    for (const auto& line : Lines(stage.script)) {
      player.Play(
          line, [](const std::string&, const RgbImage&) {}, untilSeconds);
      u.peakMegabytes = std::max(u.peakMegabytes, benchproc::StatusMegabytes(program.Pid(), "VmHWM"));
      u.peakOwnMegabytes = std::max(u.peakOwnMegabytes, benchproc::StatusMegabytes(program.Pid(), "RssAnon"));
    }
    const long long after = benchproc::CpuTicks(program.Pid());
    const double percent = after >= before ? Percent(after - before, Clock::now() - from) : 0;
    std::fprintf(stderr, "  %-66s %5.1f %% of a core\n", stage.name.c_str(), percent);
    if (percent > u.busiestStagePercent) {
      u.busiestStagePercent = percent;
      u.busiestStage = stage.name;
    }
    // Up to the ending: the program ends itself after the ending video.
    if (&stage == &stages.back() - 1) {
      u.programPercent = Percent(after - program0, Clock::now() - start);
      u.serverPercent = Percent(benchproc::CpuTicks(x.Pid()) - server0, Clock::now() - start);
    }
  }
  program.WaitForExit(30);
  return u;
}

void ReportWindow(benchmark::State& state, const WindowUsage& u) {
  state.counters["program_cpu_percent"] = u.programPercent;
  state.counters["busiest_stage_cpu_percent"] = u.busiestStagePercent;
  state.counters["xvfb_cpu_percent"] = u.serverPercent;
  state.counters["peak_MB"] = u.peakMegabytes;
  state.counters["peak_own_MB"] = u.peakOwnMegabytes;
  if (!u.busiestStage.empty()) state.SetLabel("busiest: " + u.busiestStage);
}

void BM_PlaythroughInAWindow(benchmark::State& state) {
  WindowUsage u;
  for (auto _ : state) u = RunInAWindow(playthrough::Stages(Games::Won, Way::Short));
  ReportWindow(state, u);
}

// The whole way with every game lost (a game cannot be won blind in real
// time), every story told: about eighteen minutes.
void BM_WholeWayInAWindow(benchmark::State& state) {
  WindowUsage u;
  for (auto _ : state) u = RunInAWindow(playthrough::Stages(Games::Lost, Way::Whole), 300);
  ReportWindow(state, u);
}

// The reference: the program on its start screen in a window, 20 s.
void BM_StartScreenInAWindow(benchmark::State& state) {
  playthrough::Stage still = playthrough::StartScreen();
  still.name = "the start screen, still for 20 s";
  still.script += "move 600 20\n" + playthrough::Wait(20000);
  playthrough::Stage quit = {"quit", steps::kQuitButton + playthrough::Wait(8000), {}, ""};
  WindowUsage u;
  for (auto _ : state) u = RunInAWindow({still, quit});
  ReportWindow(state, u);
}

BENCHMARK(BM_PlaythroughHeadless)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_StartScreenHeadlessAsLong)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PlaythroughInAWindow)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_StartScreenInAWindow)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_WholeWayInAWindow)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return benchproc::RunBenchmarks(argc, argv, g_binary); }
