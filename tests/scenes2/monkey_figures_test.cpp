// The monkey game's figures: swing seats and the rider's leaps, the child's
// monkey walking, jumping and carrying, and the fox's chase and front.
#include <gtest/gtest.h>

#include <memory>

#include "scenes2/monkey_figures.h"
#include "scenes2/scenes2_state.h"
#include "tests/scenes2/monkey_sprites.h"

using monkeytest::FigureSprites;

namespace {

constexpr uint32_t kT0 = 0xFFF00000u;  // close to the clock's wrap, as a boot clock starts

class Swings : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      swings[i] = std::make_unique<CSwing>(art.seated.get(), art.leaping.get(), art.empty.get(), kOrigins[i], 0);
      swings[i]->frame = 0;
    }
    rider = std::make_unique<CSwingRider>(art.rider.get(), 400, 400, swings[0].get(), swings[1].get(), swings[2].get(),
                                          kT0);
  }
  // One rider step every 101 ms from `t`.
  void StepRider(uint32_t& t, int steps) {
    for (int i = 0; i < steps; ++i) rider->Step(t += 101);
  }

  static constexpr int kOrigins[3] = {-40, 175, 395};
  FigureSprites art;
  std::unique_ptr<CSwing> swings[3];
  std::unique_ptr<CSwingRider> rider;
};

TEST_F(Swings, SeatsGoOutAndBackAndTheCatchIsAtTheNearEnd) {
  const int bases[3] = {16, 230, 454};
  for (int i = 0; i < 3; ++i) {
    const CSwing& s = *swings[i];
    EXPECT_EQ(s.seats[0].x, bases[i]);
    EXPECT_EQ(s.seats[0].y, 24);
    EXPECT_EQ(s.seats[14].x, bases[i] + 126);
    EXPECT_EQ(s.seats[14].y, 25);
    for (int k = 0; k < 15; ++k) {
      EXPECT_EQ(s.seats[29 - k].x, s.seats[k].x) << k;
      EXPECT_EQ(s.seats[29 - k].y, s.seats[k].y) << k;
    }
    EXPECT_EQ(s.seats[6].y, 73);
  }
  // The catch areas: (70, 73), (284, 73), (508, 73), 70 x 80.
  swings[0]->frame = 6;
  EXPECT_EQ(rider->GetCatchRect(), (plat::Rect{70, 73, 140, 153}));
  swings[0]->frame = 7;
  EXPECT_EQ(rider->GetCatchRect(), plat::Rect{});
}

TEST_F(Swings, TheSelectedSpriteGivesTheDrawRectangleAndTheFramesWrap) {
  CSwing& s = *swings[1];
  EXPECT_EQ(s.current, art.empty.get());  // the rider starts on swing 1
  EXPECT_EQ(swings[0]->current, art.seated.get());
  s.frame = 29;
  s.NextFrame();
  EXPECT_EQ(s.frame, 0);
  EXPECT_EQ(s.drawX, 175 + 10);
  EXPECT_EQ(s.width, 120);
  s.SelectSprite(1);
  EXPECT_EQ(s.current, art.leaping.get());
  s.SelectSprite(7);
  EXPECT_EQ(s.current, art.empty.get());
}

TEST_F(Swings, TheRiderLeapsAfterFiveSecondsAtTheFarEndAndIsInTheAirForOneStep) {
  uint32_t t = kT0;
  // Nothing before five seconds, whatever the swing's frame.
  StepRider(t, 49);
  EXPECT_FALSE(rider->leaping);
  EXPECT_EQ(rider->currentSwing, 1);
  // Then it waits for frame 15 of its swing.
  t = kT0 + 5001;
  swings[0]->frame = 14;
  rider->lastStep = t - 101;
  rider->Step(t);
  EXPECT_FALSE(rider->leaping);  // the swing was at 14
  rider->Step(t += 101);         // now at 15
  EXPECT_TRUE(rider->leaping);
  EXPECT_EQ(rider->targetSwing, 2);
  EXPECT_EQ(swings[0]->current, art.leaping.get());
  EXPECT_EQ(rider->GetCatchRect(), plat::Rect{});
  // Take-off: midway between the two seats, 10 higher.
  const plat::Point a = swings[0]->seats[size_t(swings[0]->frame)];
  const plat::Point b = swings[1]->seats[size_t(swings[1]->frame)];
  rider->Step(t += 101);
  EXPECT_TRUE(rider->inAir);
  EXPECT_EQ(rider->currentSwing, 0);
  EXPECT_EQ(rider->x, (a.x + b.x) / 2);
  EXPECT_EQ(rider->y, (a.y + b.y) / 2 - 10);
  EXPECT_EQ(rider->frame, 0);
  EXPECT_EQ(swings[0]->current, art.empty.get());
  EXPECT_EQ(rider->GetCatchRect(), plat::Rect{});
  // Landing on the next step.
  rider->Step(t += 101);
  EXPECT_FALSE(rider->inAir);
  EXPECT_FALSE(rider->leaping);
  EXPECT_EQ(rider->currentSwing, 2);
  EXPECT_EQ(swings[1]->current, art.seated.get());
}

