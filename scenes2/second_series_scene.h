// The second-series story scene: a 1920-pixel world seen through a
// 640-pixel camera, a walker moved with the mouse and its guide beside it,
// story points that tell stories and ask questions, an in-scene menu, and a
// mini game run as a sub-mode of the same screen mode. The mechanisms live
// in this base, one file each; a scene is its data and a few hooks.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display_context.h"
#include "engine/mfc/object.h"
#include "platform/types.h"
#include "scenes2/scene_sound.h"
#include "scenes2/second_series_layout.h"
#include "scenes2/story_step.h"
#include "shell/screen_modes.h"

class CMainWnd;
class CSprite;
class CSceneArtBorrower;

// The in-scene menu.
enum SceneMenuState { MenuClosed = 0, MenuSceneRow = 1, MenuMainPanel = 4, MenuVolumePanel = 5 };

// Where the walker was when the menu's game item jumped into the game.
struct SavedStoryState {
  int valid = 0;
  int scrollX = 0;
  int walkerX = 0;
  int storyState = 0;
  int facingRight = 0;
  int standing = 0;
  int standFrame = 0;
  int figureMode = -1;
  int figureFrame = 0;
  int menuState = 0;
};

// What a scene gives the template.
struct SceneSetup {
  int mode = 0;
  std::string background;
  std::string music;
  std::string ambientLoop;
  std::string help;
  std::vector<std::string> spritePaths;
  const scene2::SpriteFile* sprites = nullptr;  // spritePaths.size() rows
  int standingSprite = 0;
  int walkingSprite = 1;
  int questionPanelSprite = 2;
  int secondGuideSprite = 3;
  std::vector<std::string> loopsStoppedOnLeave;
  const scene2::StoryPoint* points = nullptr;
  size_t pointCount = 0;
  // The world's ends.
  int rightmostX = 0;
  int leftmostX = 0;
  int rightExitMode = 0;
  int leftExitMode = 0;
  int leftExitResumeX = 0;
  int walkOffEndX = 0;  // the scripted walk-off ends here
  int resumeY = 260;
  // The scene buttons: this scene's own, and the other second-series scene's.
  int ownSceneButton = 0;
  int otherSceneButton = 0;
  int otherSceneMode = 0;
  int gameAvailableFlag = 0;
  const int* finalModels = nullptr;  // three
  // The story.
  const scene2::StoryStepRow* steps = nullptr;
  size_t stepCount = 0;
  const scene2::Transition* transitions = nullptr;
  size_t transitionCount = 0;
  // The question narrations and words, as paths.
  std::string gameQuestion;
  std::string replayQuestion;
  std::string lessonQuestion;
  std::string finalQuestion;
  std::string answerWord[3][2];  // game, replay, lesson: yes, no
  std::string finalModelWord;
  std::string finalPanelWord;
  std::string answerClick;
  std::string questionOpens;
  std::string questionAnswered;
  std::string narrationFolder;
  // The story poses' guide height (-1: above the walker).
  int guidePoseY = -1;
  // The final question: its panel, its answer and hover areas and the lit
  // parts of its panel (`finalChoiceCount` of each).
  int finalPanelSprite = SpriteS4x;
  plat::Point finalPanelPlace = scene2::kFinalPanelPlace;
  int finalChoiceCount = 3;
  const plat::Rect* finalAnswerAreas = scene2::kFinalAnswerAreas;
  const plat::Rect* finalHoverAreas = scene2::kFinalHoverAreas;
  plat::Rect finalPanelArea = scene2::kFinalPanelArea;
  const scene2::PanelPart* finalHighlights = scene2::kFinalHighlights;
};

// The answer words and the click before them are the series' own, the same
// in every scene: fills them into `setup`.
void SetPublicAnswerWords(SceneSetup& setup);

class CSecondSeriesScene : public CObject {
 public:
  explicit CSecondSeriesScene(SceneSetup setup);
  ~CSecondSeriesScene() override;
  virtual void Serialize() {}

  // The operations the main window calls. A scene whose frame differs in
  // order (the goose's) composes its own from the pieces below.
  virtual int Enter(CMainWnd* wnd);
  int Leave();
  virtual void Update();
  virtual void OnClick(int flags, int x, int y);
  virtual void OnMouseMove(int flags, int x, int y);

  // A test's sounds in place of the sound manager's (null: the manager's).
  void UseSound(SceneSound* sound) { m_pSound = sound ? sound : &m_soundPort; }
  // A test's pointer in place of the cursor's (null: the cursor's).
  void UsePointer(const plat::Point* pointer) { m_pPointer = pointer; }
  const SceneSetup& Setup() const { return m_setup; }

  // The state the Parts' operations read and write, open to the tests.
  CMainWnd* m_pMainWnd = nullptr;
  SurfacePtr m_pBackground;
  int m_bEntered = 0;
  int m_bFacingRight = 0;
  int m_bStanding = 0;
  int m_nStandFrame = scene2::kStandFrameAfterConstruction;
  int m_nScrollX = 0;
  int m_nWalkerX = 0;
  int m_nWalkerY = 0;
  uint32_t m_dwLastWalkStep = 0;
  int m_nMenuState = MenuClosed;
  int m_nStoryState = 0;
  int m_nFigureFrame = 0;
  int m_nFigure2Frame = 0;
  int m_nWalkerAnimFrame = 0;
  int m_nGuideAnimFrame = 0;
  std::array<int, 3> m_bHoverChoice{};
  // Answer-speech latches: game, replay, lesson and final; yes then no.
  int m_bSpoke[3][2] = {};
  int m_bAutoWalk = 0;
  int m_nAutoWalkTargetX = -1000;
  int m_nAutoWalkPoint = -10;
  int m_bReturnFromLesson = 0;
  int m_nWalkOff = -1;
  int m_nWalkOffGuideX = 800;
  SavedStoryState m_saved;
  int m_bHelpStarted = 0;
  std::vector<std::unique_ptr<CSprite>> m_pSprite;

