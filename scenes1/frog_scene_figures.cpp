// The pond's figures: the pang, the cat and the mouse with their clips,
// clip ends and sounds, the figure of the visit's game, the child's
// animal in the story, and the two foreground layers that pass by a
// little faster than the panorama.
#include <algorithm>
#include <initializer_list>

#include "scenes1/frog_scene.h"

namespace {

// Keeps a clip array together with its length, so that tables of different lengths can stand in
// one list.
struct ClipTable {
  const FigureClip* clips;
  int count;
};

// Takes the array by reference, which lets the compiler supply the length N.
template <int N>
constexpr ClipTable Table(const FigureClip (&clips)[N]) {
  return {clips, N};
}

// Indexed by figure number, so the order here has to agree with kFrogPangFigure, kFrogCatFigure
// and kFrogMouseFigure.
const ClipTable kFigureTables[] = {Table(kPangClips), Table(kCatClips), Table(kMouseClips)};

const FigureClip* FindFigureClip(const ClipTable& t, int state) {
  for (int i = 0; i < t.count; ++i) {
    if (t.clips[i].state == state) return &t.clips[i];
  }
  return nullptr;
}

}  // namespace

// Starts the clip for the state already stored in the figure, so callers set m_nState first. A
// state without a clip gives frame -1, and DrawFigures passes over the figure until it gets
// another state.
void CFrogScene::SetFigureAnim(int figure) {
  if (figure < 0 || figure >= int(m_figures.size())) return;
  CActorAnim& anim = m_figures[size_t(figure)].anim;
  const FigureClip* clip = FindFigureClip(kFigureTables[figure], anim.m_nState);
  anim.m_nLoopFirst = anim.m_nFrame = clip ? clip->first : -1;
  anim.m_nLoopLast = clip ? clip->last : -1;
  // The cat's clips are spread over several sprites. The current one is kept here for both drawing
  // and the hot spot, and it stays as it was when no clip is found.
  if (figure == kFrogCatFigure && clip) m_nCatSprite = clip->sprite;
}

void CFrogScene::DrawAmbient(uint32_t) {
  {
    // A round may have ended outside a game frame (the menu, a test).
    std::lock_guard<std::mutex> lock(m_gameLock);
    // The copy the timer thread reads may only be written under the lock. The inner block gives
    // the lock up before the result sequence runs.
    PublishTimerView();
  }
  // The spoken result of a round comes first in a story frame.
  RunGameResult();
}

// Matches the sounds to the states and frames of the pang, the cat and the mouse. DrawFigures
// calls it before any of them steps, so it sees the frames about to be drawn.
void CFrogScene::FigureSounds() {
  const int pang = m_figures[kFrogPangFigure].anim.m_nState;
  const bool pangNear = m_nScrollX < kPangSoundScrollBelow;
  struct StateSound {
    const char* sound;
    bool loop;
  };
  const StateSound pangSounds[] = {{kPangRestSound, true}, {kPangWaveSound, false}, {kPangClickSound, false}};
  if (pang >= 0 && pang <= 2) {
    // The table is indexed by the pang's state, 0 to 2; the sounds of the two other states are
    // stopped.
    for (int i = 0; i < 3; ++i) {
      if (i != pang && Playing(pangSounds[i].sound)) Remove(pangSounds[i].sound);
    }
    const StateSound& own = pangSounds[pang];
    if (!pangNear) {
      // Out of range only the looping rest sound has to be stopped, since the other two run out by
      // themselves. In range, a sound that has ended starts again for as long as its state lasts.
      if (pang == 0 && Playing(own.sound)) Remove(own.sound);
    } else if (!Playing(own.sound)) {
      Play(own.sound, own.loop ? TRUE : FALSE);
    }
  }
  if (m_nScrollX < kCatSoundScrollFrom) return;
  // The cat and the mouse only while they are in sight; each clip's own
  // sound starts again on its first frame.
  auto restartOnFirstFrame = [&](const CActorAnim& a, const char* own, std::initializer_list<const char*> others) {
    // The other sounds of the animal are stopped on every pass, but its own is restarted only on
    // the clip's first frame, which keeps sound and clip together at each loop.
    for (const char* o : others) {
      if (Playing(o)) Remove(o);
    }
    if (a.m_nFrame == a.m_nLoopFirst) {
      if (Playing(own)) Remove(own);
      Play(own);
    }
  };
  const CActorAnim& cat = m_figures[kFrogCatFigure].anim;
  if (cat.m_nState == 0) restartOnFirstFrame(cat, kCatRestSound, {kCatPurrSound, kCatTalkSound});
  if (cat.m_nState == 5) restartOnFirstFrame(cat, kCatTalkSound, {kCatPurrSound, kCatRestSound});
  if (cat.m_nState == 4 || cat.m_nState == 6) restartOnFirstFrame(cat, kCatPurrSound, {kCatRestSound, kCatTalkSound});
  const CActorAnim& mouse = m_figures[kFrogMouseFigure].anim;
  if (mouse.m_nState == 0) restartOnFirstFrame(mouse, kMouseRunSound, {kMouseSitSound, kMouseTalkSound});
  if (mouse.m_nState == 3 || mouse.m_nState == 5)
    restartOnFirstFrame(mouse, kMouseSitSound, {kMouseRunSound, kMouseTalkSound});
  if (mouse.m_nState == 4) restartOnFirstFrame(mouse, kMouseTalkSound, {kMouseSitSound, kMouseRunSound});
}

