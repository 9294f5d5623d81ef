// The bear game's pieces: an item falling into the stack or flying off
// once caught, an item dropped into a hole, and a lid that swings over
// its hole.
#pragma once
#include <cstdint>

#include "scenes1/actor_anim.h"

class CBearGameItem {
 public:
  virtual ~CBearGameItem() = default;

  int m_nX = 0;
  int m_nY = 0;
  int m_nStepX = 0;
  int m_nStepY = 0;
  int m_bMoving = 0;
  int m_nType = 0;  // 0 to 3; 4 once caught
  int m_nFirstFrame = 0;
  int m_nLastFrame = 0;
  int m_nFrame = 0;
  uint32_t m_dwLastStep = 0;
  int m_nFlightSteps = 0;  // steps flown; bounds the flight whatever the art's sizes
};

class CBearPlacedItem {
 public:
  virtual ~CBearPlacedItem() = default;

  int m_nType = -1;
  int m_nHole = -1;
  int m_nX = 0;
  int m_nY = 0;
  int m_bDone = 0;
  uint32_t m_dwLastStep = 0;
};

struct BearLid {
  CActorAnim anim;    // its m_nStepTime holds the time of the last swing step
  int direction = 0;  // 1 frames going up, 0 going down
};
