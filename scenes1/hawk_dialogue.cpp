// The narrated sequences round the hawk game, each a table of rows run by
// the stories' interpreter with the hawk as the rows' figure: the guide's
// offer and its answers (the introduction that turns the child into the
// dog, or a short goodbye), the narration after a game won or lost, the
// replay question and its answers, and the closing that gives the child
// back and offers the two models.
#include "scenes1/hawk_scene.h"
#include "scenes1/story_rows.h"

namespace {

// Built afresh for each run of a table, so it keeps nothing between calls; progress lives in the
// scene's m_nSequenceStep.
class HawkStage final : public StoryStage {
 public:
  HawkStage(CHawkScene& scene, bool keepTurningBack) : scene_(scene), keepTurningBack_(keepTurningBack) {}
  bool IsPlaying(const char* path) override { return scene_.Playing(path); }
  void Play(const char* path) override { scene_.Play(path); }
  void Remove(const char* path) override { scene_.Remove(path); }
  bool PauseElapsed() override { return scene_.PauseElapsed() != 0; }
  void Pose(int avatar, int guide, int hawk) override {
    // With keepTurningBack_ set, a row's avatar pose is dropped while state 18 runs. RestoreAvatar
    // starts that state during the closing, and the following rows would otherwise cut it off.
    // Guide and hawk still take their poses.
    if (avatar != kKeepPose && !(keepTurningBack_ && scene_.m_avatar.m_nState == kTurningBack)) scene_.AvatarTo(avatar);
    if (guide != kKeepPose) scene_.GuideTo(guide);
    if (hawk != kKeepPose) scene_.HawkTo(hawk);
  }

 private:
  static constexpr int kTurningBack = 18;
  CHawkScene& scene_;
  bool keepTurningBack_;
};

template <int N>
constexpr StoryTable Rows(const StoryRow (&rows)[N]) {
  return MakeStoryTable(0, nullptr, rows);
}

}  // namespace

bool CHawkScene::RunHawkTable(const StoryTable& table, int& row, bool keepTurningBack) {
  HawkStage stage(*this, keepTurningBack);
  return RunStoryRows(table, row, stage);
}

// The step counts from firstStep, so row = step - firstStep. With firstStep 1 and step 1, row 0
// runs; when the interpreter moves on, the step becomes 2 and 0 is returned. While the row stays
// the same the result is -1, so callers can hang one-time effects on a row's number.
int CHawkScene::RunSequenceRows(const StoryTable& table, int firstStep, bool keepTurningBack, bool* done) {
  int row = m_nSequenceStep - firstStep;
  const int before = row;
  *done = RunHawkTable(table, row, keepTurningBack);
  m_nSequenceStep = row + firstStep;
  return row != before ? before : -1;
}

void CHawkScene::StorePositions() {
  m_nSavedAvatarX = m_nAvatarX;
  m_nSavedScrollX = m_nScrollX;
}

// ---- After a game ----

void CHawkScene::RunPostGameNarration() {
  // Step 0 means that no sequence is running.
  if (m_nSequenceStep < 1 || m_bGameRunning || (!m_bGameWon && !m_bGameLost)) return;
  bool done = false;
  if (m_bGameLost) {
    if (RunSequenceRows(Rows(kHawkLostRows), 1, false, &done) == 0) Play(kHawkLostEffectB);
    if (!done) return;
    m_bGameLost = 0;
    m_bLastGameWon = 0;
  } else {
    if (RunSequenceRows(Rows(kHawkWonRows), 1, false, &done) == 1) Play(kHawkWonEffectA);
    if (!done) return;
    m_bGameWon = 0;
    m_bLastGameWon = 1;
  }
  // These flags prepare the next stage: m_bReplayAsked sends the coming answer to the replay
  // branch of OnGuideAnswer, and m_bLastGameWon chooses the rows there.
  m_bReplayPending = 1;
  m_bReplayAsked = 1;
  m_nSequenceStep = 0;
}

// ---- The guide's two questions ----

void CHawkScene::OnGuideAnswer(bool yes) {
  // The replay question comes first. Clearing its flag here lets a later answer count for the
  // story's offer again.
  if (m_bReplayAsked) {
    m_bReplayAsked = 0;
    (yes ? m_bReplayAccepted : m_bReplayDeclined) = 1;
    m_nSequenceStep = 1;
    HawkTo(yes ? kHawkPerchedFirstState : kHawkFlyRight);
    return;
  }
  m_nSequenceStep = 1;
  if (yes) {
    m_bOfferAccepted = 1;
    return;
  }
  m_bOfferDeclined = 1;
  m_bStoryOffered = 0;
  HawkTo(kHawkFlyRight);  // it flies off
}

