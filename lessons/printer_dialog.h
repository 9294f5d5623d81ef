// The printer dialog and the printing panel that the lesson screen and the
// model screen both carry: drawn into the back buffer, no system dialog.
#pragma once
#include "engine/gdi_text.h"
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
};
