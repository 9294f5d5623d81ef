// The scene's clicks and pointer moves: the spoken help, the questions'
// answers, the guide that opens the menu, the story points, the menu's
// items, the scene buttons and the volume slider; and the menu's hover
// flags.
#include <algorithm>

#include "engine/sound_manager.h"
#include "scenes2/second_series_scene.h"
#include "shell/main_wnd.h"

using namespace scene2;

void CSecondSeriesScene::OnClick(int, int x, int y) {
  // A click in the frame of a hand-over belongs to the screen handed to.
  if (!m_bEntered || !m_pMainWnd || m_pMainWnd->m_nSubMode != SubStory) return;
  // Clicks are dropped during the walk to a story point, so a second click cannot replace its
  // target.
  if (m_bAutoWalk) return;
  if (m_nStoryState == StateHelp) {
    if (Sound().IsPlaying(m_setup.help)) Sound().Remove(m_setup.help);
    // UpdateHelp takes a set flag with no sound playing as the end of the narration, so a flag
    // left set would close the next help at once.
    m_bHelpStarted = 0;
    m_nStoryState = StateFree;
    return;
  }
  if (ClickAnswer(x, y)) return;
  if (m_nMenuState == MenuClosed) {
    ClickClosedMenu(x, y);
  } else {
    ClickMenu(x, y);
  }
}

// Returns true when the click is used up, which keeps it from the menu and the story points. A
// narration without a skip line returns false and lets the click through.
bool CSecondSeriesScene::ClickAnswer(int x, int y) {
  const int index = StepIndexOf(m_nStoryState);
  if (index < 0) return false;
  const StoryStepRow& row = m_setup.steps[index];
  if (row.kind == StepKind::Narration) {
    // A step that can be clicked through takes any click as its skip.
    if (!row.skipLine) return false;
    RunStep(m_nStoryState, OpFirstAnswer);
    return true;
  }
  if (row.question == QuestionFinal) {
    // The final question takes a click anywhere as an answer: outside all the areas it counts as
    // OpOtherAnswer. Where areas overlap, the first one wins.
    int op = OpOtherAnswer;
    for (int i = 0; i < m_setup.finalChoiceCount; ++i) {
      if (m_setup.finalAnswerAreas[i].Contains(x, y)) {
        op = OpFirstAnswer + i;
        break;
      }
    }
    RunStep(m_nStoryState, op);
    return true;
  }
  const YesNoQuestion& q = kYesNoQuestions[row.question];
  if (q.yes.Contains(x, y)) {
    RunStep(m_nStoryState, OpFirstAnswer);
  } else if (q.no.Contains(x, y)) {
    RunStep(m_nStoryState, OpSecondAnswer);
  }
  // A click beside both answers runs no step but is still used up, so the menu cannot be opened
  // during a question.
  return true;
}

void CSecondSeriesScene::ClickClosedMenu(int x, int y) {
  // The guide is tested in screen coordinates, the story points further down in world coordinates.
  // A walker at 900 with a scroll of 660 stands at screen x 240.
  const int screenX = m_nWalkerX - m_nScrollX;
  const plat::Rect guide{screenX + kGuideRectLeft, m_nWalkerY - kGuideAboveY, screenX + kGuideRectRight, m_nWalkerY};
  if (guide.Contains(x, y)) {
    m_nMenuState = MenuMainPanel;
    return;
  }
  const int worldX = x + m_nScrollX;
  if (m_nStoryState == StateFree) {
    for (size_t i = 0; i < m_setup.pointCount; ++i) {
      if (!m_setup.points[i].clickArea.Contains(worldX, y)) continue;
      m_bAutoWalk = 1;
      m_nAutoWalkTargetX = m_setup.points[i].walkTargetX;
      // Points are counted from 1 here, as in the story state, where state n stands for point n -
      // 1.
      m_nAutoWalkPoint = int(i) + 1;
      return;
    }
  } else if (m_nStoryState >= 1 && size_t(m_nStoryState) <= m_setup.pointCount) {
    const StoryPoint& point = m_setup.points[m_nStoryState - 1];
    if (point.objectArea.Contains(worldX, y)) {
      // The state is freed before the lesson takes over, so the scene is no longer at the point.
      m_nStoryState = StateFree;
      HandOverToLesson(point.model);
    }
  }
}

// Stores what Enter reads back to place the walker. A negative x wraps in the unsigned field, and
// Enter's signed cast restores it: -20 comes back as -20.
void CSecondSeriesScene::KeepResumePlace() {
  CurrentUser& user = m_pMainWnd->m_currentUser;
  user.resumeX = uint32_t(m_nWalkerX);
  user.resumeY = uint16_t(m_nWalkerY);
  user.options[2] = uint32_t(m_bFacingRight);
}

