// The chart of folding symbols and the story pictures: each story's animal
// in its landscape at three times of the day, and two pictures of all the
// friends together.
#include <string>

#include "demodata/print_art.h"
#include "demodata/print_sheets.h"

namespace {

struct Rgb {
  uint8_t r, g, b;
};

uint8_t C(Canvas& c, Rgb k) { return c.Color(k.r, k.g, k.b); }

void Cell(Canvas& c, int x, int y, const std::string& name) {
  c.FrameRect(x, y, 196, 190, c.Color(150, 150, 150), 2);
  c.Label(x, y + 160, 196, 24, name, c.Color(30, 30, 30), c.Color(220, 220, 220), 2);
}

enum class Animal { Hawk, Bear, Frog, Fox, Monkey, Goose };

// One friendly figure standing at (x, y) (its feet), `s` its height.
void DrawAnimal(Canvas& c, Animal a, double x, double y, double s) {
  const uint8_t ink = c.Color(30, 30, 30);
  const uint8_t white = c.Color(255, 255, 255);
  auto eye = [&](double ex, double ey) {
    FillEllipse(c, ex, ey, s * 0.05, s * 0.05, white);
    FillEllipse(c, ex, ey, s * 0.025, s * 0.03, ink);
  };
  switch (a) {
    case Animal::Hawk: {
      const uint8_t brown = c.Color(140, 90, 50);
      FillPolygon(c, {{x - s * 0.9, y - s * 0.75}, {x, y - s * 0.5}, {x - s * 0.2, y - s * 0.3}}, brown);
      FillPolygon(c, {{x + s * 0.9, y - s * 0.75}, {x, y - s * 0.5}, {x + s * 0.2, y - s * 0.3}}, brown);
      FillEllipse(c, x, y - s * 0.4, s * 0.22, s * 0.38, brown);
      FillEllipse(c, x, y - s * 0.82, s * 0.17, s * 0.16, c.Color(240, 230, 210));
      FillPolygon(c, {{x - s * 0.05, y - s * 0.78}, {x + s * 0.05, y - s * 0.78}, {x, y - s * 0.66}},
                  c.Color(250, 190, 40));
      eye(x - s * 0.07, y - s * 0.86);
      eye(x + s * 0.07, y - s * 0.86);
      break;
    }
    case Animal::Bear: {
      const uint8_t fur = c.Color(130, 80, 40);
      FillEllipse(c, x, y - s * 0.35, s * 0.3, s * 0.35, fur);
      FillEllipse(c, x, y - s * 0.8, s * 0.22, s * 0.2, fur);
      FillEllipse(c, x - s * 0.18, y - s * 0.98, s * 0.07, s * 0.07, fur);
      FillEllipse(c, x + s * 0.18, y - s * 0.98, s * 0.07, s * 0.07, fur);
      FillEllipse(c, x, y - s * 0.74, s * 0.09, s * 0.07, c.Color(220, 180, 130));
      FillEllipse(c, x, y - s * 0.76, s * 0.035, s * 0.025, ink);
      eye(x - s * 0.08, y - s * 0.86);
      eye(x + s * 0.08, y - s * 0.86);
      break;
    }
    case Animal::Frog: {
      const uint8_t green = c.Color(70, 170, 60);
      FillEllipse(c, x, y - s * 0.28, s * 0.4, s * 0.28, green);
      FillEllipse(c, x - s * 0.2, y - s * 0.58, s * 0.1, s * 0.1, green);
      FillEllipse(c, x + s * 0.2, y - s * 0.58, s * 0.1, s * 0.1, green);
      eye(x - s * 0.2, y - s * 0.58);
      eye(x + s * 0.2, y - s * 0.58);
      DrawLine(c, {x - s * 0.18, y - s * 0.3}, {x + s * 0.18, y - s * 0.3}, ink, 3);
      break;
    }
    case Animal::Fox: {
      const uint8_t orange = c.Color(230, 120, 40);
      FillEllipse(c, x + s * 0.35, y - s * 0.25, s * 0.3, s * 0.1, orange);  // tail
      FillEllipse(c, x, y - s * 0.3, s * 0.25, s * 0.3, orange);
      FillPolygon(c, {{x - s * 0.25, y - s * 0.95}, {x + s * 0.25, y - s * 0.95}, {x, y - s * 0.5}}, orange);
      FillPolygon(c, {{x - s * 0.25, y - s * 0.95}, {x - s * 0.2, y - s * 1.15}, {x - s * 0.08, y - s * 0.95}}, orange);
      FillPolygon(c, {{x + s * 0.25, y - s * 0.95}, {x + s * 0.2, y - s * 1.15}, {x + s * 0.08, y - s * 0.95}}, orange);
      FillEllipse(c, x, y - s * 0.53, s * 0.04, s * 0.03, ink);
      eye(x - s * 0.09, y - s * 0.8);
      eye(x + s * 0.09, y - s * 0.8);
      break;
    }
    case Animal::Monkey: {
      const uint8_t fur = c.Color(120, 80, 50);
      const uint8_t face = c.Color(240, 200, 160);
      FillEllipse(c, x, y - s * 0.32, s * 0.22, s * 0.32, fur);
      FillEllipse(c, x - s * 0.22, y - s * 0.82, s * 0.08, s * 0.08, face);
      FillEllipse(c, x + s * 0.22, y - s * 0.82, s * 0.08, s * 0.08, face);
      FillEllipse(c, x, y - s * 0.8, s * 0.2, s * 0.19, fur);
      FillEllipse(c, x, y - s * 0.76, s * 0.14, s * 0.13, face);
      eye(x - s * 0.06, y - s * 0.82);
      eye(x + s * 0.06, y - s * 0.82);
      break;
    }
    case Animal::Goose: {
      const uint8_t feathers = c.Color(245, 245, 245);
      FillEllipse(c, x, y - s * 0.3, s * 0.38, s * 0.24, feathers);
      FillPolygon(c, {{x + s * 0.15, y - s * 0.4}, {x + s * 0.28, y - s * 0.4}, {x + s * 0.3, y - s * 0.85},
                      {x + s * 0.2, y - s * 0.85}},
                  feathers);
      FillEllipse(c, x + s * 0.25, y - s * 0.88, s * 0.1, s * 0.09, feathers);
      FillPolygon(c, {{x + s * 0.33, y - s * 0.92}, {x + s * 0.47, y - s * 0.88}, {x + s * 0.33, y - s * 0.84}},
                  c.Color(250, 150, 30));
      eye(x + s * 0.27, y - s * 0.9);
      OutlinePolygon(c, {{x - s * 0.38, y - s * 0.3}, {x, y - s * 0.06}, {x + s * 0.38, y - s * 0.3}},
                     c.Color(200, 200, 200), 2);
      break;
    }
  }
}

struct StoryLook {
  const char* title;
  Animal animal;
  Animal friendAnimal;
  Rgb ground;
};
constexpr StoryLook kStories[5] = {
    {"THE HAWK", Animal::Hawk, Animal::Hawk, {110, 150, 90}},
    {"THE BEAR", Animal::Bear, Animal::Bear, {90, 140, 70}},
    {"THE FROG", Animal::Frog, Animal::Frog, {80, 160, 120}},
    {"THE FOX AND THE MONKEY", Animal::Fox, Animal::Monkey, {150, 160, 80}},
    {"THE GOOSE", Animal::Goose, Animal::Goose, {100, 170, 90}},
};
struct Sky {
  Rgb top, bottom, sun;
  int sunY;
};
constexpr Sky kSkies[3] = {
    {{150, 200, 250}, {250, 230, 200}, {255, 220, 90}, 140},  // morning
    {{70, 140, 240}, {190, 225, 255}, {255, 240, 120}, 70},   // noon
    {{90, 70, 150}, {250, 160, 90}, {255, 120, 60}, 200},     // evening
};

void Landscape(Canvas& c, const Sky& sky, Rgb ground, int phase) {
  c.VerticalGradient(0, 330, sky.top.r, sky.top.g, sky.top.b, sky.bottom.r, sky.bottom.g, sky.bottom.b);
  c.FillCircle(520 - phase * 40, sky.sunY, 36, C(c, sky.sun));
  for (int i = 0; i < 3; ++i) {
    const int x = 80 + i * 190 + phase * 30;
    c.FillCircle(x, 70 + i * 12, 20, c.Color(250, 250, 250));
    c.FillCircle(x + 24, 62 + i * 12, 26, c.Color(250, 250, 250));
    c.FillCircle(x + 50, 72 + i * 12, 18, c.Color(250, 250, 250));
  }
  c.Hills(250, 30, 500, c.Color(uint8_t(ground.r * 4 / 5), uint8_t(ground.g * 4 / 5), uint8_t(ground.b * 4 / 5)),
          phase * 90);
  c.FillRect(0, 320, 640, 160, C(c, ground));
  c.Hills(300, 24, 330, C(c, ground), phase * 50 + 40);
  for (int x = 30 + phase * 20; x < 640; x += 210) {  // trees
    c.FillRect(x + 14, 250, 10, 60, c.Color(110, 70, 40));
    c.FillCircle(x + 19, 240, 28, c.Color(40, 120, 50));
  }
}

void Caption(Canvas& c, const std::string& text) {
  c.FillRect(0, 430, 640, 50, c.Color(255, 255, 255));
  c.Label(0, 436, 640, 38, text, c.Color(30, 30, 30), c.Color(200, 200, 200), 3);
}

}  // namespace

