// The story machine: every frame the current state's step runs once, and
// its result picks the transition that says what happens next. Narration
// steps tell their chain line by line, each line with its poses.
#include <algorithm>

#include "engine/sprite.h"
#include "platform/clock.h"
#include "scenes2/scenes2_state.h"
#include "scenes2/second_series_scene.h"
#include "shell/main_wnd.h"

using namespace scene2;

int CSecondSeriesScene::StepIndexOf(int state) const {
  for (size_t i = 0; i < m_setup.stepCount; ++i) {
    if (m_setup.steps[i].state == state) return int(i);
  }
  return -1;
}

// A state without a row gives 0, which RunStoryMachine reads as still running, so no transition is
// taken.
int CSecondSeriesScene::RunStep(int state, int op) {
  const int index = StepIndexOf(state);
  if (index < 0) return 0;
  const StoryStepRow& row = m_setup.steps[index];
  return row.kind == StepKind::Question ? RunQuestionStep(row, op) : RunNarrationStep(row, op);
}

// The start operation runs before m_nStoryState changes, so hooks called from it still see the
// previous state there.
void CSecondSeriesScene::StartState(int state) {
  if (state != StateFree) RunStep(state, OpStart);
  m_nStoryState = state;
}

// An exact result wins wherever it stands in the table; the first kAnyResult row is only the
// fallback. With neither, the state stays and its step runs again next frame.
void CSecondSeriesScene::RunStoryMachine() {
  const int state = m_nStoryState;
  if (state <= StateFree) return;
  const int result = RunStep(state, OpFrame);
  if (!result) return;
  const Transition* any = nullptr;
  for (size_t i = 0; i < m_setup.transitionCount; ++i) {
    const Transition& t = m_setup.transitions[i];
    if (t.state != state) continue;
    if (t.result == result) return ApplyTransition(t, result);
    if (t.result == kAnyResult && !any) any = &t;
  }
  if (any) ApplyTransition(*any, result);
}

// Settles the finished step's poses, calls OnStepDone, then applies the effect. Effects that break
// go on to t.next; those that return choose the following state themselves, and t.next is not
// used.
void CSecondSeriesScene::ApplyTransition(const Transition& t, int result) {
  CMainWnd& wnd = *m_pMainWnd;
  const int index = StepIndexOf(t.state);
  if (index >= 0) {
    const StoryStepRow& row = m_setup.steps[index];
    // A negative frame leaves the walker's standing pose as it was.
    if (row.endStandFrame >= 0) {
      m_bStanding = 1;
      m_nStandFrame = row.endStandFrame;
    }
    // Kept in the scene because the lesson question that uses it is a later step than the story
    // that sets it.
    if (row.askPose.first >= 0) m_askPose = row.askPose;
  }
  OnStepDone(t.state);
  // Going to a lesson prepares the way back in the same frame.
  auto toLesson = [this](int model) {
    HandOverToLesson(model);
    if (m_saved.valid) {
      RestoreState();
    } else {
      m_nStoryState = StateFree;
    }
  };
  switch (t.effect) {
    case Effect::None:
      break;
    case Effect::SetProgress:
      Progress()[t.arg] = 1;
      break;
    case Effect::AskLesson:
      // Point states count from 1, so state 3 takes points[2].model. The id waits in the window
      // until LessonAsked reads it.
      if (t.state >= 1 && size_t(t.state) <= m_setup.pointCount) wnd.m_nLessonId = m_setup.points[t.state - 1].model;
      break;
    case Effect::HandOverToGame:
      HandOverToMiniGame();
      return;
    case Effect::WalkOff:
      m_nWalkOff = 1;
      break;
    case Effect::LessonOfAnswer:
      if (result >= OpFirstAnswer && result <= OpThirdAnswer && m_setup.finalModels) {
        // The result is the answer's operation code, so OpFirstAnswer picks model 0 and
        // OpThirdAnswer model 2.
        toLesson(m_setup.finalModels[result - OpFirstAnswer]);
      }
      return;
    case Effect::LessonAsked:
      toLesson(wnd.m_nLessonId);
      return;
    case Effect::RestoreOrWalkOff:
      // A saved place means the game was entered from the menu, so the walker goes back there;
      // otherwise the scripted walk-off begins.
      if (m_saved.valid) {
        RestoreState();
      } else {
        m_nStoryState = StateFree;
        m_nWalkOff = 1;
      }
      return;
  }
  StartState(t.next);
}

