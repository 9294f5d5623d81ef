// What the frog scene's two mini games keep on screen: the flies of the
// fly game and the food of the hare game, and where both games get their
// random choices from.
#pragma once
#include <cstdint>

#include "scenes1/actor_anim.h"

// A fly crossing the screen. The record's step time is the fly's own.
class CFlyItem {
 public:
  virtual ~CFlyItem() = default;
  CActorAnim anim;  // state: 0 flying right, 1 flying left
  int x = 0;
  int y = 0;
  int speed = 0;  // px a step
  int kind = 0;
  int targeted = 0;  // the rival frog has jumped at it
  int number = 0;    // the how-manieth of its round

  CFlyItem() { anim.m_nStepTime = 0; }
};

// An item of food coming up on a row and ripening frame by frame.
class CFoodItem {
 public:
  CFoodItem() {
    anim.m_nState = 1;
    anim.m_nFrame = 0;
    anim.m_nLoopFirst = 0;
    anim.m_nLoopLast = 28;
    anim.m_nStepTime = 0;
  }
  virtual ~CFoodItem() = default;
  CActorAnim anim;
  int x = 0;
  int y = 0;
  int row = 1;     // 1 the child's row, 0 the rival's
  int number = 0;  // the how-manieth of its round
};

// The games' dice: the runtime's generator, reseeded before each choice.
// Tests script the values.
class FrogDice {
 public:
  virtual ~FrogDice() = default;
  virtual void Seed(uint32_t seed);
  virtual int Roll();
};
