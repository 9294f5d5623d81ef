// The farmyard's four figures: their clips and the ends of their clips,
// the dog's way of noticing the child, and what some rows of their stories
// and retells do besides narrate and pose.
#include "scenes1/hawk_scene.h"

bool CHawkScene::OnFigureClipEnd(int figure) {
  CActorAnim& anim = m_figures[size_t(figure)].anim;
  if (figure == kHawkPeacockFigure && anim.m_nState == kHawkPeacockShowState - 1) {
    // Its display starts the rustle.
    EndFigureClip(figure);
    if (anim.m_nState == kHawkPeacockShowState) Play(kHawkPeacockRustle, TRUE);
    return true;
  }
  if (figure != kHawkDogFigure) return false;
  if (anim.m_nState == kHawkDogTalkState && m_bFigure5Talking) {
    anim.m_nFrame = anim.m_nLoopFirst;
    return true;
  }
  if (anim.m_nState == kHawkDogHoldState && anim.m_nQueuedState < 0) {
    anim.m_nFrame = anim.m_nLoopLast;
    return true;
  }
  return false;
}

void CHawkScene::RunProximityTriggers(const std::vector<bool>& skipped) {
  const bool storyRan = m_bStoryActive || m_bRetellPending;
  CStoryScene::RunProximityTriggers(skipped);
  // The dog looks up at the child in its window, and while its story runs,
  // unless it is busy barking or sitting.
  const int dog = kHawkDogFigure;
  const StoryFigure& fig = kHawkFigures[dog];
  FigureRecord& rec = m_figures[size_t(dog)];
  const int state = rec.anim.m_nState;
  const int left = rec.hotSpot.left;
  const bool inside = m_nAvatarX > left + fig.windowFrom && m_nAvatarX < left + fig.windowTo;
  const bool skip = size_t(dog) < skipped.size() && skipped[size_t(dog)];
  if (!storyRan && !skip && inside && m_nStoryId != fig.story && state != 1 && state != 2 && state != 3 && state != 5) {
    FigureTo(dog, 1);
  }
  if (m_bStoryActive && m_nStoryId == fig.story && state != 1 && state != 5) FigureTo(dog, 1);

  // The goose in the middle of the yard is noticed too, while walking is free.
  // A goose that could not be drawn has no place to be noticed at.
  const bool markerShown = m_rcMarker.right > m_rcMarker.left;
  if (m_bMiddleArmed && markerShown && !m_bWalkBlocked && !m_bStoryActive && !m_bRetellPending) {
    const int r = m_rcMarker.left;
    if (m_nAvatarX > r + kHawkMarkerWindowFrom && m_nAvatarX < r + kHawkMarkerWindowTo) StartMiddleStory();
  }
}

int CHawkScene::RunStoryStep(int storyId, uint32_t now) {
  const int row = m_nStoryStep;
  const int done = CStoryScene::RunStoryStep(storyId, now);
  if (m_nStoryStep != row) StoryRowRan(storyId, row);
  return done;
}

void CHawkScene::StoryRowRan(int story, int row) {
  if (story != kHawkMiddleStory) return;
  if (row == 0) m_bWalkBlocked = 1;
  if (row == kHawkMiddleLastRow) {
    m_bMiddleArmed = 0;
    m_nStoryStep = 0;
    StartBirdFlight();
  }
}

void CHawkScene::RunRetell(uint32_t now) {
  const int story = m_nStoryId;
  const int row = m_nStoryStep;
  const bool pending = m_bRetellPending != 0;
  CStoryScene::RunRetell(now);
  if (pending && m_nStoryStep != row) RetellRowRan(story, row);
}

void CHawkScene::RetellRowRan(int story, int row) {
  if (story != 5) return;
  CActorAnim& dog = m_figures[size_t(kHawkDogFigure)].anim;
  switch (row) {
    case 1:
      m_bFigure5Talking = 1;
      break;
    case 2:
      m_bFigure5Talking = 0;
      break;
    case 3:
      m_bFigure5Talking = 0;
      dog.m_nQueuedState = -1;
      FigureTo(kHawkDogFigure, 1);
      break;
    default:
      break;
  }
}
