// The art kit of the data generator: draw in 32 bits with cairo, then map
// onto the palette the picture is shown with.
//
//   art::Picture pic(640, 480);                       // transparent to start
//   art::DrawSky(pic, art::kSkyTop, art::kSkyLow);    // scenery, shapes, text
//   art::DrawFigure(pic, art::kFox, {200, 250, 120, 120});
//   art::DrawText(pic, {0, 20, 640, 60}, "Hello", art::TitleStyle(40));
//   tree.Write(path, art::EncodeBmp(pic, DemoPaletteKind::Story));
//
// Sprites: draw one picture per frame (a figure's clip comes from one drawing
// under the poses of `Clip`), then `SpriteFrame` each into an RrFrameArt.
// Pictures meant for a screen palette are quantised into the entries of
// `ArtTarget(kind)`: index 0 stays the transparent colour, the entries
// that become the system's static colours are never used, and in
// gradients (not flat fills or hard edges) colours that fall between two
// close entries are ordered-dithered over those two.
// `cairo()` gives the picture's cairo context for anything the helpers do
// not cover; helpers save and restore its state.
//
// Which palette: a picture or sprite takes the palette of the screen that
// draws it (the program reads its pixels through that slot's colour
// table): story scenes, their menus, games and videos the story palette;
// the lesson and model screens the interface palette. Sprites are keyed
// (index 0 shows through); backgrounds are not (ArtTarget(kind, false)).
// `WriteFigureSprite` writes a figure's clip in one call; the contact
// sheets (`velmora-demodata --sheet DIR TREE`) show what came out.
//
// Rectangles are art::Box (x, y, width, height in pixels, doubles).
// Everything here is deterministic: seeds are passed in, no clock is read.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "demodata/demo_palette.h"
#include "demodata/rr_writer.h"
#include "platform/palette.h"
#include "platform/types.h"

class DemoTree;

namespace art {

// ---- colours and boxes ------------------------------------------------

struct Colour {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Colour& o) const { return !(*this == o); }
};

constexpr Colour Rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return Colour{r, g, b, a}; }
// t = 0 gives a, t = 1 gives b.
Colour Mix(Colour a, Colour b, double t);
Colour Darker(Colour c, double amount = 0.25);
Colour Lighter(Colour c, double amount = 0.25);

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  double Right() const { return x + w; }
  double Bottom() const { return y + h; }
  double CentreX() const { return x + w / 2; }
  double CentreY() const { return y + h / 2; }
  // Shrunk by `d` on every side (grown when negative).
  Box Inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};
Box ToBox(const plat::Rect& r);

// The scenery's usual colours, so that screens agree on them.
constexpr Colour kSkyTop = Rgb(86, 150, 230);
constexpr Colour kSkyLow = Rgb(196, 226, 250);
constexpr Colour kGrass = Rgb(96, 170, 70);
constexpr Colour kGrassDark = Rgb(52, 120, 48);
constexpr Colour kWater = Rgb(60, 130, 200);
constexpr Colour kWood = Rgb(150, 96, 52);
constexpr Colour kWoodDark = Rgb(96, 58, 30);
constexpr Colour kPaper = Rgb(252, 244, 220);
constexpr Colour kInk = Rgb(40, 32, 60);
constexpr Colour kWhite = Rgb(255, 255, 255);

// ---- the 32-bit picture -----------------------------------------------

class Picture {
 public:
  Picture(int width, int height);  // every pixel transparent
  ~Picture();
  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  cairo_t* cairo() { return cr_; }
  cairo_surface_t* Surface() { return surface_; }
  // The straight (not premultiplied) colour of a pixel.
  Colour At(int x, int y) const;
  Picture Copy() const;

