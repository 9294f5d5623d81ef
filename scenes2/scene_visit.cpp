// A visit of a second-series scene: what its first frame loads, what every
// frame draws in which order, and what the visit's end lets go of.
#include <algorithm>

#include "engine/sound_manager.h"
#include "engine/sprite.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "scenes2/lent_scene_art.h"
#include "scenes2/scenes2_state.h"
#include "scenes2/second_series_scene.h"
#include "shell/main_wnd.h"

using namespace scene2;

// Loads nothing; the art and the figures wait for Enter, which needs the main window.
CSecondSeriesScene::CSecondSeriesScene(SceneSetup setup) : m_setup(std::move(setup)) {
  m_bEntered = 0;
  m_bStanding = 0;
  m_nStandFrame = kStandFrameAfterConstruction;
  m_bReturnFromLesson = 0;
}

CSecondSeriesScene::~CSecondSeriesScene() = default;

plat::Surface* CSecondSeriesScene::BackBuffer() const { return m_pMainWnd ? m_pMainWnd->m_pBackBuffer.get() : nullptr; }

// An index out of range gives null, which DrawFrame accepts, so callers can pass the result
// straight on.
CSprite* CSecondSeriesScene::Sprite(int index) const {
  return index >= 0 && size_t(index) < m_pSprite.size() ? m_pSprite[size_t(index)].get() : nullptr;
}

CSprite* CSecondSeriesScene::Shared(int index) const {
  return m_pMainWnd && index >= 0 && size_t(index) < kSharedSpriteCount
             ? m_pMainWnd->m_pSharedSprite[size_t(index)].get()
             : nullptr;
}

// True once more than the interval has passed: with 100 ms, 100 is too early and 101 is enough.
// The time restarts from now, so a late frame causes one step and no burst of catching up.
bool CSecondSeriesScene::Tick(uint32_t& last, uint32_t intervalMs) {
  const uint32_t now = plat::TimeGetTime();
  if (plat::ElapsedMs(now, last) <= intervalMs) return false;
  last = now;
  return true;
}

void CSecondSeriesScene::DrawFrame(CSprite* sprite, int frame, int x, int y, bool useOffsets, bool colorKey) {
  plat::Surface* back = BackBuffer();
  if (!back || !sprite || sprite->IsEmpty() || frame < 0 || frame >= sprite->m_nFrameCount) return;
  // Frames are loaded when first drawn. If that fails, frames below kMaskedFrames are skipped,
  // while later ones are still drawn.
  if (!sprite->IsFrameLoaded(frame) && !sprite->LoadFrame(frame) && frame < CSprite::kMaskedFrames) return;
  const SpriteFrame& f = sprite->Frame(frame);
  if (useOffsets) {
    x += f.dx;
    y += f.dy;
  }
  BlitClipped(back, x, y, f.width, f.height, sprite->m_pSurface.get(), sprite->StripColumn(frame), 0, f.width, f.height,
              colorKey ? TRUE : FALSE);
}

