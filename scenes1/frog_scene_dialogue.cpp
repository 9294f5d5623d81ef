// What the guide and the avatar say and do around a round: the answer to
// the invitation, the instructions and the turn into the game's animal,
// the spoken result, the replay question, and the way back to the story
// with the choice of three models. One shared step runs one sequence at a
// time.
#include <initializer_list>
#include <string>

#include "scenes1/frog_scene.h"

namespace {

std::string Narration(const char* file) { return std::string(kFrogNarrationFolder) + file; }

}  // namespace

// Puts the game's figure into `state` at the first frame of that state's clip and drops any queued
// state. A state that the table doesn't hold leaves all three frame numbers at -1, and
// DrawGameFigure then draws nothing.
void CFrogScene::GameFigureTo(int state) {
  const bool fly = GameKind() == kFrogFlyGame;
  CActorAnim& fig = fly ? m_flyFigure : m_hareFigure;
  fig.m_nState = state;
  fig.m_nQueuedState = -1;
  const FigureClip* clips = fly ? kFlyFigureClips : kHareFigureClips;
  // The length is taken from the arrays themselves, because `clips` is only a pointer and no
  // longer knows it.
  const int count = fly ? int(sizeof kFlyFigureClips / sizeof kFlyFigureClips[0])
                        : int(sizeof kHareFigureClips / sizeof kHareFigureClips[0]);
  fig.m_nLoopFirst = fig.m_nLoopLast = fig.m_nFrame = -1;
  for (int i = 0; i < count; ++i) {
    if (clips[i].state != state) continue;
    fig.m_nLoopFirst = fig.m_nFrame = clips[i].first;
    fig.m_nLoopLast = clips[i].last;
  }
}

// True from an answer until the last step of the sequence it started has cleared its flag. The
// step alone also counts, so a new sequence has to end by putting it back to 0.
bool CFrogScene::SceneSequenceRuns() const {
  return m_nSequenceStep != 0 || m_bIntroRunning || m_bRefusalRunning || m_bWinSequence || m_bLossSequence ||
         m_bReplayChosen || m_bStopChosen;
}

// RunGameResult sets m_bAskingReplay before the replay question, so the same yes or no leads
// either to the intro or refusal, or to one of the two branches of RunGameOutro. The mark is used
// up here, and the next answer counts as one to the invitation unless it is set again.
void CFrogScene::OnGuideAnswer(bool yes) {
  if (m_bAskingReplay) {
    m_bAskingReplay = 0;
    (yes ? m_bReplayChosen : m_bStopChosen) = 1;
  } else {
    (yes ? m_bIntroRunning : m_bRefusalRunning) = 1;
  }
  // The sequences share this counter and begin at case 1. With 0 left in it their switches would
  // fall to the default and nothing would move.
  m_nSequenceStep = 1;
}

bool CFrogScene::OnScenePress(int, int) {
  // During the spoken instructions a press skips them: a short "go" and
  // the round starts.
  if (!m_bIntroRunning || m_nSequenceStep < 3 || m_nSequenceStep >= 101) return false;
  // Steps 4 and 5 wait on one line each, R2_16 then R2_17 for the flies or R2_18 then R2_19 for
  // the hares, so the first one found playing is the only one to stop.
  for (const char* f : {"R2_16.wav", "R2_17.wav", "R2_18.wav", "R2_19.wav"}) {
    if (Playing(Narration(f))) {
      Remove(Narration(f));
      break;
    }
  }
  // From 101 on RunGameIntro takes its short branch. The range test above shuts out 101 and 102,
  // so a second press can't start that branch over.
  m_nSequenceStep = 101;
  return true;
}

void CFrogScene::DrawGuideQuestions(uint32_t now) {
  // While the guide still speaks its invitation, the answers under the
  // pointer keep quiet; once it has ended, the one under the pointer speaks.
  const bool inviting = m_bGameOfferPending && (Playing(Narration("R2_08.wav")) || Playing(Narration("R2_09.wav")));
  if (inviting) {
    m_bGuideYesHover = m_bGuideNoHover = 1;
  } else if (m_bAnswersHeld) {
    // Runs in a single frame, the first after the invitation has ended, when m_bAnswersHeld still
    // tells of the frame before. Afterwards the hover marks are left to DrawGuideQuestion.
    m_bGuideYesHover = m_bGuideNoHover = 0;
  }
  // Has to follow the test above; set earlier, it would already be 0 in the frame that should
  // release the answers.
  m_bAnswersHeld = inviting;
  DrawGuideQuestion(now);
}

