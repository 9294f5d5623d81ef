// The figures the second-series pictures share: the child who walks, the
// little monkey it turns into, and the paper-bird guide.
#pragma once
#include "demodata/scenes2_pen.h"

namespace art2 {

struct ChildPose {
  double frontArm = 8;   // degrees from hanging down, towards the face
  double backArm = -8;
  double step = 0;       // -1..1: the legs apart while walking
  int mouth = 0;         // 0 closed, 1 open, 2 smiling
  int headDy = 0;        // a nod
  int bob = 0;           // breathing
  bool eyesUp = false;
  bool handOnChin = false;
  bool handAtEar = false;
  bool wonder = false;   // a question mark above the head
};
// The child in a 60 x 140 box, facing the pen's way, feet on the bottom row.
void DrawChild(Pen& p, const ChildPose& pose);

struct MonkeyPose {
  double armFront = 20;
  double armBack = -20;
  double legFront = 10;
  double legBack = -10;
  bool banana = false;
  int mouth = 2;
};
// The monkey: its head's top at (cx, top), about 50 pixels tall at scale 1.
void DrawMonkey(Pen& p, int cx, int top, const MonkeyPose& pose);

struct BirdPose {
  double wing = 0;    // -1 down .. 1 up
  bool beakOpen = false;
  int headDip = 0;    // a bow
  bool wingForward = false;  // pointing
  bool asking = false;
};
// The paper-bird guide with its body's centre at (cx, cy), about 50 x 40.
void DrawBird(Pen& p, int cx, int cy, const BirdPose& pose);

}  // namespace art2
