// A round of either frog game: its start, the periodic timer that brings
// new flies or food on the timer thread, the frame of a round, its end
// and the help spoken during it. The lists, the timer ids and the flags
// the timer reads are guarded by the scene's game lock.
#include <algorithm>

#include "engine/direct_cursor.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/trace.h"
#include "scenes1/frog_scene.h"
#include "shell/main_wnd.h"

void FrogDice::Seed(uint32_t seed) { plat::CrtSrand(seed); }
int FrogDice::Roll() { return plat::CrtRand(); }

int CFrogScene::Roll(bool reseed) {
  if (reseed) m_pDice->Seed(plat::TimeGetTime());
  return m_pDice->Roll();
}

void CFrogScene::GameActorTo(CActorAnim& actor, int state, const ActorClip* clips, int count, int sprite,
                             const char* takeOffSound) {
  actor.m_nState = state;
  ApplyClip(actor, FindClip(clips, count, state), Sprite(sprite));
  if (state == 1) Play(takeOffSound);
}

bool CFrogScene::StepDue(CSprite* s, uint32_t now) {
  if (!s || now - s->m_dwLastStep <= uint32_t(StepDelay(s))) return false;
  s->m_dwLastStep = now;
  return true;
}

bool CFrogScene::DrawAndStep(CActorAnim& actor, int sprite, POINT at, uint32_t now, bool withDy) {
  CSprite* s = Sprite(sprite);
  if (!s) return false;
  const SpriteFrame& f = FrameOf(sprite, actor.m_nFrame);
  if (m_pBackBuffer && actor.m_nFrame >= 0) {
    s->DrawFrame(m_pBackBuffer, actor.m_nFrame, at.x + f.dx, at.y + (withDy ? f.dy : 0), false);
  }
  return StepDue(s, now) && ++actor.m_nFrame > actor.m_nLoopLast;
}

bool CFrogScene::PopGameEvent(MouseEvent* event) { return m_pCursor && m_pCursor->PopMouseEvent(event); }

void CFrogScene::PublishTimerView() {
  m_timerView.gameRunning = m_bGameRunning;
  m_timerView.paused = m_bHelpRequested || m_menu.m_nState != MenuShut;
  m_timerView.kind = m_nGameKind;
}

void CFrogScene::ClearLeftoverTimer(plat::TimerId& id) {
  if (id) m_pTimers->Kill(id);
  id = 0;
}

void CFrogScene::PrepareGame() {
  // The menu's game item: the animal form of this visit's game is shown at
  // once, where the child's animal was last, or beside the game's figure.
  POINT& at = GameKind() == kFrogFlyGame ? m_ptAvatarFrog : m_ptAvatarHare;
  if (at.x == 0 && at.y == 0) at = {kFrogMenuAnimalX, m_nAvatarY};
  (GameKind() == kFrogFlyGame ? m_bAvatarFrog : m_bAvatarHare) = 1;
  m_bAvatarHidden = 1;
  m_nSavedScrollX = m_nScrollX;
  m_nSavedAvatarX = m_nAvatarX;
}

void CFrogScene::ResetGame() {
  m_nGameKind = GameKind();
  m_bWinSequence = m_bLossSequence = 0;
  m_bEndCheck = 0;
  if (m_nGameKind == kFrogFlyGame) {
    m_ptPlayerFrog = {0, kPlayerFrogY};
    m_nPlayerFrogCatches = 0;
    m_ptRivalFrog = {0, kRivalFrogY};
    m_nRivalFrogCatches = 0;
    m_nJumpBar = kJumpBarLow;
  } else {
    // The jump's reach per unit of charge comes from the water's width at
    // the charge the last round ended with.
    m_nJumpStep = FrameOf(kFrogWaterSprite, m_nCharge).width / (kChargeMax + 1);
    m_nCharge = 0;
    m_ptPlayerHare = {kPlayerHareHomeX, kPlayerHareY};
    m_nPlayerHareMeals = 0;
    m_ptRivalHare = {kRivalHareHomeX, kRivalHareY};
    m_nRivalHareMeals = 0;
  }
  std::lock_guard<std::mutex> lock(m_gameLock);
  // One timer at a time: what an earlier round left goes first.
  ClearLeftoverTimer(m_nFlyTimer);
  ClearLeftoverTimer(m_nFoodTimer);
  m_flies.clear();
  m_food.clear();
  m_dwRoundStart = plat::TimeGetTime();
  m_nItemsBrought = 0;
  plat::TraceLine(m_nGameKind == kFrogFlyGame ? "frog round flies" : "frog round hares");
  PublishTimerView();
  const uint32_t period = m_nGameKind == kFrogFlyGame ? kFlyTimerPeriodMs : kFoodTimerPeriodMs;
  const plat::TimerId id = m_pTimers->Start(period, period, [this](plat::TimerId t) { FrogGameTimerProc(t); });
  (m_nGameKind == kFrogFlyGame ? m_nFlyTimer : m_nFoodTimer) = id;
  if (id) m_startedTimers.push_back(id);
}

void CFrogScene::GamePoses() {
  m_bMorphToFrog = m_bMorphToHare = 0;
  GuideTo(kGuideGamePoseState);
  PlayerFrogTo(5);
  PlayerHareTo(6);
}

