/*
 * Sets up the bear scene from one data table and drives its mini game frame by frame. RunGameFrame
 * advances the clock, publishes the flags the timer thread reads, updates and draws the pieces,
 * then takes a press. A game that ends on the way only clears m_bGameRunning; EndGameFrame notices
 * the change and tidies up. The main thread and the timer share the falling items and m_timerView
 * under m_gameLock.
 */
#include "scenes1/bear_scene.h"

#include "engine/sound_manager.h"
#include "scenes1/bear_story_layout.h"
#include "scenes1/scene_res_paths.h"
#include "shell/main_wnd.h"

namespace {

// The values are matched to StorySceneData by position, so their order must follow its fields.
constexpr StorySceneData kBearData = {
    ModeBear,
    1,
    BearResPaths,
    kBearPanorama,
    kBearSprites,
    kBearSpriteCount,
    kBearMusicPath,
    kBearAvatarClips,
    int(sizeof kBearAvatarClips / sizeof kBearAvatarClips[0]),
    kBearAvatarWalkSprite,
    kBearGuideSprites,
    kBearStartX,
    kBearGuideY,
    kBearWalk,
    kBearStandPoints,
    int(sizeof kBearStandPoints / sizeof kBearStandPoints[0]),
    AutoWalkStyle::OneWay,
    true,
    kBearProgressCount,
    [](UserProgress& u) -> uint32_t* { return u.bearProgress; },
    true,
    false,
    true,
    false,
    kBearFigures,
    kBearFigureCount,
    kBearStories,
    int(sizeof kBearStories / sizeof kBearStories[0]),
    kBearRetells,
    int(sizeof kBearRetells / sizeof kBearRetells[0]),
    kBearChoiceSprite,
    kBearChoices,
    int(sizeof kBearChoices / sizeof kBearChoices[0]),
    kBearGameHelp,
    int(sizeof kBearGameHelp / sizeof kBearGameHelp[0]),
    kBearGameOffer,
    true,
};

}  // namespace

CBearScene::CBearScene() : CStoryScene(kBearData) {
  LoadPublicResPaths();
  LoadBearResPaths();
  m_nSavedAvatarX = -1;
  m_nSavedScrollX = -1;
}

// Clearing m_nTimerId under the lock makes a callback already waiting there see a foreign id and
// add nothing. Waiting for it with the lock held would deadlock.
CBearScene::~CBearScene() {
  // No timer callback may reach the scene once it goes: each is killed
  // and waited for, outside the lock its callback takes.
  std::vector<plat::TimerId> timers;
  {
    std::lock_guard<std::mutex> lock(m_gameLock);
    m_timerView.gameRunning = 0;
    m_nTimerId = 0;
    timers.swap(m_startedTimers);
  }
  for (plat::TimerId id : timers) m_pTimers->Kill(id);
  for (plat::TimerId id : timers) m_pTimers->Wait(id);
  FreePublicResPaths();
  FreeBearResPaths();
}

void CBearScene::PlaceFigures() { LayOutGame(); }

void CBearScene::EnterExtras() {
  m_bBearPresent = m_pWnd->m_currentUser.options[kBearOption] ? 1 : 0;
  EndTalk();
}

void CBearScene::LeaveExtras() { m_pWnd->m_currentUser.options[kBearOption] = uint32_t(m_bBearPresent); }

void CBearScene::BeforeLeave() {
  // The next visit starts with the avatar standing and no game running; a
  // running game's timer stops itself at its next call.
  m_avatar.m_nState = kAvatarStandRight;
  SetAvatarAnim();
  m_bGameRunning = 0;
  m_bWalkerFormShown = 0;
  PublishGameFlags();
  m_guide.m_nState = kGuideWalkRight;
  SetGuideAnim();
}

// m_dwGameClock moves on even while the game is paused, so the pause is not counted later: with
// frames at 1000 and 1040, a pause until 6040 and a frame at 6080, 80 ms have been played.
void CBearScene::AdvanceGameClock(uint32_t now) {
  // The clock stands while the help is asked for or the menu is open.
  if (!m_bHelpRequested && m_menu.m_nState == 0) m_nGameElapsed += int(now - m_dwGameClock);
  m_dwGameClock = now;
}

void CBearScene::RunGameFrame(uint32_t now) {
  m_bGameRanThisFrame = m_bGameRunning;
  AdvanceGameClock(now);
  PublishGameFlags();
  m_pWnd->Countdown(3, 1);
  DrawAmbientRow(now);
  DrawMi02(now);
  UpdateFallingItems(now);
  // Lids come before the dropped items, which test the lid states set there; the hole fronts come
  // after, to cover items sinking in.
  DrawHoles(now);
  DrawLids(now);
  UpdateDroppedItems(now);
  DrawHoleFronts();
  UpdateWalker(now);
  TakeGamePress();
}

// The reset waits until here because the rest of the frame still uses the lists and the held item.
void CBearScene::EndGameFrame(uint32_t) {
  if (m_bGameRanThisFrame && !m_bGameRunning) ResetAfterGame();
  m_bGameRanThisFrame = 0;
  PublishGameFlags();
  m_pWnd->Countdown(1, 1);
}

void CBearScene::PlaySound(const char* path) {
  if (m_pSoundManager) m_pSoundManager->PlayWave(path, FALSE, FALSE);
}

// Called every frame by the drawing methods, so a sound already playing is left to run on.
void CBearScene::LoopSound(const char* path) {
  if (m_pSoundManager && !m_pSoundManager->IsPlaying(path)) m_pSoundManager->PlayWave(path, TRUE, FALSE);
}

void CBearScene::StopSound(const char* path) {
  if (m_pSoundManager && m_pSoundManager->IsPlaying(path)) m_pSoundManager->StopWave(path);
}
