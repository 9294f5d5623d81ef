// Stands in for the C runtime's file access with Windows-style names:
// "\" separates folders, and when the exact name is absent each component
// is matched ignoring case. Only regular files open.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// Whether a failed open is an event for the trace. An existence check that
// the program expects to fail (a disc probe, a first run without a user
// file) is not.
enum class OnMissing { Trace, Quiet };

// "..\res\a.bmp" -> "../res/a.bmp".
std::string ToHostPath(const std::string& programPath);

// The host path of an existing regular file, matching components ignoring
// case when the exact name is absent.
std::optional<std::string> FindFile(const std::string& programPath);

// The host path of an existing directory, matched the same way.
std::optional<std::string> FindDirectory(const std::string& programPath);

struct FileCloser {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// Opens for reading ("rb" or "r"). Null, traced as missing, when absent.
FilePtr OpenForReading(const std::string& programPath, const char* mode = "rb", OnMissing onMissing = OnMissing::Trace);

// Opens for writing; the folder is matched ignoring case, the file keeps
// the name as given when it does not exist yet.
FilePtr OpenForWriting(const std::string& programPath, const char* mode = "wb");

// Reads the whole file; false (traced as missing) when it cannot be read.
bool ReadWholeFile(const std::string& programPath, std::vector<uint8_t>& out, OnMissing onMissing = OnMissing::Trace);

bool FileExists(const std::string& programPath);

// Where a new file of this program path would go on the host (folder
// matched ignoring case).
std::string HostPathForWriting(const std::string& programPath);

}  // namespace plat
