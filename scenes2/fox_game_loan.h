// The art the fox scene lends its monkey game for a visit: the scene's
// background and the monkey sprites, loaded here and handed over until the
// game has ended.
#pragma once
#include <array>
#include <memory>

#include "engine/surfaces.h"
#include "scenes2/monkey_game_layout.h"

class CMainWnd;
class CMonkeyGame;
class CSprite;

class CFoxGameLoan {
 public:
  CFoxGameLoan();
  ~CFoxGameLoan();
  // Loads what is lent (once) and hands it to the window's monkey game.
  void Lend(CMainWnd& wnd);
  // The game lets go of it, then it is freed.
  void TakeBack(CMainWnd& wnd);

 private:
  SurfacePtr m_pBackground;
  std::array<std::unique_ptr<CSprite>, monkey::kLentSpriteCount> m_pSprites;
};
