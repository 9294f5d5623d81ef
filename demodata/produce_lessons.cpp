// The 31 lessons: "Teach.ini", and for each lesson its step video (a sheet
// of paper folded step by step), step tiles, step panel, print thumbnails,
// end page and spoken texts, all from the lesson recipes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "demodata/art/art.h"
#include "demodata/avi_writer.h"
#include "demodata/canvas.h"
#include "demodata/generator.h"
#include "demodata/lesson_files.h"
#include "demodata/lesson_recipes.h"
#include "demodata/narration_batch.h"
#include "demodata/paper_art.h"
#include "demodata/rr_writer.h"
#include "demodata/tree.h"
#include "lessons/model_screen_layout.h"
#include "lessons/print_files_layout.h"
#include "lessons/teach_screen_layout.h"

// Recipes and kModelTable share one index: LessonFileName() looks a lesson's name up in
// kModelTable by lesson number, so a longer lesson list would read past the table's end.
static_assert(kModelCount == kLessonCount, "lesson k teaches model k");

namespace {

constexpr DemoPaletteKind kUi = DemoPaletteKind::Interface;

// Lessons count from 0 in the code but from 1 in file names, padded to two digits: lesson 0 with
// "Tile.rr" gives "L01Tile.rr". snprintf cuts a name that would not fit the 32 bytes.
std::string Numbered(int lesson, const char* suffix) {
  char name[32];
  std::snprintf(name, sizeof name, "L%02d%s", lesson + 1, suffix);
  return name;
}

// Takes the frames by value so that callers can move theirs in. Callers quantise with Opaque() and
// so pass `keyed` as false; the two must agree.
bool WriteSprite(DemoTree& tree, const std::string& path, std::vector<RrFrameArt> frames, bool keyed) {
  RrSpriteArt art;
  art.frames = std::move(frames);
  art.transparent = keyed;
  return tree.Write(path, EncodeRr(art));
}

// The sheet before each step, and after the last.
std::vector<PaperSheet> SheetsOf(const LessonRecipe& r) {
  // n steps give n + 1 sheets: sheets[s] is the paper before step s and sheets[s + 1] the paper
  // after it. The drawing code below relies on this, and on back() being the finished model.
  std::vector<PaperSheet> sheets = {FirstSheet(r)};
  for (const StepRecipe& s : r.steps) sheets.push_back(ApplyFold(sheets.back(), s.fold));
  return sheets;
}

// Slow at the start and the end of a fold, as hands move.
double Ease(double t) { return t * t * (3 - 2 * t); }

// The mat goes down first since it covers the whole canvas; one-pixel lines follow every 20
// pixels, the horizontal ones starting at 10 and the vertical ones at 0.
void DrawTable(Canvas& c) {
  // A cutting mat with its grid, so the sheet's size reads at a glance.
  const uint8_t mat = c.Color(150, 206, 112);
  const uint8_t grid = c.Color(110, 180, 84);
  c.FillRect(0, 0, c.Width(), c.Height(), mat);
  for (int y = 10; y < c.Height(); y += 20) c.FillRect(0, y, c.Width(), 1, grid);
  for (int x = 0; x < c.Width(); x += 20) c.FillRect(x, 0, 1, c.Height(), grid);
}

// One frame of the step video: the table, the sheet, and while the fold
// begins its line and arrow; the step and frame numbers small in a corner.
Canvas VideoFrame(const LessonRecipe& r, const std::vector<PaperSheet>& sheets, int step, int j, int frames,
                  int frameNumber) {
  Canvas c(kVideoWidth, kVideoHeight, kUi);
  DrawTable(c);
  const StepRecipe& s = r.steps[size_t(step)];
  const int hold = 3;  // frames showing the fold line before the paper moves
  // Progress of the fold from 0 to 1. With 11 frames, j = 3 is the first moving frame: 1/8 eases
  // to about 0.04, and j = 10 reaches 8/8, the finished fold. max() keeps the divisor at 1 or more
  // when a step has no frames beyond the hold.
  const double t = j < hold ? 0.0 : Ease(std::min(1.0, double(j - hold + 1) / std::max(1, frames - hold)));
  const PaperView view{1.0, 0, 0};
  CanvasPainter painter(c);
  DrawPose(painter, PoseDuring(sheets[size_t(step)], s.fold, t), view, r.colours);
  // The hint stays for the held frames and the first two moving ones, j = 0 to 4. It is placed by
  // the sheet before the fold, not by the moving pose.
  if (j < hold + 2) DrawFoldHint(painter, sheets[size_t(step)], s.fold, view);
  const std::string corner = "STEP " + std::to_string(step + 1) + " FRAME " + std::to_string(frameNumber);
  // The box starts 2 pixels left of the text and is 4 wider than it, leaving a margin on both
  // sides. It must be filled before the text is drawn.
  c.FillRect(2, kVideoHeight - 11, Canvas::TextWidth(corner, 1) + 4, 10, c.Color(250, 245, 230));
  c.Text(4, kVideoHeight - 9, corner, c.Color(80, 60, 40), 1);
  return c;
}

// Joins the frames of all steps into one video without marks between them. Only the frame counts
// in "Teach.ini" tell where a step begins, so both places must take them from StepFrameCount().
void WriteVideo(DemoTree& tree, int lesson, const LessonRecipe& r, const std::vector<PaperSheet>& sheets) {
  AviVideo v;
  v.width = kVideoWidth;
  v.height = kVideoHeight;
  v.rate = kVideoFrameRate;
  v.compression = AviCompression::Rle8;
  // The frames are palette indices drawn on a kUi canvas, so the video has to carry that same
  // palette.
  v.palette = DemoPalette(kUi);
  int number = 0;
  for (size_t s = 0; s < r.steps.size(); ++s) {
    const int frames = StepFrameCount(lesson, int(s), r.steps[s]);
    // `number` runs on through the whole video while j starts again at each step; the corner text
    // shows the former, counted from 0.
    for (int j = 0; j < frames; ++j) v.frames.push_back(VideoFrame(r, sheets, int(s), j, frames, number++).Pixels());
  }
  tree.Write(kTeachVideoFolder + LessonFileName(lesson, LessonFile::Video), EncodeAvi(v));
}

// Fits the sheet's 240 x 180 picture into a square of `size`.
PaperView ViewInto(int size, int top) {
  // Dividing by 170 rather than 240 lets the picture's empty sides fall outside the square. For
  // size 85 and top 0 the scale is 0.5 and the x offset 42.5 - 60 = -17.5, so x from 35 to 205 of
  // the picture stays visible. The offsets bring its middle, (120, 90), to the middle of the area
  // below `top`.
  const double scale = size / 170.0;
  return PaperView{scale, size / 2.0 - 120 * scale, top + (size - top) / 2.0 - 90 * scale};
}

// Built at the first call and then shared by all sprite frames of the lessons.
const art::PaletteTarget& Opaque() {
  static const art::PaletteTarget target = art::ArtTarget(kUi, false);
  return target;
}

// What a child calls the model, as a title: "Golden crane".
std::string Title(const LessonRecipe& r) {
  // The first letter keeps its case and the rest become small. The cast matters because tolower()
  // is undefined for negative char values.
  std::string t = r.title;
  for (size_t i = 1; i < t.size(); ++i) t[i] = char(std::tolower(static_cast<unsigned char>(t[i])));
  return t;
}

// (x, y) is the centre: the text box is 22 wide and high, the same square that encloses the circle
// of radius 11.
void NumberBadge(art::Picture& p, double x, double y, int number, bool lit) {
  art::Ellipse(p, x, y, 11, 11, lit ? art::Rgb(230, 70, 40) : art::Rgb(60, 100, 190), art::kWhite, 1.5);
  art::DrawText(p, {x - 11, y - 11, 22, 22}, std::to_string(number), art::LightStyle(15));
}

// A step tile: the sheet as the step begins, its fold line and arrow.
RrFrameArt StepTile(const LessonRecipe& r, const std::vector<PaperSheet>& sheets, int step) {
  // Every tile takes its size from the first tile place, and the width serves as the height too.
  const int size = kStepTileRects[0].Width();
  art::Picture pic(size, size);
  art::Fill(pic, art::Rgb(252, 248, 232));
  PicturePainter painter(pic);
  const StepRecipe& s = r.steps[size_t(step)];
  // The top margin of 10 moves the paper's centre down by 5 pixels, away from the number badge.
  const PaperView view = ViewInto(size, 10);
  art::TextStyle note = art::TitleStyle(13, art::Rgb(200, 50, 40));
  note.align = art::Align::Right;
  // A Face step has no fold line worth showing, so its tile shows the sheet after the step, with
  // the drawing done. The index is valid even for the last step, as the list has one sheet more
  // than there are steps.
  if (s.fold.move == FoldMove::Face) {
    DrawPose(painter, PoseOf(sheets[size_t(step) + 1]), view, r.colours);
    art::DrawText(pic, {4, size - 20.0, size - 8.0, 16}, "draw!", note);
  } else {
    DrawPose(painter, PoseOf(sheets[size_t(step)]), view, r.colours);
    DrawFoldHint(painter, sheets[size_t(step)], s.fold, view);
  }
  // Stands outside the branch above because a turned sheet gets this note in addition to its hint.
  if (s.fold.move == FoldMove::TurnOver) art::DrawText(pic, {4, size - 20.0, size - 8.0, 16}, "turn over", note);
  NumberBadge(pic, 15, 15, step + 1, false);
  return art::SpriteFrame(pic, Opaque());
}

// Page p of the step panel: four bands, plain (frame 2p) or lit (2p + 1).
RrFrameArt PanelPage(const LessonRecipe& r, int page, bool lit) {
  art::Picture pic(kStepPanelWidth, kStepPanelHeight);
  art::Fill(pic, art::Rgb(250, 244, 226));
  for (int k = 0; k < kStepsPerPage; ++k) {
    const double y = k * kBandHeight;
    // Steps run on from page to page: with four bands, band 2 of page 1 is step 6, and its badge
    // reads 7.
    const int step = page * kStepsPerPage + k;
    art::FillBox(pic, {0, y, double(kStepPanelWidth), double(kBandHeight)},
                 lit ? art::Rgb(255, 232, 120) : art::Rgb(250, 244, 226));
    art::Line(pic, {0, y + kBandHeight - 0.5}, {double(kStepPanelWidth), y + kBandHeight - 0.5},
              art::Rgb(200, 170, 120), 1);
    // Bands after the last step keep their background and rule but stay without badge and words,
    // so a part-filled last page still has the full height.
    if (step >= int(r.steps.size())) continue;
    NumberBadge(pic, 18, y + kBandHeight / 2.0, step + 1, lit);
    art::TextStyle words = art::TitleStyle(13, lit ? art::Rgb(130, 30, 20) : art::Rgb(50, 40, 30));
    words.align = art::Align::Left;
    words.outlineWidth = 0;
    words.outline = {};
    // The words start at x = 36, clear of the badge, whose circle ends at 18 + 11 = 29.
    art::DrawText(pic, {36, y + 2, kStepPanelWidth - 40.0, kBandHeight - 4.0}, PhraseText(r.steps[size_t(step)].phrase),
                  words);
  }
  return art::SpriteFrame(pic, Opaque());
}

void DrawFinished(art::Picture& pic, const LessonRecipe& r, const PaperSheet& last, const PaperView& view) {
  PicturePainter painter(pic);
  DrawPose(painter, PoseOf(last), view, r.colours);
}

void WriteEndPage(DemoTree& tree, int lesson, const LessonRecipe& r, const PaperSheet& last) {
  std::vector<RrFrameArt> frames;
  // Frame 0 is the finished model alone, large; frame 1 is the celebration, with the model at half
  // size to leave room for the trophy, star and words.
  for (int f = 0; f < 2; ++f) {
    art::Picture pic(kEndPictureSize, kEndPictureSize);
    art::Fill(pic, f ? art::Rgb(255, 240, 200) : art::Rgb(220, 240, 255));
    if (f) {
      art::DrawFigure(pic, art::kTrophy, {4, 4, 40, 40});
      art::DrawFigure(pic, art::kStar, {kEndPictureSize - 40.0, 8, 32, 32});
      art::DrawText(pic, {0, kEndPictureSize - 28.0, double(kEndPictureSize), 24}, "Well done!",
                    art::TitleStyle(18, art::Rgb(200, 40, 40)));
      // Half of the picture's middle (120, 90) is (60, 45), so these offsets put the model's
      // centre in the middle across and at y = 68.
      DrawFinished(pic, r, last, PaperView{0.5, kEndPictureSize / 2.0 - 60, 68 - 45});
    } else {
      DrawFinished(pic, r, last, ViewInto(kEndPictureSize, 0));
    }
    frames.push_back(art::SpriteFrame(pic, Opaque()));
  }
  WriteSprite(tree, kTeachFolder + LessonFileName(lesson, LessonFile::EndPictures), std::move(frames), false);

  art::Picture pic(kStepPanelWidth, kStepPanelHeight);
  art::VerticalGradient(pic, {0, 0, double(kStepPanelWidth), double(kStepPanelHeight)}, art::Rgb(255, 250, 220),
                        art::Rgb(255, 214, 150));
  // Seeding by lesson gives each lesson its own scatter of confetti, repeated on every run.
  art::Random rnd(uint32_t(lesson + 7));
  for (int i = 0; i < 24; ++i) {  // confetti
    const double x = rnd.Range(4, kStepPanelWidth - 8);
    const double y = rnd.Range(4, kStepPanelHeight - 8);
    art::FillBox(pic, {x, y, 5, 5},
                 art::Rgb(uint8_t(rnd.Range(60, 250)), uint8_t(rnd.Range(60, 220)), uint8_t(rnd.Range(60, 250))));
  }
  art::DrawText(pic, {150, 20, 146, 30}, "You folded a", art::TitleStyle(18));
  art::DrawText(pic, {150, 56, 146, 44}, Title(r), art::TitleStyle(28, art::Rgb(200, 40, 40)));
  // Centres the model at (75, 74), left of the text column that begins at x = 150.
  DrawFinished(pic, r, last, PaperView{0.8, 75 - 120 * 0.8, 74 - 90 * 0.8});
  art::WriteBitmap(tree, kTeachFolder + LessonFileName(lesson, LessonFile::EndImage), pic, kUi);
}

// The five print thumbnails: a small sheet for each printable step
// picture, a blank card where the lesson has none.
void WriteThumbnails(DemoTree& tree, int lesson, const LessonRecipe& r, const std::vector<PaperSheet>& sheets) {
  const int size = kThumbnailRects[0].Width();
  const int pictures = print_files::StepPictureCount(lesson);
  std::vector<RrFrameArt> frames;
  for (int i = 0; i < kThumbnailFrames; ++i) {
    art::Picture pic(size, size);
    if (i < pictures) {
      art::Fill(pic, art::kWhite);
      // Spreads the pictures evenly over the folds, as sheets after a step. With 10 steps and 4
      // pictures, whole-number division gives sheets 1, 3, 6 and 8. The division cannot be by
      // zero, since this branch needs i < pictures; min() keeps a recipe without steps at sheet 0.
      const size_t step = std::min(r.steps.size(), size_t(i * int(r.steps.size()) / pictures + 1));
      PicturePainter painter(pic);
      DrawPose(painter, PoseOf(sheets[step]), ViewInto(size, 0), r.colours);
      art::TextStyle label = art::TitleStyle(11, art::Rgb(60, 60, 150));
      label.align = art::Align::Left;
      art::DrawText(pic, {3, size - 14.0, 30, 12}, std::to_string(i + 1), label);
    } else {
      art::Fill(pic, art::Rgb(205, 198, 186));
    }
    // Drawn last, with a see-through fill, so that the rim lies over pictures and blank cards
    // alike.
    art::RoundBox(pic, {0.5, 0.5, size - 1.0, size - 1.0}, 3, art::Rgb(0, 0, 0, 0), art::Rgb(130, 100, 70), 1);
    frames.push_back(art::SpriteFrame(pic, Opaque()));
  }
  WriteSprite(tree, kTeachFolder + LessonFileName(lesson, LessonFile::Thumbnails), std::move(frames), false);
}

void WriteLesson(DemoTree& tree, int lesson, const LessonRecipe& r) {
  // Folded once here and shared by the video, tiles, end page and thumbnails, so they all show the
  // same paper.
  const std::vector<PaperSheet> sheets = SheetsOf(r);
  WriteVideo(tree, lesson, r, sheets);
  std::vector<RrFrameArt> tiles;
  for (size_t s = 0; s < r.steps.size(); ++s) tiles.push_back(StepTile(r, sheets, int(s)));
  WriteSprite(tree, kTeachFolder + LessonFileName(lesson, LessonFile::StepTiles), std::move(tiles), false);
  std::vector<RrFrameArt> panel;
  // Rounds the page count up: 9 steps give pages 0, 1 and 2, hence six frames, while 8 steps give
  // two pages and four frames. Plain must be pushed before lit to keep the frame numbering.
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

// The one source of names for both the written files and "Teach.ini". Name and EndSound come
// without folder or extension; ProduceLessons() adds ".wav" when it writes the sounds.
std::string LessonFileName(int lesson, LessonFile file) {
  switch (file) {
    case LessonFile::StepTiles:
      return Numbered(lesson, "Tile.rr");
    case LessonFile::Name:
      return kModelTable[lesson].name;  // the model's own name speaks it
    case LessonFile::Video:
      return Numbered(lesson, ".avi");
    case LessonFile::StepPanel:
      return Numbered(lesson, "Panel.rr");
    case LessonFile::EndPictures:
      return Numbered(lesson, "End.rr");
    case LessonFile::EndImage:
      return Numbered(lesson, "End.bmp");
    case LessonFile::EndSound:
      return Numbered(lesson, "End");
    case LessonFile::Thumbnails:
      return Numbered(lesson, "Thumb.rr");
  }
  return {};
}

// Written as a person keeps such a file: CR LF lines, comments, keywords
// in mixed case, a stray blank line, the "NULL" of an absent end page in
// more than one spelling.
std::string TeachIniText() {
  const char* kNullSpellings[] = {"NULL", "null", "Null"};
  std::string out;
  // Each call ends its own line, so the text passed in must not bring a line ending.
  auto line = [&out](const std::string& l) { out += l + "\r\n"; };
  line("-- Velmora folding lessons: one block of twelve lines per model.");
  line("-- tiles, name, diagrams, video, panel, end sprite, end picture, end sound,");
  line("-- steps, frames of each step, spoken steps, thumbnails and step pictures");
  line("");
  const std::vector<LessonRecipe>& recipes = LessonRecipes();
  for (int k = 0; k < int(recipes.size()); ++k) {
    const LessonRecipe& r = recipes[size_t(k)];
    const int n = int(r.steps.size());
    // This number counts from 0, unlike the file names: the block marked 0 lists the files
    // "L01...".
    line("-- " + std::to_string(k) + ": " + Lower(r.title));
    line(k % 5 == 2 ? "[begin]" : "[BEGIN]");
    line(LessonFileName(k, LessonFile::StepTiles));
    line(LessonFileName(k, LessonFile::Name));
    std::string diagrams = print_files::LessonDiagram(k, 0) + "," + print_files::LessonDiagram(k, 1);
    // Lessons 1, 5, 9 and so on end the list with a comma, so a reader meets an empty last entry.
    line(k % 4 == 1 ? diagrams + "," : diagrams);
    line(LessonFileName(k, LessonFile::Video));
    // Comments here, and the blank line further down, fall inside some blocks. The twelve lines
    // are told apart by position, so a reader must skip these without counting them.
    if (k % 6 == 0) line("-- the step panel: two pictures for each page of four steps");
    line(LessonFileName(k, LessonFile::StepPanel));
    const char* null = kNullSpellings[k % 3];
    const bool end = LessonHasEndPage(k);
    // A lesson without an end page still fills all three lines, or the later lines of the block
    // would move up. The test is the one WriteLesson() uses before it makes the files.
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
      // A silent step writes a null word instead of being left out, so that entry s of the sounds
      // still belongs to entry s of the frame counts.
      sounds += (s ? "," : "") + std::string(StepIsSilent(k, s, step) ? (k % 8 == 3 ? "null" : "NULL") : step.phrase);
    }
    line(frames);
    // The closing praise makes the spoken list one entry longer than the list of frame counts.
    line(sounds + ",well_done");
    std::string prints = LessonFileName(k, LessonFile::Thumbnails);
    // The step pictures follow the thumbnail sprite on the same line, in the order of the sprite's
    // frames.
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
  // Step phrases are recorded once under their key, however many lessons use them; the lessons'
  // sound lists refer to those keys.
  for (const StepPhrase& p : StepPhrases()) speech.push_back({std::string(kTeachSoundFolder) + p.key + ".wav", p.text});
  for (int k = 0; k < int(recipes.size()); ++k) {
    const std::string title = Lower(recipes[size_t(k)].title);
    speech.push_back({kTeachSoundFolder + LessonFileName(k, LessonFile::Name) + ".wav", title});
    // The end sound is made only where "Teach.ini" names one, by the same test.
    if (LessonHasEndPage(k)) {
      speech.push_back({kTeachSoundFolder + LessonFileName(k, LessonFile::EndSound) + ".wav",
                        "Well done! You folded a " + title + "."});
    }
    WriteLesson(tree, k, recipes[size_t(k)]);
  }
  // Comes after the loop because the list gathers the phrases, titles and praise of all lessons
  // before it is handed over in one batch.
  WriteNarrations(tree, speech);
}
