// Sends the trace to a file for the life of the object.
#pragma once
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/trace.h"
#include "tests/support/temp_dir.h"

class TraceCapture {
 public:
  // In a folder of its own, or in the given one.
  TraceCapture() : own_(std::make_unique<TempDir>()), path_(own_->File("trace.txt")) { plat::OpenTrace(path_); }
  explicit TraceCapture(const TempDir& dir) : path_(dir.File("trace.txt")) { plat::OpenTrace(path_); }
  ~TraceCapture() { plat::CloseTrace(); }

  std::string Text() const {
    std::ifstream in(path_);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<std::string> Lines() const {
    std::ifstream in(path_);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
  }
  bool Has(const std::string& line) const { return ("\n" + Text()).find("\n" + line + "\n") != std::string::npos; }
  bool Contains(const std::string& line) const { return Has(line); }

 private:
  std::unique_ptr<TempDir> own_;
  std::string path_;
};