void CFrogScene::RunAvatarSequences() {
  // The intro can turn the child into the animal and the outro can turn it back, so the avatar's
  // visibility is worked out after both and fits this same frame.
  RunGameIntro();
  RunGameOutro();
  // While the child is the game's animal the avatar is neither drawn nor walks.
  m_bAvatarHidden = (m_bAvatarFrog || m_bAvatarHare) ? 1 : 0;
}

// Called every frame. It returns while one of its lines is playing, so each step runs after the
// previous step's line has ended, removes that line and starts the next. The refusal uses the same
// step counter and therefore takes the whole call.
void CFrogScene::RunGameIntro() {
  if (m_bRefusalRunning) {
    RunRefusal();
    return;
  }
  if (!m_bIntroRunning) return;
  for (const char* f :
       {"R2_13.wav", "R2_14.wav", "R2_15.wav", "R2_16.wav", "R2_17.wav", "R2_18.wav", "R2_19.wav", "R2_20.wav"}) {
    if (Playing(Narration(f))) return;
  }
  const bool fly = GameKind() == kFrogFlyGame;
  switch (m_nSequenceStep) {
    case 1:
      Play(Narration(fly ? "R2_13.wav" : "R2_14.wav"));
      GameFigureTo(fly ? 1 : 4);
      AvatarTo(23);
      m_nSequenceStep = 2;
      return;
    case 2:
      Remove(Narration(fly ? "R2_13.wav" : "R2_14.wav"));
      GameFigureTo(fly ? kFrogFlyFigureRest : kFrogHareFigureRest);
      Play(Narration("R2_15.wav"));
      AvatarTo(34);
      m_nSequenceStep = 3;
      return;
    case 3:
      Remove(Narration("R2_15.wav"));
      Play(Narration(fly ? "R2_16.wav" : "R2_18.wav"));
      (fly ? m_bMorphToFrog : m_bMorphToHare) = 1;
      // The mark raised with this clip is spent in OnAvatarClipEnd, which puts the animal where
      // the avatar then stands. If the round starts sooner, ShowAnimal spends it.
      AvatarTo(fly ? 17 : 30);
      Play(kFrogTurnSound);
      m_nSequenceStep = 4;
      return;
    case 4:
      Remove(Narration(fly ? "R2_16.wav" : "R2_18.wav"));
      Play(Narration(fly ? "R2_17.wav" : "R2_19.wav"));
      GuideTo(3);
      m_nSequenceStep = 5;
      return;
    case 5:
      Remove(Narration(fly ? "R2_17.wav" : "R2_19.wav"));
      break;
    // The branch for skipped instructions: a pause, then R2_20, then the same ending as after step
    // 5.
    case 101:
      if (!PauseElapsed()) return;
      Play(Narration("R2_20.wav"));
      m_nSequenceStep = 102;
      return;
    case 102:
      Remove(Narration("R2_20.wav"));
      break;
    default:
      return;
  }
  m_bIntroRunning = 0;
  m_nSequenceStep = 0;
  // RunGameOutro does its turning back only when it finds 0 here, so no pause start may be left
  // over from step 101.
  m_dwPauseStart = 0;
  // The place to return to when the child stops playing. It is stored here and not at a replay, so
  // several rounds in a row still lead back to where the first one began.
  m_nSavedScrollX = m_nScrollX;
  m_nSavedAvatarX = m_nAvatarX;
  ShowAnimal();
  StartMiniGame();
}

void CFrogScene::ShowAnimal() {
  // Instructions skipped early start the round before the turn into the
  // animal, or before its clip has ended: the child plays as the animal all
  // the same, where it stands.
  const bool fly = GameKind() == kFrogFlyGame;
  // A press during step 3 jumps to 101 before that step has raised a mark. For the fly game
  // m_bMorphToFrog is then raised here, and the call below makes the child the frog at once. If
  // the turn is already complete, neither line does anything.
  if (!m_bMorphToFrog && !m_bMorphToHare && !(fly ? m_bAvatarFrog : m_bAvatarHare)) {
    (fly ? m_bMorphToFrog : m_bMorphToHare) = 1;
  }
  if (m_bMorphToFrog || m_bMorphToHare) OnAvatarClipEnd();
}

