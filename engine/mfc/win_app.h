// Stands in for MFC's CWinApp: the application object and its message loop,
// whose idle processing is the program's frame pump.
#pragma once
#include "engine/mfc/object.h"

class CWnd;

class CWinApp : public CObject {
 public:
  CWinApp();
  ~CWinApp() override;

  virtual BOOL InitInstance() { return TRUE; }
  // Called whenever no message waits; TRUE asks for more idle time.
  virtual BOOL OnIdle(long count) { return FALSE; }
  virtual int ExitInstance() { return 0; }

  // InitInstance, the message loop until the main window is gone, then
  // ExitInstance. Returns the program's exit code.
  int Run();

  CWnd* m_pMainWnd = nullptr;

  static CWinApp* Current();

 private:
  void DispatchEvents();
};
