// The program's settings, read once from the environment.
#pragma once
#include <string>
#include <vector>

#include "platform/types.h"

namespace plat {

struct Settings {
  std::string dataDir;         // VELMORA_DATA: the data tree; empty: the current directory is the working dir
  std::string homeDir;         // VELMORA_HOME: folder of the user file
  Point windowSize{0, 0};      // VELMORA_WINDOW: 0x0 means full screen
  Point screenSize{640, 480};  // VELMORA_SCREEN: the emulated screen
  bool headless = false;       // VELMORA_HEADLESS=1
  std::string answers;         // VELMORA_ANSWERS
  std::string scriptPath;      // VELMORA_SCRIPT
  std::string tracePath;       // VELMORA_TRACE
  bool traceTimes = false;     // VELMORA_TRACE_TIMES=1: each trace line begins with the program's clock
  std::string printDir;        // VELMORA_PRINT_DIR
  // The folder the program was started in: every relative path of a
  // setting or of a script's shot means a place under it, although the
  // program works in the data tree's bin folder.
  std::string startDir;

  // Reads the environment; every value that cannot be used is described in
  // `errors` (the program refuses to start on any of them).
  static Settings FromEnvironment(std::vector<std::string>* errors = nullptr);
};

// "640x480" -> {640, 480}; false for anything else.
bool ParseSize(const std::string& text, Point& out);

// `path` as a path from `base` when it is relative; unchanged when it is
// absolute or empty.
std::string ResolveAgainst(const std::string& base, const std::string& path);

}  // namespace plat
