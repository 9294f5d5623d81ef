#include "shell/media_root.h"

#include <cctype>

#include "platform/files.h"
#include "shell/app_message.h"

std::string ParseMediaRoot(const std::vector<uint8_t>& bytes) {
  size_t pos = 0;
  while (pos < bytes.size() && std::isspace(bytes[pos])) ++pos;
  std::string root;
  while (pos < bytes.size() && !std::isspace(bytes[pos]) && root.size() < kMediaRootMax) {
    root.push_back(char(bytes[pos++]));
  }
  // A file of only blanks counts as an empty one: a lone backslash would
  // name the root of the host's filesystem.
  if (root.empty()) return "..\\";
  if (root.back() != '\\') root.push_back('\\');
  return root;
}

BOOL GetMediaRoot(std::string& root) {
  root.clear();
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(kMediaRootFile, bytes)) return FALSE;
  root = ParseMediaRoot(bytes);
  return TRUE;
}

bool WaitForMedium(const std::string& root, const std::string& promptText) {
  // Each failed look is already in the trace as the prompt that follows it,
  // so the look itself is quiet.
  while (!plat::OpenForReading(root + kMediumProbe, "rb", plat::OnMissing::Quiet)) {
    if (!AskAppMessage(promptText)) return false;
  }
  return true;
}
