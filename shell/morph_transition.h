// The transition between two story scenes: on a black picture the morph
// figure travels from left to right while the guide walks beside it, with a
// looped crossing sound. A click skips it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/mfc/object.h"
#include "shell/morph_transition_layout.h"

class CMainWnd;
class CSprite;

class CMorphTransition : public CObject {
 public:
  CMorphTransition();
  ~CMorphTransition() override;
  CMorphTransition(const CMorphTransition&) = delete;
  CMorphTransition& operator=(const CMorphTransition&) = delete;
  virtual void Serialize() {}

  // Called on every frame of a transition mode: 1 when it starts, 0 when
  // it already runs.
  int Start(CMainWnd* wnd);
  // -1 once the figure has reached its end (nothing is drawn then), else 0.
  int Step();
  // The click handler: the next Step ends the transition.
  void Skip(unsigned flags, int x, int y);
  // 1, or 0 when not started.
  int Stop();

  CMainWnd* m_pMainWnd = nullptr;
  BOOL m_bStarted = FALSE;
  int m_nX = kMorphStartX;
  std::string m_strSound;
  std::string m_strSprite;
  std::unique_ptr<CSprite> m_pSprite;

  // One transition object exists; its guide keeps walking from where the
  // previous transition left it (TheShellState().transition).
  static int& s_nGuideFrame;
  static uint32_t& s_dwMorphStepTime;
  static uint32_t& s_dwGuideStepTime;
};
