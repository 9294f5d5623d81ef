// What the start screen's drawing and its spoken help share: the
// process-wide animation clocks, tour step and narration states (one start
// screen exists, and they outlive its visits), and the sprite blit.
#pragma once
#include <array>
#include <cstdint>

#include "engine/sprite.h"
#include "platform/surface.h"
#include "shell/user_screen_layout.h"

enum class HoverNarration { Idle, Waiting, Spoken };

struct UserScreenClocks {
  uint32_t caretChanged = 0;
  bool caretOn = false;
  uint32_t buttonStepped = 0;
  uint32_t hostStepped = 0;
  int tourStep = 0;
  uint32_t restSince = 0;  // when the pointer came to rest on the control that speaks
  std::array<HoverNarration, kHoverSoundCount> narration{};
};

UserScreenClocks &StartScreenClocks();

// Frame `frame` of the sprite at (x, y), its leftmost `width` columns
// (negative: all), decoded first when it is not yet; nothing for an empty
// sprite or an absent frame.
void BlitSpriteFrame(plat::Surface *dst, CSprite *sprite, int frame, int x, int y, int width, BOOL colorKey);
// The whole frame at its own offsets from (x, y).
void BlitSpriteFrameAt(plat::Surface *dst, CSprite *sprite, int frame, int x, int y, BOOL colorKey);
