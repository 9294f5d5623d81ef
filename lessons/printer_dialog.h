// The printer dialog and the printing panel that the lesson screen and the
// model screen both carry: drawn into the back buffer, no system dialog.
#pragma once
#include <array>
#include <string>

#include "engine/gdi_text.h"
#include "engine/surfaces.h"
#include "lessons/printer_dialog_layout.h"
#include "lessons/printing.h"

class CMainWnd;

enum PrintDialogState { DialogClosed = -1, DialogOpen = 0, DialogPrinting = 1 };

// What a click meant to the dialog.
enum class PrintDialogClick {
  NotHandled,  // the dialog is closed: the screen handles the click
  Handled,     // the dialog took it (or ignored it while printing)
  Ok,          // OK: the printing panel starts
  Cancel,      // Cancel: the dialog closed
};

class CPrinterDialog {
 public:
  // On entering the screen: the dialog's pictures; DialogClosed.
  void Load(CMainWnd* wnd);
  // On leaving the screen: pictures and printer names released.
  void Release();
  // The screen has filled `job`; builds the printer list and opens the
  // dialog. `topOnSelected`: the first row shows the selected printer.
  void Open(PrintJob* job, bool topOnSelected);
  void DrawPrinterDialog(const HFONT& font);
  // Draws the printing panel and prints the job in the second of its
  // three frames.
  void DrawPrinting();
  PrintDialogClick OnClick(int x, int y);

  int m_nDialogState = DialogClosed;
  int m_nPrinterTop = 0;

  plat::Rect m_rcDialogPanel = printer_dialog::kDialogPanel;
  plat::Rect m_rcPrintingPanel = printer_dialog::kPrintingPanel;
  std::array<plat::Rect, printer_dialog::kVisibleRows> m_rcPrinterRow = {
      printer_dialog::PrinterRow(0), printer_dialog::PrinterRow(1), printer_dialog::PrinterRow(2),
      printer_dialog::PrinterRow(3)};
  plat::Rect m_rcPrinterUp = printer_dialog::kPrinterUp;
  plat::Rect m_rcPrinterDown = printer_dialog::kPrinterDown;
  plat::Rect m_rcCopies = printer_dialog::kCopies;
  plat::Rect m_rcCopiesPlus = printer_dialog::kCopiesPlus;
  plat::Rect m_rcCopiesMinus = printer_dialog::kCopiesMinus;
  plat::Rect m_rcOk = printer_dialog::kOk;
  plat::Rect m_rcCancel = printer_dialog::kCancel;

  // The job being set up or printed (the screen's own) and the printing
  // panel's frame counter: 0, 1 (the panel shown), 2 (printed).
  PrintJob* Job() const { return m_pJob; }
  int PrintingCounter() const { return m_nPrintingCounter; }

 private:
  plat::Surface* Back() const;

  CMainWnd* m_pMainWnd = nullptr;
  PrintJob* m_pJob = nullptr;
  int m_nPrintingCounter = 0;
  std::array<std::string, printer_dialog::kPictureCount> m_strPicturePath;
  std::array<SurfacePtr, printer_dialog::kPictureCount> m_pPicture;
};
