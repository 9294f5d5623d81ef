// The question steps: a question is asked, its panel waits for a click in
// an answer area, and once the question has been asked the answer under
// the pointer speaks its word (the final choice after a rest of 500 ms).
#include "engine/sprite.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "scenes2/scenes2_state.h"
#include "scenes2/second_series_scene.h"
#include "shell/main_wnd.h"

using namespace scene2;

namespace {

// Game and replay questions have neither an opening sound nor an answered sound; their narration
// starts by itself.
bool HasOpeningEffects(QuestionKind kind) { return kind == QuestionLesson || kind == QuestionFinal; }

}  // namespace

const std::string& CSecondSeriesScene::QuestionNarration(const StoryStepRow& row) const {
  switch (row.question) {
    case QuestionGame:
      return m_setup.gameQuestion;
    case QuestionReplay:
      return m_setup.replayQuestion;
    case QuestionLesson:
      return m_setup.lessonQuestion;
    default:
      return m_setup.finalQuestion;
  }
}

// One entry point serves the step's start, its frames, its phase query and its answers. The phase
// goes from 0 (nothing played yet) to 1 (narration playing), 2 (narration over) and 3 (answered).
// A frame returns 0 while the question is open and afterwards the answer's own number, 3 to 6, the
// form in which Transition::result holds it.
int CSecondSeriesScene::RunQuestionStep(const StoryStepRow& row, int op) {
  StepProgress& p = StepOf(row.state);
  const std::string& narration = QuestionNarration(row);
  if (op == OpStart) {
    // Clears what an earlier run left behind: a kept answer would end the step on its first frame.
    p = StepProgress();
    m_bHoverChoice.fill(0);
    TheScenes2State().finalHoverArea = -1;
    if (row.lineCount > 0) {
      if (row.lines[0].walker.first >= 0) m_nWalkerAnimFrame = row.lines[0].walker.first;
      if (row.lines[0].guide.sprite != GuideSprite::None) m_nGuideAnimFrame = row.lines[0].guide.first;
    }
    if (row.question == QuestionLesson) {
      m_bStanding = 1;
      m_nStandFrame = m_askPose.first;
    }
    m_nLastGuidePoseX = kBesideWalker;
    StartFigure(row.state);
    return 0;
  }
  if (op == OpPhase) return p.phase;
  if (op >= OpFirstAnswer && op <= OpOtherAnswer) {
    // An answer is taken in every phase and silences the question.
    p.answer = op;
    p.phase = 3;
    Sound().Remove(narration);
    OnAnswer(row.state, op);
    return 0;
  }
  if (op != OpFrame) return 0;
  RunFigure(row.state);
  DrawQuestionPanel(row);
  // Phase 0 counts as asking, so the first frame already shows the asking pose although the
  // narration is started further down.
  const bool asking = p.phase <= 1;
  if (row.lineCount > 0) {
    StoryLine pose = row.lines[0];
    if (!asking && row.walkerAfterQuestion.first >= 0) pose.walker = row.walkerAfterQuestion;
    DrawLinePoses(pose);
  }
  if (row.question == QuestionLesson) {
    // The walker is drawn by the frame; while the question is asked it
    // wonders through its pose range, then rests on the range's first frame.
    if (!asking) {
      m_nStandFrame = m_askPose.first;
    } else if (Tick(m_dwLastAskPoseStep, 200)) {
      // Runs through the inclusive range and wraps: with 4 to 6 the frames are 4, 5, 6, 4. A frame
      // left outside the range by another pose re-enters at the first.
      m_nStandFrame =
          m_nStandFrame < m_askPose.first || m_nStandFrame >= m_askPose.last ? m_askPose.first : m_nStandFrame + 1;
    }
  }
  // Tested after the drawing, so the frame that reports the answer still shows the panel, and
  // before the phase code, so an answered question starts no narration.
  if (p.answer) {
    if (HasOpeningEffects(row.question)) Sound().Play(m_setup.questionAnswered, false, false);
    return p.answer;
  }
  // The opening effect is let go of once it has been heard.
  if (p.openingPlayed && !Sound().IsPlaying(m_setup.questionOpens)) {
    Sound().Remove(m_setup.questionOpens);
    p.openingPlayed = false;
  }
  if (p.phase == 0) {
    if (HasOpeningEffects(row.question) && !Sound().IsPlaying(m_setup.questionOpens)) {
      Sound().Play(m_setup.questionOpens, false, false);
      p.openingPlayed = true;
    }
    if (!Sound().IsPlaying(narration)) Sound().Play(narration, false, false);
    p.phase = 1;
  } else if (p.phase == 1 && !Sound().IsPlaying(narration)) {
    p.phase = 2;
  }
  return 0;
}

