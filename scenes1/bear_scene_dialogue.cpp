// The guide's talk around the bear game: the invitation at the end of the
// bear's story, the instructions or the refusal, the result after every
// game, the replay question and the closing that ends in the choice panel.
// Every sequence is a table of bear_story_layout.h run by the story
// interpreter; this file chooses the table and does the rows' own steps.
#include "scenes1/bear_scene.h"
#include "scenes1/bear_story_layout.h"

int CBearScene::RunStoryStep(int storyId, uint32_t now) {
  const int ended = CStoryScene::RunStoryStep(storyId, now);
  if (ended && storyId == kBearMiddleStory) {
    // The guide turns to ask whether the child will help the bear.
    Play(kBearGameOffer);
    m_bWalkBlocked = 1;
    m_bGameOfferPending = 1;
    m_guide.m_nQueuedState = 6;
  }
  return ended;
}

void CBearScene::RunAvatarSequences() {
  if (m_bLossSequence && Playing("..\\wav\\Bear\\B2_35.wav")) WalkerTo(WalkerStepRight);
  if (m_bWinSequence && Playing("..\\wav\\Bear\\B2_24.wav")) WalkerTo(WalkerStepRight);
  RunTalk(m_bLossSequence, kBearLost);
  RunTalk(m_bWinSequence, m_bWonWithBear ? kBearWonWithBear : kBearWon);
  RunTalk(m_bIntroRunning, kBearIntro);
  RunTalk(m_bRefusalRunning, kBearRefusal);
  RunTalk(m_bReplayChosen, m_bLastGameWon ? kBearReplayAfterWin : kBearReplayAfterLoss);
  RunTalk(m_bStopChosen, kBearStop);
}

void CBearScene::RunTalk(int running, const StoryTable& table) {
  if (!running || m_nSequenceStep <= 0) return;
  int row = m_nSequenceStep - 1;
  RunRows(table, row);
  // A closing row's own step has ended the sequence (and set the step).
  if (m_nSequenceStep > 0) m_nSequenceStep = row + 1;
}

void CBearScene::OnGuideAnswer(bool yes) {
  m_nSequenceStep = 1;
  if (!m_bReplayAsked) {
    (yes ? m_bIntroRunning : m_bRefusalRunning) = 1;
    return;
  }
  m_bReplayAsked = 0;
  (yes ? m_bReplayChosen : m_bStopChosen) = 1;
  if (!yes) RestorePlaceBeforeGames();
}

bool CBearScene::OnScenePress(int, int) {
  // The invitation takes no answer while it is still being asked.
  if (m_bGameOfferPending && Playing(kBearGameOffer)) return true;
  if (!m_bIntroRunning || m_nSequenceStep < kBearIntroSkipFirst || m_nSequenceStep > kBearIntroSkipLast) return false;
  // A child who has heard enough goes straight to "Ready? Go!".
  if (Playing(kBearIntroFirst)) {
    Remove(kBearIntroFirst);
  } else if (Playing(kBearIntroSecond)) {
    Remove(kBearIntroSecond);
  }
  m_nSequenceStep = kBearIntroSkipTo;
  WalkerTo(WalkerStepRight);
  return true;
}

void CBearScene::DrawPanels(uint32_t now) {
  // The wood's lesson question answers the pointer with a chime as well.
  const bool yes = m_bYesHover != 0;
  const bool no = m_bNoHover != 0;
  CStoryScene::DrawPanels(now);
  if ((m_bYesHover && !yes) || (m_bNoHover && !no)) Play(kChoiceEnterEffect);
}

void CBearScene::RestorePlaceBeforeGames() {
  if (m_nSavedAvatarX == -1 || m_nSavedScrollX == -1) return;
  m_nScrollX = m_nSavedScrollX;
  m_nAvatarX = m_nSavedAvatarX;
  m_nSavedAvatarX = m_nSavedScrollX = -1;
  if (m_nAvatarX < kBearRestoreRightLimit) {
    m_nGuideX = m_nAvatarX + kSceneGuideLeadX;
  } else {
    m_nAvatarX = kBearRestoreRightAvatarX;
    m_nGuideX = kBearRestoreRightAvatarX + kSceneGuideLeadX;
  }
}

