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
#include "shell/resource_paths.h"

class CMainWnd;
class CSprite;

inline constexpr char kWavDemoTeachFolder[] = "..\\wav\\demoteach\\";
constexpr size_t kTourNarrationCount = 10;
// `m_strNarration`, by index.
constexpr ResourceName kTourNarrations[kTourNarrationCount] = {
    {kWavDemoTeachFolder, "sc_30_3.wav", false},  {kWavDemoTeachFolder, "sc_30_4.wav", false},
    {kWavDemoTeachFolder, "sc_30_5.wav", false},  {kWavDemoTeachFolder, "sc_30_6.wav", false},
    {kWavDemoTeachFolder, "sc_30_10.wav", false}, {kWavDemoTeachFolder, "sc_30_7.wav", false},
    {kWavDemoTeachFolder, "sc_30_11.wav", false}, {kWavDemoTeachFolder, "sc_30.wav", false},
    {kWavDemoTeachFolder, "sc_30_1.wav", false},  {kWavDemoTeachFolder, "sc_30_2.wav", false},
};
// The pointing hand is the tour's own copy of the shared demo hand.
constexpr size_t kTourHandPath = kFirstSharedSpritePath + 12;

// One step of the tour: where the hand points (kNoHand: not drawn), the
// narration it waits for, the one it starts then (kNoNarration: none).
struct TourStep {
  int handX;
  int awaited;
  int plays;
};
constexpr int kNoHand = -1;
constexpr int kNoNarration = -1;
constexpr int kTourFirstStep = -3;
constexpr int kTourEndStep = 8;
constexpr int kTourHandY = 240;
constexpr uint32_t kTourHostStepMs = 200;
// Steps -3 to 7: three introductions, the lead-in, then the seven items.
constexpr TourStep kTourSteps[kTourEndStep - kTourFirstStep] = {
    {kNoHand, 7, 7}, {kNoHand, 7, 8}, {kNoHand, 8, 9}, {kNoHand, 9, 0},        {205, 0, 1}, {248, 1, 2}, {289, 2, 3},
    {329, 3, 4},     {367, 4, 5},     {405, 5, 6},     {446, 6, kNoNarration},
};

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

  // One tour object exists; its step and the host's clock are the process's.
  static int s_nTourStep;
  static uint32_t s_dwHostStepTime;

 private:
  void DrawHost();
  void RunStep();
  void Finish();
};