// Returns 1 only when a new visit starts. During a visit it renews the palette and cursor and,
// after a lesson, restarts the sounds, leaving the story state and the loaded art as they are.
int CSecondSeriesScene::Enter(CMainWnd* wnd) {
  if (!wnd) return 0;
  wnd->SetPaletteFromBitmap(wnd->m_strResourcePath[kStoryPaletteBitmapPath], StoryPalette);
  wnd->m_cursor.SelectImage(FALSE);
  if (m_bReturnFromLesson) {
    wnd->m_cursor.Freeze(TRUE);
    wnd->ShowLoading(FALSE);
    m_bReturnFromLesson = 0;
    StartSounds(true);
    wnd->m_cursor.Freeze(FALSE);
  }
  if (m_bEntered) return 0;

  m_pMainWnd = wnd;
  m_soundPort.Attach(wnd);
  // The cursor stays frozen until loading is finished; the matching release stands at the end.
  wnd->m_cursor.Freeze(TRUE);
  wnd->ShowLoading(FALSE);
  if (wnd->m_pSoundManager) wnd->m_pSoundManager->StopAll();
  m_nMenuState = MenuClosed;
  m_nStoryState = StateFree;
  m_bAutoWalk = 0;
  m_nAutoWalkTargetX = -1000;
  m_nAutoWalkPoint = -10;
  wnd->m_bMiniGameOver = 0;
  wnd->m_bMiniGameWon = 0;
  wnd->m_nSubMode = SubStory;
  wnd->m_nSubModeDepth = 0;
  wnd->m_bPopSubMode = 0;
  wnd->m_currentUser.savedMode = uint16_t(m_setup.mode);
  LoadVisit();

  // The stored resume x is signed: the left exit stores places left of 0.
  const int resumeX = int32_t(wnd->m_currentUser.resumeX);
  m_nWalkerX = resumeX;
  m_nWalkerY = int16_t(wnd->m_currentUser.resumeY);
  m_bFacingRight = wnd->m_currentUser.options[2] ? 1 : 0;
  // The camera keeps the walker 240 pixels from the left edge, within the picture: x 900 scrolls
  // to 660 and x 100 to 0. From x 1493 on, the sum passes 1892 and the camera takes its maximum.
  m_nScrollX = resumeX + 400 > 1892 ? kCameraMax : std::max(0, resumeX - 240);
  StartSounds(false);

  m_bEntered = 1;
  m_dwLastWalkStep = 0;
  m_nWalkOff = -1;
  m_nWalkOffGuideX = 800;
  m_saved = SavedStoryState();
  m_bHelpStarted = 0;
  LoadFigures();
  // Must come after LoadVisit, which creates the background and sprites that are lent.
  HandOverToGame();
  wnd->m_cursor.Freeze(FALSE);
  return 1;
}

// Entry i of the paths and entry i of the sprite table describe the same sprite, so both must keep
// the same order. A start frame of 0 leaves the frame that Load has set.
void CSecondSeriesScene::LoadVisit() {
  DisplayContext* dc = &m_pMainWnd->m_display;
  m_pBackground = LoadBitmapSurface(dc, m_setup.background);
  m_pSprite.clear();
  for (size_t i = 0; i < m_setup.spritePaths.size(); ++i) {
    auto sprite = std::make_unique<CSprite>();
    sprite->Load(dc, m_setup.spritePaths[i]);
    const SpriteFile& file = m_setup.sprites[i];
    if (file.startFrame) sprite->m_nFrame = file.startFrame;
    if (file.allFrames) {
      for (int f = 0; f < sprite->m_nFrameCount; ++f) sprite->LoadFrame(f);
    }
    m_pSprite.push_back(std::move(sprite));
  }
}

void CSecondSeriesScene::StartSounds(bool fromLesson) {
  CSoundManager* sound = m_pMainWnd ? m_pMainWnd->m_pSoundManager.get() : nullptr;
  if (!m_pMainWnd) return;
  CurrentUser& user = m_pMainWnd->m_currentUser;
  Sound().Play(m_setup.music, true, true);
  if (fromLesson) Sound().Play(m_setup.ambientLoop, true, false);
  if (sound) {
    // A stored position below 1 selects the quiet attenuation and leaves the slider alone. After a
    // lesson the stored left edge is used and the knob is not moved.
    if (int(user.musicSliderX) < 1) {
      sound->SetMusicAttenuation(kQuietMusicAttenuation);
    } else if (fromLesson) {
      sound->SetMusicVolumePos(int(user.musicSliderX), int(user.musicSliderLeft));
    } else {
      sound->SetMusicVolumePos(int(user.musicSliderX), kVolumeSliderLeft);
      m_pMainWnd->m_nVolumeKnobX = std::min(sound->GetMusicVolumePos(kVolumeSliderLeft), kVolumeKnobMaxX);
    }
  }
  if (!fromLesson) Sound().Play(m_setup.ambientLoop, true, false);
}

