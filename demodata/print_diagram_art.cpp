// The lessons' printable diagrams and step pictures, folded from the same
// recipes as the lesson's step video and tiles, so that the page a parent
// prints shows the very folds the child watches: each sheet as a step
// begins, its fold line and arrow, and the finished model beside the
// animal it stands for.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "demodata/lesson_recipes.h"
#include "demodata/paper_art.h"
#include "demodata/print_art.h"
#include "demodata/print_sheets.h"

namespace {

// The animal each model stands for, as the colour-emoji font draws it.
constexpr const char* kAnimalGlyphs[31] = {
    "\U0001F985", "\U0001F986", "\U0001F980", "\U0001F415", "\U0001F99C", "\U0001F40A", "\U0001F413", "\U0001F98B",
    "\U0001F98B", "\U0001F407", "\U0001F98C", "\U0001F43B", "\U0001F412", "\U0001F41D", "\U0001F426", "\U0001F426",
    "\U0001F98A", "\U0001F436", "\U0001F99A", "\U0001F426", "\U0001F438", "\U0001F41C", "\U0001F435", "\U0001F430",
    "\U0001F40B", "\U0001F426", "\U0001F408", "\U0001F401", "\U0001F426", "\U0001F422", "\U0001F9A2",
};

const art::Colour kNote = art::Rgb(200, 50, 40);

const LessonRecipe& RecipeOf(int lesson) {
  const std::vector<LessonRecipe>& all = LessonRecipes();
  return all[size_t(std::clamp(lesson, 0, int(all.size()) - 1))];
}

// What a child calls the model, as a title: "Golden crane".
std::string TitleOf(const LessonRecipe& r) {
  std::string t = r.title;
  for (size_t i = 1; i < t.size(); ++i) t[i] = char(std::tolower(static_cast<unsigned char>(t[i])));
  return t;
}

// The sheet before each step, and after the last.
std::vector<PaperSheet> SheetsOf(const LessonRecipe& r) {
  std::vector<PaperSheet> sheets = {FirstSheet(r)};
  for (const StepRecipe& s : r.steps) sheets.push_back(ApplyFold(sheets.back(), s.fold));
  return sheets;
}

// The sheet's 240 x 180 picture fitted into a square box.
PaperView ViewInto(art::Box box) {
  const double scale = box.w / 170.0;
  return PaperView{scale, box.CentreX() - 120 * scale, box.CentreY() - 90 * scale};
}

void Note(art::Picture& p, art::Box box, const std::string& text) {
  art::TextStyle note = art::TitleStyle(box.h * 0.8, kNote);
  note.align = art::Align::Right;
  art::DrawText(p, box, text, note);
}

// Step `step` as it begins: the sheet, the fold line and its arrow (or the
// finished face for the drawing step), in the square `box`.
void DrawStep(art::Picture& p, const LessonRecipe& r, const std::vector<PaperSheet>& sheets, int step, art::Box box) {
  PicturePainter painter(p);
  const PaperView view = ViewInto(box);
  const StepRecipe& s = r.steps[size_t(step)];
  const double noteHeight = std::max(12.0, box.h * 0.11);
  const art::Box noteBox{box.x, box.Bottom() - noteHeight, box.w, noteHeight};
  if (s.fold.move == FoldMove::Face) {
    DrawPose(painter, PoseOf(sheets[size_t(step) + 1]), view, r.colours);
    Note(p, noteBox, "draw the face");
    return;
  }
  DrawPose(painter, PoseOf(sheets[size_t(step)]), view, r.colours);
  DrawFoldHint(painter, sheets[size_t(step)], s.fold, view);
  if (s.fold.move == FoldMove::TurnOver) Note(p, noteBox, "turn over");
}

void DrawFinished(art::Picture& p, const LessonRecipe& r, const std::vector<PaperSheet>& sheets, art::Box box) {
  PicturePainter painter(p);
  DrawPose(painter, PoseOf(sheets.back()), ViewInto(box), r.colours);
}

void DrawAnimal(art::Picture& p, int lesson, const LessonRecipe& r, art::Box box) {
  const art::Figure figure{kAnimalGlyphs[std::clamp(lesson, 0, 30)], art::Rgb(r.colours.r, r.colours.g, r.colours.b)};
  art::DrawFigure(p, figure, box);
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

}  // namespace

art::Picture LessonDiagramSheet(int lesson, int slot) {
  const LessonRecipe& r = RecipeOf(lesson);
  const std::vector<PaperSheet> sheets = SheetsOf(r);
  if (slot == 0) {
    // Every step in reading order, then the finished model and its animal.
    constexpr double kWidth = 480;
    constexpr double kHeight = 640;
    art::Picture p = Paper(int(kWidth), int(kHeight), 0.75);
    Heading(p, kWidth, 12, 32, TitleOf(r));
    Subheading(p, kWidth, 56, 15, "Fold it step by step");
    const int cells = int(r.steps.size()) + 1;
    const int columns = cells > 9 ? 4 : 3;
    const int rows = (cells + columns - 1) / columns;
    const double top = 84;
    const double cell = std::min((kWidth - 24) / columns, (kHeight - top - 12) / rows);
    const double left = (kWidth - cell * columns) / 2;
    for (int i = 0; i < cells; ++i) {
      const art::Box box{left + (i % columns) * cell, top + (i / columns) * cell, cell, cell};
      const art::Box inner = box.Inset(cell * 0.06);
      if (i < int(r.steps.size())) {
        DrawStep(p, r, sheets, i, inner);
        print_art::DrawStepBadge(p, box.x + cell * 0.12, box.y + cell * 0.12, cell * 0.09, i + 1);
      } else {
        DrawFinished(p, r, sheets, {inner.x, inner.y, inner.w * 0.7, inner.h * 0.7});
        DrawAnimal(p, lesson, r, {inner.x + inner.w * 0.5, inner.y + inner.h * 0.5, inner.w * 0.5, inner.h * 0.5});
      }
    }
    return p;
  }
  art::Picture p = Paper(240, 320);
  Heading(p, 240, 10, 24, TitleOf(r));
  Subheading(p, 240, 42, 12, "The finished model");
  DrawFinished(p, r, sheets, {20, 64, 200, 200});
  DrawAnimal(p, lesson, r, {160, 214, 64, 64});
  Subheading(p, 240, 284, 12, "Press every fold flat");
  return p;
}

art::Picture LessonStepSheet(int lesson, int index, int count) {
  const LessonRecipe& r = RecipeOf(lesson);
  const std::vector<PaperSheet> sheets = SheetsOf(r);
  const int steps = int(r.steps.size());
  art::Picture p = Paper(400, 300, 0.8);
  // The same steps as the lesson's print thumbnails show.
  const int step = std::min(steps, index * steps / std::max(count, 1) + 1);
  const art::Box box{110, 60, 230, 230};
  std::string title;
  if (step < steps) {
    DrawStep(p, r, sheets, step, box);
    title = TitleOf(r) + " - step " + std::to_string(step + 1);
    print_art::DrawStepBadge(p, 34, 34, 20, step + 1);
  } else {
    DrawFinished(p, r, sheets, box);
    DrawAnimal(p, lesson, r, {310, 200, 80, 80});
    title = TitleOf(r) + " - finished!";
  }
  art::DrawText(p, {64, 14, 300, 40}, title, art::TitleStyle(22));
  return p;
}
