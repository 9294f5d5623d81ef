/*
 * Draws single sprite frames onto a surface and steps a sprite's frame number round its frame
 * count.
 */
#include "lessons/sprite_frame_draw.h"

#include "engine/surfaces.h"

bool DrawSpriteFrameOn(plat::Surface* target, CSprite* sprite, int frame, int x, int y, bool useOffset, bool colorKey) {
  if (!target || !sprite || sprite->IsEmpty() || frame < 0 || frame >= sprite->m_nFrameCount) return false;
  // Decodes the frame before its size and offsets are read below.
  if (!sprite->IsFrameLoaded(frame) && !sprite->LoadFrame(frame)) return false;
  const SpriteFrame& f = sprite->Frame(frame);
  if (useOffset) {
    x += f.dx;
    y += f.dy;
  }
  BlitClipped(target, x, y, f.width, f.height, sprite->m_pSurface.get(), sprite->StripColumn(frame), 0, f.width,
              f.height, colorKey);
  return true;
}

void StepSpriteFrame(CSprite* sprite) {
  if (!sprite || sprite->m_nFrameCount <= 0) return;
  // With 3 frames, 2 is followed by 0.
  sprite->m_nFrame = (sprite->m_nFrame + 1) % sprite->m_nFrameCount;
}
