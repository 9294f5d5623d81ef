// The start screen, as a placeholder: the game, story, teach and quit buttons.
#pragma once
#include "shell/standin_screen.h"

class CMainWnd;

class CUserScreen {
 public:
  CUserScreen();
  void Enter(CMainWnd* wnd);
  void Draw() { m_screen.Draw(); }
  void OnClick(int flags, int x, int y) { m_screen.OnClick(flags, x, y); }
  void OnKey(int key, int repeat, unsigned flags) {}

 private:
  CStandInScreen m_screen;
};
