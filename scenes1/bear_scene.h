// Story scene 2: the wood. The template with the bear's data: wider edge
// zones, a way back to the farmyard on the left, the avatar at its saved
// height, and the bear that is shown while the user's bear option is set.
// Its figures, ambient life and foreground layers are in
// bear_scene_figures.cpp; its mini game lives in the bear_game_*.cpp files:
//   bear_game_start.cpp    the layout, the start, the timer that adds items
//   bear_game_stack.cpp    the items flying into the stack, the catch
//   bear_game_holes.cpp    holes, lids and the items dropped into them
//   bear_game_walker.cpp   the walker that follows the pointer
//   bear_game_end.cpp      how a game ends and what is tidied after it
#pragma once
#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "scenes1/bear_game_items.h"
#include "scenes1/bear_scene_layout.h"
#include "scenes1/game_timers.h"
#include "scenes1/story_scene.h"

class CBearScene : public CStoryScene {
 public:
  CBearScene();
  ~CBearScene() override;
  static std::string MusicPath() { return kBearMusicPath; }

  // ---- The mini game ----
  // The timer's call, on the timer thread.
  void BearGameTimerProc(plat::TimerId id);
  void UpdateFallingItems(uint32_t now);
  void DrawHoles(uint32_t now);
  void DrawLids(uint32_t now);
  void UpdateDroppedItems(uint32_t now);
  void DrawHoleFronts();
  void UpdateWalker(uint32_t now);
  void TakeGamePress();
  // A left press during a game, at (x, y) of the picture.
  void OnGamePress(int x, int y);
  void ResetAfterGame();
  void FollowMouse();
  void FaceWalker(int cursorX);
  void QueueWalkerAnim(int state);
  void SetWalkerAnim();
  void SetItemClip(CBearGameItem* item);
  void AimNewItem(CBearGameItem* item, int place);
  void AimCaughtItem(CBearGameItem* item);
  void InitLids();
  void LayOutGame();
  enum class GameEnd { TimeUp, StackFull, WrongDrop, Quit };
  // Ends a running game once; nothing when none runs.
  void EndGame(GameEnd how);
  // Where the timer's callback reads the scene's flags: copied under the
  // lock whenever the main thread may have changed them.
  void PublishGameFlags();
  // Tests drive the timer by hand.
  void UseTimers(GameTimerDriver* timers) { m_pTimers = timers; }

  // The user's bear option while entered: the bear figure is shown.
  int m_bBearPresent = 0;

  // ---- Figures and ambient life (bear_scene_figures.cpp) ----
  void DrawBee(uint32_t now);
  void DrawBeeFront(uint32_t now);
  void DrawBear(uint32_t now);
  void DrawWu(uint32_t now);
  void DrawAnt(uint32_t now);
  void DrawMi02(uint32_t now);
  void DrawRandomAmbient(int sprite, uint32_t now);
  void DrawAmbientRow(uint32_t now);
  void DrawHm(uint32_t now);
  void DrawForegroundLeft(uint32_t now);
  void DrawForegroundRight(uint32_t now);
  void DrawWalkerForm(uint32_t now);

  int m_bBeeAwake = 0;
  int m_bBearShown = 0;
  int m_bAntHold = 0;
  int m_bMi02Shown = 1;
  CActorAnim& FigureAnim(int figure) { return m_figures[size_t(figure)].anim; }
  int m_bMi01Active = 0;
  int m_bMi03Active = 0;
  int m_bHmShown = 0;
  int m_bMorphBack = 0;
  int m_nLayer1X = 0;
  int m_nLayer1Y = 0;
  int m_nLayer2X = 0;
  int m_nLayer2Y = 0;
  int m_nLayer1LastScroll = 0;
  int m_nLayer2LastScroll = 0;

