// The hawk, bear and frog scenes, as placeholders until the stories are
// built: each offers the ways on that its story offers.
#pragma once
#include <cstdint>
#include <string>

#include "shell/standin_screen.h"

class CMainWnd;

class CFirstSeriesStandIn {
 public:
  CFirstSeriesStandIn(int mode, const std::string& title, const std::string& music);
  // The first frame of a visit makes this scene the one to resume.
  void Enter(CMainWnd* wnd);
  // One frame: the scene takes its own mouse event and draws.
  void Frame(uint32_t now);

 private:
  int m_nMode;
  CStandInScreen m_screen;
};

class CHawkScene : public CFirstSeriesStandIn {
 public:
  CHawkScene();
  static std::string MusicPath();
};

class CBearScene : public CFirstSeriesStandIn {
 public:
  CBearScene();
  static std::string MusicPath();
};

class CFrogScene : public CFirstSeriesStandIn {
 public:
  CFrogScene();
  static std::string MusicPath();
};
