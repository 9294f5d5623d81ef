/*
 * Tests the surface helpers: clipped blits, clearing, loading 8-bit bitmaps and palettes, and
 * converting 24-bit rows to other depths. The blit and clear tests work on small surfaces of one
 * value and count the pixels that changed. The bitmap tests share a fixture with a display
 * context, a 256-entry colour table and an identity palette, in which table colour v sits at index
 * v + 10. A loaded picture's pixel is taken as a number into that table, then matched to the
 * palette, so the expected index is mostly the file's value plus 10.
 */
#include "engine/surfaces.h"

#include <gtest/gtest.h>

#include <cstring>

#include "demodata/bmp_writer.h"
#include "engine/bmp_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trace_capture.h"

namespace {

// The caller owns the surface. The rectangle's right and bottom are exclusive, so {0, 0, w, h}
// covers it whole.
SurfacePtr Filled(int w, int h, uint8_t value) {
  auto s = std::make_unique<plat::Surface>(w, h);
  plat::Rect all{0, 0, w, h};
  plat::Fill(*s, &all, value);
  return s;
}

int Count(const plat::Surface& s, uint8_t value) {
  int n = 0;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) n += s.Row(y)[x] == value;
  }
  return n;
}

struct BlitCase {
  const char* name;
  // The target rectangle, then the source rectangle, each as position and size.
  int x, y, w, h, sx, sy, sw, sh;
  // 1 when something was copied, 0 when the blit was refused or fell wholly outside.
  int result;
  int copied;  // pixels of the 10 x 10 target that take the source value
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const BlitCase& c, std::ostream* os) { *os << c.name; }

class BlitClippedTable : public ::testing::TestWithParam<BlitCase> {};

TEST_P(BlitClippedTable, ClipsAgainstTheTarget) {
  const BlitCase& c = GetParam();
  auto dst = Filled(10, 10, 1);
  // The source is 8 x 8, smaller than the target, so a source rectangle that ends past 8 is out of
  // range.
  auto src = Filled(8, 8, 7);
  EXPECT_EQ(BlitClipped(dst.get(), c.x, c.y, c.w, c.h, src.get(), c.sx, c.sy, c.sw, c.sh, FALSE), c.result);
  EXPECT_EQ(Count(*dst, 7), c.copied);
}

// The copied count is what clipping leaves: x = -2 with width 4 keeps 2 columns of 4 rows, 8
// pixels, and -5 with size 8 keeps 3 x 3 = 9. The target is clipped, but the source is not: 5 + 4
// = 9 runs over its 8 columns and the whole blit is refused. So is one whose two sizes differ, as
// there is no scaling.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlitClippedTable,
    ::testing::Values(BlitCase{"inside", 1, 1, 4, 4, 0, 0, 4, 4, 1, 16},
                      BlitCase{"off_left", -2, 0, 4, 4, 0, 0, 4, 4, 1, 8},
                      BlitCase{"off_top", 0, -3, 4, 4, 0, 0, 4, 4, 1, 4},
                      BlitCase{"off_right_bottom", 8, 8, 4, 4, 0, 0, 4, 4, 1, 4},
                      BlitCase{"touching_left", -4, 0, 4, 4, 0, 0, 4, 4, 0, 0},
                      BlitCase{"touching_top", 0, -4, 4, 4, 0, 0, 4, 4, 0, 0},
                      BlitCase{"at_right_edge", 10, 0, 4, 4, 0, 0, 4, 4, 0, 0},
                      BlitCase{"at_bottom_edge", 0, 10, 4, 4, 0, 0, 4, 4, 0, 0},
                      BlitCase{"scaled_width", 0, 0, 4, 4, 0, 0, 3, 4, 0, 0},
                      BlitCase{"scaled_height", 0, 0, 4, 4, 0, 0, 4, 5, 0, 0},
                      BlitCase{"source_ends_at_edge", 0, 0, 4, 4, 4, 4, 4, 4, 1, 16},
                      BlitCase{"source_one_column_over", 0, 0, 4, 4, 5, 0, 4, 4, 0, 0},
                      BlitCase{"source_one_row_over", 0, 0, 4, 4, 0, 5, 4, 4, 0, 0},
                      BlitCase{"wider_than_target", -5, -5, 8, 8, 0, 0, 8, 8, 1, 9}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BlitClipped, TakesTheSourceFromTheClippedOffset) {
  auto dst = Filled(4, 4, 0);
  plat::Surface src(4, 1);
  for (int x = 0; x < 4; ++x) src.Row(0)[x] = uint8_t(10 + x);
  // Two columns fall off the left, so the copy must start at source column 2, value 12. Starting
  // at column 0 would put 10 there.
  ASSERT_EQ(BlitClipped(dst.get(), -2, 0, 4, 1, &src, 0, 0, 4, 1, FALSE), 1);
  EXPECT_EQ(dst->Row(0)[0], 12);
  EXPECT_EQ(dst->Row(0)[1], 13);
  EXPECT_EQ(dst->Row(0)[2], 0);
}

