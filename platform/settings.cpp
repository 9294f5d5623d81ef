#include "platform/settings.h"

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
    if (v > 100000) return false;
    v = v * 10 + (c - '0');
  }
  if (w <= 0 || h <= 0) return false;
  out = Point{w, h};
  return true;
}

Settings Settings::FromEnvironment() {
  Settings s;
  s.dataDir = Env("VELMORA_DATA");
  s.homeDir = Env("VELMORA_HOME");
  if (s.homeDir.empty()) s.homeDir = XdgDataHome() + "/velmora";
  ParseSize(Env("VELMORA_WINDOW"), s.windowSize);
  Point screen;
  if (ParseSize(Env("VELMORA_SCREEN"), screen) && screen.x >= 640 && screen.y >= 480) s.screenSize = screen;
  s.headless = Env("VELMORA_HEADLESS") == "1";
  s.answers = Env("VELMORA_ANSWERS");
  s.scriptPath = Env("VELMORA_SCRIPT");
  s.tracePath = Env("VELMORA_TRACE");
  s.printDir = Env("VELMORA_PRINT_DIR");
  if (s.printDir.empty()) s.printDir = XdgDataHome() + "/velmora/prints";
  return s;
}

}  // namespace plat
