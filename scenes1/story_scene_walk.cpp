// Walking by the edge zones, the camera that follows, the camera stop of
// the middle story, the exits at both ends, and the walk to a story's
// stand points.
#include <algorithm>

#include "engine/sound_manager.h"
#include "scenes1/story_scene.h"
#include "shell/main_wnd.h"

// Both ends are inclusive and each direction has its own range. A range is needed because the
// camera moves in steps of kWalkStep and could jump over one exact value.
bool CStoryScene::InMiddleStop(int scroll, bool right) const {
  const WalkRules& w = m_data.walk;
  return right ? scroll >= w.middleRightFirst && scroll <= w.middleRightLast
               : scroll >= w.middleLeftFirst && scroll <= w.middleLeftLast;
}

// Makes one walking step. Both queues are cleared first, so a walk goes on only if this pass asks
// for it again. An open menu, a help request or the question sound holds both figures; a pending
// or active story takes the walk away from the cursor.
void CStoryScene::UpdateAvatarWalk() {
  m_avatar.m_nQueuedState = -1;
  // Queued guide states of 3 and above are not walking states of this pass and must survive it.
  if (m_guide.m_nQueuedState < 3) m_guide.m_nQueuedState = -1;
  if (m_menu.m_nState >= 1 || m_bHelpRequested) return;
  if (m_pSoundManager && m_pSoundManager->IsPlaying(kQuestionSound)) return;
  if (m_bRetellPending || m_bStoryActive) {
    AutoWalkStep();
    return;
  }
  int x = 0;
  int y = 0;
  ReadCursor(&x, &y);
  if (!m_bWalkBlocked) {
    const WalkRules& w = m_data.walk;
    // An open question panel closes both edge zones, so a cursor at the edge falls through to the
    // standing branches below.
    if (x > w.walkRightCursorX && !m_bQuestionPanel) {
      if (!WalkRight()) return;
    } else if (x < w.walkLeftCursorX && !m_bQuestionPanel) {
      if (!WalkLeft()) return;
    } else if (IsAvatarFacingLeft()) {
      if (m_avatar.m_nState == kAvatarWalkLeft) AvatarTo(kAvatarStandLeft);
      QueueGuideAnim(kGuideWalkLeft);
    } else {
      if (m_avatar.m_nState == kAvatarWalkRight) AvatarTo(kAvatarStandRight);
      QueueGuideAnim(kGuideWalkRight);
    }
  }
  GetSpriteScreenRect(&m_rcGuide, m_data.guideSprites[GuideMain], m_nGuideX, m_nGuideY);
}

// Moves the camera first, then the guide and the avatar. Returns false when the avatar is held on
// the screen or passes the right end; the new screen mode set there is what LeaveCheck notices.
bool CStoryScene::WalkRight() {
  const WalkRules& w = m_data.walk;
  const CSprite* avatar = Sprite(m_nAvatarSprite);
  // Copied before AvatarTo can change the pose, so the right-end test below measures the frame the
  // avatar had when the step began.
  const SpriteFrame before = FrameOf(m_nAvatarSprite, avatar ? avatar->m_nFrame : -1);
  if (!m_bCameraLocked && m_nAvatarX - m_nScrollX > w.cameraRightX) {
    m_nScrollX += kWalkStep;
    // While the middle story is due, any scroll inside the range is pulled to exactly
    // kMiddleStopScroll and locked there, so the story plays against the same view from either
    // side.
    if (MiddleStopArmed() && InMiddleStop(m_nScrollX, true)) {
      m_nScrollX = kMiddleStopScroll;
      m_bCameraLocked = 1;
      StartMiddleStory();
    }
    m_nScrollX = std::min(m_nScrollX, kMaxScroll);
  }
  // The avatar goes no further right on the screen: the camera carries it.
  if (m_nAvatarX - m_nScrollX > kAvatarMaxScreenX) return false;

  const CSprite* guide = Sprite(m_nGuideSprite);
  const SpriteFrame& g = FrameOf(m_nGuideSprite, guide ? guide->m_nFrame : -1);
  // Stops the guide when the right edge of its frame reaches guideRightEnd. For example, with an
  // end of 2000, dx 10 and width 90, x goes no further than 1900.
  m_nGuideX = std::min(m_nGuideX + kWalkStep, w.guideRightEnd - g.dx - g.width);
  GuideTo(kGuideWalkRight);

  m_nAvatarX += kWalkStep;
  AvatarTo(kAvatarWalkRight);
  if (m_nAvatarX + before.dx + before.width > w.avatarRightEnd) {
    m_pWnd->m_nScreenMode = w.rightExitMode;
    return false;
  }
  QueueAvatarAnim(kAvatarWalkRight);
  return true;
}

