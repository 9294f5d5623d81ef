/*
 * Runs one short trace session on a virtual clock set by hand, then checks it from two sides: the
 * closed file, where each line starts with its time, and the line search, which takes the text
 * without the time.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/clock.h"
#include "platform/trace.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The times go into the file only: a script waits on the lines themselves.
TEST(Trace, LinesWithTheClockInTheFileAndWithoutItForTheScript) {
  const std::string path = ::testing::TempDir() + "velmora-trace-times.txt";
  plat::clock::UseVirtual(true);
  plat::clock::SetVirtual(1234);
  ASSERT_TRUE(plat::OpenTrace(path, true));
  plat::WatchTrace();
  plat::TraceLine("mode 3 0");
  plat::clock::SetVirtual(2000);
  plat::TraceLine("sound a.wav loop=0 music=0");
  plat::CloseTrace();
  plat::clock::UseVirtual(false);
  EXPECT_EQ(FileText(path), "1234 mode 3 0\n2000 sound a.wav loop=0 music=0\n");
  const long at = plat::FindTraceLine("sound a.wav", 0);
  EXPECT_GE(at, 1);
  // The search starts past the sound line, so the earlier mode line must not be found.
  EXPECT_EQ(plat::FindTraceLine("mode 3 0", at + 1), -1);
  std::remove(path.c_str());
}

}  // namespace
