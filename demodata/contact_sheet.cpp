/*
 * Turns the .bmp, .rr and .avi files of a tree into one PNG per folder. WriteContactSheets groups
 * and sorts the paths, picks a decoder by extension and hands the folder's tiles to WriteSheet,
 * which places and paints them. Each decoder resolves palette indices to RGB at once, so a tile no
 * longer needs its palette or reader. A file that cannot be decoded yields no tile and does not
 * make the result false; only a failed walk or a failed PNG does.
 */
#include "demodata/contact_sheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "demodata/art/art.h"
#include "demodata/demo_palette.h"
#include "engine/bmp_file.h"
#include "engine/byte_reader.h"
#include "engine/sprite.h"
#include "platform/video.h"

namespace fs = std::filesystem;

namespace {

using namespace art;

// WriteSheet reads rgb and clear with the same index, y * width + x, so a decoder must push to
// both for every pixel.
struct Tile {
  std::string caption;
  int width = 0;
  int height = 0;
  std::vector<plat::Color> rgb;  // width * height, top row first
  std::vector<bool> clear;       // pixels that show what lies below
};

std::vector<uint8_t> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<Tile> PictureTile(const fs::path& path) {
  auto bmp = ParseBmp(ReadAll(path), BmpRead::Pixels);
  // The loop below reads one byte per pixel as a colour index, which holds only at 8 bits.
  if (!bmp || bmp->header.biBitCount != 8) return std::nullopt;
  Tile t;
  t.caption = path.filename().string();
  t.width = bmp->header.biWidth;
  t.height = std::abs(bmp->header.biHeight);
  const size_t stride = BmpRowStride(t.width, 8);
  for (int y = 0; y < t.height; ++y) {
    // Rows are taken as stored bottom first and padded to the stride: at height 180, y = 0 reads
    // stored row 179.
    const uint8_t* row = bmp->bits.data() + size_t(t.height - 1 - y) * stride;
    for (int x = 0; x < t.width; ++x) {
      // An index past a short colour table takes its last entry: with 16 colours, 200 reads entry
      // 15.
      const RgbQuad& q = bmp->colors[std::min<size_t>(row[x], bmp->colors.size() - 1)];
      t.rgb.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue});
      t.clear.push_back(false);
    }
  }
  return t;
}

