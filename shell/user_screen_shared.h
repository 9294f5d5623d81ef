// What the start screen's drawing and its spoken help share: the
// process-wide animation clocks, tour step and narration states (one start
// screen exists, and they outlive its visits), and the sprite blit.
#pragma once
#include <array>
#include <cstdint>

#include "engine/sprite.h"
#include "platform/surface.h"
#include "shell/shell_state.h"
#include "shell/user_screen_layout.h"

// The start screen's clocks: TheShellState().startScreen.
UserScreenClocks &StartScreenClocks();

// Frame `frame` of the sprite at (x, y), its leftmost `width` columns
// (negative: all), decoded first when it is not yet; nothing for an empty
// sprite or an absent frame.
void BlitSpriteFrame(plat::Surface *dst, CSprite *sprite, int frame, int x, int y, int width, BOOL colorKey);
// The whole frame at its own offsets from (x, y).
void BlitSpriteFrameAt(plat::Surface *dst, CSprite *sprite, int frame, int x, int y, BOOL colorKey);
