/*
 * Draws the printer dialog and the printing panel into the main window's back buffer and turns
 * clicks into edits of a PrintJob that the screen owns. Open links the job and fills its printer
 * list, and OnClick then changes the selection, the copies or the dialog state. OK only switches
 * to DialogPrinting; the job runs when the screen goes on calling DrawPrinting, which closes the
 * dialog again. Without a window the pictures stay null and drawing does nothing.
 */
#include "lessons/printer_dialog.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "shell/main_wnd.h"

using namespace printer_dialog;

void CPrinterDialog::Load(CMainWnd* wnd) {
  m_pMainWnd = wnd;
  for (int i = 0; i < kPictureCount; ++i) {
    m_strPicturePath[i] = std::string(kPictureFolder) + kPictureFiles[i];
    m_pPicture[i] = wnd ? LoadBitmapSurface(&wnd->m_display, m_strPicturePath[i]) : nullptr;
  }
  m_nDialogState = DialogClosed;
  m_nPrinterTop = 0;
  m_nPrintingCounter = 0;
}

void CPrinterDialog::Release() {
  for (SurfacePtr& picture : m_pPicture) picture.reset();
  // The job itself belongs to the screen, so only its printer list is emptied, names and count
  // together.
  if (m_pJob) {
    m_pJob->pPrinterNames.clear();
    m_pJob->nPrinterCount = 0;
  }
  m_pJob = nullptr;
  m_nDialogState = DialogClosed;
  m_nPrintingCounter = 0;
}

void CPrinterDialog::Open(PrintJob* job, bool topOnSelected) {
  m_pJob = job;
  if (!job) return;
  // Must come before nSelected is read, since it resets the selection to 0. Without topOnSelected
  // the list keeps the scroll position it had.
  BuildPrinterList(job);
  if (topOnSelected) m_nPrinterTop = job->nSelected;
  m_nPrintingCounter = 0;
  m_nDialogState = DialogOpen;
}

plat::Surface* CPrinterDialog::Back() const { return m_pMainWnd ? m_pMainWnd->m_pBackBuffer.get() : nullptr; }

namespace {
void DrawPicture(plat::Surface* back, const SurfacePtr& picture, int x, int y) {
  if (!back || !picture) return;
  BlitClipped(back, x, y, picture->Width(), picture->Height(), picture.get(), 0, 0, picture->Width(), picture->Height(),
              FALSE);
}
}  // namespace

void CPrinterDialog::DrawPrinterDialog(const HFONT& font) {
  plat::Surface* back = Back();
  if (!back || !m_pJob) return;
  DrawPicture(back, m_pPicture[PictureDialog], m_rcDialogPanel.left, m_rcDialogPanel.top);
  // Scrolling can move the selection out of view: printer 5 with top 3 is row 2, with top 6 it is
  // row -1 and gets no bar.
  const int selectedRow = m_pJob->nSelected - m_nPrinterTop;
  if (selectedRow >= 0 && selectedRow < kVisibleRows) {
    const plat::Rect& row = m_rcPrinterRow[size_t(selectedRow)];
    DrawPicture(back, m_pPicture[PictureSelection], row.left, row.top);
  }
  const int count = int(std::min<size_t>(m_pJob->nPrinterCount, m_pJob->pPrinterNames.size()));
  const int last = std::min(m_nPrinterTop + kVisibleRows, count);
  for (int i = std::max(m_nPrinterTop, 0); i < last; ++i) {
    // On this platform BuildPrinterList moves the default printer, when listed, to entry 0.
    const plat::Color color = (m_pJob->nPlatform == PlatformWin9x && i == 0) ? kDefaultPrinterColor : kTextColor;
    DrawText(back, font, m_pJob->pPrinterNames[size_t(i)], m_rcPrinterRow[size_t(i - m_nPrinterTop)], DT_VCENTER,
             color);
  }
  char copies[16];
  std::snprintf(copies, sizeof copies, "%d", m_pJob->nCopies);
  DrawText(back, font, copies, m_rcCopies, DT_CENTER | DT_VCENTER, kTextColor);
}

void CPrinterDialog::DrawPrinting() {
  DrawPicture(Back(), m_pPicture[PicturePrinting], m_rcPrintingPanel.left, m_rcPrintingPanel.top);
  switch (m_nPrintingCounter) {
    case 0:  // the panel stays on screen for one frame first
      m_nPrintingCounter = 1;
      break;
    case 1:
      m_nPrintingCounter = 2;
      // Blocks until the job is done, so the panel has to be drawn in the call before. The result
      // is not used: the next call closes the dialog either way.
      PrintPictures(m_pJob);
      break;
    default:
      m_nPrintingCounter = 0;
      m_nDialogState = DialogClosed;
      break;
  }
}

PrintDialogClick CPrinterDialog::OnClick(int x, int y) {
  if (m_nDialogState == DialogClosed) return PrintDialogClick::NotHandled;
  if (m_nDialogState != DialogOpen || !m_pJob) return PrintDialogClick::Handled;
  PrintJob& job = *m_pJob;
  if (m_rcOk.Contains(x, y)) {
    m_nDialogState = DialogPrinting;
    return PrintDialogClick::Ok;
  }
  if (m_rcCancel.Contains(x, y)) {
    m_nDialogState = DialogClosed;
    return PrintDialogClick::Cancel;
  }
  if (m_rcPrinterUp.Contains(x, y)) {
    if (m_nPrinterTop > 0) --m_nPrinterTop;
  } else if (m_rcPrinterDown.Contains(x, y)) {
    // Stops once the last printer is in the bottom row: with 6 printers the top goes no further
    // than 2.
    if (m_nPrinterTop + kVisibleRows < int(job.nPrinterCount)) ++m_nPrinterTop;
  } else if (m_rcCopiesPlus.Contains(x, y)) {
    if (job.nCopies < std::numeric_limits<int>::max()) ++job.nCopies;
  } else if (m_rcCopiesMinus.Contains(x, y)) {
    if (job.nCopies > 1) --job.nCopies;
  } else {
    for (int k = 0; k < kVisibleRows; ++k) {
      if (!m_rcPrinterRow[size_t(k)].Contains(x, y)) continue;
      // A click on an empty row below the last printer leaves the selection alone.
      if (m_nPrinterTop + k < int(job.nPrinterCount)) job.nSelected = m_nPrinterTop + k;
      break;
    }
  }
  return PrintDialogClick::Handled;
}