bool CHawkScene::HandlePress(int x, int y) {
  // Within these steps a press cuts the introduction short and is used up. Presses for a retell,
  // help, the question panel or the menu still go to the base class.
  if (m_bOfferAccepted && m_nSequenceStep >= kHawkIntroCutFromStep && m_nSequenceStep <= kHawkIntroCutLastStep) {
    const ClickTaker taker = TakerOf(ClickFlagsAt(x, y));
    if (taker != ClickTaker::Retell && taker != ClickTaker::Help && taker != ClickTaker::QuestionPanel &&
        taker != ClickTaker::Menu) {
      CutIntroductionShort();
      return true;
    }
  }
  return CStoryScene::HandlePress(x, y);
}

void CHawkScene::CutIntroductionShort() {
  for (int row = kHawkIntroQueueFirstRow; row < int(sizeof kHawkIntroRows / sizeof kHawkIntroRows[0]); ++row) {
    const char* path = kHawkIntroRows[row].narration;
    if (path && Playing(path)) {
      Remove(path);
      break;
    }
  }
  // Moves the step into the range that RunOfferSequences reads as kHawkIntroCutRows, and clears
  // the pause begun by the row that was cut.
  m_nSequenceStep = kHawkIntroCutStep;
  m_dwPauseStart = 0;
}

void CHawkScene::RunOfferSequences() {
  bool done = false;
  if (m_bOfferAccepted) {
    if (m_nSequenceStep >= kHawkIntroCutStep) {
      // What the introduction still says is heard out first.
      for (const StoryRow& row : kHawkIntroRows) {
        if (row.narration && Playing(row.narration)) return;
      }
      RunSequenceRows(Rows(kHawkIntroCutRows), kHawkIntroCutStep, false, &done);
    } else {
      const int ran = RunSequenceRows(Rows(kHawkIntroRows), 1, false, &done);
      if (ran == kHawkIntroMorphRow) m_bMorphAway = 1;
      // Queued rather than set, so the clips now playing aren't broken off.
      if (ran >= kHawkIntroQueueFirstRow && !done) {
        m_avatar.m_nQueuedState = 16;
        m_guide.m_nQueuedState = 3;
      }
    }
    if (!done) return;
    // Must come before the game starts: RestoreAvatar later puts the child back at this place.
    StorePositions();
    m_bOfferAccepted = 0;
    m_nSequenceStep = 0;
    StartMiniGame();
    return;
  }
  if (m_bOfferDeclined) {
    RunSequenceRows(Rows(kHawkDeclineRows), 1, false, &done);
    if (!done) return;
    m_bOfferDeclined = 0;
    m_bHawkStory = 0;
    m_bWalkBlocked = 0;
    m_nSequenceStep = 0;
  }
}

// ---- The replay question's answers ----

void CHawkScene::RunReplaySequences() {
  bool done = false;
  if (m_bReplayAccepted) {
    if (m_bLastGameWon) {
      RunSequenceRows(Rows(kHawkReplayAfterWinRows), 1, false, &done);
    } else if (RunSequenceRows(Rows(kHawkReplayAfterLossRows), 1, false, &done) == 0) {
      DogTo(10);
    }
    if (!done) return;
    m_nSequenceStep = 0;
    m_bReplayAccepted = 0;
    StartMiniGame();
    return;
  }
  // A step below 1 would give a negative row.
  if (!m_bReplayDeclined || m_nSequenceStep < 1) return;
  if (!m_bLastGameWon) {
    const int ran = RunSequenceRows(Rows(kHawkClosingAfterLossRows), 1, true, &done);
    if (ran == 0) {
      RestoreAvatar(false);
      // The offer this story made has been used up as well, so that a
      // later game from the menu gives the child back at its end.
      m_bStoryOffered = 0;
    }
    if (done) OpenHawkChoicePanel();
    return;
  }
  // The hen and her chicks say thank you only after the game the story offered.
  const bool thanks = m_bStoryOffered && !m_bGameFromMenu;
  // Steps are rows plus 1, so this jumps straight to row kHawkClosingGoesOnRow. The thank-you rows
  // are passed over, and with them the effects tied to their numbers.
  if (m_nSequenceStep == 1 && !thanks) m_nSequenceStep = kHawkClosingGoesOnRow + 1;
  const bool fromMenu = m_bGameFromMenu && !m_bStoryOffered;
  const int ran = RunSequenceRows(Rows(kHawkClosingAfterWinRows), 1, true, &done);
  if (ran == 0) {
    m_bCoFigures = 1;
    RestoreAvatar(false);
  }
  // Keeps -1 and the later rows from indexing kHawkCoFigureStates.
  if (ran >= 0 && ran <= kHawkThanksLastRow) {
    CoFigureTo(0, kHawkCoFigureStates[ran][0]);
    CoFigureTo(1, kHawkCoFigureStates[ran][1]);
  }
  if (ran == kHawkThanksLastRow) {
    for (int i = 1; i < 4; ++i) Play(kHawkCheers[i]);
  }
  if (ran == kHawkClosingGoesOnRow) {
    if (fromMenu) {
      m_bGameFromMenu = 0;
      RestoreAvatar(true);
    } else {
      m_bStoryOffered = 0;
      for (int i = 1; i < 4; ++i) Remove(kHawkCheers[i]);
    }
    m_bCoFigures = 0;
  }
  if (done) OpenHawkChoicePanel();
}

