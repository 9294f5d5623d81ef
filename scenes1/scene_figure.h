// A figure of a story scene: an animation record standing at a world
// place, whose state picks a clip of its sprite and whose clip ends follow
// its table. One mechanism for every figure; the scene adds its sounds
// and its special clip ends.
#pragma once
#include <cstdint>

#include "platform/types.h"
#include "scenes1/actor_anim.h"
#include "scenes1/first_series_layout.h"

class CStoryScene;

class CSceneFigure {
 public:
  explicit CSceneFigure(const FigureData& data) : m_data(&data) {}

  // Starts the clip of the record's state (no clip: no frames).
  void SetAnim(CStoryScene& scene);
  // Sets the state and starts its clip.
  void SetState(CStoryScene& scene, int state);
  // Refreshes the rectangle, draws the current frame at the figure's place
  // and steps it when its sprite's delay has passed. True when the step
  // went past the clip's last frame: the caller ends the clip (EndClip, or
  // a rule of its own first).
  bool Draw(CStoryScene& scene, uint32_t now, bool draw = true);
  // The table's next state, else the queued one, else the clip again.
  void EndClip(CStoryScene& scene);
  // The clip again from its first frame.
  void Loop(CStoryScene& scene);
  int Sprite() const { return m_nSprite; }
  const FigureData& Data() const { return *m_data; }

  CActorAnim m_anim;
  plat::Rect m_rect{};

 private:
  const FigureData* m_data;
  int m_nSprite = -1;
};
