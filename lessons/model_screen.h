// The map of the 31 paper models, as a placeholder until it is built.
#pragma once
#include "lessons/model_screen_layout.h"
#include "shell/standin_screen.h"

class CMainWnd;

class CModelScreen {
 public:
  CModelScreen();
  void Enter(CMainWnd* wnd) { m_screen.Enter(wnd); }
  void Update() { m_screen.Draw(); }
  void OnClick(int flags, int x, int y) { m_screen.OnClick(flags, x, y); }
  void OnKeyDown(int key, int repeat, unsigned flags) {}
  // The music of the lesson and model screens.
  static const char* MusicPath() { return kTeachMusicPath; }

 private:
  CStandInScreen m_screen;
};