// The answer "no" in three steps: the guide's reply, the animal's own line, and the return of all
// figures to rest. RunGameIntro calls it in place of the intro.
void CFrogScene::RunRefusal() {
  for (const char* f : {"R2_10.wav", "R2_11.wav", "R2_12.wav"}) {
    if (Playing(Narration(f))) return;
  }
  const bool fly = GameKind() == kFrogFlyGame;
  switch (m_nSequenceStep) {
    case 1:
      Play(Narration("R2_10.wav"));
      AvatarTo(12);
      GuideTo(13);
      m_nSequenceStep = 2;
      break;
    case 2:
      Remove(Narration("R2_10.wav"));
      // The flies have the higher number here, R2_12, and the hares R2_11. The Remove in step 3
      // has to make the same choice.
      Play(Narration(fly ? "R2_12.wav" : "R2_11.wav"));
      GameFigureTo(fly ? 2 : 5);
      AvatarTo(23);
      GuideTo(4);
      m_nSequenceStep = 3;
      break;
    case 3:
      Remove(Narration(fly ? "R2_12.wav" : "R2_11.wav"));
      GameFigureTo(fly ? kFrogFlyFigureRest : kFrogHareFigureRest);
      m_bRefusalRunning = 0;
      m_bWalkBlocked = 0;
      m_nSequenceStep = 0;
      AvatarTo(24);
      GuideTo(12);
      break;
    default:
      break;
  }
}

// Returns true when it has itself given the avatar a next clip. Turning into the animal alone
// doesn't count as that; it only records the avatar's place and sets the opening poses of the
// child's animal and the rival.
bool CFrogScene::OnAvatarClipEnd() {
  bool handled = false;
  if (m_bMorphToFrog) {
    m_ptAvatarFrog = {m_nAvatarX, m_nAvatarY};
    m_bMorphToFrog = 0;
    m_bAvatarFrog = 1;
    RivalFrogTo(5);
    PlayerFrogTo(8);
  } else if (m_bMorphToHare) {
    m_ptAvatarHare = {m_nAvatarX, m_nAvatarY};
    m_bMorphToHare = 0;
    m_bAvatarHare = 1;
    RivalHareTo(6);
    PlayerHareTo(8);
  }
  if (m_bMorphBackFromFrog) {
    m_bMorphBackFromFrog = 0;
    // 18 is the clip RunGameOutro starts for the turn back from the frog, and 31 the one for the
    // hare. If another clip has replaced it by now, the mark is dropped and that clip is left
    // alone.
    if (m_avatar.m_nState == 18) {
      AvatarTo(35);
      handled = true;
    }
  } else if (m_bMorphBackFromHare) {
    m_bMorphBackFromHare = 0;
    if (m_avatar.m_nState == 31) {
      AvatarTo(35);
      handled = true;
    }
  }
  if (!handled && m_avatar.m_nState == kAvatarPointState && m_avatar.m_nQueuedState != -1) {
    // Pointing, the frog's avatar still takes what was queued.
    const int next = m_avatar.m_nQueuedState;
    m_avatar.m_nQueuedState = -1;
    AvatarTo(next);
    handled = true;
  }
  return handled;
}

// Shows the child's animal in the story at the point stored when it turned, less the scroll. It
// uses the same actor as the game, so the poses set by the spoken sequences appear here.
void CFrogScene::DrawAvatarAnimal(uint32_t now) {
  const bool frog = m_bAvatarFrog != 0;
  if (!frog && !m_bAvatarHare) return;
  const int sprite = frog ? kFrogPlayerFrogSprite : kFrogPlayerHareSprite;
  CActorAnim& actor = frog ? m_playerFrog : m_playerHare;
  const POINT at = frog ? m_ptAvatarFrog : m_ptAvatarHare;
  CSprite* s = Sprite(sprite);
  if (!s || actor.m_nFrame < 0) return;
  if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, actor.m_nFrame, at.x - m_nScrollX, at.y);
  if (!StepDue(s, now)) return;
  if (++actor.m_nFrame > actor.m_nLoopLast) {
    // Past the last frame, a queued state goes through the animal's own setter; with nothing
    // queued the clip starts over.
    QueuedOrLoop(actor, [&](int next) { frog ? PlayerFrogTo(next) : PlayerHareTo(next); });
  }
  s->m_nFrame = actor.m_nFrame;
}

