// Story scene 3: the pond. The template with the frog's data: a visit
// offers one of two mini games, drawn when the visit begins, and the
// middle story and its camera stop belong to that game. The scene's own
// parts live one file each:
//   frog_scene.cpp           the visit, the game kind, the proximity triggers
//   frog_scene_figures.cpp   the figures, their clips and sounds, the layers
//   frog_scene_dialogue.cpp  the invitation, instructions, result, replay, animal form
//   frog_game.cpp            a round: its start, timers, frame and end
//   frog_game_flies.cpp      the fly game: the child's frog, the rival, the flies
//   frog_game_hares.cpp      the hare game: the child's hare, the rival, the food
#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "scenes1/frog_game_items.h"
#include "scenes1/frog_scene_layout.h"
#include "scenes1/game_timers.h"
#include "scenes1/story_scene.h"

struct MouseEvent;

class CFrogScene : public CStoryScene {
 public:
  CFrogScene();
  ~CFrogScene() override;
  static std::string MusicPath() { return kFrogMusicPath; }

  // The game of this visit: 1 the flies, 2 the hares.
  int GameKind() const { return m_nGameKindBit ? kFrogFlyGame : kFrogHareGame; }

  int m_nGameKindBit = 0;
  // The next visit draws its game anew; a lesson or the models keep it.
  int m_bRepickGame = 1;

  // ---- A round (frog_game.cpp) ----
  void FrogGameTimerProc(plat::TimerId id);
  // Tests drive the timers and the dice by hand.
  void UseTimers(GameTimerDriver* timers) { m_pTimers = timers; }
  void UseDice(FrogDice* dice) { m_pDice = dice ? dice : &m_ownDice; }
  int Roll(bool reseed = true);

  // A game actor takes `state` with its clip from `clips` (and the take-off
  // sound in state 1).
  void GameActorTo(CActorAnim& actor, int state, const ActorClip* clips, int count, int sprite,
                   const char* takeOffSound);
  template <int N>
  void GameActorTo(CActorAnim& actor, int state, const ActorClip (&clips)[N], int sprite, const char* takeOffSound) {
    GameActorTo(actor, state, clips, N, sprite, takeOffSound);
  }
  // At a clip's end: the queued state through `to`, else the clip again.
  template <class To>
  static void QueuedOrLoop(CActorAnim& actor, To to) {
    if (actor.m_nQueuedState == -1) {
      actor.m_nFrame = actor.m_nLoopFirst;
      return;
    }
    const int next = actor.m_nQueuedState;
    actor.m_nQueuedState = -1;
    to(next);
  }
  // A sprite's step delay; a delay of 0 counts as 1, so nothing divides by it.
  static int StepDelay(const CSprite* s) { return s && s->m_nFrameDelay > 0 ? s->m_nFrameDelay : 1; }
  // Whether the sprite's step is due at `now`; when it is, it is taken.
  static bool StepDue(CSprite* s, uint32_t now);
  // Draws a game actor at `at` plus its frame's offsets (the y offset left
  // out when asked) and steps it when due; true when the step went past its
  // clip's last frame, for the caller's rule at the clip end.
  bool DrawAndStep(CActorAnim& actor, int sprite, POINT at, uint32_t now, bool withDy = true);

  // ---- The fly game (frog_game_flies.cpp) ----
  void UpdatePlayerFrog(uint32_t now);
  void HandleFrogInput();
  void QueuePlayerFrogAnim(int state);
  void UpdateRivalFrog(uint32_t now);
  void MoveRivalFrog();
  void UpdateFlies(uint32_t now);
  void DrawJumpMarker(uint32_t now);
  void DrawJumpScale();
  void FrogChargingSound();
  void SetFlyClip(CFlyItem& fly);
  void PlayerFrogTo(int state);
  void RivalFrogTo(int state);
  void CatchCheck();
  void RivalCatchCheck();
  // Where a fly will be when the rival, rising now, reaches its height.
  int PredictFlyX(const CFlyItem& fly) const;

  // ---- The hare game (frog_game_hares.cpp) ----
  void UpdatePlayerHare(uint32_t now);
  void HandleHareInput();
  void UpdateRivalHare(uint32_t now);
  void MoveRivalHare();
  void UpdateFood(uint32_t now);
  void DrawChargeGauge();
  void HareChargingSound();
  void PlayerHareTo(int state);
  void RivalHareTo(int state);
  // The meal at the end of an eating clip; false while the hare waits.
  bool MealCheck(CActorAnim& hare, int x, int sprite, int row, int& meals);
  // The right edge of a hare at `x` showing `frame`: what reaches the food.
  int HareReach(int x, int sprite, int frame) const;
  bool RivalJumpDecision(const CFoodItem& food);

