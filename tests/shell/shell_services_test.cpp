/*
 * Checks four small shell services against results worked out by hand: the random number source,
 * the countdown counter, the font size arithmetic and the table of resource paths. The reseeding
 * generator and the countdown get their time from the test, as a fixed start function or a plain
 * argument, so nothing waits for a real clock. The countdown's table runs on one counter, so its
 * rows depend on their order, while the font rows stand alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/countdown.h"
#include "shell/random_number.h"
#include "shell/resource_paths.h"
#include "shell/scaled_font.h"

namespace {

// The same value on every call shows that the later seeds come from the growing increment and not
// from a clock that has moved on.
uint32_t FixedStart() { return 1000000000u; }

// The runtime's first result after srand(seed), worked out on its own.
int FirstRandAfterSeed(uint32_t seed) { return int(((seed * 214013u + 2531011u) >> 16) & 0x7FFF); }

TEST(RandomNumber, ReseedsFromTheStartTimeWithAGrowingIncrement) {
  ReseedingRandom random(FixedStart);
  // The gap between seeds grows by 233: first 233, then 466, 699 and 932. The third seed is thus
  // 1000000000 + 233 + 466 = 1000000699.
  const uint32_t seeds[] = {1000000000u, 1000000233u, 1000000699u, 1000001398u, 1000002330u};
  for (uint32_t seed : seeds) EXPECT_EQ(random.Next(), FirstRandAfterSeed(seed)) << seed;
}

// The games reduce the value with a remainder (2, 30, 260, 280): it must
// fill the runtime's 15 bits, no more and no fewer, and keep changing.
TEST(RandomNumber, FillsTheFifteenBitRange) {
  int lowest = 32767;
  int highest = 0;
  std::set<int> halves;
  for (int i = 0; i < 2000; ++i) {
    const int v = RandomNumber();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 32767);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    halves.insert(v % 2);
  }
  // One value in 32 falls below 1024, so 2000 even draws that all miss that band are practically
  // impossible. The upper bound works the same way.
  EXPECT_LT(lowest, 1024);
  EXPECT_GT(highest, 32767 - 1024);
  EXPECT_EQ(halves.size(), 2u);
}

TEST(Countdown, OperationsAndTheFloorAtZero) {
  CountdownCounter c;
  EXPECT_EQ(c.Value(), 1);
  const uint32_t start = 0xFFFFFC00u;  // the clock wraps during the count
  c.Apply(CountdownSet, 90, start);
  std::vector<uint32_t> lowered;
  int last = c.Value();
  // The loop tests with != because start + 3100 wraps round to 2076, which is below start. 3100 is
  // a multiple of 5, so t meets the end exactly.
  for (uint32_t t = start; t != start + 3100; t += 5) {
    c.Apply(CountdownTick, 0, t);
    if (c.Value() != last) lowered.push_back(t - start);
    last = c.Value();
  }
  // More than 1000 must pass before a tick lowers the value, and the next wait starts at that
  // tick. Hence 1005 and then 2010, not 2005.
  EXPECT_EQ(lowered, (std::vector<uint32_t>{1005, 2010, 3015}));
  EXPECT_EQ(c.Value(), 87);

  // The rows continue from 87 on the same counter. A value at or below zero is never lowered, so
  // -3 stays -3; from 100, a tick at 1100 is exactly 1000 later and does nothing, while 1101
  // lowers 5 to 4. Unknown operations return false and leave the value alone.
  const struct {
    int op;
    int value;
    uint32_t now;
    int after;
    bool applied;
  } steps[] = {
      {CountdownSet, 1, 0, 1, true},
      {CountdownDecrement, 0, 0, 0, true},
      {CountdownDecrement, 0, 0, 0, true},
      {CountdownTick, 0, 5000, 0, true},
      {CountdownSet, -3, 0, -3, true},
      {CountdownDecrement, 0, 0, -3, true},
      {CountdownTick, 0, 2000, -3, true},
      {CountdownSet, 5, 100, 5, true},
      {CountdownTick, 0, 1100, 5, true},
      {CountdownTick, 0, 1101, 4, true},
      {1, 0, 0, 4, false},
      {7, 0, 0, 4, false},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(c.Apply(s.op, s.value, s.now), s.applied);
    EXPECT_EQ(c.Value(), s.after) << "op " << s.op << " at " << s.now;
  }
}

TEST(ScaledFont, TenthsOfAPointToPixels) {
  // A point is 1/72 inch, so the size is tenths * dpi / 720, rounded and made negative: 200 * 96 /
  // 720 = 26.67 gives -27. The sign of the input makes no difference.
  const struct {
    int tenths;
    double dpi;
    int height;
  } heights[] = {{200, 96, -27}, {120, 96, -16},  {100, 96, -13}, {90, 96, -12},
                 {0, 96, 0},     {-200, 96, -27}, {200, 120, -33}};
  for (const auto& h : heights) EXPECT_EQ(ScaledFontHeight(h.tenths, h.dpi), h.height) << h.tenths << " at " << h.dpi;
  // The second argument is a width in millimetres: 1024 * 25.4 / 270 = 96.33.
  EXPECT_NEAR(DotsPerInch(1024, 270), 96.33, 0.01);
  EXPECT_EQ(ScaledFontWidth(0, 200, 96, 96, 11), 0);
  EXPECT_EQ(ScaledFontWidth(100, 200, 96, 96, 11), 6);  // 133 * 11 / 266 + 0.5
  // Height 0 would be the divisor in the quotient above, so it has to give width 0.
  EXPECT_EQ(ScaledFontWidth(100, 0, 96, 96, 11), 0);
}

TEST(ResourcePaths, TheTableAndTheExtraNames) {
  EXPECT_EQ(kResourcePaths[0].Path(), "..\\paperres\\public\\morph01.rr");
  EXPECT_EQ(kResourcePaths[kFirstSharedSpritePath + 3].Path(), "..\\paperres\\public\\menu.rr");
  EXPECT_EQ(kResourcePaths[kFirstSharedSpritePath + 4].Path(), "..\\paperres\\interface\\s4x.rr");
  EXPECT_EQ(kResourcePaths[kFirstSharedSpritePath + 12].Path(), "..\\paperres\\demo\\mouse.rr");
  EXPECT_EQ(kResourcePaths[kFirstSharedSpritePath + 16].Path(), "..\\paperres\\public\\flash.rr");
  EXPECT_EQ(kResourcePaths[kCursorBitmapPath].Path(), "..\\paperres\\public\\mouse.bmp");
  EXPECT_EQ(kResourcePaths[kStoryPaletteBitmapPath].Path(), "..\\res\\hawk\\scene01.bmp");
  EXPECT_EQ(kResourcePaths[kInterfacePaletteBitmapPath].Path(), "..\\paperres\\interface2\\background.bmp");
  EXPECT_EQ(kResourcePaths[kEditBitmapPath].Path(), "..\\paperres\\public\\cedit.bmp");
  EXPECT_EQ(kResourcePaths[VideoPathIndexForMode(-2)].Path("..\\"), "..\\avi\\logo.avi");
  EXPECT_EQ(kResourcePaths[VideoPathIndexForMode(27)].Path("D:\\"), "D:\\avi\\zende.avi");
  EXPECT_EQ(VideoPathIndexForMode(-1), 24u);
  // A mode without a video gives the entry count, one past the last index, so a caller must
  // compare before it indexes the table.
  EXPECT_EQ(VideoPathIndexForMode(3), kResourcePathCount);
  EXPECT_EQ(kStoryLoadingPicture.Path(), "..\\paperres\\public\\gloading.bmp");
  EXPECT_EQ(kInterfaceLoadingPicture.Path(), "..\\paperres\\public\\tloading.bmp");
  EXPECT_EQ(kMenuDisableSprite.Path(), "..\\res\\public\\m-disable.rr");
  EXPECT_EQ(kMenuHoverSounds[4].Path(), "..\\wav\\public\\select05.wav");
  std::set<std::string> distinct;
  for (const ResourceName& r : kResourcePaths) distinct.insert(r.Path());
  // The set drops duplicates, so equal sizes mean that no two entries share a path.
  EXPECT_EQ(distinct.size(), kResourcePathCount);
}

}  // namespace
