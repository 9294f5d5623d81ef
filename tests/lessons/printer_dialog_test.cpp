// The printer dialog shared by the lesson and model screens: its list,
// copies, OK and Cancel, the three frames of the printing panel, and what
// it draws.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "demodata/bmp_writer.h"
#include "lessons/printer_dialog.h"
#include "tests/lessons/print_fixture.h"
#include "tests/shell/main_wnd_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace printer_dialog;

// Clicks one pixel inside the rectangle's corner and drops the result, for tests that look only at
// the state afterwards. Tests that need the PrintDialogClick value call OnClick themselves.
void Click(CPrinterDialog& d, const plat::Rect& r) { d.OnClick(r.left + 1, r.top + 1); }

// A job of one small picture, as a screen sets it up before the dialog opens.
struct OnePictureJob {
  // Has to stay the first member: members are initialised in declaration order, and the
  // initialiser of files already writes into this directory.
  TempDir dir;
  // Two by two pixels at three bytes each make the 12 bytes of picture data, all set to 9.
  std::vector<std::string> files{dir.Write("p.bmp", EncodeBmp24(2, 2, std::vector<uint8_t>(12, 9)))};
  PrintJob job;
  OnePictureJob() {
    job.nFileCount = 1;
    // The job only borrows the strings, so files must outlive it. A copied OnePictureJob would
    // still point into the original's vector, which is why the tests use the job in place.
    job.pFiles = files.data();
  }
};

// Six printers against four visible rows, so the list has to scroll. The names are set before
// Open, since the job receives its printer count there. Loading with a null window is enough here
// because these tests click but never draw.
struct SixPrinters : ::testing::Test {
  FakePrintService service;
  PrintJob job;
  CPrinterDialog dialog;
  void SetUp() override {
    service.printers = {"P0", "P1", "P2", "P3", "P4", "P5"};
    dialog.Load(nullptr);
    dialog.Open(&job, true);
  }
};

TEST_F(SixPrinters, DownArrowStopsWhenTheLastPrinterShows) {
  EXPECT_EQ(dialog.m_nDialogState, DialogOpen);
  EXPECT_EQ(job.nPrinterCount, 6u);
  // Two clicks reach the end, since 6 printers less 4 rows is 2; the other three must change
  // nothing.
  for (int i = 0; i < 5; ++i) Click(dialog, dialog.m_rcPrinterDown);
  EXPECT_EQ(dialog.m_nPrinterTop, 2);
  // A row selects the top index plus its own number, here 2 + 3 = 5.
  Click(dialog, dialog.m_rcPrinterRow[3]);
  EXPECT_EQ(job.nSelected, 5);
  for (int i = 0; i < 5; ++i) Click(dialog, dialog.m_rcPrinterUp);
  EXPECT_EQ(dialog.m_nPrinterTop, 0);
  Click(dialog, dialog.m_rcPrinterRow[1]);
  EXPECT_EQ(job.nSelected, 1);
}

TEST_F(SixPrinters, CopiesNeverGoBelowOneAndHaveNoUpperBound) {
  EXPECT_EQ(job.nCopies, 1);
  Click(dialog, dialog.m_rcCopiesMinus);
  EXPECT_EQ(job.nCopies, 1);
  // Starting from 1, 120 clicks give 121, so neither a two-digit nor a three-digit limit at 100
  // applies.
  for (int i = 0; i < 120; ++i) Click(dialog, dialog.m_rcCopiesPlus);
  EXPECT_EQ(job.nCopies, 121);
  Click(dialog, dialog.m_rcCopiesMinus);
  EXPECT_EQ(job.nCopies, 120);
}

TEST_F(SixPrinters, OpeningAgainStartsFromOneCopyAndTheFirstPrinter) {
  // Moves all three values off their defaults: the list top becomes 1, row 2 then selects printer
  // 3, and the copies become 2.
  Click(dialog, dialog.m_rcPrinterDown);
  Click(dialog, dialog.m_rcPrinterRow[2]);
  Click(dialog, dialog.m_rcCopiesPlus);
  EXPECT_EQ(dialog.OnClick(dialog.m_rcCancel.left, dialog.m_rcCancel.top), PrintDialogClick::Cancel);
  EXPECT_EQ(dialog.m_nDialogState, DialogClosed);
  // A closed dialog reports the click as not taken, whereas a printing one swallows it as Handled.
  EXPECT_EQ(dialog.OnClick(300, 200), PrintDialogClick::NotHandled);
  // The model screen keeps the list where it was; the lesson screen shows the selection.
  dialog.Open(&job, false);
  // With false, only the selection and the copies are reset. The list top stays at 1, so the
  // selected printer 0 is out of view until the call with true scrolls back to it.
  EXPECT_EQ(dialog.m_nPrinterTop, 1);
  EXPECT_EQ(job.nSelected, 0);
  EXPECT_EQ(job.nCopies, 1);
  dialog.Open(&job, true);
  EXPECT_EQ(dialog.m_nPrinterTop, 0);
}

