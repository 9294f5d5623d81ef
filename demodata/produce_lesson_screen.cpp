// What the lesson screen itself opens: its background with the places of
// the tiles, panel, video and thumbnails; its buttons; the list of lessons
// with their titles; the chart of folding symbols; the print-size panel;
// the host on the demo button, the demo pointer; the hover narration and
// the click sounds.
#include <cmath>
#include <string>

#include "demodata/art/art.h"
#include "demodata/bmp_writer.h"
#include "demodata/generator.h"
#include "demodata/interface_art.h"
#include "demodata/lesson_recipes.h"
#include "demodata/narration.h"
#include "demodata/narration_batch.h"
#include "demodata/paper_art.h"
#include "demodata/rr_writer.h"
#include "demodata/tree.h"
#include "lessons/teach_screen_layout.h"
#include "shell/resource_paths.h"
#include "shell/screen_modes.h"

namespace {

// WriteBitmap and WriteMark name this palette directly, while sprites reach theirs through
// InterfaceTarget below. Indices produced for one palette mean nothing in another, so change them
// together.
constexpr DemoPaletteKind kUi = DemoPaletteKind::Interface;
using art::Box;
using art::Rgb;

// Folder and name are joined as they stand, so any separator between them has to come from the
// layout table.
std::string PathOf(const TeachFile& f) { return std::string(f.folder) + f.name; }

// Keyed is for art that leaves part of its picture unpainted, Opaque for art that covers its whole
// rectangle. The last argument of WriteSprite follows the same choice, true with Keyed and false
// with Opaque, so switch both at once.
const art::PaletteTarget& Keyed() { return InterfaceTarget(true); }
const art::PaletteTarget& Opaque() { return InterfaceTarget(false); }
constexpr auto WriteSprite = WriteInterfaceSprite;

// A negative inset grows the rectangle, so the frame shows as a rim outside the tile instead of
// being hidden under it.
Box Around(const plat::Rect& r, double by) { return art::ToBox(r).Inset(-by); }

art::TextStyle Words(double size, art::Colour ink = art::kInk, art::Align align = art::Align::Centre) {
  art::TextStyle s = art::TitleStyle(size, ink);
  s.align = align;
  return s;
}

// Light words on the dark wood of the desk.
art::TextStyle OnWood(double size) {
  art::TextStyle s = art::LightStyle(size);
  s.align = art::Align::Left;
  return s;
}

// The lesson page under everything: a wooden desk with a paper frame for
// each tile and for the panel, the screen of the video with its track,
// the thumbnail tray and the ribbon the lesson's title is written on.
void WriteBackground(DemoTree& tree) {
  art::Picture p(640, 480);
  art::VerticalGradient(p, {0, 0, 640, 480}, Rgb(200, 150, 100), Rgb(160, 106, 64));
  // Fourteen grain lines, at y 18, 52 and so on to 460, each dropping 6 px across the page so the
  // wood does not look ruled.
  for (double y = 18; y < 480; y += 34) {
    art::Line(p, {0, y}, {640, y + 6}, Rgb(176, 124, 80), 1.5);
  }
  for (const plat::Rect& r : kStepTileRects) art::DrawPanel(p, Around(r, 5), art::PanelKind::Paper);
  art::DrawPanel(p, Around(kTeachRects[CtlStepPanel], 5), art::PanelKind::Paper);
  // The video's screen, its track below it.
  art::RoundBox(p, {kVideoX - 8.0, -10, kVideoWidth + 16.0, 216}, 10, Rgb(70, 62, 76), Rgb(40, 32, 44), 3);
  // The groove spans y 188 to 195 and the screen box reaches down to 206, so the groove must be
  // painted after it. It is one knob width longer than kTrackPixels: a knob whose left edge has
  // moved the full kTrackPixels still ends on the groove.
  art::RoundBox(p, {double(kTrackLeft), 188, double(kTrackPixels + kKnobWidth), 7}, 3, Rgb(30, 26, 32),
                Rgb(150, 150, 160), 1);
  art::DrawPanel(p, {144, 402, 338, 74}, art::PanelKind::Wood);
  art::DrawText(p, {150, 403, 200, 12}, "Print a picture", OnWood(12));
  // The title ribbon over the list's opening.
  const Box menu = art::ToBox(kTeachRects[CtlMenu]);
  // The ribbon is left empty here. WriteListAndTitles draws every lesson's title as a keyed frame
  // the size of this same rectangle, in light lettering that depends on the dark blue beneath it.
  art::RoundBox(p, menu, 8, Rgb(60, 110, 180), Rgb(30, 60, 110), 3);
  art::DrawText(p, {4, menu.Bottom() + 1, 160, 13}, "All the lessons", OnWood(12));
  art::DrawText(p, {106, 16, 80, 22}, "Show me!", OnWood(14));
  art::WriteBitmap(tree, PathOf(kTeachPictureFiles[PicBackground]), p, kUi);
}

enum class Glyph { Up, Down, Left, Right, Play, Stop };

void DrawGlyph(art::Picture& p, Box b, Glyph g, art::Colour ink) {
  const double cx = b.CentreX(), cy = b.CentreY();
  // The shorter side sets the reach, so a glyph keeps its shape in an oblong button. In a 40 by 30
  // box r is 9.6, and the glyph spans 19.2 px each way.
  const double r = std::min(b.w, b.h) * 0.32;
  switch (g) {
    case Glyph::Up:
      art::Polygon(p, {{cx, cy - r}, {cx + r, cy + r}, {cx - r, cy + r}}, ink);
      break;
    case Glyph::Down:
      art::Polygon(p, {{cx - r, cy - r}, {cx + r, cy - r}, {cx, cy + r}}, ink);
      break;
    case Glyph::Left:
      art::Polygon(p, {{cx - r, cy}, {cx + r, cy - r}, {cx + r, cy + r}}, ink);
      break;
    // Next page and play share one triangle; changing it changes both buttons.
    case Glyph::Right:
    case Glyph::Play:
      art::Polygon(p, {{cx + r, cy}, {cx - r, cy - r}, {cx - r, cy + r}}, ink);
      break;
    case Glyph::Stop:
      art::FillBox(p, {cx - r, cy - r, 2 * r, 2 * r}, ink);
      break;
  }
}

// A two-state button: the normal look on the left, the lit one on the right.
void WriteTwoState(DemoTree& tree, TeachPicture picture, TeachControl control, Glyph glyph) {
  const plat::Rect& r = kTeachRects[control];
  const double w = r.Width(), h = r.Height();
  // Both looks sit side by side in one bitmap, so a 40 by 30 control gives an 80 by 30 picture
  // whose lit half starts at x 40.
  art::Picture p(2 * r.Width(), r.Height());
  // The rounded buttons do not cover their corners. This bitmap is not keyed, so the corners get
  // the same dark colour as the video's screen in WriteBackground.
  art::Fill(p, Rgb(70, 62, 76));
  for (int lit = 0; lit < 2; ++lit) {
    const Box b{lit * w, 0, w, h};
    art::ButtonLook look;
    look.radius = std::min(w, h) / 4;
    look.face = lit ? Rgb(255, 210, 70) : Rgb(110, 160, 230);
    // The button is drawn with an empty label because the glyph is its label, and the glyph has to
    // come second to lie on top of the face.
    art::DrawButton(p, b, "", lit ? art::Press::Lit : art::Press::Face, look);
    DrawGlyph(p, b, glyph, lit ? Rgb(170, 40, 20) : art::kWhite);
  }
  art::WriteBitmap(tree, PathOf(kTeachPictureFiles[picture]), p, kUi);
}

enum class Icon { Printer, Back, Cancel };

void DrawIcon(art::Picture& p, Box b, Icon icon) {
  switch (icon) {
    case Icon::Printer:
      art::DrawFigure(p, art::kPrinter, b.Inset(b.w * 0.12));
      break;
    case Icon::Back: {
      // The arrow is measured from the box's width alone: at width 60, s is 18, the arrow is 36 px
      // long and its head 28.8 px high. A box lower than about half its width would be overrun.
      const double cx = b.CentreX(), cy = b.CentreY(), s = b.w * 0.3;
      art::Polygon(p,
                   {{cx - s, cy},
                    {cx, cy - s * 0.8},
                    {cx, cy - s * 0.3},
                    {cx + s, cy - s * 0.3},
                    {cx + s, cy + s * 0.3},
                    {cx, cy + s * 0.3},
                    {cx, cy + s * 0.8}},
                   Rgb(50, 140, 70), Rgb(20, 70, 30), 1.5);
      break;
    }
    case Icon::Cancel: {
      const double s = b.w * 0.22;
      art::Line(p, {b.CentreX() - s, b.CentreY() - s}, {b.CentreX() + s, b.CentreY() + s}, Rgb(210, 40, 40), 5);
      art::Line(p, {b.CentreX() - s, b.CentreY() + s}, {b.CentreX() + s, b.CentreY() - s}, Rgb(210, 40, 40), 5);
      break;
    }
  }
}

// An animated button: a round badge whose rim sparkles round while the
// pointer rests on it (frame 0 at rest).
void WriteGlowButton(DemoTree& tree, TeachSprite sprite, TeachControl control, Icon icon, const char* label) {
  const plat::Rect& r = kTeachRects[control];
  std::vector<art::Picture> frames;
  for (int f = 0; f < kAnimatedButtonFrames; ++f) {
    art::Picture p(r.Width(), r.Height());
    // The 1.5 px margin keeps the rim's 2 px outline inside the picture.
    const double cx = r.Width() / 2.0, cy = r.Height() / 2.0, rad = std::min(cx, cy) - 1.5;
    art::Ellipse(p, cx, cy, rad, rad, f ? Rgb(255, 232, 130) : Rgb(244, 206, 120), art::kWoodDark, 2);
    art::Ellipse(p, cx, cy, rad - 4, rad - 4, art::kPaper);
    if (f) {
      // Frame 0 has no spark, so the full circle is shared among the remaining frames. With 9
      // frames the sparks would stand 45 degrees apart, the last one a step short of the first, so
      // the loop repeats no position.
      const double a = (f - 1) * 2 * M_PI / (kAnimatedButtonFrames - 1);
      art::Ellipse(p, cx + (rad - 2) * std::cos(a), cy + (rad - 2) * std::sin(a), 3.5, 3.5, Rgb(255, 255, 255),
                   Rgb(230, 120, 30), 1);
    }
    // A label takes 11 px from the icon's box, which lifts the icon's centre by 5.5 px. The test
    // is for a null pointer: an empty string would still reserve the space.
    const double textH = label ? 11 : 0;
    DrawIcon(p, {4, 3, r.Width() - 8.0, r.Height() - 6.0 - textH}, icon);
    if (label) art::DrawText(p, {0, r.Height() - 15.0, double(r.Width()), 11}, label, Words(10, Rgb(110, 40, 20)));
    frames.push_back(std::move(p));
  }
  WriteSprite(tree, PathOf(kTeachSpriteFiles[sprite]), art::SpriteFrames(frames, Keyed()), true);
}

// The sign that opens the chart: a valley-fold line and its name.
void WriteChartButton(DemoTree& tree) {
  const plat::Rect& r = kTeachRects[CtlChart];
  std::vector<art::Picture> frames;
  for (int lit = 0; lit < 2; ++lit) {
    art::Picture p(r.Width(), r.Height());
    art::RoundBox(p, {1, 1, r.Width() - 2.0, r.Height() - 2.0}, 8, lit ? Rgb(255, 234, 140) : art::kPaper,
                  art::kWoodDark, 2.5);
    PicturePainter line(p);
    // The blue is the one WriteChart uses for the valley fold, and the line is dashed there too;
    // keep them alike so the sign matches the chart it opens.
    line.Line({12, 18}, {r.Width() - 12.0, 18}, {40, 90, 200}, 2.5, 5);
    art::DrawText(p, {4, 26, r.Width() - 8.0, 24}, "Symbols", Words(16, lit ? Rgb(200, 40, 20) : Rgb(90, 50, 30)));
    frames.push_back(std::move(p));
  }
  WriteSprite(tree, PathOf(kTeachSpriteFiles[SprChartButton]), art::SpriteFrames(frames, Keyed()), true);
}

void WriteButtons(DemoTree& tree) {
  // Each call pairs a file with the control whose rectangle sets the size, so a control resized in
  // the layout gets art to fit. A mismatched pair would still compile and draw at the wrong size.
  WriteTwoState(tree, PicPlay, CtlPlay, Glyph::Play);
  WriteTwoState(tree, PicStop, CtlStop, Glyph::Stop);
  WriteTwoState(tree, PicListUp, CtlListUp, Glyph::Up);
  WriteTwoState(tree, PicListDown, CtlListDown, Glyph::Down);
  WriteTwoState(tree, PicPrevPage, CtlPrevPage, Glyph::Left);
  WriteTwoState(tree, PicNextPage, CtlNextPage, Glyph::Right);
  WriteGlowButton(tree, SprPrint, CtlPrint, Icon::Printer, nullptr);
  WriteGlowButton(tree, SprBack, CtlBack, Icon::Back, "Back");
  WriteGlowButton(tree, SprChartPrint, CtlChartPrint, Icon::Printer, nullptr);
  WriteGlowButton(tree, SprChartBack, CtlChartBack, Icon::Back, "Back");
  WriteGlowButton(tree, SprSizePrint, CtlSizePrint, Icon::Printer, nullptr);
  WriteGlowButton(tree, SprSizeCancel, CtlSizeCancel, Icon::Cancel, nullptr);
  WriteChartButton(tree);

  // The knob's width also lengthens the groove in WriteBackground, so both have to be produced
  // again when it changes.
  art::Picture knob(kKnobWidth, kKnobHeight);
  art::RoundBox(knob, {0.5, 0.5, kKnobWidth - 1.0, kKnobHeight - 1.0}, 3, Rgb(245, 100, 50), Rgb(110, 40, 10), 1);
  art::Line(knob, {kKnobWidth / 2.0, 4}, {kKnobWidth / 2.0, kKnobHeight - 4.0}, Rgb(255, 220, 180), 2);
  art::WriteBitmap(tree, PathOf(kTeachPictureFiles[PicKnob]), knob, kUi);
}

// A mark over a chosen tile: a thick frame, see-through inside (index 0).
void WriteMark(DemoTree& tree, TeachPicture picture, const plat::Rect& r) {
  art::Picture p(r.Width(), r.Height());
  // The face has alpha 0, so only the 3 px frame is painted and the middle is left for the key.
  art::RoundBox(p, {1.5, 1.5, r.Width() - 3.0, r.Height() - 3.0}, 5, Rgb(0, 0, 0, 0), Rgb(230, 40, 30), 3);
  // The picture is quantised and encoded by hand because the see-through middle needs the keyed
  // target. The indices must be stored with the same interface palette they were chosen for.
  tree.Write(PathOf(kTeachPictureFiles[picture]),
             EncodeBmp8(r.Width(), r.Height(), art::Quantise(p, Keyed()), DemoPalette(kUi)));
}

// The print-size panel: the same sheet printed smaller on each tile.
void WritePrintSizePanel(DemoTree& tree) {
  const plat::Rect& panel = kTeachRects[CtlSizePanel];
  art::Picture p(panel.Width(), panel.Height());
  art::Fill(p, art::kWoodDark);
  art::DrawPanel(p, {1, 1, panel.Width() - 2.0, panel.Height() - 2.0}, art::PanelKind::Paper);
  art::DrawText(p, {0, 1, double(panel.Width()), 14}, "How big?", Words(12, Rgb(120, 50, 20)));
  // The index is not checked, so the recipe table must hold at least four lessons, and reordering
  // it changes the model shown here.
  const LessonRecipe& model = LessonRecipes()[3];  // the puppy: a face a child knows
  PaperSheet sheet = FirstSheet(model);
  // Each fold works on the sheet the previous one left, so the steps must run in recipe order;
  // after the last, the sheet is the finished model.
  for (const StepRecipe& s : model.steps) sheet = ApplyFold(sheet, s.fold);
  for (int k = 0; k < kPrintSizeCount; ++k) {
    const plat::Rect& t = kSizeTileRects[k];
    // The layout gives tiles in screen coordinates, but this bitmap starts at the panel's corner.
    // A tile at 210 in a panel at 200 is drawn at 10.
    const double x = t.left - panel.left, y = t.top - panel.top;
    art::RoundBox(p, {x, y, double(t.Width()), double(t.Height())}, 4, art::kWhite, Rgb(150, 120, 90), 1);
    // The model shrinks in proportion to the print: 100 percent gives 0.42, 50 percent gives 0.21.
    const double scale = 0.42 * kPrintScalePercent[k] / 100.0;
    PicturePainter painter(p);
    // The shifts of 120 and 90 are multiplied by the scale, so the model stays centred across the
    // tile, 28 px below its top, at every size. At scale 0.21 they come to 25.2 and 18.9 px.
    DrawPose(painter, PoseOf(sheet), PaperView{scale, x + t.Width() / 2.0 - 120 * scale, y + 28 - 90 * scale},
             model.colours);
    art::DrawText(p, {x, y + t.Height() - 15.0, double(t.Width()), 13}, std::to_string(kPrintScalePercent[k]) + "%",
                  Words(12));
  }
  art::WriteBitmap(tree, PathOf(kTeachPictureFiles[PicSizePanel]), p, kUi);
  // One mark serves a whole row of tiles and is measured on the first, so the tiles in each of
  // these two tables must share one size.
  WriteMark(tree, PicSizeMark, kSizeTileRects[0]);
  WriteMark(tree, PicThumbnailMark, kThumbnailRects[0]);
}

// The chart of folding symbols a child learns to read.
void WriteChart(DemoTree& tree) {
  art::Picture p(640, 480);
  art::Fill(p, art::kWoodDark);
  art::DrawPanel(p, {10, 10, 620, 460}, art::PanelKind::Paper);
  art::DrawText(p, {0, 18, 640, 46}, "Folding symbols", art::TitleStyle(36, Rgb(150, 60, 30)));
  PicturePainter pen(p);
  const PaperInk blue{40, 90, 200}, red{220, 40, 40}, ink{50, 40, 30};
  // The captions are matched to the switch cases below by position, so a symbol and its words have
  // to move together.
  const char* names[] = {"Valley fold: fold towards you", "Mountain fold: fold away", "Fold this way",
                         "Turn the paper over",           "Fold and unfold",          "Draw the face"};
  for (int i = 0; i < 6; ++i) {
    const double x = i % 2 ? 340 : 40;
    // The integer division puts two symbols on each row: i = 3 lands at x 340, y 174. The last row
    // ends at y 348, clear of the captions at 378.
    const double y = 80 + (i / 2) * 94;
    art::RoundBox(p, {x, y, 260, 80}, 8, art::kWhite, Rgb(190, 150, 100), 2);
    switch (i) {
      case 0:
        pen.Line({x + 20, y + 28}, {x + 240, y + 28}, blue, 3, 8);
        break;
      case 1:
        // Each 18 px period is a 9 px dash and a 9 px gap, with the dot at 13.5, the middle of the
        // gap. Twelve periods fit, the last dash starting at x + 218.
        for (double px = x + 20; px < x + 236; px += 18) {
          pen.Line({px, y + 28}, {px + 9, y + 28}, red, 3);
          pen.Dot({px + 13.5, y + 28}, 1.8, red);
        }
        break;
      case 2:
        // Twenty short strokes follow half a sine wave, 28 px high at its middle and ending at x +
        // 210, y + 40, where the two strokes after the loop make the arrowhead.
        for (int k = 0; k < 20; ++k) {
          const double t0 = k / 20.0, t1 = (k + 1) / 20.0;
          pen.Line({x + 40 + 170 * t0, y + 40 - 28 * std::sin(M_PI * t0)},
                   {x + 40 + 170 * t1, y + 40 - 28 * std::sin(M_PI * t1)}, red, 3);
        }
        pen.Line({x + 210, y + 40}, {x + 198, y + 30}, red, 3);
        pen.Line({x + 210, y + 40}, {x + 196, y + 44}, red, 3);
        break;
      case 3:
        for (int k = 0; k < 24; ++k) {
          // The sweep stops at 5.3 radians, about 304 degrees, so the ring stays open and reads as
          // a turn.
          const double a0 = k / 24.0 * 5.3, a1 = (k + 1) / 24.0 * 5.3;
          pen.Line({x + 130 + 24 * std::cos(a0), y + 30 + 16 * std::sin(a0)},
                   {x + 130 + 24 * std::cos(a1), y + 30 + 16 * std::sin(a1)}, red, 3);
        }
        break;
      case 4:
        pen.Line({x + 20, y + 30}, {x + 240, y + 30}, ink, 1);
        pen.Line({x + 120, y + 10}, {x + 140, y + 50}, red, 3);
        break;
      default:
        pen.Dot({x + 110, y + 30}, 6, ink);
        pen.Dot({x + 150, y + 30}, 6, ink);
        break;
    }
    // The caption starts 52 px down the box, so every symbol above has to stay within the first
    // 52.
    art::DrawText(p, {x, y + 52, 260, 24}, names[i], Words(15));
  }
  art::DrawText(p, {356, 378, 260, 24}, "Print the chart", Words(17, art::kInk, art::Align::Left));
  art::DrawText(p, {356, 430, 260, 24}, "Back to the lesson", Words(17, art::kInk, art::Align::Left));
  art::WriteBitmap(tree, PathOf(kTeachPictureFiles[PicChart]), p, kUi);
}

// The open list's scroll and its rows; the lesson titles for the ribbon.
void WriteListAndTitles(DemoTree& tree) {
  art::Picture back(kListBackWidth, kListBackHeight);
  art::Fill(back, art::kWoodDark);
  art::DrawPanel(back, {1, 1, kListBackWidth - 2.0, kListBackHeight - 2.0}, art::PanelKind::Paper);
  art::WriteBitmap(tree, PathOf(kTeachPictureFiles[PicListBack]), back, kUi);

  const std::vector<LessonRecipe>& recipes = LessonRecipes();
  // All row frames take the first row's size, so the rows in the layout must be equal.
  const int w = kListRowRects[0].Width();
  const int h = kListRowRects[0].Height();
  std::vector<art::Picture> rows;
  // The lit state is the outer loop, so all plain rows come first and the lit ones follow in the
  // same order. Lesson k is frame k, or k + kLessonCount when lit; with 12 lessons, k = 2 gives
  // frames 2 and 14.
  for (int lit = 0; lit < 2; ++lit) {
    for (int k = 0; k < kLessonCount; ++k) {
      const LessonRecipe& r = recipes[size_t(k)];
      art::Picture p(w, h);
      art::Fill(p, art::kPaper);
      art::RoundBox(p, {1, 1, w - 2.0, h - 2.0}, 6, lit ? Rgb(255, 226, 110) : Rgb(252, 246, 230), Rgb(170, 130, 80),
                    2);
      PaperSheet done = FirstSheet(r);
      for (const StepRecipe& s : r.steps) done = ApplyFold(done, s.fold);
      PicturePainter painter(p);
      const double scale = 0.3;
      // The same centring as on the print-size panel, here around x 25, which keeps the small
      // model left of the text at 48.
      DrawPose(painter, PoseOf(done), PaperView{scale, 25 - 120 * scale, h / 2.0 - 90 * scale}, r.colours);
      art::DrawText(p, {48, 4, w - 52.0, 14}, "Lesson " + std::to_string(k + 1),
                    Words(11, lit ? Rgb(200, 40, 20) : Rgb(60, 90, 170), art::Align::Left));
      art::DrawText(p, {48, 19, w - 52.0, 22}, r.title,
                    Words(15, lit ? Rgb(150, 30, 20) : art::kInk, art::Align::Left));
      rows.push_back(std::move(p));
    }
  }
  // Each row begins with a full paper fill, so nothing needs to be see-through.
  WriteSprite(tree, PathOf(kTeachSpriteFiles[SprListRows]), art::SpriteFrames(rows, Opaque()), false);

  const plat::Rect& menu = kTeachRects[CtlMenu];
  std::vector<art::Picture> titles;
  for (int k = 0; k < kLessonCount; ++k) {
    art::Picture p(menu.Width(), menu.Height());
    // Frame k is lesson k, the same numbering as the list rows. Nothing is painted behind the
    // words, so the ribbon shows through.
    art::DrawText(p, {6, 3, menu.Width() - 12.0, menu.Height() - 6.0}, recipes[size_t(k)].title, art::LightStyle(26));
    titles.push_back(std::move(p));
  }
  WriteSprite(tree, PathOf(kTeachSpriteFiles[SprTitles]), art::SpriteFrames(titles, Keyed()), true);
}

// The lesson screen's host stands on the demo button: frame 0 waits, the
// others talk.
void WriteHost(DemoTree& tree) {
  const plat::Rect& demo = kTeachRects[CtlDemo];
  std::vector<art::Pose> poses = art::Clip(art::Motion::Talk, 8);
  // The talking clip is adjusted so that its first pose has a closed mouth and can serve as the
  // waiting frame.
  poses[0].mouth = 0;
  const std::vector<art::Picture> frames = art::FigureFrames(art::kTeacher, demo.Width(), demo.Height(), poses);
  // Unlike the button sprites, these frames carry the demo button's screen position as their
  // offset, so moving that button means producing the host again.
  WriteSprite(tree, kResourcePaths[kFirstSharedSpritePath + SpriteSst].Path(),
              art::SpriteFrames(frames, Keyed(), demo.left, demo.top), true);
}

// The demo's pointing hand.
void WriteDemoPointer(DemoTree& tree) {
  std::vector<art::Pose> poses = art::Clip(art::Motion::Idle, 2);
  const std::vector<art::Picture> frames = art::FigureFrames(art::kPointingUp, 32, 40, poses);
  WriteSprite(tree, PathOf(kTeachSpriteFiles[SprDemoPointer]), art::SpriteFrames(frames, Keyed()), true);
}

void WriteSounds(DemoTree& tree) {
  const char* hover[] = {"Go back.", "Print the chart of folding symbols.", "Print this picture.",
                         "Print the folding diagrams.", "Look at the folding symbols."};
  NarrationList speech;
  // The sound number indexes the sentences directly, so SndBack has to be 0 and the sounds up to
  // SndSymbol must keep the order of the five texts.
  for (int s = SndBack; s <= SndSymbol; ++s) speech.push_back({PathOf(kTeachSoundFiles[s]), hover[s]});
  WriteNarrations(tree, speech);
  WriteDemoEffect(tree, PathOf(kTeachSoundFiles[SndClick]), 120, 1200.0);
  WriteDemoEffect(tree, PathOf(kTeachSoundFiles[SndThumbnail]), 160, 700.0);
}

}  // namespace

// The steps share nothing but the tree, and none uses a picture drawn by another, so each can be
// changed on its own as long as the layout tables still agree.
void ProduceLessonScreen(DemoTree& tree) {
  WriteBackground(tree);
  WriteButtons(tree);
  WritePrintSizePanel(tree);
  WriteChart(tree);
  WriteListAndTitles(tree);
  WriteHost(tree);
  WriteDemoPointer(tree);
  WriteSounds(tree);
}
