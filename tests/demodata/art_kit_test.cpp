/*
 * Tests the art kit by painting small pictures in memory and checking the result. Most checks
 * first pass the picture through Quantise, which gives one palette index per pixel, row by row, so
 * they judge what the palette can show; the mirror and text tests read the painted pixels
 * directly. Expected values are computed in the test or taken from a second drawing, not from
 * stored images, so a new drawing style can pass while these relations hold.
 */
#include <gtest/gtest.h>

#include <set>

#include "demodata/art/art.h"
#include "engine/surfaces.h"
#include "platform/palette.h"

namespace {

using namespace art;

std::set<uint8_t> Used(const std::vector<uint8_t>& indices) { return {indices.begin(), indices.end()}; }

TEST(Quantiser, EachColourMapsToItsNearestArtEntry) {
  const PaletteTarget target = ArtTarget(DemoPaletteKind::Story);
  const plat::PaletteEntries& p = *target.colours;
  const Colour probes[] = {Rgb(0, 0, 0),     Rgb(255, 255, 255), Rgb(96, 170, 70),   Rgb(13, 200, 77),
                           Rgb(250, 128, 3), Rgb(128, 0, 0),     Rgb(192, 192, 192), Rgb(1, 2, 250)};
  for (const Colour& c : probes) {
    int best = 1;
    int bestD = 1 << 30;
    for (int i = kFirstArtColor; i <= kLastArtColor; ++i) {
      const int d = (p[size_t(i)].r - c.r) * (p[size_t(i)].r - c.r) + (p[size_t(i)].g - c.g) * (p[size_t(i)].g - c.g) +
                    (p[size_t(i)].b - c.b) * (p[size_t(i)].b - c.b);
      // The strict comparison keeps the lowest index on a tie, so NearestEntry must settle ties
      // the same way.
      if (d < bestD) bestD = d, best = i;
    }
    EXPECT_EQ(NearestEntry(target, c), best) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    // A flat field of the colour is that entry alone: only gradients dither.
    Picture flat(8, 8);
    Fill(flat, c);
    EXPECT_EQ(Used(Quantise(flat, target)), std::set<uint8_t>{uint8_t(best)});
  }
  // A sweep of the colour cube, undithered: every pixel its nearest entry.
  Picture sweep(64, 64);
  // The fixed seed gives the same 4096 colours on every run.
  art::Random rnd(3);
  std::vector<Colour> colours;
  for (int i = 0; i < 64 * 64; ++i) {
    const Colour c = Rgb(uint8_t(rnd.Next()), uint8_t(rnd.Next()), uint8_t(rnd.Next()));
    colours.push_back(c);
    // One pixel per colour, in the order of the indices: i = 130 lands at column 2, row 2.
    FillBox(sweep, {double(i % 64), double(i / 64), 1, 1}, c);
  }
  const std::vector<uint8_t> swept = Quantise(sweep, target, Dither::None);
  // ASSERT stops at the first wrong pixel instead of reporting thousands.
  for (size_t i = 0; i < colours.size(); ++i) ASSERT_EQ(swept[i], NearestEntry(target, colours[i])) << i;
}

TEST(Quantiser, ArtNeverUsesTheTransparentOrTheStaticColours) {
  for (DemoPaletteKind kind : {DemoPaletteKind::Story, DemoPaletteKind::Interface}) {
    // Everything at once: a rainbow, black and white, figures, and a
    // corner left clear.
    Picture pic(256, 96);
    for (int x = 0; x < 256; ++x) {
      // The blue value wraps at 256, so x = 40 gives 280 - 256 = 24 and blue sweeps its range
      // several times across the picture.
      VerticalGradient(pic, {double(x), 0, 1, 64}, Rgb(uint8_t(x), uint8_t(255 - x), uint8_t(x * 7)), Rgb(0, 0, 0));
    }
    FillBox(pic, {0, 64, 128, 16}, Rgb(0, 0, 0));
    FillBox(pic, {128, 64, 128, 16}, Rgb(255, 255, 255));
    DrawFigure(pic, kFox, {0, 0, 64, 64});
    DrawText(pic, {64, 0, 192, 40}, "Velmora", TitleStyle(30));
    const std::vector<uint8_t> indices = Quantise(pic, ArtTarget(kind));
    // Row 95 is the last one. Rows 80 to 95 are never painted, and unpainted pixels must come out
    // as entry 0.
    for (int x = 0; x < 256; ++x) EXPECT_EQ(indices[size_t(95) * 256 + size_t(x)], 0) << "clear corner, x " << x;
    // On the screen, file entry k shows at k + 10 when nothing else is nearer.
    const plat::PaletteEntries screen = CreateIdentityPalette(DemoPalette(kind));
    for (uint8_t i : Used(indices)) {
      if (i == 0) continue;
      EXPECT_GE(i, kFirstArtColor);
      EXPECT_LE(i, kLastArtColor);
      const uint8_t shown = plat::NearestColorIndex(screen, DemoPalette(kind)[i]);
      // A round trip through the screen's palette: it fails if a static colour or another entry
      // lies nearer than the entry's own slot.
      EXPECT_EQ(shown, i + 10) << "entry " << int(i);
    }
    // And the transparent entry stays the screen's key colour.
    EXPECT_EQ(plat::NearestColorIndex(screen, DemoPalette(kind)[0]), 0);
  }
}

TEST(Quantiser, DitheredGradientsUseNeighbouringEntriesOnly) {
  const PaletteTarget target = ArtTarget(DemoPaletteKind::Story);
  const plat::PaletteEntries& p = *target.colours;
  // Two neighbouring shades of the sky: a gradient between them dithers
  // over those two and nothing else, and its mean follows the blend.
  const uint8_t a = NearestEntry(target, kSkyTop);
  // Relies on the palette holding the sky's shades next to each other in order.
  const uint8_t b = uint8_t(a + 1);
  const Colour ca{p[a].r, p[a].g, p[a].b};
  const Colour cb{p[b].r, p[b].g, p[b].b};
  Picture pic(64, 16);
  // Dividing by 63 makes column 0 exactly the first shade and column 63 exactly the second, which
  // the two exact checks below need.
  for (int x = 0; x < 64; ++x) FillBox(pic, {double(x), 0, 1, 16}, Mix(ca, cb, x / 63.0));
  const std::vector<uint8_t> out = Quantise(pic, target);
  EXPECT_EQ(out[0], a);
  EXPECT_EQ(out[63], b);
  EXPECT_GE(Used(out).size(), 2u);
  // Share of the second shade in columns x0 up to but not including x1, over all 16 rows.
  // Averaging a block evens out the dither pattern: 64 of the 256 pixels in a 16-column block give
  // 0.25.
  auto shareOfB = [&](int x0, int x1) {
    int n = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = x0; x < x1; ++x) n += out[size_t(y) * 64 + size_t(x)] == b;
    }
    return double(n) / ((x1 - x0) * 16);
  };
  EXPECT_LT(shareOfB(0, 16), shareOfB(24, 40));
  EXPECT_LT(shareOfB(24, 40), shareOfB(48, 64));
  // A sky over its whole height: every pixel lands on an entry close to
  // its own colour (entries farther apart are never mixed).
  Picture sky(32, 240);
  DrawSky(sky);
  const std::vector<uint8_t> skyOut = Quantise(sky, target);
  for (int y = 0; y < 240; y += 7) {
    const Colour c = sky.At(0, y);
    for (int x = 0; x < 32; ++x) {
      const plat::Color& got = p[skyOut[size_t(y) * 32 + size_t(x)]];
      const int d = (got.r - c.r) * (got.r - c.r) + (got.g - c.g) * (got.g - c.g) + (got.b - c.b) * (got.b - c.b);
      // A squared distance, so no root is needed: 32 off in each channel gives 3072 and passes the
      // limit of 3136, while 33 off gives 3267 and fails.
      EXPECT_LE(d, 56 * 56) << "row " << y;
    }
  }
  // Without the dither a gradient is in bands of single entries.
  const std::vector<uint8_t> banded = Quantise(pic, target, Dither::None);
  // Compares the top row with the bottom one; the gradient runs sideways, so without dither a
  // column has one colour.
  for (int x = 0; x < 64; ++x) EXPECT_EQ(banded[size_t(x)], banded[size_t(15) * 64 + size_t(x)]);
}