// Lends plain pointers in table order, which tells the game which sprite is which. The scene
// remains their owner, and a scene without a mini game does nothing here.
void CSecondSeriesScene::HandOverToGame() {
  CSceneArtBorrower* game = MiniGame();
  if (!game) return;
  std::vector<CSprite*> lent;
  for (size_t i = 0; i < m_pSprite.size(); ++i) {
    if (m_setup.sprites[i].lentToGame) lent.push_back(m_pSprite[i].get());
  }
  game->LendSceneArt(m_pBackground.get(), std::move(lent));
  game->LoadSprites(m_pMainWnd);
}

int CSecondSeriesScene::Leave() {
  if (!m_bEntered) return 0;
  // The game has to let go of the lent art before the scene frees it below, or it would keep
  // dangling pointers.
  if (CSceneArtBorrower* game = MiniGame()) game->FreeSprites();
  CSoundManager* sound = m_pMainWnd ? m_pMainWnd->m_pSoundManager.get() : nullptr;
  if (m_pMainWnd) {
    const int pos = sound ? sound->GetMusicVolumePos(kVolumeSliderLeft) : -1;
    // Without a sound manager the position is -1, and any position below 1 is stored as
    // kSliderPosWithoutMusic for the next visit.
    m_pMainWnd->m_currentUser.musicSliderX = uint32_t(pos < 1 ? kSliderPosWithoutMusic : pos);
  }
  std::vector<std::string> loops = {m_setup.music, m_setup.ambientLoop};
  loops.insert(loops.end(), m_setup.loopsStoppedOnLeave.begin(), m_setup.loopsStoppedOnLeave.end());
  for (const std::string& loop : loops) {
    if (Sound().IsPlaying(loop)) Sound().Remove(loop);
  }
  FreeFigures();
  m_pBackground.reset();
  m_pSprite.clear();
  m_bEntered = 0;
  return 1;
}

// Runs one frame from back to front: background, world figures, walker and guide, then what the
// story machine adds, and the score bars last. Loops that have stopped are started again first.
void CSecondSeriesScene::Update() {
  if (!m_pMainWnd || !m_bEntered) return;
  CMainWnd& wnd = *m_pMainWnd;
  if (!Sound().IsPlaying(m_setup.music)) Sound().Play(m_setup.music, true, true);
  if (!Sound().IsPlaying(m_setup.ambientLoop)) Sound().Play(m_setup.ambientLoop, true, false);
  if (wnd.m_bMiniGameOver) {
    ResetAfterGame();
    StartState(wnd.m_bMiniGameWon ? StateGameWon : StateGameLost);
    // Cleared only after StartState has been given the result. Left set, the flag would start the
    // same branch again on the next frame.
    wnd.m_bMiniGameOver = 0;
    wnd.m_bMiniGameWon = 0;
  }
  BlitClipped(BackBuffer(), 0, 0, kViewWidth, kWorldHeight, m_pBackground.get(), m_nScrollX, 0, kViewWidth,
              kWorldHeight, FALSE);
  DrawWorldFigures();
  if (m_nStoryState == StateHelp || m_nStoryState == StateFree || m_nStoryState == StateAskLesson) {
    DrawWalkerAndGuide();
  }
  RunStoryMachine();
  if (m_nStoryState == StateHelp) {
    UpdateHelp();
  } else {
    UpdateWalk();
  }
  DrawScoreBars();
  const plat::Point pointer = PointerPos();
  OnMouseMove(0, pointer.x, pointer.y);
}

plat::Point CSecondSeriesScene::PointerPos() const {
  if (m_pPointer) return *m_pPointer;
  plat::Point p;
  if (m_pMainWnd) m_pMainWnd->m_cursor.GetPos(&p.x, &p.y);
  return p;
}

// Silence has two meanings, told apart by the flag: not started yet, or finished. If the narration
// cannot play, the help therefore ends on the following frame.
void CSecondSeriesScene::UpdateHelp() {
  if (Sound().IsPlaying(m_setup.help)) return;
  if (!m_bHelpStarted) {
    Sound().Play(m_setup.help, false, false);
    m_bHelpStarted = 1;
  } else {
    m_bHelpStarted = 0;
    m_nStoryState = StateFree;
  }
}

