// Figures from the colour-emoji font, posed by transforms of one drawing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "demodata/art/art.h"
#include "demodata/art/art_state.h"
#include "demodata/art/fonts.h"
#include "demodata/art/paths.h"

namespace art {

namespace {

// Asks for the emoji face first, which triggers the one-time font lookup, so the note on stderr
// depends on the font alone: forcing plain figures neither causes nor silences it. fontNoteGiven
// limits the note to one per process.
bool UseFont() {
  ArtState& state = TheArtState();
  const bool found = EmojiFace() != nullptr;
  if (!found && !state.fontNoteGiven) {
    state.fontNoteGiven = true;
    std::fprintf(stderr,
                 "velmora-demodata: the colour-emoji font (fonts-noto-color-emoji) is not installed; "
                 "figures are drawn as simpler shapes\n");
  }
  return found && !state.forcePlainFigures;
}

// The glyph drawn once at the size that fits w x h, cropped to its ink.
Picture GlyphPicture(const char* glyph, double w, double h) {
  // Text can only be measured through a context, so a 1 x 1 picture lends its own; nothing is
  // drawn on it.
  Picture probe(1, 1);
  cairo_t* pcr = probe.cairo();
  cairo_set_font_face(pcr, EmojiFace());
  cairo_set_font_size(pcr, 100);
  cairo_text_extents_t e;
  cairo_text_extents(pcr, glyph, &e);
  // A glyph without ink has no size to scale by. The empty 1 x 1 picture avoids a division by zero
  // and still gives callers something to paint.
  if (e.width <= 0 || e.height <= 0) return Picture(1, 1);
  // The smaller ratio keeps the glyph's proportions. Ink of 120 x 100 fitted into 60 x 80 gives
  // min(0.5, 0.8) = 0.5, so the picture is 60 x 50 and not the full box.
  const double scale = std::min(w / e.width, h / e.height);
  Picture out(int(std::ceil(e.width * scale)), int(std::ceil(e.height * scale)));
  cairo_t* cr = out.cairo();
  cairo_set_font_face(cr, EmojiFace());
  cairo_set_font_size(cr, 100 * scale);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  // Without hinting the outline scales evenly, so the ink stays close to the extents measured at
  // size 100.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  // The bearings run from the text origin to the ink's top left corner. Starting at their negative
  // puts that corner at (0, 0), where the cropped picture begins.
  cairo_move_to(cr, -e.x_bearing * scale, -e.y_bearing * scale);
  cairo_show_text(cr, glyph);
  return out;
}

// Without the font: a body, a head and two eyes in the figure's colour.
Picture PlainPicture(const Figure& f, double w, double h) {
  // The shape is square on the shorter side, so the result can be narrower or lower than the box.
  // DrawFigure therefore takes its measures from the picture, not from the box.
  const double side = std::min(w, h);
  Picture out(int(std::ceil(side)), int(std::ceil(side)));
  const Colour edge = Darker(f.plain, 0.45);
  const double line = std::max(1.0, side / 40);
  Ellipse(out, side * 0.5, side * 0.68, side * 0.36, side * 0.3, f.plain, edge, line);
  // The head comes after the body and covers its upper part: the body starts at 0.38 of the side
  // and the head reaches down to 0.56.
  Ellipse(out, side * 0.5, side * 0.32, side * 0.26, side * 0.24, Lighter(f.plain, 0.15), edge, line);
  for (double ex : {0.41, 0.59}) {
    Ellipse(out, side * ex, side * 0.3, side * 0.055, side * 0.065, kWhite, edge, line * 0.6);
    Ellipse(out, side * ex, side * 0.31, side * 0.028, side * 0.035, kInk);
  }
  return out;
}

// Base drawings are kept: a clip draws the same one many times.
const Picture& BaseDrawing(const Figure& f, double w, double h) {
  // Finds or makes the unposed drawing for a figure at a whole-pixel size. The reference outlives
  // the lock because the map holds pointers to the pictures and nothing here removes an entry;
  // callers must treat the shared picture as read-only.
  ArtState& state = TheArtState();
  const bool font = UseFont();
  const int iw = int(std::lround(w));
  const int ih = int(std::lround(h));
  // The leading letter keeps font and plain versions apart, so switching with ForcePlainFigures
  // never returns a drawing of the other sort. The plain colour is part of the key because
  // PlainPicture paints with it.
  const std::string key = std::string(font ? "F" : "P") + f.glyph + "/" + std::to_string(iw) + "x" +
                          std::to_string(ih) + "/" + std::to_string(f.plain.r) + "," + std::to_string(f.plain.g) + "," +
                          std::to_string(f.plain.b);
  // Held through the drawing as well as the lookup, so two threads asking for the same key can't
  // both fill the slot.
  std::lock_guard<std::mutex> hold(state.drawingsLock);
  auto& slot = state.baseDrawings[key];
  if (!slot) slot = std::make_unique<Picture>(font ? GlyphPicture(f.glyph, iw, ih) : PlainPicture(f, iw, ih));
  return *slot;
}

void DrawMouth(cairo_t* cr, double cx, double cy, double width, double open) {
  const double rx = width / 2;
  // The height follows `open` but never reaches zero. For a width of 40, open 0.9 gives 20 * 0.69
  // = 13.8 and open 0.1 gives 20 * 0.21 = 4.2, a nearly closed mouth.
  const double ry = std::max(1.0, rx * (0.15 + 0.6 * open));
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Dropping the scale before the stroke keeps the lip line equally thick all round; under the
  // scale it would be stretched with the ellipse.
  cairo_restore(cr);
  SetSource(cr, Rgb(120, 24, 30));
  cairo_fill_preserve(cr);
  SetSource(cr, Rgb(60, 16, 20));
  cairo_set_line_width(cr, std::max(1.0, width / 12));
  cairo_stroke(cr);
  if (open > 0.4) {  // a tongue in a wide-open mouth
    cairo_save(cr);
    // The tongue sits low: its bottom is at 0.45 + 0.4 = 0.85 of the mouth's half height, just
    // inside the lip.
    cairo_translate(cr, cx, cy + ry * 0.45);
    cairo_scale(cr, rx * 0.55, ry * 0.4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetSource(cr, Rgb(236, 110, 120));
    cairo_fill(cr);
  }
}

// The wing is a closed leaf shape from the root out to the tip and back along the lower edge.
// Rotating about the root makes it flap, and a positive lift raises the tip, since y grows
// downwards.
void DrawWing(cairo_t* cr, double rootX, double rootY, double length, double lift, Colour colour) {
  cairo_save(cr);
  cairo_translate(cr, rootX, rootY);
  cairo_rotate(cr, -lift * 0.8);  // up to about 45 degrees either way
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -length * 0.45, length * 0.85, -length * 0.35, length, -length * 0.05);
  cairo_curve_to(cr, length * 0.7, length * 0.12, length * 0.3, length * 0.15, 0, 0);
  cairo_close_path(cr);
  SetSource(cr, colour);
  cairo_fill_preserve(cr);
  SetSource(cr, Darker(colour, 0.5));
  cairo_set_line_width(cr, std::max(1.0, length / 20));
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

bool FiguresFromFont() { return UseFont(); }
// Takes effect at the next figure drawn. Base drawings already made stay in the store under their
// own key.
void ForcePlainFigures(bool plain) { TheArtState().forcePlainFigures = plain; }

// Builds one loop of a motion. Offsets are fractions of the figure's box and tilts are degrees; a
// negative dy is upwards. A count below 1 still gives one pose.
std::vector<Pose> Clip(Motion motion, int frames, bool mirror) {
  frames = std::max(1, frames);
  // Several still frames would be identical, so a longer clip breathes instead.
  if (motion == Motion::Still && frames > 1) motion = Motion::Idle;
  std::vector<Pose> poses;
  for (int k = 0; k < frames; ++k) {
    // Each pose uses both the sine and the cosine of its phase, so no two
    // frames of a clip are alike.
    const double phase = 2 * M_PI * k / frames;
    // The phase stops one step short of a full turn, so the last frame leads back to the first
    // without repeating it: four frames stand at 0, 90, 180 and 270 degrees.
    const double s = std::sin(phase);
    const double c = std::cos(phase);
    const double t = double(k) / frames;
    Pose p;
    p.mirror = mirror;
    switch (motion) {
      case Motion::Still:
        break;
      case Motion::Idle:
        // Height and width change in opposite directions, so the figure seems to keep its volume.
        p.sy = 1 + 0.04 * s;
        p.sx = 1 - 0.02 * s;
        p.tilt = 3 * c;
        break;
      case Motion::Walk:
        p.tilt = 6 * s;
        p.dx = 0.03 * s;
        p.dy = -0.035 * (1 - c);
        break;
      case Motion::Jump: {
        // A half sine: on the ground at t = 0, highest at t = 0.5. The figure starts crouched with
        // sy 0.78 and sx 1.16, and at the top is stretched to sy 1.08 with sx 1.
        const double up = std::sin(M_PI * t);
        p.dy = -0.28 * up;
        p.sy = 1 - 0.22 * (1 - up) + 0.08 * up;
        p.sx = 1 + 0.16 * (1 - up);
        // `up` is the same at t and 1 - t, so the tilt tells rise from fall: 5 degrees at t = 0.25
        // and -5 at 0.75.
        p.tilt = 5 * std::sin(2 * M_PI * t);
        break;
      }
      case Motion::Talk:
        // Even frames open the mouth by turns wide and less wide, odd ones nearly close it: 0.9,
        // 0.1, 0.6, 0.1, then again from 0.9.
        p.mouth = k % 2 == 0 ? 0.9 - 0.3 * ((k / 2) % 2) : 0.1;
        p.tilt = 4 * s;
        p.sy = 1 + 0.03 * c;
        break;
      case Motion::Fly:
        p.wings = true;
        p.wing = s;
        p.sy = 1 + 0.12 * s;
        // Stays between -0.13 and -0.03, so a flying figure never touches its ground line.
        p.dy = -0.08 - 0.05 * c;
        p.tilt = -3 * c;
        break;
      case Motion::Wave:
        p.tilt = 14 * s;
        p.dx = 0.03 * c;
        break;
    }
    poses.push_back(p);
  }
  return poses;
}

void DrawFigure(Picture& p, const Figure& figure, Box box, const Pose& pose) {
  if (box.w <= 0 || box.h <= 0) return;
  const Picture& base = BaseDrawing(figure, box.w, box.h);
  const double bw = base.Width();
  const double bh = base.Height();
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  // Cairo applies these steps to the drawing from last to first: its bottom centre goes to the
  // origin, is scaled, turned, then moved to the box's bottom centre. Squash and tilt thus pivot
  // on the feet, and a negative x scale mirrors in place.
  cairo_translate(cr, box.CentreX() + pose.dx * box.w, box.Bottom() + pose.dy * box.h);
  cairo_rotate(cr, pose.tilt * M_PI / 180);
  cairo_scale(cr, pose.mirror ? -pose.sx : pose.sx, pose.sy);
  cairo_translate(cr, -bw / 2, -bh);
  cairo_set_source_surface(cr, const_cast<Picture&>(base).Surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  // Mouth and wing are placed in the base drawing's pixels while the pose's transform is still
  // set, so they move, tilt and mirror with the figure. A size of 0 leaves the part out.
  if (pose.mouth > 0 && figure.mouthSize > 0) {
    DrawMouth(cr, figure.mouthX * bw, figure.mouthY * bh, figure.mouthSize * bw, pose.mouth);
  }
  if (figure.wingSize > 0 && pose.wings)
    DrawWing(cr, figure.wingX * bw, figure.wingY * bh, figure.wingSize * bw, pose.wing, figure.wing);
  cairo_restore(cr);
}

std::vector<Picture> FigureFrames(const Figure& figure, int width, int height, const std::vector<Pose>& poses) {
  // Shrink the figure so that every pose stays inside the frame.
  double reachX = 1;
  double reachY = 1;
  for (const Pose& q : poses) {
    const double tilt = std::fabs(q.tilt) * M_PI / 180;
    // A shift counts twice because the figure is centred and needs the same room on both sides.
    // With sx 1, dx 0 and a tilt of 14 degrees the reach is 1 + 0.242 * 1.2 = 1.29, so a frame 129
    // wide holds a figure about 100 wide.
    reachX = std::max(reachX, q.sx + 2 * std::fabs(q.dx) + std::sin(tilt) * 1.2);
    reachY = std::max(reachY, q.sy + std::fabs(q.dy) + std::sin(tilt) * 0.4);
  }
  const double w = width / reachX;
  const double h = height / reachY;
  // One box serves every pose, so the figure keeps its size through the clip and one base drawing
  // is enough. A tenth of the spare height goes below the feet: height 100 and reach 1.25 give h
  // 80 and y 18, ending at 98.
  const Box box{(width - w) / 2, height - h - (reachY > 1 ? (height - h) * 0.1 : 0), w, h};
  std::vector<Picture> out;
  for (const Pose& q : poses) {
    Picture frame(width, height);
    DrawFigure(frame, figure, box, q);
    out.push_back(std::move(frame));
  }
  return out;
}

// Figures: glyph, the plain colour, then mouth and wing places where a clip uses them.
// The eagle's wings are spread already: it flaps by squash and stretch.
const Figure kHawk{"\U0001F985", Rgb(140, 96, 60)};
// Shares glyph and colour with kHawk, so at equal sizes both use one base drawing.
const Figure kEagle{"\U0001F985", Rgb(140, 96, 60)};
const Figure kBear{"\U0001F43B", Rgb(140, 90, 60), 0.5, 0.74, 0.22};
const Figure kFrog{"\U0001F438", Rgb(140, 200, 60), 0.5, 0.68, 0.3};
const Figure kFox{"\U0001F98A", Rgb(236, 120, 40), 0.5, 0.8, 0.16};
// The mouth size of 0 keeps DrawMouth from running even in a Talk clip; the last four values
// place, size and colour the wing for Fly.
const Figure kGoose{"\U0001FABF", Rgb(240, 240, 236), 0.22, 0.2, 0.0, 0.55, 0.55, 0.4, Rgb(236, 236, 232)};
const Figure kMonkey{"\U0001F412", Rgb(150, 100, 60), 0.3, 0.35, 0.1};
const Figure kDuck{"\U0001F986", Rgb(120, 150, 90), 0.2, 0.3, 0.0, 0.5, 0.55, 0.4, Rgb(150, 120, 80)};
const Figure kOwl{"\U0001F989", Rgb(150, 110, 70), 0.5, 0.5, 0.1};
const Figure kRabbit{"\U0001F407", Rgb(210, 210, 210)};
const Figure kMouse{"\U0001F401", Rgb(170, 170, 170)};
const Figure kFish{"\U0001F41F", Rgb(80, 160, 220)};
const Figure kBird{"\U0001F426", Rgb(90, 150, 230), 0.5, 0.4, 0.0, 0.5, 0.55, 0.45, Rgb(90, 150, 230)};
const Figure kButterfly{"\U0001F98B", Rgb(90, 170, 240)};
const Figure kSquirrel{"\U0001F43F", Rgb(170, 110, 60)};
const Figure kTurtle{"\U0001F422", Rgb(90, 160, 70)};
const Figure kTree{"\U0001F333", Rgb(60, 150, 60)};
const Figure kPine{"\U0001F332", Rgb(40, 120, 60)};
const Figure kFlower{"\U0001F33C", Rgb(250, 220, 60)};
const Figure kTulip{"\U0001F337", Rgb(240, 100, 140)};
const Figure kSunflower{"\U0001F33B", Rgb(250, 200, 40)};
const Figure kMushroom{"\U0001F344", Rgb(220, 60, 50)};
const Figure kApple{"\U0001F34E", Rgb(220, 40, 40)};
const Figure kBerry{"\U0001F353", Rgb(230, 50, 70)};
const Figure kCarrot{"\U0001F955", Rgb(240, 140, 40)};
const Figure kHoney{"\U0001F36F", Rgb(240, 180, 40)};
const Figure kFlag{"\U0001F6A9", Rgb(230, 50, 40)};
const Figure kPersonWaving{"\U0001F64B", Rgb(250, 160, 60), 0.55, 0.6, 0.14};
const Figure kPersonPresenting{"\U0001F481", Rgb(250, 160, 60), 0.42, 0.6, 0.14};
const Figure kPersonWalking{"\U0001F6B6", Rgb(250, 160, 60)};
const Figure kPointingUp{"\U0001F446", Rgb(250, 200, 150)};
const Figure kPointingRight{"\U0001F449", Rgb(250, 200, 150)};
const Figure kPointingLeft{"\U0001F448", Rgb(250, 200, 150)};
const Figure kWavingHand{"\U0001F44B", Rgb(250, 200, 150)};
const Figure kGirl{"\U0001F467", Rgb(250, 200, 150), 0.5, 0.76, 0.16};
const Figure kBoy{"\U0001F466", Rgb(250, 200, 150), 0.5, 0.76, 0.16};
const Figure kTeacher{"\U0001F469", Rgb(250, 200, 150), 0.5, 0.72, 0.14};
const Figure kPage{"\U0001F4C4", Rgb(250, 250, 250)};
const Figure kScissors{"\u2702", Rgb(200, 60, 60)};
const Figure kPrinter{"\U0001F5A8", Rgb(160, 160, 170)};
const Figure kStar{"\u2B50", Rgb(250, 210, 40)};
const Figure kHouse{"\U0001F3E0", Rgb(230, 120, 80)};
const Figure kBook{"\U0001F4D6", Rgb(200, 120, 60)};
const Figure kTrophy{"\U0001F3C6", Rgb(240, 190, 40)};
const Figure kMusic{"\U0001F3B5", Rgb(60, 90, 200)};
const Figure kDoor{"\U0001F6AA", Rgb(160, 100, 50)};
const Figure kDove{"\U0001F54A", Rgb(240, 240, 240)};
const Figure kSpeaker{"\U0001F50A", Rgb(120, 120, 140)};

}  // namespace art