TEST(Figures, EveryFrameOfEveryClipDiffersFromTheOneBefore) {
  for (bool plain : {false, true}) {
    ForcePlainFigures(plain);
    for (Motion m : {Motion::Idle, Motion::Walk, Motion::Jump, Motion::Talk, Motion::Fly, Motion::Wave}) {
      for (int frames : {2, 4, 8}) {
        const std::vector<Picture> pics = FigureFrames(kGoose, 60, 60, Clip(m, frames, frames == 4));
        ASSERT_EQ(pics.size(), size_t(frames));
        for (int f = 0; f < frames; ++f) {
          const std::vector<uint8_t> a = Quantise(pics[size_t(f)], ArtTarget(DemoPaletteKind::Story));
          // The modulo compares the last frame with the first as well, so a looping clip shows no
          // picture twice in a row at the seam.
          const std::vector<uint8_t> b = Quantise(pics[size_t((f + 1) % frames)], ArtTarget(DemoPaletteKind::Story));
          EXPECT_NE(a, b) << "motion " << int(m) << " frames " << frames << " frame " << f << " plain " << plain;
          EXPECT_GT(Used(a).size(), 3u);  // a figure, not an empty frame
        }
      }
    }
  }
  // The setting outlasts this test, so it is put back for the tests that draw figures later.
  ForcePlainFigures(false);
}

