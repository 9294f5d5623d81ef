/*
 * Writes small sprite files to a scratch folder, loads them with CSprite and compares what it
 * draws with the pixels that went in. Load reads the fields and checks the file, but a frame's
 * pixels are decoded into a shared strip only when LoadFrame or the first draw asks for them, so
 * the file must still be there at that time. The palette and the colour table hold the same
 * distinct colours, which makes an index come out of decoding unchanged. Much of the checking goes
 * through a target cleared to 255, a value that no test frame uses, so 255 means nothing was
 * drawn.
 */
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include <functional>

#include "demodata/rr_writer.h"
#include "engine/byte_reader.h"
#include "engine/surfaces.h"
#include "tests/engine/test_display.h"
#include "tests/engine/test_files.h"

namespace {

// A palette with 256 different colours and a colour table of the same
// colours, so that decoding keeps every index as it is.
plat::PaletteEntries DistinctColors(bool reversed = false) {
  // The first component alone differs in every entry, so no two colours match. Index 40 gives (40,
  // 215, 24), as 40 * 7 = 280 and 280 & 255 = 24; reversed, index 40 gets the colour of 215.
  plat::PaletteEntries e{};
  for (int i = 0; i < 256; ++i) {
    const int v = reversed ? 255 - i : i;
    e[size_t(i)] = {uint8_t(v), uint8_t(255 - v), uint8_t((v * 7) & 255)};
  }
  return e;
}

BitmapInfo TableOf(const plat::PaletteEntries& e) {
  BitmapInfo t;
  // Table entries are stored blue first, unlike the palette's.
  for (const plat::Color& c : e) t.bmiColors.push_back({c.b, c.g, c.r, 0});
  return t;
}

// A frame whose pixel at (x, y) is base + y * width + x, so every pixel
// of every frame is told apart; 0 never occurs.
RrFrameArt NumberedFrame(int w, int h, int base, int dx = 0, int dy = 0) {
  RrFrameArt f{w, h, dx, dy, {}};
  // The value is cut to a byte, so base + w * h - 1 must stay below 255: 255 is the cleared target
  // and 256 would wrap to the transparent 0.
  for (int i = 0; i < w * h; ++i) f.pixels.push_back(uint8_t(base + i));
  return f;
}

class SpriteTest : public ::testing::Test {
 protected:
  // Writing under the same name again replaces the file, which the first-draw test relies on.
  std::string Write(const RrSpriteArt& art, const std::string& name = "s.rr") {
    return dir_.Write(name, EncodeRr(art));
  }
  // The pixel that the frame's (x, y) drew on a target cleared to 255.
  static std::vector<uint8_t> Drawn(CSprite& s, int frame, int w, int h) {
    plat::Surface target(w, h);
    plat::Fill(target, nullptr, 255);
    // The final false leaves out the frame's own dx and dy, so its pixels start at the target's
    // corner.
    s.DrawFrame(&target, frame, 0, 0, false);
    std::vector<uint8_t> out;
    for (int y = 0; y < h; ++y) out.insert(out.end(), target.Row(y), target.Row(y) + w);
    return out;
  }

