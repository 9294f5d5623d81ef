/*
 * Decodes the panorama, the gosling and the shadow on the first hand-over and keeps them for later
 * ones. The game receives raw pointers while ownership stays in this class, so the art has to stay
 * alive as long as a game may draw with it.
 */
#include "scenes2/goose_game_lent_art.h"

#include <string>

#include "engine/surfaces.h"
#include "scenes2/goose_game_layout.h"
#include "scenes2/lent_scene_art.h"
#include "shell/main_wnd.h"

using namespace goose_game;

namespace {
std::unique_ptr<CSprite> LoadAllFrames(DisplayContext* dc, GameSprite which) {
  auto sprite = std::make_unique<CSprite>();
  sprite->Load(dc, std::string(kGameFolder) + kSpriteFiles[which]);
  for (int f = 0; f < sprite->m_nFrameCount; ++f) sprite->LoadFrame(f);
  return sprite;
}
}  // namespace

void CGooseLentArt::HandOverTo(CSceneArtBorrower& game, CMainWnd* wnd) {
  DisplayContext* dc = &wnd->m_display;
  // The gosling pointer stands for all three members, which are filled together.
  if (!m_pGosling) {
    m_pBackground = LoadBitmapSurface(dc, kBackgroundPath);
    m_pGosling = LoadAllFrames(dc, SpriteGosling);
    m_pShadow = LoadAllFrames(dc, SpriteShadow);
  }
  game.LendSceneArt(m_pBackground.get(), {m_pGosling.get(), m_pShadow.get()});
  game.LoadSprites(wnd);
}