TEST(Figures, AMirroredFigureIsTheOtherWayRound) {
  Picture right(40, 40);
  Picture left(40, 40);
  Pose mirrored;
  mirrored.mirror = true;
  DrawFigure(right, kGoose, {0, 0, 40, 40});
  DrawFigure(left, kGoose, {0, 0, 40, 40}, mirrored);
  int same = 0;
  for (int y = 0; y < 40; ++y) {
    // Column x is held against column 39 - x, so 0 meets 39.
    for (int x = 0; x < 40; ++x) same += right.At(x, y) == left.At(39 - x, y);
  }
  // More than 1440 of the 1600 pixels must match, which leaves room for small differences; clear
  // pixels that agree count too.
  EXPECT_GT(same, 40 * 40 * 9 / 10);
}

TEST(Widgets, AButtonsFaceLitAndPressedLooksDiffer) {
  std::vector<std::vector<uint8_t>> looks;
  for (Press state : {Press::Face, Press::Lit, Press::Pressed}) {
    Picture pic(120, 50);
    DrawButton(pic, {0, 0, 120, 50}, "STORY", state);
    // Compared after quantising, so two states whose colours fall on the same entries would count
    // as equal.
    looks.push_back(Quantise(pic, ArtTarget(DemoPaletteKind::Story)));
  }
  EXPECT_NE(looks[0], looks[1]);
  EXPECT_NE(looks[0], looks[2]);
  EXPECT_NE(looks[1], looks[2]);
}

TEST(Text, ShrinksToFitItsBoxAndStaysInIt) {
  Picture pic(100, 40);
  const double size = DrawText(pic, {10, 5, 80, 30}, "A long title that cannot fit", TitleStyle(24));
  EXPECT_LT(size, 24);
  int inked = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (pic.At(x, y).a == 0) continue;
      ++inked;
      // The box covers columns 10 to 89, and two more pixels are allowed on each side.
      EXPECT_TRUE(x >= 8 && x < 92) << x;
    }
  }
  // Without this, a picture with no text at all would pass the loop above.
  EXPECT_GT(inked, 100);
}

TEST(Scenery, ALandscapeIsTheSameForTheSameSeedAndDiffersForAnother) {
  auto draw = [](uint32_t seed) {
    Picture pic(480, 120);
    Landscape l;
    l.horizon = 70;
    l.groundY = 100;
    l.seed = seed;
    DrawLandscape(pic, l);
    return Quantise(pic, ArtTarget(DemoPaletteKind::Story));
  };
  // Two separate drawings must agree, so nothing may carry over from one call to the next.
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
}

}  // namespace
