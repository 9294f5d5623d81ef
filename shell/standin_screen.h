// The one template of the placeholder screens: a labelled picture with a
// few click places, each leading where the real screen's ways lead (walk
// off an edge, open a lesson, win or lose a game, go home). The screens
// that are still to come are thin classes over it with their real names
// and the operations the main window calls.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/gdi_text.h"
#include "engine/surfaces.h"
#include "platform/types.h"

class CMainWnd;

struct StandInWay {
  plat::Rect rect;
  std::string label;
  std::function<void(CMainWnd&)> go;
};

struct StandInLook {
  std::string title;
  plat::Color background;
  bool interfacePalette = false;  // the interface screens draw in the interface palette
  std::string music;              // started looped as music on each visit, when given
};

class CStandInScreen {
 public:
  CStandInScreen(StandInLook look, std::vector<StandInWay> ways);

  // Called every frame of a visit; the first call of a visit sets the
  // palette and starts the music.
  void Enter(CMainWnd* wnd);
  void Draw();
  // A click on a way carries it out and ends the visit.
  void OnClick(int flags, int x, int y);
  // Takes this frame's mouse event itself, as the first-series scenes do.
  void PopOwnEvent();
  void EndVisit() { m_bEntered = false; }
  bool Entered() const { return m_bEntered; }
  CMainWnd* Wnd() const { return m_pWnd; }

 private:
  StandInLook m_look;
  std::vector<StandInWay> m_ways;
  CMainWnd* m_pWnd = nullptr;
  bool m_bEntered = false;
  SurfacePtr m_pBackdrop;  // the placeholder's picture, when it has one
};

// The placeholders' label font.
const HFONT& StandInFont();

// Ways every placeholder offers, built from the main window's state.
namespace standin {
StandInWay GoToMode(plat::Rect r, const std::string& label, int mode);
StandInWay Push(plat::Rect r, const std::string& label, int subMode, int lessonId = 0);
StandInWay PopBack(plat::Rect r, const std::string& label);
// The edges a walker leaves a scene by: the main window's walking rectangles.
plat::Rect LeftEdge();
plat::Rect RightEdge();
plat::Rect Button(int column, int row);
}  // namespace standin
