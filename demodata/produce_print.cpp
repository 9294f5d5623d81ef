// The printable pictures under the media root (the chart, every lesson's
// diagrams and step pictures, the story pictures) and the printer dialog's
// own pictures.
#include <string>

#include "demodata/art/art.h"
#include "demodata/bmp_writer.h"
#include "demodata/generator.h"
#include "demodata/jpeg_writer.h"
#include "demodata/print_art.h"
#include "demodata/print_sheets.h"
#include "demodata/tree.h"
#include "lessons/print_files_layout.h"
#include "lessons/printable_pictures_layout.h"
#include "lessons/printer_dialog_layout.h"
#include "lessons/teach_screen_layout.h"

namespace {

// Draws each picture in memory and writes it in one of two ways: sheets for paper as full-colour
// JPEG or 24-bit BMP, and the dialog's pictures as bitmaps tied to the interface palette.
// ProducePrintPictures drives it all, taking counts and file names from the layout headers and
// sending every sheet through WritePrintable. The dialog's painters take their places from the
// layout's rectangles, which InPanel shifts to the panel's own corner. Nothing is kept between
// pictures, so each can be changed alone.
constexpr char kMediaRoot[] = "..\\";
constexpr auto kInterface = DemoPaletteKind::Interface;

// Printed pictures keep every colour: no palette.
void WritePrintable(DemoTree& tree, const std::string& programPath, art::Picture picture) {
  const std::vector<uint8_t> rgb = print_art::PaperRgb(picture);
  const int w = picture.Width();
  const int h = picture.Height();
  // The length test must come first: with a name under four characters, size() - 4 would wrap
  // round and compare would throw. The match is case-sensitive, so "a.jpg" becomes a JPEG and
  // "a.JPG" a BMP.
  const bool jpeg = programPath.size() >= 4 && programPath.compare(programPath.size() - 4, 4, ".jpg") == 0;
  tree.Write(programPath, jpeg ? EncodeJpeg(w, h, 3, rgb, 92) : EncodeBmp24(w, h, rgb));
}

std::string DialogPath(int picture) {
  return std::string(printer_dialog::kPictureFolder) + printer_dialog::kPictureFiles[picture];
}

// A control's rectangle in the panel's own coordinates.
art::Box InPanel(const plat::Rect& r, const plat::Rect& panel) {
  // Only the origin moves; the size stays. With the panel at (200, 100), a control at (230, 140)
  // lands at (30, 40).
  return {double(r.left - panel.left), double(r.top - panel.top), double(r.Width()), double(r.Height())};
}

// The triangle keeps one pixel clear of the box on each side: a box at x 10, 20 wide, gets a base
// from 11 to 29 and its tip at 20.
void Arrow(art::Picture& p, art::Box b, bool up) {
  const art::Colour c = art::Rgb(60, 110, 200);
  const double l = b.x + 1, r = b.Right() - 1, t = b.y + 1, d = b.Bottom() - 1, m = b.CentreX();
  if (up) {
    art::Polygon(p, {{l, d}, {r, d}, {m, t}}, c, art::kWoodDark, 1);
  } else {
    art::Polygon(p, {{l, t}, {r, t}, {m, d}}, c, art::kWoodDark, 1);
  }
}

art::Picture DialogPanel() {
  using namespace printer_dialog;
  const plat::Rect& panel = kDialogPanel;
  art::Picture p(panel.Width(), panel.Height());
  // Fill before the panel: whatever the paper leaves uncovered then shows dark wood.
  art::Fill(p, art::kWoodDark);
  art::DrawPanel(p, {0, 0, double(panel.Width()), double(panel.Height())}, art::PanelKind::Paper);
  art::DrawText(p, {0, 2, double(panel.Width()), 20}, "Printer", art::TitleStyle(15));
  const art::Box first = InPanel(PrinterRow(0), panel);
  // Only row 0 is measured and its height multiplied, so the rows must be equally high and touch.
  // Five rows of 20 give a dark box 104 high and a white one 102 high over it, leaving a one-pixel
  // frame. The list itself stays blank.
  art::FillBox(p, {first.x - 2, first.y - 2, first.w + 4, first.h * kVisibleRows + 4}, art::kWoodDark);
  art::FillBox(p, {first.x - 1, first.y - 1, first.w + 2, first.h * kVisibleRows + 2}, art::kWhite);
  Arrow(p, InPanel(kPrinterUp, panel), true);
  Arrow(p, InPanel(kPrinterDown, panel), false);
  const art::Box copies = InPanel(kCopies, panel);
  art::TextStyle label = art::TitleStyle(15);
  label.align = art::Align::Left;
  // The label starts at x 10 and ends two pixels before the field: with copies.x at 90 it is 78
  // wide and stops at 88.
  art::DrawText(p, {10, copies.y, copies.x - 12, copies.h}, "Copies", label);
  art::FillBox(p, copies.Inset(-1), art::kWoodDark);
  art::FillBox(p, copies, art::kWhite);
  Arrow(p, InPanel(kCopiesPlus, panel), true);
  Arrow(p, InPanel(kCopiesMinus, panel), false);
  art::ButtonLook ok;
  ok.face = art::Rgb(120, 200, 100);
  ok.radius = 6;
  art::DrawButton(p, InPanel(kOk, panel), "OK", art::Press::Face, ok);
  art::ButtonLook cancel;
  cancel.face = art::Rgb(240, 140, 110);
  cancel.radius = 6;
  art::DrawButton(p, InPanel(kCancel, panel), "Cancel", art::Press::Face, cancel);
  return p;
}

art::Picture PrintingPanel() {
  using namespace printer_dialog;
  art::Picture p(kPrintingPanel.Width(), kPrintingPanel.Height());
  art::Fill(p, art::kWoodDark);
  art::DrawPanel(p, {0, 0, double(p.Width()), double(p.Height())}, art::PanelKind::Paper);
  art::DrawFigure(p, art::kPrinter, {85, 14, 80, 80});
  art::DrawText(p, {0, 100, double(p.Width()), 36}, "Printing...", art::TitleStyle(26));
  return p;
}

art::Picture SelectionMark() {
  using namespace printer_dialog;
  // The size is read from the layout's picture table, so the bitmap cannot differ from what is
  // listed there.
  const Size& s = kPictureSizes[PictureSelection];
  art::Picture p(s.width, s.height);
  art::Fill(p, art::Rgb(176, 212, 250));
  return p;
}

}  // namespace

