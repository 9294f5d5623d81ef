// From 32 bits into a palette: nearest entry, with an ordered dither over
// two neighbouring entries where a colour falls between them.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>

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
    // A direct-mapped cache: pictures repeat their colours a great deal.
    const uint32_t key = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    Slot& slot = cache_[(key * 2654435761u) >> (32 - kCacheBits)];
    if (slot.key != key) {
      slot.key = key;
      slot.mapping = Compute(c);
    }
    return slot.mapping;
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
  // The colour cube in cells of 16 x 16 x 16; each cell keeps, in index
  // order, every entry that can be among the nearest few of a colour in it:
  // those whose nearest point of the cell is no farther than the farthest
  // point of the few entries that are nearest at their farthest.
  static constexpr int kCellShift = 4;
  static constexpr int kCellsPerSide = 256 >> kCellShift;

  const std::vector<uint8_t>& CellCandidates(Colour c) {
    const size_t cell = (size_t(c.r >> kCellShift) * kCellsPerSide + size_t(c.g >> kCellShift)) * kCellsPerSide +
                        size_t(c.b >> kCellShift);
    std::vector<uint8_t>& list = cells_[cell];
    if (!list.empty()) return list;
    const int lo[3] = {(c.r >> kCellShift) << kCellShift, (c.g >> kCellShift) << kCellShift,
                       (c.b >> kCellShift) << kCellShift};
    const int side = (1 << kCellShift) - 1;
    std::vector<std::pair<int, int>> reach;  // (nearest, farthest) squared distance to the cell, by entry
    std::vector<int> farthest;
    for (int i = target_.first; i <= target_.last; ++i) {
      const plat::Color& e = colours_[size_t(i)];
      const int v[3] = {e.r, e.g, e.b};
      int dmin = 0;
      int dmax = 0;
      for (int k = 0; k < 3; ++k) {
        const int below = lo[k] - v[k];
        const int above = v[k] - (lo[k] + side);
        const int gap = std::max({below, above, 0});
        const int span = std::max(std::abs(v[k] - lo[k]), std::abs(v[k] - lo[k] - side));
        dmin += gap * gap;
        dmax += span * span;
      }
      reach.push_back({dmin, dmax});
      farthest.push_back(dmax);
    }
    const size_t few = std::min(farthest.size(), size_t(kCandidates));
    std::nth_element(farthest.begin(), farthest.begin() + long(few - 1), farthest.end());
    const int bound = farthest[few - 1];
    for (size_t k = 0; k < reach.size(); ++k) {
      if (reach[k].first <= bound) list.push_back(uint8_t(target_.first + int(k)));
    }
    return list;
  }

  Mapping Compute(Colour c) {
    // The few nearest entries, nearest first (lowest index on a tie).
    std::array<std::pair<int, int>, kCandidates> near;
    near.fill({1 << 30, 0});
    int worst = 1 << 30;
    for (const uint8_t i : CellCandidates(c)) {
      const int d = Distance(colours_[size_t(i)], c);
      if (d >= worst) continue;  // ties keep the lower index already held
      size_t k = near.size() - 1;
      for (; k > 0 && d < near[k - 1].first; --k) near[k] = near[k - 1];
      near[k] = {d, i};
      worst = near.back().first;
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
      if (error < bestError * 0.85) {
        bestError = error;
        m.far = uint8_t(near[size_t(k)].second);
        m.share = uint8_t(std::lround(share * 16));
      }
    }
    if (m.share == 0) m.far = m.near;
    return m;
  }

  static constexpr int kCacheBits = 17;
  struct Slot {
    uint32_t key = 0xFFFFFFFFu;  // no colour
    Mapping mapping;
  };
  PaletteTarget target_;
  plat::PaletteEntries colours_;
  std::vector<Slot> cache_ = std::vector<Slot>(size_t(1) << kCacheBits);
  std::vector<std::vector<uint8_t>> cells_ =
      std::vector<std::vector<uint8_t>>(size_t(kCellsPerSide) * kCellsPerSide * kCellsPerSide);
};

