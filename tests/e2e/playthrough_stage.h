// A stage of the whole program as a child plays it: one scene or screen,
// with how to get in and what to do there (script lines), and what the
// trace must show meanwhile (tests/e2e/playthrough.h puts them in order).
// A line `until <trace line>` waits until the trace shows that line before
// the script goes on, in the program's own script player and in the window
// player alike, so a stage begins by waiting for its screen's mode.
#pragma once
#include <string>
#include <vector>

#include "platform/types.h"
#include "scenes1/scene_panels_layout.h"
#include "shell/main_wnd_layout.h"
#include "tests/support/script_steps.h"

namespace playthrough {

// Every mini game is won in one playthrough and lost in the other.
enum class Games { Won, Lost };
// The whole way (walking from scene to scene, every story told), or the
// short way a window run takes in its few minutes of real time (the
// scenes' menus lead from scene to scene, the videos and tours are
// clicked away).
enum class Way { Whole, Short };

struct Stage {
  std::string name;
  std::string script;
  // Trace lines, or the beginnings of trace lines, that must follow one
  // another in this order from the end of the stage before.
  std::vector<std::string> shows;
  // The shot taken in the stage (`shot <name>.png` in its script).
  std::string shot;
};

inline std::string Until(const std::string& line) { return "until " + line + "\n"; }
inline std::string Shot(const std::string& name) { return "shot " + name + ".png\n"; }
inline std::string Wait(int ms) { return "wait " + std::to_string(ms) + "\n"; }

inline std::string Sound(const std::string& path) { return "sound " + path + " loop=0 music=0"; }
inline std::string Mode(int mode, int sub = 0) { return "mode " + std::to_string(mode) + " " + std::to_string(sub); }

// A scene's menu, opened by `openIt` (a click on the guide), then its scene
// button `button`. The pointer rests on the scenes item until its name is
// spoken: the menu is open.
inline std::string SceneButtonOfTheMenu(const std::string& openIt, const plat::Rect& scenesItem,
                                        const plat::Rect& sceneButton) {
  return openIt + Wait(800) + steps::MoveTo(scenesItem) + Wait(700) + Until(Sound("..\\wav\\public\\select02.wav")) +
         steps::ClickAt(scenesItem) + Wait(500) + steps::ClickAt(sceneButton) + Wait(500);
}
// The first-series guide waits right of the child where a scene starts.
inline std::string FirstSeriesSceneButton(int button) {
  return SceneButtonOfTheMenu("click 140 236\n", kSceneMenuItemRects[ItemScenes], kSceneRowButtonRects[button]);
}
inline const std::string kRestInTheMiddle = "move 320 240\n";

// The end of a first-series scene: walked off its right end, which takes
// `walkMs`, and through the transition into the next (the pointer moved
// away while the transition runs, so that the child stands at the next
// scene's start).
inline std::string WalkOffTheRightEnd(int walkMs, int morph) {
  return steps::kPointRight + Wait(walkMs) + Until(Mode(morph)) + steps::kParkThePointer + Wait(8500);
}

// A first-series scene still without figures of its own: walked through,
// or left by its menu's scene button.
inline Stage FirstSeriesScene(const std::string& name, const std::string& shot, int mode, int morph, int next,
                              int walkMs, Way way) {
  Stage s{name, Until(Mode(mode)) + Wait(1500) + Shot(shot), {}, shot};
  if (way == Way::Whole) {
    s.script += WalkOffTheRightEnd(walkMs, morph);
    s.shows = {"user saved mode=" + std::to_string(mode) + " ", Mode(morph), Mode(next)};
  } else {
    const int button = next == ModeBear ? 1 : next == ModeFrog ? 2 : 3;
    s.script += FirstSeriesSceneButton(button);
    s.shows = {"user saved mode=" + std::to_string(mode) + " ", Mode(next)};
  }
  return s;
}

}  // namespace playthrough
