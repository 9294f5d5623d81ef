// The run's trace: one line for each event worth checking (modes, sounds,
// videos, missing files, message boxes, printing).
#pragma once
#include <string>

namespace plat {

bool OpenTrace(const std::string& path);
void CloseTrace();
void TraceLine(const std::string& line);
void TraceMissing(const std::string& programPath);

}  // namespace plat
