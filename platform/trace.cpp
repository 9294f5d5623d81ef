/*
 * Writes event lines to an optional file and, once watching is on, also keeps them in memory for
 * searching by number. One mutex covers the file and the kept lines, so lines from several threads
 * do not mix.
 */
#include "platform/trace.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/clock.h"

namespace plat {

namespace {
std::mutex g_mutex;
FILE* g_file = nullptr;
bool g_withTimes = false;
bool g_watching = false;
std::deque<std::string> g_kept;
long g_firstKept = 0;  // the number of g_kept's first line
}  // namespace

bool OpenTrace(const std::string& path, bool withTimes) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_file) std::fclose(g_file);
  g_withTimes = withTimes;
  g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
  return g_file != nullptr;
}

void CloseTrace() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
}

void TraceLine(const std::string& line) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // Kept before the file is looked at, and without time or escapes, so searches see the text as
  // passed in.
  if (g_watching) g_kept.push_back(line);
  if (!g_file) return;
  if (g_withTimes) std::fprintf(g_file, "%u ", unsigned(TimeGetTime()));
  // One event per line: a text with line breaks stays on its line.
  for (char c : line) {
    if (c == '\n') {
      std::fputs("\\n", g_file);
    } else if (c == '\r') {
      std::fputs("\\r", g_file);
    } else {
      std::fputc(c, g_file);
    }
  }
  std::fputc('\n', g_file);
  // Flushed per line, so lines already traced survive a crash of the program.
  std::fflush(g_file);
}

void TraceMissing(const std::string& programPath) { TraceLine("missing " + programPath); }

void WatchTrace() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_watching) return;
  g_watching = true;
  g_kept.clear();
  g_firstKept = 0;
}

long FindTraceLine(const std::string& beginning, long from) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // A start among forgotten lines moves up to the first one kept.
  for (long n = std::max(from, g_firstKept); n < g_firstKept + long(g_kept.size()); ++n) {
    if (g_kept[size_t(n - g_firstKept)].rfind(beginning, 0) == 0) return n;
  }
  return -1;
}

void ForgetTraceLinesBefore(long number) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // Stops when nothing is left, so a number past the end does not disturb the numbering of later
  // lines.
  while (!g_kept.empty() && g_firstKept < number) {
    g_kept.pop_front();
    ++g_firstKept;
  }
}

}  // namespace plat
