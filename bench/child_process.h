// Starting the program (or any command) as a child of a benchmark, with
// settings added to the benchmark's own environment.
#pragma once
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace benchproc {

// The child's id, or -1 when it could not be started. With `quiet`, its
// output goes nowhere.
inline pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, bool quiet = false) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> envStrings(env);
  for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// What a child used by the time it ended: CPU (user and system) and its
// most memory held.
struct Usage {
  double cpuSeconds = 0;
  double peakMegabytes = 0;
};

// Starts the child and waits for its end; zeros when it could not start.
inline Usage RunToEnd(const std::vector<std::string>& args, const std::vector<std::string>& env, bool quiet = false) {
  Usage u;
  const pid_t pid = Spawn(args, env, quiet);
  if (pid < 0) return u;
  int status = 0;
  rusage r{};
  wait4(pid, &status, 0, &r);
  u.cpuSeconds = double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
  u.peakMegabytes = double(r.ru_maxrss) / 1024.0;
  return u;
}

// Runs the benchmarks, after taking `--binary=PATH` (another build of the
// program to measure) out of the arguments into `binary`.
inline int RunBenchmarks(int argc, char** argv, std::string& binary) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--binary=", 9) == 0) {
      binary = argv[i] + 9;
    } else {
      rest.push_back(argv[i]);
    }
  }
  int count = int(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// utime + stime of a living process, in clock ticks.
inline long long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string f;
  long long utime = 0;
  long long stime = 0;
  for (int i = 3; i <= 15 && fields >> f; ++i) {
    if (i == 14) utime = std::atoll(f.c_str());
    if (i == 15) stime = std::atoll(f.c_str());
  }
  return utime + stime;
}

// A memory figure of a living process's status, in megabytes: "VmHWM" (the
// most it has held in memory, shared libraries' pages included) or
// "RssAnon" (its own memory now, without the libraries' code).
inline double StatusMegabytes(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024.0;
  }
  return 0;
}

}  // namespace benchproc