 private:
  int width_ = 0;
  int height_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

// ---- shapes --------------------------------------------------------------

void Fill(Picture& p, Colour c);
void FillBox(Picture& p, Box b, Colour c);
// A rounded box; `edge` of width `edgeWidth` round it when edgeWidth > 0.
void RoundBox(Picture& p, Box b, double radius, Colour fill, Colour edge = {}, double edgeWidth = 0);
void Ellipse(Picture& p, double cx, double cy, double rx, double ry, Colour fill, Colour edge = {},
             double edgeWidth = 0);
struct Pt {
  double x = 0, y = 0;
};
void Polygon(Picture& p, const std::vector<Pt>& points, Colour fill, Colour edge = {}, double edgeWidth = 0);
void Line(Picture& p, Pt a, Pt b, Colour c, double width);
// A vertical blend over the box, top colour to bottom colour.
void VerticalGradient(Picture& p, Box b, Colour top, Colour bottom);
// Paints `src` onto `dst` with its top-left corner at (x, y), scaled.
void Paste(Picture& dst, const Picture& src, double x, double y, double scale = 1.0);
// Turns every pixel towards its grey, then towards `tint` (a greyed-out look).
void Greyed(Picture& p, double amount = 1.0, Colour tint = Rgb(200, 200, 200), double tintAmount = 0.35);
// The first opaque pixel from the top (leftmost in its row); {-1, -1} when none.
plat::Point TopmostPixel(const Picture& p);

// ---- figures from the colour-emoji font ------------------------------

struct Figure {
  const char* glyph;  // UTF-8 of one emoji
  Colour plain;       // the body colour of the simpler shape drawn without the font
  // Where a talking mouth and a flapping wing sit, as fractions of the
  // figure's box; a zero size draws none.
  double mouthX = 0.5, mouthY = 0.72, mouthSize = 0.0;
  double wingX = 0.5, wingY = 0.5, wingSize = 0.0;
  Colour wing = Rgb(240, 240, 240);
};

// A figure's pose within its frame; the default is the plain drawing.
struct Pose {
  bool mirror = false;    // the other direction (the font's animals mostly face left)
  double dx = 0, dy = 0;  // offsets, in fractions of the box
  double sx = 1, sy = 1;  // squash and stretch about the feet
  double tilt = 0;        // degrees about the feet, positive clockwise
  double mouth = 0;       // 0 closed .. 1 open
  bool wings = false;     // draw the figure's wing overlay
  double wing = 0;        // -1 down .. 1 up
};

enum class Motion { Still, Idle, Walk, Jump, Talk, Fly, Wave };
// The poses of a clip of `frames` frames: every frame differs from the
// one before it.
std::vector<Pose> Clip(Motion motion, int frames, bool mirror = false);

// Draws the figure as large as fits the box (aspect kept, feet on the
// box's bottom), under the pose.
void DrawFigure(Picture& p, const Figure& figure, Box box, const Pose& pose = {});
// One picture per pose, each `width` x `height` with the figure filling it.
std::vector<Picture> FigureFrames(const Figure& figure, int width, int height, const std::vector<Pose>& poses);

// A sprite of the figure's clip: a frame per pose, each width x height, in
// the palette of `kind`, all at the offsets (dx, dy).
bool WriteFigureSprite(DemoTree& tree, const std::string& programPath, const Figure& figure, int width, int height,
                       const std::vector<Pose>& poses, DemoPaletteKind kind, int dx = 0, int dy = 0);

// Whether the colour-emoji font was found; false draws the simpler shapes.
bool FiguresFromFont();
// For tests: draw the simpler shapes even when the font is there.
void ForcePlainFigures(bool plain);

// A few figures used across the program (more are just a Figure away).
extern const Figure kHawk, kEagle, kBear, kFrog, kFox, kGoose, kMonkey, kDuck, kOwl, kRabbit, kMouse, kFish, kBird,
    kButterfly, kSquirrel, kTurtle;
extern const Figure kTree, kPine, kFlower, kTulip, kSunflower, kMushroom, kApple, kBerry, kCarrot, kHoney, kFlag;
// People for hosts and guides: raising a hand, presenting, walking.
extern const Figure kPersonWaving, kPersonPresenting, kPersonWalking;
extern const Figure kPointingUp, kPointingRight, kPointingLeft, kWavingHand, kGirl, kBoy, kTeacher, kPage, kScissors,
    kPrinter, kStar, kHouse, kBook, kTrophy, kMusic, kDoor, kDove, kSpeaker;

// ---- text ------------------------------------------------------------------

enum class Align { Left, Centre, Right };
struct TextStyle {
  double size = 20;  // pixels from baseline to cap height and descent, as a font size
  Colour ink = kInk;
  Colour outline{0, 0, 0, 0};  // drawn round the letters when its alpha is not 0
  double outlineWidth = 0;
  bool bold = true;
  Align align = Align::Centre;
};
// A dark bold title with a white rim: readable on any light or mid colour.
TextStyle TitleStyle(double size, Colour ink = kInk);
// White letters with a dark rim: for dark or busy backgrounds.
TextStyle LightStyle(double size);
// Draws the text in the text service's sans font ("Arial"), vertically
// centred in the box; the size shrinks until the text fits its width.
// Gives the size used.
double DrawText(Picture& p, Box box, const std::string& text, const TextStyle& style);
double TextWidth(const std::string& text, double size, bool bold = true);

// ---- scenery (panoramas of 1920 x 480 and anything smaller) --------------

// A small deterministic generator for scattering things.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
  uint32_t Next();
  double Unit();                       // 0 .. 1
  double Range(double lo, double hi);  // lo .. hi
 private:
  uint32_t state_;
};

