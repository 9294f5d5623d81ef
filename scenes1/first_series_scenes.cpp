/*
 * Gives the hawk, bear and frog scenes a titled screen whose buttons and edges lead to lessons,
 * models, home and the neighbouring scenes. One table row per scene supplies its title, music and
 * targets; WaysOf turns the row into the list of ways handed to the screen at construction. Enter
 * records the mode in the current user and passes the window on, then Frame takes an event and
 * draws.
 */
#include "scenes1/first_series_scenes.h"

#include "scenes1/bear_scene_layout.h"
#include "scenes1/frog_scene_layout.h"
#include "scenes1/hawk_scene_layout.h"
#include "shell/main_wnd.h"
#include "shell/screen_modes.h"

namespace {

struct FirstSeriesScene {
  int mode;
  const char* title;
  const char* music;
  int lessonId;      // a model its stories lead to
  int previousMode;  // walking off the left edge; 0: no scene to the left
  int nextMode;      // walking off the right edge: the transition into the next scene
};

// The constructors and MusicPath pick rows by position, while the ways are looked up by mode, so
// reordering rows would mix one scene's title with another's exits.
constexpr FirstSeriesScene kScenes[] = {
    {ModeHawk, "HAWK SCENE", kHawkMusicPath, 6, 0, ModeMorphToBear},
    {ModeBear, "BEAR SCENE", kBearMusicPath, 11, ModeHawk, ModeMorphToFrog},
    {ModeFrog, "FROG SCENE", kFrogMusicPath, 20, ModeBear, ModeMorphToFox},
};

const FirstSeriesScene& SceneOf(int mode) {
  for (const FirstSeriesScene& s : kScenes) {
    if (s.mode == mode) return s;
  }
  // An unknown mode gets the hawk row.
  return kScenes[0];
}

// Integer division: modes 6 to 8 all give 1; a mode below 3 would give -1, no valid index.
int SceneIndex(int mode) { return mode / 3 - 1; }

std::vector<StandInWay> WaysOf(const FirstSeriesScene& s) {
  using namespace standin;
  std::vector<StandInWay> ways = {
      GoToMode(RightEdge(), ">", s.nextMode),
      Push(Button(0, 0), "LESSON", SubLesson, s.lessonId),
      Push(Button(1, 0), "MODELS", SubModels),
      GoToMode(Button(2, 0), "HOME", ModeStart),
      // The built-in game changes only this scene's score.
      {Button(0, 1), "WIN GAME",
       [mode = s.mode](CMainWnd& w) {
         uint16_t& score = w.m_currentUser.scores[SceneIndex(mode)];
         // Capped at 50: 48 becomes 50, not 53.
         score = uint16_t(std::min(50, score + 5));
       }},
      {Button(1, 1), "LOSE GAME",
       [mode = s.mode](CMainWnd& w) {
         uint16_t& score = w.m_currentUser.scores[SceneIndex(mode)];
         // The subtraction is done in int and clamped before the cast, so 3 becomes 0 instead of
         // wrapping to 65534.
         score = uint16_t(std::max(0, score - 5));
       }},
  };
  if (s.previousMode) ways.push_back(GoToMode(LeftEdge(), "<", s.previousMode));
  return ways;
}

}  // namespace

CFirstSeriesStandIn::CFirstSeriesStandIn(int mode, const std::string& title, const std::string& music)
    : m_nMode(mode), m_screen(StandInLook{title, {70, 140, 60}, false, music}, WaysOf(SceneOf(mode))) {}

void CFirstSeriesStandIn::Enter(CMainWnd* wnd) {
  // Must precede the screen's own Enter, which is given the window on every call.
  if (!m_screen.Entered()) wnd->m_currentUser.savedMode = uint16_t(m_nMode);
  m_screen.Enter(wnd);
}

void CFirstSeriesStandIn::Frame(uint32_t) {
  m_screen.PopOwnEvent();
  // Asked after the event, as handling it may have left the screen.
  if (m_screen.Entered()) m_screen.Draw();
}

CHawkScene::CHawkScene() : CFirstSeriesStandIn(ModeHawk, kScenes[0].title, kScenes[0].music) {}
std::string CHawkScene::MusicPath() { return kScenes[0].music; }
CBearScene::CBearScene() : CFirstSeriesStandIn(ModeBear, kScenes[1].title, kScenes[1].music) {}
std::string CBearScene::MusicPath() { return kScenes[1].music; }
CFrogScene::CFrogScene() : CFirstSeriesStandIn(ModeFrog, kScenes[2].title, kScenes[2].music) {}
std::string CFrogScene::MusicPath() { return kScenes[2].music; }
