/*
 * Serves as the frame pump: each idle call has the display window prepare a frame and, if that
 * succeeds, draw it. Exit destroys the window.
 */
#include "engine/direct_draw_app.h"

#include "engine/direct_draw_wnd.h"
#include "platform/system.h"

namespace {
CDirectDrawApp* g_directDrawApp = nullptr;
}

CDirectDrawApp::CDirectDrawApp() { g_directDrawApp = this; }

CDirectDrawApp* CDirectDrawApp::Current() { return g_directDrawApp; }

BOOL CDirectDrawApp::InitInstance() {
  if (m_pMainWnd) {
    m_pMainWnd->ShowWindow();
    m_pMainWnd->UpdateWindow();
  }
  plat::System::Get().ShowSystemCursor(false);
  return TRUE;
}

BOOL CDirectDrawApp::OnIdle(long) {
  if (m_pDirectDrawWnd && m_pDirectDrawWnd->PrepareFrame()) m_pDirectDrawWnd->UpdateFrame();
  return TRUE;
}

int CDirectDrawApp::ExitInstance() {
  if (m_pDirectDrawWnd) {
    CDirectDrawWnd* wnd = m_pDirectDrawWnd;
    // The pointers are cleared before the delete, so nothing can reach the window through them
    // during its destruction.
    m_pDirectDrawWnd = nullptr;
    if (m_pMainWnd == wnd) m_pMainWnd = nullptr;
    delete wnd;
  }
  return CWinApp::ExitInstance();
}