// One table per palette and range; each thread keeps its own, since a
// table fills its caches as it goes.
Table& TableFor(const PaletteTarget& t) {
  thread_local std::map<std::string, std::unique_ptr<Table>> tables;
  std::string key(reinterpret_cast<const char*>(t.colours->data()), sizeof(plat::PaletteEntries));
  key += char(t.first);
  key += char(t.last);
  auto& slot = tables[key];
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

namespace {

// Straight colours, 0xRRGGBB, with the alpha in the top byte.
std::vector<uint32_t> StraightPixels(const Picture& p) {
  cairo_surface_t* surface = const_cast<Picture&>(p).Surface();
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const size_t stride = size_t(cairo_image_surface_get_stride(surface));
  std::vector<uint32_t> out(size_t(p.Width()) * size_t(p.Height()));
  for (int y = 0; y < p.Height(); ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < p.Width(); ++x) {
      const uint32_t px = row[x];
      const uint32_t a = px >> 24;
      uint32_t v = px;
      if (a > 0 && a < 255) {  // cairo keeps colours premultiplied
        v = px & 0xFF000000u;
        auto straight = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        v |= straight((px >> 16) & 0xFF) << 16 | straight((px >> 8) & 0xFF) << 8 | straight(px & 0xFF);
      }
      out[size_t(y) * size_t(p.Width()) + size_t(x)] = v;
    }
  }
  return out;
}

// A gradient is where colours change by small steps: some pixel a few
// steps away differs a little. Flat fills and hard edges stay undithered.
constexpr int kGradientReach = 4;
constexpr int kGradientStep = 24;

bool InGradient(const std::vector<uint32_t>& px, int w, int h, int x, int y) {
  const uint32_t c = px[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFF;
  const int probes[4][2] = {{-kGradientReach, 0}, {kGradientReach, 0}, {0, -kGradientReach}, {0, kGradientReach}};
  for (const auto& d : probes) {
    const int nx = x + d[0];
    const int ny = y + d[1];
    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
    const uint32_t n = px[size_t(ny) * size_t(w) + size_t(nx)] & 0xFFFFFF;
    if (n == c) continue;
    const int dr = std::abs(int(n >> 16) - int(c >> 16));
    const int dg = std::abs(int((n >> 8) & 0xFF) - int((c >> 8) & 0xFF));
    const int db = std::abs(int(n & 0xFF) - int(c & 0xFF));
    if (std::max({dr, dg, db}) <= kGradientStep) return true;
  }
  return false;
}

}  // namespace

namespace {

// The quantiser proper; with `base`, pixels showing base's pixel (x +
// baseX, y) unchanged take its index from `baseIndices`, and the dither
// pattern is anchored to the base, so that it moves with it.
std::vector<uint8_t> QuantiseFrom(const Picture& p, const PaletteTarget& target, Dither dither, const Picture* base,
                                  const std::vector<uint8_t>* baseIndices, int baseX) {
  Table& table = TableFor(target);
  const int w = p.Width();
  const int h = p.Height();
  const std::vector<uint32_t> px = StraightPixels(p);
  std::vector<uint8_t> out(size_t(w) * size_t(h), 0);
  const uint32_t* baseRaw = nullptr;
  size_t baseStride = 0;
  int baseW = 0;
  if (base && baseIndices && base->Height() == h && baseIndices->size() == size_t(base->Width()) * size_t(h)) {
    cairo_surface_t* s = const_cast<Picture*>(base)->Surface();
    cairo_surface_flush(s);
    baseRaw = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
    baseStride = size_t(cairo_image_surface_get_stride(s)) / 4;
    baseW = base->Width();
  }
  cairo_surface_t* own = const_cast<Picture&>(p).Surface();
  cairo_surface_flush(own);
  const uint32_t* raw = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(own));
  const size_t stride = size_t(cairo_image_surface_get_stride(own)) / 4;
  uint32_t last = 0xFFFFFFFFu;
  Mapping lastMap;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int bx = x + baseX;
      if (baseRaw && bx >= 0 && bx < baseW &&
          raw[size_t(y) * stride + size_t(x)] == baseRaw[size_t(y) * baseStride + size_t(bx)]) {
        out[size_t(y) * size_t(w) + size_t(x)] = (*baseIndices)[size_t(y) * size_t(baseW) + size_t(bx)];
        continue;
      }
      const uint32_t v = px[size_t(y) * size_t(w) + size_t(x)];
      if (target.transparent && (v >> 24) < 128) continue;  // index 0
      if ((v & 0xFFFFFF) != last) {
        last = v & 0xFFFFFF;
        lastMap = table.Map(Rgb(uint8_t(last >> 16), uint8_t(last >> 8), uint8_t(last)));
      }
      const bool far = dither == Dither::Ordered && lastMap.share > kBayer[y & 3][bx & 3] && InGradient(px, w, h, x, y);
      out[size_t(y) * size_t(w) + size_t(x)] = far ? lastMap.far : lastMap.near;
    }
  }
  return out;
}

}  // namespace

std::vector<uint8_t> Quantise(const Picture& p, const PaletteTarget& target, Dither dither) {
  return QuantiseFrom(p, target, dither, nullptr, nullptr, 0);
}

std::vector<uint8_t> QuantiseOver(const Picture& p, const Picture& base, const std::vector<uint8_t>& baseIndices,
                                  int baseX, const PaletteTarget& target, Dither dither) {
  return QuantiseFrom(p, target, dither, &base, &baseIndices, baseX);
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

namespace art {

bool WriteFigureSprite(DemoTree& tree, const std::string& programPath, const Figure& figure, int width, int height,
                       const std::vector<Pose>& poses, DemoPaletteKind kind, int dx, int dy) {
  return WriteSprite(tree, programPath,
                     SpriteFrames(FigureFrames(figure, width, height, poses), ArtTarget(kind), dx, dy));
}

bool WriteSprite(DemoTree& tree, const std::string& programPath, std::vector<RrFrameArt> frames, bool transparent) {
  RrSpriteArt sprite;
  sprite.frames = std::move(frames);
  sprite.transparent = transparent;
  return tree.Write(programPath, EncodeRr(sprite));
}

}  // namespace art