void DrawSky(Picture& p, Colour top = kSkyTop, Colour low = kSkyLow, double horizon = -1);
void DrawSun(Picture& p, double cx, double cy, double radius);
void DrawCloud(Picture& p, double cx, double cy, double width);
// A band of rolling hills whose crest wanders round `crestY`, filled down
// to the bottom with a blend from `top` to `bottom`.
void DrawHills(Picture& p, double crestY, double amplitude, double period, double phase, Colour top, Colour bottom);
// A pond or river: an ellipse of water with ripples.
void DrawPond(Picture& p, Box b, Colour water = kWater);
// A band of water across the picture from y0 to y1, with ripples.
void DrawRiver(Picture& p, double y0, double y1, Colour water = kWater);
// A path of sand through the given points, wide at the front.
void DrawPath(Picture& p, const std::vector<Pt>& points, double width, Colour sand = Rgb(214, 180, 120));
enum class TreeKind { Round, Pine, Birch };
void DrawTree(Picture& p, double x, double groundY, double height, TreeKind kind = TreeKind::Round);
void DrawHouse(Picture& p, double x, double groundY, double width, double height, Colour wall = Rgb(236, 208, 160),
               Colour roof = Rgb(190, 70, 50));
void DrawFence(Picture& p, double x0, double x1, double groundY, double height, Colour wood = kWood);
void DrawBush(Picture& p, double cx, double groundY, double width, Colour leaf = kGrassDark);
// A square sheet of paper in the box, its top-left corner folded over the
// diagonal by `t` (0 flat, 1 a triangle); `front` and `back` its two sides.
void DrawPaperFold(Picture& p, Box b, double t, Colour front = Rgb(120, 176, 240), Colour back = kWhite);
// A place to click: a soft glowing ring round the box, so a child sees it.
void DrawHotspot(Picture& p, Box b, Colour glow = Rgb(255, 236, 120));
// A landscape: sky, far and near hills, a ground band, scattered trees
// and bushes, all from the seed. Most scenes start from it.
struct Landscape {
  Colour skyTop = kSkyTop, skyLow = kSkyLow;
  Colour farHill = Rgb(140, 190, 120), nearHill = kGrass, ground = Rgb(120, 180, 80);
  double horizon = 300;  // where the far hills crest
  double groundY = 400;  // where things stand
  int trees = 8;
  int clouds = 5;
  bool sun = true;
  uint32_t seed = 1;
};
void DrawLandscape(Picture& p, const Landscape& l);

// ---- buttons, panels, menus -------------------------------------------------

enum class Press { Face, Lit, Pressed };
struct ButtonLook {
  Colour face = Rgb(250, 200, 90);
  Colour edge = kWoodDark;
  Colour ink = Rgb(110, 30, 20);
  double radius = 10;
};
// A button: its face with a rim and shading; lit brighter; pressed sunk
// in, its content two pixels lower. The label sits beside or under the
// icon when both are given.
void DrawButton(Picture& p, Box b, const std::string& label, Press state, const ButtonLook& look = {},
                const Figure* icon = nullptr);
enum class PanelKind { Wood, Paper, Glass };
void DrawPanel(Picture& p, Box b, PanelKind kind);

// ---- into the palette ---------------------------------------------------------

// The entries of `colours` a picture may use, and whether a pixel less
// than half covered becomes index 0 (transparent).
struct PaletteTarget {
  const plat::PaletteEntries* colours = nullptr;
  int first = kFirstArtColor;
  int last = kLastArtColor;
  bool transparent = true;
};
PaletteTarget ArtTarget(DemoPaletteKind kind, bool transparent = true);

enum class Dither { None, Ordered };
// Nearest colour by squared RGB distance among the target's entries, the
// lowest index winning a tie.
uint8_t NearestEntry(const PaletteTarget& target, Colour c);
// Width * height indices, top row first.
std::vector<uint8_t> Quantise(const Picture& p, const PaletteTarget& target, Dither dither = Dither::Ordered);

// The same for a frame drawn over `base` (pasted at -baseX, 0): where the
// frame shows the base unchanged it takes `baseIndices` (base quantised),
// so a video quantises only what moves. The dither moves with the base.
std::vector<uint8_t> QuantiseOver(const Picture& p, const Picture& base, const std::vector<uint8_t>& baseIndices,
                                  int baseX, const PaletteTarget& target, Dither dither = Dither::Ordered);

RrFrameArt SpriteFrame(const Picture& p, const PaletteTarget& target, int dx = 0, int dy = 0);
// Every picture as a frame, all at the same offsets.
std::vector<RrFrameArt> SpriteFrames(const std::vector<Picture>& pictures, const PaletteTarget& target, int dx = 0,
                                     int dy = 0);
// A BMP of the picture in the palette of `kind` (its colour table that palette).
std::vector<uint8_t> EncodeBmp(const Picture& p, DemoPaletteKind kind);
bool WriteBitmap(DemoTree& tree, const std::string& programPath, const Picture& p, DemoPaletteKind kind);
// A ".rr" sprite of the frames; `transparent`: index 0 shows what lies below.
bool WriteSprite(DemoTree& tree, const std::string& programPath, std::vector<RrFrameArt> frames,
                 bool transparent = true);

}  // namespace art
