// The monkey game, as a placeholder until it is built: a round is won or lost by a click, and the result goes back to
// the scene, which lends the game its background and some of its sprites for a visit.
#pragma once
#include <string>
#include <vector>

#include "platform/surface.h"
#include "scenes2/scene_art_borrower.h"
#include "shell/standin_screen.h"

class CMainWnd;
class CSprite;

class CMiniGameStandIn : public CSceneArtBorrower {
 public:
  CMiniGameStandIn(int sceneMode, const std::string& title);
  void Start(CMainWnd* wnd);
  void Update();
  void OnClick(int flags, int x, int y) { m_screen.OnClick(flags, x, y); }
  // Ends a finished round and hands the result back to the scene.
  void CheckResult();

  // What the scene lends for its visit; the game never frees it.
  void LendSceneArt(plat::Surface* background, std::vector<CSprite*> sprites) override {
    m_pBackground = background;
    m_lentSprites = std::move(sprites);
  }
  void LoadSprites(CMainWnd* wnd) override { m_pLoadedFor = wnd; }
  // Lets go of what was lent before the scene deletes it.
  void FreeSprites() override {
    m_pBackground = nullptr;
    m_lentSprites.clear();
    m_pLoadedFor = nullptr;
  }
  plat::Surface* LentBackground() const { return m_pBackground; }
  const std::vector<CSprite*>& LentSprites() const { return m_lentSprites; }

 private:
  int m_nSceneMode;
  int m_nResult = 0;  // 0 running, 1 won, -1 lost
  CStandInScreen m_screen;
  plat::Surface* m_pBackground = nullptr;
  std::vector<CSprite*> m_lentSprites;
  CMainWnd* m_pLoadedFor = nullptr;
};

class CMonkeyGame : public CMiniGameStandIn {
 public:
  CMonkeyGame() : CMiniGameStandIn(12, "MONKEY GAME") {}
};