void CBearScene::WalkerTo(int state) {
  if (m_walker.m_nState == state) return;
  m_walker.m_nState = state;
  SetWalkerAnim();
}

void CBearScene::ShowWalkerForm() {
  m_ptWalkerForm = {kWalkerFormX, kWalkerFormY};
  m_bWalkerFormShown = 1;
  m_walker.m_nState = kWalkerFormFirstState;
  SetWalkerAnim();
}

void CBearScene::PrepareGame() {
  // From the menu the child becomes the walker at once.
  if (!m_bWalkerFormShown) ShowWalkerForm();
}

void CBearScene::EndTalk() {
  // A visit that ended in the middle of a sequence starts the next one walking.
  if (!(m_bIntroRunning || m_bRefusalRunning || m_bLossSequence || m_bWinSequence || m_bReplayChosen || m_bStopChosen ||
        m_bGameOfferPending || m_bReplayPending)) {
    return;
  }
  m_bIntroRunning = m_bRefusalRunning = m_bLossSequence = m_bWinSequence = 0;
  m_bReplayChosen = m_bStopChosen = m_bReplayAsked = 0;
  m_bGameOfferPending = m_bReplayPending = 0;
  m_bWalkBlocked = 0;
  m_bWalkerFormShown = 0;
}

void CBearScene::OnRowActions(unsigned a) {
  if (a & ActMi02Talk) SetFigureState(FigMi02, 0);
  if (a & ActMi02Still) SetFigureState(FigMi02, 1);
  if ((a & ActWalker8) || ((a & ActWalker8IfShown) && m_bWalkerFormShown)) WalkerTo(WalkerShowRight);
  if ((a & ActWalker9) || ((a & ActWalker9IfShown) && m_bWalkerFormShown)) WalkerTo(WalkerStepRight);
  if (a & ActWalker10) WalkerTo(WalkerStepLeft);
  if (a & ActWalker11) WalkerTo(WalkerShowLeft);
  if (a & ActWalkerFormRequest) m_bWalkerFormRequest = 1;
  if (a & ActGameLoop) LoopSound(kBearGameLoopSound);
  if (a & ActSongLoop) LoopSound(kBearSongSound);
  if (a & ActShowHm) m_bHmShown = 1;
  if (a & ActAntHold) m_bAntHold = 1;
  if (a & ActAntRelease) m_bAntHold = 0;
  if (a & ActBeeQueue1) FigureAnim(FigBee).m_nQueuedState = 1;
  if (a & ActBeeQueue3) FigureAnim(FigBee).m_nQueuedState = 3;
  if (a & ActBeeQueue4) FigureAnim(FigBee).m_nQueuedState = 4;
  if (a & ActStartGame) {
    m_bIntroRunning = 0;
    m_nSequenceStep = 0;
    StartMiniGame();
  }
  if (a & ActEndRefusal) {
    m_bRefusalRunning = 0;
    m_bWalkBlocked = 0;
    m_nSequenceStep = 0;
  }
  if (a & ActAskReplay) {
    m_bLastGameWon = m_bWinSequence;
    m_bLossSequence = m_bWinSequence = 0;
    m_bReplayPending = 1;
    m_bReplayAsked = 1;
    m_nSequenceStep = 0;
  }
  if (a & ActReplay) {
    m_bReplayChosen = 0;
    m_nSequenceStep = 0;
    StartMiniGame();
  }
  if ((a & ActRestoreAfterLoss) && !m_bLastGameWon) RestorePlaceBeforeGames();
  if (a & ActTurnBack) {
    m_bMorphBack = 1;
    m_bWalkerFormShown = 0;
  }
  if (a & ActOpenChoice) {
    m_bStopChosen = 0;
    m_bMorphBack = 0;
    m_nSequenceStep = 0;
    OpenChoicePanel();
  }
}
