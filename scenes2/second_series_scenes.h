// The fox-and-monkey and goose scenes and the monkey game, as placeholders
// until the stories are built; the goose placeholder lends the goose game
// its art.
#pragma once
#include <string>

#include "scenes2/goose_game.h"
#include "scenes2/goose_game_lent_art.h"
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

class CFoxScene : public CSecondSeriesStandIn {
 public:
  CFoxScene() : CSecondSeriesStandIn(12) {}
  static std::string MusicPath();
};

class CGooseScene : public CSecondSeriesStandIn {
 public:
  CGooseScene() : CSecondSeriesStandIn(15) {}
  static std::string MusicPath();
  void Enter(CMainWnd* wnd);

 private:
  CGooseLentArt m_lentArt;
};

// A timed game run as the mini-game sub-mode of its scene: CheckResult
// ends a finished round and hands the result back to the scene.
class CMiniGameStandIn {
 public:
  CMiniGameStandIn(int sceneMode, const std::string& title);
  void Start(CMainWnd* wnd);
  void Update();
  void OnClick(int flags, int x, int y) { m_screen.OnClick(flags, x, y); }
  void CheckResult();

 private:
  int m_nSceneMode;
  int m_nResult = 0;  // 0 running, 1 won, -1 lost
  CStandInScreen m_screen;
};

class CMonkeyGame : public CMiniGameStandIn {
 public:
  CMonkeyGame() : CMiniGameStandIn(12, "MONKEY GAME") {}
};
