// Story scene 1: the farmyard. The template with the hawk's data; its
// figures, stories and mini game slot into the hooks:
//   hawk_scene.cpp           the data, Enter's extras, the hooks' wiring
//   hawk_figures.cpp         the four figures' clips and story extras
//   hawk_flight.cpp          the goose, the hawk's glide, talk and story flight
//   hawk_game.cpp            the mini game: dog, chicks, the hawk's dives
//   hawk_dialogue.cpp        the offer, introduction, post-game, replay, closing
#pragma once
#include <string>

#include "scenes1/hawk_random.h"
#include "scenes1/hawk_scene_layout.h"
#include "scenes1/story_scene.h"

// A chick's way of walking: left, standing, right, and none told yet.
constexpr int kHawkUntracedWalk = 2;

// One of the game's two chicks.
struct HawkChick {
  CActorAnim anim;
  int x = 0;
  int bAlive = 1;
  int nTargetX = -1;
  int bRetarget = 1;
  int nTracedWalk = kHawkUntracedWalk;  // the way of walking the trace last told of in this game
};

// The frame after the current one; at the clip's end the queued state
// (`set` applies it) or the clip again.
template <class Setter>
void StepClip(CActorAnim& a, Setter set) {
  if (++a.m_nFrame <= a.m_nLoopLast) return;
  if (a.m_nQueuedState >= 0) {
    a.m_nState = a.m_nQueuedState;
    a.m_nQueuedState = -1;
    set();
  } else {
    a.m_nFrame = a.m_nLoopFirst;
  }
}

class CHawkScene : public CStoryScene {
 public:
  CHawkScene();
  ~CHawkScene() override;
  static std::string MusicPath() { return kHawkMusicPath; }

  // ---- The middle story and the hawk's story flight ----
  int m_bMiddleArmed = 0;
  RECT m_rcMarker{};
  int m_bBirdFlight = 0;
  POINT m_ptBird{};
  int m_bHawkGliding = 0;
  int m_bHawkTalk = 0;
  int m_bHawkStory = 0;
  int m_nSequenceStep = 0;
  int m_bStoryOffered = 0;
  int m_bFigure5Talking = 0;

  // ---- The mini game ----
  HawkChick m_chick[2];
  CActorAnim m_hawk;
  int m_nHawkX = kHawkRestX;
  int m_bHawkEscaping = 0;
  int m_nEscapeX0 = 0;
  int m_nEscapeY0 = 0;
  int m_nTargetChick = 0;
  int m_nHawkVX = 0;
  int m_nHawkVY = 0;
  int m_nDiveStep = 1;
  int m_nAttackCounter = kHawkAttackCounterStart;
  int m_bHawkDiving = 0;
  int m_bHawkHit = 0;
  int m_nHawkSprite = kHawkHawkSprite;
  int m_nHawkRestX = kHawkRestX;
  int m_nHawkRestDrop = kHawkRestDrop;
  int m_nHawkDrop = 0;
  CActorAnim m_dog;
  int m_nDogX = 0;
  POINT m_ptDogWait{};
  int m_bLastGameWon = 0;
  int m_bOfferAccepted = 0;
  int m_bOfferDeclined = 0;
  int m_bReplayAccepted = 0;
  int m_bReplayDeclined = 0;
  int m_bGameFromMenu = 0;
  int m_bCoFigures = 0;
  CActorAnim m_coFigure[2];
  int m_bMorphAway = 0;
  int m_bHoldMorph = 0;
  int m_bReplayAsked = 0;  // the guide's question now waiting is the replay question
  // Where rand and srand come from; tests give scripted values.
  HawkRandom* m_pRandom = &DefaultHawkRandom();

  // The click that cuts the game's introduction short comes before the
  // template's own press handling.
  bool HandlePress(int x, int y) override;

  // ---- The hawk's animation (hawk_flight.cpp) ----
  void SetHawkAnim();
  void HawkTo(int state);
  void QueueHawkAnim(int state);
  void DrawMarker(uint32_t now);
  void DrawBirdFlight(uint32_t now);
  void DrawHawkStory(uint32_t now);