TEST(BlitClipped, ColourKeyLeavesIndexZeroOut) {
  plat::Surface src(3, 1);
  src.Row(0)[0] = 0;
  src.Row(0)[1] = 5;
  src.Row(0)[2] = 0;
  // Setting the key on the surface is not enough; it takes effect only when the blit is also
  // called with TRUE.
  src.SetColorKey(uint8_t{0});
  for (BOOL key : {FALSE, TRUE}) {
    auto dst = Filled(3, 1, 9);
    ASSERT_EQ(BlitClipped(dst.get(), 0, 0, 3, 1, &src, 0, 0, 3, 1, key), 1);
    EXPECT_EQ(dst->Row(0)[0], key ? 9 : 0);
    EXPECT_EQ(dst->Row(0)[1], 5);
  }
  EXPECT_EQ(BlitClipped(nullptr, 0, 0, 1, 1, &src, 0, 0, 1, 1, FALSE), 0);
}

TEST(ClearSurface, FillsAndFallsBackWithoutBlitter) {
  auto s = Filled(6, 2, 3);
  // Right and bottom are exclusive: columns 1 and 2 of row 0, two pixels.
  plat::Rect r{1, 0, 3, 1};
  EXPECT_EQ(ClearSurface(s.get(), 9, &r), 1);
  EXPECT_EQ(Count(*s, 9), 2);
  EXPECT_EQ(ClearSurface(nullptr, 0, nullptr), 0);

  // Without the blitter, only a whole surface can be cleared, and only to 0; another value or a
  // rectangle returns 0.
  plat::testing::SetBlitterPresent(false);
  EXPECT_EQ(ClearSurface(s.get(), 5, nullptr), 0);  // only black can be cleared by hand
  EXPECT_EQ(Count(*s, 5), 0);
  EXPECT_EQ(ClearSurface(s.get(), 0, &r), 0);
  EXPECT_EQ(ClearSurface(s.get(), 0, nullptr), 1);
  EXPECT_EQ(Count(*s, 0), 12);
  // This switch is not part of the surface, so it must be put back for the tests that follow.
  plat::testing::SetBlitterPresent(true);
}

// The context points to the device without owning it, while the colour table is shared with it.
// Palette and table are built from the same 256 colours, which is what lets the tests predict an
// index.
class BitmapFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    device_ = plat::DisplayDevice::Create(nullptr);
    dc_.pDirectDraw = device_.get();
    dc_.nBitsPerPixel = 8;
    // A slot colour table: value v is the colour (v, 255 - v, v / 2).
    table_->bmiHeader.biBitCount = 8;
    table_->bmiColors.resize(256);
    for (int i = 0; i < 256; ++i) {
      table_->bmiColors[size_t(i)] = RgbQuad{uint8_t(i / 2), uint8_t(255 - i), uint8_t(i), 0};
    }
    plat::PaletteEntries logical{};
    for (int i = 0; i < 256; ++i) logical[size_t(i)] = table_->ColorAt(i);
    // The identity palette keeps its first and last ten entries for static colours, so only table
    // colours 0 to 235 find a place, at 10 to 245.
    palette_ = device_->CreatePalette(CreateIdentityPalette(logical));
    dc_.pPalette = palette_;
    dc_.pColorTable = table_;
  }

  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string p = dir_ / name;
    WriteBytes(p, bytes);
    return p;
  }

  static std::vector<uint8_t> Pixels(int w, int h) {
    std::vector<uint8_t> px(size_t(w) * size_t(h));
    // Values run from 20 to 119, well inside the 236 colours that the identity palette keeps.
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(20 + i % 100);
    return px;
  }

  TempDir dir_;
  std::unique_ptr<plat::DisplayDevice> device_;
  DisplayContext dc_;
  ColorTablePtr table_ = std::make_shared<BitmapInfo>();
  plat::Palette* palette_ = nullptr;
};

