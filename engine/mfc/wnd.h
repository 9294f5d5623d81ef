// Stands in for MFC's CWnd: the program's window with its message handlers.
// The system layer's events arrive here as handler calls.
#pragma once
#include <string>

#include "engine/mfc/object.h"

class CWnd : public CObject {
 public:
  ~CWnd() override = default;

  // Creates the window and sends the creation message (OnCreate). A refusal
  // (-1) destroys it again, as Windows does, and gives FALSE.
  BOOL CreateWindowEx(const std::string& title, int width, int height);
  // Sends the destroy message (OnDestroy); the main window's destruction
  // ends the message loop.
  void DestroyWindow();
  bool IsWindow() const { return created_; }

  // Queues the close request for the window, as PostMessage(WM_CLOSE) does.
  void PostCloseRequest();

  void ShowWindow() {}
  void UpdateWindow() {}

  virtual int OnCreate() { return 0; }
  virtual void OnDestroy() {}
  virtual void OnActivateApp(BOOL active) {}
  virtual BOOL OnEraseBkgnd() { return TRUE; }
  virtual void OnKeyDown(int virtualKey, int repeatCount, unsigned flags) {}
  virtual void OnKeyUp(int virtualKey, int repeatCount, unsigned flags) {}
  // The default close handler destroys the window.
  virtual void OnClose() { DestroyWindow(); }
  // A full-screen video ended or was closed.
  virtual void OnVideoNotify(unsigned playId) {}

 private:
  bool created_ = false;
  bool destroyed_ = false;
};
