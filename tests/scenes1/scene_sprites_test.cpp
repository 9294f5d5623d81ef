// The sprite helpers the three scenes share, and a scene that goes on
// drawing when its pictures are missing.
#include <gtest/gtest.h>

#include "tests/scenes1/scene_fixture.h"

namespace {

class SceneSpritesTest : public SceneTest {};

TEST_F(SceneSpritesTest, FramesAreReadThroughOneCheckedAccessor) {
  EnterMode(ModeHawk);
  CHawkScene& s = Hawk();
  const SpriteFrame& walk = s.FrameOf(kHawkAvatarWalkSprite, 0);
  EXPECT_GT(walk.width, 0);
  for (const auto& [sprite, frame] : std::vector<std::pair<int, int>>{
           {kHawkAvatarWalkSprite, -1}, {kHawkAvatarWalkSprite, 500}, {-1, 0}, {kHawkSpriteCount, 0}}) {
    const SpriteFrame& none = s.FrameOf(sprite, frame);
    EXPECT_EQ(none.width, 0) << sprite << " " << frame;
    EXPECT_EQ(none.height, 0);
  }
  RECT r{};
  s.m_nScrollX = 100;
  s.GetSpriteRect(&r, kHawkAvatarWalkSprite, 300, 260);
  EXPECT_EQ(r.left, 300);
  EXPECT_EQ(r.right, 300 + walk.width);
  s.GetSpriteScreenRect(&r, kHawkAvatarWalkSprite, 300, 260);
  EXPECT_EQ(r.left, 300 + walk.dx - 100);
  EXPECT_EQ(r.top, 260 + walk.dy);
  // An empty sprite gives an empty rectangle at the place.
  s.m_sprites[size_t(kHawkAvatarWalkSprite)] = std::make_unique<CSprite>();
  s.GetSpriteScreenRect(&r, kHawkAvatarWalkSprite, 300, 260);
  EXPECT_EQ(r.right - r.left, 0);
}

TEST_F(SceneSpritesTest, AnAmbientSpriteStepsOncePerDelayThroughItsLoop) {
  EnterMode(ModeHawk);
  CHawkScene& s = Hawk();
  const int ambient = kHawkAmbientSprites[1];
  CSprite* sprite = s.Sprite(ambient);
  ASSERT_NE(sprite, nullptr);
  sprite->m_nLoopFirst = 2;
  sprite->m_nLoopLast = 5;
  sprite->m_nFrame = 2;
  sprite->m_nFrameDelay = 100;
  uint32_t now = plat::TimeGetTime() + 1000;
  std::vector<int> shown;
  for (int i = 0; i < 12; ++i) {
    shown.push_back(sprite->m_nFrame);
    s.DrawAmbientSprite(ambient, now);
    now += 60;  // a step every other call
  }
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 3, 4, 4, 5, 5, 2, 2, 3, 3, 4}));
}

TEST_F(SceneSpritesTest, MissingPicturesDrawNothingAndTheVisitGoesOn) {
  EnterMode(ModeBear);
  CBearScene& s = Bear();
  s.m_pBackground.reset();
  for (auto& sprite : s.m_sprites) sprite = std::make_unique<CSprite>();
  Bear().pointerX = 620;
  const int x = s.m_nAvatarX;
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_TRUE(s.Entered());
  EXPECT_GT(s.m_nAvatarX, x) << "the avatar walks on without frames";
}

TEST_F(SceneSpritesTest, AFrameDrawsBackToFrontInItsFixedOrder) {
  EnterMode(ModeHawk);
  Hawk().calls.clear();
  Frame();
  EXPECT_EQ(Hawk().calls, (std::vector<std::string>{"ambient", "figures", "avatar", "behind guide", "over guide",
                                                    "menu", "panels", "stories", "score bar"}));
  // The game's frame: its actors, the guide, the menu and the game's end;
  // the hawk runs its story runners there too, the bear does not.
  Hawk().m_bGameRunning = 1;
  Hawk().calls.clear();
  Frame();
  EXPECT_EQ(Hawk().calls, (std::vector<std::string>{"game", "menu", "game end", "stories", "score bar"}));
  EnterMode(ModeBear);
  Bear().m_bGameRunning = 1;
  Bear().calls.clear();
  Frame();
  EXPECT_EQ(Bear().calls, (std::vector<std::string>{"game", "menu", "game end", "score bar"}));
}

}  // namespace