void CFrogScene::DrawFigures(uint32_t now) {
  // Placed again every frame: the pang, the cat by its current sprite, the mouse.
  GetSpriteRect(&m_figures[kFrogPangFigure].hotSpot, kFrogPangSprite, kFrogFigures[kFrogPangFigure].worldX,
                kFrogFigures[kFrogPangFigure].worldY);
  GetSpriteRect(&m_figures[kFrogCatFigure].hotSpot, m_nCatSprite, kFrogFigures[kFrogCatFigure].worldX,
                kFrogFigures[kFrogCatFigure].worldY);
  GetSpriteRect(&m_figures[kFrogMouseFigure].hotSpot, kFrogMouseSprite, kFrogFigures[kFrogMouseFigure].worldX,
                kFrogFigures[kFrogMouseFigure].worldY);
  FigureSounds();
  // Drawn from back to front. -1 stands for the game's figure and -2 for the child's animal; being
  // negative, they can't be mistaken for an index into m_figures.
  const int order[] = {kFrogPangFigure, -1, -2, kFrogCatFigure, kFrogMouseFigure};
  for (int which : order) {
    if (which == -1) {
      DrawGameFigure(now);
      continue;
    }
    if (which == -2) {
      DrawAvatarAnimal(now);
      continue;
    }
    FigureRecord& fig = m_figures[size_t(which)];
    const int sprite = which == kFrogCatFigure ? m_nCatSprite : kFrogFigures[which].sprite;
    CSprite* s = Sprite(sprite);
    if (!s || s->IsEmpty() || fig.anim.m_nFrame < 0) continue;
    if (m_pBackBuffer) {
      s->DrawFrame(m_pBackBuffer, fig.anim.m_nFrame, kFrogFigures[which].worldX - m_nScrollX,
                   kFrogFigures[which].worldY);
    }
    if (!StepDue(s, now)) continue;
    // What follows runs only at a clip's end. The successor is another state, a loop, or a hold of
    // the last frame.
    if (++fig.anim.m_nFrame <= fig.anim.m_nLoopLast) continue;
    const FigureClip* clip = FindFigureClip(kFigureTables[which], fig.anim.m_nState);
    int next = clip ? clip->next : kFigureLoops;
    if (next == kFigureHoldsOnce) {
      // The cat keeps its last look a moment longer on every pass.
      if (!m_bCatHeld) {
        // The first time past the end sets the mark and goes back to the last frame. The next due
        // step goes past it again, clears the mark and moves on to `then`, so the last frame stays
        // for two steps.
        m_bCatHeld = 1;
        fig.anim.m_nFrame = fig.anim.m_nLoopLast;
        continue;
      }
      m_bCatHeld = 0;
      next = clip->then;
    }
    // A queued state is taken only where the clip would loop. A clip with a fixed successor plays
    // on into it, and the queue waits.
    if (next == kFigureLoops && fig.anim.m_nQueuedState != -1) {
      next = fig.anim.m_nQueuedState;
      fig.anim.m_nQueuedState = -1;
    }
    if (next == kFigureLoops) {
      fig.anim.m_nFrame = fig.anim.m_nLoopFirst;
    } else {
      fig.anim.m_nState = next;
      SetFigureAnim(which);
    }
  }
  DrawAmbientSprite(kFrogAmbientSprites[0], now);
}

