/*
 * Paints palette indices into one width * height buffer, top row first, and hands it to the BMP
 * writer with the palette of the canvas's kind. Rectangles, gradients, hills and letters all end
 * in FillRect, and circles in Set; these two do the clipping, so shapes may overhang the edges.
 * Later painting simply replaces earlier painting, so backgrounds must come first.
 */
#include "demodata/canvas.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "demodata/bmp_writer.h"

namespace {

// 5 x 7 dots a glyph, one string per row, '#' a dot.
struct Glyph {
  char c;
  const char* rows[7];
};

// Letters are held as capitals only. The space has no entry and comes out as a blank cell.
constexpr Glyph kFont[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'_', {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'/', {".....", "....#", "...#.", "..#..", ".#...", "#....", "....."}},
    {'\\', {".....", "#....", ".#...", "..#..", "...#.", "....#", "....."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'(', {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."}},
    {')', {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."}},
    {'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
    {'#', {".#.#.", ".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".#.#."}},
    {'<', {"...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."}},
    {'>', {".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."}},
};

const Glyph* FindGlyph(char c) {
  // The cast matters: toupper is undefined for negative values, which a plain char above 127 can
  // be.
  const char u = char(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kFont) {
    if (g.c == u) return &g;
  }
  return nullptr;
}

}  // namespace

Canvas::Canvas(int width, int height, DemoPaletteKind kind, uint8_t fill)
    : width_(width), height_(height), kind_(kind), pixels_(size_t(width) * size_t(height), fill) {}

// Points outside the canvas are dropped, while the reading counterpart At does no such check.
void Canvas::Set(int x, int y, uint8_t index) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[size_t(y) * size_t(width_) + size_t(x)] = index;
}

// Cuts the rectangle to the canvas: x = -10 with w = 30 fills columns 0 to 19.
void Canvas::FillRect(int x, int y, int w, int h, uint8_t index) {
  const int x0 = std::max(0, x);
  const int y0 = std::max(0, y);
  const int x1 = std::min(width_, x + w);
  const int y1 = std::min(height_, y + h);
  // Without this the fill below could get an end before its start. Rows need no such test, as
  // their loop then does not run.
  if (x1 <= x0) return;  // wholly left or right of the canvas
  for (int yy = y0; yy < y1; ++yy) {
    std::fill(pixels_.begin() + long(size_t(yy) * size_t(width_) + size_t(x0)),
              pixels_.begin() + long(size_t(yy) * size_t(width_) + size_t(x1)), index);
  }
}

// The frame grows inwards: with h = 10 and t = 2 the bottom strip covers rows 8 and 9. The corners
// are painted twice, to no effect.
void Canvas::FrameRect(int x, int y, int w, int h, uint8_t index, int t) {
  FillRect(x, y, w, t, index);
  FillRect(x, y + h - t, w, t, index);
  FillRect(x, y, t, h, index);
  FillRect(x + w - t, y, t, h, index);
}

// The centre pixel counts too, so a radius of 3 spans 7 pixels and a radius of 0 paints one.
void Canvas::FillCircle(int cx, int cy, int r, uint8_t index) {
  for (int y = -r; y <= r; ++y) {
    for (int x = -r; x <= r; ++x) {
      if (x * x + y * y <= r * r) Set(cx + x, cy + y, index);
    }
  }
}

void Canvas::VerticalGradient(int y, int h, uint8_t r0, uint8_t g0, uint8_t b0, uint8_t r1, uint8_t g1, uint8_t b1) {
  for (int row = 0; row < h; ++row) {
    // Dividing by h - 1 makes the last row reach the second colour exactly; a single row takes the
    // first colour and avoids dividing by zero.
    const double t = h > 1 ? double(row) / double(h - 1) : 0.0;
    // The difference is taken as int, so a channel may fall as well as rise. From 100 to 200 over
    // 5 rows, row 1 has t = 0.25 and gives 125.
    auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(std::lround(a + (b - a) * t)); };
    FillRect(0, y + row, width_, 1, Color(mix(r0, r1), mix(g0, g1), mix(b0, b1)));
  }
}

// Each column is filled from its crest to the bottom of the canvas. The period must not be zero,
// and a larger phase moves the hills to the left.
void Canvas::Hills(int baseY, int amplitude, int period, uint8_t index, int phase) {
  for (int x = 0; x < width_; ++x) {
    const double a = 2.0 * M_PI * double(x + phase) / double(period);
    // The weights add up to 1, so the crest stays within the amplitude of baseY. The second wave
    // runs 2.3 times as fast, which keeps the outline from repeating every period.
    const int top = baseY - int(amplitude * (0.6 * std::sin(a) + 0.4 * std::sin(2.3 * a + 1.0)));
    FillRect(x, top, 1, height_ - top, index);
  }
}

// Each character takes a cell six dots wide, and the gap after the last is left off: "AB" at scale
// 2 is 24 - 2 = 22 px.
int Canvas::TextWidth(const std::string& text, int scale) { return int(text.size()) * 6 * scale - scale; }

int Canvas::Text(int x, int y, const std::string& text, uint8_t index, int scale) {
  int pen = x;
  for (char c : text) {
    if (const Glyph* g = FindGlyph(c)) {
      for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 5; ++col) {
          if (g->rows[row][col] == '#') FillRect(pen + col * scale, y + row * scale, scale, scale, index);
        }
      }
    }
    // The pen moves on for characters without a glyph too, which keeps Text in step with
    // TextWidth.
    pen += 6 * scale;
  }
  // Includes the gap after the last character, so further text can start at x plus this value.
  return pen - x;
}

void Canvas::Label(int x, int y, int w, int h, const std::string& text, uint8_t index, uint8_t shadow, int scale) {
  const int tw = TextWidth(text, scale);
  // Text wider than the box gets a negative offset and overhangs on both sides. "AB" at scale 2 in
  // a 100 px box starts 39 px in.
  const int tx = x + (w - tw) / 2;
  const int ty = y + (h - 7 * scale) / 2;
  // The shadow goes first so that the text covers it; its offset is 1 px at scale 1 and 2 px at
  // scale 2.
  Text(tx + scale / 2 + 1, ty + scale / 2 + 1, text, shadow, scale);
  Text(tx, ty, text, index, scale);
}

// The pixels are indices chosen for this kind's palette, so another palette would change the
// colours.
std::vector<uint8_t> Canvas::EncodeBmp() const { return EncodeBmp8(width_, height_, pixels_, DemoPalette(kind_)); }
