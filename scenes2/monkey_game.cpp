/*
 * Runs a round of the swing game on the main window's back buffer. LendSceneArt and LoadSprites
 * come before Start, which builds the figures on raw pointers to those sprites. Update then steps
 * and draws at a limited rate, and RunFigures moves the figures only while the menu is closed and
 * no help is pending or speaking. OnClick turns clicks into menu states, help, volume or jumps,
 * while CheckResult decides the round. EndGame deletes the figures through Stop and hands the
 * result to the scene.
 */
#include "scenes2/monkey_game.h"

#include <algorithm>

#include "engine/sound_manager.h"
#include "engine/sprite.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "scenes2/scene_scores.h"
#include "scenes2/scenes2_state.h"
#include "shell/main_wnd.h"
#include "shell/screen_modes.h"

using namespace monkey;

namespace {
constexpr uint32_t kGameFrameMs = 10;
constexpr uint32_t kSecondMs = 1000;
constexpr uint32_t kMenuIconStepMs = 180;
constexpr int kFollowLeft = 20;   // the pointer this far left of the monkey walks it left
constexpr int kFollowRight = 60;  // and this far right of it, right
constexpr int kWalkStride = 20;

bool Intersect(const plat::Rect& a, const plat::Rect& b) {
  // An empty rectangle meets nothing. Without this test, one of zero width at x 50 would still
  // count as inside another from 0 to 100.
  if (a.left >= a.right || a.top >= a.bottom || b.left >= b.right || b.top >= b.bottom) return false;
  // Edges that only touch do not count: a right side of 100 and a left side of 100 do not meet.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
}  // namespace

CMonkeyGame::CMonkeyGame() { InitFileNames(); }

CMonkeyGame::~CMonkeyGame() { Stop(); }

void CMonkeyGame::InitFileNames() {
  const std::string voice = kFoxSoundFolder;
  const std::string sprites = kMonkeySpriteFolder;
  const std::string scene = kSceneEffectFolder;
  const std::string common = kPublicEffectFolder;
  // The order must match MonkeyGamePath, whose values index this array.
  m_strPath = {voice + kHelpNarration, sprites + kLeapingSwingSprite, sprites + kRiderSprite, scene + kJumpSound,
               scene + kFoxStepSound,  scene + kCaughtSound,          scene + kGameEndSound,  common + kWonSound,
               common + kLostSound,    common + kTimeUpSound};
}

void CMonkeyGame::LendSceneArt(plat::Surface* background, std::vector<CSprite*> sprites) {
  m_pBackground = background;
  // Cleared first, so a list shorter than the array leaves null entries and nothing from an
  // earlier loan. Extra sprites are ignored.
  m_pLent.fill(nullptr);
  for (size_t i = 0; i < sprites.size() && i < m_pLent.size(); ++i) m_pLent[i] = sprites[i];
}

int CMonkeyGame::LoadSprites(CMainWnd* wnd) {
  m_soundPort.Attach(wnd);
  auto load = [wnd](const std::string& path) {
    auto sprite = std::make_unique<CSprite>();
    sprite->Load(&wnd->m_display, path);
    // Each frame is loaded now, so Blit need not load these sprites' frames during play.
    for (int f = 0; f < sprite->m_nFrameCount; ++f) sprite->LoadFrame(f);
    return sprite;
  };
  m_pLeapingSwing = load(m_strPath[PathLeapingSwing]);
  m_pRiderSprite = load(m_strPath[PathRider]);
  return 1;
}

int CMonkeyGame::FreeSprites() {
  // The figures hold raw pointers to the sprites released below, so they have to go first.
  Stop();
  m_pBackground = nullptr;
  m_pLent.fill(nullptr);
  m_pLeapingSwing.reset();
  m_pRiderSprite.reset();
  return 1;
}

int CMonkeyGame::Start(CMainWnd* wnd) {
  if (m_bStarted) return 0;
  m_pMainWnd = wnd;
  m_soundPort.Attach(wnd);
  wnd->Countdown(0, kGameSeconds);
  m_nMenuState = kMenuClosed;
  m_nEndReason = 0;
  m_nSeconds = 0;
  m_nNarration = 0;
  wnd->m_currentUser.savedMode = uint16_t(ModeFox);
  const uint32_t now = plat::TimeGetTime();
  for (size_t i = 0; i < m_pSwing.size(); ++i) {
    // The swings are made before the rider, which is given raw pointers to all three.
    m_pSwing[i] = std::make_unique<CSwing>(Lent(LentRiderSwing), m_pLeapingSwing.get(), Lent(LentEmptySwing),
                                           kSwingOriginX[i], kSwingOriginY);
  }
  m_pRider = std::make_unique<CSwingRider>(m_pRiderSprite.get(), kRiderStart.x, kRiderStart.y, m_pSwing[0].get(),
                                           m_pSwing[1].get(), m_pSwing[2].get(), now);
  m_pMonkey = std::make_unique<CPlayerMonkey>(Lent(LentLeap), Lent(LentMonkey), Lent(LentCarry), kMonkeyStart.x,
                                              kMonkeyStart.y);
  m_pFox = std::make_unique<CFoxChaser>(Lent(LentFox), kFoxStart.x, kFoxStart.y);
  // Counting starts from now, so time before the start is not taken for a played second.
  m_dwLastSecond = now;
  m_bStarted = 1;
  return 1;
}

int CMonkeyGame::Stop() {
  if (!m_bStarted) return 0;
  for (auto& swing : m_pSwing) swing.reset();
  m_pRider.reset();
  m_pMonkey.reset();
  m_pFox.reset();
  m_bStarted = 0;
  return 1;
}

void CMonkeyGame::Update() {
  const uint32_t now = plat::TimeGetTime();
  // A frame runs only after more than 10 ms: with the last one at 1000, a call at 1010 returns and
  // one at 1011 runs. The m_bStarted test also protects Draw, which uses the figures without
  // checking them.
  if (!m_bStarted || !m_pMainWnd || plat::ElapsedMs(now, m_dwLastFrame) <= kGameFrameMs) return;
  m_dwLastFrame = now;
  // An open menu or the help freezes the figures and the seconds, while drawing goes on below.
  if (m_nMenuState == kMenuClosed && m_nNarration == 0) {
    RunFigures(now);
  } else if (m_nNarration > 0) {
    RunHelp();
  }
  Draw();
  if (m_nMenuState == kMenuVolumePanel) m_pMainWnd->DrawMenuBar(5);
  if (m_nMenuState == kMenuMainPanel || m_nMenuState == kMenuVolumePanel) m_pMainWnd->DrawMenuBar(4);
  DrawMenuIcon(now);
  DrawSceneScoreBars(*m_pMainWnd);
  m_pMainWnd->Countdown(1, 0);
  const plat::Point pointer = PointerPos();
  // Called here as well so that the hover marks follow a menu change even when the mouse rests.
  OnMouseMove(0, pointer.x, pointer.y);
}

void CMonkeyGame::RunFigures(uint32_t now) {
  if (plat::ElapsedMs(now, m_dwLastSecond) > kSecondMs) {
    // Set to now, not moved on by 1000, so a long pause in the menu or the help costs one second
    // at most.
    m_dwLastSecond = now;
    m_pMainWnd->Countdown(2, 0);
    ++m_nSeconds;
  }
  m_pRider->Step(now);
  // Steering comes before the monkey's step, and the fox thinks after it, so the fox judges the
  // monkey's new place.
  FollowMouse();
  m_pMonkey->Step(now);
  m_pFox->Think(m_pMonkey->GetWideRect(), m_pRider->currentSwing, now);
  if (m_pFox->Step(now) && !m_pSound->IsPlaying(m_strPath[PathFoxSteps])) {
    m_pSound->Remove(m_strPath[PathFoxSteps]);
    m_pSound->Play(m_strPath[PathFoxSteps], false, false);
  }
}

void CMonkeyGame::RunHelp() {
  // While the narration speaks the state stays 2. The first call after it falls silent sets 0, and
  // the figures move again.
  if (m_pSound->IsPlaying(m_strPath[PathHelp])) return;
  if (m_nNarration == 1) {
    m_pSound->Play(m_strPath[PathHelp], false, false);
    m_nNarration = 2;
  } else {
    m_nNarration = 0;
  }
}

void CMonkeyGame::Blit(CSprite* sprite, int frame, int x, int y, int width, int height, int sourceX) {
  // A null or empty sprite or a frame outside the table draws nothing, so a swing without a
  // current sprite is simply left out.
  if (!sprite || sprite->IsEmpty() || frame < 0 || frame >= sprite->m_nFrameCount) return;
  if (!sprite->IsFrameLoaded(frame)) sprite->LoadFrame(frame);
  BlitClipped(m_pMainWnd->m_pBackBuffer.get(), x, y, width, height, sprite->m_pSurface.get(), sourceX, 0, width, height,
              TRUE);
}

void CMonkeyGame::Draw() {
  plat::Surface* back = m_pMainWnd->m_pBackBuffer.get();
  if (m_pBackground) BlitClipped(back, 0, 0, 640, 480, m_pBackground, 0, 0, 640, 480, FALSE);
  for (const auto& s : m_pSwing) Blit(s->current, s->frame, s->drawX, s->drawY, s->width, s->height, s->sourceX);
  const CSwingRider& r = *m_pRider;
  if (r.inAir) Blit(r.sprite, r.frame, r.x, r.y, r.width, r.height, r.sourceX);
  const CPlayerMonkey& m = *m_pMonkey;
  Blit(m.current, m.frame, m.drawX, m.drawY, m.width, m.height, m.sourceX);
  const CFoxChaser& fox = *m_pFox;
  // Tested here because the frame's offsets are read before Blit can check the sprite.
  if (fox.sprite) {
    const SpriteFrame& f = fox.sprite->Frame(fox.frame);
    Blit(fox.sprite, fox.frame, fox.x + f.dx, fox.y + f.dy, fox.width, fox.height, fox.sourceX);
  }
}

void CMonkeyGame::DrawMenuIcon(uint32_t now) {
  scene2::Scenes2State& state = scene2::TheScenes2State();
  CSprite* guide = m_pMainWnd->m_pSharedSprite[SpriteGuide].get();
  if (guide && !guide->IsEmpty()) {
    const SpriteFrame& f = guide->Frame(state.menuIconFrame);
    Blit(guide, state.menuIconFrame, kMenuIconPlace.x + f.dx, kMenuIconPlace.y + f.dy, f.width, f.height,
         guide->StripColumn(state.menuIconFrame));
  }
  // The icon's frame and step time live in the shared scene state, so starting or stopping a game
  // does not reset them.
  if (plat::ElapsedMs(now, state.menuIconStep) > kMenuIconStepMs) {
    state.menuIconStep = now;
    state.menuIconFrame = state.menuIconFrame >= kMenuIconLastFrame ? kMenuIconFirstFrame : state.menuIconFrame + 1;
  }
}

void CMonkeyGame::FollowMouse() {
  const int x = PointerPos().x;
  const int d = m_pMonkey->drawX;
  // With drawX at 200 the monkey walks left for a pointer below 180 and right above 260; from 180
  // to 260 it stands.
  if (x < d - kFollowLeft) {
    m_pMonkey->SetMove(-kWalkStride, 0);
  } else if (x > d + kFollowRight) {
    m_pMonkey->SetMove(kWalkStride, 0);
  } else {
    m_pMonkey->SetMove(0, 0);
  }
}

void CMonkeyGame::OnClick(int, int x, int y) {
  if (!m_bStarted) return;
  // A click during the narration only cuts it short; it neither opens the menu nor jumps.
  if (m_nNarration == 2) {
    if (m_pSound->IsPlaying(m_strPath[PathHelp])) m_pSound->Remove(m_strPath[PathHelp]);
    m_nNarration = 0;
    return;
  }
  if (m_nMenuState == kMenuClosed) {
    if (kMenuIconArea.Contains(x, y)) {
      m_nMenuState = kMenuMainPanel;
      return;
    }
  } else if (!ClickMenu(x, y)) {
    return;
  }
  // State 1 blocks the jump too: the help has been asked for, but RunHelp has not started it yet.
  if (m_nNarration == 0) JumpTowardPointer();
}

// The menu's items; false when the click went to the help.
bool CMonkeyGame::ClickMenu(int x, int y) {
  CMainWnd& w = *m_pMainWnd;
  CSoundManager* sound = w.m_pSoundManager.get();
  auto knob = [&w, sound] {
    if (sound) w.m_nVolumeKnobX = std::min(sound->GetMusicVolumePos(kVolumeOrigin), kVolumeKnobHighest);
  };
  int item = -1;
  for (size_t i = 0; i < kMenuItemCount; ++i) {
    // Entries may be null and are skipped; where areas overlap, the lowest index wins.
    if (w.m_prcMenuItem[i] && w.m_prcMenuItem[i]->Contains(x, y)) {
      item = int(i);
      break;
    }
  }
  if (item == MenuStory) {
    // Only noted here. CheckResult ends the round as a loss, unless a carry is under way.
    m_nEndReason = 2;
  } else if (item == MenuHelp) {
    m_nNarration = 1;
    m_nMenuState = kMenuClosed;
    return false;
  } else if (item == MenuVolume) {
    m_nMenuState = kMenuVolumePanel;
    knob();
  } else if (item < 0) {
    if (m_nMenuState == kMenuVolumePanel && kVolumeTrack.Contains(x, y)) {
      if (sound) sound->SetMusicVolumePos(std::clamp(x, kVolumeOrigin, kVolumeHighest), kVolumeOrigin);
      knob();
    } else {
      m_nMenuState = kMenuClosed;
    }
  }
  // The models, scenes, game and home items are shown disabled here.
  return true;
}

void CMonkeyGame::JumpTowardPointer() {
  const int x = PointerPos().x;
  const int d = m_pMonkey->drawX;
  if (x == d - kFollowLeft || x == d + kFollowRight) return;
  PlayOnce(PathJump);
  if (x < d - kFollowLeft) {
    // The offset counts from the edge of the standing range, not from the monkey: with drawX 200,
    // a pointer at 100 gives -80, and one at 300 gives 40 in the branch below.
    m_pMonkey->Jump(0, x - d + kFollowLeft);
  } else if (x > d + kFollowRight) {
    m_pMonkey->Jump(0, x - d - kFollowRight);
  } else {
    m_pMonkey->Jump(0, 0);
  }
}

void CMonkeyGame::PlayOnce(MonkeyGamePath path) {
  // A sound still playing is left to finish, so quick repeated clicks do not restart it.
  if (m_pSound->IsPlaying(m_strPath[path])) return;
  m_pSound->Remove(m_strPath[path]);
  m_pSound->Play(m_strPath[path], false, false);
}

void CMonkeyGame::CheckResult() {
  if (!m_bStarted || !m_pMainWnd) return;
  if (m_pMonkey->done) {
    PlayOnce(PathGameEnd);
    PlayOnce(PathWon);
    // Release has to come before EndGame, whose Stop deletes the monkey.
    m_pMonkey->Release();
    EndGame(true);
    return;
  }
  // During a carry neither the fox, the clock nor the menu can lose the round; it goes on until
  // done is set.
  if (m_pMonkey->holding) return;
  // Both as they stood before a catch in this frame.
  const plat::Rect monkeyRect = m_pMonkey->GetRect();
  const plat::Rect foxFront = m_pFox->GetHitRect();
  if (Intersect(m_pRider->GetCatchRect(), monkeyRect)) m_pMonkey->Grab(true);
  if (Intersect(monkeyRect, foxFront) || m_nEndReason == 2 || m_nSeconds >= kLostAfterSeconds) {
    // The time-up sound needs the full count of seconds; the fox's touch and the way back to the
    // story both play PathCaught before that.
    PlayOnce(m_nSeconds < kLostAfterSeconds ? PathCaught : PathTimeUp);
    PlayOnce(PathGameEnd);
    PlayOnce(PathLost);
    EndGame(false);
  }
}

void CMonkeyGame::EndGame(bool won) {
  CMainWnd& w = *m_pMainWnd;
  // From here on the figures are gone, so callers must not use them after EndGame. The window
  // pointer stays set.
  Stop();
  w.m_currentUser.options[0] = 0;  // the fox is not shown at the scene's entry any more
  m_nEndReason = 0;
  m_nSeconds = 0;
  HandGameResultToScene(w, kSceneScoreIndex, won, kScoreStep);
}

void CMonkeyGame::OnMouseMove(int, int x, int y) {
  CMainWnd& w = *m_pMainWnd;
  // Both sets of marks are cleared before the state test, so none stays lit once the main panel is
  // left.
  w.m_bMenuItemHover.fill(0);
  w.m_bSceneButtonHover.fill(0);
  if (m_nMenuState != kMenuMainPanel) return;
  for (size_t i = 0; i < kMenuItemCount; ++i) {
    if (w.m_prcMenuItem[i] && w.m_prcMenuItem[i]->Contains(x, y)) {
      w.m_bMenuItemHover[i] = 1;
      return;
    }
  }
}

plat::Point CMonkeyGame::PointerPos() const {
  if (m_pPointer) return *m_pPointer;
  // Without a window the default point is returned.
  plat::Point p;
  if (m_pMainWnd) m_pMainWnd->m_cursor.GetPos(&p.x, &p.y);
  return p;
}
