// The goose scene's walk: free walking by the picture's edges, the walk by
// itself to a clicked story point while the guide flies ahead, the guide's
// flight to a one-time introduction, and the pond where the walker turns
// into the gosling and back.
#include <algorithm>

#include "engine/sprite.h"
#include "platform/clock.h"
#include "scenes2/goose_scene.h"
#include "scenes2/goose_scene_layout.h"
#include "scenes2/scenes2_state.h"
#include "shell/main_wnd.h"

using namespace scene2;
using namespace goose;

namespace {

constexpr uint32_t kWalkStepMs = 50;
constexpr uint32_t kStandStepMs = 200;
constexpr int kStateBecomeGosling = 25;
constexpr int kStateLeaveGosling = 26;

// Any frame outside first..last restarts the loop at first, so turning round needs no reset: with
// 18..21, frame 21 or a left-facing 3 both give 18.
int NextInLoop(int frame, int first, int last) { return frame < first || frame >= last ? first : frame + 1; }

}  // namespace

// Runs at most one kind of walk per call. An auto-walk goes before a guide flight, and free
// walking waits for both, so the pointer cannot move the walker while the guide flies.
void CGooseScene::GooseWalk() {
  if (m_nStoryState >= 1 || m_bHelpRequested || m_nMenuState != MenuClosed) return;
  const uint32_t now = plat::TimeGetTime();
  if (m_bAutoWalk) return AutoWalkToPoint(now);
  if (m_bGuideToEvent) return FlyToIntroduction();
  FreeWalkOnFoot(now);
}

int CGooseScene::GuideTarget() const {
  if (m_bGuideToEvent) return m_nGuideTargetX;
  if (m_bGuideToPoint && m_nAutoWalkPoint >= 1 && m_nAutoWalkPoint <= 4) {
    return kStoryPoints[m_nAutoWalkPoint - 1].guideSpot;
  }
  return m_nGuideTargetX;
}

// Stops exactly on the target, because the arrival tests compare for equality. From 160 towards
// 182 the guide passes 168 and 176, then is held at 182 instead of 184. -1 means no guide or no
// target.
void CGooseScene::MoveGuide() {
  const int target = GuideTarget();
  if (target == -1 || m_nGuideX == -1) return;
  if (m_nGuideX < target) {
    m_nGuideX = std::min(m_nGuideX + kGuideFlightStep, target);
    m_bFacingRight = 1;
  } else {
    m_nGuideX = std::max(m_nGuideX - kGuideFlightStep, target);
    m_bFacingRight = 0;
  }
}

void CGooseScene::AutoWalkToPoint(uint32_t now) {
  if (plat::ElapsedMs(now, m_dwLastWalkStep) <= kWalkStepMs) return;
  m_dwLastWalkStep = now;
  if (m_nAutoWalkPoint < 1 || m_nAutoWalkPoint > 4) {
    m_bAutoWalk = 0;
    return;
  }
  const GoosePoint& p = kStoryPoints[m_nAutoWalkPoint - 1];
  // Inside the stop window the walker waits while the guide flies one step per walk tick. With the
  // walker at 235 for the turtle, the guide starts at 355 and needs eleven steps to 442.
  if (m_nWalkerX >= p.stopLeft && m_nWalkerX <= p.stopRight) {
    if (m_nGuideX == -1) m_nGuideX = m_nWalkerX + 120;
    if (!m_bGuideToPoint && m_nGuideX != p.guideSpot) {
      m_bGuideToPoint = 1;
      if (m_nAutoWalkPoint == 1) {
        m_bStanding = 1;
        m_nStandFrame = m_nStandFrame + 1 >= kStandLeftFirst ? kStandRightFirst : m_nStandFrame + 1;
      }
    }
    // The guide and both flags are cleared before the story state starts, so no finished flight is
    // left over for the next walk.
    if (m_nGuideX == p.guideSpot) {
      const int point = m_nAutoWalkPoint;
      m_nGuideX = -1;
      m_bGuideToPoint = 0;
      m_bAutoWalk = 0;
      m_bFacingRight = 1;
      StartState(point);
      return;
    }
    if (m_bGuideToPoint) MoveGuide();
    return;
  }
  if (m_nWalkerX < m_nAutoWalkTargetX) {
    StepRight();
    m_nGooseFrame = NextInLoop(m_nGooseFrame, kGoslingRightFirst, kGoslingRightLast);
  } else if (m_nWalkerX > m_nAutoWalkTargetX) {
    StepLeft();
    m_nGooseFrame = NextInLoop(m_nGooseFrame, kGoslingLeftFirst, kGoslingLeftLast);
  }
  // A walk can cross the pond's edges: from the stork to the dragonfly it passes both 400 and
  // 1260, changing form at each.
  PondCheck();
}

