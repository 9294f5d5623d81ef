// What a second-series scene lends its mini game for a visit: the scene's
// background and some of its sprites. The game never frees them and lets
// go of them when the scene asks, before the scene deletes them.
#pragma once
#include <vector>

#include "platform/surface.h"

class CMainWnd;
class CSprite;

class CSceneArtBorrower {
 public:
  virtual ~CSceneArtBorrower() = default;
  // The sprites in the order the scene's sprite table lends them.
  virtual void LendSceneArt(plat::Surface* background, std::vector<CSprite*> sprites) = 0;
  // Loads the game's own sprites; called after the loan.
  virtual int LoadSprites(CMainWnd* wnd) = 0;
  virtual int FreeSprites() = 0;
};
