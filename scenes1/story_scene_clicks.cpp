// A press in the story, handed to the part of the scene that takes it
// (click_route.h gives the order), and the proximity triggers that start
// a figure's story when the avatar first comes near it.
#include "engine/direct_cursor.h"
#include "scenes1/story_scene.h"
#include "shell/main_wnd.h"

void CStoryScene::OnClick() {
  // A figure that has just been placed takes its first state now, and
  // waits a frame before the avatar can notice it.
  std::vector<bool> skipped(m_figures.size(), false);
  for (size_t i = 0; i < m_figures.size(); ++i) {
    if (m_figures[i].anim.m_nState != -1) continue;
    FigureTo(int(i), 0);
    skipped[i] = true;
  }
  MouseEvent event;
  if (m_pCursor && m_pCursor->PopMouseEvent(&event) && event.type == LeftDown) {
    const int before = m_bRetellPending ? m_nStoryId : -1;
    if (!HandlePress(event.x, event.y)) return;
    // A press that started a retell keeps that figure's trigger quiet.
    const int figure = FigureOfStory(m_nStoryId);
    if (m_bRetellPending && m_nStoryId != before && figure >= 0) skipped[size_t(figure)] = true;
  }
  RunProximityTriggers(skipped);
}

ClickFlags CStoryScene::ClickFlagsAt(int x, int y) const {
  ClickFlags f;
  f.retellPending = m_bRetellPending != 0;
  f.helpRunning = m_bHelpRequested != 0;
  f.questionPanel = m_bQuestionPanel != 0;
  f.menuOpen = m_menu.m_nState != MenuShut;
  f.guideQuestion = m_bGameOfferPending || m_bReplayPending;
  f.choicePanel = m_bChoicePanel != 0;
  f.onGuide = m_rcGuide.Contains(x, y);
  f.sceneBusy = m_bStoryActive || SceneSequenceRuns();
  return f;
}

bool CStoryScene::HandlePress(int x, int y) {
  if (OnScenePress(x, y)) return true;
  switch (TakerOf(ClickFlagsAt(x, y))) {
    case ClickTaker::Retell: {
      const int figure = FigureOfStory(m_nStoryId);
      if (figure < 0) return true;
      RECT frame;
      GetFrameScreenRect(&frame, m_figures[size_t(figure)].hotSpot, FigureSprite(figure));
      if (!frame.Contains(x, y)) return true;
      // Twice on the figure: no need to hear it all again.
      m_nQuestionStory = m_nStoryId;
      m_bRetellPending = 0;
      m_nStoryId = 0;
      if (!m_data.retellPressKeepsPoses) {
        AvatarTo(kAvatarStandRight);
        GuideTo(kGuideWalkRight);
      }
      OpenLesson(m_data.figures[figure].model);
      return false;
    }
    case ClickTaker::Help:
      StopHelp();
      return false;
    case ClickTaker::QuestionPanel: {
      const bool yes = kAnswerYesRect.Contains(x, y);
      if (!yes && !kAnswerNoRect.Contains(x, y)) return false;
      if (yes && Playing(kQuestionAsk)) {
        Remove(kQuestionAsk);
        AvatarTo(35);
      }
      Play(kAnswerEffect);
      m_bQuestionPanel = 0;
      const int figure = FigureOfStory(m_nQuestionStory);
      if (yes && figure >= 0) OpenLesson(m_data.figures[figure].model);
      return false;
    }
    case ClickTaker::Menu:
      OnStoryMenuClick(x, y);
      return true;
    case ClickTaker::GuideQuestion: {
      const bool yes = kGuideYesRect.Contains(x, y);
      if (yes || kGuideNoRect.Contains(x, y)) {
        m_bGameOfferPending = m_bReplayPending = 0;
        Play(kAnswerEffect);
        GuideTo(kGuideStand);
        m_bGuideYesHover = m_bGuideNoHover = 0;
        m_nGuideAnswer = yes ? 1 : 2;
        OnGuideAnswer(yes);
      }
      return true;
    }
    case ClickTaker::ChoicePanel: {
      int model = -1;
      for (int i = 0; i < m_data.choiceCount; ++i) {
        const ModelChoice& c = m_data.choices[i];
        if (RECT{c.left, c.top, c.right, c.bottom}.Contains(x, y)) model = c.model;
      }
      m_bChoicePanel = 0;
      Play(kAnswerEffect);
      m_bWalkBlocked = 0;
      if (model >= 0) OpenLesson(model);
      return true;
    }
    case ClickTaker::OpenMenu:
      OpenSceneMenu();
      return true;
    case ClickTaker::Figures:
      if (OnScenePress(x, y)) return false;
      break;
  }
  if (m_bStoryActive) return true;
  for (int i = 0; i < m_data.figureCount; ++i) {
    const StoryFigure& fig = m_data.figures[i];
    // Figures without a lesson of their own are no buttons.
    if (fig.story == kNoStory || fig.model < 0) continue;
    RECT frame;
    GetFrameScreenRect(&frame, m_figures[size_t(i)].hotSpot, FigureSprite(i));
    if (!frame.Contains(x, y)) continue;
    // A figure whose story has not been told yet waits for the avatar.
    if (!m_progress[size_t(fig.progressFlag)]) return false;
    m_bRetellPending = 1;
    m_nStoryId = fig.story;
    m_nStoryStep = 0;
    if (fig.retellAvatar >= 0) AvatarTo(fig.retellAvatar);
    if (fig.retellGuide >= 0) GuideTo(fig.retellGuide);
    if (fig.retellFigure >= 0) FigureTo(i, fig.retellFigure);
    AutoWalkStart();
    return true;
  }
  return true;
}

void CStoryScene::RunProximityTriggers(const std::vector<bool>& skipped) {
  for (int i = 0; i < m_data.figureCount; ++i) {
    if (m_bStoryActive || m_bRetellPending || (size_t(i) < skipped.size() && skipped[size_t(i)])) continue;
    const StoryFigure& fig = m_data.figures[i];
    if (fig.story == kNoStory) continue;
    FigureRecord& rec = m_figures[size_t(i)];
    const int left = rec.hotSpot.left;
    const bool inside = m_nAvatarX > left + fig.windowFrom && m_nAvatarX < left + fig.windowTo;
    if (inside && !m_progress[size_t(fig.progressFlag)]) StartFigureStory(i);
    if (inside) {
      if (fig.noticingState >= 0 && m_nStoryId != fig.story) FigureTo(i, fig.noticingState);
    } else if (rec.anim.m_nQueuedState == -1 && m_nStoryId != fig.story) {
      rec.anim.m_nQueuedState = fig.idleState;
    }
  }
}

void CStoryScene::StartFigureStory(int figure) {
  const StoryFigure& fig = m_data.figures[figure];
  m_progress[size_t(fig.progressFlag)] = 1;
  m_bStoryActive = 1;
  m_nStoryId = fig.story;
  m_nStoryStep = 0;
  AutoWalkStart();
}