void CHawkScene::RestoreAvatar(bool turnBackOnlyWhenHidden) {
  // -1 marks a saved scroll as used, so a second call leaves the current scroll alone. The saved
  // avatar position has no such mark and is applied again.
  if (m_nSavedScrollX >= 0) {
    m_nScrollX = m_nSavedScrollX;
    m_nSavedScrollX = -1;
  }
  m_nAvatarX = m_nSavedAvatarX;
  m_nGuideX = m_nAvatarX + kSceneGuideLeadX;
  // Near the right end the usual lead would put the guide too far over, so both get fixed places.
  if (m_nSavedAvatarX >= kHawkRestoreRightEnd) {
    m_nAvatarX = kHawkRestoreAvatarX;
    m_nGuideX = kHawkRestoreGuideX;
  }
  if (!turnBackOnlyWhenHidden || m_bAvatarHidden) {
    m_avatar.m_nState = 18;
    m_avatar.m_nQueuedState = -1;
    SetAvatarAnim();
    m_bHoldMorph = 1;
  }
  m_bAvatarHidden = 0;
}

void CHawkScene::OpenHawkChoicePanel() {
  AvatarTo(35);
  GuideTo(12);
  // Step 0 and the cleared m_bReplayDeclined stop RunReplaySequences from running the closing
  // again.
  m_nSequenceStep = 0;
  OpenChoicePanel();
  m_bReplayDeclined = 0;
  m_bHawkStory = 0;
  m_bHoldMorph = 0;
}

// ---- The hen and her chicks ----

void CHawkScene::SetCoFigureAnim(int i) {
  const ActorClip* clip =
      i == 0 ? FindClip(kHawkCoHenClips, m_coFigure[i].m_nState) : FindClip(kHawkCoChicksClips, m_coFigure[i].m_nState);
  ApplyClip(m_coFigure[i], clip, Sprite(kHawkCoFigureSprites[i]));
}

void CHawkScene::CoFigureTo(int i, int state) {
  // A negative state means no change. Asking for the current state is ignored too, so its clip
  // isn't restarted.
  if (state < 0 || m_coFigure[i].m_nState == state) return;
  m_coFigure[i].m_nState = state;
  m_coFigure[i].m_nQueuedState = -1;
  SetCoFigureAnim(i);
}

void CHawkScene::DrawCoFigures(uint32_t now) {
  if (!m_bCoFigures) return;
  // The flag is tested again for each figure: if the hen's leaving clears it, the chicks are no
  // longer drawn in this pass.
  for (int i = 0; i < 2 && m_bCoFigures; ++i) {
    CSprite* s = Sprite(kHawkCoFigureSprites[i]);
    CActorAnim& a = m_coFigure[i];
    if (!s || s->IsEmpty() || a.m_nFrame < 0) continue;
    if (m_pBackBuffer) s->DrawFrame(m_pBackBuffer, a.m_nFrame, -m_nScrollX, 0);
    // The unsigned difference stays right when the clock wraps round. With a delay of 80 the next
    // frame comes after 81 ms at the earliest; a delay of 0 or less counts as 1.
    if (now - s->m_dwLastStep <= uint32_t(s->m_nFrameDelay > 0 ? s->m_nFrameDelay : 1)) continue;
    s->m_dwLastStep = now;
    const bool leaving = (i == 0 && a.m_nState == kHawkCoHenLeaves) || (i == 1 && a.m_nState == kHawkCoChicksLeave);
    // On the last frame of a leaving clip both figures are hidden, before StepClip could start the
    // clip over.
    if (leaving && a.m_nFrame == a.m_nLoopLast) {
      m_bCoFigures = 0;
      continue;
    }
    StepClip(a, [this, i] { SetCoFigureAnim(i); });
  }
}
