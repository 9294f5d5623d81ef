// The figures, their first-time stories and their retells: every story is
// a table of rows (story_rows.h) that this file hands to the interpreter,
// with the scene's sound manager, clock and actors as its stage.
#include <algorithm>

#include "scenes1/story_scene.h"
#include "shell/main_wnd.h"

namespace {

class SceneStage final : public StoryStage {
 public:
  SceneStage(CStoryScene& scene, int story) : scene_(scene), figure_(scene.FigureOfStory(story)) {}
  bool IsPlaying(const char* path) override { return scene_.Playing(path); }
  void Play(const char* path) override { scene_.Play(path); }
  void Remove(const char* path) override { scene_.Remove(path); }
  bool PauseElapsed() override { return scene_.PauseElapsed() != 0; }
  void Pose(int avatar, int guide, int figureState) override {
    if (avatar != kKeepPose) scene_.AvatarTo(avatar);
    if (guide != kKeepPose) scene_.GuideTo(guide);
    if (figureState != kKeepPose && figure_ >= 0) scene_.FigureTo(figure_, figureState);
  }

 private:
  CStoryScene& scene_;
  int figure_;
};

}  // namespace

void CStoryScene::RunStory(uint32_t now) {
  if (!m_bStoryActive || m_bAutoWalk) return;
  if (m_nStoryId == MiddleStoryId()) m_bCameraLocked = 0;
  if (RunStoryStep(m_nStoryId, now)) {
    m_bStoryActive = 0;
    m_nStoryId = 0;
  }
}

int CStoryScene::RunStoryStep(int storyId, uint32_t) {
  const StoryTable* table = FindStoryTable(m_data.stories, m_data.storyCount, storyId);
  if (!table) return 1;
  SceneStage stage(*this, storyId);
  return RunStoryRows(*table, m_nStoryStep, stage) ? 1 : 0;
}

void CStoryScene::RunRetell(uint32_t) {
  if (!m_bRetellPending || m_bAutoWalk) return;
  const StoryTable* table = FindStoryTable(m_data.retells, m_data.retellCount, m_nStoryId);
  if (table) {
    SceneStage stage(*this, m_nStoryId);
    if (!RunStoryRows(*table, m_nStoryStep, stage)) return;
  }
  OpenQuestionPanel(m_nStoryId);
}

BOOL CStoryScene::PauseElapsed() {
  if (m_dwPauseStart == 0) {
    m_dwPauseStart = m_dwNow;
    return FALSE;
  }
  if (m_dwNow - m_dwPauseStart > uint32_t(kStoryPauseMs)) {
    m_dwPauseStart = 0;
    return TRUE;
  }
  return FALSE;
}

int CStoryScene::FigureOfStory(int story) const {
  for (int i = 0; i < m_data.figureCount; ++i) {
    if (m_data.figures[i].story == story) return i;
  }
  return -1;
}

void CStoryScene::FigureTo(int figure, int state) {
  if (figure < 0 || size_t(figure) >= m_figures.size()) return;
  if (m_figures[size_t(figure)].anim.m_nState == state) return;
  m_figures[size_t(figure)].anim.m_nState = state;
  SetFigureAnim(figure);
}

void CStoryScene::SetFigureAnim(int figure) {
  CActorAnim& anim = m_figures[size_t(figure)].anim;
  CSprite* sprite = Sprite(m_data.figures[figure].sprite);
  const int last = sprite && !sprite->IsEmpty() ? sprite->m_nFrameCount - 1 : -1;
  const ActorClip whole{anim.m_nState, m_data.figures[figure].sprite, last >= 0 ? 0 : -1, last};
  ApplyClip(anim, &whole, sprite);
}

void CStoryScene::DrawStoryFigures(uint32_t now) {
  for (size_t i = 0; i < m_figures.size(); ++i) {
    FigureRecord& f = m_figures[i];
    CSprite* s = Sprite(m_data.figures[i].sprite);
    if (!s || s->IsEmpty() || !m_pBackBuffer || f.anim.m_nFrame < 0) continue;
    s->DrawFrame(m_pBackBuffer, f.anim.m_nFrame, f.hotSpot.left - m_nScrollX, f.hotSpot.top);
    if (now - s->m_dwLastStep <= uint32_t(std::max(1, s->m_nFrameDelay))) continue;
    s->m_dwLastStep = now;
    if (++f.anim.m_nFrame > f.anim.m_nLoopLast) {
      if (OnFigureClipEnd(int(i))) {
        // the scene's own rule has set the figure's next frames
      } else if (f.anim.m_nQueuedState >= 0) {
        f.anim.m_nState = f.anim.m_nQueuedState;
        f.anim.m_nQueuedState = -1;
        SetFigureAnim(int(i));
      } else {
        f.anim.m_nFrame = f.anim.m_nLoopFirst;
      }
    }
    s->m_nFrame = f.anim.m_nFrame;
  }
}

bool CStoryScene::GameAvailable() const { return m_progress[size_t(MiddleStoryFlag())] != 0; }
