// The second-series screens the main window runs: the fox-and-monkey
// scene, the goose scene (a placeholder until its story is built, lending
// the goose game its art) and the two mini games.
#pragma once
#include <string>

#include "scenes2/fox_scene.h"
#include "scenes2/goose_game.h"
#include "scenes2/goose_game_lent_art.h"
#include "scenes2/monkey_game.h"
#include "shell/standin_screen.h"

class CMainWnd;

class CSecondSeriesStandIn {
 public:
  explicit CSecondSeriesStandIn(int mode);
  void Enter(CMainWnd* wnd);
  void Update();
  // The menu bar's home and models items, then the placeholder's ways.
  void OnClick(int flags, int x, int y);
  bool Entered() const { return m_screen.Entered(); }

 private:
  int m_nMode;
  CStandInScreen m_screen;
};

class CGooseScene : public CSecondSeriesStandIn {
 public:
  CGooseScene() : CSecondSeriesStandIn(15) {}
  static std::string MusicPath();
  void Enter(CMainWnd* wnd);

 private:
  CGooseLentArt m_lentArt;
};
