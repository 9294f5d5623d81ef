// Scenery: sky, sun, clouds, hills, water, paths, trees, houses, fences
// and the glowing places to click.
#include <algorithm>
#include <cmath>

#include "demodata/art/art.h"
#include "demodata/art/paths.h"

namespace art {

// A state of zero stays zero through all three steps, so the sequence needs a nonzero state. From
// state 1 the steps give 8193, 8193 and then 270369, which is both the result and the next state.
uint32_t Random::Next() {
  // xorshift32: small, fast and the same everywhere.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}
// Keeps the low 24 bits and divides by their largest value, so both 0 and 1 can come out. Range
// can therefore reach both of its ends, and each call to it uses up one number of the sequence.
double Random::Unit() { return double(Next() & 0xFFFFFF) / double(0xFFFFFF); }
double Random::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

// A negative horizon stretches the blend over the whole picture. Otherwise the rows under the
// horizon get the flat low colour, so none is left unpainted.
void DrawSky(Picture& p, Colour top, Colour low, double horizon) {
  if (horizon < 0) horizon = p.Height();
  VerticalGradient(p, {0, 0, double(p.Width()), horizon}, top, low);
  if (horizon < p.Height()) FillBox(p, {0, horizon, double(p.Width()), p.Height() - horizon}, low);
}

void DrawSun(Picture& p, double cx, double cy, double radius) {
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  // The glow starts inside the disc, at 0.8 of the radius, and fades out at 1.8. The disc goes on
  // last and hides the inner part. At the disc's edge the glow still has alpha 0.48, so no gap
  // shows between the two.
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, radius * 0.8, cx, cy, radius * 1.8);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.6);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.6, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, cx, cy, radius * 1.8, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
  Ellipse(p, cx, cy, radius, radius, Rgb(255, 222, 70), Rgb(250, 180, 40), std::max(1.0, radius / 12));
}

void DrawCloud(Picture& p, double cx, double cy, double width) {
  const double r = width / 4;
  const Colour shade = Rgb(214, 226, 240);
  const Colour white = Rgb(252, 252, 255);
  // The shade goes down first, then the same four puffs in white, lifted by 0.12 r, so a strip of
  // shade stays visible underneath. For a width of 160, r is 40 and the lift is 4.8.
  for (const Colour& c : {shade, white}) {
    const double lift = c == white ? r * 0.12 : 0;
    Ellipse(p, cx - r * 1.2, cy - lift, r * 0.9, r * 0.7, c);
    Ellipse(p, cx, cy - r * 0.45 - lift, r * 1.1, r * 0.95, c);
    Ellipse(p, cx + r * 1.2, cy - lift, r * 0.9, r * 0.65, c);
    Ellipse(p, cx, cy + r * 0.1 - lift, r * 1.8, r * 0.55, c);
  }
}

