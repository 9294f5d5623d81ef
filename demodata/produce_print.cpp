// The printable pictures under the media root (the chart, every lesson's
// diagrams and step pictures, the story pictures) and the printer dialog's
// own pictures.
#include <string>

#include "demodata/bmp_writer.h"
#include "demodata/canvas.h"
#include "demodata/generator.h"
#include "demodata/jpeg_writer.h"
#include "demodata/print_art.h"
#include "demodata/print_sheets.h"
#include "demodata/tree.h"
#include "lessons/print_files_layout.h"
#include "lessons/printable_pictures_layout.h"
#include "lessons/printer_dialog_layout.h"

namespace {

constexpr char kMediaRoot[] = "..\\";
constexpr auto kInterface = DemoPaletteKind::Interface;

void WritePrintable(DemoTree& tree, const std::string& programPath, const Canvas& c) {
  const std::vector<uint8_t> rgb = CanvasRgb(c);
  const bool jpeg = programPath.size() >= 4 && programPath.compare(programPath.size() - 4, 4, ".jpg") == 0;
  tree.Write(programPath, jpeg ? EncodeJpeg(c.Width(), c.Height(), 3, rgb, 92) : EncodeBmp24(c.Width(), c.Height(), rgb));
}

std::string DialogPath(int picture) {
  return std::string(printer_dialog::kPictureFolder) + printer_dialog::kPictureFiles[picture];
}

// A control's rectangle in the panel's own coordinates.
plat::Rect InPanel(const plat::Rect& r, const plat::Rect& panel) {
  return {r.left - panel.left, r.top - panel.top, r.right - panel.left, r.bottom - panel.top};
}

void Button(Canvas& c, const plat::Rect& r, const std::string& label, uint8_t face) {
  c.FillRect(r.left, r.top, r.Width(), r.Height(), face);
  c.FrameRect(r.left, r.top, r.Width(), r.Height(), c.Color(60, 40, 20), 2);
  const int scale = Canvas::TextWidth(label, 2) <= r.Width() - 6 ? 2 : 1;
  c.Label(r.left, r.top, r.Width(), r.Height(), label, c.Color(255, 255, 255), c.Color(60, 40, 20), scale);
}

void Triangle(Canvas& c, const plat::Rect& r, bool up, uint8_t index) {
  const double l = r.left + 2, rr = r.right - 2, t = r.top + 2, b = r.bottom - 2, m = (r.left + r.right) / 2.0;
  if (up) {
    FillPolygon(c, {{l, b}, {rr, b}, {m, t}}, index);
  } else {
    FillPolygon(c, {{l, t}, {rr, t}, {m, b}}, index);
  }
}

Canvas DialogPanel() {
  using namespace printer_dialog;
  const plat::Rect& panel = kDialogPanel;
  Canvas c(panel.Width(), panel.Height(), kInterface, DemoColor(kInterface, 250, 230, 190));
  c.FrameRect(0, 0, c.Width(), c.Height(), c.Color(150, 90, 40), 4);
  c.Label(0, 4, c.Width(), 16, "PRINTER", c.Color(120, 60, 20), c.Color(250, 230, 190), 2);
  const plat::Rect rows{PrinterRow(0).left - panel.left - 2, PrinterRow(0).top - panel.top - 2,
                        PrinterRow(kVisibleRows - 1).right - panel.left + 2,
                        PrinterRow(kVisibleRows - 1).bottom - panel.top + 2};
  c.FillRect(rows.left, rows.top, rows.Width(), rows.Height(), c.Color(255, 255, 255));
  c.FrameRect(rows.left, rows.top, rows.Width(), rows.Height(), c.Color(150, 90, 40), 1);
  const uint8_t arrow = c.Color(60, 120, 200);
  Triangle(c, InPanel(kPrinterUp, panel), true, arrow);
  Triangle(c, InPanel(kPrinterDown, panel), false, arrow);
  const plat::Rect copies = InPanel(kCopies, panel);
  c.Text(12, copies.top + 4, "COPIES", c.Color(120, 60, 20), 2);
  c.FillRect(copies.left, copies.top, copies.Width(), copies.Height(), c.Color(255, 255, 255));
  c.FrameRect(copies.left, copies.top, copies.Width(), copies.Height(), c.Color(150, 90, 40), 1);
  Triangle(c, InPanel(kCopiesPlus, panel), true, arrow);
  Triangle(c, InPanel(kCopiesMinus, panel), false, arrow);
  Button(c, InPanel(kOk, panel), "OK", c.Color(60, 160, 70));
  Button(c, InPanel(kCancel, panel), "CANCEL", c.Color(200, 70, 60));
  return c;
}

Canvas PrintingPanel() {
  using namespace printer_dialog;
  Canvas c(kPrintingPanel.Width(), kPrintingPanel.Height(), kInterface, DemoColor(kInterface, 250, 230, 190));
  c.FrameRect(0, 0, c.Width(), c.Height(), c.Color(150, 90, 40), 4);
  // A printer with a sheet coming out of it.
  c.FillRect(95, 20, 60, 30, c.Color(255, 255, 255));
  c.FrameRect(95, 20, 60, 30, c.Color(120, 120, 120), 1);
  c.FillRect(70, 45, 110, 40, c.Color(110, 110, 130));
  c.FillRect(95, 75, 60, 30, c.Color(255, 255, 255));
  c.FrameRect(95, 75, 60, 30, c.Color(120, 120, 120), 1);
  c.FillCircle(168, 55, 4, c.Color(80, 200, 80));
  c.Label(0, 112, c.Width(), 26, "PRINTING...", c.Color(120, 60, 20), c.Color(250, 230, 190), 3);
  return c;
}

Canvas SelectionMark() {
  using namespace printer_dialog;
  const Size& s = kPictureSizes[PictureSelection];
  return Canvas(s.width, s.height, kInterface, DemoColor(kInterface, 170, 210, 250));
}

}  // namespace

void ProducePrintPictures(DemoTree& tree) {
  const std::string root = kMediaRoot;
  WritePrintable(tree, root + print_pictures::kChartFile, SymbolChartSheet());
  for (int lesson = 0; lesson < print_files::kLessonCount; ++lesson) {
    for (int slot = 0; slot < print_files::kDiagramSlots; ++slot) {
      WritePrintable(tree, root + print_pictures::kLessonFolder + print_files::LessonDiagram(lesson, slot),
                     LessonDiagramSheet(lesson, slot));
    }
    const int steps = print_files::StepPictureCount(lesson);
    for (int i = 0; i < steps; ++i) {
      WritePrintable(tree, root + print_pictures::kLessonFolder + print_files::LessonStepPicture(lesson, i),
                     LessonStepSheet(lesson, i, steps));
    }
  }
  for (int k = 0; k < print_pictures::kStoryPictureCount; ++k) {
    WritePrintable(tree, root + print_pictures::kStoryFolder + print_pictures::kStoryPictureFiles[k],
                   StoryPictureSheet(k));
  }
  tree.WriteBitmap(DialogPath(printer_dialog::PictureDialog), DialogPanel());
  tree.WriteBitmap(DialogPath(printer_dialog::PicturePrinting), PrintingPanel());
  tree.WriteBitmap(DialogPath(printer_dialog::PictureSelection), SelectionMark());
}