void ProducePrintPictures(DemoTree& tree) {
  const std::string root = kMediaRoot;
  WritePrintable(tree, root + kChartPrintFile, SymbolChartSheet());
  for (int lesson = 0; lesson < print_files::kLessonCount; ++lesson) {
    for (int slot = 0; slot < print_files::kDiagramSlots; ++slot) {
      WritePrintable(tree, root + kTeachPrintFolder + print_files::LessonDiagram(lesson, slot),
                     LessonDiagramSheet(lesson, slot));
    }
    // Asked once per lesson and handed to each sheet, so a sheet knows its place and the total. A
    // count of zero writes no step pictures.
    const int steps = print_files::StepPictureCount(lesson);
    for (int i = 0; i < steps; ++i) {
      WritePrintable(tree, root + kTeachPrintFolder + print_files::LessonStepPicture(lesson, i),
                     LessonStepSheet(lesson, i, steps));
    }
  }
  for (int k = 0; k < print_pictures::kStoryPictureCount; ++k) {
    WritePrintable(tree, root + print_pictures::kStoryFolder + print_pictures::kStoryPictureFiles[k],
                   StoryPictureSheet(k));
  }
  // The dialog's pictures take their folder from DialogPath alone, without the media root, and
  // need the palette that the printed sheets do without.
  art::WriteBitmap(tree, DialogPath(printer_dialog::PictureDialog), DialogPanel(), kInterface);
  art::WriteBitmap(tree, DialogPath(printer_dialog::PicturePrinting), PrintingPanel(), kInterface);
  art::WriteBitmap(tree, DialogPath(printer_dialog::PictureSelection), SelectionMark(), kInterface);
}
