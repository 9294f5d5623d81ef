// The monkey game's figures: three swings, the small monkey riding them,
// the child's monkey and the fox that walks about the ground. Plain records
// that point to sprites the game holds; each keeps its draw rectangle in
// step with its sprite's frame table. Times are the clock's milliseconds.
#pragma once
#include <array>
#include <cstdint>

#include "platform/types.h"

class CSprite;

class CSwing {
 public:
  // a: the rider seated, b: the rider about to leap, c: the empty swing.
  CSwing(CSprite* a, CSprite* b, CSprite* c, int originX, int originY);
  // 0 a, 1 b, anything else c.
  void SelectSprite(int which);
  void NextFrame();
  void UpdateGeometry();
  const plat::Point& Seat() const { return seats[size_t(frame)]; }

  CSprite* sprites[3];
  CSprite* current = nullptr;  // none: not drawn
  int originX, originY;
  int drawX = 0, drawY = 0;
  int width = 0, height = 0;
  int sourceX = 0;
  std::array<plat::Point, 30> seats{};
  int frame = 0;
};

class CSwingRider {
 public:
  CSwingRider(CSprite* sprite, int x, int y, CSwing* swing1, CSwing* swing2, CSwing* swing3, uint32_t now);
  void Step(uint32_t now);
  // Where the child's monkey can take it: only at the near end of a swing.
  plat::Rect GetCatchRect() const;

  CSprite* sprite;
  CSwing* swings[3];
  int currentSwing = 1;  // 1..3, 0 in the air
  int targetSwing = 0;
  bool leaping = false;
  bool inAir = false;
  int x, y;
  int width = 0, height = 0;
  int frame = 0;  // 0 leaping right, 1 leaping left
  int sourceX = 0;
  int direction = 1;
  uint32_t lastLeap;
  uint32_t lastStep;

 private:
  CSwing& SwingAt(int number) const { return *swings[number - 1]; }
};

enum PlayerMonkeyState {
  MonkeyWalkRight = 1,
  MonkeyStandRight = 2,
  MonkeyJumpRight = 4,
  MonkeyWalkLeft = 5,
  MonkeyStandLeft = 6,
  MonkeyJumpLeft = 8,
  MonkeyCarryRight = 9,
  MonkeyCarryLeft = 11,
};

class CPlayerMonkey {
 public:
  CPlayerMonkey(CSprite* jump, CSprite* walk, CSprite* carry, int x, int y);
  void Step(uint32_t now);
  void SetMove(int dx, int dy);
  void Jump(int ignored, int offset);
  void Grab(bool flag);
  void Release();
  plat::Rect GetRect() const;
  plat::Rect GetWideRect() const;
  bool IsJumping() const { return state == MonkeyJumpRight || state == MonkeyJumpLeft; }

  CSprite* jumpSprite;  // kept, not drawn
  CSprite* walkSprite;
  CSprite* carrySprite;
  CSprite* current;
  int originX, originY;
  int drawX = 0, drawY = 0;
  int width = 0, height = 0;
  int sourceX = 0;
  int moveDx = 0, moveDy = 0;
  int state = MonkeyStandRight;
  uint32_t lastStep = 0;
  int speed = 0;
  bool done = false;     // the rider has been carried off
  bool holding = false;  // a carry is under way
  int frame = 0;         // of the current sprite

 private:
  void StepWalkRight();
  void StepStandRight();
  void StepJumpRight();
  void StepWalkLeft();
  void StepStandLeft();
  void StepJumpLeft();
  void StepCarry(int lastFrame);
  void ApplyMove();
  void UpdateGeometry();
};

class CFoxChaser {
 public:
  CFoxChaser(CSprite* sprite, int x, int y);
  // Where to go next: for the monkey when it is near, else below the
  // rider's swing (0 while the rider is in the air: the previous target).
  void Think(plat::Rect monkeyWide, int riderSwing, uint32_t now);
  // True when x changed since the previous call.
  bool Step(uint32_t now);
  // The fox's front, where it catches.
  plat::Rect GetHitRect() const;

  CSprite* sprite;
  int x, y;
  int width = 0, height = 0;
  int sourceX = 0;
  uint32_t lastStep = 0;
  uint32_t lastDecision = 0;
  int stepDx = 0;
  int facing = 0;  // 0..4 right, 5..9 left
  int frame = 20;
  bool pausing = false;
  plat::Rect target;

 private:
  void UpdateGeometry();
};