TEST_F(BitmapFiles, EightBitPicturesDrawThroughTheSlotColours) {
  plat::PaletteEntries fileColors{};  // the file's own colours are ignored
  struct Case {
    const char* name;
    BmpWriteOptions options;
  };
  const Case cases[] = {{"plain", {}},
                        {"zero_size_image", {0, true, 0}},
                        {"sixteen_colours", {16, false, 0}},
                        {"long_header", {0, false, 24}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto px = Pixels(5, 3);
    const std::string path = Write(std::string(c.name) + ".bmp", EncodeBmp8(5, 3, px, fileColors, c.options));
    SurfacePtr s = LoadBitmapSurface(&dc_, path);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Width(), 8);  // rounded up to four pixels
    EXPECT_EQ(s->Height(), 3);
    // Value v of the picture is table colour v, which the identity palette
    // holds at v + 10.
    EXPECT_EQ(s->Row(0)[0], px[0] + 10);
    // Row 2, column 4 is pixel 2 * 5 + 4 = 14, value 34, so index 44 is expected.
    EXPECT_EQ(s->Row(2)[4], px[14] + 10);
    // Loading writes the picture's header into the context's table. The width there is the
    // picture's true 5, not the surface's padded 8.
    EXPECT_EQ(dc_.pColorTable->bmiHeader.biWidth, 5);
  }
}

TEST_F(BitmapFiles, ColoursPastTheIdentityRangeTakeTheNearestRemainingEntry) {
  std::vector<uint8_t> px = {240, 0, 0, 0};
  const std::string path = Write("high.bmp", EncodeBmp8(1, 1, px, {}));
  SurfacePtr s = LoadBitmapSurface(&dc_, path);
  ASSERT_TRUE(s);
  const plat::Color wanted = table_->ColorAt(240);
  // Table colour 240 would belong at 250, but that is one of the static entries, so the closest
  // palette colour is taken instead.
  EXPECT_EQ(s->Row(0)[0], plat::NearestColorIndex(palette_->Entries(), wanted));
  EXPECT_NE(s->Row(0)[0], 250);
}

TEST_F(BitmapFiles, BadFilesReadAsMissing) {
  // One capture serves all cases, which works because each case writes a file of its own name.
  TraceCapture trace;
  auto good = EncodeBmp8(4, 4, Pixels(4, 4), {});
  auto notBm = good;
  notBm[0] = 'X';
  auto compressed = good;
  // The info header follows the 14-byte file header; its compression field is at + 16, and 1 is
  // run-length coding.
  compressed[14 + 16] = 1;
  auto truncated = good;
  truncated.resize(truncated.size() - 3);
  auto hugeHeader = good;
  // The header's own size field becomes 65535, far more than the file holds.
  hugeHeader[14] = 0xFF;
  hugeHeader[15] = 0xFF;
  auto tooManyColours = good;
  // The two low bytes of the colour count make 0x0101 = 257, one more than 8 bits can index.
  tooManyColours[14 + 32] = 0x01;
  tooManyColours[14 + 33] = 0x01;
  std::vector<uint8_t> rgb(4 * 4 * 3, 200);
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
      {"not_bm", notBm},          {"compressed", compressed},
      {"truncated", truncated},   {"huge_header", hugeHeader},
      {"too_many_colours", tooManyColours}, {"24_bit_on_8_bit_display", EncodeBmp24(4, 4, rgb)},
      {"empty", {}}};
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const std::string path = Write(std::string(name) + ".bmp", bytes);
    EXPECT_EQ(LoadBitmapSurface(&dc_, path), nullptr);
    EXPECT_TRUE(trace.Contains("missing " + path));
  }
  EXPECT_EQ(LoadBitmapSurface(&dc_, dir_ / "absent.bmp"), nullptr);
  EXPECT_TRUE(trace.Contains("missing " + (dir_ / "absent.bmp")));
}

TEST_F(BitmapFiles, SizeAndInfoReaders) {
  const std::string path = Write("p.bmp", EncodeBmp8(7, 2, Pixels(7, 2), {}, {16, false, 0}));
  int w = -1;
  int h = -1;
  EXPECT_TRUE(ReadBitmapSize(path, &w, &h));
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 2);
  // Reset to -1, so that a failed read that wrote to either of them would show.
  w = h = -1;
  EXPECT_FALSE(ReadBitmapSize(dir_ / "none.bmp", &w, &h));
  EXPECT_EQ(w, -1);  // untouched

  std::unique_ptr<BitmapInfo> info;
  ASSERT_TRUE(ReadBitmapInfo(path, &info));
  // The table is as long as the file's colour count says, not always 256.
  EXPECT_EQ(info->bmiColors.size(), 16u);
  EXPECT_EQ(info->bmiHeader.biClrUsed, 16u);
  std::vector<uint8_t> rgb(3 * 3, 9);
  EXPECT_FALSE(ReadBitmapInfo(Write("rgb.bmp", EncodeBmp24(3, 1, rgb)), &info));
}