  ScratchDir dir_;
  // Must stay declared before display_, whose initializer reads it; members are built in order of
  // declaration.
  const plat::PaletteEntries palette_ = DistinctColors();
  TestDisplay display_{TableOf(palette_), &palette_};
  // A reference, not a copy: a change made here is seen by every later use of the display's
  // context.
  DisplayContext& dc_ = display_.dc;
};

TEST_F(SpriteTest, OneFrameLoadsFieldsAndDrawsOnFirstUse) {
  RrSpriteArt art;
  art.frames = {NumberedFrame(5, 3, 1)};
  art.frameDelay = 120;
  art.infoValue1 = 7;
  art.infoValue2 = 99;
  CSprite s;
  ASSERT_EQ(s.Load(&dc_, Write(art).c_str()), 1);
  EXPECT_EQ(s.m_nFrameCount, 1);
  EXPECT_EQ(s.m_nStripWidth, 5);
  EXPECT_EQ(s.m_nStripHeight, 3);
  EXPECT_EQ(s.m_nFrameDelay, 120);
  EXPECT_EQ(s.m_nInfoValue1, 7);
  EXPECT_EQ(s.m_nInfoValue2, 99u);
  EXPECT_EQ(s.m_nLoopFirst, 0);
  EXPECT_EQ(s.m_nLoopLast, 0);
  EXPECT_EQ(s.m_bColorKey, 1);
  EXPECT_EQ(s.m_pBitmapInfo, display_.table);
  // Load has filled the fields above, but no pixels are decoded until the draw below.
  EXPECT_FALSE(s.IsFrameLoaded(0));
  EXPECT_EQ(Drawn(s, 0, 5, 3), NumberedFrame(5, 3, 1).pixels);
  EXPECT_TRUE(s.IsFrameLoaded(0));
}

// Frames of different widths and heights, decoded out of order: each
// lands on exactly its own columns of the strip.
TEST_F(SpriteTest, EveryFrameOfALongSpriteDecodesToItsOwnPixels) {
  RrSpriteArt art;
  art.frames = {NumberedFrame(3, 4, 1), NumberedFrame(5, 2, 20), NumberedFrame(2, 3, 40), NumberedFrame(4, 4, 60),
                NumberedFrame(1, 1, 90)};
  CSprite s;
  ASSERT_EQ(s.Load(&dc_, Write(art).c_str()), 1);
  // The strip columns start at 0, 3, 8, 10 and 14, each frame right after the one before. Going
  // out of order shows that a decode needs no earlier frame and spills into no neighbour.
  for (int f : {3, 0, 4, 2, 1}) {
    const RrFrameArt& want = art.frames[size_t(f)];
    EXPECT_EQ(Drawn(s, f, want.width, want.height), want.pixels) << "frame " << f;
    EXPECT_EQ(s.Frame(f).x, f == 0 ? 0 : s.Frame(f - 1).x + s.Frame(f - 1).width);
  }
  // Decoding frame 0 again leaves frame 1's columns as they were.
  ASSERT_EQ(s.LoadFrame(0), 1);
  EXPECT_EQ(Drawn(s, 1, 5, 2), art.frames[1].pixels);
}

TEST_F(SpriteTest, FramesAreReadFromTheFileOnFirstDrawOnly) {
  RrSpriteArt art;
  art.frames = {NumberedFrame(2, 2, 1), NumberedFrame(2, 2, 10), NumberedFrame(2, 2, 20)};
  const std::string path = Write(art);
  CSprite s;
  ASSERT_EQ(s.Load(&dc_, path.c_str()), 1);
  EXPECT_EQ(Drawn(s, 0, 2, 2), art.frames[0].pixels);
  // New pixels in the file: frame 1 (not yet read) shows them, frame 0 keeps its own.
  RrSpriteArt changed = art;
  for (RrFrameArt& f : changed.frames) f = NumberedFrame(2, 2, 100);
  // Same default name, so this overwrites the file that s was loaded from. Frame 1 now reads 100
  // to 103, while frame 0 stays at 1 to 4 in the strip.
  Write(changed);
  EXPECT_EQ(Drawn(s, 1, 2, 2), changed.frames[1].pixels);
  EXPECT_EQ(Drawn(s, 0, 2, 2), art.frames[0].pixels);
  // Gone: a frame never read draws nothing and stays unmarked.
  std::remove(path.c_str());
  EXPECT_EQ(Drawn(s, 2, 2, 2), std::vector<uint8_t>(4, 255));
  EXPECT_FALSE(s.IsFrameLoaded(2));
}

TEST_F(SpriteTest, OffsetsAndColourKey) {
  RrSpriteArt art;
  RrFrameArt f = NumberedFrame(2, 2, 5, 3, 4);
  f.pixels[0] = 0;  // transparent in the top-left corner
  art.frames = {f};
  CSprite keyed;
  ASSERT_EQ(keyed.Load(&dc_, Write(art, "k.rr").c_str()), 1);
  plat::Surface target(200, 100);
  plat::Fill(target, nullptr, 255);
  // With the offsets (3, 4) applied, the frame's corner lands at column 100 + 3 = 103 and row 50 +
  // 4 = 54.
  ASSERT_EQ(keyed.DrawFrame(&target, 0, 100, 50), 1);
  EXPECT_EQ(target.Row(54)[103], 255);  // index 0 let the target show
  EXPECT_EQ(target.Row(54)[104], 6);
  EXPECT_EQ(target.Row(55)[103], 7);

  art.transparent = false;
  CSprite opaque;
  ASSERT_EQ(opaque.Load(&dc_, Write(art, "o.rr").c_str()), 1);
  EXPECT_FALSE(opaque.ApplyColorKey());
  opaque.DrawFrame(&target, 0, 0, 0, false);
  // Without the colour key, index 0 is written like any other value and replaces the 255 there.
  EXPECT_EQ(target.Row(0)[0], 0);
}

TEST_F(SpriteTest, FramesBeyond128AreDecodedOnEveryDraw) {
  RrSpriteArt art;
  for (int i = 0; i < 130; ++i) art.frames.push_back(NumberedFrame(1, 1, 1 + i));
  CSprite s;
  ASSERT_EQ(s.Load(&dc_, Write(art).c_str()), 1);
  EXPECT_EQ(s.LoadFrame(127), 1);
  EXPECT_TRUE(s.IsFrameLoaded(127));
  // A return of 0 means the frame is not kept in the strip. DrawFrame can still show it, as the
  // last check does with pixel 1 + 129 = 130.
  EXPECT_EQ(s.LoadFrame(129), 0);
  EXPECT_FALSE(s.IsFrameLoaded(129));
  EXPECT_EQ(Drawn(s, 129, 1, 1), std::vector<uint8_t>{130});
}

TEST_F(SpriteTest, OneFrameBufferDecodesEveryFrameAtColumnZero) {
  RrSpriteArt art;
  art.oneFrameBuffer = true;
  art.frames = {NumberedFrame(3, 2, 1), NumberedFrame(3, 2, 30), NumberedFrame(3, 2, 60)};
  CSprite s;
  ASSERT_EQ(s.Load(&dc_, Write(art).c_str()), 1);
  // One frame wide, not the 9 columns that three frames side by side would take.
  EXPECT_EQ(s.m_nStripWidth, 3);
  for (int f : {2, 0, 1}) {
    EXPECT_EQ(Drawn(s, f, 3, 2), art.frames[size_t(f)].pixels);
    // No frame is ever marked as loaded, since the next decode overwrites the same columns.
    EXPECT_FALSE(s.IsFrameLoaded(f));
  }
}

TEST_F(SpriteTest, KeepsTheColourTableOfItsLoad) {
  RrSpriteArt art;
  art.frames = {NumberedFrame(2, 1, 40)};
  CSprite s;
  ASSERT_EQ(s.Load(&dc_, Write(art).c_str()), 1);
  // Swapped after Load but before the first decode. Through the new table, index 40 would have the
  // colour that the palette holds at 215; the sprite still gives 40 because it holds on to the
  // table it was loaded with.
  dc_.pColorTable = std::make_shared<BitmapInfo>(TableOf(DistinctColors(true)));
  EXPECT_EQ(Drawn(s, 0, 2, 1), (std::vector<uint8_t>{40, 41}));
}

TEST_F(SpriteTest, EmptySpriteAndAbsentFramesDrawNothing) {
  CSprite empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.Frame(0).width, 0);
  EXPECT_EQ(empty.LoadFrame(0), 0);
  EXPECT_FALSE(empty.IsFrameLoaded(0));
  EXPECT_EQ(Drawn(empty, 0, 2, 2), std::vector<uint8_t>(4, 255));

