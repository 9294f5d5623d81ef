// Collects the trace lines written while it lives.
#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/trace.h"
#include "tests/support/temp_dir.h"

class TraceCapture {
 public:
  TraceCapture() { plat::OpenTrace(dir_ / "trace.txt"); }
  ~TraceCapture() { plat::CloseTrace(); }
  std::vector<std::string> Lines() const {
    std::ifstream in(dir_ / "trace.txt");
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
  }
  bool Contains(const std::string& line) const {
    for (const auto& l : Lines()) {
      if (l == line) return true;
    }
    return false;
  }

 private:
  TempDir dir_;
};
