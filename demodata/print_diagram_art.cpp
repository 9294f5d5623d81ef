// The folding diagrams: one simple model, a face folded from a square,
// shown stage by stage in each lesson's own paper colour with the usual
// marks (valley folds dashed, arrows where the paper moves), and the animal
// the model stands for beside the finished face.
#include <string>

#include "demodata/print_art.h"
#include "demodata/print_sheets.h"

namespace {

using art::Pt;

struct Model {
  const char* name;
  const char* glyph;
  art::Colour paper;
};

// The 31 models of the lessons, as a parent reads them on the page.
const Model kModels[31] = {
    {"Hawk", "\U0001F985", art::Rgb(170, 110, 60)},      {"Mallard", "\U0001F986", art::Rgb(70, 150, 90)},
    {"Crab", "\U0001F980", art::Rgb(230, 80, 60)},       {"Dog", "\U0001F415", art::Rgb(200, 150, 90)},
    {"Parrot", "\U0001F99C", art::Rgb(60, 180, 80)},     {"Crocodile", "\U0001F40A", art::Rgb(90, 150, 60)},
    {"Cock", "\U0001F413", art::Rgb(220, 60, 50)},       {"Butterfly", "\U0001F98B", art::Rgb(90, 140, 230)},
    {"Dragonfly", "\U0001F98B", art::Rgb(70, 190, 190)}, {"Rabbit", "\U0001F407", art::Rgb(235, 235, 240)},
    {"Deer", "\U0001F98C", art::Rgb(190, 130, 70)},      {"Bear", "\U0001F43B", art::Rgb(150, 95, 50)},
    {"Monkey", "\U0001F412", art::Rgb(170, 120, 80)},    {"Wasp", "\U0001F41D", art::Rgb(245, 200, 40)},
    {"Crow", "\U0001F426", art::Rgb(70, 70, 90)},        {"Crow", "\U0001F426", art::Rgb(90, 90, 120)},
    {"Fox", "\U0001F98A", art::Rgb(235, 130, 40)},       {"Dog", "\U0001F436", art::Rgb(210, 170, 110)},
    {"Peacock", "\U0001F99A", art::Rgb(40, 140, 170)},   {"Crane", "\U0001F426", art::Rgb(240, 240, 245)},
    {"Frog", "\U0001F438", art::Rgb(80, 180, 60)},       {"Ants", "\U0001F41C", art::Rgb(170, 60, 40)},
    {"Monkey", "\U0001F435", art::Rgb(180, 130, 90)},    {"Rabbit", "\U0001F430", art::Rgb(240, 200, 210)},
    {"Whale", "\U0001F40B", art::Rgb(60, 120, 200)},     {"Crane", "\U0001F426", art::Rgb(250, 220, 220)},
    {"Cat", "\U0001F408", art::Rgb(240, 170, 70)},       {"Mouse", "\U0001F401", art::Rgb(170, 170, 180)},
    {"Crane", "\U0001F426", art::Rgb(230, 90, 110)},     {"Turtle", "\U0001F422", art::Rgb(90, 160, 90)},
    {"Swan", "\U0001F9A2", art::Rgb(245, 245, 250)},
};

const art::Colour kInk = art::Rgb(40, 36, 50);
const art::Colour kArrow = art::Rgb(200, 40, 40);

const Model& ModelOf(int lesson) { return kModels[((lesson % 31) + 31) % 31]; }

// One stage of the fold, the square sheet `s` pixels wide centred on (cx, cy).
struct Stage {
  art::Picture& p;
  double cx, cy, s;
  art::Colour front, back;

  Pt P(double u, double v) const { return {cx + u * s, cy + v * s}; }
  void Sheet(const std::vector<Pt>& points, art::Colour c) const { art::Polygon(p, points, c, kInk, 3); }
  void Valley(Pt a, Pt b) const { print_art::DrawFoldLine(p, a, b, print_art::FoldLine::Valley, kInk, 2.5); }

