/*
 * Sets up the frog scene on top of CStoryScene, which gets its tables through one constant record,
 * and adds what is special here: the choice between two mini games, the figures' reactions and the
 * stories that lead to a game. Entering picks or keeps the game; walking near a figure starts its
 * story once, and the middle story ends by offering the game. The step and retell overrides run
 * the base version first and then compare the row number to see whether a step was taken. Timers
 * must be stopped before the scene goes.
 */
#include "scenes1/frog_scene.h"

#include "platform/clock.h"
#include "platform/random.h"
#include "scenes1/scene_res_paths.h"
#include "shell/main_wnd.h"

namespace {

// The values are matched to StorySceneData's fields by position, so a new or moved field there
// needs the same change here. Table lengths come from sizeof and follow the tables by themselves.
constexpr StorySceneData kFrogData = {
    ModeFrog,
    2,
    FrogResPaths,
    kFrogPanorama,
    kFrogSprites,
    kFrogSpriteCount,
    kFrogMusicPath,
    kFrogAvatarClips,
    int(sizeof kFrogAvatarClips / sizeof kFrogAvatarClips[0]),
    kFrogAvatarWalkSprite,
    kFrogGuideSprites,
    kFrogStartX,
    kFrogGuideY,
    kFrogWalk,
    kFrogStandPoints,
    int(sizeof kFrogStandPoints / sizeof kFrogStandPoints[0]),
    AutoWalkStyle::OneWay,
    false,
    kFrogProgressCount,
    [](UserProgress& u) -> uint32_t* { return u.frogProgress; },
    false,
    true,
    false,
    false,
    kFrogFigures,
    int(sizeof kFrogFigures / sizeof kFrogFigures[0]),
    kFrogStories,
    int(sizeof kFrogStories / sizeof kFrogStories[0]),
    kFrogRetells,
    int(sizeof kFrogRetells / sizeof kFrogRetells[0]),
    kFrogChoiceSprite,
    kFrogChoices,
    int(sizeof kFrogChoices / sizeof kFrogChoices[0]),
};

}  // namespace

CFrogScene::CFrogScene() : CStoryScene(kFrogData) {
  LoadPublicResPaths();
  LoadFrogResPaths();
}

CFrogScene::~CFrogScene() {
  // No timer call may outlive the scene: kill them all, then wait for any
  // call already running (outside the lock the call takes).
  std::vector<plat::TimerId> ids;
  {
    std::lock_guard<std::mutex> lock(m_gameLock);
    // The ids move to a local list so that they can still be waited for once the lock is released.
    ids.swap(m_startedTimers);
    for (plat::TimerId id : ids) m_pTimers->Kill(id);
    m_nFlyTimer = m_nFoodTimer = 0;
  }
  // Waiting with m_gameLock held would deadlock, as a running call needs that lock to finish. The
  // resource paths are freed only after the last call has ended.
  for (plat::TimerId id : ids) m_pTimers->Wait(id);
  FreePublicResPaths();
  FreeFrogResPaths();
}

// Picks one of the two games at random unless BeforeLeave asked to keep the last one. The request
// holds for a single entry, because the flag is set again straight after.
void CFrogScene::EnterExtras() {
  if (m_bRepickGame) {
    plat::CrtSrand(plat::TimeGetTime());
    m_nGameKindBit = plat::CrtRand() % 2 != 0;
  }
  m_bRepickGame = 1;
  m_bLossSequence = m_bWinSequence = 0;
}

// Going to another sub mode of this scene keeps the game for the return; leaving for another
// screen mode asks for a new pick. The second test must come last, since it overrides the first.
void CFrogScene::BeforeLeave() {
  if (m_pWnd->m_nSubMode != SubStory) m_bRepickGame = 0;
  if (m_pWnd->m_nScreenMode != ModeFrog) m_bRepickGame = 1;
}

void CFrogScene::PlaceFigures() {
  GetSpriteRect(&m_rcFlyFigure, kFrogFlyFigureSprite, kFrogFlyFigurePlace.x, kFrogFlyFigurePlace.y);
  GetSpriteRect(&m_rcHareFigure, kFrogHareFigureSprite, kFrogHareFigurePlace.x, kFrogHareFigurePlace.y);
  // The cat is placed by its resting sprite, and hit-tried by its talking one.
  GetSpriteRect(&m_figures[kFrogCatFigure].hotSpot, kFrogCatSprite, kFrogFigures[kFrogCatFigure].worldX,
                kFrogFigures[kFrogCatFigure].worldY);
}

// The cat and mouse start in different states once their story has been told. Queued states are
// cleared so that nothing left from before plays after the reset.
void CFrogScene::ResetFigures() {
  const bool told = m_progress[kFrogCatFlag] != 0;
  m_figures[kFrogCatFigure].anim.m_nState = told ? 6 : 0;
  m_figures[kFrogMouseFigure].anim.m_nState = told ? 3 : 0;
  m_figures[kFrogPangFigure].anim.m_nState = 0;
  for (int i = 0; i < int(m_figures.size()); ++i) {
    m_figures[size_t(i)].anim.m_nQueuedState = -1;
    SetFigureAnim(i);
  }
  m_bCatHeld = 0;
  m_flyFigure.m_nState = kFrogFlyFigureRest;
  m_hareFigure.m_nState = kFrogHareFigureRest;
  GameFigureTo(GameKind() == kFrogFlyGame ? kFrogFlyFigureRest : kFrogHareFigureRest);
}