void CSecondSeriesScene::DrawWalkerAndGuide() {
  const int screenX = m_nWalkerX - m_nScrollX;
  CSprite* walking = Sprite(m_setup.walkingSprite);
  CSprite* guide = Shared(SpriteGuide);
  // In the walk-off the guide has its own world x while the walker moves 8 pixels to the right per
  // step. Both are drawn before the step, so a change shows on the next frame.
  if (m_nWalkOff == 1) {
    if (walking) DrawFrame(walking, walking->m_nFrame, screenX, m_nWalkerY);
    DrawFrame(guide, m_nWalkOffGuideFrame, m_nWalkOffGuideX - m_nScrollX + kGuidePoseBesideX,
              m_nWalkerY - kGuideAboveY);
    if (Tick(m_dwLastWalkOffStep, 100)) {
      m_nWalkerX += 8;
      if (walking) walking->m_nFrame = walking->m_nFrame >= 9 ? 0 : walking->m_nFrame + 1;
      m_nWalkOffGuideFrame = m_nWalkOffGuideFrame >= 5 ? 0 : m_nWalkOffGuideFrame + 1;
    }
  } else {
    if (m_bStanding) {
      DrawFrame(Sprite(m_setup.standingSprite), m_nStandFrame, screenX, m_nWalkerY);
    } else if (walking) {
      DrawFrame(walking, walking->m_nFrame, screenX, m_nWalkerY);
    }
    const int first = m_bFacingRight ? kGuideRightFirst : kGuideLeftFirst;
    const int last = m_bFacingRight ? kGuideRightLast : kGuideLeftLast;
    // After a turn the frame still belongs to the other direction's range, so the guide starts
    // again at the first frame of the new one.
    if (m_nGuideFrame < first || m_nGuideFrame > last) m_nGuideFrame = first;
    DrawFrame(guide, m_nGuideFrame, screenX + kGuideBesideX, m_nWalkerY - kGuideAboveY);
    if (Tick(m_dwLastGuideStep, 100)) m_nGuideFrame = m_nGuideFrame >= last ? first : m_nGuideFrame + 1;
  }
  CMainWnd& wnd = *m_pMainWnd;
  // The menu is drawn as part of this method, so the story states in which Update skips the walker
  // do not get it from here.
  if (m_nMenuState == MenuSceneRow) wnd.DrawMenuBar(1);
  if (m_nMenuState == MenuVolumePanel) wnd.DrawMenuBar(5);
  if (m_nMenuState != MenuClosed) wnd.DrawMenuBar(4);
}

void CSecondSeriesScene::DrawScoreBars() {
  CSprite* icons = Shared(SpriteScoreBar);
  if (!icons || icons->IsEmpty()) return;
  for (int k = 0; k < 5; ++k) {
    DrawFrame(icons, k, kScoreIconLeft + kScoreIconPitch * k, kScoreIconTop, true, false);
  }
  for (int k = 0; k < 5; ++k) {
    const int frame = kFirstScoreBarFrame + k;
    // A sheet with fewer frames ends the loop, so no missing bar frame is asked for.
    if (frame >= icons->m_nFrameCount) break;
    if (!icons->IsFrameLoaded(frame)) icons->LoadFrame(frame);
    const SpriteFrame& f = icons->Frame(frame);
    const int w = std::clamp(int(m_pMainWnd->m_currentUser.scores[k]), 0, int(kMaxSceneScore));
    // The bar is cut to the smaller of the score and the frame width: a score of 45 on a frame 40
    // wide copies 40 columns, never reading into the next frame.
    BlitClipped(BackBuffer(), kScoreIconLeft + kScoreIconPitch * k, kScoreIconTop, std::min<int>(w, f.width), f.height,
                icons->m_pSurface.get(), icons->StripColumn(frame), 0, std::min<int>(w, f.width), f.height, FALSE);
  }
}
