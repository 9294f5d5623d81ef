// The sprite helpers all three scenes share; they read only the sprite
// list and the scroll.
#include <algorithm>
#include <string>

#include "engine/surfaces.h"
#include "scenes1/story_scene.h"

namespace {
// Looks sprites up by index, loads their frames when first needed and turns world places into
// screen places by subtracting the scroll. A bad index or frame gives nullptr or this shared empty
// frame, so callers can pass -1 without a check of their own. ApplyClip ties an actor to its
// sprite by giving both the same loop range and frame.
const SpriteFrame kNoFrame{};
}

CSprite* CStoryScene::Sprite(int index) const {
  if (index < 0 || size_t(index) >= m_sprites.size()) return nullptr;
  return m_sprites[size_t(index)].get();
}

const SpriteFrame& CStoryScene::FrameOf(int sprite, int frame) const {
  CSprite* s = Sprite(sprite);
  if (!s || s->IsEmpty() || frame < 0 || frame >= s->m_nFrameCount) return kNoFrame;
  if (!s->IsFrameLoaded(frame)) s->LoadFrame(frame);
  return s->Frame(frame);
}

// Ignores the frame's offsets and the scroll, so a world position gives a world rectangle.
RECT* CStoryScene::GetSpriteRect(RECT* out, int sprite, int x, int y) const {
  const SpriteFrame& f = FrameOf(sprite, 0);
  *out = {x, y, x + f.width, y + f.height};
  return out;
}

RECT* CStoryScene::GetSpriteScreenRect(RECT* out, int sprite, int worldX, int y) const {
  const SpriteFrame& f = FrameOf(sprite, 0);
  const int left = worldX + f.dx - m_nScrollX;
  const int top = y + f.dy;
  *out = {left, top, left + f.width, top + f.height};
  return out;
}

// Uses the frame now showing, so the rectangle follows the animation: a place at 700 with an
// offset of 10 and a scroll of 300 starts at 410.
RECT* CStoryScene::GetFrameScreenRect(RECT* out, RECT place, int sprite) const {
  const CSprite* s = Sprite(sprite);
  const SpriteFrame& f = FrameOf(sprite, s ? s->m_nFrame : -1);
  const int left = place.left + f.dx - m_nScrollX;
  const int top = place.top + f.dy;
  *out = {left, top, left + f.width, top + f.height};
  return out;
}

void CStoryScene::DrawAmbientSprite(int sprite, uint32_t now) {
  CSprite* s = Sprite(sprite);
  if (!s || s->IsEmpty() || !m_pBackBuffer) return;
  const bool step = now - s->m_dwLastStep > uint32_t(s->m_nFrameDelay);
  // The old frame is still drawn below; the step shows from the next call on.
  if (step) s->m_dwLastStep = now;
  s->DrawFrame(m_pBackBuffer, s->m_nFrame, -m_nScrollX, 0);
  if (step && ++s->m_nFrame > s->m_nLoopLast) s->m_nFrame = s->m_nLoopFirst;
}

// Always restarts at the first frame. A null clip leaves -1 everywhere, which DrawStoryFigure
// takes as nothing to draw.
void ApplyClip(CActorAnim& actor, const ActorClip* clip, CSprite* sprite) {
  actor.m_nLoopFirst = clip ? clip->first : -1;
  actor.m_nLoopLast = clip ? clip->last : -1;
  actor.m_nFrame = actor.m_nLoopFirst;
  if (!sprite) return;
  sprite->m_nFrame = actor.m_nFrame;
  sprite->m_nLoopFirst = actor.m_nLoopFirst;
  sprite->m_nLoopLast = actor.m_nLoopLast;
}

int CStoryScene::SpriteByFile(const char* file) const {
  if (!file) return -1;
  for (int i = 0; i < m_data.spriteCount; ++i) {
    if (std::string(m_data.sprites[i].file) == file) return i;
  }
  return -1;
}

void CStoryScene::DrawPiece(int sprite, int frame, int srcX, int srcY, int w, int h, int dstX, int dstY) {
  CSprite* s = Sprite(sprite);
  if (!s || s->IsEmpty() || !m_pBackBuffer || w <= 0 || h <= 0) return;
  const SpriteFrame& f = FrameOf(sprite, frame);
  // A piece never reaches past its own frame into the next one.
  w = std::min(w, int(f.width) - srcX);
  h = std::min(h, int(f.height) - srcY);
  // Checked again because clipping can leave nothing, and a negative source would reach into the
  // neighbouring frame of the strip.
  if (srcX < 0 || srcY < 0 || w <= 0 || h <= 0) return;
  BlitClipped(m_pBackBuffer, dstX, dstY, w, h, s->m_pSurface.get(), s->StripColumn(frame) + srcX, srcY, w, h,
              s->m_bColorKey);
}