// Speaks the result of a round and ends in the replay question. Like the intro it waits for the
// current line before each step; a loss takes three steps and a win five.
void CFrogScene::RunGameResult() {
  const bool fly = GameKind() == kFrogFlyGame;
  if (m_bLossSequence) {
    for (const char* f : {"R2_32.wav", "R2_33.wav"}) {
      if (Playing(Narration(f))) return;
    }
    // kReplayAsk is used without the narration folder, so it is tested apart from the lines in the
    // list.
    if (Playing(kReplayAsk)) return;
    switch (m_nSequenceStep) {
      case 1:
        Play(Narration(fly ? "R2_32.wav" : "R2_33.wav"));
        GameFigureTo(fly ? 1 : 4);
        fly ? PlayerFrogTo(8) : PlayerHareTo(8);
        m_nSequenceStep = 2;
        break;
      case 2:
        Remove(Narration(fly ? "R2_32.wav" : "R2_33.wav"));
        GameFigureTo(fly ? kFrogFlyFigureRest : kFrogHareFigureRest);
        Play(kReplayAsk);
        GuideTo(3);
        m_nSequenceStep = 3;
        break;
      case 3:
        Remove(kReplayAsk);
        // m_bAskingReplay makes OnGuideAnswer read the next answer as one about another round.
        // m_bLastGameWon, cleared below, later selects the lost lines in RunGameOutro.
        m_bReplayPending = m_bAskingReplay = 1;
        m_bLossSequence = m_bLastGameWon = 0;
        GuideTo(9);
        m_nSequenceStep = 0;
        break;
      default:
        break;
    }
    return;
  }
  if (!m_bWinSequence) return;
  for (const char* f : {"R2_22.wav", "R2_23.wav", "R2_24.wav", "R2_25.wav"}) {
    if (Playing(Narration(f))) return;
  }
  if (Playing(kReplayAsk)) return;
  switch (m_nSequenceStep) {
    case 1:
      Play(Narration("R2_22.wav"));
      fly ? PlayerFrogTo(9) : PlayerHareTo(9);
      GuideTo(12);
      m_nSequenceStep = 2;
      break;
    case 2:
      Remove(Narration("R2_22.wav"));
      Play(Narration("R2_23.wav"));
      fly ? PlayerFrogTo(8) : PlayerHareTo(10);
      GuideTo(3);
      m_nSequenceStep = 3;
      break;
    case 3:
      Remove(Narration("R2_23.wav"));
      Play(Narration(fly ? "R2_25.wav" : "R2_24.wav"));
      GameFigureTo(fly ? 1 : 4);
      GuideTo(12);
      m_nSequenceStep = 4;
      break;
    case 4:
      Remove(Narration(fly ? "R2_25.wav" : "R2_24.wav"));
      GameFigureTo(fly ? kFrogFlyFigureRest : kFrogHareFigureRest);
      Play(kReplayAsk);
      GuideTo(3);
      m_nSequenceStep = 5;
      break;
    case 5:
      Remove(kReplayAsk);
      m_bLastGameWon = 1;
      m_bReplayPending = m_bAskingReplay = 1;
      m_bWinSequence = 0;
      GuideTo(9);
      m_nSequenceStep = 0;
      break;
    default:
      break;
  }
}

