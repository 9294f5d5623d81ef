#include "lessons/teach_ini.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/files.h"

namespace {

constexpr int kFieldCount = 12;
constexpr size_t kFrameTokenMax = 15;
constexpr int kMaxStepFrames = 100000;  // far above any step; keeps the sums of a lesson in range

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string Trim(const std::string& s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Whether the first characters of `s`, upper-cased, are `word`.
bool StartsWithWord(const std::string& s, const char* word) {
  size_t i = 0;
  for (; word[i]; ++i) {
    if (i >= s.size() || std::toupper(static_cast<unsigned char>(s[i])) != word[i]) return false;
  }
  return true;
}

bool EqualsNull(const std::string& s) { return s.size() == 4 && StartsWithWord(s, "NULL"); }

// The comma list: every token as written between the commas; the part
// after the last comma only when it is not empty.
std::vector<std::string> SplitCommas(const std::string& v) {
  std::vector<std::string> tokens;
  size_t start = 0;
  while (true) {
    const size_t comma = v.find(',', start);
    if (comma == std::string::npos) {
      if (start < v.size()) tokens.push_back(v.substr(start));
      return tokens;
    }
    tokens.push_back(v.substr(start, comma - start));
    start = comma + 1;
  }
}

// A decimal number at the start of `s` (leading white space skipped, a
// sign allowed, stopping at the first non-digit), within 0..limit.
int LeadingNumber(const std::string& s, size_t maxChars, int limit) {
  const std::string t = s.substr(0, maxChars);
  size_t i = 0;
  while (i < t.size() && IsBlank(t[i])) ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  long long value = 0;
  for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) {
    value = std::min<long long>(value * 10 + (t[i] - '0'), limit);
  }
  return negative ? 0 : int(value);
}

// A name stored as written when it begins with "NULL", else under `folder`.
std::string NullOrUnder(const std::string& v, const char* folder) { return BeginsWithNull(v) ? v : folder + v; }

class TeachIniReader {
 public:
  TeachIniReader(const std::string& mediaRoot, TeachLessons& lessons)
      : printFolder_(mediaRoot + kTeachPrintFolder), lessons_(lessons) {}

  void Line(const std::string& raw) {
    const std::string v = Trim(raw);
    if (v.empty() || v.compare(0, 2, "--") == 0) return;
    if (StartsWithWord(v, "[BEGIN]")) {
      inBlock_ = true;
      field_ = 0;
    } else if (StartsWithWord(v, "[END]")) {
      Close();
      ++index_;
    } else if (inBlock_ && field_ < kFieldCount) {
      if (TeachLesson* lesson = Current()) Store(*lesson, field_, v);
      ++field_;
    }
  }

  // Closes the open block, if any.
  void Close() {
    if (inBlock_) {
      if (TeachLesson* lesson = Current()) Normalise(*lesson);
    }
    inBlock_ = false;
  }

 private:
  TeachLesson* Current() { return index_ < kLessonCount ? &lessons_[size_t(index_)] : nullptr; }

  // The arrays always match the step count, whatever lines the block held.
  static void Normalise(TeachLesson& l) {
    l.stepFrames.resize(size_t(l.stepCount), 0);
    l.stepSoundPaths.resize(size_t(l.stepCount) + 1);
    l.stepPrintFiles.resize(kMaxStepPrintFiles);
  }

  void Store(TeachLesson& l, int field, const std::string& v) {
    switch (field) {
      case 0:
        l.stepTilesPath = kTeachFolder + v;
        break;
      case 1:
        l.nameSoundPath = kTeachSoundFolder + v;
        break;
      case 2: {
        l.printFile = {"NULL", "NULL"};
        const std::vector<std::string> tokens = SplitCommas(v);
        for (size_t i = 0; i < tokens.size() && i < l.printFile.size(); ++i) {
          if (!tokens[i].empty()) l.printFile[i] = printFolder_ + tokens[i];
        }
        break;
      }
      case 3:
        l.stepVideoPath = kTeachVideoFolder + v;
        break;
      case 4:
        l.stepPanelPath = kTeachFolder + v;
        break;
      case 5:
        l.endPicturesPath = NullOrUnder(v, kTeachFolder);
        break;
      case 6:
        l.endImagePath = NullOrUnder(v, kTeachFolder);
        break;
      case 7:
        l.endSoundPath = NullOrUnder(v, kTeachSoundFolder);
        break;
      case 8:
        l.stepCount = LeadingNumber(v, v.size(), kMaxLessonSteps);
        break;
      case 9: {
        l.stepFrames.assign(size_t(l.stepCount), 0);
        const std::vector<std::string> tokens = SplitCommas(v);
        for (size_t i = 0; i < tokens.size() && i < l.stepFrames.size(); ++i) {
          l.stepFrames[i] = LeadingNumber(tokens[i], kFrameTokenMax, kMaxStepFrames);
        }
        break;
      }
      case 10: {
        l.stepSoundPaths.assign(size_t(l.stepCount) + 1, std::string());
        const std::vector<std::string> tokens = SplitCommas(v);
        for (size_t i = 0; i < tokens.size() && i < l.stepSoundPaths.size(); ++i) {
          // An empty token names no sound rather than the folder itself.
          l.stepSoundPaths[i] = tokens[i].empty() || EqualsNull(tokens[i]) ? "NULL" : kTeachSoundFolder + tokens[i];
        }
        break;
      }
      case 11: {
        l.stepPrintFiles.assign(kMaxStepPrintFiles, std::string());
        const std::vector<std::string> tokens = SplitCommas(v);
        l.thumbnailsPath = tokens.empty() || tokens[0].empty() ? std::string() : kTeachFolder + tokens[0];
        for (size_t i = 1; i < tokens.size() && i <= kMaxStepPrintFiles; ++i) {
          if (!tokens[i].empty()) l.stepPrintFiles[i - 1] = printFolder_ + tokens[i];
        }
        break;
      }
      default:
        break;
    }
  }

  std::string printFolder_;
  TeachLessons& lessons_;
  int index_ = 0;
  int field_ = 0;
  bool inBlock_ = false;
};

}  // namespace

void ParseTeachIni(const std::string& text, const std::string& mediaRoot, TeachLessons& lessons) {
  TeachIniReader reader(mediaRoot, lessons);
  size_t pos = 0;
  while (pos < text.size()) {
    // As a line reader with a 512-byte buffer: up to the newline, or 511 characters.
    const size_t newline = text.find('\n', pos);
    const size_t lineEnd = newline == std::string::npos ? text.size() : newline + 1;
    const size_t take = std::min(lineEnd - pos, kTeachIniLineMax);
    reader.Line(text.substr(pos, take));
    pos += take;
  }
  reader.Close();
}

bool ReadTeachIniFile(const std::string& programPath, const std::string& mediaRoot, TeachLessons& lessons) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(programPath, bytes, plat::OnMissing::Trace)) return false;
  ParseTeachIni(std::string(bytes.begin(), bytes.end()), mediaRoot, lessons);
  return true;
}
