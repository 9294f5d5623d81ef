// Scratch folders and trace capture for the engine's file tests.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/trace.h"

class ScratchDir {
 public:
  ScratchDir() {
    char tmpl[] = "/tmp/velmora-test-XXXXXX";
    path_ = ::mkdtemp(tmpl);
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return File(name);
  }

 private:
  std::string path_;
};

// Sends the trace to a file for the life of the object.
class TraceCapture {
 public:
  explicit TraceCapture(const ScratchDir& dir) : path_(dir.File("trace.txt")) { plat::OpenTrace(path_); }
  ~TraceCapture() { plat::CloseTrace(); }
  std::string Text() const {
    std::ifstream in(path_);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Has(const std::string& line) const { return ("\n" + Text()).find("\n" + line + "\n") != std::string::npos; }

 private:
  std::string path_;
};