// Mirrors WalkRight, with the guide stopping at 0. A locked camera skips the hold at the left edge
// as well, since the avatar would wait for a camera that cannot come.
bool CStoryScene::WalkLeft() {
  const WalkRules& w = m_data.walk;
  if (!m_bCameraLocked) {
    if (m_nAvatarX - m_nScrollX < w.cameraLeftX) {
      m_nScrollX -= kWalkStep;
      if (MiddleStopArmed() && InMiddleStop(m_nScrollX, false)) {
        m_nScrollX = kMiddleStopScroll;
        m_bCameraLocked = 1;
        StartMiddleStory();
      }
      m_nScrollX = std::max(m_nScrollX, 0);
    }
    // Near the screen's left edge the avatar waits for the camera.
    if (m_nAvatarX - m_nScrollX < w.holdLeftX && m_nScrollX > 0) {
      if (w.turnWhileHeld) AvatarTo(kAvatarStandLeft);
      return false;
    }
  }
  m_nGuideX = std::max(m_nGuideX - kWalkStep, 0);
  GuideTo(kGuideWalkLeft);
  m_nAvatarX -= kWalkStep;

  if (w.leftExitMode == 0) {
    // Nothing lies to the left: the avatar stops at the end.
    if (m_nAvatarX < 0) {
      m_nAvatarX = 0;
      AvatarTo(kAvatarStandLeft);
      return false;
    }
    AvatarTo(kAvatarWalkLeft);
    return true;
  }
  // The previous scene: taken once the guide has caught up at the end.
  if (m_nAvatarX <= 0) {
    m_nAvatarX = 0;
    AvatarTo(kAvatarStandLeft);
  } else {
    AvatarTo(kAvatarWalkLeft);
  }
  // The avatar waits at 0 while later steps bring the guide there too. Exit mode 1 then makes
  // Leave store the right-end position for the scene being entered.
  if (m_nAvatarX == 0 && m_nGuideX <= 0) {
    m_pWnd->m_nScreenMode = w.leftExitMode;
    m_menu.m_nState = 0;
    QueueAvatarAnim(kAvatarStandLeft);
    m_nExitMode = 1;
    return false;
  }
  if (m_nAvatarX > 0) QueueAvatarAnim(kAvatarWalkLeft);
  return true;
}

// The progress flag is set at the start of the story, so a visit that ends half-way through still
// saves it. A story already active is not disturbed.
void CStoryScene::StartMiddleStory() {
  if (m_bStoryActive) return;
  m_progress[size_t(MiddleStoryFlag())] = 1;
  m_nStoryId = MiddleStoryId();
  m_bStoryActive = 1;
  m_nStoryStep = 0;
  AutoWalkStart();
}

const StandPoint* CStoryScene::StandPointOf(int story) const {
  for (int i = 0; i < m_data.standPointCount; ++i) {
    if (m_data.standPoints[i].story == story) return &m_data.standPoints[i];
  }
  return nullptr;
}

// Fixes the walking directions once, at the start; the steps that follow use them to tell on which
// side of the stand point a figure has arrived. Without a stand point the flag stays on until
// AutoWalkStep clears it.
void CStoryScene::AutoWalkStart() {
  m_bAutoWalk = 1;
  const StandPoint* sp = StandPointOf(m_nStoryId);
  if (!sp) return;
  if (m_data.autoWalk == AutoWalkStyle::OneWay) {
    m_bAutoWalkAvatarLeft = m_nAvatarX > sp->avatarX;
    AvatarTo(m_bAutoWalkAvatarLeft ? kAvatarWalkLeft : kAvatarWalkRight);
    GuideTo(m_bAutoWalkAvatarLeft ? kGuideWalkLeft : kGuideWalkRight);
  } else {
    m_bAutoWalkAvatarLeft = m_nAvatarX > sp->avatarX;
    if (m_bAutoWalkAvatarLeft) {
      AvatarTo(kAvatarWalkLeft);
    } else if (m_nAvatarX != sp->avatarX) {
      AvatarTo(kAvatarWalkRight);
    }
    // A guide already at its point counts as walking left: its first step goes past and is set
    // back, so it arrives at once.
    m_bAutoWalkGuideLeft = !(m_nGuideX < sp->guideX);
    GuideTo(m_bAutoWalkGuideLeft ? kGuideWalkLeft : kGuideWalkRight);
  }
  m_avatar.m_nQueuedState = -1;
  m_guide.m_nQueuedState = -1;
}

// Moves the camera with an automatic walk. For the middle story it snaps to the stop and locks
// inside the range for its direction. The clamp comes last, so no step leaves the panorama.
void CStoryScene::CameraStep(int delta, const StandPoint& sp) {
  m_nScrollX += delta;
  if (sp.story == MiddleStoryId()) {
    const bool stop = delta > 0 ? m_nScrollX >= kMiddleWalkRightFirst && m_nScrollX <= kMiddleWalkRightLast
                                : m_nScrollX >= kMiddleWalkLeftFirst && m_nScrollX <= kMiddleWalkLeftLast;
    if (stop) {
      m_nScrollX = kMiddleStopScroll;
      m_bCameraLocked = 1;
    }
  }
  if (delta < 0 && sp.leftSnapsToRightEnd && m_nScrollX >= kRightEndSnapFrom) m_nScrollX = kMaxScroll;
  m_nScrollX = std::clamp(m_nScrollX, 0, kMaxScroll);
}

