/*
 * Plays a figure's clips: a state selects a sprite and frame range, Draw steps through it, and
 * when Draw returns true the caller picks what follows, normally through EndClip.
 */
#include "scenes1/scene_figure.h"

#include <algorithm>

#include "scenes1/story_scene.h"

void CSceneFigure::SetAnim(CStoryScene& scene) {
  const ActorClip* clip = FindClip(m_data->clips, m_data->clipCount, m_anim.m_nState);
  if (clip) m_nSprite = clip->sprite;
  if (m_nSprite < 0 && m_data->clipCount > 0) m_nSprite = m_data->clips[0].sprite;
  ApplyClip(m_anim, clip, scene.Sprite(m_nSprite));
}

void CSceneFigure::SetState(CStoryScene& scene, int state) {
  m_anim.m_nState = state;
  SetAnim(scene);
}

bool CSceneFigure::Draw(CStoryScene& scene, uint32_t now, bool draw) {
  if (m_nSprite < 0 && m_data->clipCount > 0) m_nSprite = m_data->clips[0].sprite;
  scene.GetSpriteRect(&m_rect, m_nSprite, m_data->x, m_data->y);
  CSprite* sprite = scene.Sprite(m_nSprite);
  if (!sprite || sprite->IsEmpty()) return false;
  if (draw && scene.m_pBackBuffer) {
    sprite->DrawFrame(scene.m_pBackBuffer, m_anim.m_nFrame, m_data->x - scene.m_nScrollX, m_data->y);
  }
  // The step time is kept in the sprite, so figures sharing one also share its pace; unsigned
  // subtraction survives the clock wrapping.
  if (now - sprite->m_dwLastStep <= uint32_t(std::max(sprite->m_nFrameDelay, 0))) return false;
  sprite->m_dwLastStep = now;
  // The frame is left one past the clip, so the caller must end or loop it before the next Draw.
  return ++m_anim.m_nFrame > m_anim.m_nLoopLast;
}

void CSceneFigure::EndClip(CStoryScene& scene) {
  // The table outranks the queue, which stays pending: a dog ending state 2 enters 3 first.
  for (int i = 0; i < m_data->endCount; ++i) {
    if (m_data->ends[i].state == m_anim.m_nState) {
      SetState(scene, m_data->ends[i].next);
      return;
    }
  }
  if (m_anim.m_nQueuedState != -1) {
    SetState(scene, m_anim.m_nQueuedState);
    m_anim.m_nQueuedState = -1;
    return;
  }
  Loop(scene);
}

void CSceneFigure::Loop(CStoryScene&) { m_anim.m_nFrame = m_anim.m_nLoopFirst; }
