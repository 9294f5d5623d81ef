#include "platform/trace.h"

#include <cstdio>
#include <mutex>

namespace plat {

namespace {
std::mutex g_mutex;
FILE* g_file = nullptr;
}  // namespace

bool OpenTrace(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_file) std::fclose(g_file);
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
  if (!g_file) return;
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
  std::fflush(g_file);
}

void TraceMissing(const std::string& programPath) { TraceLine("missing " + programPath); }

}  // namespace plat
