// The fox-and-monkey scene: three swings with the monkey waiting on the
// middle one, a fox, four story points (a duck's nest, a crane, a heron
// and a deer by a stone), on the second-series template.
#pragma once
#include <string>

#include "scenes2/second_series_scene.h"

// The fox's story, as rows for the template's interpreter.
namespace fox {
const scene2::StoryStepRow* StorySteps(size_t* count);
const scene2::Transition* StoryTransitions(size_t* count);
// Cues the rows give their lines.
enum FoxCue { CueNone, CueFoxSwings, CueFoxStill, CueDeerLeaps, CueFoxDances };
}  // namespace fox

class CFoxScene : public CSecondSeriesScene {
 public:
  CFoxScene();
  ~CFoxScene() override;
  static std::string MusicPath();

  // The fox figure: -1 not shown, 0 standing still, 1 and 2 moving in place,
  // 3 running off, 4 running off fast.
  int m_nFoxMode = -1;
  int m_bPoint4Alternate = 0;
  SurfacePtr m_pStoneSurface;

 protected:
  CSceneArtBorrower* MiniGame() override;
  uint32_t* Progress() override;
  void LoadFigures() override;
  void FreeFigures() override;
  void ResetAfterGame() override;
  void DrawWorldFigures() override;
  void UpdateSoundZones() override;
  bool UpdatePan() override;
  void CheckTriggers() override;
  void JumpIntoGame() override;
  void StartFigure(int state) override;
  int RunFigure(int state) override;
  void RunCue(int state, int cue) override;
  void OnAnswer(int state, int answer) override;
  void OnStepDone(int state) override;
  void SaveFigure(int& mode, int& frame) override;
  void RestoreFigure(int mode, int frame) override;

 private:
  struct Clock {
    uint32_t swings = 0, rider = 0, fox = 0, sparkles = 0, nest = 0, crane = 0, heron = 0, deer = 0, figure = 0,
             figure2 = 0, turn = 0, leap = 0, monkeyFace = 0;
  };
  bool GameAvailable();
  void DrawSwingsAndFox();
  void DrawPointFigures();
  void DrawHeron(int& frame, uint32_t& last);
  void DrawStone();
  void DrawAtWorld(int sprite, int frame, int worldX, int worldY);
  // Steps `frame` of a sprite drawn at world (0, 0) every `intervalMs`;
  // true once the frame has reached the sprite's frame count.
  bool RunFrames(int sprite, int& frame, uint32_t& last, uint32_t intervalMs);
  void CycleFrames(int sprite, int& frame, uint32_t& last, uint32_t intervalMs, int first, int last2);
  void DrawMonkeyAtWalker();
  int FoxFrameCount();
  std::string Effect(const char* file) const;

  Clock m_clock;
  int m_nPhase = 0;      // a figure's phase inside a step
  int m_nTurnFrame = 0;  // "m-mon.rr"
  int m_nLeapFrame = 0;  // "jump.rr"
  bool m_bSoundStarted = false;
  int m_bHeronZone = 0;
};
