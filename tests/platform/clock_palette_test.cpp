/*
 * Checks with fixed inputs the wrapping millisecond clock, the nearest-colour search, the seeded
 * random sequence and the parsing of sizes.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace {

TEST(Clock, ElapsedTimeIsCorrectAcrossTheWrap) {
  EXPECT_EQ(plat::ElapsedMs(5u, 0xFFFFFFF0u), 21u);
  EXPECT_EQ(plat::ElapsedMs(100u, 100u), 0u);
  plat::clock::UseVirtual(true);
  plat::clock::SetVirtual(0xFFFFFFFEu);
  const uint32_t before = plat::TimeGetTime();
  // The counter is 32 bits wide: 0xFFFFFFFE plus 25 passes zero after 2 steps and stops at 23, yet
  // the unsigned difference from before is still 25.
  plat::clock::AdvanceVirtual(25);
  EXPECT_EQ(plat::TimeGetTime(), 23u);
  EXPECT_GT(plat::ElapsedMs(plat::TimeGetTime(), before), 20u);
  plat::clock::SetVirtual(plat::clock::kStartMs);
  plat::clock::UseVirtual(false);
  // The real clock starts high too, so every program sees a wrap in time.
  EXPECT_GE(plat::TimeGetTime(), plat::clock::kStartMs);
}

TEST(Palette, NearestColourLowestIndexWinsTies) {
  plat::PaletteEntries p{};
  for (auto& c : p) c = {200, 200, 200};
  p[3] = {10, 10, 10};
  p[7] = {10, 10, 10};
  p[9] = {250, 0, 0};
  EXPECT_EQ(plat::NearestColorIndex(p, {10, 10, 10}), 3);
  EXPECT_EQ(plat::NearestColorIndex(p, {12, 9, 11}), 3);
  EXPECT_EQ(plat::NearestColorIndex(p, {255, 10, 0}), 9);
  // Grey 190 is 10 away from 200 on each channel but 180 from the dark entries, and index 0 is the
  // first of the equal greys.
  EXPECT_EQ(plat::NearestColorIndex(p, {190, 190, 190}), 0);
  const auto& sys = plat::SystemStaticColors();
  EXPECT_EQ(sys[0], (plat::Color{0, 0, 0}));
  EXPECT_EQ(sys[255], (plat::Color{255, 255, 255}));
  EXPECT_EQ(sys[249], (plat::Color{255, 0, 0}));
}

TEST(Random, MatchesTheOriginalRuntime) {
  plat::CrtSrand(1);
  EXPECT_EQ(plat::CrtRand(), 41);
  EXPECT_EQ(plat::CrtRand(), 18467);
  EXPECT_EQ(plat::CrtRand(), 6334);
}

TEST(Settings, SizesParse) {
  plat::Point p;
  EXPECT_TRUE(plat::ParseSize("800x600", p));
  EXPECT_EQ(p.x, 800);
  EXPECT_EQ(p.y, 600);
  // Among the refusals are a missing side, a letter inside a number, a zero width and a minus
  // sign.
  for (const char* bad : {"", "x", "800", "800x", "x600", "80a0x600", "0x5", "-3x4"}) {
    EXPECT_FALSE(plat::ParseSize(bad, p)) << bad;
  }
}

}  // namespace
