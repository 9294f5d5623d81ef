// Until printing is built the dialog never opens and nothing prints.
#include "lessons/printer_dialog.h"

void CPrinterDialog::Load(CMainWnd*) { m_nDialogState = DialogClosed; }
void CPrinterDialog::Release() {}
void CPrinterDialog::Open(PrintJob*, bool) { m_nDialogState = DialogClosed; }
void CPrinterDialog::DrawPrinterDialog(const HFONT&) {}
void CPrinterDialog::DrawPrinting() { m_nDialogState = DialogClosed; }
PrintDialogClick CPrinterDialog::OnClick(int, int) {
  return m_nDialogState == DialogClosed ? PrintDialogClick::NotHandled : PrintDialogClick::Handled;
}

int BuildPrinterList(PrintJob* job) {
  if (!job) return 0;
  job->nCopies = 1;
  job->nPrinterCount = 0;
  job->nSelected = 0;
  job->pPrinterNames.clear();
  return 0;
}
int PrintPictures(PrintJob*) { return 0; }