  // ---- Game members ----
  CActorAnim m_playerFrog;
  POINT m_ptPlayerFrog{0, kPlayerFrogY};
  int m_nPlayerFrogCatches = 0;
  CActorAnim m_rivalFrog;
  POINT m_ptRivalFrog{0, kRivalFrogY};
  int m_nRivalFrogCatches = 0;
  std::vector<CFlyItem> m_flies;  // guarded by m_gameLock
  plat::TimerId m_nFlyTimer = 0;  // guarded by m_gameLock
  int m_nJumpBar = kJumpBarLow;
  int m_nGameKind = 0;
  CActorAnim m_rivalHare;
  POINT m_ptRivalHare{kRivalHareHomeX, kRivalHareY};
  int m_nRivalHareMeals = 0;
  POINT m_ptRivalHareTarget{};
  CActorAnim m_playerHare;
  POINT m_ptPlayerHare{kPlayerHareHomeX, kPlayerHareY};
  int m_nPlayerHareMeals = 0;
  POINT m_ptPlayerHareTarget{};
  std::vector<CFoodItem> m_food;   // guarded by m_gameLock
  plat::TimerId m_nFoodTimer = 0;  // guarded by m_gameLock
  int m_nCharge = 0;
  int m_nJumpStep = 0;
  // The round's own clock and count of the flies or food it brought (the
  // count guarded by m_gameLock): a script that plays the round follows
  // them in the trace.
  uint32_t m_dwRoundStart = 0;
  int m_nItemsBrought = 0;
  void TraceRoundEvent(const std::string& what) const;
  int m_bEndCheck = 0;
  std::mutex m_gameLock;

  // ---- The dialogue around the games (frog_scene_dialogue.cpp) ----
  int m_bIntroRunning = 0;
  int m_bRefusalRunning = 0;
  int m_bLossSequence = 0;
  int m_bWinSequence = 0;
  int m_bReplayChosen = 0;
  int m_bStopChosen = 0;
  int m_bLastGameWon = 0;
  int m_nSequenceStep = 0;
  int m_bAskingReplay = 0;  // the guide's question now is the replay, not the invitation
  int m_bMorphToFrog = 0, m_bAvatarFrog = 0, m_bMorphToHare = 0, m_bAvatarHare = 0;
  int m_bMorphBackFromFrog = 0, m_bMorphBackFromHare = 0;
  POINT m_ptAvatarFrog{0, 0};
  POINT m_ptAvatarHare{0, 0};
  void RunGameIntro();
  void RunRefusal();
  void RunGameResult();
  void RunGameOutro();
  void ResetAfterGame();
  void DrawAvatarAnimal(uint32_t now);
  void GameFigureTo(int state);
  void ShowAnimal();

  // ---- Figures (frog_scene_figures.cpp) ----
  CActorAnim m_flyFigure;
  RECT m_rcFlyFigure{};
  CActorAnim m_hareFigure;
  RECT m_rcHareFigure{};
  int m_nCatSprite = kFrogCatSprite;
  int m_bCatHeld = 0;
  int m_bPangLatch = 1;
  int m_nLayer1X = 0, m_nLayer1Y = 0, m_nLayer2X = 0, m_nLayer2Y = 0;
  int m_nLayer1LastScroll = 0, m_nLayer2LastScroll = 0;
  void DrawGameFigure(uint32_t now);
  void DrawForegroundLeft();
  void DrawForegroundRight();
  void FigureSounds();

 protected:
  bool MiddleStopArmed() const override { return m_progress[size_t(MiddleStoryFlag())] == 0; }
  int MiddleStoryId() const override { return GameKind() == 1 ? kFrogMiddleStoryGame1 : kFrogMiddleStoryGame2; }
  int MiddleStoryFlag() const override { return GameKind() == 1 ? kFrogGame1Flag : kFrogGame2Flag; }
  void EnterExtras() override;
  void PlaceFigures() override;
  void ResetFigures() override;
  void DrawFigures(uint32_t now) override;
  void DrawOverGuide(uint32_t now) override;
  void BeforeLeave() override;
  void RunProximityTriggers(const std::vector<bool>& skipped) override;
  int RunStoryStep(int storyId, uint32_t now) override;
  void RunRetell(uint32_t now) override;
  void SetFigureAnim(int figure) override;
  bool SceneSequenceRuns() const override;
  void OnGuideAnswer(bool yes) override;
  bool OnScenePress(int x, int y) override;
  void DrawAmbient(uint32_t now) override;
  void DrawGuideQuestions(uint32_t now) override;
  void RunAvatarSequences() override;
  bool OnAvatarClipEnd() override;
  void PrepareGame() override;
  void ResetGame() override;
  void GamePoses() override;
  void AfterGameEnds() override;
  bool GameWonAtTimeUp() const override;
  void RunGameFrame(uint32_t now) override;
  void EndGameFrame(uint32_t now) override;
  void DrawFrameEnd(uint32_t now) override;

 protected:
  // The round's mouse events; tests give events of their own.
  virtual bool PopGameEvent(MouseEvent* event);

 private:
  // Kills the round's leftover timer and empties its items; under the lock.
  void ClearLeftoverTimer(plat::TimerId& id);
  void StopGameHelp();
  // What the timer thread reads of the scene, copied under the lock.
  struct TimerView {
    int gameRunning = 0;
    int paused = 0;
    int kind = 0;
  } m_timerView;
  void PublishTimerView();  // under the lock
  FrogDice m_ownDice;
  FrogDice* m_pDice = &m_ownDice;
  GameTimerDriver* m_pTimers = &PlatformGameTimers();
  std::vector<plat::TimerId> m_startedTimers;  // every timer a round made, waited for at the end
  int m_bGameHelpStarted = 0;
  int m_bAnswersHeld = 0;  // the answers wait until the invitation has been said
};
