#include "demodata/tree.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "demodata/bmp_writer.h"
#include "demodata/canvas.h"
#include "platform/files.h"

bool MakeDirectories(const std::string& path) {
  std::string partial;
  size_t pos = 0;
  while (pos != std::string::npos) {
    pos = path.find('/', pos + 1);
    partial = path.substr(0, pos);
    if (partial.empty()) continue;
    if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

DemoTree::DemoTree(std::string root) : root_(std::move(root)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

std::string DemoTree::HostPath(const std::string& programPath) const {
  // Resolve the path against <root>/bin, folding "." and "..".
  std::vector<std::string> parts = {"bin"};
  const std::string host = plat::ToHostPath(programPath);
  size_t pos = 0;
  while (pos <= host.size()) {
    size_t next = host.find('/', pos);
    if (next == std::string::npos) next = host.size();
    const std::string part = host.substr(pos, next - pos);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    pos = next + 1;
  }
  std::string out = root_;
  for (const std::string& p : parts) out += "/" + p;
  return out;
}

namespace {

// The folders of `dir` below `root`, each matched ignoring case against
// what exists, as the program's names ("..\Wav\" and "..\wav\") are one
// folder on the original's file system; made where missing.
std::string MatchOrMakeFolders(const std::string& root, const std::string& dir) {
  std::string current = root;
  size_t pos = root.size() + 1;
  while (pos <= dir.size()) {
    size_t next = dir.find('/', pos);
    if (next == std::string::npos) next = dir.size();
    const std::string part = dir.substr(pos, next - pos);
    pos = next + 1;
    if (part.empty()) continue;
    auto existing = plat::FindDirectory(current + "/" + part);
    current = existing ? *existing : current + "/" + part;
    if (!existing && !MakeDirectories(current)) return {};
  }
  return current;
}

}  // namespace

bool DemoTree::Write(const std::string& programPath, const std::vector<uint8_t>& bytes) {
  std::string host = HostPath(programPath);
  const size_t slash = host.rfind('/');
  if (slash != std::string::npos && host.compare(0, root_.size(), root_) == 0) {
    const std::string folder = MatchOrMakeFolders(root_, host.substr(0, slash));
    if (!folder.empty()) host = folder + host.substr(slash);
    // Files alike: two screens may spell one name in two cases ("E-1sb.wav",
    // "e-1sb.wav"), one file on the original's file system, so one here too.
    if (auto existing = plat::FindFile(host)) host = *existing;
  }
  if ((slash != std::string::npos && !MakeDirectories(host.substr(0, host.rfind('/')))) || !WriteBytes(host, bytes)) {
    std::fprintf(stderr, "velmora-demodata: cannot write %s\n", host.c_str());
    ok_ = false;
    return false;
  }
  ++filesWritten_;
  return true;
}

bool DemoTree::WriteText(const std::string& programPath, const std::string& text) {
  return Write(programPath, std::vector<uint8_t>(text.begin(), text.end()));
}

bool DemoTree::WriteBitmap(const std::string& programPath, const Canvas& canvas) {
  return Write(programPath, canvas.EncodeBmp());
}
