// The question panel a retell ends with (Yes folds the figure's model),
// the choice panel between two or three models, and the guide's own
// yes/no question. Each speaks the answer under the pointer once.
#include "engine/direct_cursor.h"
#include "scenes1/story_scene.h"

namespace {

// Draws a looping sprite's current frame at (x, y) without its offsets,
// stepping it by its delay.
void DrawLooping(CSprite* s, plat::Surface* target, int x, int y, uint32_t now) {
  if (!s || s->IsEmpty() || !target) return;
  s->DrawFrame(target, s->m_nFrame, x, y, false);
  if (now - s->m_dwLastStep <= uint32_t(s->m_nFrameDelay > 0 ? s->m_nFrameDelay : 1)) return;
  s->m_dwLastStep = now;
  if (++s->m_nFrame >= s->m_nFrameCount) s->m_nFrame = 0;
}

}  // namespace

void CStoryScene::DrawPanels(uint32_t now) {
  DrawQuestionPanel(now);
  DrawChoicePanel();
}

void CStoryScene::OpenQuestionPanel(int story) {
  m_bQuestionPanel = 1;
  m_bYesHover = m_bNoHover = 0;
  Play(kQuestionAsk);
  Play(kPanelOpensEffect);
  AvatarTo(8);
  GuideTo(12);
  m_bRetellPending = 0;
  m_nQuestionStory = story;
  m_nStoryId = 0;
}

void CStoryScene::DrawQuestionPanel(uint32_t now) {
  if (!m_bQuestionPanel) return;
  if (CSprite* s = Sprite(m_panel.question); s && m_pBackBuffer) {
    s->DrawFrame(m_pBackBuffer, 0, kPanelOrigin.x, kPanelOrigin.y);
  }
  DrawLooping(Sprite(m_panel.yes), m_pBackBuffer, kAnswerYesRect.left, kAnswerYesRect.top, now);
  DrawLooping(Sprite(m_panel.no), m_pBackBuffer, kAnswerNoRect.left, kAnswerNoRect.top, now);
  if (Playing(kQuestionAsk)) return;
  AvatarTo(35);
  SpeakAnswerUnderPointer({kAnswerYesRect, kQuestionYes, &m_bYesHover}, {kAnswerNoRect, kQuestionNo, &m_bNoHover});
}

void CStoryScene::OpenChoicePanel() {
  m_bChoicePanel = 1;
  m_nChoiceHover = 0;
  m_bWalkBlocked = 1;
  Play(kPanelOpensEffect);
}

void CStoryScene::DrawChoicePanel() {
  if (!m_bChoicePanel) return;
  const SpriteFrame& plain = FrameOf(m_panel.choice, 0);
  if (CSprite* s = Sprite(m_panel.choice); s && m_pBackBuffer) {
    s->DrawFrame(m_pBackBuffer, 0, kPanelOrigin.x, kPanelOrigin.y);
  }
  if (m_nChoiceHover >= 1 && m_nChoiceHover <= m_data.choiceCount) {
    // The lit choice comes from frame 1, at the same place in the panel.
    const ModelChoice& c = m_data.choices[m_nChoiceHover - 1];
    DrawPiece(m_panel.choice, 1, c.left - kPanelOrigin.x - plain.dx, c.top - kPanelOrigin.y - plain.dy,
              c.right - c.left, c.bottom - c.top, c.left, c.top);
  }
  int x, y;
  ReadCursor(&x, &y);
  int under = 0;
  for (int i = 0; i < m_data.choiceCount; ++i) {
    const ModelChoice& c = m_data.choices[i];
    if (RECT{c.left, c.top, c.right, c.bottom}.Contains(x, y)) under = i + 1;
  }
  const bool speaking = Playing(kQuestionYes) || Playing(kQuestionNo);
  if (under && m_nChoiceHover != under) {
    if (speaking) return;
    Play(kQuestionYes);
    m_nChoiceHover = under;
    Play(kChoiceEnterEffect);
  } else if (!under && m_nChoiceHover >= 1 && m_nChoiceHover <= m_data.choiceCount) {
    if (speaking) return;
    m_nChoiceHover = m_data.choiceCount + 1;
    Play(kQuestionNo);
  }
}

void CStoryScene::DrawGuideQuestion(uint32_t now) {
  if (!m_bGameOfferPending && !m_bReplayPending) return;
  DrawLooping(Sprite(m_panel.guideYes), m_pBackBuffer, kGuideYesRect.left, kGuideYesRect.top, now);
  DrawLooping(Sprite(m_panel.guideNo), m_pBackBuffer, kGuideNoRect.left, kGuideNoRect.top, now);
  const char* ask = m_bReplayPending ? kReplayAsk : m_data.guideOfferNarration;
  const char* yes = m_bReplayPending ? kReplayYes : kGuideAskYes;
  const char* no = m_bReplayPending ? kReplayNo : kGuideAskNo;
  if (ask && Playing(ask)) return;
  SpeakAnswerUnderPointer({kGuideYesRect, yes, &m_bGuideYesHover}, {kGuideNoRect, no, &m_bGuideNoHover});
}

void CStoryScene::SpeakAnswerUnderPointer(const SpokenAnswer& yes, const SpokenAnswer& no) {
  // One answer speaks at a time, and each only once while the pointer stays.
  if (Playing(yes.sound) || Playing(no.sound)) return;
  int x, y;
  ReadCursor(&x, &y);
  for (const SpokenAnswer* a : {&yes, &no}) {
    if (!a->area.Contains(x, y)) continue;
    if (!*a->hover) {
      *yes.hover = *no.hover = 0;
      *a->hover = 1;
      Play(a->sound);
    }
    return;
  }
  *yes.hover = *no.hover = 0;
}
