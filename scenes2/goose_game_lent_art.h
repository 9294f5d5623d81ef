// What the goose scene lends its game for a visit: its panorama, the
// gosling "er.rr" and its shadow "shadow.rr", every frame decoded. Loaded
// once and kept, so that a placeholder scene can lend them too.
#pragma once
#include <memory>

#include "engine/display_context.h"
#include "engine/sprite.h"

class CSceneArtBorrower;
class CMainWnd;

class CGooseLentArt {
 public:
  // Loads the art on the first call; then lends it and has the game load
  // its own sprites.
  void HandOverTo(CSceneArtBorrower& game, CMainWnd* wnd);

 private:
  SurfacePtr m_pBackground;
  std::unique_ptr<CSprite> m_pGosling;
  std::unique_ptr<CSprite> m_pShadow;
};
