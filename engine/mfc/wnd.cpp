/*
 * Ties the window to the system layer: a creation refused by OnCreate and a default close both end
 * in DestroyWindow, which posts the quit that stops the message loop.
 */
#include "engine/mfc/wnd.h"

#include "platform/system.h"

BOOL CWnd::CreateWindowEx(const std::string& title, int width, int height) {
  (void)width;
  (void)height;
  if (!plat::System::Get().CreateMainWindow(title)) return FALSE;
  created_ = true;
  destroyed_ = false;
  if (OnCreate() == -1) {
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

void CWnd::DestroyWindow() {
  if (!created_ || destroyed_) return;
  // Set before OnDestroy so that a nested call from that handler returns at once; IsWindow still
  // gives true there.
  destroyed_ = true;
  OnDestroy();
  created_ = false;
  plat::System::Get().DestroyMainWindow();
  plat::System::Get().PostQuit(plat::System::Get().ExitCode());
}

void CWnd::PostCloseRequest() {
  plat::Event e;
  e.type = plat::EventType::Close;
  plat::System::Get().PostEvent(e);
}