TEST_F(BitmapFiles, PaletteFromBitmapKeepsTheOldOneOnFailure) {
  plat::PaletteEntries colors{};
  colors[0] = {1, 2, 3};
  colors[235] = {4, 5, 6};
  colors[236] = {7, 8, 9};
  const std::string path = Write("pal.bmp", EncodeBmp8(1, 1, {0, 0, 0, 0}, colors));
  plat::Palette* pal = palette_;
  // The return value is 0 on failure and on success alike, so the pointer is what tells them
  // apart: unchanged here, new below.
  EXPECT_EQ(LoadPaletteFromBitmap(device_.get(), dir_ / "none.bmp", &pal), 0);
  EXPECT_EQ(pal, palette_);
  EXPECT_EQ(LoadPaletteFromBitmap(device_.get(), path, &pal), 0);
  ASSERT_NE(pal, palette_);
  const auto& e = pal->Entries();
  EXPECT_EQ(e[10], (plat::Color{1, 2, 3}));
  // 235 is the last file colour with a slot, at 235 + 10 = 245.
  EXPECT_EQ(e[245], (plat::Color{4, 5, 6}));
  EXPECT_EQ(e[0], (plat::Color{0, 0, 0}));          // static black
  EXPECT_EQ(e[255], (plat::Color{255, 255, 255}));  // static white
}

TEST(Surfaces, OffscreenWidthFollowsTheDisplayDepth) {
  auto device = plat::DisplayDevice::Create(nullptr);
  DisplayContext dc;
  dc.pDirectDraw = device.get();
  // At 8 bits, 641 rounds up to a multiple of four pixels, 644; at 16 bits two pixels already fill
  // four bytes, giving 642. At 24 bits it is four pixels again, and at 32 bits or an unknown depth
  // the width stays as asked.
  const std::pair<int, int> cases[] = {{8, 644}, {16, 642}, {24, 644}, {32, 641}, {0, 641}};
  for (auto [bits, width] : cases) {
    dc.nBitsPerPixel = bits;
    auto s = CreateOffscreenSurface(&dc, 641, 3);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Width(), width) << bits;
  }
}

TEST(Surfaces, BitMasksAndConverters) {
  // 0xF800 has bits 11 to 15 set, the red field of a 5-6-5 pixel. For an empty mask both functions
  // return 0.
  EXPECT_EQ(HighestBit(0xF800), 15);
  EXPECT_EQ(LowestBit(0xF800), 11);
  EXPECT_EQ(HighestBit(0), 0);
  EXPECT_EQ(LowestBit(0), 0);

  DisplayContext dc;
  dc.wRedShift = 11;
  dc.wRedBits = 5;
  dc.wGreenShift = 5;
  dc.wGreenBits = 6;
  dc.wBlueShift = 0;
  dc.wBlueBits = 5;
  // Two rows, stored bottom-up: the top row of the picture is stored last.
  const uint8_t bits[] = {0, 0, 0, 0, 0, 0, 0, 0,   // bottom row (padded to 8 bytes)
                          255, 128, 8, 0, 0, 0, 0, 0};  // top row: blue 255, green 128, red 8
  plat::Surface s16(2, 2, 2);
  ASSERT_TRUE(CopyRows24To16(&dc, &s16, bits, 2, 2));
  const uint16_t v = uint16_t(s16.Row(0)[0] | (s16.Row(0)[1] << 8));
  // Each channel loses its low bits: red 8 >> 3 = 1, green 128 >> 2 = 32, blue 255 >> 3 = 31.
  EXPECT_EQ(v, (1 << 11) | (32 << 5) | 31);
  EXPECT_EQ(s16.Row(1)[0], 0);

  // Only the shifts change; the 5-6-5 bit counts stay set, yet the 32-bit pixel is expected to
  // hold all eight bits of each channel.
  dc.wRedShift = 16;
  dc.wGreenShift = 8;
  dc.wBlueShift = 0;
  plat::Surface s32(2, 2, 4);
  ASSERT_TRUE(CopyRows24To32(&dc, &s32, bits, 2, 2));
  uint32_t p = 0;
  std::memcpy(&p, s32.Row(0), 4);
  EXPECT_EQ(p, 0x0880FFu);
  plat::Surface s8(2, 2, 1);
  BitmapInfoHeader h;
  h.biWidth = 2;
  h.biHeight = 2;
  h.biBitCount = 24;
  dc.nBitsPerPixel = 8;
  // A 24-bit picture is refused on an 8-bit display, in line with the loader test above.
  EXPECT_FALSE(CopyBitsToSurface(&dc, &s8, &h, bits));
}

}  // namespace
