// The goose scene: a pond in the middle of the world where the walker
// swims as a gosling, a stork, a turtle, a dragonfly and a whale-fish to
// learn about, a guide that flies ahead to each of them, and the goose
// game out on the water; on the second-series template.
#pragma once
#include <string>

#include "scenes2/second_series_scene.h"

// The goose's story, as rows for the template's interpreter.
namespace goose {
const scene2::StoryStepRow* StorySteps(size_t* count);
const scene2::Transition* StoryTransitions(size_t* count);
// Cues the rows give their lines.
enum GooseCue { CueNone, CueTurtlePeeks, CueRabbitCheers };
}  // namespace goose

class CGooseScene : public CSecondSeriesScene {
 public:
  CGooseScene();
  ~CGooseScene() override;
  static std::string MusicPath();

  void Update() override;
  void OnClick(int flags, int x, int y) override;

  // The goose's own state, open to the tests.
  int m_nGooseFrame = 18;
  int m_bGooseForm = 0;
  int m_nGuideFrameDrawn = 0;
  int m_bGuideToPoint = 0;
  int m_bGuideToEvent = 0;
  int m_nGuideX = -1;
  int m_nGuideTargetX = -1;
  int m_bHelpRequested = 0;

 protected:
  CSceneArtBorrower* MiniGame() override;
  uint32_t* Progress() override;
  void LoadFigures() override;
  void JumpIntoGame() override;
  void StartFigure(int state) override;
  int RunFigure(int state) override;
  void RunCue(int state, int cue) override;
  void OnStepDone(int state) override;
  void AnimateSceneFormPose(int first, int last) override;

 private:
  // The walk (its own file).
  void GooseWalk();
  void AutoWalkToPoint(uint32_t now);
  void FlyToIntroduction();
  void FreeWalkOnFoot(uint32_t now);
  void StandStill(uint32_t now);
  void CheckIntroductions();
  void StepGoslingFrame(bool facingRight);
  // True when the step started a transformation.
  bool PondCheck();
  void MoveGuide();
  int GuideTarget() const;
  // Drawing.
  void DrawSparkles();
  void DrawAmbient();
  void DrawForeground();
  void DrawWalkerGuideAndMenu();
  void DrawAtWorldOffsets(int sprite, int frame);
  void UpdateSoundZone(int sprite, bool wrapped);
  void ClickWhileClosed(int x, int y);
  void SkipToTheGame();
  std::string Effect(const char* file) const;
  std::string PublicEffect(const char* file) const;

  int m_nFigurePhase = 0;
  int m_nFigureRepeats = 0;
  bool m_bFigureSound = false;
  int m_nBecomeFrame = 0;
  uint32_t m_dwLastFigureStep = 0;
  uint32_t m_dwLastBecomeStep = 0;
  uint32_t m_dwLastFormPoseStep = 0;
  uint32_t m_dwLastStandStep = 0;
};