TEST_F(Swings, TheRiderTurnsBackAtTheLastSwing) {
  rider->currentSwing = 3;
  rider->direction = 1;
  swings[2]->frame = 0;  // direction -1 takes off at frame 0
  uint32_t t = kT0 + 5001;
  rider->Step(t);
  EXPECT_EQ(rider->direction, -1);
  EXPECT_EQ(rider->targetSwing, 2);
  rider->Step(t += 101);
  EXPECT_EQ(rider->frame, 1);  // leaping left
}

class Monkey : public ::testing::Test {
 protected:
  void SetUp() override {
    m = std::make_unique<CPlayerMonkey>(art.jump.get(), art.monkey.get(), art.carry.get(), 0, 80);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) m->Step(t += 101);
  }
  FigureSprites art;
  std::unique_ptr<CPlayerMonkey> m;
  uint32_t t = kT0;
};

TEST_F(Monkey, StartsStandingAndShowsItsFirstFramesOnceBeforeTheStandingLoop) {
  std::vector<int> frames;
  for (int i = 0; i < 12; ++i) {
    m->Step(t += 101);
    frames.push_back(m->frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 7, 8, 9}));
  EXPECT_EQ(m->GetRect(), (plat::Rect{0, 300, 80, 400}));
  EXPECT_EQ(m->GetWideRect(), (plat::Rect{0, 300, 165, 400}));
}

TEST_F(Monkey, WalksTwentyPixelsPerFiveStepsAndStopsWhenNotAsked) {
  m->SetMove(20, 0);
  Steps(1);  // standing: to walking right at frame 0
  EXPECT_EQ(m->state, MonkeyWalkRight);
  for (int i = 0; i < 5; ++i) {
    m->SetMove(20, 0);
    Steps(1);
  }
  EXPECT_EQ(m->drawX, 20);
  Steps(5);  // no pending move: it stands at frame 5
  EXPECT_EQ(m->state, MonkeyStandRight);
  EXPECT_EQ(m->drawX, 20);
}

TEST_F(Monkey, TurningLeftShiftsItsOriginAndItNeverLeavesTheGround) {
  m->originX = 300;
  m->SetMove(-20, 0);
  Steps(1);
  EXPECT_EQ(m->state, MonkeyWalkLeft);
  EXPECT_EQ(m->originX, 240);
  // Against the left edge its draw x stays 0.
  m->originX = 10;
  for (int i = 0; i < 30; ++i) {
    m->SetMove(-20, 0);
    Steps(1);
    EXPECT_GE(m->drawX, 0);
  }
  EXPECT_EQ(m->drawX, 0);
  m->originX = 600;
  m->SetMove(20, 0);
  Steps(2);
  EXPECT_EQ(m->drawX, 560);
}

TEST_F(Monkey, JumpsCoverAboutTheClickedOffsetAndIgnoreMovesAndClicksInTheAir) {
  struct Case {
    int offset, expectedDx, endState;
  } cases[] = {
      {90, 90, MonkeyWalkRight}, {-60, -60, MonkeyStandLeft}, {0, 0, MonkeyWalkRight}, {10, 9, MonkeyWalkRight}};
  for (const Case& c : cases) {
    SetUp();
    m->originX = 200;
    if (c.offset < 0) m->state = MonkeyStandLeft, m->frame = 30;
    const int x0 = m->originX;
    m->Jump(0, c.offset);
    EXPECT_TRUE(m->IsJumping());
    bool wentUp = false;
    for (int i = 0; i < 7; ++i) {
      m->SetMove(c.offset < 0 ? 20 : -20, 0);  // ignored in the air
      m->Jump(0, 300);                         // so is another click
      Steps(1);
      wentUp = wentUp || m->GetRect().top == 100;
    }
    EXPECT_TRUE(wentUp) << c.offset;
    EXPECT_EQ(m->originX - x0, c.expectedDx) << c.offset;
    EXPECT_EQ(m->originY, 80);
    EXPECT_EQ(m->state, c.endState) << c.offset;
  }
}

