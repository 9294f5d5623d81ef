// What the main window calls on the screens that stand above the shell: the
// lesson and model screens, the five story scenes and the two mini games.
//
// The main window owns these screens under their own names but never sees
// their classes. The wiring unit above the screen folders (wiring/) is the
// one place that knows them all: it makes them into the window's members
// and fills in this interface, so a new screen is registered there and
// nowhere in the shell. Without wiring (the shell on its own, as its tests
// run it) these routes do nothing.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "shell/frame_rules.h"

class CMainWnd;

// An owning pointer to a screen whose class the shell does not include:
// whoever makes the screen hands over how it is deleted with it.
struct ScreenDeleter {
  void (*destroy)(void*) = nullptr;
  template <class T>
  void operator()(T* screen) const {
    if (destroy) destroy(screen);
  }
};
template <class T>
using ScreenPtr = std::unique_ptr<T, ScreenDeleter>;

// Makes a screen for a ScreenPtr; used where T is a complete type.
template <class T>
ScreenPtr<T> MakeScreen() {
  return ScreenPtr<T>(new T(), ScreenDeleter{[](void* p) { delete static_cast<T*>(p); }});
}

// The one mouse event a frame hands to its screen.
struct ScreenFrameInput {
  uint32_t now = 0;  // the frame's time, from the 20 ms gate
  bool leftDown = false;
  bool leftUp = false;
  int x = 0;
  int y = 0;
};

class CScreenWiring {
 public:
  virtual ~CScreenWiring() = default;

  // From CreateScreens: makes the screens above the shell into the
  // window's members (m_pHawkScene ... m_pTeachScreen). The window deletes
  // them itself at shut-down, in its own order, through their ScreenPtr.
  virtual void CreateScreens(CMainWnd& wnd) const {}
  // The frame of the screen the route names (models, lesson, a scene or a
  // mini game), read from the window's mode and sub-mode: its Enter or
  // Start, its update, then the frame's mouse event.
  virtual void RunFrame(CMainWnd& wnd, FrameRoute route, const ScreenFrameInput& input) const {}
  // After the page copy, in the fox and goose modes with the mini-game
  // sub-mode: the game's Start and CheckResult.
  virtual void CheckMiniGameResult(CMainWnd& wnd) const {}
  // A key in the models or lesson sub-mode, for that screen.
  virtual void OnKeyDown(CMainWnd& wnd, int key, int repeat, unsigned flags) const {}
  // The background music of the scene of `mode`, which the pop rule starts
  // again on the way back from the model and lesson screens; empty for a
  // mode without a scene.
  virtual std::string SceneMusicPath(int mode) const { return {}; }
  // On a close request, before the user file is written: a scene in play
  // writes its visit into the current user, as leaving it for another
  // screen does, so the child comes back where the window was closed.
  virtual void KeepPlayOnClose(CMainWnd& wnd) const {}
};

// The wiring of a shell with no screens above it.
const CScreenWiring& NoScreensAbove();
