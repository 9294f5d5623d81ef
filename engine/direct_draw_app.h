// The application whose idle processing is the frame pump.
#pragma once
#include <memory>

#include "engine/mfc/win_app.h"

class CDirectDrawWnd;

class CDirectDrawApp : public CWinApp {
 public:
  CDirectDrawApp();
  BOOL InitInstance() override;
  BOOL OnIdle(long count) override;
  int ExitInstance() override;

  // Written by the window's constructor; deleted by ExitInstance.
  CDirectDrawWnd* m_pDirectDrawWnd = nullptr;

  static CDirectDrawApp* Current();
};