  // ---- The game (hawk_game.cpp) ----
  void SetDogAnim();
  void DogTo(int state);
  void QueueDogAnim(int state);
  void SetChickAnim(int chick);
  void QueueChickAnim(int chick, int state);
  void DrawDog(uint32_t now);
  void DogFollow();
  void DrawChick(int chick, uint32_t now);
  void ChickWalk(int chick);
  void DrawHawkCircling(uint32_t now);
  void HawkDecide(int s, int w);
  void AimDive();
  void HawkDive(uint32_t now);
  bool DogHitsHawk(int x, int y) const;
  void AimEscape();
  void DrawHawkEscape(uint32_t now);
  void DrawHawkHit(uint32_t now);
  void DecideGameEnd();
  void ResetAfterGame();
  void DrawWaitingDog(uint32_t now);
  bool DogNear(int chick) const;
  // The game's events for a script that follows it (`hawk ... t=<ms into the game>`).
  void TraceGameEvent(const std::string& what) const;
  void TraceChickWalk(int chick, int way);
  int ChickSprite(int chick) const { return chick == 0 ? kHawkChickASprite : kHawkChickBSprite; }

  // ---- The dialogues (hawk_dialogue.cpp) ----
  void RunPostGameNarration();
  void RunOfferSequences();
  void RunReplaySequences();
  void RestoreAvatar(bool turnBackOnlyWhenHidden);
  void StorePositions();
  void OpenHawkChoicePanel();
  void CutIntroductionShort();
  void DrawCoFigures(uint32_t now);
  void SetCoFigureAnim(int i);
  void CoFigureTo(int i, int state);
  // Runs one frame of a dialogue's rows (the hawk takes each row's figure
  // state) from `row`; true when the closing row has run. With
  // `keepTurningBack` the avatar's poses wait while it turns back.
  bool RunHawkTable(const StoryTable& table, int& row, bool keepTurningBack);
  template <int N>
  bool RunHawkRows(const StoryRow (&rows)[N], int& row, bool keepTurningBack) {
    return RunHawkTable(MakeStoryTable(0, nullptr, rows), row, keepTurningBack);
  }
  // The same for the sequences numbered from 1 (`m_nSequenceStep`), with
  // the row that ran, or -1.
  int RunSequenceRows(const StoryTable& table, int firstStep, bool keepTurningBack, bool* done);

 protected:
  bool MiddleStopArmed() const override { return m_bMiddleArmed != 0; }
  int MiddleStoryId() const override { return kHawkMiddleStory; }
  int MiddleStoryFlag() const override { return kHawkMiddleFlag; }
  void ArmMiddleStory() override { m_bMiddleArmed = m_progress[kHawkMiddleFlag] == 0; }
  void EnterExtras() override;
  void RepeatingEffect() override;
  void DrawAmbient(uint32_t now) override;
  void DrawBetweenAvatarAndGuide(uint32_t now) override;
  void DrawOverGuide(uint32_t now) override { DrawCoFigures(now); }
  void RunGameFrame(uint32_t now) override;
  void EndGameFrame(uint32_t now) override;
  void RunProximityTriggers(const std::vector<bool>& skipped) override;
  int RunStoryStep(int storyId, uint32_t now) override;
  void RunRetell(uint32_t now) override;
  bool OnFigureClipEnd(int figure) override;
  bool SceneSequenceRuns() const override { return m_nSequenceStep != 0 || m_bBirdFlight || m_bHawkGliding; }
  void OnGuideAnswer(bool yes) override;
  void PrepareGame() override;
  void ResetGame() override;
  void GamePoses() override;
  void AfterGameEnds() override;
  bool GameWonAtTimeUp() const override { return m_chick[0].bAlive || m_chick[1].bAlive; }
  void RunAvatarSequences() override;
  bool OnAvatarClipEnd() override;

 private:
  // The extras of one row of a story or retell that has just run.
  void StoryRowRan(int story, int row);
  void RetellRowRan(int story, int row);
  void StartBirdFlight();
  int m_bGameEndedThisFrame = 0;
  uint32_t m_dwGameStartedAt = 0;
};