std::string CSecondSeriesScene::NarrationPath(const char* file) const { return m_setup.narrationFolder + file; }

// OpStart resets the step, OpFirstAnswer swaps the chain for its skip line, and OpFrame advances
// and draws it. The result is 1 only when both the lines and the figure are over.
int CSecondSeriesScene::RunNarrationStep(const StoryStepRow& row, int op) {
  StepProgress& p = StepOf(row.state);
  if (op == OpStart) {
    p = StepProgress();
    if (row.lineCount > 0) {
      // The pose counters are shared by all steps, so the first line's frames are set here rather
      // than continuing the previous step's pose.
      if (row.lines[0].walker.first >= 0) m_nWalkerAnimFrame = row.lines[0].walker.first;
      if (row.lines[0].guide.sprite != GuideSprite::None) m_nGuideAnimFrame = row.lines[0].guide.first;
    }
    m_nLastGuidePoseX = kBesideWalker;
    StartFigure(row.state);
    return 0;
  }
  const StoryLine* lines = p.skipped ? row.skipLine : row.lines;
  const size_t count = p.skipped ? 1 : row.lineCount;
  // Works once per run, and only for a step with a skip line. The chain's narrations are removed
  // first, and the skip line starts on the next OpFrame.
  if (op == OpFirstAnswer && row.skipLine && !p.skipped) {
    for (size_t i = 0; i < row.lineCount; ++i) {
      if (row.lines[i].narration) Sound().Remove(NarrationPath(row.lines[i].narration));
    }
    p.skipped = true;
    p.line = 0;
    p.lineStarted = false;
    return 0;
  }
  if (op != OpFrame) return 0;
  // Keeps the furthest stage reached, so a figure that reports running again cannot undo a pause
  // or an end already reached.
  p.figure = std::max(p.figure, RunFigure(row.state));
  const bool figureDone = p.figure >= FigureDone;
  // At most one line ends and the next begins in a frame.
  if (p.line < count && p.lineStarted) {
    const StoryLine& line = lines[p.line];
    // A line without narration is a pause and ends with the figure's part; a spoken line ends once
    // its sound is no longer playing.
    const bool ended = line.narration ? !Sound().IsPlaying(NarrationPath(line.narration)) : p.figure >= FigurePartOver;
    if (ended) {
      ++p.line;
      p.lineStarted = false;
    }
  }
  // The next line can start in the frame the last one ended, unless it must wait for the figure to
  // finish.
  if (p.line < count && !p.lineStarted && (!lines[p.line].afterFigure || figureDone)) {
    const StoryLine& line = lines[p.line];
    if (line.narration) {
      const std::string path = NarrationPath(line.narration);
      if (!Sound().IsPlaying(path)) Sound().Play(path, false, false);
    }
    p.lineStarted = true;
    if (line.cue) RunCue(row.state, line.cue);
  }
  if (count > 0) {
    const size_t shown = p.lineStarted || p.line == 0 ? std::min(p.line, count - 1) : p.line - 1;
    DrawLinePoses(lines[shown]);
  }
  return p.line >= count && figureDone ? 1 : 0;
}

void CSecondSeriesScene::DrawLinePoses(const StoryLine& line) {
  if (line.walker.first >= 0 && line.walker.inSceneForm) {
    AnimateSceneFormPose(line.walker.first, line.walker.last);
  } else if (line.walker.first >= 0) {
    // Pose rows include their last frame but the Animate functions stop before theirs, hence the +
    // 1.
    AnimateWalkerPose(line.walker.first, line.walker.last + 1, 200);
  }
  if (line.guide.sprite == GuideSprite::None) return;
  // kKeepPlace leaves the guide where an earlier line of this step put it.
  if (line.guide.worldX != kKeepPlace) m_nLastGuidePoseX = line.guide.worldX;
  const int x = m_nLastGuidePoseX;
  if (line.guide.sprite == GuideSprite::Guide) {
    AnimateGuidePose(line.guide.first, line.guide.last + 1, x, x != kBesideWalker);
  } else {
    AnimateSecondGuide(line.guide.first, line.guide.last + 1, x == kBesideWalker ? m_nWalkerX + kGuidePoseBesideX : x);
  }
}

