// The goose game above a headless main window on the generated tree, with
// the art the goose scene lends it and a pointer the test moves; and tiny
// sprites made in memory, for the pieces' pixel rules.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sound_manager.h"
#include "engine/sprite.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "scenes2/goose_game.h"
#include "scenes2/goose_game_state.h"
#include "tests/shell/main_wnd_fixture.h"

// A sprite of frames side by side in one strip; `pixels` gives frame f's
// index at (x, y).
template <class Pixel>
std::unique_ptr<CSprite> TinySprite(const std::vector<SpriteFrame>& frames, Pixel pixels) {
  auto sprite = std::make_unique<CSprite>();
  sprite->m_pInfo = std::make_unique<SpriteInfo>();
  int width = 0;
  int height = 0;
  for (SpriteFrame f : frames) {
    f.x = uint16_t(width);
    sprite->m_pInfo->frames.push_back(f);
    width += f.width;
    height = std::max<int>(height, f.height);
  }
  sprite->m_pInfo->frameCount = uint16_t(frames.size());
  sprite->m_nFrameCount = int(frames.size());
  sprite->m_pSurface = std::make_unique<plat::Surface>(std::max(width, 1), std::max(height, 1));
  for (size_t i = 0; i < frames.size(); ++i) {
    const SpriteFrame& f = sprite->m_pInfo->frames[i];
    for (int y = 0; y < f.height; ++y) {
      for (int x = 0; x < f.width; ++x) sprite->m_pSurface->Row(y)[f.x + x] = uint8_t(pixels(int(i), x, y));
    }
  }
  return sprite;
}

// A sprite of one frame, drawn (index 7) where `drawn` says.
template <class Drawn>
std::unique_ptr<CSprite> TinyShape(int w, int h, Drawn drawn) {
  return TinySprite({SpriteFrame{0, uint16_t(w), uint16_t(h), 0, 0}},
                    [&](int, int x, int y) { return drawn(x, y) ? 7 : 0; });
}

inline std::unique_ptr<CSprite> SolidSprite(int w, int h) {
  return TinyShape(w, h, [](int, int) { return true; });
}

class TestGooseGame : public CGooseGame {
 public:
  int pointerX = 320;
  int pointerY = 300;

 protected:
  void ReadCursor(int* x, int* y) override {
    *x = pointerX;
    *y = pointerY;
  }
};

// What the goose scene lends its game, loaded as the scene loads it: the
// panorama, the gosling and its shadow with every frame decoded.
class GooseSceneArt {
 public:
  void HandOverTo(CGooseGame& game, CMainWnd* wnd) {
    using namespace goose_game;
    DisplayContext* dc = &wnd->m_display;
    background_ = LoadBitmapSurface(dc, kBackgroundPath);
    for (GameSprite which : {SpriteGosling, SpriteShadow}) {
      auto sprite = std::make_unique<CSprite>();
      sprite->Load(dc, std::string(kGameFolder) + kSpriteFiles[which]);
      for (int f = 0; f < sprite->m_nFrameCount; ++f) sprite->LoadFrame(f);
      sprites_.push_back(std::move(sprite));
    }
    game.LendSceneArt(background_.get(), {sprites_[0].get(), sprites_[1].get()});
    game.LoadSprites(wnd);
  }

 private:
  SurfacePtr background_;
  std::vector<std::unique_ptr<CSprite>> sprites_;
};

class GooseGameTest : public MainWndOnTree {
 protected:
  void SetUp() override {
    ResetGooseGameState();
    MainWndOnTree::SetUp();
    wnd_->m_nScreenMode = ModeGoose;
    wnd_->m_nSubMode = SubMiniGame;
    Advance(21);
    wnd_->UpdateFrame();  // the shared sprites and the sound manager
    art_.HandOverTo(game_, wnd_);
    ASSERT_EQ(game_.Start(wnd_), 1);
    Rows()[0] = 0;
  }
  void TearDown() override {
    game_.FreeSprites();
    MainWndOnTree::TearDown();
  }

  int* Rows() { return TheGooseGameState().rowLeaves; }
  void SetRows(std::vector<int> counts) {
    for (size_t k = 0; k < 6; ++k) Rows()[k] = k < counts.size() ? counts[k] : 0;
  }
  std::vector<int> RowsNow() { return std::vector<int>(Rows(), Rows() + 6); }
  int LeafCount() {
    int n = 0;
    for (int k = 0; k < 20; ++k) n += game_.Leaf(k) ? 1 : 0;
    return n;
  }
  // One game step, a little more than the game's gate after the last.
  void Step(uint32_t ms = 21) {
    Advance(ms);
    game_.Update();
  }
  bool Played(goose_game::GameSound sound) {
    return wnd_->m_pSoundManager && wnd_->m_pSoundManager->FindWave(game_.SoundPath(sound)) != nullptr;
  }
  // The gosling out of the way, by the pond's left bank.
  void ParkPlayer() {
    game_.Player()->m_x = 20;
    game_.Player()->m_y = 420;
    game_.pointerX = game_.Player()->m_x - game_.Player()->m_pSprite->Frame(game_.Player()->m_nFrame).dx + 60;
    game_.pointerY = game_.Player()->m_y - game_.Player()->m_pSprite->Frame(game_.Player()->m_nFrame).dy;
  }

  GooseSceneArt art_;
  TestGooseGame game_;
};
