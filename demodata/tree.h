// The placeholder data tree being written: program paths (relative to the
// working folder "bin", with backslashes) become files under the root.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Canvas;

class DemoTree {
 public:
  explicit DemoTree(std::string root);

  const std::string& Root() const { return root_; }
  // "..\res\a.bmp" -> "<root>/res/a.bmp"; "VelStr.txt" -> "<root>/bin/VelStr.txt".
  std::string HostPath(const std::string& programPath) const;

  // Each write makes the folders it needs; false (and a note on stderr) on failure.
  bool Write(const std::string& programPath, const std::vector<uint8_t>& bytes);
  bool WriteText(const std::string& programPath, const std::string& text);
  bool WriteBitmap(const std::string& programPath, const Canvas& canvas);

  int FilesWritten() const { return filesWritten_; }
  bool Ok() const { return ok_; }

 private:
  std::string root_;
  int filesWritten_ = 0;
  bool ok_ = true;
};

// Makes every folder on the way to `path`.
bool MakeDirectories(const std::string& path);