TEST(PrinterDialog, OkPrintsInTheSecondOfThreeFrames) {
  FakePrintService service;
  OnePictureJob one;
  PrintJob& job = one.job;
  CPrinterDialog dialog;
  dialog.Load(nullptr);
  dialog.Open(&job, true);
  Click(dialog, dialog.m_rcCopiesPlus);
  // OK only changes the state; the printing itself is done by the second DrawPrinting call below.
  EXPECT_EQ(dialog.OnClick(dialog.m_rcOk.left, dialog.m_rcOk.top), PrintDialogClick::Ok);
  EXPECT_EQ(dialog.m_nDialogState, DialogPrinting);
  // While printing no click reacts.
  EXPECT_EQ(dialog.OnClick(dialog.m_rcCancel.left, dialog.m_rcCancel.top), PrintDialogClick::Handled);
  EXPECT_EQ(dialog.m_nDialogState, DialogPrinting);

  dialog.DrawPrinting();  // shown
  EXPECT_TRUE(service.documents.empty());
  EXPECT_EQ(dialog.m_nDialogState, DialogPrinting);
  dialog.DrawPrinting();  // printed
  // One file times two copies gives two documents.
  EXPECT_EQ(service.documents.size(), 2u);
  EXPECT_EQ(dialog.m_nDialogState, DialogPrinting);
  dialog.DrawPrinting();  // closed
  EXPECT_EQ(dialog.m_nDialogState, DialogClosed);
  // The closing frame must not print a second time.
  EXPECT_EQ(service.documents.size(), 2u);
}

TEST(PrinterDialog, AnEmptyListStillRunsThePanelAndPrintsNothing) {
  FakePrintService service;
  service.printers.clear();
  OnePictureJob one;
  PrintJob& job = one.job;
  CPrinterDialog dialog;
  dialog.Load(nullptr);
  dialog.Open(&job, true);
  EXPECT_EQ(dialog.m_nDialogState, DialogOpen);
  // Row 0 has no printer behind it and there is nothing to scroll to, so both clicks must leave
  // the indices at 0.
  Click(dialog, dialog.m_rcPrinterRow[0]);
  Click(dialog, dialog.m_rcPrinterDown);
  EXPECT_EQ(job.nSelected, 0);
  EXPECT_EQ(dialog.m_nPrinterTop, 0);
  Click(dialog, dialog.m_rcOk);
  for (int frame = 0; frame < 3; ++frame) dialog.DrawPrinting();
  EXPECT_EQ(dialog.m_nDialogState, DialogClosed);
  EXPECT_TRUE(service.documents.empty());
}

// Drawn on the back buffer with the generated pictures.
class PrinterDialogDrawing : public MainWndOnTree {
 protected:
  // Collects the distinct palette indices inside the rectangle, right and bottom edges excluded.
  // Rows are stepped by the pitch, which may be larger than the visible width. The tests take more
  // than one index as the sign that something was written there.
  std::set<uint8_t> IndicesIn(const plat::Rect& r) {
    std::set<uint8_t> out;
    plat::Surface* back = wnd_->m_pBackBuffer.get();
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) out.insert(back->Pixels()[size_t(y) * size_t(back->Pitch()) + size_t(x)]);
    }
    return out;
  }
  // Reads one pixel without a bounds check, so the point must lie on the back buffer.
  uint8_t At(int x, int y) {
    plat::Surface* back = wnd_->m_pBackBuffer.get();
    return back->Pixels()[size_t(y) * size_t(back->Pitch()) + size_t(x)];
  }
};

TEST_F(PrinterDialogDrawing, SelectionMarkOnlyOnTheSelectedRowInView) {
  FakePrintService service;
  service.printers = {"P0", "P1", "P2", "P3", "P4", "P5"};
  PrintJob job;
  CPrinterDialog dialog;
  dialog.Load(wnd_);
  dialog.Open(&job, true);
  HFONT font = CreateFontIndirect(LogFont{-13, 0, 0, false, false, false, "Arial"});
  Click(dialog, dialog.m_rcPrinterRow[1]);
  dialog.DrawPrinterDialog(font);
  // The mark fills the row's right end, where no name reaches.
  const plat::Rect& row1 = dialog.m_rcPrinterRow[1];
  // Kept as the reference colour for the rest of the test; the same spot in row 0 must differ
  // while row 1 is selected.
  const uint8_t mark = At(row1.right - 3, row1.top + 10);
  EXPECT_NE(mark, At(dialog.m_rcPrinterRow[0].right - 3, dialog.m_rcPrinterRow[0].top + 10));
  // Scrolled so that printer 1 is out of view: no row carries the mark.
  Click(dialog, dialog.m_rcPrinterDown);
  // The list top is now 2 and the rows show printers 2 to 5, while the selection is still 1.
  Click(dialog, dialog.m_rcPrinterDown);
  dialog.DrawPrinterDialog(font);
  for (const plat::Rect& r : dialog.m_rcPrinterRow) EXPECT_NE(At(r.right - 3, r.top + 10), mark);
  // Names and the number of copies are written.
  EXPECT_GT(IndicesIn(dialog.m_rcPrinterRow[0]).size(), 1u);
  EXPECT_GT(IndicesIn(dialog.m_rcCopies).size(), 1u);
  dialog.Release();
}

TEST_F(PrinterDialogDrawing, OnlyTheWin9xFamilyDrawsTheFirstNameInRed) {
  FakePrintService service;
  std::set<uint8_t> rowColours[2];
  for (int family = 0; family < 2; ++family) {
    // The two values differ in the top bit, which Win32's GetVersion sets for the Win9x family,
    // and in the low byte.
    service.version = family == 0 ? 0x00000006 : 0x80000004;
    PrintJob job;
    CPrinterDialog dialog;
    dialog.Load(wnd_);
    // Both passes select printer 0, so the selection mark is the same in each and cannot cause the
    // difference found below.
    dialog.Open(&job, true);
    dialog.DrawPrinterDialog(CreateFontIndirect(LogFont{-13, 0, 0, false, false, false, "Arial"}));
    rowColours[family] = IndicesIn(dialog.m_rcPrinterRow[0]);
    dialog.Release();
  }
  // Compares only the sets of indices: it proves that the family changes the drawing of the row,
  // not which colour is red.
  EXPECT_NE(rowColours[0], rowColours[1]);
}

}  // namespace
