// A minute of the program's time, headless and scripted, from start-up
// through the intro videos to the start screen: the whole process's CPU
// time and peak memory. Beside it, the same measure of a process that
// does nothing, so the cost of starting a process shows.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_process.h"

namespace {

using benchproc::Usage;

Usage RunChild(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  return benchproc::RunToEnd(args, env);
}

const std::string& Tree() {
  static const std::string tree = [] {
    const std::string t = "/tmp/velmora-bench-tree";
    const std::string cmd = std::string(VELMORA_DEMODATA_BINARY) + " " + t + " >/dev/null";
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "cannot generate the tree\n");
    std::ofstream("/tmp/velmora-bench-script.txt") << "wait 60000\nquit\n";
    return t;
  }();
  return tree;
}

void BM_MinuteOfProgramTime(benchmark::State& state) {
  Usage u;
  for (auto _ : state) {
    u = RunChild({VELMORA_BINARY},
                 {"VELMORA_HEADLESS=1", "VELMORA_DATA=" + Tree(), "VELMORA_HOME=/tmp/velmora-bench-home",
                  "VELMORA_SCRIPT=/tmp/velmora-bench-script.txt"});
  }
  state.counters["cpu_s"] = u.cpuSeconds;
  state.counters["peak_MB"] = u.peakMegabytes;
}
BENCHMARK(BM_MinuteOfProgramTime)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_EmptyProcess(benchmark::State& state) {
  Usage u;
  for (auto _ : state) u = RunChild({"/bin/true"}, {});
  state.counters["cpu_s"] = u.cpuSeconds;
  state.counters["peak_MB"] = u.peakMegabytes;
}
BENCHMARK(BM_EmptyProcess)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
