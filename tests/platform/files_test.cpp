/*
 * Builds small trees on disk and looks them up through Windows-style names, with backslashes and a
 * different case. It covers finding files and folders, opening for reading with or without a
 * trace, and creating files. Each test makes its own TempDir, so the names it looks up there are
 * the ones it made.
 */
#include "platform/files.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/support/trace_capture.h"

namespace {

// The assertion returns from this helper alone, which must be void for that; the calling test runs
// on.
void Touch(const std::string& p) {
  FILE* f = std::fopen(p.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("x", f);
  std::fclose(f);
}

TEST(Files, WindowsNamesMapToTheTree) {
  TempDir dir;
  ::mkdir((dir / "Res").c_str(), 0755);
  ::mkdir((dir / "Res/Hawk").c_str(), 0755);
  Touch(dir / "Res/Hawk/Scene01.BMP");
  ::mkdir((dir / "Res/Hawk/dir.bmp").c_str(), 0755);
  const std::string base = dir.Path();

  EXPECT_EQ(plat::ToHostPath("..\\res\\hawk\\a.bmp"), "../res/hawk/a.bmp");
  struct Case {
    std::string path;
    bool found;
  };
  const Case cases[] = {
      {base + "\\Res\\Hawk\\Scene01.BMP", true},  // exact
      {base + "\\res\\hawk\\scene01.bmp", true},  // each part ignoring case
      {base + "/RES/HAWK/SCENE01.bmp", true},
      {base + "\\res\\hawk\\scene02.bmp", false},
      {base + "\\res\\hawk\\dir.bmp", false},     // a folder is not a file
      {base + "\\res", false},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::FindFile(c.path).has_value(), c.found) << c.path;
  // The result carries the spelling found on disk, not the one asked for.
  EXPECT_EQ(*plat::FindFile(base + "\\res\\hawk\\scene01.bmp"), base + "/Res/Hawk/Scene01.BMP");
  EXPECT_TRUE(plat::FindDirectory(base + "\\res\\HAWK").has_value());
}

TEST(Files, MissingOpensAreTracedUnlessExpected) {
  TraceCapture trace;
  TempDir dir;
  EXPECT_EQ(plat::OpenForReading(dir / "none.txt"), nullptr);
  EXPECT_EQ(plat::OpenForReading(dir / "quiet.txt", "rb", plat::OnMissing::Quiet), nullptr);
  EXPECT_TRUE(trace.Contains("missing " + (dir / "none.txt")));
  EXPECT_FALSE(trace.Contains("missing " + (dir / "quiet.txt")));
}

TEST(Files, WritingMatchesTheFolderAndKeepsTheNewName) {
  TempDir dir;
  ::mkdir((dir / "Home").c_str(), 0755);
  {
    plat::FilePtr f = plat::OpenForWriting(dir.Path() + "\\home\\New.ini");
    ASSERT_NE(f, nullptr);
  }
  struct stat st {};
  // stat gets the exact spelling: home was matched to the existing Home, while New.ini, which did
  // not exist yet, keeps its case as given.
  EXPECT_EQ(::stat((dir / "Home/New.ini").c_str(), &st), 0);
  std::vector<uint8_t> bytes;
  // An empty file counts as read: true, with no bytes.
  EXPECT_TRUE(plat::ReadWholeFile(dir.Path() + "\\HOME\\new.ini", bytes));
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
