// The animation record of one actor of the first-series scenes (avatar,
// guide, figures, the in-scene menu, the games' actors). The clip rows
// that map its states to frames are layout data (first_series_layout.h).
#pragma once
#include "scenes1/first_series_layout.h"

class CActorAnim {
 public:
  virtual ~CActorAnim() = default;

  int m_nState = -1;        // what the actor is doing; each actor gives its states a meaning
  int m_nQueuedState = -1;  // taken when the running clip ends
  int m_nFrame = -1;
  int m_nLoopFirst = -1;
  int m_nLoopLast = -1;
  int m_nStepTime = 0;  // only the frog game's items keep a time here
};

// The row of `state` in a clip table, or null when the table has none.
template <int N>
constexpr const ActorClip* FindClip(const ActorClip (&table)[N], int state) {
  for (const ActorClip& c : table) {
    if (c.state == state) return &c;
  }
  return nullptr;
}
inline const ActorClip* FindClip(const ActorClip* table, int count, int state) {
  for (int i = 0; i < count; ++i) {
    if (table[i].state == state) return &table[i];
  }
  return nullptr;
}
