// The figures, their first-time stories and their retells: every story is
// a table of rows (story_rows.h) that this file hands to the interpreter,
// with the scene's sound manager, clock and actors as its stage.
#include <algorithm>

#include "scenes1/story_scene.h"
#include "shell/main_wnd.h"

namespace {

// Plays story tables against the scene: this adapter turns the interpreter's requests into sounds,
// poses and row actions. RunStory plays first-time stories and RunRetell the repeats, each keeping
// its place in m_nStoryStep between frames and waiting until the automatic walk is over. The rest
// moves the figures: a state picks a clip, DrawStoryFigure steps it, and at its end the scene's
// hook, the table of fixed successors, the queued state or a plain loop decides what follows, in
// that order.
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
  void Act(unsigned actions) override { scene_.OnRowActions(actions); }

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

// Returns 1 when the story is over. A story without a table counts as over, so RunStory clears it
// instead of waiting forever.
int CStoryScene::RunStoryStep(int storyId, uint32_t) {
  const StoryTable* table = FindStoryTable(m_data.stories, m_data.storyCount, storyId);
  if (!table) return 1;
  // The stage can be built anew on every call because it keeps no progress of its own.
  SceneStage stage(*this, storyId);
  return RunStoryRows(*table, m_nStoryStep, stage) ? 1 : 0;
}

// Lets the caller keep its own step counter, so a table can run without touching m_nStoryStep.
bool CStoryScene::RunRows(const StoryTable& table, int& step) {
  SceneStage stage(*this, table.story);
  return RunStoryRows(table, step, stage);
}

void CStoryScene::RunRetell(uint32_t) {
  if (!m_bRetellPending || m_bAutoWalk) return;
  const StoryTable* table = FindStoryTable(m_data.retells, m_data.retellCount, m_nStoryId);
  if (table) {
    SceneStage stage(*this, m_nStoryId);
    if (!RunStoryRows(*table, m_nStoryStep, stage)) return;
  }
  // Also reached at once when the story has no retell table. The panel clears m_bRetellPending, so
  // this happens once per retell.
  OpenQuestionPanel(m_nStoryId);
}

// The first call starts the pause, and a start of 0 means none is running. With a pause of 1000
// begun at 5000, a call at 6000 still returns FALSE and one at 6001 returns TRUE and resets it for
// the next pause.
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
  // Asking for the current state again must not restart its clip; SetFigureState is the way to
  // replay it.
  if (m_figures[size_t(figure)].anim.m_nState == state) return;
  SetFigureState(figure, state);
}

void CStoryScene::SetFigureState(int figure, int state) {
  if (figure < 0 || size_t(figure) >= m_figures.size()) return;
  m_figures[size_t(figure)].anim.m_nState = state;
  SetFigureAnim(figure);
}

// The sprite of the last clip found goes before the figure's default one. The index is not checked
// here, so it must be valid.
int CStoryScene::FigureSprite(int figure) const {
  const int own = m_figures[size_t(figure)].sprite;
  return own >= 0 ? own : m_data.figures[figure].sprite;
}

void CStoryScene::SetFigureAnim(int figure) {
  FigureRecord& rec = m_figures[size_t(figure)];
  CActorAnim& anim = rec.anim;
  const StoryFigure& fig = m_data.figures[figure];
  if (fig.clips) {
    const ActorClip* clip = FindClip(fig.clips, fig.clipCount, anim.m_nState);
    // Must come before FigureSprite is asked below, or the clip would be applied to the previous
    // sprite.
    if (clip) rec.sprite = clip->sprite;
    ApplyClip(anim, clip, Sprite(FigureSprite(figure)));
    return;
  }
  CSprite* sprite = Sprite(fig.sprite);
  const int last = sprite && !sprite->IsEmpty() ? sprite->m_nFrameCount - 1 : -1;
  // A figure without a clip table plays its whole sprite in every state: 12 frames give 0 to 11,
  // and an empty sprite gives -1.
  const ActorClip whole{anim.m_nState, fig.sprite, last >= 0 ? 0 : -1, last};
  ApplyClip(anim, &whole, sprite);
}

void CStoryScene::DrawStoryFigures(uint32_t now) {
  for (int i = 0; i < int(m_figures.size()); ++i) DrawStoryFigure(i, now);
}

// With draw false the figure is not painted but its clip still advances.
void CStoryScene::DrawStoryFigure(int figure, uint32_t now, bool draw) {
  if (figure < 0 || size_t(figure) >= m_figures.size()) return;
  FigureRecord& f = m_figures[size_t(figure)];
  const StoryFigure& fig = m_data.figures[figure];
  const int sprite = FigureSprite(figure);
  // The hot spot follows the sprite of the current clip.
  GetSpriteRect(&f.hotSpot, sprite, fig.worldX, fig.worldY);
  CSprite* s = Sprite(sprite);
  if (!s || s->IsEmpty() || f.anim.m_nFrame < 0) {
    // A figure that cannot be drawn still goes on to what is queued for it,
    // so that its story and sounds follow as they would.
    if (f.anim.m_nQueuedState >= 0 && f.anim.m_nQueuedState != f.anim.m_nState) {
      const int next = f.anim.m_nQueuedState;
      // Cleared before the change, so that the same state is not taken a second time.
      f.anim.m_nQueuedState = -1;
      SetFigureState(figure, next);
    }
    return;
  }
  if (draw && m_pBackBuffer) s->DrawFrame(m_pBackBuffer, f.anim.m_nFrame, fig.worldX - m_nScrollX, fig.worldY);
  if (now - s->m_dwLastStep <= uint32_t(std::max(1, s->m_nFrameDelay))) return;
  s->m_dwLastStep = now;
  // OnFigureClipEnd is asked first; when it returns true, the usual rules are skipped.
  if (++f.anim.m_nFrame > f.anim.m_nLoopLast && !OnFigureClipEnd(figure)) EndFigureClip(figure);
  s->m_nFrame = f.anim.m_nFrame;
}

// A fixed successor wins over a queued state, which stays queued until a clip without one ends.
void CStoryScene::EndFigureClip(int figure) {
  FigureRecord& f = m_figures[size_t(figure)];
  const StoryFigure& fig = m_data.figures[figure];
  for (int i = 0; i < fig.clipEndCount; ++i) {
    if (fig.clipEnds[i].state == f.anim.m_nState) {
      SetFigureState(figure, fig.clipEnds[i].next);
      return;
    }
  }
  if (f.anim.m_nQueuedState >= 0) {
    const int next = f.anim.m_nQueuedState;
    f.anim.m_nQueuedState = -1;
    SetFigureState(figure, next);
    return;
  }
  LoopFigureClip(figure);
}

void CStoryScene::LoopFigureClip(int figure) {
  CActorAnim& anim = m_figures[size_t(figure)].anim;
  anim.m_nFrame = anim.m_nLoopFirst;
}

// StartFigureStory sets progress flags when a story begins, so the game does not wait for the
// story's end.
bool CStoryScene::GameAvailable() const { return m_progress[size_t(MiddleStoryFlag())] != 0; }