void CSecondSeriesScene::AnimateWalkerPose(int first, int last, uint32_t intervalMs) {
  // A frame from another pose restarts at first, so a new line's pose shows at once. For 60..64,
  // last is 65: the step from 64 reaches 65 and wraps to 60.
  if (m_nWalkerAnimFrame < first || m_nWalkerAnimFrame >= last) m_nWalkerAnimFrame = first;
  DrawFrame(Sprite(m_setup.standingSprite), m_nWalkerAnimFrame, m_nWalkerX - m_nScrollX, m_nWalkerY);
  if (Tick(m_dwLastWalkerPoseStep, intervalMs) && ++m_nWalkerAnimFrame >= last) m_nWalkerAnimFrame = first;
}

void CSecondSeriesScene::AnimateGuidePose(int first, int last, int worldX, bool atX) {
  if (m_nGuideAnimFrame < first || m_nGuideAnimFrame >= last) m_nGuideAnimFrame = first;
  const int f = m_nGuideAnimFrame;
  // Frames 27..30 sit on the menu icon, a fixed screen place, so neither worldX nor the camera
  // moves them.
  if (f >= kGuideOnIconFirst && f <= kGuideOnIconLast) {
    DrawFrame(Shared(SpriteGuide), f, kMenuIconPlace.x, kMenuIconPlace.y);
  } else if (atX) {
    DrawFrame(Shared(SpriteGuide), f, worldX - m_nScrollX,
              m_setup.guidePoseY >= 0 ? m_setup.guidePoseY : m_nWalkerY - kGuideAboveY);
  } else {
    DrawFrame(Shared(SpriteGuide), f, m_nWalkerX - m_nScrollX + kGuidePoseBesideX, m_nWalkerY - kGuideAboveY);
  }
  if (Tick(m_dwLastGuidePoseStep, 100) && ++m_nGuideAnimFrame >= last) m_nGuideAnimFrame = first;
}

void CSecondSeriesScene::AnimateSecondGuide(int first, int last, int worldX) {
  // Shares its frame counter and clock with AnimateGuidePose, which works because a line shows
  // only one of the two guides.
  if (m_nGuideAnimFrame < first || m_nGuideAnimFrame >= last) m_nGuideAnimFrame = first;
  DrawFrame(Sprite(m_setup.secondGuideSprite), m_nGuideAnimFrame, worldX - m_nScrollX, kSecondGuideY);
  if (Tick(m_dwLastGuidePoseStep, 100) && ++m_nGuideAnimFrame >= last) m_nGuideAnimFrame = first;
}

void CSecondSeriesScene::SaveState() {
  m_saved.valid = 1;
  m_saved.scrollX = m_nScrollX;
  m_saved.walkerX = m_nWalkerX;
  // Saved as free walking with the menu closed, whatever was running, so a restore never lands in
  // the middle of a story.
  m_saved.storyState = StateFree;
  m_saved.facingRight = m_bFacingRight;
  m_saved.standing = m_bStanding;
  m_saved.standFrame = m_nStandFrame;
  m_saved.figureMode = -1;
  int mode = -1;
  SaveFigure(mode, m_saved.figureFrame);
  m_saved.menuState = MenuClosed;
}

void CSecondSeriesScene::RestoreState() {
  m_nScrollX = m_saved.scrollX;
  m_nWalkerX = m_saved.walkerX;
  m_nStoryState = m_saved.storyState;
  m_bFacingRight = m_saved.facingRight;
  m_bStanding = m_saved.standing;
  m_nStandFrame = m_saved.standFrame;
  RestoreFigure(m_saved.figureMode, m_saved.figureFrame);
  m_nMenuState = m_saved.menuState;
  // A snapshot serves once; later transitions then take their path without a saved place.
  m_saved.valid = 0;
}

void CSecondSeriesScene::HandOverToMiniGame() {
  CMainWnd& wnd = *m_pMainWnd;
  wnd.m_currentUser.resumeX = uint32_t(m_nWalkerX);
  wnd.m_currentUser.resumeY = uint16_t(m_nWalkerY);
  // The old outcome is cleared before the game is pushed, so it cannot be taken for the new
  // game's.
  wnd.m_bMiniGameOver = 0;
  wnd.m_bMiniGameWon = 0;
  wnd.PushSubMode(SubMiniGame);
  m_nMenuState = MenuClosed;
  m_nStoryState = StateFree;
}

void CSecondSeriesScene::HandOverToLesson(int model) {
  CMainWnd& wnd = *m_pMainWnd;
  // If the lesson cannot be pushed, the lesson id and the return flag stay untouched.
  if (!wnd.PushSubMode(SubLesson)) return;
  wnd.m_nLessonId = model;
  m_bReturnFromLesson = 1;
}
