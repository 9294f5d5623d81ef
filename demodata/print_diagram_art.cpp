// The folding diagrams: one simple model shape, a face folded from a square,
// shown stage by stage in each lesson's own paper colour, with the
// diagrams' usual marks (valley folds dashed, arrows where paper moves).
#include <algorithm>
#include <string>

#include "demodata/print_art.h"
#include "demodata/print_sheets.h"

namespace {

// The 31 models, as a parent reads their names on the page.
constexpr const char* kModelNames[31] = {
    "HAWK",      "MALLARD", "CRAB",     "DOG",     "PARROT", "CROCODILE", "COCK",     "BUTTERFLY",
    "DRAGONFLY", "RABBIT",  "DEER",     "BEAR",    "MONKEY", "WASP",      "CROW",     "CROW",
    "FOX",       "DOG",     "PEACOCK",  "CRANE",   "FROG",   "ANTS",      "MONKEY",   "RABBIT",
    "WHALE",     "CRANE",   "CAT",      "MOUSE",   "CRANE",  "TURTLE",    "SWAN",
};

struct Rgb {
  uint8_t r, g, b;
};
constexpr Rgb kPaperColors[] = {{230, 90, 60},  {90, 170, 90},  {240, 180, 50}, {150, 110, 70}, {60, 150, 220},
                                {110, 160, 70}, {220, 60, 60},  {200, 110, 210}, {70, 190, 190}, {235, 235, 235}};

struct Stage {
  Canvas& c;
  double cx, cy, s;  // centre and size of the square sheet
  uint8_t front, back, ink;

  ArtPoint P(double u, double v) const { return {cx + u * s, cy + v * s}; }

  void Square() const {
    const std::vector<ArtPoint> diamond = {P(0, -0.5), P(0.5, 0), P(0, 0.5), P(-0.5, 0)};
    FillPolygon(c, diamond, front);
    OutlinePolygon(c, diamond, ink, 3);
    DrawDashedLine(c, P(-0.5, 0), P(0.5, 0), ink, 3, 10, 7);
    DrawFoldArrow(c, P(0.06, -0.42), P(0.06, 0.36), -0.25 * s, ink);
  }
  void Triangle(bool earLines) const {
    const std::vector<ArtPoint> t = {P(-0.5, -0.25), P(0.5, -0.25), P(0, 0.25)};
    FillPolygon(c, t, front);
    OutlinePolygon(c, t, ink, 3);
    if (!earLines) return;
    DrawDashedLine(c, P(-0.18, -0.25), P(-0.3, 0.1), ink, 3, 10, 7);
    DrawDashedLine(c, P(0.18, -0.25), P(0.3, 0.1), ink, 3, 10, 7);
    DrawFoldArrow(c, P(-0.45, -0.3), P(-0.33, 0.12), 0.12 * s, ink);
    DrawFoldArrow(c, P(0.45, -0.3), P(0.33, 0.12), -0.12 * s, ink);
  }
  void Ears() const {
    for (double side : {-1.0, 1.0}) {
      const std::vector<ArtPoint> ear = {P(side * 0.18, -0.25), P(side * 0.36, -0.25), P(side * 0.3, 0.1)};
      FillPolygon(c, ear, back);
      OutlinePolygon(c, ear, ink, 3);
    }
  }
  void Head(bool tipFolded) const {
    const double tip = tipFolded ? 0.13 : 0.25;
    std::vector<ArtPoint> head = {P(-0.18, -0.25), P(0.18, -0.25), P(0.06 + (0.25 - tip) * 0.2, tip),
                                  P(-0.06 - (0.25 - tip) * 0.2, tip)};
    if (!tipFolded) head = {P(-0.18, -0.25), P(0.18, -0.25), P(0, 0.25)};
    FillPolygon(c, head, front);
    OutlinePolygon(c, head, ink, 3);
    Ears();
    if (!tipFolded) {
      DrawDashedLine(c, P(-0.1, 0.1), P(0.1, 0.1), ink, 3, 8, 6);
      DrawFoldArrow(c, P(0.03, 0.23), P(0.03, 0.02), 0.1 * s, ink);
      return;
    }
    FillEllipse(c, cx - 0.07 * s, cy - 0.11 * s, 0.025 * s, 0.03 * s, ink);
    FillEllipse(c, cx + 0.07 * s, cy - 0.11 * s, 0.025 * s, 0.03 * s, ink);
    FillEllipse(c, cx, cy + 0.05 * s, 0.035 * s, 0.025 * s, ink);
  }
  // Stages 0 (the square) to 4 (the finished model).
  void Draw(int stage) const {
    switch (stage) {
      case 0: Square(); break;
      case 1: Triangle(false); break;
      case 2: Triangle(true); break;
      case 3: Head(false); break;
      default: Head(true); break;
    }
  }
};

Stage MakeStage(Canvas& c, int lesson, double cx, double cy, double s) {
  const Rgb& p = kPaperColors[lesson % (sizeof kPaperColors / sizeof kPaperColors[0])];
  return Stage{c,
               cx,
               cy,
               s,
               c.Color(p.r, p.g, p.b),
               c.Color(uint8_t(p.r * 3 / 5), uint8_t(p.g * 3 / 5), uint8_t(p.b * 3 / 5)),
               c.Color(30, 30, 30)};
}

void StepNumber(Canvas& c, int x, int y, int number) {
  c.FillCircle(x, y, 16, c.Color(40, 90, 170));
  const std::string text = std::to_string(number);
  c.Text(x - Canvas::TextWidth(text, 3) / 2, y - 10, text, c.Color(255, 255, 255), 3);
}

void Title(Canvas& c, int lesson, const std::string& line) {
  const uint8_t ink = c.Color(30, 30, 30);
  c.Label(0, 14, c.Width(), 36, kModelNames[lesson % 31], ink, c.Color(200, 200, 200), 5);
  c.Label(0, 54, c.Width(), 20, line, c.Color(80, 80, 80), c.Color(230, 230, 230), 2);
}

}  // namespace

