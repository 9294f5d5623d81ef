// What the lesson screen itself opens: its background with the places of
// the tiles, panel, video and thumbnails; its buttons; the list of lessons
// with their titles; the chart of folding symbols; the print-size panel;
// the demo pointer; the hover narration and the click sounds.
#include <cmath>
#include <string>

#include "demodata/canvas.h"
#include "demodata/generator.h"
#include "demodata/lesson_recipes.h"
#include "demodata/narration_batch.h"
#include "demodata/paper_fold.h"
#include "demodata/rr_writer.h"
#include "demodata/narration.h"
#include "demodata/tree.h"
#include "lessons/teach_screen_layout.h"
#include "shell/resource_paths.h"
#include "shell/screen_modes.h"

namespace {

constexpr DemoPaletteKind kUi = DemoPaletteKind::Interface;

std::string PathOf(const TeachFile& f) { return std::string(f.folder) + f.name; }

RrFrameArt FrameOf(const Canvas& c, int dx = 0, int dy = 0) { return RrFrameArt{c.Width(), c.Height(), dx, dy, c.Pixels()}; }

void WriteSprite(DemoTree& tree, const std::string& path, std::vector<RrFrameArt> frames, bool keyed) {
  RrSpriteArt art;
  art.frames = std::move(frames);
  art.transparent = keyed;
  tree.Write(path, EncodeRr(art));
}

void Panel(Canvas& c, const plat::Rect& r, uint8_t fill, uint8_t edge, int thickness = 2) {
  c.FillRect(r.left, r.top, r.Width(), r.Height(), fill);
  c.FrameRect(r.left, r.top, r.Width(), r.Height(), edge, thickness);
}

plat::Rect Grown(const plat::Rect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// The lesson page under everything: a wooden desk with a frame for each
// tile, the panel, the screen of the video with its track, the thumbnail
// tray and the ribbon the lesson's title is written on.
void WriteBackground(DemoTree& tree) {
  Canvas c(640, 480, kUi);
  c.FillRect(0, 0, 640, 480, c.Color(190, 140, 90));
  for (int y = 14; y < 480; y += 31) c.FillRect(0, y, 640, 1, c.Color(186, 138, 92));
  const uint8_t wood = c.Color(120, 76, 40);
  const uint8_t cream = c.Color(250, 242, 220);
  for (const plat::Rect& r : kStepTileRects) Panel(c, Grown(r, 4), cream, wood, 3);
  Panel(c, Grown(kTeachRects[CtlStepPanel], 4), cream, wood, 3);
  Panel(c, plat::Rect{kVideoX - 6, 0, kVideoX + kVideoWidth + 6, 204}, c.Color(70, 60, 70), c.Color(40, 30, 40), 3);
  // The progress track the knob runs on.
  c.FillRect(kTrackLeft, 189, kTrackPixels + kKnobWidth, 5, c.Color(30, 25, 30));
  c.FillRect(kTrackLeft, 190, kTrackPixels + kKnobWidth, 2, c.Color(150, 150, 160));
  Panel(c, plat::Rect{146, 404, 480, 474}, c.Color(150, 100, 60), wood, 3);
  c.Text(152, 406, "PRINT A PICTURE", cream, 1);
  // The title ribbon, the demo button and a sign for the list.
  Panel(c, kTeachRects[CtlMenu], c.Color(60, 110, 170), c.Color(30, 60, 110), 3);
  c.Text(4, 102, "CLICK FOR ALL LESSONS", c.Color(250, 240, 200), 1);
  c.Text(108, 20, "SHOW ME", c.Color(250, 240, 200), 1);
  tree.WriteBitmap(PathOf(kTeachPictureFiles[PicBackground]), c);
}

// A two-state button: the normal look on the left, the lit one on the right.
void WriteTwoState(DemoTree& tree, TeachPicture picture, const plat::Rect& r, void (*glyph)(Canvas&, int, int, int, int, uint8_t)) {
  const int w = r.Width();
  const int h = r.Height();
  Canvas c(2 * w, h, kUi);
  for (int half = 0; half < 2; ++half) {
    const uint8_t face = half ? c.Color(255, 220, 60) : c.Color(90, 140, 210);
    c.FillRect(half * w, 0, w, h, face);
    c.FrameRect(half * w, 0, w, h, c.Color(30, 30, 60), 1);
    glyph(c, half * w, 0, w, h, half ? c.Color(170, 40, 20) : c.Color(255, 255, 255));
  }
  tree.WriteBitmap(PathOf(kTeachPictureFiles[picture]), c);
}

// A triangle pointing along (dx, dy), one of the four directions.
void Arrow(Canvas& c, int x, int y, int w, int h, uint8_t ink, int dx, int dy) {
  const int cx = x + w / 2, cy = y + h / 2;
  const int size = std::min(w, h) / 2 - 2;
  for (int i = 0; i < size; ++i) {
    const int half = size - i;
    if (dx) c.FillRect(cx + dx * (i - size / 2), cy - half, 1, 2 * half, ink);
    if (dy) c.FillRect(cx - half, cy + dy * (i - size / 2), 2 * half, 1, ink);
  }
}
void ArrowUp(Canvas& c, int x, int y, int w, int h, uint8_t ink) { Arrow(c, x, y, w, h, ink, 0, -1); }
void ArrowDown(Canvas& c, int x, int y, int w, int h, uint8_t ink) { Arrow(c, x, y, w, h, ink, 0, 1); }
void ArrowLeft(Canvas& c, int x, int y, int w, int h, uint8_t ink) { Arrow(c, x, y, w, h, ink, -1, 0); }
void ArrowRight(Canvas& c, int x, int y, int w, int h, uint8_t ink) { Arrow(c, x, y, w, h, ink, 1, 0); }
void StopSquare(Canvas& c, int x, int y, int w, int h, uint8_t ink) { c.FillRect(x + 3, y + 3, w - 6, h - 6, ink); }

// An animated button: a coloured disc whose ring glows round while the
// pointer is on it, with a picture in the middle.
void WriteGlowButton(DemoTree& tree, const std::string& path, int w, int h, const char* label,
                     void (*picture)(Canvas&, int, int, int, int)) {
  std::vector<RrFrameArt> frames;
  for (int f = 0; f < kAnimatedButtonFrames; ++f) {
    Canvas c(w, h, kUi, 0);
    const int r = std::min(w, h) / 2 - 1;
    c.FillCircle(w / 2, h / 2, r, f ? c.Color(255, 230, 120) : c.Color(240, 200, 110));
    c.FillCircle(w / 2, h / 2, r - 3, c.Color(250, 244, 226));
    if (f) {
      const double a = f * 2 * 3.14159265 / kAnimatedButtonFrames;
      c.FillCircle(int(w / 2 + (r - 2) * std::cos(a)), int(h / 2 + (r - 2) * std::sin(a)), 3, c.Color(230, 60, 40));
    }
    picture(c, 0, 0, w, h);
    if (label) c.Label(0, h - 12, w, 10, label, c.Color(120, 40, 20), c.Color(255, 255, 255), 1);
    frames.push_back(FrameOf(c));
  }
  WriteSprite(tree, path, std::move(frames), true);
}

void PrinterPicture(Canvas& c, int x, int y, int w, int h) {
  const int bx = x + w / 2 - 12, by = y + h / 2 - 8;
  c.FillRect(bx + 5, by - 4, 14, 6, c.Color(255, 255, 255));
  c.FrameRect(bx + 5, by - 4, 14, 6, c.Color(60, 60, 60), 1);
  c.FillRect(bx, by + 2, 24, 10, c.Color(90, 90, 110));
  c.FillRect(bx + 5, by + 9, 14, 5, c.Color(255, 255, 255));
  c.FillRect(bx + 19, by + 4, 3, 2, c.Color(80, 220, 80));
}

void BackPicture(Canvas& c, int x, int y, int w, int h) {
  const int cx = x + w / 2, cy = y + h / 2 - 2;
  const uint8_t ink = c.Color(40, 110, 60);
  for (int i = 0; i < 12; ++i) c.FillRect(cx - 12 + i, cy - i / 2, 1, i + 1, ink);
  c.FillRect(cx, cy - 3, 12, 7, ink);
}

void CrossPicture(Canvas& c, int x, int y, int w, int h) {
  const int cx = x + w / 2, cy = y + h / 2 - 2;
  DrawLine(c, cx - 8, cy - 8, cx + 8, cy + 8, c.Color(200, 40, 40), 4);
  DrawLine(c, cx - 8, cy + 8, cx + 8, cy - 8, c.Color(200, 40, 40), 4);
}

void WriteButtons(DemoTree& tree) {
  WriteTwoState(tree, PicPlay, kTeachRects[CtlPlay], ArrowRight);
  WriteTwoState(tree, PicStop, kTeachRects[CtlStop], StopSquare);
  WriteTwoState(tree, PicListUp, kTeachRects[CtlListUp], ArrowUp);
  WriteTwoState(tree, PicListDown, kTeachRects[CtlListDown], ArrowDown);
  WriteTwoState(tree, PicPrevPage, kTeachRects[CtlPrevPage], ArrowLeft);
  WriteTwoState(tree, PicNextPage, kTeachRects[CtlNextPage], ArrowRight);
  auto size = [](TeachControl c) { return kTeachRects[c]; };
  WriteGlowButton(tree, PathOf(kTeachSpriteFiles[SprPrint]), size(CtlPrint).Width(), size(CtlPrint).Height(), nullptr,
                  PrinterPicture);
  WriteGlowButton(tree, PathOf(kTeachSpriteFiles[SprBack]), size(CtlBack).Width(), size(CtlBack).Height(), "BACK",
                  BackPicture);
  WriteGlowButton(tree, PathOf(kTeachSpriteFiles[SprChartPrint]), size(CtlChartPrint).Width(),
                  size(CtlChartPrint).Height(), nullptr, PrinterPicture);
  WriteGlowButton(tree, PathOf(kTeachSpriteFiles[SprChartBack]), size(CtlChartBack).Width(),
                  size(CtlChartBack).Height(), "BACK", BackPicture);
  WriteGlowButton(tree, PathOf(kTeachSpriteFiles[SprSizePrint]), size(CtlSizePrint).Width(),
                  size(CtlSizePrint).Height(), nullptr, PrinterPicture);
  WriteGlowButton(tree, PathOf(kTeachSpriteFiles[SprSizeCancel]), size(CtlSizeCancel).Width(),
                  size(CtlSizeCancel).Height(), nullptr, CrossPicture);

  // The chart button: a sign with the valley-fold symbol, lit when pointed at.
  const plat::Rect& chart = kTeachRects[CtlChart];
  std::vector<RrFrameArt> frames;
  for (int f = 0; f < 2; ++f) {
    Canvas c(chart.Width(), chart.Height(), kUi, 0);
    Panel(c, {0, 0, chart.Width(), chart.Height()}, f ? c.Color(255, 230, 120) : c.Color(240, 230, 200),
          c.Color(120, 76, 40), 3);
    DrawLine(c, 10, 20, chart.Width() - 10, 20, c.Color(40, 90, 200), 2, 4);
    c.Label(0, 28, chart.Width(), 20, "SYMBOLS", f ? c.Color(200, 40, 20) : c.Color(80, 50, 30),
            c.Color(255, 255, 255), 1);
    frames.push_back(FrameOf(c));
  }
  WriteSprite(tree, PathOf(kTeachSpriteFiles[SprChartButton]), std::move(frames), true);

  Canvas knob(kKnobWidth, kKnobHeight, kUi);
  knob.FillRect(0, 0, kKnobWidth, kKnobHeight, knob.Color(240, 90, 50));
  knob.FrameRect(0, 0, kKnobWidth, kKnobHeight, knob.Color(90, 30, 10), 1);
  knob.FillRect(4, 3, 2, kKnobHeight - 6, knob.Color(255, 220, 180));
  tree.WriteBitmap(PathOf(kTeachPictureFiles[PicKnob]), knob);
}

// A mark over a chosen tile: a thick frame, see-through inside (index 0).
void WriteMark(DemoTree& tree, TeachPicture picture, int w, int h) {
  Canvas c(w, h, kUi, 0);
  c.FrameRect(0, 0, w, h, c.Color(230, 40, 30), 3);
  tree.WriteBitmap(PathOf(kTeachPictureFiles[picture]), c);
}

// The print-size panel: four sheets, each printed smaller than the last.
void WritePrintSizePanel(DemoTree& tree) {
  const plat::Rect& panel = kTeachRects[CtlSizePanel];
  Canvas c(panel.Width(), panel.Height(), kUi);
  Panel(c, {0, 0, panel.Width(), panel.Height()}, c.Color(250, 240, 210), c.Color(120, 76, 40), 3);
  c.Label(0, 2, panel.Width(), 12, "HOW BIG?", c.Color(120, 50, 20), c.Color(255, 255, 255), 1);
  for (int k = 0; k < kPrintSizeCount; ++k) {
    const plat::Rect& t = kSizeTileRects[k];
    const int x = t.left - panel.left, y = t.top - panel.top;
    Panel(c, {x, y, x + t.Width(), y + t.Height()}, c.Color(255, 255, 255), c.Color(150, 120, 90), 1);
    const int s = (t.Width() - 16) * kPrintScalePercent[k] / 100;
    c.FillRect(x + (t.Width() - s) / 2, y + 6 + (t.Height() - 20 - s) / 2, s, s, c.Color(120, 180, 230));
    c.Label(x, y + t.Height() - 13, t.Width(), 12, std::to_string(kPrintScalePercent[k]) + "%", c.Color(60, 40, 20),
            c.Color(255, 255, 255), 1);
  }
  tree.WriteBitmap(PathOf(kTeachPictureFiles[PicSizePanel]), c);
  WriteMark(tree, PicSizeMark, kSizeTileRects[0].Width(), kSizeTileRects[0].Height());
  WriteMark(tree, PicThumbnailMark, kThumbnailRects[0].Width(), kThumbnailRects[0].Height());
}

// The chart of folding symbols a child learns to read.
void WriteChart(DemoTree& tree) {
  Canvas c(640, 480, kUi);
  c.FillRect(0, 0, 640, 480, c.Color(252, 248, 232));
  c.FrameRect(10, 10, 620, 460, c.Color(120, 76, 40), 6);
  c.Label(0, 24, 640, 30, "FOLDING SYMBOLS", c.Color(150, 60, 30), c.Color(230, 220, 200), 4);
  const uint8_t ink = c.Color(50, 40, 30);
  const uint8_t blue = c.Color(40, 90, 200);
  const uint8_t red = c.Color(220, 40, 40);
  struct Row {
    const char* text;
    int kind;
  };
  const Row rows[] = {{"VALLEY FOLD: FOLD TOWARDS YOU", 0}, {"MOUNTAIN FOLD: FOLD AWAY", 1},
                      {"FOLD IN THIS WAY", 2},              {"TURN THE PAPER OVER", 3},
                      {"FOLD AND UNFOLD", 4},               {"DRAW THE FACE", 5}};
  for (int i = 0; i < 6; ++i) {
    const int x = i % 2 ? 340 : 40;
    const int y = 90 + (i / 2) * 90;
    Panel(c, {x, y, x + 260, y + 76}, c.Color(255, 255, 255), c.Color(190, 150, 100), 2);
    switch (rows[i].kind) {
      case 0: DrawLine(c, x + 20, y + 30, x + 240, y + 30, blue, 3, 6); break;
      case 1:
        for (int px = x + 20; px < x + 240; px += 16) {
          DrawLine(c, px, y + 30, px + 8, y + 30, red, 3);
          c.FillRect(px + 11, y + 29, 3, 3, red);
        }
        break;
      case 2:
        for (int k = 0; k < 30; ++k) {
          const double t = k / 30.0;
          c.FillRect(int(x + 40 + 180 * t), int(y + 40 - 30 * std::sin(3.14159 * t)), 3, 3, red);
        }
        DrawLine(c, x + 220, y + 40, x + 208, y + 30, red, 3);
        DrawLine(c, x + 220, y + 40, x + 206, y + 44, red, 3);
        break;
      case 3:
        for (int k = 0; k < 40; ++k) {
          const double a = k / 40.0 * 5.5;
          c.FillRect(int(x + 130 + 22 * std::cos(a)), int(y + 30 + 16 * std::sin(a)), 3, 3, red);
        }
        break;
      case 4:
        DrawLine(c, x + 20, y + 30, x + 240, y + 30, ink, 1);
        DrawLine(c, x + 120, y + 12, x + 140, y + 48, red, 3);
        break;
      default:
        c.FillCircle(x + 110, y + 30, 6, ink);
        c.FillCircle(x + 150, y + 30, 6, ink);
        break;
    }
    c.Label(x, y + 52, 260, 20, rows[i].text, ink, c.Color(255, 255, 255), 1);
  }
  c.Text(360, 380, "PRINT THE CHART", ink, 1);
  c.Text(360, 436, "BACK TO THE LESSON", ink, 1);
  tree.WriteBitmap(PathOf(kTeachPictureFiles[PicChart]), c);
}

// The open list's scroll and its rows; the lesson titles for the ribbon.
void WriteListAndTitles(DemoTree& tree) {
  Canvas back(kListBackWidth, kListBackHeight, kUi);
  back.VerticalGradient(0, kListBackHeight, 255, 246, 214, 240, 222, 180);
  back.FrameRect(0, 0, kListBackWidth, kListBackHeight, back.Color(120, 76, 40), 3);
  tree.WriteBitmap(PathOf(kTeachPictureFiles[PicListBack]), back);

  const std::vector<LessonRecipe>& recipes = LessonRecipes();
  const int w = kListRowRects[0].Width();
  const int h = kListRowRects[0].Height();
  std::vector<RrFrameArt> rows;
  for (int lit = 0; lit < 2; ++lit) {
    for (int k = 0; k < kLessonCount; ++k) {
      const LessonRecipe& r = recipes[size_t(k)];
      Canvas c(w, h, kUi);
      Panel(c, {0, 0, w, h}, lit ? c.Color(255, 230, 110) : c.Color(250, 244, 226), c.Color(170, 130, 80), 2);
      PaperSheet done = FirstSheet(r);
      for (const StepRecipe& s : r.steps) done = ApplyFold(done, s.fold);
      const double scale = 0.26;
      DrawPose(c, PoseOf(done), PaperView{scale, 22 - 120 * scale, h / 2.0 - 90 * scale}, r.colours);
      c.Text(46, 10, std::to_string(k + 1), lit ? c.Color(200, 40, 20) : c.Color(60, 90, 170), 1);
      c.Text(46, 24, r.title, lit ? c.Color(150, 30, 20) : c.Color(50, 40, 30), 1);
      rows.push_back(FrameOf(c));
    }
  }
  WriteSprite(tree, PathOf(kTeachSpriteFiles[SprListRows]), std::move(rows), false);

  std::vector<RrFrameArt> titles;
  const plat::Rect& menu = kTeachRects[CtlMenu];
  for (int k = 0; k < kLessonCount; ++k) {
    Canvas c(menu.Width(), menu.Height(), kUi, 0);
    const std::string title = recipes[size_t(k)].title;
    const int scale = Canvas::TextWidth(title, 3) <= menu.Width() - 8 ? 3 : 2;
    c.Label(0, 0, menu.Width(), menu.Height(), title, c.Color(255, 240, 120), c.Color(30, 40, 80), scale);
    titles.push_back(FrameOf(c));
  }
  WriteSprite(tree, PathOf(kTeachSpriteFiles[SprTitles]), std::move(titles), true);
}

// The lesson screen's host, standing on the demo button: a child in a
// folded paper hat; frame 0 at rest, the others talking.
void WriteHost(DemoTree& tree) {
  const plat::Rect& demo = kTeachRects[CtlDemo];
  std::vector<RrFrameArt> frames;
  for (int f = 0; f < 8; ++f) {
    const int w = demo.Width() + 4;
    const int h = demo.Height() - 2;
    Canvas c(w, h, kUi, 0);
    const int cx = w / 2;
    FillConvex(c, {{cx - 16.0, 44}, {cx + 16.0, 44}, {cx + 12.0, double(h)}, {cx - 12.0, double(h)}},
               c.Color(60, 110, 200));
    c.FillCircle(cx, 27, 12, c.Color(250, 210, 170));
    FillConvex(c, {{cx - 15.0, 20}, {cx + 15.0, 20}, {double(cx), 0}}, c.Color(220, 60, 50));
    c.FillRect(cx - 15, 18, 30, 3, c.Color(250, 250, 240));
    c.FillCircle(cx - 5, 26, 2, c.Color(20, 20, 30));
    c.FillCircle(cx + 5, 26, 2, c.Color(20, 20, 30));
    const int mouth = f == 0 ? 1 : 1 + f % 3;
    c.FillRect(cx - 3, 33, 6, mouth, c.Color(170, 40, 40));
    frames.push_back(FrameOf(c, demo.left - 2, demo.top));
  }
  WriteSprite(tree, kResourcePaths[kFirstSharedSpritePath + SpriteSst].Path(), std::move(frames), true);
}

// The demo's pointing hand.
void WriteDemoPointer(DemoTree& tree) {
  std::vector<RrFrameArt> frames;
  for (int f = 0; f < 2; ++f) {
    Canvas c(32, 32, kUi, 0);
    const uint8_t skin = c.Color(250, 210, 170);
    const uint8_t edge = c.Color(120, 70, 40);
    c.FillRect(4, 2, 6, 16, skin);
    c.FillCircle(13, 22, 9, skin);
    c.FrameRect(4, 2, 6, 12, edge, 1);
    if (f) c.FillCircle(7, 2, 3, c.Color(255, 80, 60));
    frames.push_back(FrameOf(c));
  }
  WriteSprite(tree, PathOf(kTeachSpriteFiles[SprDemoPointer]), std::move(frames), true);
}

void WriteSounds(DemoTree& tree) {
  const char* hover[] = {"Go back.", "Print the chart of folding symbols.", "Print this picture.",
                         "Print the folding diagrams.", "Look at the folding symbols."};
  NarrationList speech;
  for (int s = SndBack; s <= SndSymbol; ++s) speech.push_back({PathOf(kTeachSoundFiles[s]), hover[s]});
  WriteNarrations(tree, speech);
  WriteDemoEffect(tree, PathOf(kTeachSoundFiles[SndClick]), 120, 1200.0);
  WriteDemoEffect(tree, PathOf(kTeachSoundFiles[SndThumbnail]), 160, 700.0);
}

}  // namespace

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
