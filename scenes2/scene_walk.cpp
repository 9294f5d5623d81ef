// Walking: the walker follows the pointer at the picture's edges, walks by
// itself to a clicked story point, drags the camera along, and leaves the
// scene at the world's two ends.
#include <algorithm>

#include "engine/sprite.h"
#include "platform/clock.h"
#include "scenes2/second_series_scene.h"
#include "shell/main_wnd.h"

using namespace scene2;

namespace {

// A stride needs more than 50 ms since the last one, and a late call still takes one stride, not
// several.
constexpr uint32_t kWalkStepMs = 50;
constexpr uint32_t kStandStepMs = 200;
constexpr int kStride = 4;
constexpr int kCameraLead = 240;
constexpr int kAutoWalkCameraLead = 250;

// The next frame of a loop over first..last; a frame outside it restarts it.
int NextInLoop(int frame, int first, int last) { return frame < first || frame >= last ? first : frame + 1; }

// Where a walk in 4-pixel strides from x first reaches or passes t.
int LandingX(int x, int t) {
  // Going right from 100 to 110 gives 100 + 4 * 2 + 4 = 112; going left from 120 to 110 gives 120
  // - (4 * 2 + 4) = 108.
  return x < t ? x + kStride * ((t - x) / kStride) + kStride : x - (kStride * ((x - t) / kStride) + kStride);
}

}  // namespace

void CSecondSeriesScene::UpdateWalk() {
  if ((m_nStoryState >= 1 && m_nStoryState <= StateAskLesson) || m_nMenuState == MenuMainPanel) return;
  UpdateSoundZones();
  const uint32_t now = plat::TimeGetTime();
  if (m_bAutoWalk) {
    AutoWalk(now);
  } else {
    FreeWalk(now);
  }
}

// Checks on every call that the walk would land inside the point's window, takes at most one
// stride, and starts the story as soon as the walker is in the window, which may be before the
// target.
void CSecondSeriesScene::AutoWalk(uint32_t now) {
  // Point numbers count from 1, so the default -10 or a number past the table ends the walk before
  // the table is indexed.
  if (m_nAutoWalkPoint < 1 || size_t(m_nAutoWalkPoint) > m_setup.pointCount) {
    m_bAutoWalk = 0;
    return;
  }
  const StoryPoint& point = m_setup.points[m_nAutoWalkPoint - 1];
  const int t = m_nAutoWalkTargetX;
  const int landing = LandingX(m_nWalkerX, t);
  const bool inWindow = landing >= point.triggerLeft && landing <= point.triggerRight;
  if (!inWindow || !Progress()[point.introFlag]) {
    m_bAutoWalk = 0;
    return;
  }
  CSprite* walking = Sprite(m_setup.walkingSprite);
  if (plat::ElapsedMs(now, m_dwLastWalkStep) > kWalkStepMs) {
    m_dwLastWalkStep = now;
    if (m_nWalkerX < t) {
      m_bFacingRight = 1;
      m_nWalkerX += kStride;
      m_bStanding = 0;
      if (walking) walking->m_nFrame = NextInLoop(walking->m_nFrame, kWalkRightFirst, kWalkRightLast);
      // The camera moves by the walker's own stride, so the walker keeps its screen place until
      // the camera stops at 1280.
      if (m_nWalkerX - m_nScrollX > kCameraLead && m_nScrollX < kCameraMax)
        m_nScrollX = std::min(m_nScrollX + kStride, kCameraMax);
    } else if (m_nWalkerX > t) {
      m_bFacingRight = 0;
      m_nWalkerX -= kStride;
      m_bStanding = 0;
      if (walking) walking->m_nFrame = NextInLoop(walking->m_nFrame, kWalkLeftFirst, kWalkLeftLast);
      // Going left, the target's screen place decides, not the walker's: with the target at 600
      // and the camera at 400, 200 is under 250, so the camera moves to 396.
      if (t - m_nScrollX < kAutoWalkCameraLead && m_nScrollX > 0) m_nScrollX = std::max(m_nScrollX - kStride, 0);
    }
  }
  if (m_nWalkerX >= point.triggerLeft && m_nWalkerX <= point.triggerRight) {
    m_bAutoWalk = 0;
    m_bFacingRight = point.faceRight ? 1 : 0;
    // The point's number is also the number of its story state.
    StartState(m_nAutoWalkPoint);
  }
}