Canvas SymbolChartSheet() {
  Canvas c(640, 480, DemoPaletteKind::Story, DemoColor(DemoPaletteKind::Story, 255, 255, 255));
  const uint8_t ink = c.Color(30, 30, 30);
  const uint8_t paper = c.Color(250, 200, 90);
  const uint8_t red = c.Color(210, 40, 40);
  c.Label(0, 12, 640, 40, "FOLDING SYMBOLS", ink, c.Color(200, 200, 200), 4);
  const int xs[3] = {14, 222, 430};
  const int ys[2] = {62, 270};
  // Valley fold: a dashed line, the paper comes towards you.
  Cell(c, xs[0], ys[0], "VALLEY FOLD");
  c.FillRect(xs[0] + 38, ys[0] + 20, 120, 120, paper);
  DrawDashedLine(c, {double(xs[0] + 38), ys[0] + 80.0}, {double(xs[0] + 158), ys[0] + 80.0}, ink, 3, 10, 7);
  DrawFoldArrow(c, {xs[0] + 100.0, ys[0] + 128.0}, {xs[0] + 100.0, ys[0] + 32.0}, 40, red);
  // Mountain fold: dashes and dots, the paper goes away from you.
  Cell(c, xs[1], ys[0], "MOUNTAIN FOLD");
  c.FillRect(xs[1] + 38, ys[0] + 20, 120, 120, paper);
  DrawDashDotLine(c, {double(xs[1] + 38), ys[0] + 80.0}, {double(xs[1] + 158), ys[0] + 80.0}, ink, 3);
  DrawFoldArrow(c, {xs[1] + 100.0, ys[0] + 128.0}, {xs[1] + 100.0, ys[0] + 32.0}, 40, red, true);
  // Fold and unfold: there and back.
  Cell(c, xs[2], ys[0], "FOLD AND UNFOLD");
  c.FillRect(xs[2] + 38, ys[0] + 20, 120, 120, paper);
  DrawDashedLine(c, {double(xs[2] + 98), ys[0] + 20.0}, {double(xs[2] + 98), ys[0] + 140.0}, ink, 3, 10, 7);
  DrawFoldArrow(c, {xs[2] + 50.0, ys[0] + 62.0}, {xs[2] + 146.0, ys[0] + 62.0}, -26, red);
  DrawFoldArrow(c, {xs[2] + 146.0, ys[0] + 100.0}, {xs[2] + 50.0, ys[0] + 100.0}, -26, red, true);
  // Turn over: two arrows round in a circle.
  Cell(c, xs[0], ys[1], "TURN OVER");
  DrawFoldArrow(c, {xs[0] + 58.0, ys[1] + 78.0}, {xs[0] + 138.0, ys[1] + 78.0}, -50, red);
  DrawFoldArrow(c, {xs[0] + 138.0, ys[1] + 96.0}, {xs[0] + 58.0, ys[1] + 96.0}, -50, red);
  // Press flat: an arrow pushing down on a crease.
  Cell(c, xs[1], ys[1], "PRESS FLAT");
  FillPolygon(c, {{xs[1] + 38.0, ys[1] + 130.0}, {xs[1] + 158.0, ys[1] + 130.0}, {xs[1] + 98.0, ys[1] + 70.0}}, paper);
  DrawArrow(c, {xs[1] + 98.0, ys[1] + 14.0}, {xs[1] + 98.0, ys[1] + 66.0}, red, 5);
  // Cut: scissors along a solid line.
  Cell(c, xs[2], ys[1], "CUT");
  c.FillRect(xs[2] + 38, ys[1] + 20, 120, 120, paper);
  DrawLine(c, {xs[2] + 38.0, ys[1] + 80.0}, {xs[2] + 158.0, ys[1] + 80.0}, ink, 3);
  c.FillCircle(xs[2] + 50, ys[1] + 58, 9, red);
  c.FillCircle(xs[2] + 50, ys[1] + 102, 9, red);
  DrawLine(c, {xs[2] + 56.0, ys[1] + 62.0}, {xs[2] + 96.0, ys[1] + 86.0}, ink, 4);
  DrawLine(c, {xs[2] + 56.0, ys[1] + 98.0}, {xs[2] + 96.0, ys[1] + 74.0}, ink, 4);
  return c;
}

Canvas StoryPictureSheet(int k) {
  Canvas c(640, 480, DemoPaletteKind::Story);
  if (k >= 15) {  // all the friends on their journey
    Landscape(c, kSkies[k == 15 ? 1 : 2], {110, 160, 90}, k - 15);
    const Animal all[6] = {Animal::Hawk, Animal::Bear, Animal::Frog, Animal::Fox, Animal::Monkey, Animal::Goose};
    for (int i = 0; i < 6; ++i) DrawAnimal(c, all[i], 60 + i * 104, 410, 130);
    Caption(c, k == 15 ? "ALL THE FRIENDS" : "GOOD NIGHT, FRIENDS");
    return c;
  }
  const StoryLook& story = kStories[k / 3];
  const int part = k % 3;
  Landscape(c, kSkies[part], story.ground, part);
  DrawAnimal(c, story.animal, 220 + part * 60, 420, 200);
  if (story.friendAnimal != story.animal) DrawAnimal(c, story.friendAnimal, 430 + part * 30, 420, 160);
  Caption(c, std::string(story.title) + " - " + std::to_string(part + 1));
  return c;
}
