// The lesson and model screens' way of drawing a sprite frame: decoded on
// first use, at (x, y) or moved by the frame's offsets, with or without the
// colour key as the screen asks (not as the file says).
#pragma once
#include "engine/sprite.h"

// False when nothing was drawn: no sprite, no such frame, or a frame that
// cannot be decoded.
bool DrawSpriteFrameOn(plat::Surface* target, CSprite* sprite, int frame, int x, int y, bool useOffset, bool colorKey);
// The next frame of an animation, wrapping to 0 at the frame count.
void StepSpriteFrame(CSprite* sprite);