void CSecondSeriesScene::FreeWalk(uint32_t now) {
  if (UpdatePan()) return;
  if (m_nWalkOff == 1) {
    // The pointer cannot steer during a walk-off; once walkOffEndX is reached, free walking
    // resumes in this same call.
    if (m_nWalkerX < m_setup.walkOffEndX) return;
    m_bFacingRight = 1;
    m_nWalkOff = -1;
  }
  // Standing frames, exits and triggers all wait for this tick too.
  if (plat::ElapsedMs(now, m_dwLastWalkStep) <= kWalkStepMs) return;
  m_dwLastWalkStep = now;
  CMainWnd& wnd = *m_pMainWnd;
  const plat::Point pointer = PointerPos();
  const int cx = pointer.x;
  const int cy = pointer.y;
  // The pointer is in screen pixels, so the camera's x is added before comparing it with the
  // walker's world x.
  if (wnd.m_prcWalkRight->Contains(cx, cy) && m_nScrollX + cx > m_nWalkerX) {
    if (m_nWalkerX >= m_setup.rightmostX) return ExitRight();
    StepRight();
  } else if (wnd.m_prcWalkLeft->Contains(cx, cy) && (m_nScrollX + cx < m_nWalkerX || cx < 10)) {
    if (m_nWalkerX <= m_setup.leftmostX) return ExitLeft();
    StepLeft();
  } else {
    m_bStanding = 1;
    const int first = m_bFacingRight ? kStandRightFirst : kStandLeftFirst;
    const int last = m_bFacingRight ? kStandRightLast : kStandLeftLast;
    // A turn changes the range: frame 62 is outside 65..69, so the left pose starts at 65 without
    // waiting 200 ms.
    if (m_nStandFrame < first || m_nStandFrame > last) {
      m_nStandFrame = first;
    } else if (plat::ElapsedMs(now, m_dwLastStandStep) > kStandStepMs) {
      m_dwLastStandStep = now;
      m_nStandFrame = NextInLoop(m_nStandFrame, first, last);
    }
  }
  CheckTriggers();
}

void CSecondSeriesScene::StepRight() {
  m_nWalkerX += kStride;
  m_bFacingRight = 1;
  m_bStanding = 0;
  if (CSprite* walking = Sprite(m_setup.walkingSprite)) {
    walking->m_nFrame = NextInLoop(walking->m_nFrame, kWalkRightFirst, kWalkRightLast);
  }
  if (m_nWalkerX - m_nScrollX > kCameraLead && m_nScrollX < kCameraMax)
    m_nScrollX = std::min(m_nScrollX + kStride, kCameraMax);
}

void CSecondSeriesScene::StepLeft() {
  m_nWalkerX -= kStride;
  m_bFacingRight = 0;
  m_bStanding = 0;
  if (CSprite* walking = Sprite(m_setup.walkingSprite)) {
    walking->m_nFrame = NextInLoop(walking->m_nFrame, kWalkLeftFirst, kWalkLeftLast);
  }
  if (m_nWalkerX - m_nScrollX < kCameraLead && m_nScrollX > 0) m_nScrollX = std::max(m_nScrollX - kStride, 0);
}

void CSecondSeriesScene::ExitRight() {
  Leave();
  m_pMainWnd->m_nScreenMode = m_setup.rightExitMode;
  m_pMainWnd->m_nSubMode = SubStory;
}

void CSecondSeriesScene::ExitLeft() {
  CurrentUser& user = m_pMainWnd->m_currentUser;
  // The resume place comes from the setup, not from where the walker stands.
  user.resumeX = uint32_t(m_setup.leftExitResumeX);
  user.resumeY = uint16_t(m_setup.resumeY);
  m_pMainWnd->m_nScreenMode = m_setup.leftExitMode;
  m_pMainWnd->m_nSubMode = SubStory;
  Leave();
}
