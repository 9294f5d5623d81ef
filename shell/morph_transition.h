// The transition between two story scenes: on a black picture the morph
// figure travels from left to right while the guide walks beside it, with a
// looped crossing sound. A click skips it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/mfc/object.h"
#include "shell/resource_paths.h"

class CMainWnd;
class CSprite;

constexpr ResourceName kCrossingSound = {kWavPublicFolder, "Cross.wav", false};
// The morph figure is the second of the three morph sprites of the path table.
constexpr size_t kMorphFigurePath = kMorphSpritePath + 1;

// The figure's track: it starts at x 150 and the transition ends at 400.
constexpr int kMorphStartX = 150;
constexpr int kMorphEndX = 400;
constexpr int kMorphSkippedX = 420;
constexpr int kMorphStepPixels = 5;
constexpr int kMorphY = 260;
constexpr int kMorphLastFrame = 10;
constexpr int kGuideOffsetX = 60;
constexpr int kGuideY = 200;
constexpr int kGuideFrameCount = 6;
constexpr uint32_t kMorphStepMs = 100;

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
  // previous transition left it.
  static int s_nGuideFrame;
  static uint32_t s_dwMorphStepTime;
  static uint32_t s_dwGuideStepTime;
};