Canvas LessonDiagramSheet(int lesson, int slot) {
  if (slot == 0) {
    Canvas c(480, 640, DemoPaletteKind::Story, DemoColor(DemoPaletteKind::Story, 255, 255, 255));
    Title(c, lesson, "FOLD IT STEP BY STEP");
    // The way from the square to the model: 1 2 / 3 4 / 5 across the page.
    const int cells[5][2] = {{120, 190}, {360, 190}, {120, 370}, {360, 370}, {240, 540}};
    for (int i = 0; i < 5; ++i) {
      MakeStage(c, lesson, cells[i][0], cells[i][1], i == 0 ? 170 : 200).Draw(i);
      StepNumber(c, cells[i][0] - 95, cells[i][1] - 75, i + 1);
    }
    c.FrameRect(6, 6, 468, 628, c.Color(120, 120, 120), 2);
    return c;
  }
  Canvas c(240, 320, DemoPaletteKind::Story, DemoColor(DemoPaletteKind::Story, 255, 255, 255));
  c.Label(0, 10, 240, 26, kModelNames[lesson % 31], c.Color(30, 30, 30), c.Color(200, 200, 200), 3);
  c.Label(0, 40, 240, 14, "THE FINISHED MODEL", c.Color(80, 80, 80), c.Color(230, 230, 230), 1);
  MakeStage(c, lesson, 120, 190, 230).Draw(4);
  c.Label(0, 290, 240, 14, "PRESS EVERY FOLD FLAT", c.Color(80, 80, 80), c.Color(230, 230, 230), 1);
  c.FrameRect(3, 3, 234, 314, c.Color(120, 120, 120), 2);
  return c;
}

Canvas LessonStepSheet(int lesson, int index, int count) {
  Canvas c(400, 300, DemoPaletteKind::Story, DemoColor(DemoPaletteKind::Story, 255, 255, 255));
  const int stage = count > 1 ? index * 4 / (count - 1) : 4;
  MakeStage(c, lesson, 200, 170, stage == 0 ? 190 : 240).Draw(stage);
  StepNumber(c, 30, 30, index + 1);
  c.Label(60, 14, 300, 30, std::string(kModelNames[lesson % 31]) + " - STEP " + std::to_string(index + 1),
          c.Color(30, 30, 30), c.Color(220, 220, 220), 2);
  c.FrameRect(3, 3, 394, 294, c.Color(120, 120, 120), 2);
  return c;
}
