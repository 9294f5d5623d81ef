// The narrated tour of the menu bar after the story video (placeholder:
// it ends after a few seconds or on a click).
#pragma once
#include <cstdint>

#include "shell/standin_screen.h"

class CMainWnd;

class CDemoScreen {
 public:
  CDemoScreen();
  void Enter(CMainWnd* wnd);
  int Update();
  void OnClick(int flags, int x, int y) { m_bDone = true; }
  void Stop();

 private:
  CStandInScreen m_screen;
  uint32_t m_started = 0;
  bool m_bDone = false;
};
