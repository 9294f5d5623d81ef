/*
 * Builds numbered, coloured test sprites and writes them to the demo tree. The fixed-size
 * functions turn a count and one size into a list of equal sizes, so both kinds end in the same
 * loop, which derives a label from the path, draws each frame on its own canvas and encodes them
 * together as .rr bytes. The writers use one path both as the source of the label and as the place
 * to write. No state is kept between calls.
 */
#include "demodata/sprite_art.h"

#include <algorithm>

#include "demodata/canvas.h"
#include "demodata/rr_writer.h"
#include "demodata/tree.h"

namespace {

struct Rgb {
  uint8_t r, g, b;
};
// The colours repeat after eight frames, so frame 8 has the colour of frame 0 and it is the number
// and the marker that differ.
constexpr Rgb kFrameColors[] = {{220, 60, 60},  {60, 160, 220}, {240, 200, 40}, {80, 190, 90},
                                {180, 90, 210}, {240, 130, 40}, {60, 200, 190}, {200, 200, 200}};

// The text that fits `width` at the pixel font's smallest scale.
std::string Fit(const std::string& text, int width) {
  // Cuts from the end until 2 pixels stay free; in a very narrow frame nothing may be left.
  std::string out = text;
  while (!out.empty() && Canvas::TextWidth(out, 1) > width - 2) out.pop_back();
  return out;
}

RrFrameArt FrameArt(const std::string& label, int frame, int frameCount, int w, int h, DemoPaletteKind kind) {
  Canvas c(w, h, kind, 0);  // index 0 stays transparent round the figure
  const Rgb& body = kFrameColors[size_t(frame) % (sizeof kFrameColors / sizeof kFrameColors[0])];
  const uint8_t ink = c.Color(20, 20, 30);
  c.FillRect(1, 1, w - 2, h - 2, c.Color(body.r, body.g, body.b));
  c.FrameRect(0, 0, w, h, ink, std::max(1, std::min(w, h) / 40));
  // A marker that walks along the bottom as the frames go by.
  const int radius = std::max(1, std::min(w, h) / 8);
  const int span = std::max(1, w - 2 * radius - 2);
  // At 100 x 80 the radius is 10 and the span 78, so the centre goes from 11 to 89. A lone frame
  // takes the middle, which also avoids dividing by zero.
  const int mx = 1 + radius + (frameCount > 1 ? span * frame / (frameCount - 1) : span / 2);
  c.FillCircle(mx, h - radius - 2, radius, c.Color(255, 255, 255));
  const int scale = std::clamp(std::min(w / 40, h / 30), 1, 3);
  const std::string number = "F" + std::to_string(frame);
  const int lineH = 8 * scale;
  // Two lines and 4 spare pixels need 20 rows at scale 1; a shorter frame carries its number
  // alone.
  if (h >= 2 * lineH + 4) {
    int nameScale = scale;
    while (nameScale > 1 && Canvas::TextWidth(label, nameScale) > w - 4) --nameScale;
    const std::string name = Fit(label, w);  // cut only when even the smallest text is too wide
    c.Label(0, h / 2 - lineH, w, lineH, name, ink, c.Color(255, 255, 255), nameScale);
    c.Label(0, h / 2, w, lineH, number, ink, c.Color(255, 255, 255), scale);
  } else {
    c.Label(0, 0, w, h, Fit(number, w), ink, c.Color(255, 255, 255), 1);
  }
  RrFrameArt art;
  art.width = w;
  art.height = h;
  art.pixels = c.Pixels();
  return art;
}

}  // namespace

std::string DemoSpriteLabel(const std::string& programPath) {
  size_t start = programPath.find_last_of("\\/");
  start = start == std::string::npos ? 0 : start + 1;
  std::string name = programPath.substr(start);
  const size_t dot = name.rfind('.');
  // Only the last extension goes: fox.old.rr gives FOX.OLD. A dot in first place is kept, so a
  // name such as .rr does not become empty.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return char(std::toupper(ch)); });
  return name;
}

std::vector<uint8_t> MakeDemoSpriteFrames(const std::string& programPath, const std::vector<plat::Point>& sizes,
                                          DemoPaletteKind kind) {
  RrSpriteArt art;
  const std::string label = DemoSpriteLabel(programPath);
  const int count = int(sizes.size());
  for (int i = 0; i < count; ++i) {
    const plat::Point s = sizes[size_t(i)];
    // Sizes below 1 are raised to 1, and the total is passed on because the marker's step depends
    // on it.
    art.frames.push_back(FrameArt(label, i, count, std::max(1, s.x), std::max(1, s.y), kind));
  }
  return EncodeRr(art);
}

std::vector<uint8_t> MakeDemoSprite(const std::string& programPath, int frameCount, int width, int height,
                                    DemoPaletteKind kind) {
  // A count below 1 still gives one frame.
  return MakeDemoSpriteFrames(programPath, std::vector<plat::Point>(size_t(std::max(frameCount, 1)), {width, height}),
                              kind);
}

bool WriteDemoSprite(DemoTree& tree, const std::string& programPath, int frameCount, int width, int height,
                     DemoPaletteKind kind) {
  return tree.Write(programPath, MakeDemoSprite(programPath, frameCount, width, height, kind));
}

bool WriteDemoSpriteFrames(DemoTree& tree, const std::string& programPath, const std::vector<plat::Point>& sizes,
                           DemoPaletteKind kind) {
  return tree.Write(programPath, MakeDemoSpriteFrames(programPath, sizes, kind));
}
