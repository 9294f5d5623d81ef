#pragma once
#include "shell/standin_screen.h"

class CMainWnd;

class CTeachScreen {
 public:
  CTeachScreen();
  void Enter(CMainWnd* wnd);
  void Update();
  void OnClick(int flags, int x, int y) { m_screen.OnClick(flags, x, y); }
  void OnButtonUp(int flags, int x, int y) {}
  void OnKeyDown(int key, int repeat, unsigned flags) {}

 private:
  CStandInScreen m_screen;
  CMainWnd* m_pWnd = nullptr;
};
