// Frame tables for the monkey game's figures without pictures: the
// figures read only their sprites' geometry, so each test knows it exactly.
#pragma once
#include <memory>

#include "engine/sprite.h"

namespace monkeytest {

inline std::unique_ptr<CSprite> Frames(int count, SpriteFrame (*frameOf)(int)) {
  auto s = std::make_unique<CSprite>();
  s->m_pInfo = std::make_unique<SpriteInfo>();
  for (int i = 0; i < count; ++i) {
    SpriteFrame f = frameOf(i);
    f.x = uint16_t(i * 100);
    s->m_pInfo->frames.push_back(f);
  }
  return s;
}

// The monkey: 80 x 100 on the ground at y 300 from its origin y 80, and up
// at y 100 in the three high frames of each jump.
inline SpriteFrame MonkeyFrame(int i) {
  const bool high = i == 18 || i == 19 || i == 21 || i == 42 || i == 43 || i == 45;
  return SpriteFrame{0, 80, 100, 0, uint16_t(high ? 20 : 220)};
}
inline SpriteFrame CarryFrame(int) { return SpriteFrame{0, 90, 100, 0, 220}; }
// The fox: 200 x 100, drawn 20 right of its x and 60 below its y.
inline SpriteFrame FoxFrame(int) { return SpriteFrame{0, 200, 100, 20, 60}; }
inline SpriteFrame SwingFrame(int) { return SpriteFrame{0, 120, 200, 10, 0}; }
inline SpriteFrame RiderFrame(int) { return SpriteFrame{0, 50, 40, 0, 0}; }

struct FigureSprites {
  std::unique_ptr<CSprite> monkey = Frames(48, MonkeyFrame);
  std::unique_ptr<CSprite> carry = Frames(12, CarryFrame);
  std::unique_ptr<CSprite> jump = Frames(8, CarryFrame);
  std::unique_ptr<CSprite> fox = Frames(40, FoxFrame);
  std::unique_ptr<CSprite> seated = Frames(30, SwingFrame);
  std::unique_ptr<CSprite> leaping = Frames(30, SwingFrame);
  std::unique_ptr<CSprite> empty = Frames(30, SwingFrame);
  std::unique_ptr<CSprite> rider = Frames(2, RiderFrame);
};

}  // namespace monkeytest
