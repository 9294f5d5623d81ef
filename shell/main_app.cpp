#include "shell/main_app.h"

#include "shell/main_wnd.h"

BOOL CMainApp::InitInstance() {
  auto* wnd = new CMainWnd(m_screens);
  if (!wnd->StartedUp()) return FALSE;  // the disc prompt was cancelled: end at once
  if (!wnd->Create("Velmora Duriru", 128)) return FALSE;
  m_pMainWnd = wnd;
  return CDirectDrawApp::InitInstance();
}
