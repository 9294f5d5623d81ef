// The whole process's CPU in a real window under Xvfb, 10 s at a time: a
// still start screen and a full-screen video, each beside the X server's own
// CPU, and beside an idle X server measured in the same run. Needs Xvfb;
// the program is started on its own display (Xvfb -displayfd), full screen
// at 1280 x 1024.
//
//   build/bench_window_cpu_bench [--binary=PATH]   (PATH: another build of the program)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/child_process.h"
#include "demodata/avi_writer.h"

namespace {

constexpr int kMeasureSeconds = 10;
std::string g_binary = VELMORA_BINARY;

struct Xserver {
  pid_t pid = -1;
  std::string display;
};

Xserver StartXvfb() {
  int fds[2];
  Xserver x;
  if (pipe(fds) != 0) return x;
  const std::string fd = std::to_string(fds[1]);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char buf[32] = {};
  const ssize_t n = read(fds[0], buf, sizeof buf - 1);
  close(fds[0]);
  if (n <= 0) return x;
  x.pid = pid;
  x.display = ":" + std::string(buf, size_t(n)).substr(0, std::strcspn(buf, "\n"));
  return x;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
}

// The generated tree, with a first intro video long enough to measure.
const std::string& Tree() {
  static const std::string tree = [] {
    const std::string t = "/tmp/velmora-window-bench-tree";
    const std::string cmd = std::string(VELMORA_DEMODATA_BINARY) + " " + t + " >/dev/null";
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "cannot generate the tree\n");
    const std::vector<uint8_t> avi = EncodeAvi(MakeDemoVideo(640, 480, kMeasureSeconds + 6, "logo"));
    std::ofstream(t + "/avi/logo.avi", std::ios::binary)
        .write(reinterpret_cast<const char*>(avi.data()), std::streamsize(avi.size()));
    // Past the intro videos, the tour stopped by a click: the start screen stands still.
    std::ofstream(t + "/still.script") << "wait 500\nclick 5 5\nwait 500\nclick 5 5\nwait 500\nclick 5 5\n"
                                          "wait 2500\nclick 5 5\nwait 1500\n";
    return t;
  }();
  return tree;
}

struct Measured {
  double programPercent = 0;
  double serverPercent = 0;
};

// Starts the program on a fresh X server, lets it settle, then measures.
Measured MeasureProgram(const std::vector<std::string>& env, int settleMs) {
  Measured m;
  Xserver x = StartXvfb();
  if (x.pid < 0) return m;
  std::vector<std::string> all = {"DISPLAY=" + x.display, "VELMORA_DATA=" + Tree(),
                                  "VELMORA_HOME=/tmp/velmora-window-bench-home", "SDL_AUDIODRIVER=dummy"};
  all.insert(all.end(), env.begin(), env.end());
  const pid_t program = benchproc::Spawn({g_binary}, all, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  const long long p0 = benchproc::CpuTicks(program);
  const long long x0 = benchproc::CpuTicks(x.pid);
  std::this_thread::sleep_for(std::chrono::seconds(kMeasureSeconds));
  const long long p1 = benchproc::CpuTicks(program);
  const long long x1 = benchproc::CpuTicks(x.pid);
  const double ticks = double(sysconf(_SC_CLK_TCK)) * kMeasureSeconds;
  m.programPercent = 100.0 * double(p1 - p0) / ticks;
  m.serverPercent = 100.0 * double(x1 - x0) / ticks;
  Stop(program);
  Stop(x.pid);
  return m;
}

void Report(benchmark::State& state, const Measured& m) {
  state.counters["program_cpu_percent"] = m.programPercent;
  state.counters["xvfb_cpu_percent"] = m.serverPercent;
}

void BM_IdleXvfb(benchmark::State& state) {
  Measured m;
  for (auto _ : state) {
    Xserver x = StartXvfb();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long long x0 = benchproc::CpuTicks(x.pid);
    std::this_thread::sleep_for(std::chrono::seconds(kMeasureSeconds));
    m.serverPercent =
        100.0 * double(benchproc::CpuTicks(x.pid) - x0) / (double(sysconf(_SC_CLK_TCK)) * kMeasureSeconds);
    Stop(x.pid);
  }
  Report(state, m);
}

void BM_StillStartScreen(benchmark::State& state) {
  Measured m;
  for (auto _ : state) m = MeasureProgram({"VELMORA_SCRIPT=" + Tree() + "/still.script"}, 9000);
  Report(state, m);
}

void BM_FullScreenVideo(benchmark::State& state) {
  Measured m;
  for (auto _ : state) m = MeasureProgram({}, 1500);
  Report(state, m);
}

BENCHMARK(BM_IdleXvfb)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_StillStartScreen)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FullScreenVideo)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return benchproc::RunBenchmarks(argc, argv, g_binary); }