void CFrogScene::FrogGameTimerProc(plat::TimerId id) {
  // The scene's destructor kills and waits for every timer it made, so a
  // call never finds the scene gone.
  std::lock_guard<std::mutex> lock(m_gameLock);
  if (m_timerView.paused) return;
  const int kind = m_timerView.kind;
  plat::TimerId& registered = kind == kFrogFlyGame ? m_nFlyTimer : m_nFoodTimer;
  if (!m_timerView.gameRunning) {
    // The round is over: its items go, and so does its timer.
    (kind == kFrogFlyGame ? m_flies.clear() : m_food.clear());
    m_pTimers->Kill(id);
    if (id == registered) registered = 0;
    return;
  }
  if (id != registered) {
    m_pTimers->Kill(id);  // a timer of an earlier round only stops
    return;
  }
  if (kind == kFrogFlyGame) {
    if (int(m_flies.size()) >= kMaxFlies) return;
    CFlyItem fly;
    m_pDice->Seed(plat::TimeGetTime());
    fly.kind = m_pDice->Roll() % kFlyKinds;
    const int left = m_pDice->Roll() % 2;
    const int height = m_pDice->Roll() % 3;
    fly.anim.m_nState = left;
    SetFlyClip(fly);
    fly.x = left ? kFlyLeftStartX : 0;
    fly.speed = left ? -kFlySpeed : kFlySpeed;
    fly.y = kFlyHeights[height];
    fly.number = ++m_nItemsBrought;
    TraceRoundEvent("fly " + std::to_string(fly.number) + " flying=" + (left ? "left" : "right") +
                    " y=" + std::to_string(fly.y));
    m_flies.push_back(fly);
    return;
  }
  if (int(m_food.size()) >= kMaxFood) return;
  m_pDice->Seed(plat::TimeGetTime());
  const int r = m_pDice->Roll();
  m_pDice->Seed(uint32_t(r % 7777));
  CFoodItem food;
  food.x = kFoodFirstX + m_pDice->Roll() % kFoodSpreadX;
  const bool childRowTaken = std::any_of(m_food.begin(), m_food.end(), [](const CFoodItem& f) { return f.row == 1; });
  if (childRowTaken) {
    food.row = 0;
    food.y = kFoodRivalRowY;
    food.x += 10;
  } else {
    food.row = 1;
    food.y = kFoodChildRowY;
  }
  food.number = ++m_nItemsBrought;
  TraceRoundEvent("food " + std::to_string(food.number) + " row=" + (food.row == 1 ? "child" : "rival") +
                  " x=" + std::to_string(food.x));
  m_food.push_back(food);
}

void CFrogScene::TraceRoundEvent(const std::string& what) const {
  plat::TraceLine("frog " + what + " at=" + std::to_string(plat::TimeGetTime() - m_dwRoundStart));
}

void CFrogScene::RunGameFrame(uint32_t now) {
  if (!m_bHelpRequested && m_menu.m_nState == MenuShut) GameClockStep();
  std::lock_guard<std::mutex> lock(m_gameLock);
  if (m_nGameKind == kFrogFlyGame) {
    UpdateRivalFrog(now);
    UpdateFlies(now);
    DrawJumpMarker(now);
    DrawJumpScale();
    UpdatePlayerFrog(now);
    FrogChargingSound();
  } else {
    UpdateRivalHare(now);
    UpdateFood(now);
    UpdatePlayerHare(now);
    DrawChargeGauge();
    HareChargingSound();
  }
  PublishTimerView();
}

void CFrogScene::EndGameFrame(uint32_t now) {
  {
    std::lock_guard<std::mutex> lock(m_gameLock);
    // The round ends only when the child's animal has just come to rest.
    if (m_bEndCheck) {
      m_bEndCheck = 0;
      CheckGameTime();
    }
    PublishTimerView();
  }
  CStoryScene::EndGameFrame(now);
}

bool CFrogScene::GameWonAtTimeUp() const {
  // A tie is lost.
  if (m_nGameKind == kFrogFlyGame) return m_nPlayerFrogCatches > m_nRivalFrogCatches;
  return m_nPlayerHareMeals > m_nRivalHareMeals;
}

void CFrogScene::AfterGameEnds() {
  m_bWinSequence = m_bGameWon;
  m_bLossSequence = m_bGameLost;
  m_nSequenceStep = 1;
  m_bWalkBlocked = 1;
  ResetAfterGame();
}

void CFrogScene::ResetAfterGame() {
  m_nAvatarX = kFrogAfterGameAvatarX;
  m_nGuideX = kFrogAfterGameGuideX;
  GuideTo(kGuideStand);
  if (m_menu.m_nState != MenuShut) CloseSceneMenu();
  if (m_nGameKind == kFrogFlyGame) {
    PlayerFrogTo(5);
  } else {
    PlayerHareTo(6);
  }
  if (Playing(kChargingSound)) Remove(kChargingSound);
}

void CFrogScene::StopGameHelp() {
  m_bHelpRequested = 0;
  m_bGameHelpStarted = 0;
  for (const char* help : {kStoryHelp, kFlyGameHelp, kHareGameHelp}) {
    if (Playing(help)) Remove(help);
  }
}

void CFrogScene::DrawFrameEnd(uint32_t now) {
  if (!m_bGameRunning) {
    m_bGameHelpStarted = 0;
    CStoryScene::DrawFrameEnd(now);
    return;
  }
  DrawDisabledMenuItems();
  DrawScoreBar();
  // During a round the help is the instruction of this visit's game.
  if (!m_bHelpRequested) return;
  const char* help = m_nGameKind == kFrogFlyGame ? kFlyGameHelp : kHareGameHelp;
  if (!m_bGameHelpStarted) {
    Play(help);
    m_bGameHelpStarted = 1;
  } else if (!Playing(help)) {
    StopGameHelp();
  }
}
