// What every fuzz target shares: the input as a byte vector, and a scratch
// file of this process's own for the readers that open files by name.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline std::vector<uint8_t> InputBytes(const uint8_t* data, size_t size) {
  return std::vector<uint8_t>(data, data + size);
}

// Writes the input to <tmp>/velmora-fuzz-<pid>-<name> and gives its path;
// each call replaces the previous contents.
inline std::string WriteScratchFile(const char* name, const uint8_t* data, size_t size) {
  static const std::string dir = [] {
    const char* t = std::getenv("TMPDIR");
    return std::string(t && *t ? t : "/tmp");
  }();
  const std::string path = dir + "/velmora-fuzz-" + std::to_string(getpid()) + "-" + name;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  return path;
}
