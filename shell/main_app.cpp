#include "shell/main_app.h"

#include "platform/system.h"
#include "shell/main_wnd.h"

BOOL CMainApp::InitInstance() {
  auto* wnd = new CMainWnd(m_screens);
  if (!wnd->StartedUp()) return FALSE;  // the disc prompt was cancelled: end at once
  // A close asked during a start-up message ends the program before its window.
  if (plat::System::Get().Closing()) return FALSE;
  if (!wnd->Create("Velmora Duriru", 128)) return FALSE;
  m_pMainWnd = wnd;
  return CDirectDrawApp::InitInstance();
}
