// Small fixtures for the shell's tests: a temporary folder, and a headless
// host whose message boxes are answered from a list and written to a trace.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "platform/system.h"

namespace shelltest {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-shell-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Starts the host headless for the life of the object; the trace goes to a
// file of its own so that a test can read the message boxes shown.
class HeadlessHost {
 public:
  explicit HeadlessHost(const std::string& answers = std::string()) {
    plat::Settings s;
    s.headless = true;
    s.answers = answers;
    s.homeDir = folder_.Path();
    s.tracePath = folder_ / "trace.txt";
    plat::System::Get().Start(s);
  }
  ~HeadlessHost() { plat::System::Get().Stop(); }

  std::vector<std::string> TraceLines() const {
    std::ifstream in(folder_ / "trace.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  TempFolder folder_;
};

}  // namespace shelltest
