/*
 * Runs the application: start-up, a loop that hands waiting system events to the main window and
 * then gives one idle pass, and the exit step. A posted quit ends the loop and also stops the
 * dispatch between two events.
 */
#include "engine/mfc/win_app.h"

#include "engine/mfc/wnd.h"
#include "platform/system.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp() {
  // An object that a later one has replaced must not clear the later one's registration.
  if (g_app == this) g_app = nullptr;
}

CWinApp* CWinApp::Current() { return g_app; }

void CWinApp::DispatchEvents() {
  plat::System& sys = plat::System::Get();
  plat::Event e;
  while (!sys.QuitPosted() && sys.PollEvent(e)) {
    if (!m_pMainWnd) continue;
    switch (e.type) {
      case plat::EventType::KeyDown:
        m_pMainWnd->OnKeyDown(e.key, 1, e.repeat ? 0x4000u : 0u);
        break;
      case plat::EventType::KeyUp:
        m_pMainWnd->OnKeyUp(e.key, 1, 0xC000u);
        break;
      case plat::EventType::Activate:
        m_pMainWnd->OnActivateApp(e.active ? TRUE : FALSE);
        break;
      case plat::EventType::Close:
        m_pMainWnd->OnClose();
        break;
      case plat::EventType::VideoEnd:
        m_pMainWnd->OnVideoNotify(e.param);
        break;
      default:
        break;
    }
  }
}

int CWinApp::Run() {
  plat::System& sys = plat::System::Get();
  if (!InitInstance()) {
    // ExitInstance runs after a failed start too, and its nonzero code wins over the system's.
    const int code = ExitInstance();
    return code != 0 ? code : sys.ExitCode();
  }
  long idleCount = 0;
  while (!sys.QuitPosted()) {
    DispatchEvents();
    // A handler may have destroyed the window, so OnIdle must not run after a quit.
    if (sys.QuitPosted()) break;
    OnIdle(idleCount++);
    sys.EndIdlePass();
  }
  const int code = ExitInstance();
  return code != 0 ? code : sys.ExitCode();
}