  void Square() const {
    Sheet({P(0, -0.5), P(0.5, 0), P(0, 0.5), P(-0.5, 0)}, front);
    Valley(P(-0.5, 0), P(0.5, 0));
    print_art::DrawFoldArrow(p, P(0.05, -0.43), P(0.05, 0.4), -0.3 * s, kArrow);
  }
  void Triangle(bool earLines) const {
    Sheet({P(-0.5, -0.25), P(0.5, -0.25), P(0, 0.25)}, front);
    if (!earLines) return;
    Valley(P(-0.18, -0.25), P(-0.27, 0.03));
    Valley(P(0.18, -0.25), P(0.27, 0.03));
    print_art::DrawFoldArrow(p, P(-0.46, -0.3), P(-0.33, 0.1), 0.14 * s, kArrow);
    print_art::DrawFoldArrow(p, P(0.46, -0.3), P(0.33, 0.1), -0.14 * s, kArrow);
  }
  void Ears() const {
    for (double side : {-1.0, 1.0}) Sheet({P(side * 0.18, -0.25), P(side * 0.38, -0.25), P(side * 0.3, 0.12)}, back);
  }
  void Head(bool finished) const {
    if (!finished) {
      Sheet({P(-0.18, -0.25), P(0.18, -0.25), P(0, 0.25)}, front);
      Ears();
      Valley(P(-0.09, 0.1), P(0.09, 0.1));
      print_art::DrawFoldArrow(p, P(0.02, 0.23), P(0.02, 0.03), 0.12 * s, kArrow);
      return;
    }
    Sheet({P(-0.18, -0.25), P(0.18, -0.25), P(0.06, 0.12), P(-0.06, 0.12)}, front);
    Ears();
    art::Ellipse(p, cx - 0.07 * s, cy - 0.1 * s, 0.028 * s, 0.034 * s, kInk);
    art::Ellipse(p, cx + 0.07 * s, cy - 0.1 * s, 0.028 * s, 0.034 * s, kInk);
    art::Ellipse(p, cx, cy + 0.05 * s, 0.04 * s, 0.028 * s, kInk);
  }
  // Stages 0 (the square) to 4 (the finished model).
  void Draw(int stage) const {
    switch (stage) {
      case 0:
        Square();
        break;
      case 1:
        Triangle(false);
        break;
      case 2:
        Triangle(true);
        break;
      case 3:
        Head(false);
        break;
      default:
        Head(true);
        break;
    }
  }
};

Stage StageOf(art::Picture& p, int lesson, double cx, double cy, double s) {
  const art::Colour paper = ModelOf(lesson).paper;
  return Stage{p, cx, cy, s, paper, art::Darker(paper, 0.3)};
}

// A sheet laid out on a w x h grid and drawn `scale` times that size, so
// the files stay small while the layout keeps round numbers.
art::Picture Paper(int w, int h, double scale = 1.0) {
  art::Picture p(int(w * scale), int(h * scale));
  art::Fill(p, art::kWhite);
  cairo_scale(p.cairo(), scale, scale);
  art::RoundBox(p, {4, 4, w - 8.0, h - 8.0}, 8, art::kWhite, art::Rgb(150, 150, 160), 2);
  return p;
}

void Heading(art::Picture& p, double width, double y, double size, const std::string& text) {
  art::DrawText(p, {10, y, width - 20, size * 1.3}, text, art::TitleStyle(size));
}

void Subheading(art::Picture& p, double width, double y, double size, const std::string& text) {
  art::TextStyle style;
  style.size = size;
  style.bold = false;
  style.ink = art::Rgb(90, 90, 100);
  art::DrawText(p, {10, y, width - 20, size * 1.4}, text, style);
}

void Animal(art::Picture& p, int lesson, art::Box box) {
  art::Figure figure{ModelOf(lesson).glyph, ModelOf(lesson).paper};
  art::DrawFigure(p, figure, box);
}

}  // namespace

art::Picture LessonDiagramSheet(int lesson, int slot) {
  const std::string name = ModelOf(lesson).name;
  if (slot == 0) {
    art::Picture p = Paper(480, 640, 0.75);
    Heading(p, 480, 14, 34, name);
    Subheading(p, 480, 62, 16, "Fold it step by step");
    const double cells[5][2] = {{125, 200}, {355, 200}, {125, 385}, {355, 385}, {200, 555}};
    for (int i = 0; i < 5; ++i) {
      StageOf(p, lesson, cells[i][0], cells[i][1], i == 0 ? 170 : 200).Draw(i);
      print_art::DrawStepBadge(p, cells[i][0] - 100, cells[i][1] - 78, 16, i + 1);
    }
    print_art::DrawArrow(p, {290, 555}, {330, 555}, kArrow, 4);
    Animal(p, lesson, {340, 490, 110, 110});
    return p;
  }
  art::Picture p = Paper(240, 320);
  Heading(p, 240, 10, 24, name);
  Subheading(p, 240, 42, 12, "The finished model");
  StageOf(p, lesson, 120, 140, 220).Draw(4);
  Animal(p, lesson, {85, 200, 70, 70});
  Subheading(p, 240, 284, 12, "Press every fold flat");
  return p;
}

art::Picture LessonStepSheet(int lesson, int index, int count) {
  art::Picture p = Paper(400, 300, 0.8);
  const int stage = count > 1 ? index * 4 / (count - 1) : 4;
  StageOf(p, lesson, 200, 172, stage == 0 ? 190 : 240).Draw(stage);
  print_art::DrawStepBadge(p, 34, 34, 20, index + 1);
  art::TextStyle style = art::TitleStyle(22);
  art::DrawText(p, {64, 14, 300, 40}, ModelOf(lesson).name + std::string(" - step ") + std::to_string(index + 1),
                style);
  if (stage == 4) Animal(p, lesson, {310, 200, 80, 80});
  return p;
}