// Menu items are tested first whichever panel is open, and the first hit wins. The open panel gets
// the click only if no item has handled it.
void CSecondSeriesScene::ClickMenu(int x, int y) {
  CMainWnd& wnd = *m_pMainWnd;
  int item = -1;
  for (int i = 0; i < int(kMenuItemCount) && item < 0; ++i) {
    if (wnd.m_prcMenuItem[size_t(i)]->Contains(x, y)) item = i;
  }
  switch (item) {
    case MenuModels:
      // Pushed first, so that a refusal leaves the visit and the open menu as they were.
      if (!wnd.PushSubMode(SubModels)) return;
      m_nMenuState = MenuClosed;
      KeepResumePlace();
      Leave();
      return;
    case MenuScenes:
      m_nMenuState = MenuSceneRow;
      return;
    case MenuGame:
      // While the game is not available the click is used up and the menu stays open.
      if (!Progress()[m_setup.gameAvailableFlag]) return;
      SaveState();
      JumpIntoGame();
      return;
    case MenuStory:
      return;
    case MenuHelp:
      m_nStoryState = StateHelp;
      m_nMenuState = MenuClosed;
      return;
    case MenuHome:
      KeepResumePlace();
      wnd.m_currentUser.savedMode = uint16_t(m_setup.mode);
      Leave();
      wnd.m_nScreenMode = ModeStart;
      wnd.m_nSubMode = SubStory;
      return;
    case MenuVolume:
      m_nMenuState = MenuVolumePanel;
      if (wnd.m_pSoundManager) {
        wnd.m_nVolumeKnobX = std::min(wnd.m_pSoundManager->GetMusicVolumePos(kVolumeSliderLeft), kVolumeKnobMaxX);
      }
      return;
    default:
      break;
  }
  // A click that misses the scene buttons or the volume track closes the menu; one on the track
  // leaves the panel open for further changes.
  if (m_nMenuState == MenuSceneRow) {
    for (int b = 0; b < kSceneButtonCount; ++b) {
      if (wnd.m_prcSceneButton[size_t(b)]->Contains(x, y)) return ClickSceneButton(b);
    }
    m_nMenuState = MenuClosed;
  } else if (m_nMenuState == MenuVolumePanel && kVolumeTrack.Contains(x, y)) {
    SetVolumeFromClick(x);
  } else {
    m_nMenuState = MenuClosed;
  }
}

void CSecondSeriesScene::ClickSceneButton(int button) {
  static constexpr int kFirstSeriesModes[3] = {ModeHawk, ModeBear, ModeFrog};
  // Buttons 0 to 2 lead to the first series, and above them only the setup's other scene can be
  // reached. The scene's own button just closes the menu.
  if (button == m_setup.ownSceneButton || (button > 2 && button != m_setup.otherSceneButton)) {
    m_nMenuState = MenuClosed;
    return;
  }
  CMainWnd& wnd = *m_pMainWnd;
  // Replaces the stored place, so that the next scene does not start from this walker's x.
  wnd.m_currentUser.resumeX = 0;
  wnd.m_currentUser.resumeY = uint16_t(m_setup.resumeY);
  wnd.m_nScreenMode = button <= 2 ? kFirstSeriesModes[button] : m_setup.otherSceneMode;
  Leave();
  wnd.m_nSubMode = SubStory;
}

void CSecondSeriesScene::SetVolumeFromClick(int x) {
  CSoundManager* sound = m_pMainWnd->m_pSoundManager.get();
  if (!sound) return;
  sound->SetMusicVolumePos(std::clamp(x, kVolumeMinX, kVolumeMaxX), kVolumeSliderLeft);
  // The position is read back from the manager, so the knob shows what was really set, capped at
  // its own right limit.
  m_pMainWnd->m_nVolumeKnobX = std::min(sound->GetMusicVolumePos(kVolumeSliderLeft), kVolumeKnobMaxX);
}

// Update also calls this on each frame with the current pointer, so it runs even when the pointer
// rests. During a question only the answers react and the hover flags keep their values.
void CSecondSeriesScene::OnMouseMove(int, int x, int y) {
  if (!m_pMainWnd) return;
  const int index = StepIndexOf(m_nStoryState);
  if (index >= 0 && m_setup.steps[index].kind == StepKind::Question) {
    if (m_setup.steps[index].question == QuestionFinal) {
      SpeakHoveredFinalChoice(x, y);
    } else {
      SpeakHoveredAnswer(x, y);
    }
    return;
  }
  UpdateHoverFlags(x, y);
}

// All flags are cleared first and at most one is set, with menu items going before scene buttons.
// In the volume panel or with the menu closed, none stays set.
void CSecondSeriesScene::UpdateHoverFlags(int x, int y) {
  CMainWnd& wnd = *m_pMainWnd;
  wnd.m_bMenuItemHover.fill(0);
  wnd.m_bSceneButtonHover.fill(0);
  if (m_nMenuState != MenuSceneRow && m_nMenuState != MenuMainPanel) return;
  for (size_t i = 0; i < kMenuItemCount; ++i) {
    if (wnd.m_prcMenuItem[i]->Contains(x, y)) {
      wnd.m_bMenuItemHover[i] = 1;
      return;
    }
  }
  if (m_nMenuState != MenuSceneRow) return;
  for (size_t b = 0; b < size_t(kSceneButtonCount); ++b) {
    if (wnd.m_prcSceneButton[b]->Contains(x, y)) {
      wnd.m_bSceneButtonHover[b] = 1;
      return;
    }
  }
}
