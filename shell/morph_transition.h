// The transition between two story scenes (placeholder: it ends after a
// moment or on a click).
#pragma once
#include <cstdint>

#include "shell/standin_screen.h"

class CMainWnd;

class CMorphTransition {
 public:
  CMorphTransition();
  void Start(CMainWnd* wnd);
  int Step();
  void Skip(int flags, int x, int y) { m_bDone = true; }
  void Stop();

 private:
  CStandInScreen m_screen;
  uint32_t m_started = 0;
  bool m_bDone = false;
};
