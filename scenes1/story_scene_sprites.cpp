// The sprite helpers all three scenes share; they read only the sprite
// list and the scroll.
#include "scenes1/story_scene.h"

namespace {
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
  if (step) s->m_dwLastStep = now;
  s->DrawFrame(m_pBackBuffer, s->m_nFrame, -m_nScrollX, 0);
  if (step && ++s->m_nFrame > s->m_nLoopLast) s->m_nFrame = s->m_nLoopFirst;
}

void ApplyClip(CActorAnim& actor, const ActorClip* clip, CSprite* sprite) {
  actor.m_nLoopFirst = clip ? clip->first : -1;
  actor.m_nLoopLast = clip ? clip->last : -1;
  actor.m_nFrame = actor.m_nLoopFirst;
  if (!sprite) return;
  sprite->m_nFrame = actor.m_nFrame;
  sprite->m_nLoopFirst = actor.m_nLoopFirst;
  sprite->m_nLoopLast = actor.m_nLoopLast;
}
