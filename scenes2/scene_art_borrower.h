// A mini game that borrows its scene's art: the scene lends its background
// and some of its sprites when a visit begins (in the order of its sprite
// table) and takes them back before it frees them. The game never frees
// what it borrowed.
#pragma once
#include <vector>

#include "platform/surface.h"

class CMainWnd;
class CSprite;

class CSceneArtBorrower {
 public:
  virtual ~CSceneArtBorrower() = default;
  virtual void LendSceneArt(plat::Surface* background, std::vector<CSprite*> sprites) = 0;
  // The game's own sprites, loaded once the lent art is in place.
  virtual void LoadSprites(CMainWnd* wnd) = 0;
  // Frees the game's own sprites and forgets the lent art.
  virtual void FreeSprites() = 0;
};