void CGooseScene::FlyToIntroduction() {
  for (const GooseIntro& intro : kIntroTriggers) {
    // The introduction is recognised by the guide's position alone, so the guide spots in the
    // table must stay distinct.
    if (m_nGuideX != intro.guideSpot) continue;
    m_nGuideTargetX = -1;
    m_nGuideX = -1;
    m_bGuideToEvent = 0;
    if (intro.trigger.state != 11) m_bFacingRight = 1;
    StartState(intro.trigger.state);
    return;
  }
  MoveGuide();
}

// Compares the position with the current form, so a state starts only when the two disagree. Both
// edges, 400 and 1260, count as pond.
bool CGooseScene::PondCheck() {
  const bool inPond = m_nWalkerX >= kPondLeft && m_nWalkerX <= kPondRight;
  if (inPond && !m_bGooseForm) {
    StartState(kStateBecomeGosling);
    return true;
  }
  if (!inPond && m_bGooseForm) {
    StartState(kStateLeaveGosling);
    return true;
  }
  return false;
}

void CGooseScene::FreeWalkOnFoot(uint32_t now) {
  if (plat::ElapsedMs(now, m_dwLastWalkStep) <= kWalkStepMs) return;
  m_dwLastWalkStep = now;
  CMainWnd& wnd = *m_pMainWnd;
  const plat::Point pointer = PointerPos();
  const int cx = pointer.x;
  const int cy = pointer.y;
  if (wnd.m_prcWalkRight->Contains(cx, cy) && m_nScrollX + cx > m_nWalkerX) {
    if (m_nWalkerX >= kRightmostWalkerX) return ExitRight();
    StepRight();
    PondCheck();
  } else if (wnd.m_prcWalkLeft->Contains(cx, cy) && (m_nScrollX + cx < m_nWalkerX || cx < 10)) {
    if (m_nWalkerX <= kLeftmostWalkerX) return ExitLeft();
    StepLeft();
    PondCheck();
  } else {
    StandStill(now);
  }
  CheckIntroductions();
  StepGoslingFrame(m_bFacingRight != 0);
}

void CGooseScene::StandStill(uint32_t now) {
  m_bStanding = 1;
  const int first = m_bFacingRight ? kStandRightFirst : kStandLeftFirst;
  const int last = m_bFacingRight ? kStandRightLast : kStandLeftLast;
  uint32_t& clock = TheScenes2State().goose.standClock;
  // A frame from the other side or from another pose is replaced at once, without waiting for the
  // 200 ms clock.
  if (m_nStandFrame < first || m_nStandFrame > last) {
    m_nStandFrame = first;
  } else if (plat::ElapsedMs(now, clock) > kStandStepMs) {
    clock = now;
    m_nStandFrame = NextInLoop(m_nStandFrame, first, last);
  }
}

void CGooseScene::CheckIntroductions() {
  for (const GooseIntro& intro : kIntroTriggers) {
    const IntroTrigger& t = intro.trigger;
    // A set progress flag keeps an introduction from repeating; this method only reads it.
    if (m_nWalkerX < t.left || m_nWalkerX > t.right || Progress()[t.flag]) continue;
    m_bGuideToEvent = 1;
    m_nGuideTargetX = intro.guideSpot;
    // The guide appears 120 to the right of the walker, so its direction depends on the window: 40
    // gives 160 and a flight right to 182, 910 gives 1030 and a flight left to 1018.
    if (m_nGuideX == -1) m_nGuideX = m_nWalkerX + 120;
    return;
  }
}

void CGooseScene::StepGoslingFrame(bool facingRight) {
  if (facingRight) {
    m_nGooseFrame = NextInLoop(m_nGooseFrame, kGoslingRightFirst, kGoslingRightLast);
  } else {
    m_nGooseFrame = NextInLoop(m_nGooseFrame, kGoslingLeftFirst, kGoslingLeftLast);
  }
}