  RrSpriteArt art;
  art.frames = {NumberedFrame(2, 2, 1)};
  CSprite s;
  ASSERT_EQ(s.Load(&dc_, Write(art).c_str()), 1);
  // Below the range, one past the end and far past it: each gets an all-zero frame entry instead
  // of an out-of-range read.
  for (int f : {-1, 1, 500}) {
    const SpriteFrame& e = s.Frame(f);
    EXPECT_EQ(e.x + e.width + e.height + e.dx + e.dy, 0) << f;
    EXPECT_EQ(s.LoadFrame(f), 0);
    EXPECT_EQ(Drawn(s, f, 2, 2), std::vector<uint8_t>(4, 255));
  }
}

// A file that disagrees with itself is refused whole and traced as missing.
TEST_F(SpriteTest, BadFilesLeaveTheSpriteEmpty) {
  RrSpriteArt art;
  art.frames = {NumberedFrame(4, 3, 1), NumberedFrame(2, 3, 20), NumberedFrame(3, 3, 40)};
  const std::vector<uint8_t> good = EncodeRr(art);
  const size_t block = kRrHeaderSize;
  // Position of the second entry in the frame table. The spoilers below write its width at + 2 and
  // its height at + 4.
  const size_t frame1 = block + kRrFrameTableOffset + kRrFrameEntrySize;
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> spoil;
  };
  // Each entry breaks one thing in a file that is otherwise good. The strip is 4 + 2 + 3 = 9
  // columns wide and 3 rows high, so a width of 60 or a height of 4 cannot fit.
  const Case cases[] = {
      {"magic one byte off", [](std::vector<uint8_t>& b) { b[kRrMagicOffset + 7] = 'o'; }},
      {"header cut short", [](std::vector<uint8_t>& b) { b.resize(10); }},
      {"block longer than the file", [](std::vector<uint8_t>& b) { WriteU32(b.data() + 12, 0x7FFFFFF0u); }},
      {"block end before its start", [](std::vector<uint8_t>& b) { WriteU16(b.data(), 0xFFFF); }},
      {"block too short for its frames", [&](std::vector<uint8_t>& b) { WriteU16(b.data() + block + rr::kFrameCount, 40); }},
      {"frame wider than the strip", [&](std::vector<uint8_t>& b) { WriteU16(b.data() + frame1 + 2, 60); }},
      {"frame taller than the strip", [&](std::vector<uint8_t>& b) { WriteU16(b.data() + frame1 + 4, 4); }},
      {"pixels one byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
      {"pixel offset past the end", [&](std::vector<uint8_t>& b) { WriteU16(b.data() + block, 0xFFF0); }},
      {"no strip", [&](std::vector<uint8_t>& b) { WriteU16(b.data() + block + rr::kStripHeight, 0); }},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    c.spoil(bytes);
    const std::string path = dir_.Write("bad.rr", bytes);
    // A new capture for each case, set up before Load; the path is the same every time, so an
    // older trace line must not count.
    TraceCapture trace(dir_);
    CSprite s;
    EXPECT_EQ(s.Load(&dc_, path.c_str()), 0) << c.name;
    EXPECT_TRUE(s.IsEmpty()) << c.name;
    EXPECT_EQ(s.m_nFrameCount, 0) << c.name;
    EXPECT_EQ(Drawn(s, 0, 4, 3), std::vector<uint8_t>(12, 255)) << c.name;
    EXPECT_TRUE(trace.Has("missing " + path)) << c.name;
  }
  CSprite none;
  EXPECT_EQ(none.Load(&dc_, dir_.File("absent.rr").c_str()), 0);
}

}  // namespace