void CFrogScene::DrawGameFigure(uint32_t now) {
  const bool fly = GameKind() == kFrogFlyGame;
  const int sprite = fly ? kFrogFlyFigureSprite : kFrogHareFigureSprite;
  const FigurePlace place = fly ? kFrogFlyFigurePlace : kFrogHareFigurePlace;
  RECT& rc = fly ? m_rcFlyFigure : m_rcHareFigure;
  // The rectangle is refreshed before the early returns, so it follows the figure's place even in
  // a frame that draws nothing.
  GetSpriteRect(&rc, sprite, place.x, place.y);
  CActorAnim& fig = fly ? m_flyFigure : m_hareFigure;
  CSprite* s = Sprite(sprite);
  if (!s || s->IsEmpty() || fig.m_nFrame < 0) return;
  if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, fig.m_nFrame, place.x - m_nScrollX, place.y);
  if (!StepDue(s, now)) return;
  if (++fig.m_nFrame <= fig.m_nLoopLast) return;
  const FigureClip* clips = fly ? kFlyFigureClips : kHareFigureClips;
  const int count = fly ? int(sizeof kFlyFigureClips / sizeof kFlyFigureClips[0])
                        : int(sizeof kHareFigureClips / sizeof kHareFigureClips[0]);
  int next = kFigureLoops;
  for (int i = 0; i < count; ++i) {
    if (clips[i].state == fig.m_nState) next = clips[i].next;
  }
  // The queue isn't emptied here because GameFigureTo does that. It also does so for a fixed
  // successor, so unlike in DrawFigures a waiting state is then lost.
  if (next == kFigureLoops && fig.m_nQueuedState != -1) next = fig.m_nQueuedState;
  if (next == kFigureLoops) {
    fig.m_nFrame = fig.m_nLoopFirst;
  } else {
    GameFigureTo(next);
  }
}

void CFrogScene::DrawOverGuide(uint32_t) {
  DrawForegroundLeft();
  DrawForegroundRight();
}

void CFrogScene::DrawForegroundLeft() {
  const SpriteFrame& f = FrameOf(kFrogLayerLeftSprite, 0);
  CSprite* s = Sprite(kFrogLayerLeftSprite);
  if (!s || s->IsEmpty()) return;
  // A y of 0 means not yet placed. The layer's height must therefore differ from 480, or it would
  // be put back at its start every frame.
  if (m_nLayer1Y == 0) {
    m_nLayer1Y = 480 - f.height;
    m_nLayer1X = kLayerLeftX;
    m_nLayer1LastScroll = m_nScrollX;
  }
  // Out of range neither the layer nor the last scroll changes, so coming back counts as one step
  // at most.
  if (m_nScrollX < 0 || m_nScrollX > kLayerLeftX + f.width) return;
  // The shift goes by direction, not distance. If the scroll grows by 10 in a frame, the layer
  // moves left by 10 plus kLayerStep on the screen, which makes it look nearer than the panorama.
  if (m_nScrollX < m_nLayer1LastScroll) m_nLayer1X += kLayerStep;
  if (m_nScrollX > m_nLayer1LastScroll) m_nLayer1X -= kLayerStep;
  m_nLayer1LastScroll = m_nScrollX;
  if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, s->m_nFrame, m_nLayer1X + f.dx - m_nScrollX, m_nLayer1Y, false);
}

// Works like the left layer but with its own position and last scroll, since each layer stops
// counting in a different scroll range.
void CFrogScene::DrawForegroundRight() {
  const SpriteFrame& f = FrameOf(kFrogLayerRightSprite, 0);
  CSprite* s = Sprite(kFrogLayerRightSprite);
  if (!s || s->IsEmpty()) return;
  if (m_nLayer2Y == 0) {
    m_nLayer2Y = 480 - f.height;
    m_nLayer2X = kLayerRightX;
    m_nLayer2LastScroll = m_nScrollX;
  }
  // This layer takes part only from kLayerRightFrom to the panorama's width, and its first placing
  // above happens even outside that range.
  if (m_nScrollX < kLayerRightFrom || m_nScrollX > kPanoramaWidth) return;
  if (m_nScrollX < m_nLayer2LastScroll) m_nLayer2X += kLayerStep;
  if (m_nScrollX > m_nLayer2LastScroll) m_nLayer2X -= kLayerStep;
  m_nLayer2LastScroll = m_nScrollX;
  if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, s->m_nFrame, m_nLayer2X + f.dx - m_nScrollX, m_nLayer2Y, false);
}