TEST_F(Monkey, AGrabCarriesTheRiderOffInFourStepsAndReleaseStandsIt) {
  m->originX = 100;
  m->Step(t += 101);
  const plat::Rect before = m->GetRect();
  m->Grab(true);
  EXPECT_TRUE(m->holding);
  EXPECT_EQ(m->GetRect(), before);  // frame -1 keeps the geometry it had
  Steps(4);
  EXPECT_EQ(m->frame, 3);
  EXPECT_EQ(m->originX, 132);
  EXPECT_FALSE(m->done);
  Steps(1);
  EXPECT_TRUE(m->done);
  m->Jump(0, 100);  // no jump while carrying
  EXPECT_EQ(m->state, MonkeyCarryRight);
  m->Release();
  EXPECT_FALSE(m->done);
  EXPECT_FALSE(m->holding);
  EXPECT_EQ(m->state, MonkeyStandRight);
  EXPECT_EQ(m->frame, 6);
  EXPECT_EQ(m->current, art.monkey.get());
  // Facing left it carries to the left.
  m->state = MonkeyStandLeft;
  m->Grab(true);
  EXPECT_EQ(m->frame, 7);
  Steps(4);
  EXPECT_EQ(m->frame, 11);
  EXPECT_EQ(m->originX, 132 - 32);
}

class Fox : public ::testing::Test {
 protected:
  void SetUp() override {
    scene2::ResetScenes2State();
    fox = std::make_unique<CFoxChaser>(art.fox.get(), 460, 240);
    fox->lastDecision = kT0;  // no pause decision in these tests
  }
  // The monkey's wide rectangle on the ground around centre x `cx`.
  static plat::Rect MonkeyAt(int cx) { return {cx - 80, 300, cx + 80, 400}; }
  FigureSprites art;
  std::unique_ptr<CFoxChaser> fox;
};

TEST_F(Fox, GoesForTheMonkeyOnlyWithinOneHundredFiftyPixels) {
  const int foxCentre = 460 + 120;
  struct Case {
    int monkeyCx, riderSwing, dx;
  } cases[] = {
      {foxCentre - 149, 3, -10},  // near, to the left: for the monkey
      {foxCentre + 100, 1, 10},   // near, to the right
      {foxCentre, 1, 0},          // right on it
      {foxCentre - 150, 3, 0},    // not near: below swing 3 (centre 534), 46 away... goes left
      {foxCentre - 300, 1, -10},  // below swing 1
  };
  cases[3].dx = -10;
  for (const Case& c : cases) {
    fox->Think(MonkeyAt(c.monkeyCx), c.riderSwing, kT0 + 1);
    EXPECT_EQ(fox->stepDx, c.dx) << c.monkeyCx;
  }
  // Near its target it stands.
  fox->x = 534 - 120 + 10;
  fox->Think(MonkeyAt(0), 3, kT0 + 1);
  EXPECT_EQ(fox->stepDx, 0);
  // While the rider is in the air the fox keeps its target.
  fox->x = 0;
  fox->Think(MonkeyAt(1000), 0, kT0 + 1);
  EXPECT_EQ(fox->target, (plat::Rect{499, 79, 569, 159}));
  EXPECT_EQ(fox->stepDx, 10);
}

TEST_F(Fox, StepsWalkTurnAndStandAndReportAMove) {
  uint32_t t = kT0;
  fox->stepDx = -10;
  EXPECT_TRUE(fox->Step(t += 101));
  EXPECT_EQ(fox->x, 450);
  EXPECT_EQ(fox->facing, 7);
  EXPECT_EQ(fox->frame, 28);
  EXPECT_EQ(fox->stepDx, 0);
  EXPECT_FALSE(fox->Step(t += 50));   // too soon: nothing moved
  EXPECT_FALSE(fox->Step(t += 101));  // no step dx: stands, facing left
  EXPECT_EQ(fox->facing, 6);
  EXPECT_EQ(fox->frame, 24);
  fox->stepDx = 10;
  EXPECT_TRUE(fox->Step(t += 101));
  EXPECT_EQ(fox->frame, 12);
  fox->stepDx = 10;
  fox->Step(t += 101);
  EXPECT_EQ(fox->frame, 13);
}

TEST_F(Fox, CatchesOnlyWithItsFront) {
  // Facing right (frame 20): the 65 pixels before its right end.
  EXPECT_EQ(fox->GetHitRect(), (plat::Rect{460 + 20 + 200 - 65, 300, 460 + 220, 400}));
  fox->frame = 28;  // facing left: from its left end
  EXPECT_EQ(fox->GetHitRect(), (plat::Rect{480, 300, 545, 400}));
}

TEST_F(Fox, APausingFoxStandsUntilTheNextDecision) {
  fox->pausing = true;
  fox->Think(MonkeyAt(580), 1, kT0 + 1000);
  EXPECT_EQ(fox->stepDx, 0);
  // Seven seconds on, the pause ends and the chase goes on in the same call.
  fox->Think(MonkeyAt(500), 1, kT0 + 7001);
  EXPECT_FALSE(fox->pausing);
  EXPECT_EQ(fox->stepDx, -10);
}

}  // namespace