void CStoryScene::AutoWalkStep() {
  if (!m_bAutoWalk) return;
  const StandPoint* sp = StandPointOf(m_nStoryId);
  if (!sp) {
    // A story without stand points starts where the avatar stands.
    m_bAutoWalk = 0;
    return;
  }
  if (m_data.autoWalk == AutoWalkStyle::OneWay) {
    AutoWalkOneWay(*sp);
  } else {
    AutoWalkEachOwnWay(*sp);
  }
  // Exact equality works because both walkers are set onto the stand point once they reach or pass
  // it. With a step of 6 and a point at 100, a figure at 97 goes to 103 and is set back to 100.
  if (m_nAvatarX == sp->avatarX && m_nGuideX == sp->guideX) {
    if (sp->story == MiddleStoryId() && m_data.middleWalkEndsAtStop) m_nScrollX = kMiddleStopScroll;
    m_bAutoWalk = 0;
    m_avatar.m_nQueuedState = -1;
    m_guide.m_nQueuedState = -1;
  }
}

// Lets the guide and the avatar approach from different sides. The guide moves first because its
// arrival decides whether the camera may still follow. A figure that is already there steps past
// and is set back on each pass, and so waits for the other.
void CStoryScene::AutoWalkEachOwnWay(const StandPoint& sp) {
  bool guideArrived = false;
  if (m_bAutoWalkGuideLeft) {
    m_nGuideX -= kWalkStep;
    guideArrived = m_nGuideX <= sp.guideX;
  } else {
    m_nGuideX += kWalkStep;
    guideArrived = m_nGuideX >= sp.guideX;
  }
  if (guideArrived) {
    m_nGuideX = sp.guideX;
  } else {
    m_guide.m_nQueuedState = m_bAutoWalkGuideLeft ? kGuideWalkLeft : kGuideWalkRight;
  }

  if (!m_bAutoWalkAvatarLeft) {
    m_nAvatarX += kWalkStep;
    if (m_nAvatarX >= sp.avatarX) {
      m_nAvatarX = sp.avatarX;
      // With keepsStandingPose, an avatar in the left stand or in state 21 keeps that pose on
      // arrival; otherwise it turns to stand facing right.
      const bool standing = m_avatar.m_nState == kAvatarStandLeft || m_avatar.m_nState == 21;
      if (!(sp.keepsStandingPose && standing)) AvatarTo(kAvatarStandRight);
    } else {
      m_avatar.m_nQueuedState = kAvatarWalkRight;
      if (!guideArrived && !sp.cameraStaysRight) CameraStep(kWalkStep, sp);
    }
  } else {
    m_nAvatarX -= kWalkStep;
    if (m_nAvatarX <= sp.avatarX) {
      m_nAvatarX = sp.avatarX;
      AvatarTo(kAvatarStandLeft);
    } else {
      m_avatar.m_nQueuedState = kAvatarWalkLeft;
      if (!guideArrived && !sp.cameraStaysLeft) CameraStep(-kWalkStep, sp);
    }
  }
}

// Both figures take the direction worked out for the avatar. A guide already beyond its point is
// put there on the first step: walking left from 300 towards 400, it counts as arrived and is set
// to 400. The camera follows only while both are still on the way.
void CStoryScene::AutoWalkOneWay(const StandPoint& sp) {
  const bool left = m_bAutoWalkAvatarLeft != 0;
  const int step = left ? -kWalkStep : kWalkStep;
  m_nAvatarX += step;
  const bool avatarArrived = left ? m_nAvatarX <= sp.avatarX : m_nAvatarX >= sp.avatarX;
  if (avatarArrived) {
    m_nAvatarX = sp.avatarX;
    AvatarTo(left ? kAvatarStandLeft : kAvatarStandRight);
  } else {
    m_avatar.m_nQueuedState = left ? kAvatarWalkLeft : kAvatarWalkRight;
  }
  m_nGuideX += step;
  const bool guideArrived = left ? m_nGuideX <= sp.guideX : m_nGuideX >= sp.guideX;
  if (guideArrived) {
    m_nGuideX = sp.guideX;
    return;
  }
  m_guide.m_nQueuedState = left ? kGuideWalkLeft : kGuideWalkRight;
  const bool stays = left ? sp.cameraStaysLeft : sp.cameraStaysRight;
  if (!avatarArrived && !stays) CameraStep(step, sp);
}
