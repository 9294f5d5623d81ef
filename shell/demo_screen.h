// The narrated tour of the menu bar after the story video: a host figure
// speaks three introductions, then a pointing hand rests on each of the
// seven menu items while its explanation plays. A click skips to the end.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/direct_cursor.h"
#include "engine/mfc/object.h"
#include "shell/demo_screen_layout.h"

class CMainWnd;
class CSprite;

enum TourScriptOp { TourStart = 0, TourFrame = 1, TourSkip = 3 };

class CDemoScreen : public CObject {
 public:
  CDemoScreen();
  ~CDemoScreen() override;
  CDemoScreen(const CDemoScreen&) = delete;
  CDemoScreen& operator=(const CDemoScreen&) = delete;
  virtual void Serialize() {}

  // Called on every frame of the tour: 1 after loading, 0 when loaded.
  int Enter(CMainWnd* wnd);
  // -1 when the tour is over, else 0.
  int Update();
  void OnClick(unsigned flags, int x, int y);
  // 1, or 0 when nothing is loaded.
  int Stop();
  void RunScript(int op);

  CMainWnd* m_pMainWnd = nullptr;
  CDirectCursor m_cursor;
  BOOL m_bEntered = FALSE;
  BOOL m_bRunning = TRUE;
  std::string m_strHandSprite;
  std::array<std::string, kTourNarrationCount> m_strNarration;
  std::unique_ptr<CSprite> m_pHandSprite;

  // One tour object exists; its step and the host's clock are the
  // process's (TheShellState().tour).
  static int& s_nTourStep;
  static uint32_t& s_dwHostStepTime;

 private:
  void DrawHost();
  void RunStep();
  void Finish();
};
