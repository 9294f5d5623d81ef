#include "shell/user_screen.h"

#include "shell/main_wnd.h"

namespace {

// The ending video by the sum of the five scores.
int EndingMode(const CurrentUser& u) {
  int sum = 0;
  for (uint16_t s : u.scores) sum += s;
  if (sum >= 200) return ModeEndingHigh;
  if (sum >= 125) return ModeEndingMiddle;
  return ModeEndingLow;
}

std::vector<StandInWay> StartWays() {
  using standin::Button;
  return {
      {Button(0, 0), "GAME", [](CMainWnd& w) { w.m_nScreenMode = w.m_currentUser.savedMode; }},
      {Button(1, 0), "STORY",
       [](CMainWnd& w) {
         w.PrepareForVideo();
         w.m_bStoryVideoPending = 1;
         w.m_nScreenMode = ModeDemo;
       }},
      standin::Push(Button(2, 0), "TEACH", SubModels),
      {Button(2, 2), "QUIT",
       [](CMainWnd& w) {
         w.PrepareForVideo();
         w.m_nScreenMode = EndingMode(w.m_currentUser);
       }},
  };
}

}  // namespace

CUserScreen::CUserScreen() : m_screen(StandInLook{"VELMORA - START", {240, 210, 160}, true, {}}, StartWays()) {}

void CUserScreen::Enter(CMainWnd* wnd) {
  if (!m_screen.Entered()) {
    wnd->m_nSubMode = SubStory;
    wnd->m_nSubModeDepth = 0;
    wnd->m_bPopSubMode = 0;
  }
  m_screen.Enter(wnd);
}