void CSecondSeriesScene::DrawQuestionPanel(const StoryStepRow& row) {
  // The frame number and step time live in the sprite, so the animation carries on from one call
  // to the next.
  auto stepping = [this](CSprite* sprite, int x, int y) {
    if (!sprite || sprite->IsEmpty()) return;
    if (sprite->m_nFrame < 0 || sprite->m_nFrame >= sprite->m_nFrameCount) sprite->m_nFrame = 0;
    DrawFrame(sprite, sprite->m_nFrame, x, y, false, true);
    if (Tick(sprite->m_dwLastStep, 200)) sprite->m_nFrame = (sprite->m_nFrame + 1) % sprite->m_nFrameCount;
  };
  switch (row.question) {
    case QuestionGame:
    case QuestionReplay: {
      // The table that places the buttons here also gives SpeakHoveredAnswer its hit areas, so a
      // changed rectangle moves both.
      const YesNoQuestion& q = kYesNoQuestions[row.question];
      DrawFrame(Sprite(m_setup.questionPanelSprite), kQuestionPanelFrame, 0, 0);
      stepping(Shared(SpriteYYes), q.yes.left, q.yes.top);
      stepping(Shared(SpriteYNo), q.no.left, q.no.top);
      break;
    }
    case QuestionLesson: {
      const YesNoQuestion& q = kYesNoQuestions[QuestionLesson];
      DrawFrame(Shared(SpriteWant), 0, 0, 0);
      stepping(Shared(SpriteWYes), q.yes.left, q.yes.top);
      stepping(Shared(SpriteWNo), q.no.left, q.no.top);
      break;
    }
    default: {
      CSprite* panel = Shared(m_setup.finalPanelSprite);
      DrawFrame(panel, 0, m_setup.finalPanelPlace.x, m_setup.finalPanelPlace.y);
      if (!panel || panel->m_nFrameCount < 2) break;
      if (!panel->IsFrameLoaded(1)) panel->LoadFrame(1);
      const SpriteFrame& lit = panel->Frame(1);
      for (int i = 0; i < m_setup.finalChoiceCount; ++i) {
        if (!m_bHoverChoice[size_t(i)]) continue;
        const PanelPart& part = m_setup.finalHighlights[i];
        // Only the hovered part is cut from frame 1. StripColumn(1) shifts the source to that
        // frame within the sprite's surface; the target uses part.place without adding the panel's
        // own place.
        BlitClipped(BackBuffer(), lit.dx + part.place.x, lit.dy + part.place.y, part.source.right, part.source.bottom,
                    panel->m_pSurface.get(), panel->StripColumn(1) + part.source.left, part.source.top,
                    part.source.right, part.source.bottom, TRUE);
      }
      break;
    }
  }
}

// Each word is spoken once per visit to its area. Resting on yes says it once and sets latch[0];
// moving to no speaks, sets latch[1] and clears latch[0], so going back to yes speaks again.
void CSecondSeriesScene::SpeakHoveredAnswer(int x, int y) {
  if (RunStep(m_nStoryState, OpPhase) < 2) return;
  const int index = StepIndexOf(m_nStoryState);
  const QuestionKind kind = m_setup.steps[index].question;
  const YesNoQuestion& q = kYesNoQuestions[kind];
  int* latch = m_bSpoke[kind];
  auto speak = [&](int which) {
    const std::string& word = m_setup.answerWord[kind][which];
    if (Sound().IsPlaying(word) || latch[which]) return;
    if (!Sound().IsPlaying(m_setup.answerClick)) Sound().Play(m_setup.answerClick, false, false);
    Sound().Play(word, false, false);
    latch[which] = 1;
    latch[1 - which] = 0;
  };
  if (q.yes.Contains(x, y)) {
    speak(0);
  } else if (q.no.Contains(x, y)) {
    speak(1);
  } else {
    latch[0] = latch[1] = 0;
  }
}

// Areas are numbered 0 to finalChoiceCount - 1 for the choices, finalChoiceCount for the panel
// area and -1 for neither.
void CSecondSeriesScene::SpeakHoveredFinalChoice(int x, int y) {
  if (RunStep(m_nStoryState, OpPhase) < 2) return;
  const int panelArea = m_setup.finalChoiceCount;
  int area = -1;
  // The lowest index wins where areas overlap, and the panel counts only when no choice was hit.
  for (int i = 0; i < panelArea && area < 0; ++i) {
    if (m_setup.finalHoverAreas[i].Contains(x, y)) area = i;
  }
  if (area < 0 && m_setup.finalPanelArea.Contains(x, y)) area = panelArea;
  m_bHoverChoice.fill(0);
  if (area >= 0 && area < panelArea) m_bHoverChoice[size_t(area)] = 1;
  int* latch = m_bSpoke[QuestionLesson];  // the lesson and final questions share one pair
  Scenes2State& g = TheScenes2State();
  const uint32_t now = plat::TimeGetTime();
  // A change of area restarts the wait. Going from one choice to another keeps latch[0], so the
  // model word is not repeated; entering the panel area or leaving all areas re-arms it.
  if (area != g.finalHoverArea) {
    if (area < 0) {
      latch[0] = latch[1] = 0;
    } else if (area < panelArea) {
      latch[1] = 0;
    } else {
      latch[0] = 0;
    }
    g.finalHoverArea = area;
    g.finalHoverSince = now;
  }
  if (area < 0 || plat::ElapsedMs(now, g.finalHoverSince) <= uint32_t(kDwellMs)) return;
  // Returning without setting a latch lets a later call speak the panel word once the model word
  // has ended.
  if (Sound().IsPlaying(m_setup.finalModelWord)) return;
  const int which = area < panelArea ? 0 : 1;
  if (latch[which]) return;
  Sound().Play(which == 0 ? m_setup.finalModelWord : m_setup.finalPanelWord, false, false);
  latch[which] = 1;
}
