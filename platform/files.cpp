/*
 * Turns the program's backslash paths into host paths and opens, reads or looks up what they name.
 * Resolve walks a path component by component from the root or the current folder and lets
 * MatchInDirectory find the real spelling of each. FindFile and FindDirectory then check what kind
 * of entry it reached, and the open and read functions build on those. Nothing is cached, so every
 * call looks at the disk again.
 */
#include "platform/files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include "platform/trace.h"

namespace plat {

namespace {

bool IsRegularFile(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

// Finds `name` in `dir` ignoring case; the exact name wins.
std::optional<std::string> MatchInDirectory(const std::string& dir, const std::string& name) {
  const std::string exact = Join(dir, name);
  struct stat st {};
  if (::stat(exact.c_str(), &st) == 0) return exact;
  // An empty `dir` stands for the start of a relative path, so the current folder is scanned.
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* e = ::readdir(d)) {
    // When several entries differ only in case, the first one readdir returns wins; that order
    // belongs to the file system.
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      found = Join(dir, e->d_name);
      break;
    }
  }
  ::closedir(d);
  return found;
}

// Resolves every component; the last one only when `matchLast` (a new
// file keeps the name it is given).
std::optional<std::string> Resolve(const std::string& programPath, bool matchLast) {
  const std::string host = ToHostPath(programPath);
  if (host.empty()) return std::nullopt;
  std::vector<std::string> parts;
  size_t pos = 0;
  // Empty pieces are dropped: "a//b/" gives "a" and "b".
  while (pos <= host.size()) {
    size_t next = host.find('/', pos);
    if (next == std::string::npos) next = host.size();
    if (next > pos) parts.push_back(host.substr(pos, next - pos));
    pos = next + 1;
  }
  std::string current = host[0] == '/' ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    const bool last = i + 1 == parts.size();
    // These are joined without a look at the disk: dots need no matching, and a new file's own
    // name may not exist yet.
    if (part == "." || part == ".." || (last && !matchLast)) {
      current = Join(current, part);
      continue;
    }
    auto m = MatchInDirectory(current, part);
    if (!m) return std::nullopt;
    current = *m;
  }
  return current.empty() ? std::nullopt : std::optional<std::string>(current);
}

}  // namespace

std::string ToHostPath(const std::string& programPath) {
  std::string out = programPath;
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

std::optional<std::string> FindFile(const std::string& programPath) {
  auto p = Resolve(programPath, true);
  if (!p || !IsRegularFile(*p)) return std::nullopt;
  return p;
}

std::optional<std::string> FindDirectory(const std::string& programPath) {
  auto p = Resolve(programPath, true);
  if (!p || !IsDirectory(*p)) return std::nullopt;
  return p;
}

FilePtr OpenForReading(const std::string& programPath, const char* mode, OnMissing onMissing) {
  auto p = FindFile(programPath);
  FILE* f = p ? std::fopen(p->c_str(), mode) : nullptr;
  // Also reached when the file was found but fopen refused it.
  if (!f && onMissing == OnMissing::Trace) TraceMissing(programPath);
  return FilePtr(f);
}

std::string HostPathForWriting(const std::string& programPath) {
  // An existing file keeps its spelling on disk, so writing "SAVE.DAT" replaces "save.dat" instead
  // of adding a second file.
  if (auto existing = FindFile(programPath)) return *existing;
  auto p = Resolve(programPath, false);
  // If a folder on the way is missing, the path comes back with only its separators changed.
  return p ? *p : ToHostPath(programPath);
}

FilePtr OpenForWriting(const std::string& programPath, const char* mode) {
  const std::string host = HostPathForWriting(programPath);
  if (IsDirectory(host)) return nullptr;
  return FilePtr(std::fopen(host.c_str(), mode));
}

bool ReadWholeFile(const std::string& programPath, std::vector<uint8_t>& out, OnMissing onMissing) {
  FilePtr f = OpenForReading(programPath, "rb", onMissing);
  if (!f) return false;
  // Cleared only after a successful open, so a missing file leaves the caller's bytes alone.
  out.clear();
  uint8_t buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) out.insert(out.end(), buffer, buffer + n);
  // fread returns 0 both at the end and on an error. After an error `out` holds the bytes read so
  // far.
  return !std::ferror(f.get());
}

bool FileExists(const std::string& programPath) { return FindFile(programPath).has_value(); }

}  // namespace plat