// Carries out the answer to the replay question. "Yes" speaks a few lines and starts a round; "no"
// turns the animal back, restores the place, and leads to the choice panel.
void CFrogScene::RunGameOutro() {
  const bool fly = GameKind() == kFrogFlyGame;
  if (m_bReplayChosen) {
    const bool won = m_bLastGameWon != 0;
    // Both arrays need the same length. The loop below chooses between them with ?:, which gives
    // an array only if the types match; with different lengths they would become pointers and the
    // loop would not compile.
    static constexpr const char* kWonLines[] = {"R2_26.wav", "R2_27.wav", "R2_28.wav"};
    static constexpr const char* kLostLines[] = {"R2_34.wav", "R2_35.wav", "R2_36.wav"};
    for (const char* f : won ? kWonLines : kLostLines) {
      if (Playing(Narration(f))) return;
    }
    const int rest = fly ? kFrogFlyFigureRest : kFrogHareFigureRest;
    if (won) {
      switch (m_nSequenceStep) {
        case 1:
          Play(Narration(fly ? "R2_26.wav" : "R2_27.wav"));
          GameFigureTo(fly ? 2 : 5);
          fly ? PlayerFrogTo(8) : PlayerHareTo(8);
          GuideTo(12);
          m_nSequenceStep = 2;
          return;
        case 2:
          Remove(Narration(fly ? "R2_26.wav" : "R2_27.wav"));
          GameFigureTo(rest);
          fly ? PlayerFrogTo(9) : PlayerHareTo(8);
          Play(Narration("R2_28.wav"));
          m_nSequenceStep = 3;
          return;
        case 3:
          Remove(Narration("R2_28.wav"));
          // Step 2 put the frog in state 9 but left the hare in 8, so only the frog needs bringing
          // back.
          if (fly) PlayerFrogTo(8);
          break;
        default:
          return;
      }
    } else {
      switch (m_nSequenceStep) {
        case 1:
          Play(Narration("R2_34.wav"));
          fly ? PlayerFrogTo(9) : PlayerHareTo(8);
          m_nSequenceStep = 2;
          return;
        case 2:
          Remove(Narration("R2_34.wav"));
          Play(Narration(fly ? "R2_35.wav" : "R2_36.wav"));
          GameFigureTo(fly ? 2 : 5);
          fly ? PlayerFrogTo(8) : PlayerHareTo(8);
          m_nSequenceStep = 3;
          return;
        case 3:
          Remove(Narration(fly ? "R2_35.wav" : "R2_36.wav"));
          GameFigureTo(rest);
          break;
        default:
          return;
      }
    }
    // Another round, from where the first one began.
    m_nSequenceStep = 0;
    m_bReplayChosen = 0;
    StartMiniGame();
    return;
  }
  if (!m_bStopChosen) return;
  const bool won = m_bLastGameWon != 0;
  for (const char* f : {won ? "R2_29.wav" : "R2_37.wav", "R2_30.wav", "R2_31.wav"}) {
    if (Playing(Narration(f))) return;
  }
  if (Playing(kQuestionAsk)) return;
  switch (m_nSequenceStep) {
    case 1:
      // Step 1 is entered again each frame until the pause is over. This test keeps the turn, its
      // sound and the move to the time before the pause has begun.
      if (m_dwPauseStart == 0) {
        // The animal turns back into the child, where it stood before the round.
        m_bAvatarFrog = m_bAvatarHare = 0;
        m_bAvatarHidden = 0;
        (fly ? m_bMorphBackFromFrog : m_bMorphBackFromHare) = 1;
        AvatarTo(fly ? 18 : 31);
        Play(kFrogTurnSound);
        if (m_nSavedScrollX >= 0) m_nScrollX = m_nSavedScrollX;
        if (m_nSavedAvatarX >= 0) m_nAvatarX = m_nSavedAvatarX;
        // -1 means that no place is stored, so the same one isn't restored twice.
        m_nSavedScrollX = m_nSavedAvatarX = -1;
        // Near the right end the child and the guide both get fixed places; elsewhere the guide
        // stands kSceneGuideLeadX from the child.
        if (m_nAvatarX >= kFrogRestoreRightLimit) {
          m_nAvatarX = kFrogRestoreAvatarX;
          m_nGuideX = kFrogRestoreGuideX;
        } else {
          m_nGuideX = m_nAvatarX + kSceneGuideLeadX;
        }
      }
      if (!PauseElapsed()) return;
      // After a win the steps run 1, 2, 3, 4, 5. After a loss they run 1, 5, 6, because R2_37
      // takes the place of the two lines R2_30 and R2_31.
      if (won) {
        m_nSequenceStep = 2;
      } else {
        Play(Narration("R2_37.wav"));
        AvatarTo(12);
        GuideTo(12);
        m_nSequenceStep = 5;
      }
      return;
    case 2:
      Play(Narration("R2_30.wav"));
      AvatarTo(25);
      GuideTo(5);
      m_nSequenceStep = 3;
      return;
    case 3:
      Remove(Narration("R2_30.wav"));
      Play(Narration("R2_31.wav"));
      AvatarTo(12);
      GuideTo(12);
      m_nSequenceStep = 4;
      return;
    case 4:
      Remove(Narration("R2_31.wav"));
      Play(kQuestionAsk);
      AvatarTo(8);
      m_nSequenceStep = 5;
      return;
    case 5:
      // Step 5 has two meanings. After a win the question has already been asked and the sequence
      // ends; after a loss only R2_37 has been said, so the question is still to come.
      if (!won) {
        Remove(Narration("R2_37.wav"));
        Play(kQuestionAsk);
        AvatarTo(8);
        m_nSequenceStep = 6;
        return;
      }
      break;
    case 6:
      break;
    default:
      return;
  }
  Remove(kQuestionAsk);
  m_nSequenceStep = 0;
  OpenChoicePanel();
  m_bStopChosen = 0;
  // A turn back whose clip was replaced before its end may still have its mark up, and it must not
  // reach a later clip end.
  m_bMorphBackFromFrog = m_bMorphBackFromHare = 0;
  AvatarTo(35);
}
