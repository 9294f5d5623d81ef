#include "shell/strings_file.h"

#include <cstring>

#include "platform/files.h"
#include "shell/app_message.h"

namespace {

// The text as the C runtime's text mode delivers it: CR LF becomes LF, a
// Ctrl-Z ends the file; a zero byte ends the string the text is kept in.
std::string TextModeContent(const std::vector<uint8_t>& bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size() && text.size() < kStringsFileExamined; ++i) {
    const char c = char(bytes[i]);
    if (c == '\x1A' || c == '\0') break;
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text.push_back(c);
  }
  return text;
}

size_t SkipSpaces(const std::string& text, size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

// The position of `key`, trying each position from `pos` on and giving up
// once a step leaves no more characters than the key has.
bool FindKey(const std::string& text, size_t pos, const char* key, size_t& at) {
  const size_t length = std::strlen(key);
  while (text.compare(pos, length, key) != 0) {
    ++pos;
    if (pos >= text.size() || text.size() - pos <= length) return false;
  }
  at = pos;
  return true;
}

// After the key: spaces, "=", spaces. The position of the value, or npos.
size_t ValueStart(const std::string& text, size_t afterKey) {
  const size_t pos = SkipSpaces(text, afterKey);
  if (pos >= text.size() || text[pos] != '=') return std::string::npos;
  return SkipSpaces(text, pos + 1);
}

std::string ModeValue(std::string value) {
  const size_t backslash = value.find('\\');
  if (backslash == std::string::npos) return value;
  // The backslash and the character after it ("\n") become a line break
  // of the message box.
  return value.replace(backslash, 2, "\r\r");
}

}  // namespace

StringsFileTexts ParseStringsFile(const std::vector<uint8_t>& bytes) {
  StringsFileTexts out;
  const std::string text = TextModeContent(bytes);
  size_t at = 0;
  if (!FindKey(text, SkipSpaces(text, 0), "Mode", at)) {
    out.message = kStringsModeMissing;
    return out;
  }
  size_t value = ValueStart(text, at + 4);
  if (value == std::string::npos) {
    out.message = kStringsEqualsMissing;
    return out;
  }
  const size_t lineEnd = std::min(text.find('\n', value), text.size());
  out.modeText = ModeValue(text.substr(value, std::min(lineEnd - value, kStringsValueMax)));

  if (lineEnd >= text.size() || !FindKey(text, SkipSpaces(text, lineEnd + 1), "InsertCD", at)) {
    out.message = kStringsInsertCdMissing;
    return out;
  }
  value = ValueStart(text, at + 8);
  if (value == std::string::npos) {
    out.message = kStringsEqualsMissing;
    return out;
  }
  out.insertDiscText = text.substr(value, kStringsValueMax);
  return out;
}

StringsFileTexts ReadStringsFile() {
  std::vector<uint8_t> bytes;
  StringsFileTexts out;
  if (!plat::ReadWholeFile(kStringsFileName, bytes)) {
    out.message = kStringsFileMissing;
  } else {
    out = ParseStringsFile(bytes);
  }
  if (!out.message.empty()) ShowAppMessage(out.message);
  return out;
}