// Tries the pang, then the game's figure, then the cat, and starts at most one story per call. The
// progress flag is set as the story starts, so staying in the window doesn't start it again. A
// rectangle whose left is 0 is passed over.
void CFrogScene::RunProximityTriggers(const std::vector<bool>& skipped) {
  if (m_bStoryActive || m_bRetellPending) return;
  const int x = m_nAvatarX;
  auto starts = [&](int flag, int story) {
    m_progress[size_t(flag)] = 1;
    m_bStoryActive = 1;
    m_nStoryId = story;
    m_nStoryStep = 0;
    AutoWalkStart();
  };
  // The pang: its first story, and a wave each time the avatar comes by.
  const RECT& pang = m_figures[kFrogPangFigure].hotSpot;
  if (pang.left != 0 && !skipped[kFrogPangFigure]) {
    // The window is measured from the figure's left edge, with both ends excluded: left 1000 with
    // offsets -50 and 150 means x from 951 to 1149.
    const bool inside = x > pang.left + kFrogFigures[kFrogPangFigure].windowFrom &&
                        x < pang.left + kFrogFigures[kFrogPangFigure].windowTo;
    if (inside && !m_progress[kFrogPangFlag]) {
      starts(kFrogPangFlag, kFrogPangStory);
      m_bPangLatch = 1;
    }
    CActorAnim& anim = m_figures[kFrogPangFigure].anim;
    if (!inside) {
      // Leaving the window arms the latch and the wave uses it up, so the pang waves once per
      // visit. If it is already in state 1 or 2, the latch stays armed.
      m_bPangLatch = 1;
    } else if (m_bPangLatch && anim.m_nState != 1 && anim.m_nState != 2) {
      FigureTo(kFrogPangFigure, 1);
      m_bPangLatch = 0;
    }
  }
  if (m_bStoryActive) return;
  // The figure of this visit's game.
  const RECT& game = GameKind() == kFrogFlyGame ? m_rcFlyFigure : m_rcHareFigure;
  if (game.left != 0 && x > game.left + kFrogGameFigureWindowFrom && x < game.left + kFrogGameFigureWindowTo &&
      !m_progress[size_t(MiddleStoryFlag())]) {
    starts(MiddleStoryFlag(), MiddleStoryId());
    return;
  }
  const RECT& cat = m_figures[kFrogCatFigure].hotSpot;
  if (cat.left != 0 && !skipped[kFrogCatFigure] && x > cat.left + kFrogFigures[kFrogCatFigure].windowFrom &&
      x < cat.left + kFrogFigures[kFrogCatFigure].windowTo && !m_progress[kFrogCatFlag]) {
    starts(kFrogCatFlag, kFrogCatMouseStory);
  }
}

int CFrogScene::RunStoryStep(int storyId, uint32_t now) {
  // The row is noted before the base call, which moves m_nStoryStep on; a changed value is the
  // sign that this row was carried out.
  const int row = m_nStoryStep;
  const int ended = CStoryScene::RunStoryStep(storyId, now);
  const bool ran = m_nStoryStep != row;
  // The range check keeps the row inside the table of figure states, and a negative entry there
  // leaves the figure as it is.
  if (ran && (storyId == kFrogMiddleStoryGame1 || storyId == kFrogMiddleStoryGame2) && row >= 0 && row < 7) {
    const int state = kMiddleFigureStates[storyId == kFrogMiddleStoryGame1 ? 0 : 1][row];
    if (state >= 0) GameFigureTo(state);
  }
  if (ran && storyId == kFrogCatMouseStory && row == 1) {
    FigureTo(kFrogCatFigure, 4);
    FigureTo(kFrogMouseFigure, 3);
  }
  if (ended && (storyId == kFrogMiddleStoryGame1 || storyId == kFrogMiddleStoryGame2)) {
    // The middle story ends in the guide's invitation to the game.
    m_bWalkBlocked = 1;
    Play(std::string(kFrogNarrationFolder) + (storyId == kFrogMiddleStoryGame1 ? "R2_08.wav" : "R2_09.wav"));
    m_bGameOfferPending = 1;
    m_bAskingReplay = 0;
    m_guide.m_nQueuedState = 6;
  }
  return ended;
}

void CFrogScene::RunRetell(uint32_t now) {
  // Story, row and pending flag are saved first because the base call can change them, and the
  // reactions below belong to the row just played.
  const int story = m_nStoryId;
  const int row = m_nStoryStep;
  const bool pending = m_bRetellPending != 0;
  CStoryScene::RunRetell(now);
  if (!pending || m_nStoryStep == row) return;
  // The cat's retell wakes the mouse too; the crab's ends its wave.
  if (story == kFrogCatStory && row == 0 && m_figures[kFrogMouseFigure].anim.m_nState != 5) {
    FigureTo(kFrogMouseFigure, 5);
  }
  // The retell is over once the base call has cleared the pending flag.
  if (story == kFrogPangStory && !m_bRetellPending) m_figures[kFrogPangFigure].anim.m_nQueuedState = -1;
}
