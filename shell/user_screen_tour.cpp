// The start screen's spoken help: the hover narration of a control the
// pointer rests on, and the guided tour that points at each control in turn.
#include "engine/sound_manager.h"
#include "platform/clock.h"
#include "shell/main_wnd.h"
#include "shell/user_screen.h"
#include "shell/user_screen_shared.h"

namespace {

constexpr uint32_t kRestBeforeSpeakingMs = 500;
constexpr int kTourStepStop = 7;

constexpr UserScreenControl kListPageHoverOrder[] = {CtlNamesDown, CtlNamesUp, CtlTeach, CtlScore,
                                                     CtlQuit,      CtlGame,    CtlStory, CtlNameField};
constexpr UserScreenControl kScorePageHoverOrder[] = {CtlScoreUp, CtlScoreDown, CtlScoreBack};

// Sets one flag at most, so the caller must clear the old ones first. The array's order settles
// overlaps: game and story share the row at y 119, and game wins.
template <size_t N>
void SetFirstContaining(const UserScreenControl (&order)[N], int x, int y,
                        std::array<int, kUserScreenControlCount> &hover) {
  for (UserScreenControl c : order) {
    if (kUserScreenRects[c].Contains(x, y)) {
      hover[c] = 1;
      return;
    }
  }
}

}  // namespace

void CUserScreen::UpdateHover(int x, int y) {
  // The flags stay as they are during the tour, and no hover narration starts over the tour's own.
  if (m_bTourRunning) return;
  m_bHover.fill(0);
  if (m_bUserListPage) {
    SetFirstContaining(kListPageHoverOrder, x, y, m_bHover);
  } else {
    SetFirstContaining(kScorePageHoverOrder, x, y, m_bHover);
  }
  SpeakHover();
}

void CUserScreen::SpeakHover() {
  CSoundManager *sound = Sound();
  if (!sound) return;
  for (const std::string &s : m_strHoverSound) {
    // A narration is left to finish before anything else changes, so the rest time of a newly
    // hovered control starts only after it.
    if (sound->IsPlaying(s)) return;
  }
  UserScreenClocks &clocks = StartScreenClocks();
  int speaking = -1;
  for (const SpeakingControl &c : kSpeakingControls) {
    if (m_bHover[c.control]) {
      speaking = c.sound;
      break;
    }
  }
  for (int i = 0; i < kHoverSoundCount; ++i) {
    // Forgetting the other controls lets each speak again on a return, while the one still rested
    // on stays Spoken and does not repeat.
    if (i != speaking) clocks.narration[size_t(i)] = HoverNarration::Idle;
  }
  if (speaking < 0) return;
  HoverNarration &state = clocks.narration[size_t(speaking)];
  const uint32_t now = plat::TimeGetTime();
  if (state == HoverNarration::Idle) {
    clocks.restSince = now;
    state = HoverNarration::Waiting;
  }
  // For a pointer first seen at 1000 ms, a call at 1500 is still silent and one at 1501 speaks.
  if (state == HoverNarration::Waiting && plat::ElapsedMs(now, clocks.restSince) > kRestBeforeSpeakingMs) {
    sound->PlayWave(m_strHoverSound[size_t(speaking)], FALSE, FALSE);
    state = HoverNarration::Spoken;
  }
}

void CUserScreen::RunDemo(int op) {
  UserScreenClocks &clocks = StartScreenClocks();
  if (op == 0) {
    clocks.tourStep = 0;
    m_bTourRunning = 1;
    if (m_pMainWnd) m_pMainWnd->m_cursor.Show(FALSE);
    return;
  }
  if (op == 3) {
    // This only marks the end; the next call with op 1 drops the sounds, clears the running flag
    // and shows the cursor.
    clocks.tourStep = kTourStepStop;
    return;
  }
  if (op != 1 || !m_pMainWnd) return;

  DrawHost(true);
  CSoundManager *sound = Sound();
  const int step = clocks.tourStep;
  if (step >= 0 && step < kTourStepCount) {
    if (step > 0) {
      CSprite *hand = m_pMainWnd->m_pSharedSprite[SpriteDemoHand].get();
      if (hand) BlitSpriteFrame(Back(), hand, hand->m_nFrame, kTourHandAt[step].x, kTourHandAt[step].y, -1, TRUE);
    }
    // Step 0 waits for the greeting itself; every later step waits for the
    // narration the step before it started.
    const std::string &waitFor = m_strTourSound[size_t(step == 0 ? 0 : step - 1)];
    // Step 0 starts sound 0; step 1 shows the hand while sound 0 plays, then starts sound 1. Step
    // 6 waits for sound 5, starts nothing and moves to 7, which ends the tour below in the same
    // call. Without a sound manager one step passes per frame.
    if (!sound || !sound->IsPlaying(waitFor)) {
      if (sound && step < kTourSoundCount) sound->PlayWave(m_strTourSound[size_t(step)], FALSE, FALSE);
      clocks.tourStep = step + 1;
    }
  }
  if (clocks.tourStep >= kTourStepStop) {
    if (sound) {
      for (const std::string &s : m_strTourSound) sound->RemoveWave(s);
    }
    m_bTourRunning = 0;
    m_pMainWnd->m_cursor.Show(TRUE);
  }
}
