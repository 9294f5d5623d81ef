// The 31 lessons: "Teach.ini", and for each lesson its step video (a sheet
// of paper folded step by step), step tiles, step panel, print thumbnails,
// end page and spoken texts, all from the lesson recipes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "demodata/avi_writer.h"
#include "demodata/canvas.h"
#include "demodata/generator.h"
#include "demodata/lesson_files.h"
#include "demodata/lesson_recipes.h"
#include "demodata/narration_batch.h"
#include "demodata/rr_writer.h"
#include "demodata/tree.h"
#include "lessons/print_files_layout.h"
#include "lessons/teach_screen_layout.h"

namespace {

constexpr DemoPaletteKind kUi = DemoPaletteKind::Interface;

std::string Numbered(int lesson, const char* suffix) {
  char name[32];
  std::snprintf(name, sizeof name, "L%02d%s", lesson + 1, suffix);
  return name;
}

RrFrameArt FrameOf(const Canvas& c) { return RrFrameArt{c.Width(), c.Height(), 0, 0, c.Pixels()}; }

bool WriteSprite(DemoTree& tree, const std::string& path, std::vector<RrFrameArt> frames, bool keyed) {
  RrSpriteArt art;
  art.frames = std::move(frames);
  art.transparent = keyed;
  return tree.Write(path, EncodeRr(art));
}

// The sheet before each step, and after the last.
std::vector<PaperSheet> SheetsOf(const LessonRecipe& r) {
  std::vector<PaperSheet> sheets = {FirstSheet(r)};
  for (const StepRecipe& s : r.steps) sheets.push_back(ApplyFold(sheets.back(), s.fold));
  return sheets;
}

// Slow at the start and the end of a fold, as hands move.
double Ease(double t) { return t * t * (3 - 2 * t); }

void DrawTable(Canvas& c) {
  // A cutting mat with its grid, so the sheet's size reads at a glance.
  c.FillRect(0, 0, c.Width(), c.Height(), c.Color(150, 200, 170));
  for (int y = 10; y < c.Height(); y += 20) c.FillRect(0, y, c.Width(), 1, c.Color(120, 170, 140));
  for (int x = 0; x < c.Width(); x += 20) c.FillRect(x, 0, 1, c.Height(), c.Color(120, 170, 140));
}

// One frame of the step video: the table, the sheet, and while the fold
// begins its line and arrow; the step and frame numbers small in a corner.
Canvas VideoFrame(const LessonRecipe& r, const std::vector<PaperSheet>& sheets, int step, int j, int frames,
                  int frameNumber) {
  Canvas c(kVideoWidth, kVideoHeight, kUi);
  DrawTable(c);
  const StepRecipe& s = r.steps[size_t(step)];
  const int hold = 3;  // frames showing the fold line before the paper moves
  const double t = j < hold ? 0.0 : Ease(std::min(1.0, double(j - hold + 1) / std::max(1, frames - hold)));
  const PaperView view{1.0, 0, 0};
  DrawPose(c, PoseDuring(sheets[size_t(step)], s.fold, t), view, r.colours);
  if (j < hold + 2) DrawFoldHint(c, sheets[size_t(step)], s.fold, view);
  const std::string corner = "STEP " + std::to_string(step + 1) + " FRAME " + std::to_string(frameNumber);
  c.FillRect(2, kVideoHeight - 11, Canvas::TextWidth(corner, 1) + 4, 10, c.Color(250, 245, 230));
  c.Text(4, kVideoHeight - 9, corner, c.Color(80, 60, 40), 1);
  return c;
}

void WriteVideo(DemoTree& tree, int lesson, const LessonRecipe& r, const std::vector<PaperSheet>& sheets) {
  AviVideo v;
  v.width = kVideoWidth;
  v.height = kVideoHeight;
  v.rate = kVideoFrameRate;
  v.compression = AviCompression::Rle8;
  v.palette = DemoPalette(kUi);
  int number = 0;
  for (size_t s = 0; s < r.steps.size(); ++s) {
    const int frames = StepFrameCount(lesson, int(s), r.steps[s]);
    for (int j = 0; j < frames; ++j) v.frames.push_back(VideoFrame(r, sheets, int(s), j, frames, number++).Pixels());
  }
  tree.Write(kTeachVideoFolder + LessonFileName(lesson, LessonFile::Video), EncodeAvi(v));
}

// Fits the sheet's 240 x 180 picture into a square of `size`.
PaperView ViewInto(int size, int top) {
  const double scale = size / 170.0;
  return PaperView{scale, size / 2.0 - 120 * scale, top + (size - top) / 2.0 - 90 * scale};
}

void NumberBadge(Canvas& c, int x, int y, int number, bool lit) {
  c.FillCircle(x, y, 10, lit ? c.Color(230, 60, 40) : c.Color(60, 90, 170));
  const std::string n = std::to_string(number);
  c.Text(x - Canvas::TextWidth(n, 2) / 2, y - 7, n, c.Color(255, 255, 255), 2);
}

// A step tile: the sheet as the step begins, its fold line and arrow.
RrFrameArt StepTile(const LessonRecipe& r, const std::vector<PaperSheet>& sheets, int step) {
  const int size = kStepTileRects[0].Width();
  Canvas c(size, size, kUi);
  c.FillRect(0, 0, size, size, c.Color(252, 248, 232));
  c.FrameRect(0, 0, size, size, c.Color(150, 110, 70), 2);
  const StepRecipe& s = r.steps[size_t(step)];
  const PaperView view = ViewInto(size, 8);
  if (s.fold.move == FoldMove::Face) {
    DrawPose(c, PoseOf(sheets[size_t(step) + 1]), view, r.colours);
    c.Text(size - 40, size - 14, "DRAW", c.Color(200, 50, 40), 1);
  } else {
    DrawPose(c, PoseOf(sheets[size_t(step)]), view, r.colours);
    DrawFoldHint(c, sheets[size_t(step)], s.fold, view);
  }
  if (s.fold.move == FoldMove::TurnOver) c.Text(size - 60, size - 14, "TURN OVER", c.Color(200, 50, 40), 1);
  NumberBadge(c, 14, 14, step + 1, false);
  return FrameOf(c);
}

// The words of a step, wrapped to the panel's width.
std::vector<std::string> Wrap(const std::string& text, int width) {
  std::vector<std::string> lines(1);
  std::string word;
  auto flush = [&] {
    if (word.empty()) return;
    const std::string joined = lines.back().empty() ? word : lines.back() + " " + word;
    if (Canvas::TextWidth(joined, 1) > width && !lines.back().empty()) {
      lines.push_back(word);
    } else {
      lines.back() = joined;
    }
    word.clear();
  };
  for (char ch : text) {
    if (ch == ' ') {
      flush();
    } else {
      word += ch;
    }
  }
  flush();
  return lines;
}

// Page p of the step panel: four bands, plain (frame 2p) or lit (2p + 1).
RrFrameArt PanelPage(const LessonRecipe& r, int page, bool lit) {
  Canvas c(kStepPanelWidth, kStepPanelHeight, kUi);
  for (int k = 0; k < kStepsPerPage; ++k) {
    const int y = k * kBandHeight;
    const int step = page * kStepsPerPage + k;
    c.FillRect(0, y, kStepPanelWidth, kBandHeight, lit ? c.Color(255, 236, 130) : c.Color(250, 244, 226));
    c.FrameRect(0, y, kStepPanelWidth, kBandHeight, c.Color(190, 150, 100), 1);
    if (step >= int(r.steps.size())) continue;
    NumberBadge(c, 18, y + kBandHeight / 2, step + 1, lit);
    const std::vector<std::string> lines = Wrap(PhraseText(r.steps[size_t(step)].phrase), kStepPanelWidth - 44);
    const int top = y + (kBandHeight - int(lines.size()) * 10) / 2 + 1;
    for (size_t i = 0; i < lines.size() && i < 3; ++i) {
      c.Text(36, top + int(i) * 10, lines[i], lit ? c.Color(120, 30, 20) : c.Color(50, 40, 30), 1);
    }
  }
  return FrameOf(c);
}

// The finished model, as the end page and the lesson list show it.
void DrawFinished(Canvas& c, const LessonRecipe& r, const PaperSheet& last, const PaperView& view) {
  DrawPose(c, PoseOf(last), view, r.colours);
}

void Star(Canvas& c, int cx, int cy, int radius, uint8_t index) {
  for (int k = 0; k < 5; ++k) {
    const double a = -1.5708 + k * 2 * 3.14159265 / 5;
    const double b = a + 2 * 3.14159265 * 2 / 5;
    DrawLine(c, cx + radius * std::cos(a), cy + radius * std::sin(a), cx + radius * std::cos(b),
             cy + radius * std::sin(b), index, 2);
  }
}

void WriteEndPage(DemoTree& tree, int lesson, const LessonRecipe& r, const PaperSheet& last) {
  std::vector<RrFrameArt> frames;
  for (int f = 0; f < 2; ++f) {
    Canvas c(kEndPictureSize, kEndPictureSize, kUi);
    c.FillRect(0, 0, kEndPictureSize, kEndPictureSize, f ? c.Color(255, 240, 200) : c.Color(220, 240, 255));
    c.FrameRect(0, 0, kEndPictureSize, kEndPictureSize, c.Color(150, 110, 70), 3);
    DrawFinished(c, r, last, ViewInto(kEndPictureSize, f ? 24 : 0));
    if (f) {
      c.Label(0, 4, kEndPictureSize, 16, "WELL DONE!", c.Color(200, 40, 40), c.Color(255, 255, 255), 1);
      Star(c, 18, 110, 10, c.Color(240, 180, 20));
      Star(c, 110, 110, 10, c.Color(240, 180, 20));
    }
    frames.push_back(FrameOf(c));
  }
  WriteSprite(tree, kTeachFolder + LessonFileName(lesson, LessonFile::EndPictures), std::move(frames), false);

  Canvas c(kStepPanelWidth, kStepPanelHeight, kUi);
  c.VerticalGradient(0, kStepPanelHeight, 255, 250, 220, 255, 220, 160);
  c.FrameRect(0, 0, kStepPanelWidth, kStepPanelHeight, c.Color(190, 120, 60), 3);
  for (int i = 0; i < 18; ++i) {  // confetti
    c.FillRect(10 + (i * 53) % 280, 8 + (i * 37) % 130, 4, 4, c.Color(uint8_t(80 + i * 9), uint8_t(200 - i * 7), 120));
  }
  c.Label(0, 6, kStepPanelWidth, 24, "YOU FOLDED A", c.Color(120, 50, 20), c.Color(255, 255, 255), 2);
  c.Label(0, 30, kStepPanelWidth, 24, std::string(r.title) + "!", c.Color(200, 40, 40), c.Color(255, 255, 255), 3);
  const double scale = 0.55;
  DrawFinished(c, r, last, PaperView{scale, kStepPanelWidth / 2.0 - 120 * scale, 100 - 90 * scale});
  tree.WriteBitmap(kTeachFolder + LessonFileName(lesson, LessonFile::EndImage), c);
}

// The five print thumbnails: a small sheet for each printable step
// picture, a blank card where the lesson has none.
void WriteThumbnails(DemoTree& tree, int lesson, const LessonRecipe& r, const std::vector<PaperSheet>& sheets) {
  const int size = kThumbnailRects[0].Width();
  const int pictures = print_files::StepPictureCount(lesson);
  std::vector<RrFrameArt> frames;
  for (int i = 0; i < kThumbnailFrames; ++i) {
    Canvas c(size, size, kUi);
    if (i < pictures) {
      c.FillRect(0, 0, size, size, c.Color(255, 255, 255));
      const size_t step = std::min(r.steps.size(), size_t(i * int(r.steps.size()) / pictures + 1));
      DrawPose(c, PoseOf(sheets[step]), ViewInto(size, 0), r.colours);
      c.FrameRect(0, 0, size, size, c.Color(120, 90, 60), 1);
      c.Text(3, size - 9, "P" + std::to_string(i + 1), c.Color(60, 60, 140), 1);
    } else {
      c.FillRect(0, 0, size, size, c.Color(200, 195, 185));
      c.FrameRect(0, 0, size, size, c.Color(160, 150, 140), 1);
    }
    frames.push_back(FrameOf(c));
  }
  WriteSprite(tree, kTeachFolder + LessonFileName(lesson, LessonFile::Thumbnails), std::move(frames), false);
}

void WriteLesson(DemoTree& tree, int lesson, const LessonRecipe& r) {
  const std::vector<PaperSheet> sheets = SheetsOf(r);
  WriteVideo(tree, lesson, r, sheets);
  std::vector<RrFrameArt> tiles;
  for (size_t s = 0; s < r.steps.size(); ++s) tiles.push_back(StepTile(r, sheets, int(s)));
  WriteSprite(tree, kTeachFolder + LessonFileName(lesson, LessonFile::StepTiles), std::move(tiles), false);
  std::vector<RrFrameArt> panel;
  for (int p = 0; p * kStepsPerPage < int(r.steps.size()); ++p) {
    panel.push_back(PanelPage(r, p, false));
    panel.push_back(PanelPage(r, p, true));
  }
  WriteSprite(tree, kTeachFolder + LessonFileName(lesson, LessonFile::StepPanel), std::move(panel), false);
  if (LessonHasEndPage(lesson)) WriteEndPage(tree, lesson, r, sheets.back());
  WriteThumbnails(tree, lesson, r, sheets);
}

std::string Lower(std::string s) {
  for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

}  // namespace

std::string LessonFileName(int lesson, LessonFile file) {
  switch (file) {
    case LessonFile::StepTiles: return Numbered(lesson, "Tile.rr");
    case LessonFile::Name: return Numbered(lesson, "Name");
    case LessonFile::Video: return Numbered(lesson, ".avi");
    case LessonFile::StepPanel: return Numbered(lesson, "Panel.rr");
    case LessonFile::EndPictures: return Numbered(lesson, "End.rr");
    case LessonFile::EndImage: return Numbered(lesson, "End.bmp");
    case LessonFile::EndSound: return Numbered(lesson, "End");
    case LessonFile::Thumbnails: return Numbered(lesson, "Thumb.rr");
  }
  return {};
}

// Written as a person keeps such a file: CR LF lines, comments, keywords
// in mixed case, a stray blank line, the "NULL" of an absent end page in
// more than one spelling.
std::string TeachIniText() {
  const char* kNullSpellings[] = {"NULL", "null", "Null"};
  std::string out;
  auto line = [&out](const std::string& l) { out += l + "\r\n"; };
  line("-- Velmora folding lessons: one block of twelve lines per model.");
  line("-- tiles, name, diagrams, video, panel, end sprite, end picture, end sound,");
  line("-- steps, frames of each step, spoken steps, thumbnails and step pictures");
  line("");
  const std::vector<LessonRecipe>& recipes = LessonRecipes();
  for (int k = 0; k < int(recipes.size()); ++k) {
    const LessonRecipe& r = recipes[size_t(k)];
    const int n = int(r.steps.size());
    line("-- " + std::to_string(k) + ": " + Lower(r.title));
    line(k % 5 == 2 ? "[begin]" : "[BEGIN]");
    line(LessonFileName(k, LessonFile::StepTiles));
    line(LessonFileName(k, LessonFile::Name));
    std::string diagrams = print_files::LessonDiagram(k, 0) + "," + print_files::LessonDiagram(k, 1);
    line(k % 4 == 1 ? diagrams + "," : diagrams);
    line(LessonFileName(k, LessonFile::Video));
    if (k % 6 == 0) line("-- the step panel: two pictures for each page of four steps");
    line(LessonFileName(k, LessonFile::StepPanel));
    const char* null = kNullSpellings[k % 3];
    const bool end = LessonHasEndPage(k);
    line(end ? LessonFileName(k, LessonFile::EndPictures) : null);
    line(end ? LessonFileName(k, LessonFile::EndImage) : null);
    line(end ? LessonFileName(k, LessonFile::EndSound) : null);
    if (k % 7 == 3) line("");
    line(std::to_string(n));
    std::string frames;
    std::string sounds;
    for (int s = 0; s < n; ++s) {
      const StepRecipe& step = r.steps[size_t(s)];
      frames += (s ? "," : "") + std::to_string(StepFrameCount(k, s, step));
      sounds += (s ? "," : "") + std::string(StepIsSilent(k, s, step) ? (k % 8 == 3 ? "null" : "NULL") : step.phrase);
    }
    line(frames);
    line(sounds + ",well_done");
    std::string prints = LessonFileName(k, LessonFile::Thumbnails);
    for (int i = 0; i < print_files::StepPictureCount(k); ++i) prints += "," + print_files::LessonStepPicture(k, i);
    line(prints);
    line(k % 5 == 4 ? "[End] " + Lower(r.title) : "[END]");
    line("");
  }
  return out;
}

void ProduceLessons(DemoTree& tree) {
  const std::string ini = TeachIniText();
  tree.Write(kTeachIniPath, std::vector<uint8_t>(ini.begin(), ini.end()));
  const std::vector<LessonRecipe>& recipes = LessonRecipes();
  NarrationList speech;
  for (const StepPhrase& p : StepPhrases()) speech.push_back({std::string(kTeachSoundFolder) + p.key + ".wav", p.text});
  for (int k = 0; k < int(recipes.size()); ++k) {
    const std::string title = Lower(recipes[size_t(k)].title);
    speech.push_back({kTeachSoundFolder + LessonFileName(k, LessonFile::Name) + ".wav", title});
    if (LessonHasEndPage(k)) {
      speech.push_back({kTeachSoundFolder + LessonFileName(k, LessonFile::EndSound) + ".wav",
                        "Well done! You folded a " + title + "."});
    }
    WriteLesson(tree, k, recipes[size_t(k)]);
  }
  WriteNarrations(tree, speech);
}
