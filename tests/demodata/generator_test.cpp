// The generated tree as a whole: the same bytes on every run, contact
// sheets for review, and a complete tree without the colour-emoji font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "demodata/contact_sheet.h"
#include "demodata/demo_palette.h"
#include "engine/bmp_file.h"
#include "engine/byte_reader.h"
#include "engine/sprite.h"
#include "tests/engine/test_display.h"
#include "tests/support/shared_tree.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Every file of the tree by its path below the root, with its bytes.
std::map<std::string, std::string> ReadTree(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    files[fs::relative(e.path(), root).generic_string()] =
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return files;
}

int Generate(const std::string& args) {
  return std::system((std::string(VELMORA_DEMODATA_BINARY) + " " + args + " >/dev/null 2>&1").c_str());
}

TEST(Generator, TwoRunsWriteTheSameTreeByteForByte) {
  // The run's shared tree is the first run; this one the second, asked for
  // its contact sheets too.
  TempDir dir;
  ASSERT_FALSE(testtree::Shared().empty());
  ASSERT_EQ(Generate("--sheet '" + dir / "sheets" + "' '" + dir / "a" + "'"), 0);
  int sheets = 0;
  for (const auto& e : fs::directory_iterator(dir / "sheets")) sheets += e.path().extension() == ".png";
  EXPECT_GE(sheets, 8);
  const auto a = ReadTree(dir / "a");
  const auto b = ReadTree(testtree::Shared());
  ASSERT_GT(a.size(), 80u);
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    auto other = b.find(name);
    ASSERT_NE(other, b.end()) << name;
    EXPECT_TRUE(other->second == bytes) << name << " differs between runs";
  }
}

TEST(ContactSheets, OneForEveryFolderOfArtAsWideAsTwoScreens) {
  ASSERT_FALSE(testtree::Shared().empty());
  TempDir dir;
  ASSERT_TRUE(WriteContactSheets(testtree::Shared(), dir / "sheets"));
  std::set<std::string> artFolders;
  for (const auto& [name, bytes] : ReadTree(testtree::Shared())) {
    const std::string ext = fs::path(name).extension().string();
    if (ext == ".bmp" || ext == ".rr" || ext == ".avi") {
      artFolders.insert(fs::path(name).parent_path().generic_string());
    }
  }
  EXPECT_GE(artFolders.size(), 8u);
  for (const std::string& folder : artFolders) {
    std::string sheet = folder;
    for (char& c : sheet) c = c == '/' ? '_' : c;
    std::ifstream in(dir / "sheets/" + sheet + ".png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(png.size(), 24u) << sheet;
    ASSERT_EQ(png.substr(1, 3), "PNG") << sheet;
    auto be32 = [&png](size_t at) {
      return uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 |
             uint32_t(uint8_t(png[at + 2])) << 8 | uint8_t(png[at + 3]);
    };
    EXPECT_GE(be32(16), 1330u) << sheet;  // the header's width and height
    EXPECT_GT(be32(20), 60u) << sheet;
  }
}

// The greyed look of a menu item covers it wholly: no pixel of it is the
// transparent colour, so a hovered disabled item shows no hole.
TEST(Generator, TheGreyedMenuLookHasNoSeeThroughPixel) {
  ASSERT_FALSE(testtree::Shared().empty());
  TestDisplay display;
  CSprite grey;
  ASSERT_EQ(grey.Load(&display.dc, (testtree::Shared() + "/res/public/m-disable.rr").c_str()), 1);
  ASSERT_EQ(grey.LoadFrame(0), 1);
  const SpriteFrame& f = grey.Frame(0);
  ASSERT_GT(f.width, 0);
  for (int y = 0; y < f.height; ++y) {
    for (int x = 0; x < f.width; ++x) ASSERT_NE(grey.m_pSurface->Row(y)[f.x + x], 0) << x << "," << y;
  }
}

TEST(Generator, WithoutTheEmojiFontTheTreeIsCompleteWithSimplerFiguresAndSaysSo) {
  TempDir dir;
  ASSERT_FALSE(testtree::Shared().empty());
  // A font configuration that knows only the sans fonts.
  {
    std::ofstream conf(dir / "fonts.conf");
    conf << "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>/usr/share/fonts/truetype/liberation2</dir>\n<cachedir>"
         << dir / "fontcache"
         << "</cachedir>\n</fontconfig>\n";
  }
  const std::string cmd = "FONTCONFIG_FILE='" + dir / "fonts.conf" + "' " + VELMORA_DEMODATA_BINARY + " '" +
                          dir / "plain" + "' >/dev/null 2>'" + dir / "stderr.txt" + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream err(dir / "stderr.txt");
  const std::string said((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(said.find("figures are drawn as simpler shapes"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  const auto font = ReadTree(testtree::Shared());
  const auto plain = ReadTree(dir / "plain");
  ASSERT_EQ(font.size(), plain.size());
  int differ = 0;
  for (const auto& [name, bytes] : font) {
    auto other = plain.find(name);
    ASSERT_NE(other, plain.end()) << name;
    differ += other->second != bytes;
  }
  EXPECT_GT(differ, 10);  // the figures are other shapes
}

// Every picture in one of the two palettes and every sprite keeps to the
// art's entries: none uses an entry that never reaches the screen.
TEST(Generator, EveryPictureAndSpriteKeepsToTheArtEntries) {
  ASSERT_FALSE(testtree::Shared().empty());
  int pictures = 0;
  int sprites = 0;
  for (const auto& [name, bytes] : ReadTree(testtree::Shared())) {
    const std::string ext = fs::path(name).extension().string();
    const std::vector<uint8_t> data(bytes.begin(), bytes.end());
    if (ext == ".bmp") {
      auto bmp = ParseBmp(data, BmpRead::Pixels);
      ASSERT_TRUE(bmp) << name;
      if (bmp->header.biBitCount != 8) continue;
      std::vector<plat::Color> table;
      for (const RgbQuad& q : bmp->colors) table.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue});
      bool known = false;
      for (DemoPaletteKind kind : {DemoPaletteKind::Story, DemoPaletteKind::Interface}) {
        known |= std::equal(table.begin(), table.end(), DemoPalette(kind).begin());
      }
      if (!known) continue;  // colours of its own, as the cursor's
      ++pictures;
      EXPECT_LE(*std::max_element(bmp->bits.begin(), bmp->bits.end()), kLastArtColor) << name;
    } else if (ext == ".rr") {
      ASSERT_GT(data.size(), kRrHeaderSize) << name;
      const size_t pixels = kRrHeaderSize + ReadU16(data.data() + kRrHeaderSize + rr::kPixelOffset);
      ASSERT_LE(pixels, data.size()) << name;
      ++sprites;
      EXPECT_LE(*std::max_element(data.begin() + long(pixels), data.end()), kLastArtColor) << name;
    }
  }
  EXPECT_GT(pictures, 20);
  EXPECT_GT(sprites, 20);
}

}  // namespace