void DrawHills(Picture& p, double crestY, double amplitude, double period, double phase, Colour top, Colour bottom) {
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  const double w = p.Width();
  cairo_move_to(cr, 0, p.Height());
  for (double x = 0; x <= w; x += 4) {
    const double a = 2 * M_PI * (x + phase) / period;
    // The weights 0.6 and 0.4 add up to 1, so the ridge stays within amplitude of crestY. The
    // second wave runs 2.3 times as fast as the first, which keeps the ridge from simply repeating
    // after one period.
    cairo_line_to(cr, x, crestY - amplitude * (0.6 * std::sin(a) + 0.4 * std::sin(2.3 * a + 1.0)));
  }
  cairo_line_to(cr, w, p.Height());
  cairo_close_path(cr);
  // The blend starts at the highest point the ridge can reach, so its first colour falls on the
  // peaks and not somewhere down the slope.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, crestY - amplitude, 0, p.Height());
  cairo_pattern_add_color_stop_rgb(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

namespace {

void Ripples(Picture& p, Box b, Colour water, bool clipToEllipse) {
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  if (clipToEllipse) {
    // The inner save and restore undo only the scaling. Cairo keeps the current path across a
    // restore, so the ellipse is still there for the clip. Clipping before the restore would lose
    // the clip again.
    cairo_save(cr);
    cairo_translate(cr, b.CentreX(), b.CentreY());
    cairo_scale(cr, b.w / 2, b.h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_clip(cr);
  }
  SetSource(cr, Lighter(water, 0.45));
  cairo_set_line_width(cr, std::max(1.5, b.h / 40));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Seeding from the box gives the same box the same ripples each time it is drawn.
  Random rnd(uint32_t(b.x * 7 + b.y * 13 + b.w));
  // One ripple per 5000 square pixels, but at least three: a 300 by 100 box gets 6.
  const int count = std::max(3, int(b.w * b.h / 5000));
  for (int i = 0; i < count; ++i) {
    const double x = rnd.Range(b.x, b.Right());
    // Ripples keep off the top 15% and the bottom 10% of the box. To the right they may run past
    // the edge by their own length, which the clip cuts off for a pond.
    const double y = rnd.Range(b.y + b.h * 0.15, b.Bottom() - b.h * 0.1);
    const double len = rnd.Range(10, 30);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len / 3, y - 3, x + 2 * len / 3, y + 3, x + len, y);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void DrawPond(Picture& p, Box b, Colour water) {
  Ellipse(p, b.CentreX(), b.CentreY(), b.w / 2 + 6, b.h / 2 + 4, Rgb(150, 120, 80));  // the muddy bank
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  cairo_translate(cr, b.CentreX(), b.CentreY());
  // A unit circle under this scale becomes the pond's ellipse. Both sides of the box must be
  // nonzero, because a zero scale puts the cairo context into an error state.
  cairo_scale(cr, b.w / 2, b.h / 2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_save(cr);
  // The blend is set after the restore, so its coordinates are plain picture pixels, while the
  // path still holds the ellipse made under the scale.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.Bottom());
  const Colour deep = Darker(water, 0.2);
  cairo_pattern_add_color_stop_rgb(g, 0, water.r / 255.0, water.g / 255.0, water.b / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1, deep.r / 255.0, deep.g / 255.0, deep.b / 255.0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  Ripples(p, b, water, true);
}

void DrawRiver(Picture& p, double y0, double y1, Colour water) {
  const Box b{0, y0, double(p.Width()), y1 - y0};
  VerticalGradient(p, b, Lighter(water, 0.1), Darker(water, 0.15));
  FillBox(p, {0, y0, b.w, 3}, Rgb(150, 120, 80));
  Ripples(p, b, water, false);
}

// The first point is the start, and after it the points go in pairs of a bend and an end. Each
// bend serves as both control points of its curve. With an even count the last point has no
// partner and is joined by a straight line: four points give one curve from 0 past 1 to 2, then a
// line to 3.
void DrawPath(Picture& p, const std::vector<Pt>& points, double width, Colour sand) {
  if (points.size() < 2) return;
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The stroke uses up the path, so each pass builds it again. The first pass is darker and 6
  // wider, which leaves a 3 pixel border on both sides of the sand.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, points[0].x, points[0].y);
    for (size_t i = 1; i + 1 < points.size(); i += 2) {
      cairo_curve_to(cr, points[i].x, points[i].y, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
    }
    if (points.size() % 2 == 0) cairo_line_to(cr, points.back().x, points.back().y);
    SetSource(cr, pass == 0 ? Darker(sand, 0.2) : sand);
    cairo_set_line_width(cr, pass == 0 ? width + 6 : width);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void DrawTree(Picture& p, double x, double groundY, double height, TreeKind kind) {
  const double trunkW = height * (kind == TreeKind::Birch ? 0.07 : 0.1);
  const Colour bark = kind == TreeKind::Birch ? Rgb(236, 232, 220) : Rgb(120, 76, 40);
  RoundBox(p, {x - trunkW / 2, groundY - height * 0.55, trunkW, height * 0.55}, trunkW / 3, bark, Darker(bark, 0.35),
           1.5);
  if (kind == TreeKind::Pine) {
    // Tiers go from top to bottom, each wider and painted over the foot of the one above. At
    // height 100 they start 100, 78 and 56 above the ground and are 36 tall, so neighbours overlap
    // by 14 and the lowest 20 of the trunk stays bare.
    for (int tier = 0; tier < 3; ++tier) {
      const double top = groundY - height + tier * height * 0.22;
      const double half = height * (0.16 + 0.07 * tier);
      Polygon(p, {{x, top}, {x + half, top + height * 0.36}, {x - half, top + height * 0.36}}, Rgb(40, 110, 60),
              Rgb(24, 70, 40), 1.5);
    }
    return;
  }
  const Colour leaf = kind == TreeKind::Birch ? Rgb(140, 190, 70) : Rgb(60, 150, 60);
  const double r = height * 0.28;
  // Sets the crown so that its top comes just under the full height. At height 100, r is 28 and
  // the centre lies 69.2 above the ground. The side puffs reach down to 41.2, which hides the
  // trunk's end at 55.
  const double cy = groundY - height + r * 1.1;
  for (const Colour& c : {Darker(leaf, 0.3), leaf}) {
    const double lift = c == leaf ? r * 0.1 : 0;
    Ellipse(p, x - r * 0.6, cy + r * 0.3 - lift, r * 0.75, r * 0.7, c);
    Ellipse(p, x + r * 0.6, cy + r * 0.3 - lift, r * 0.75, r * 0.7, c);
    Ellipse(p, x, cy - lift, r, r * 0.95, c);
  }
  Ellipse(p, x - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.22, Lighter(leaf, 0.25));
}

void DrawHouse(Picture& p, double x, double groundY, double width, double height, Colour wall, Colour roof) {
  // The height counts up to the ridge: 60% is wall and 40% roof. The roof is painted after the
  // wall's outline, covers its top edge and juts out by 8% of the width on both sides.
  const double wallH = height * 0.6;
  const Colour line = Darker(wall, 0.5);
  FillBox(p, {x, groundY - wallH, width, wallH}, wall);
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  cairo_rectangle(cr, x, groundY - wallH, width, wallH);
  SetSource(cr, line);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  Polygon(p,
          {{x - width * 0.08, groundY - wallH}, {x + width / 2, groundY - height}, {x + width * 1.08, groundY - wallH}},
          roof, Darker(roof, 0.4), 2);
  const double door = width * 0.22;
  RoundBox(p, {x + width * 0.6, groundY - wallH * 0.62, door, wallH * 0.62}, door / 3, Rgb(130, 80, 40),
           Rgb(80, 50, 20), 2);
  const double win = width * 0.2;
  RoundBox(p, {x + width * 0.14, groundY - wallH * 0.7, win, win}, 2, Rgb(170, 210, 240), line, 2);
  Line(p, {x + width * 0.14 + win / 2, groundY - wallH * 0.7},
       {x + width * 0.14 + win / 2, groundY - wallH * 0.7 + win}, line, 1.5);
}

void DrawFence(Picture& p, double x0, double x1, double groundY, double height, Colour wood) {
  const Colour edge = Darker(wood, 0.4);
  FillBox(p, {x0, groundY - height * 0.75, x1 - x0, height * 0.12}, wood);
  FillBox(p, {x0, groundY - height * 0.35, x1 - x0, height * 0.12}, wood);
  const double post = std::max(4.0, height * 0.16);
  // The condition keeps the last post whole inside x1. From 0 to 100 at height 50 a post is 8 wide
  // and the step 20.8, so five posts stand at 0 to 83.2. Posts come after the rails and so stand
  // in front of them.
  for (double x = x0; x + post <= x1; x += post * 2.6) {
    Polygon(p,
            {{x, groundY},
             {x, groundY - height * 0.9},
             {x + post / 2, groundY - height},
             {x + post, groundY - height * 0.9},
             {x + post, groundY}},
            Lighter(wood, 0.1), edge, 1.5);
  }
}

void DrawBush(Picture& p, double cx, double groundY, double width, Colour leaf) {
  const double r = width / 4;
  // The dark pass touches the ground line with its side puffs. The lighter pass is lifted by 0.15
  // r, so a dark strip remains at the foot.
  for (const Colour& c : {Darker(leaf, 0.25), leaf}) {
    const double lift = c == leaf ? r * 0.15 : 0;
    Ellipse(p, cx - r * 1.1, groundY - r * 0.8 - lift, r, r * 0.8, c);
    Ellipse(p, cx + r * 1.1, groundY - r * 0.8 - lift, r, r * 0.8, c);
    Ellipse(p, cx, groundY - r * 1.2 - lift, r * 1.2, r * 1.1, c);
  }
}

void DrawPaperFold(Picture& p, Box b, double t, Colour front, Colour back) {
  t = std::clamp(t, 0.0, 1.0);
  const double side = std::min(b.w, b.h);
  const double x = b.CentreX() - side / 2;
  const double y = b.CentreY() - side / 2;
  const Pt a{x, y}, tr{x + side, y}, c{x + side, y + side}, bl{x, y + side};
  const Colour edge = Darker(front, 0.5);
  const double line = std::max(1.0, side / 40);
  Polygon(p, {tr, c, bl}, front, edge, line);
  // The folding corner travels from its place to the opposite corner; the
  // flap shows the paper's back while it is over the front.
  const Pt corner{a.x + (c.x - a.x) * t, a.y + (c.y - a.y) * t};
  if (t < 0.5) Polygon(p, {tr, corner, bl}, Mix(front, Lighter(front, 0.3), t * 2), edge, line);
  if (t >= 0.5) Polygon(p, {tr, corner, bl}, Mix(Darker(back, 0.1), back, (t - 0.5) * 2), edge, line);
  Line(p, tr, bl, Darker(front, 0.3), line);
}

void DrawHotspot(Picture& p, Box b, Colour glow) {
  cairo_t* cr = p.cairo();
  cairo_save(cr);
  const double r = std::max(b.w, b.h) * 0.62;
  // The glow is a ring and leaves the middle clear. For a 100 by 100 box r is 62: the colour
  // starts at 34.1, is strongest at about 50.8, close to the box's edge, and is gone at 62.
  cairo_pattern_t* g = cairo_pattern_create_radial(b.CentreX(), b.CentreY(), r * 0.55, b.CentreX(), b.CentreY(), r);
  cairo_pattern_add_color_stop_rgba(g, 0, glow.r / 255.0, glow.g / 255.0, glow.b / 255.0, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 0.6, glow.r / 255.0, glow.g / 255.0, glow.b / 255.0, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, glow.r / 255.0, glow.g / 255.0, glow.b / 255.0, 0.0);
  cairo_translate(cr, b.CentreX(), b.CentreY());
  // Squeezes the shorter side about the box's centre, so a 200 by 100 box scales by 1 and 0.5. The
  // pattern is set under this scale, so the glow is squeezed along with the circle.
  cairo_scale(cr, b.w / std::max(b.w, b.h), b.h / std::max(b.w, b.h));
  cairo_translate(cr, -b.CentreX(), -b.CentreY());
  cairo_set_source(cr, g);
  cairo_arc(cr, b.CentreX(), b.CentreY(), r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  // A dashed ring, so the place shows even on a light ground.
  cairo_save(cr);
  cairo_translate(cr, b.CentreX(), b.CentreY());
  cairo_scale(cr, b.w / 2, b.h / 2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  const double dash[] = {8, 6};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 3);
  SetSource(cr, Rgb(255, 250, 220));
  cairo_stroke(cr);
  // The dash was set outside any save, so it has to be cleared here, or later lines on this
  // picture would come out dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Paints from back to front, each layer covering the feet of the one behind. All chance values
// come from one generator, so a draw added or left out, even the sun's, changes everything placed
// after it.
void DrawLandscape(Picture& p, const Landscape& l) {
  const double w = p.Width();
  Random rnd(l.seed);
  // The far hills dip at most 26 below the horizon, so the sky's blend runs 40 below it and still
  // shows in the dips.
  DrawSky(p, l.skyTop, l.skyLow, l.horizon + 40);
  if (l.sun) DrawSun(p, w * rnd.Range(0.55, 0.85), l.horizon * 0.28, std::min(60.0, l.horizon * 0.14));
  for (int i = 0; i < l.clouds; ++i) {
    // Each cloud gets its own slot of the width and keeps between 20% and 80% of it. With four
    // clouds on 800 pixels, cloud 1 is centred somewhere from 240 to 360. Trees are spread the
    // same way.
    DrawCloud(p, (i + rnd.Range(0.2, 0.8)) * w / std::max(1, l.clouds), rnd.Range(0.12, 0.42) * l.horizon,
              rnd.Range(110, 170));
  }
  DrawHills(p, l.horizon, 26, 700, rnd.Range(0, 700), l.farHill, Darker(l.farHill, 0.1));
  DrawHills(p, l.horizon + (l.groundY - l.horizon) * 0.45, 20, 430, rnd.Range(0, 430), l.nearHill,
            Darker(l.nearHill, 0.15));
  VerticalGradient(p, {0, l.groundY - 10, w, p.Height() - l.groundY + 10}, l.ground, Darker(l.ground, 0.2));
  for (int i = 0; i < l.trees; ++i) {
    const double x = (i + rnd.Range(0.15, 0.85)) * w / std::max(1, l.trees);
    // The remainder picks 0, 1 or 2, so this depends on TreeKind having its kinds under those
    // numbers.
    const TreeKind kind = TreeKind(rnd.Next() % 3);
    DrawTree(p, x, l.groundY - rnd.Range(0, 16), rnd.Range(110, 170), kind);
    DrawBush(p, x + rnd.Range(60, 110), l.groundY + 4, rnd.Range(50, 80));
  }
  // Tufts of grass along the front.
  for (double x = rnd.Range(0, 40); x < w; x += rnd.Range(30, 70)) {
    const double y = rnd.Range(l.groundY + 20, p.Height() - 6);
    for (int k = -1; k <= 1; ++k) Line(p, {x, y}, {x + k * 5, y - 10}, Darker(l.ground, 0.35), 2);
  }
}

}  // namespace art
