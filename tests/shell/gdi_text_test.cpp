/*
 * Checks text drawing by looking at the pixels it leaves on a small 8-bit surface. The fixture
 * builds a palette in which white text and red text each have one nearest entry, so InkOf can find
 * the text by its index and return the box around it. The tests then compare that box with ranges,
 * not exact pixels. They need an installed font for Arial and are skipped without one.
 */
#include "engine/gdi_text.h"

#include <gtest/gtest.h>

#include "platform/palette.h"
#include "shell/scaled_font.h"

namespace {

// The bounds of the ink, with right and bottom one past the last pixel. The start values lie
// outside the test surfaces, so the first matching pixel sets all four sides, and a right side
// still at -1 means that nothing was found.
struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  bool Empty() const { return right < 0; }
};

Box InkOf(const plat::Surface& s, uint8_t index) {
  Box b;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (s.Row(y)[x] != index) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x + 1);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y + 1);
    }
  }
  return b;
}

class GdiTextTest : public ::testing::Test {
 protected:
  // The other entries are a grey of 200, so white (255) falls on entry 7 at 250, and a red falls
  // on entry 9. GTEST_SKIP returns before the palette and font are made, and the test body does
  // not run then, so font_ is not read unset.
  void SetUp() override {
    if (plat::ResolveFontFile("Arial", false, false).empty()) GTEST_SKIP() << "no font installed";
    entries_.fill({200, 200, 200});
    entries_[7] = {250, 250, 250};
    entries_[9] = {240, 0, 0};
    palette_ = std::make_unique<plat::Palette>(entries_);
    font_ = CreateScaledFont(BackBufferResolution(), "Arial", 200, 0, 0, true);
  }
  plat::PaletteEntries entries_{};
  std::unique_ptr<plat::Palette> palette_;
  HFONT font_;
};

TEST_F(GdiTextTest, ArialHasAFaceAndTheCountdownSize) {
  // A negative lfHeight asks for a character height, where a positive one would mean the cell
  // height.
  EXPECT_EQ(font_->logFont.lfHeight, -27);
  ASSERT_NE(font_->face, nullptr);
  EXPECT_GT(GetTextExtent(font_, "88"), 20);
  EXPECT_GT(GetAverageCharWidth(font_), 5);
  // The digits of a 27-pixel character height stand about 19 to 21 pixels tall.
  plat::Surface s(100, 60);
  s.SetPalette(palette_.get());
  DrawText(&s, font_, "8", {0, 0, 100, 60}, DT_LEFT, {255, 255, 255});
  const Box ink = InkOf(s, 7);
  EXPECT_GE(ink.bottom - ink.top, 17);
  EXPECT_LE(ink.bottom - ink.top, 23);
}

struct AlignCase {
  const char* name;
  unsigned flags;
  // Where the ink may lie, in the 300 x 100 surface, for the box (20, 10, 280, 90).
  int minLeft, maxLeft, minTop, maxTop, minRight, maxRight, minBottom, maxBottom;
};

// DT_VCENTER and DT_BOTTOM take effect only together with DT_SINGLELINE; without it the text stays
// at the top, in the same ranges as left_top. With it, the bottom case ends between 75 and 90 in a
// box that ends at 90.
TEST_F(GdiTextTest, AlignmentFollowsTheDrawTextRules) {
  const AlignCase cases[] = {
      {"left_top", DT_LEFT, 20, 24, 10, 20, 20, 280, 10, 50},
      {"centre", DT_CENTER, 100, 150, 10, 20, 150, 200, 10, 50},
      {"right", DT_RIGHT, 150, 280, 10, 20, 274, 280, 10, 50},
      {"vcentre_needs_single_line", DT_VCENTER, 20, 24, 10, 20, 20, 280, 10, 50},
      {"vcentre_single_line", DT_VCENTER | DT_SINGLELINE, 20, 24, 30, 45, 20, 280, 55, 70},
      {"bottom_single_line", DT_BOTTOM | DT_SINGLELINE, 20, 24, 50, 70, 20, 280, 75, 90},
      {"bottom_without_single_line", DT_BOTTOM, 20, 24, 10, 20, 20, 280, 10, 50},
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(c.name);
    plat::Surface s(300, 100);
    s.SetPalette(palette_.get());
    DrawText(&s, font_, "Velmora", {20, 10, 280, 90}, c.flags, {255, 255, 255});
    const Box ink = InkOf(s, 7);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, c.minLeft);
    EXPECT_LE(ink.left, c.maxLeft);
    EXPECT_GE(ink.top, c.minTop);
    EXPECT_LE(ink.top, c.maxTop);
    EXPECT_GE(ink.right, c.minRight);
    EXPECT_LE(ink.right, c.maxRight);
    EXPECT_GE(ink.bottom, c.minBottom);
    EXPECT_LE(ink.bottom, c.maxBottom);
  }
}

TEST_F(GdiTextTest, TextIsClippedToItsBoxAndTheSurfaceInTheNearestColour) {
  plat::Surface s(120, 40);
  s.SetPalette(palette_.get());
  // The text is wider than this box of 50 by 20 pixels, so the limits below hold only if the
  // drawing is cut off.
  DrawText(&s, font_, "Velmora Velmora", {10, 5, 60, 25}, DT_LEFT, {250, 10, 10});
  const Box ink = InkOf(s, 9);
  ASSERT_FALSE(ink.Empty());
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 60);
  EXPECT_GE(ink.top, 5);
  EXPECT_LE(ink.bottom, 25);
  EXPECT_TRUE(InkOf(s, 7).Empty());  // red became the nearest red, not white

  plat::Surface edge(50, 30);
  edge.SetPalette(palette_.get());
  DrawText(&edge, font_, "Velmora", {-40, -10, 200, 60}, DT_LEFT | DT_NOCLIP, {255, 255, 255});
  EXPECT_FALSE(InkOf(edge, 7).Empty());  // partly off the surface: the rest still shows
  // Without a surface or a font, DrawText draws nothing and returns 0.
  EXPECT_EQ(DrawText(nullptr, font_, "x", {0, 0, 9, 9}, 0, {}), 0);
  EXPECT_EQ(DrawText(&edge, nullptr, "x", {0, 0, 9, 9}, 0, {}), 0);
}

}  // namespace