  CActorAnim m_walker;
  int m_nWalkerX = 0;
  int m_nWalkerY = 0;
  int m_nWalkerMaxY = kBearWalkerMaxY;
  // Guarded by m_gameLock: the timer thread adds and empties them.
  std::vector<CBearGameItem> m_fallingItems;  // index i belongs to stack place i
  plat::TimerId m_nTimerId = 0;
  std::vector<CBearGameItem> m_caughtItems;
  std::vector<RECT> m_stackSlots;
  POINT m_ptThrowFrom{};
  POINT m_ptCaughtExit{};
  int m_nHeldType = -1;
  int m_nCorrectDrops = 0;
  std::array<POINT, kBearHoles> m_ptHole{};
  std::array<RECT, kBearHoles> m_rcHole{};
  std::array<BearLid, kBearHoles> m_lids{};
  std::array<POINT, kBearHoles> m_ptLid{};
  std::vector<CBearPlacedItem> m_droppedItems;

  int m_bLossSequence = 0;
  int m_bWinSequence = 0;
  int m_nSequenceStep = 0;
  int m_bWalkerFormRequest = 0;
  int m_bWalkerFormShown = 0;
  POINT m_ptWalkerForm{};

  std::mutex m_gameLock;

  // ---- The guide's talk around the game (bear_scene_dialogue.cpp) ----
  int m_bIntroRunning = 0;
  int m_bRefusalRunning = 0;
  int m_bReplayChosen = 0;
  int m_bStopChosen = 0;
  int m_bLastGameWon = 0;
  int m_bWonWithBear = 0;  // the bear was there when the game was won
  int m_bReplayAsked = 0;  // the guide's question is the replay question
  void WalkerTo(int state);
  void ShowWalkerForm();
  void RestorePlaceBeforeGames();
  // The guide's question answered (the invitation or the replay question).
  void OnGuideAnswer(bool yes) override;

 protected:
  bool MiddleStopArmed() const override { return m_progress[kBearMiddleFlag] == 0; }
  int MiddleStoryId() const override { return kBearMiddleStory; }
  int MiddleStoryFlag() const override { return kBearMiddleFlag; }
  void PlaceFigures() override;
  void EnterExtras() override;
  void LeaveExtras() override;
  void ResetFigures() override;
  void DrawAmbient(uint32_t now) override;
  void DrawFigures(uint32_t now) override;
  void DrawOverGuide(uint32_t now) override;
  bool OnAvatarClipEnd() override;
  bool OnFigureClipEnd(int figure) override;
  void RunGameFrame(uint32_t now) override;
  void EndGameFrame(uint32_t now) override;
  void BeforeLeave() override;
  void ResetGame() override;
  void GamePoses() override;
  void AfterGameEnds() override;
  void PrepareGame() override;
  int RunStoryStep(int storyId, uint32_t now) override;
  void RunAvatarSequences() override;
  void OnRowActions(unsigned actions) override;
  bool OnScenePress(int x, int y) override;
  bool SceneSequenceRuns() const override { return m_nSequenceStep != 0; }
  void RunProximityTriggers(const std::vector<bool>& skipped) override;
  void DrawPanels(uint32_t now) override;

  void PlaySound(const char* path);
  void LoopSound(const char* path);
  void StopSound(const char* path);

 private:
  void DrawItem(const CBearGameItem& item, int frame, int x, int y);
  void RunTalk(int running, const StoryTable& table);
  void EndTalk();
  void StepCaughtItems(uint32_t now);
  void AdvanceGameClock(uint32_t now);
  bool DrawLayer(int sprite, int* x, int* y, int* lastScroll, int startX, bool handled);

  // What the timer's callback may read (under m_gameLock).
  struct TimerView {
    int gameRunning = 0;
    int paused = 0;  // help asked for or menu open: no new items
  } m_timerView;
  GameTimerDriver* m_pTimers = &PlatformGameTimers();
  uint32_t m_dwGameClock = 0;
  int m_bGameRanThisFrame = 0;
  std::vector<plat::TimerId> m_startedTimers;  // all are waited for when the scene goes
};
