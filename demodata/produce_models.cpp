// What the model screen opens: the map of the 31 paper models (each
// folded model standing where its icon is), the lit icons, the arrows and
// buttons; the picture page with its strips of story pictures, its frame
// and buttons; the narrations of both screens' tours, the hover narration
// and the icons' sound.
#include <algorithm>
#include <string>

#include "demodata/art/art.h"
#include "demodata/bmp_writer.h"
#include "demodata/generator.h"
#include "demodata/interface_art.h"
#include "demodata/lesson_recipes.h"
#include "demodata/narration.h"
#include "demodata/narration_batch.h"
#include "demodata/paper_art.h"
#include "demodata/print_sheets.h"
#include "demodata/rr_writer.h"
#include "demodata/tree.h"
#include "lessons/model_screen_layout.h"
#include "lessons/narrated_tour_layout.h"

namespace {

constexpr DemoPaletteKind kUi = DemoPaletteKind::Interface;
using art::Box;
using art::Rgb;

std::string PathOf(const ModelFile& f) { return std::string(f.folder) + f.name; }

const art::PaletteTarget& Keyed() { return InterfaceTarget(true); }

void WriteSprite(DemoTree& tree, const std::string& path, const std::vector<art::Picture>& frames, bool keyed) {
  WriteInterfaceSprite(tree, path, art::SpriteFrames(frames, InterfaceTarget(keyed)), keyed);
}

// A picture with see-through pixels kept as index 0.
void WriteKeyedBitmap(DemoTree& tree, const std::string& path, const art::Picture& p) {
  tree.Write(path, EncodeBmp8(p.Width(), p.Height(), art::Quantise(p, Keyed()), DemoPalette(kUi)));
}

art::Picture Crop(const art::Picture& from, int x, int y, int w, int h) {
  art::Picture p(w, h);
  art::Paste(p, from, -x, -y);
  return p;
}

// ---- the folded models ------------------------------------------------------

PaperSheet FinishedModel(int model) {
  const LessonRecipe& r = LessonRecipes()[size_t(model)];
  PaperSheet sheet = FirstSheet(r);
  for (const StepRecipe& s : r.steps) sheet = ApplyFold(sheet, s.fold);
  return sheet;
}

// The folded model as large as fits the box, standing on its bottom.
void DrawFoldedModel(art::Picture& p, int model, Box box) {
  const PaperSheet sheet = FinishedModel(model);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const PaperLayer& l : sheet.layers) {
    for (const PaperPoint& c : l.corners) {
      x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
  }
  if (x1 <= x0 || y1 <= y0) return;
  const double scale = std::min(box.w / (x1 - x0), box.h / (y1 - y0));
  const double ox = box.CentreX() - scale * (x0 + x1) / 2;
  const double oy = box.Bottom() - scale * y1;
  PicturePainter painter(p);
  DrawPose(painter, PoseOf(sheet), PaperView{scale, ox, oy}, LessonRecipes()[size_t(model)].colours);
}

// Where model k stands on the whole map.
Box MapBox(int model) {
  Box b = art::ToBox(kModelTable[model].icon);
  if (OnSecondHalf(model)) b.x += kHalfWidth;
  return b;
}

// Model k drawn on a picture whose top-left corner is (originX, originY)
// of the map: a shadow under it; lit, a warm glow round it and its name.
void DrawModelOnMap(art::Picture& p, int model, double originX, double originY, bool lit) {
  Box b = MapBox(model);
  b.x -= originX;
  b.y -= originY;
  if (lit) {
    art::RoundBox(p, b.Inset(1), 10, Rgb(255, 244, 170, 200), Rgb(255, 190, 40), 3);
  }
  art::Ellipse(p, b.CentreX(), b.Bottom() - 4, b.w * 0.38, 4, Rgb(40, 70, 30, 110));
  const double label = lit ? 13 : 0;
  DrawFoldedModel(p, model, {b.x + 5, b.y + 4, b.w - 10, b.h - 9 - label});
  if (lit) {
    art::DrawText(p, {b.x + 1, b.Bottom() - 15, b.w - 2, 13}, LessonRecipes()[size_t(model)].title,
                  art::LightStyle(12));
  }
}

// The map's landscape without the models: a meadow with woods on the first
// half, a lake shore under the hills on the second, a wooden shelf for the
// buttons at the bottom right of each half.
art::Picture MapLandscape() {
  art::Picture p(kMapWidth, kScreenHeight);
  art::Landscape l;
  l.horizon = 120;
  l.groundY = 470;
  l.trees = 0;
  l.clouds = 6;
  l.seed = 16;
  art::DrawLandscape(p, l);
  art::DrawPond(p, {820, 250, 330, 120});
  art::DrawRiver(p, 455, 480);
  art::Random rnd(31);
  for (int i = 0; i < 10; ++i) {
    art::DrawTree(p, rnd.Range(10, 1270), rnd.Range(110, 150), rnd.Range(40, 70),
                  i % 3 ? art::TreeKind::Round : art::TreeKind::Pine);
  }
  for (int i = 0; i < 14; ++i) art::DrawBush(p, rnd.Range(0, 1280), rnd.Range(200, 450), rnd.Range(24, 40));
  art::DrawPath(p, {{0, 300}, {300, 320}, {640, 280}, {900, 230}, {1280, 200}}, 26);
  for (int half = 0; half < 2; ++half) {
    const double x = half * kHalfWidth;
    art::DrawPanel(p, {x + 432, 418, 208, 62}, art::PanelKind::Wood);
  }
  return p;
}

void WriteMapAndIcons(DemoTree& tree) {
  const art::Picture land = MapLandscape();
  art::Picture map = land.Copy();
  for (int k = 0; k < kModelCount; ++k) DrawModelOnMap(map, k, 0, 0, false);
  art::WriteBitmap(tree, PathOf(kModelPictureFiles[MpMap]), map, kUi);

  // Each lit icon is its rectangle of the map with that model lit: the
  // screen copies it in whole.
  for (int k = 0; k < kModelCount; ++k) {
    const Box b = MapBox(k);
    art::Picture icon = Crop(land, int(b.x), int(b.y), int(b.w), int(b.h));
    for (int j = 0; j < kModelCount; ++j) {
      const Box o = MapBox(j);
      const bool overlaps = o.x < b.Right() && b.x < o.Right() && o.y < b.Bottom() && b.y < o.Bottom();
      if (j != k && overlaps) DrawModelOnMap(icon, j, b.x, b.y, false);
    }
    DrawModelOnMap(icon, k, b.x, b.y, true);
    art::WriteBitmap(tree, std::string(kModelIconFolder) + kModelTable[k].name + ".bmp", icon, kUi);
  }

  // The arrows: the map under them, the normal look left and the lit one right.
  for (ModelPicture picture : {MpMapDown, MpMapUp}) {
    const bool right = picture == MpMapDown;
    const plat::Rect& r = kModelRects[right ? McMapRight : McMapLeft];
    const int mapX = r.left + (right ? 0 : kHalfWidth);
    art::Picture p(2 * kArrowWidth, kArrowHeight);
    for (int lit = 0; lit < 2; ++lit) {
      art::Picture half = Crop(land, mapX, r.top, kArrowWidth, kArrowHeight);
      const double x0 = 4, x1 = kArrowWidth - 4, cy = kArrowHeight / 2.0;
      const double tip = right ? x1 : x0, back = right ? x0 + 22 : x1 - 22, tail = right ? x0 : x1;
      art::Polygon(half,
                   {{tip, cy}, {back, 3}, {back, cy - 7}, {tail, cy - 7}, {tail, cy + 7}, {back, cy + 7}, {back, 35}},
                   lit ? Rgb(255, 230, 60) : Rgb(240, 120, 40), art::kWoodDark, 2);
      art::Paste(p, half, lit * kArrowWidth, 0);
    }
    art::WriteBitmap(tree, PathOf(kModelPictureFiles[picture]), p, kUi);
  }
}

// ---- buttons -------------------------------------------------------------------

enum class Sign { Back, Printer };

void DrawSign(art::Picture& p, Box b, Sign sign, int frame) {
  const bool glowing = frame > 0;
  art::RoundBox(p, b.Inset(2), 9, glowing ? Rgb(255, 232, 130) : Rgb(244, 206, 120), art::kWoodDark, 2.5);
  const Box icon{b.x + 6, b.y + 5, b.w - 12, b.h - 22};
  if (sign == Sign::Printer) {
    art::DrawFigure(p, art::kPrinter, icon);
  } else {
    const double cx = icon.CentreX(), cy = icon.CentreY(), s = std::min(icon.w, icon.h) * 0.45;
    art::Polygon(p,
                 {{cx - s, cy},
                  {cx, cy - s * 0.8},
                  {cx, cy - s * 0.3},
                  {cx + s, cy - s * 0.3},
                  {cx + s, cy + s * 0.3},
                  {cx, cy + s * 0.3},
                  {cx, cy + s * 0.8}},
                 Rgb(50, 140, 70), Rgb(20, 70, 30), 1.5);
  }
  art::DrawText(p, {b.x, b.Bottom() - 18, b.w, 14}, sign == Sign::Printer ? "Print" : "Back",
                art::TitleStyle(12, Rgb(110, 40, 20)));
  if (glowing) {
    // A spark runs round the rim while the pointer rests on the sign.
    const art::Pt corners[3] = {{b.x + 6, b.y + 6}, {b.Right() - 6, b.y + 6}, {b.Right() - 6, b.Bottom() - 6}};
    const art::Pt& c = corners[(frame - 1) % 3];
    art::Ellipse(p, c.x, c.y, 4, 4, art::kWhite, Rgb(230, 120, 30), 1);
  }
}

// A sign's frames; over `under` (its place cut from the page) when it is
// drawn without colour key.
void WriteSign(DemoTree& tree, ModelSprite sprite, ModelControl control, Sign sign, const art::Picture* under) {
  const plat::Rect& r = kModelRects[control];
  std::vector<art::Picture> frames;
  for (int f = 0; f < kModelButtonFrames; ++f) {
    art::Picture p(r.Width(), r.Height());
    if (under) art::Paste(p, *under, -r.left, -r.top);
    DrawSign(p, {0, 0, double(r.Width()), double(r.Height())}, sign, f);
    frames.push_back(std::move(p));
  }
  WriteSprite(tree, PathOf(kModelSpriteFiles[sprite]), frames, under == nullptr);
}

// ---- the picture page ----------------------------------------------------------

// A story picture in small: the printable picture itself, scaled to fill
// the place and cut to it.
art::Picture StoryThumbnail(int k, int w, int h) {
  const art::Picture sheet = StoryPictureSheet(k);
  const double scale = std::max(double(w) / sheet.Width(), double(h) / sheet.Height());
  art::Picture p(w, h);
  art::Paste(p, sheet, (w - sheet.Width() * scale) / 2, (h - sheet.Height() * scale) / 2, scale);
  return p;
}

// Six strips of three places, 114 x 79 each; the last strip holds the two
// pictures of the second page's bottom row.
void WriteStrips(DemoTree& tree) {
  art::Picture p(kStripWidth, kStripHeight * kStripCount);
  art::Fill(p, Rgb(236, 222, 190));
  for (int k = 0; k < kPictureCount; ++k) {
    const plat::Rect& place = kPicturePlaces[PlaceOfPicture(k)];
    const int row = RowOfPlace(PlaceOfPicture(k));
    const int strip = (OnPageOne(k) ? 0 : kStripsPerPage) + row;
    const plat::Rect& stripRect = kStripRects[row];
    const double x = place.left - stripRect.left;
    const double y = strip * kStripHeight + place.top - stripRect.top;
    art::RoundBox(p, {x + 3, y + 3, kFrameWidth - 6.0, kFrameHeight - 6.0}, 3, art::kWhite, Rgb(150, 120, 90), 1);
    art::Paste(p, StoryThumbnail(k, kFrameWidth - 14, kFrameHeight - 14), x + 7, y + 7);
  }
  art::WriteBitmap(tree, PathOf(kModelPictureFiles[MpStrips]), p, kUi);

  art::Picture frame(kFrameWidth, kFrameHeight);
  art::RoundBox(frame, {1.5, 1.5, kFrameWidth - 3.0, kFrameHeight - 3.0}, 5, Rgb(0, 0, 0, 0), Rgb(230, 40, 30), 4);
  WriteKeyedBitmap(tree, PathOf(kModelPictureFiles[MpFrame]), frame);
}

void DrawPageButton(art::Picture& p, Box b, bool nextPage, bool lit) {
  art::ButtonLook look;
  look.face = lit ? Rgb(255, 214, 80) : Rgb(150, 200, 240);
  art::DrawButton(p, b.Inset(3), nextPage ? "More" : "First", lit ? art::Press::Lit : art::Press::Face, look);
}

art::Picture PicturePage() {
  art::Picture p(kHalfWidth, kScreenHeight);
  art::VerticalGradient(p, {0, 0, 640, 480}, Rgb(200, 150, 100), Rgb(160, 106, 64));
  art::DrawPanel(p, {112, 34, 392, 382}, art::PanelKind::Paper);
  art::DrawText(p, {112, 4, 392, 30}, "Choose a picture to print", art::LightStyle(22));
  for (const plat::Rect& r : kStripRects) art::RoundBox(p, art::ToBox(r).Inset(-3), 4, art::kWoodDark);
  art::DrawText(p, {100, 430, 360, 30}, "Click a picture, then the printer", art::LightStyle(16));
  for (ModelControl c : {McPageTwo, McPageOne}) DrawPageButton(p, art::ToBox(kModelRects[c]), c == McPageTwo, false);
  return p;
}

void WritePicturePage(DemoTree& tree) {
  const art::Picture page = PicturePage();
  art::WriteBitmap(tree, PathOf(kModelPictureFiles[MpPageBack]), page, kUi);
  for (ModelControl c : {McPageTwo, McPageOne}) {
    const plat::Rect& r = kModelRects[c];
    art::Picture lit = Crop(page, r.left, r.top, r.Width(), r.Height());
    DrawPageButton(lit, {0, 0, double(r.Width()), double(r.Height())}, c == McPageTwo, true);
    art::WriteBitmap(tree, PathOf(kModelPictureFiles[c == McPageTwo ? MpPageDown : MpPageUp]), lit, kUi);
  }
  WriteStrips(tree);
  WriteSign(tree, MsPicturePrint, McPicturePrint, Sign::Printer, &page);
  WriteSign(tree, MsPictureBack, McPictureBack, Sign::Back, &page);
}

// ---- sounds ----------------------------------------------------------------------

// What the hand points at while each narration plays.
const char* const kModelTourTexts[kModelTourNarrations] = {
    "Here is the map of all the paper models. Every animal on it is a model you can fold.",
    "Point at an animal and it lights up. Click it, and its lesson opens.",
    "Click this arrow to see the other half of the map.",
    "Here is the other half, with even more animals. The arrow on the left takes you back.",
    "With the printer you can print pictures from the stories.",
    "Click the picture you like best. A red frame shows your choice.",
    "This button turns to the other page of pictures.",
    "Click the printer to print your picture.",
    "This button takes you back to the map.",
    "The back button takes you back to where you came from.",
    "Click me whenever you want to hear all this again!",
};
const char* const kTeachTourTexts[kTeachTourNarrations] = {
    "This is the lesson. The film shows how the model is folded.",
    "Click the play button to watch all the steps, one after another.",
    "Here each step is shown in a picture.",
    "Click a step, and you see and hear just that step.",
    "The arrows turn to the next steps.",
    "The printer prints the folding diagrams.",
    "Click the symbols sign to learn what the folding lines mean.",
    "On the chart page you can print the symbols too.",
    "Click a small picture to print that step.",
    "Choose how big, then click the printer.",
    "Each square is one size, from the biggest to the smallest.",
    "The back button takes you back to the models.",
    "Click me if you want to hear all this again. Have fun folding!",
};

void WriteSounds(DemoTree& tree) {
  NarrationList speech;
  for (int i = 0; i < kModelTourNarrations; ++i) {
    speech.push_back({std::string(kTourNarrationFolder) + kModelTourFiles[i], kModelTourTexts[i]});
  }
  for (int i = 0; i < kTeachTourNarrations; ++i) {
    speech.push_back({std::string(kTourNarrationFolder) + kTeachTourFiles[i], kTeachTourTexts[i]});
  }
  // "Back.wav" and the click sounds are the lesson screen's too, and written with it.
  speech.push_back({PathOf(kModelSoundFiles[MsnPrint]), "Print this picture."});
  speech.push_back({PathOf(kModelSoundFiles[MsnPrintMap]), "Print a picture from the stories."});
  WriteNarrations(tree, speech);
  WriteDemoEffect(tree, PathOf(kModelSoundFiles[MsnIconHover]), 140, 1500.0);
}

}  // namespace

void ProduceModelScreen(DemoTree& tree) {
  WriteMapAndIcons(tree);
  WriteSign(tree, MsBack, McBack, Sign::Back, nullptr);
  WriteSign(tree, MsPrint, McPrint, Sign::Printer, nullptr);
  WritePicturePage(tree);
  WriteSounds(tree);
}