  // Story operations (the story machine's file).
  // Runs step `state` with `op` by the step protocol.
  int RunStep(int state, int op);
  // Starts state `state`: its step with the start operation, then the state.
  void StartState(int state);
  void SaveState();
  void RestoreState();
  // Hand-overs (their own file).
  void HandOverToMiniGame();
  void HandOverToLesson(int model);
  void UpdateWalk();

 protected:
  // Hooks each scene fills in.
  virtual CSceneArtBorrower* MiniGame() = 0;
  virtual uint32_t* Progress() = 0;           // the user's progress flags of this scene
  virtual void LoadFigures() {}               // after the sprites, on the first Enter of a visit
  virtual void FreeFigures() {}               // in Leave
  virtual void ResetAfterGame() {}            // when a mini game has ended
  virtual void DrawWorldFigures() {}          // ambient figures and the story points' figures
  virtual void UpdateSoundZones() {}          // by walker x, in the walk
  virtual bool UpdatePan() { return false; }  // true while a scripted camera pan holds the walk
  virtual void CheckTriggers() {}             // after each free-walk tick
  virtual void JumpIntoGame() {}              // the menu's game item
  virtual void StartFigure(int state) {}      // a step's start
  // A step's figure this frame: how far it has come (scene2::FigureRunning,
  // FigurePartOver: a pause line may end, FigureDone).
  virtual int RunFigure(int state) { return scene2::FigureDone; }
  virtual void OnStepDone(int state) {}
  virtual void RunCue(int state, int cue) {}  // a line's cue, when the line starts
  virtual void OnAnswer(int state, int answer) {}
  // The figure the saved story state keeps (fox: the fox's mode and frame).
  virtual void SaveFigure(int& mode, int& frame) {}
  virtual void RestoreFigure(int mode, int frame) {}
  // A story pose of the scene's own form of the walker (frames inclusive).
  virtual void AnimateSceneFormPose(int first, int last) {}

  // Drawing helpers for the scenes.
  plat::Surface* BackBuffer() const;
  // Decodes the frame on first use, then copies it to (x, y) of the back
  // buffer, moved by its offsets and colour-keyed when asked.
  void DrawFrame(CSprite* sprite, int frame, int x, int y, bool useOffsets = true, bool colorKey = true);
  CSprite* Sprite(int index) const;
  CSprite* Shared(int index) const;
  SceneSound& Sound() { return *m_pSound; }
  void AnimateWalkerPose(int first, int lastExclusive, uint32_t intervalMs);
  void AnimateGuidePose(int first, int lastExclusive, int worldX, bool atX);
  void AnimateSecondGuide(int first, int lastExclusive, int worldX);
  // One step of a timed animation: true when more than `intervalMs` have
  // passed since `last` (which then becomes now).
  static bool Tick(uint32_t& last, uint32_t intervalMs);
  int StepIndexOf(int state) const;

  SceneSetup m_setup;

  // The pieces of a visit and a frame.
  void LoadVisit();
  void StartSounds(bool fromLesson);
  void HandOverToGame();
  void DrawWalkerAndGuide();
  void DrawScoreBars();
  void UpdateHelp();
  // Walking.
  void AutoWalk(uint32_t now);
  void FreeWalk(uint32_t now);
  void StepRight();
  void StepLeft();
  void ExitRight();
  void ExitLeft();
  // Clicks.
  bool ClickAnswer(int x, int y);
  void ClickClosedMenu(int x, int y);
  void ClickMenu(int x, int y);
  void ClickSceneButton(int button);
  void SetVolumeFromClick(int x);
  void UpdateHoverFlags(int x, int y);
  void KeepResumePlace();
  // Story.
  void RunStoryMachine();
  void ApplyTransition(const scene2::Transition& t, int result);
  int RunNarrationStep(const scene2::StoryStepRow& row, int op);
  int RunQuestionStep(const scene2::StoryStepRow& row, int op);
  void DrawLinePoses(const scene2::StoryLine& line);
  void DrawQuestionPanel(const scene2::StoryStepRow& row);
  void SpeakHoveredAnswer(int x, int y);
  void SpeakHoveredFinalChoice(int x, int y);
  std::string NarrationPath(const char* file) const;
  const std::string& QuestionNarration(const scene2::StoryStepRow& row) const;

  plat::Point PointerPos() const;

 private:
  SoundManagerPort m_soundPort;
  const plat::Point* m_pPointer = nullptr;
  SceneSound* m_pSound = &m_soundPort;
  int m_nGuideFrame = 0;  // the free-walk guide's own loop
  int m_nWalkOffGuideFrame = 0;
  uint32_t m_dwLastGuideStep = 0;
  uint32_t m_dwLastStandStep = 0;
  uint32_t m_dwLastWalkOffStep = 0;
  uint32_t m_dwLastWalkerPoseStep = 0;
  uint32_t m_dwLastGuidePoseStep = 0;
  int m_nLastGuidePoseX = scene2::kBesideWalker;
  // The lesson question's walker poses, set by the story that asks it.
  scene2::WalkerPose m_askPose{92, 95};
  uint32_t m_dwLastAskPoseStep = 0;
};