// How rough the frames look under a palette: neighbouring pixels of drawn
// art are close, so the palette they were drawn for gives the smaller sum.
long Roughness(const std::vector<std::vector<uint8_t>>& frames, const std::vector<::SpriteFrame>& sizes,
               const plat::PaletteEntries& p) {
  long sum = 0;
  for (size_t f = 0; f < frames.size(); ++f) {
    const int w = sizes[f].width;
    for (size_t i = 1; i < frames[f].size(); ++i) {
      // At the start of a row the previous pixel is the end of the row above, not a neighbour; at
      // width 4 this skips i = 4, 8 and so on.
      if (int(i) % w == 0) continue;
      const plat::Color a = p[frames[f][i - 1]];
      const plat::Color b = p[frames[f][i]];
      sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
  }
  return sum;
}

std::vector<Tile> SpriteTiles(const fs::path& path) {
  const std::vector<uint8_t> bytes = ReadAll(path);
  if (bytes.size() < kRrHeaderSize) return {};
  const size_t blockStart = ReadU16(bytes.data());
  const size_t blockEnd = ReadU32(bytes.data() + kRrBlockEndOffset);
  // The block must start right after the header and end within the file. The last test also keeps
  // blockEnd - blockStart, which is unsigned, from wrapping.
  if (blockStart != kRrHeaderSize || blockEnd > bytes.size() || blockEnd < blockStart) return {};
  auto info = ParseSpriteInfo(bytes.data() + blockStart, blockEnd - blockStart, bytes.size());
  if (!info) return {};
  // Frames follow one another, each column by column from its bottom pixel.
  std::vector<std::vector<uint8_t>> frames;
  // The pixel offset counts from the end of the header. `at` then runs on through all frames
  // without a reset, so their order matters.
  size_t at = kRrHeaderSize + info->pixelOffset;
  for (const ::SpriteFrame& f : info->frames) {
    std::vector<uint8_t> px(size_t(f.width) * f.height, 0);
    for (int col = 0; col < f.width; ++col) {
      // A frame 2 wide and 3 high fills px at 4, 2, 0, then 5, 3, 1, which turns the columns into
      // rows from the top. If the file ends early, the remaining pixels stay 0.
      for (int row = f.height - 1; row >= 0 && at < bytes.size(); --row) px[size_t(row) * f.width + col] = bytes[at++];
    }
    frames.push_back(std::move(px));
  }
  const plat::PaletteEntries& story = DemoPalette(DemoPaletteKind::Story);
  const plat::PaletteEntries& interface = DemoPalette(DemoPaletteKind::Interface);
  // One palette is chosen for the whole sprite, and a tie goes to the story palette.
  const plat::PaletteEntries& p =
      Roughness(frames, info->frames, interface) < Roughness(frames, info->frames, story) ? interface : story;
  std::vector<Tile> tiles;
  for (size_t i = 0; i < frames.size(); ++i) {
    Tile t;
    t.caption = path.filename().string() + " #" + std::to_string(i);
    t.width = info->frames[i].width;
    t.height = info->frames[i].height;
    for (uint8_t v : frames[i]) {
      t.rgb.push_back(p[v]);
      // Index 0 is see-through only in a sprite marked transparent; otherwise it is drawn in its
      // palette colour.
      t.clear.push_back(info->transparent && v == 0);
    }
    tiles.push_back(std::move(t));
  }
  return tiles;
}

// Five frames of a video, from the first to the last, in the video's own colours.
std::vector<Tile> VideoTiles(const fs::path& path) {
  auto reader = plat::VideoFrameReader::Open(path.string(), 640, 480);  // the largest the program shows
  if (!reader) return {};
  const plat::VideoStreamInfo info = reader->Info();
  const plat::PaletteEntries colours = reader->CodecPalette();
  std::vector<Tile> tiles;
  const int64_t last = std::max<int64_t>(0, info.length - 1);
  // A length of 100 gives frames 0, 24, 49, 74 and 99. A short video repeats some: length 3 gives
  // 0, 0, 1, 1, 2.
  for (int64_t f : {int64_t(0), last / 4, last / 2, last * 3 / 4, last}) {
    std::vector<uint8_t> px(size_t(info.width) * info.height);
    // A frame that cannot be read is left out and the others are still shown.
    if (reader->ReadFrame(f, colours, px.data(), info.width) != plat::FrameRead::Ok) continue;
    Tile t;
    t.caption = path.filename().string() + " frame " + std::to_string(f);
    t.width = info.width;
    t.height = info.height;
    for (uint8_t v : px) {
      t.rgb.push_back(colours[v]);
      t.clear.push_back(false);
    }
    tiles.push_back(std::move(t));
  }
  return tiles;
}

constexpr int kMargin = 10;
// Height kept below each shelf; it must hold the caption box, which starts 1 below the tile and is
// 14 high.
constexpr int kCaption = 16;

// Works in two passes, because the sheet's height is known only once every tile has its place;
// places[i] belongs to tiles[i].
bool WriteSheet(const std::string& title, const std::vector<Tile>& tiles, const std::string& file) {
  int width = 1330;  // two screens side by side
  // Widening to the widest tile means that a tile alone on a shelf always fits.
  for (const Tile& t : tiles) width = std::max(width, t.width + 2 * kMargin);
  // Shelf packing in file order.
  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  int x = kMargin, y = 40, shelf = 0;
  for (const Tile& t : tiles) {
    const int w = std::max(t.width, 60);
    // At width 1330, tiles 640 wide go to x = 10 and 660, and a third starts a new shelf. If the
    // first shelf is 480 high, y moves from 40 to 546.
    if (x + w + kMargin > width) {
      x = kMargin;
      y += shelf + kCaption + kMargin;
      shelf = 0;
    }
    places.push_back({x, y});
    x += w + kMargin;
    shelf = std::max(shelf, t.height);
  }
  const int height = y + shelf + kCaption + kMargin;
  Picture sheet(width, height);
  Fill(sheet, Rgb(92, 96, 104));
  DrawText(sheet, {kMargin, 6, width - 2.0 * kMargin, 28}, title, LightStyle(20));
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Tile& t = tiles[i];
    Picture tile(t.width, t.height);
    cairo_surface_t* s = tile.Surface();
    // Cairo needs a flush before its pixels are written directly and mark_dirty afterwards, or it
    // may draw from stale contents.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // The stride is in bytes and may exceed width * 4, so rows are found through it.
    const size_t stride = size_t(cairo_image_surface_get_stride(s));
    for (int yy = 0; yy < t.height; ++yy) {
      uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(yy) * stride);
      for (int xx = 0; xx < t.width; ++xx) {
        const size_t k = size_t(yy) * t.width + xx;
        if (t.clear[k]) {  // a checkerboard where the sprite is see-through
          const uint32_t v = ((xx / 6 + yy / 6) % 2) ? 0xC8 : 0xA8;
          row[xx] = 0xFF000000u | v << 16 | v << 8 | v;
        } else {
          row[xx] = 0xFF000000u | uint32_t(t.rgb[k].r) << 16 | uint32_t(t.rgb[k].g) << 8 | t.rgb[k].b;
        }
      }
    }
    cairo_surface_mark_dirty(s);
    Paste(sheet, tile, places[i].x, places[i].y);
    TextStyle caption = LightStyle(11);
    caption.align = Align::Left;
    caption.outlineWidth = 0;
    DrawText(sheet, {double(places[i].x), double(places[i].y + t.height + 1), std::max(t.width, 60) + 6.0, 14},
             t.caption, caption);
  }
  return cairo_surface_write_to_png(sheet.Surface(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool WriteContactSheets(const std::string& treeRoot, const std::string& outDir) {
  std::error_code ec;
  fs::create_directories(outDir, ec);
  std::map<std::string, std::vector<fs::path>> folders;  // sorted, so the sheets come out the same every time
  for (auto it = fs::recursive_directory_iterator(treeRoot, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::string ext = it->path().extension().string();
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext != ".bmp" && ext != ".rr" && ext != ".avi") continue;
    folders[fs::relative(it->path().parent_path(), treeRoot).generic_string()].push_back(it->path());
  }
  // If the walk breaks off, the folders found so far still get their sheets, but the result is
  // false.
  bool ok = !ec;
  for (auto& [folder, files] : folders) {
    std::sort(files.begin(), files.end());
    std::vector<Tile> tiles;
    for (const fs::path& f : files) {
      std::string ext = f.extension().string();
      std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
      if (ext == ".bmp") {
        if (auto t = PictureTile(f)) tiles.push_back(std::move(*t));
      } else {
        // The loop keeps the returned vector alive until it ends, so its tiles can be moved out.
        for (Tile& t : ext == ".rr" ? SpriteTiles(f) : VideoTiles(f)) tiles.push_back(std::move(t));
      }
    }
    std::string name = folder;
    // Folder "a/b" becomes "a_b.png", which keeps all sheets directly in outDir.
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string file = outDir + "/" + name + ".png";
    if (!WriteSheet(folder, tiles, file)) {
      std::fprintf(stderr, "velmora-demodata: cannot write %s\n", file.c_str());
      ok = false;
    }
  }
  return ok;
}
