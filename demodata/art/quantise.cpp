// From 32 bits into a palette: nearest entry, with an ordered dither over
// two neighbouring entries where a colour falls between them.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "demodata/art/art.h"
#include "demodata/bmp_writer.h"
#include "demodata/tree.h"

namespace art {

namespace {

// 4 x 4 Bayer thresholds, in sixteenths.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
// Two entries farther apart than this (squared RGB) are never dithered
// together: the mix would show as noise rather than as a shade between.
constexpr int kNeighbourDistance = 56 * 56;
constexpr int kCandidates = 6;

int Distance(const plat::Color& a, Colour c) {
  const int dr = int(a.r) - c.r;
  const int dg = int(a.g) - c.g;
  const int db = int(a.b) - c.b;
  return dr * dr + dg * dg + db * db;
}

// What a colour becomes: `near` alone, or `near` and `far` in the ratio
// `share` (sixteenths of far).
struct Mapping {
  uint8_t near = 0;
  uint8_t far = 0;
  uint8_t share = 0;
};

class Table {
 public:
  explicit Table(const PaletteTarget& t) : target_(t), colours_(*t.colours) {}

  Mapping Map(Colour c) {
    const uint32_t key = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    return cache_[key] = Compute(c);
  }

  uint8_t Nearest(Colour c) const {
    int best = target_.first;
    int bestD = 1 << 30;
    for (int i = target_.first; i <= target_.last; ++i) {
      const int d = Distance(colours_[size_t(i)], c);
      if (d < bestD) {
        bestD = d;
        best = i;
      }
    }
    return uint8_t(best);
  }

 private:
  Mapping Compute(Colour c) const {
    // The few nearest entries, nearest first (lowest index on a tie).
    std::array<std::pair<int, int>, kCandidates> near;
    near.fill({1 << 30, 0});
    for (int i = target_.first; i <= target_.last; ++i) {
      const std::pair<int, int> entry{Distance(colours_[size_t(i)], c), i};
      if (entry < near.back()) {
        near.back() = entry;
        std::sort(near.begin(), near.end());
      }
    }
    Mapping m;
    m.near = m.far = uint8_t(near[0].second);
    const plat::Color& a = colours_[m.near];
    double bestError = near[0].first;
    for (int k = 1; k < kCandidates && near[size_t(k)].first < (1 << 30); ++k) {
      const plat::Color& b = colours_[size_t(near[size_t(k)].second)];
      const double dr = double(b.r) - a.r, dg = double(b.g) - a.g, db = double(b.b) - a.b;
      const double span = dr * dr + dg * dg + db * db;
      if (span <= 0 || span > kNeighbourDistance) continue;
      const double t = ((c.r - a.r) * dr + (c.g - a.g) * dg + (c.b - a.b) * db) / span;
      if (t <= 0) continue;
      const double share = std::min(t, 0.5);
      const double er = a.r + dr * share - c.r, eg = a.g + dg * share - c.g, eb = a.b + db * share - c.b;
      const double error = er * er + eg * eg + eb * eb;
      if (error < bestError * 0.6) {
        bestError = error;
        m.far = uint8_t(near[size_t(k)].second);
        m.share = uint8_t(std::lround(share * 16));
      }
    }
    if (m.share == 0) m.far = m.near;
    return m;
  }

  PaletteTarget target_;
  plat::PaletteEntries colours_;
  std::unordered_map<uint32_t, Mapping> cache_;
};

// One table per palette and range, kept for the process.
Table& TableFor(const PaletteTarget& t) {
  static std::mutex lock;
  static std::map<std::tuple<plat::PaletteEntries, int, int>, std::unique_ptr<Table>,
                  bool (*)(const std::tuple<plat::PaletteEntries, int, int>&,
                           const std::tuple<plat::PaletteEntries, int, int>&)>
      tables(
          [](const std::tuple<plat::PaletteEntries, int, int>& x, const std::tuple<plat::PaletteEntries, int, int>& y) {
            const auto& px = std::get<0>(x);
            const auto& py = std::get<0>(y);
            for (size_t i = 0; i < 256; ++i) {
              const uint32_t a = uint32_t(px[i].r) << 16 | uint32_t(px[i].g) << 8 | px[i].b;
              const uint32_t b = uint32_t(py[i].r) << 16 | uint32_t(py[i].g) << 8 | py[i].b;
              if (a != b) return a < b;
            }
            return std::make_pair(std::get<1>(x), std::get<2>(x)) < std::make_pair(std::get<1>(y), std::get<2>(y));
          });
  std::lock_guard<std::mutex> hold(lock);
  auto& slot = tables[{*t.colours, t.first, t.last}];
  if (!slot) slot = std::make_unique<Table>(t);
  return *slot;
}

}  // namespace

PaletteTarget ArtTarget(DemoPaletteKind kind, bool transparent) {
  PaletteTarget t;
  t.colours = &DemoPalette(kind);
  t.transparent = transparent;
  return t;
}

uint8_t NearestEntry(const PaletteTarget& target, Colour c) { return TableFor(target).Nearest(c); }

std::vector<uint8_t> Quantise(const Picture& p, const PaletteTarget& target, Dither dither) {
  Table& table = TableFor(target);
  const int w = p.Width();
  const int h = p.Height();
  std::vector<uint8_t> out(size_t(w) * size_t(h), 0);
  Colour last{0, 0, 0, 255};
  Mapping lastMap = table.Map(last);
  cairo_surface_t* surface = const_cast<Picture&>(p).Surface();
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const size_t stride = size_t(cairo_image_surface_get_stride(surface));
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t px = row[x];
      const uint32_t a = px >> 24;
      if (target.transparent && a < 128) continue;  // index 0
      Colour c{0, 0, 0, 255};
      if (a > 0) {  // cairo keeps colours premultiplied
        auto straight = [a](uint32_t v) { return uint8_t(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
        c = {straight((px >> 16) & 0xFF), straight((px >> 8) & 0xFF), straight(px & 0xFF), 255};
      }
      if (c != last) {
        last = c;
        lastMap = table.Map(c);
      }
      const bool far = dither == Dither::Ordered && lastMap.share > kBayer[y & 3][x & 3];
      out[size_t(y) * size_t(w) + size_t(x)] = far ? lastMap.far : lastMap.near;
    }
  }
  return out;
}

RrFrameArt SpriteFrame(const Picture& p, const PaletteTarget& target, int dx, int dy) {
  return RrFrameArt{p.Width(), p.Height(), dx, dy, Quantise(p, target)};
}

std::vector<RrFrameArt> SpriteFrames(const std::vector<Picture>& pictures, const PaletteTarget& target, int dx,
                                     int dy) {
  std::vector<RrFrameArt> frames;
  for (const Picture& p : pictures) frames.push_back(SpriteFrame(p, target, dx, dy));
  return frames;
}

std::vector<uint8_t> EncodeBmp(const Picture& p, DemoPaletteKind kind) {
  return EncodeBmp8(p.Width(), p.Height(), Quantise(p, ArtTarget(kind, false)), DemoPalette(kind));
}

bool WriteBitmap(DemoTree& tree, const std::string& programPath, const Picture& p, DemoPaletteKind kind) {
  return tree.Write(programPath, EncodeBmp(p, kind));
}

}  // namespace art
