/*
 * Builds the settings from environment variables, treating an unset variable and an empty one
 * alike. FromEnvironment records the current directory first, because relative paths are joined to
 * it, and then reads the values one by one. The size and switch readers add a message to a shared
 * list instead of stopping, so one start can report several bad values. A bad value leaves its
 * setting at the default.
 */
#include "platform/settings.h"

#include <unistd.h>

#include <cstdlib>

namespace plat {

namespace {
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string XdgDataHome() {
  std::string d = Env("XDG_DATA_HOME");
  if (!d.empty()) return d;
  std::string home = Env("HOME");
  if (home.empty()) home = "/tmp";
  return home + "/.local/share";
}

// A switch: unset or "0" is off, "1" on; anything else is an error.
bool ReadSwitch(const char* name, std::vector<std::string>& errors) {
  const std::string text = Env(name);
  if (!text.empty() && text != "0" && text != "1")
    errors.push_back(std::string(name) + "=" + text + " is neither 1 nor 0");
  return text == "1";
}

std::string CurrentDirectory() {
  // getcwd writes a terminated string into the buffer, which is then cut at the first zero byte.
  // If the path does not fit or cannot be read, "." stands in for it.
  std::string buffer(4096, '\0');
  if (!::getcwd(buffer.data(), buffer.size())) return ".";
  buffer.resize(buffer.find('\0'));
  return buffer;
}

// A size setting: unset keeps `out`; a value that is not a size (or is
// below `minimum`) is an error.
void ReadSize(const char* name, Point minimum, Point& out, std::vector<std::string>& errors) {
  const std::string text = Env(name);
  if (text.empty()) return;
  Point size;
  if (!ParseSize(text, size) || size.x < minimum.x || size.y < minimum.y) {
    errors.push_back(std::string(name) + "=" + text + " is not a size of at least " + std::to_string(minimum.x) + "x" +
                     std::to_string(minimum.y) + " (write it as WIDTHxHEIGHT, for example 800x600)");
    return;
  }
  out = size;
}
}  // namespace

bool ParseSize(const std::string& text, Point& out) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  int w = 0;
  int h = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i == x) continue;
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    int& v = i < x ? w : h;
    // Checked before the multiplication, so v can reach at most 100000 * 10 + 9 = 1000009 and a
    // long run of digits cannot overflow an int. A second x fails the digit test above.
    if (v > 100000) return false;
    v = v * 10 + (c - '0');
  }
  if (w <= 0 || h <= 0) return false;
  out = Point{w, h};
  return true;
}

std::string ResolveAgainst(const std::string& base, const std::string& path) {
  // An empty path stays empty instead of becoming the base, so callers can still tell that a
  // setting was not given.
  if (path.empty() || path[0] == '/' || base.empty()) return path;
  return base.back() == '/' ? base + path : base + "/" + path;
}

Settings Settings::FromEnvironment(std::vector<std::string>* errorsOut) {
  std::vector<std::string> errors;
  Settings s;
  s.startDir = CurrentDirectory();
  auto path = [&](const char* name) { return ResolveAgainst(s.startDir, Env(name)); };
  s.dataDir = path("VELMORA_DATA");
  s.homeDir = path("VELMORA_HOME");
  if (s.homeDir.empty()) s.homeDir = XdgDataHome() + "/velmora";
  ReadSize("VELMORA_WINDOW", Point{1, 1}, s.windowSize, errors);
  ReadSize("VELMORA_SCREEN", Point{640, 480}, s.screenSize, errors);
  s.headless = ReadSwitch("VELMORA_HEADLESS", errors);
  s.answers = Env("VELMORA_ANSWERS");
  s.scriptPath = path("VELMORA_SCRIPT");
  s.tracePath = path("VELMORA_TRACE");
  s.traceTimes = ReadSwitch("VELMORA_TRACE_TIMES", errors);
  s.printDir = path("VELMORA_PRINT_DIR");
  if (s.printDir.empty()) s.printDir = XdgDataHome() + "/velmora/prints";
  if (errorsOut) *errorsOut = errors;
  return s;
}

}  // namespace plat
