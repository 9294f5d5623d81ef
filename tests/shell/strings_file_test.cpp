/*
 * Checks how the strings file is parsed into two texts and a message, and how a failure reaches
 * the user. The first test feeds bytes straight to the parser from a table and compares all three
 * results. The second puts a real file in the working folder, calls the reader and compares the
 * host's trace, which shows the message box word for word. The working folder belongs to the whole
 * process, so a guard object switches it and puts it back.
 */
#include "shell/strings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/shell/shell_test_support.h"

namespace {

// One input and its three expected results. A text found before a failure is kept: "Mode=abc"
// alone gives mode "abc" together with the message about InsertCD.
struct StringsCase {
  const char* what;
  std::string file;
  std::string mode;
  std::string insert;
  std::string message;
};

std::string Repeat(char c, size_t n) { return std::string(n, c); }

const std::string kNone;

// The rules these rows pin down: Mode is looked for first and InsertCD only after it. Mode's value
// ends at the line feed, while InsertCD's runs to the end of the text, line feeds included. In
// Mode's value the first backslash and the character after it become two carriage returns.
std::vector<StringsCase> Cases() {
  // The 1000 character limit applies after CR LF has become one character. In that row "Mode=a"
  // and its line feed take 7, the filler 983 and "InsertCD=" 9, which makes 999, so just the "a"
  // of "abcdef" is left.
  return {
      {"both keys, a line break in the warning",
       "Mode = Use 256 colours.\\nThen start again.\nInsertCD = Insert the disc.\n",
       "Use 256 colours.\r\rThen start again.", "Insert the disc.\n", kNone},
      {"CR LF line endings read as LF", "Mode = a\\nb\r\nInsertCD = line one\r\nline two\r\n", "a\r\rb",
       "line one\nline two\n", kNone},
      {"no final line feed", "Mode=a\nInsertCD=b", "a", "b", kNone},
      {"spaces before the key and around = are skipped", "   Mode   =   a\n   InsertCD   =   b  ", "a", "b  ", kNone},
      {"a tab before = is not skipped", "Mode\t= a\nInsertCD = b\n", "", "", kStringsEqualsMissing},
      {"a tab after = stays in the value", "Mode =\ta\nInsertCD =\tb", "\ta", "\tb", kNone},
      {"keys inside longer words", "MyMode=abc\nNoInsertCD=def", "abc", "def", kNone},
      {"the first occurrence counts", "Mode=first\nMode=second\nInsertCD=x\nInsertCD=y", "first", "x\nInsertCD=y",
       kNone},
      {"keys are case-sensitive", "mode=a\ninsertcd=b\n", "", "", kStringsModeMissing},
      {"no Mode key", "Warning=a\nInsertCD=b\n", "", "", kStringsModeMissing},
      {"an empty file", "", "", "", kStringsModeMissing},
      {"Mode only in the last four characters", "xMode", "", "", kStringsModeMissing},
      {"no = after Mode", "Mode a\nInsertCD=b\n", "", "", kStringsEqualsMissing},
      {"InsertCD before Mode is not found", "InsertCD=x\nMode=y\n", "y", "", kStringsInsertCdMissing},
      {"Mode on the last line", "Mode=abc", "abc", "", kStringsInsertCdMissing},
      {"no = after InsertCD", "Mode=a\nInsertCD x\n", "a", "", kStringsEqualsMissing},
      {"only the first backslash", "Mode=a\\nb\\nc\nInsertCD=x", "a\r\rb\\nc", "x", kNone},
      {"a backslash at the end of the value", "Mode=abc\\\nInsertCD=x", "abc\r\r", "x", kNone},
      {"empty values", "Mode=\nInsertCD=", "", "", kNone},
      {"each value keeps 255 characters", "Mode=" + Repeat('m', 300) + "\nInsertCD=" + Repeat('i', 300),
       Repeat('m', 255), Repeat('i', 255), kNone},
      {"the first 1000 characters, counted after CR LF", "Mode=a\r\n" + Repeat('x', 983) + "InsertCD=abcdef", "a", "a",
       kNone},
      {"InsertCD past the first 1000 characters", "Mode=a\n" + Repeat('x', 1000) + "InsertCD=b", "a", "",
       kStringsInsertCdMissing},
      {"Ctrl-Z ends the text",
       "Mode=a\nInsertCD=b\x1A"
       "c",
       "a", "b", kNone},
  };
}

TEST(StringsFile, ParsesEveryCase) {
  for (const StringsCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const StringsFileTexts got = ParseStringsFile(std::vector<uint8_t>(c.file.begin(), c.file.end()));
    EXPECT_EQ(got.modeText, c.mode);
    EXPECT_EQ(got.insertDiscText, c.insert);
    EXPECT_EQ(got.message, c.message);
  }
}

// Changes the working folder for the life of the object. The old folder is stored before the
// switch, and the destructor restores it even when an assertion leaves the test early.
class InFolder {
 public:
  explicit InFolder(const std::string& path) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~InFolder() { std::filesystem::current_path(old_); }

 private:
  std::filesystem::path old_;
};

// The reader takes no path, so each case must set up VelStr.txt in the working folder first.
TEST(StringsFile, ReadFromTheWorkingFolderShowsTheMessage) {
  shelltest::TempFolder folder;
  const struct {
    const char* file;  // null: no file
    std::vector<std::string> trace;
    std::string mode;
  } cases[] = {
      // Each message word for word as the box shows it.
      {nullptr, {"missing VelStr.txt", "message Velmora | Can't find file VelStr.txt! -> ok"}, ""},
      {"Warning=a\n", {"message Velmora | Can't find \"mode\" in file VelStr.txt! -> ok"}, ""},
      {"Mode a\n", {"message Velmora | Can't find \"=\"in VelStr.txt! -> ok"}, ""},
      {"Mode=a\n", {"message Velmora | Can't find \"insertCD\" in file VelStr.txt! -> ok"}, "a"},
      {"Mode=a\nInsertCD=b\n", {}, "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "no file");
    // A new host for each case starts a new trace, so lines from an earlier case can't be counted
    // again. With no answers given, the boxes are answered "ok".
    shelltest::HeadlessHost host;
    InFolder in(folder.Path());
    // Clears what the previous case wrote; without it a case with a null file would find an old
    // one. Removing a file that isn't there is no error.
    std::filesystem::remove("VelStr.txt");
    if (c.file) shelltest::WriteText("VelStr.txt", c.file);
    const StringsFileTexts got = ReadStringsFile();
    EXPECT_EQ(host.TraceLines(), c.trace);
    EXPECT_EQ(got.modeText, c.mode);
  }
}

}  // namespace
