// The one template of the hawk, bear and frog scenes: a 1920 x 480
// panorama seen through the 640 x 480 picture, an avatar the child walks by
// resting the pointer at the edges, a guide that follows it, and the visit
// protocol with the main window (Enter, Frame, Leave). Each scene is this
// template with its data (StorySceneData, from its layout header) and a
// few hooks; the mechanisms live one file each:
//   story_scene_visit.cpp    Enter, Leave, LoadSprites, the user's fields
//   story_scene_frame.cpp    the order of one frame
//   story_scene_walk.cpp     edge-zone walking, camera, exits, auto-walk
//   story_scene_avatar.cpp   the avatar's clips, queue and clip ends
//   story_scene_guide.cpp    the guide's clips, queue and clip ends
//   story_scene_sprites.cpp  the sprite helpers every scene shares
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display_context.h"
#include "engine/mfc/object.h"
#include "engine/sprite.h"
#include "platform/types.h"
#include "scenes1/actor_anim.h"
#include "scenes1/click_route.h"
#include "scenes1/first_series_layout.h"
#include "scenes1/scene_panels_layout.h"
#include "scenes1/story_rows.h"

class CMainWnd;
class CDirectCursor;
class CSoundManager;
class ResPathTable;
struct UserProgress;

using RECT = plat::Rect;
using POINT = plat::Point;

// What makes one scene differ from the others, as data.
struct StorySceneData {
  int mode;        // ModeHawk, ModeBear, ModeFrog
  int scoreIndex;  // its slot among the five scores
  ResPathTable& (*ownPaths)();
  const char* panorama;  // a file of the scene's own table
  const SceneSprite* sprites;
  int spriteCount;
  const char* music;
  const ActorClip* avatarClips;
  int avatarClipCount;
  int avatarWalkSprite;
  const int* guideSprites;  // by GuideRole
  int startAvatarX;
  int guideY;
  WalkRules walk;
  const StandPoint* standPoints;
  int standPointCount;
  AutoWalkStyle autoWalk;
  // The walk to the middle story's stand points ends with the scroll at 640.
  bool middleWalkEndsAtStop;
  int progressCount;
  uint32_t* (*progressOf)(UserProgress&);
  bool keepsSavedY;      // the avatar stands at the saved y (else always at 260)
  bool savesSliderLeft;  // Leave writes the slider's left edge too
  // The guide keeps asking (state 7) only while a question waits; otherwise
  // it takes its queued state like any other.
  bool guideAsksOnlyWhileQuestion;
  bool storiesRunInGame;  // the story runners also run in the game branch
  // The figures, in the order clicks and proximity check them, and the
  // tables of their stories and retells.
  const StoryFigure* figures = nullptr;
  int figureCount = 0;
  const StoryTable* stories = nullptr;
  int storyCount = 0;
  const StoryTable* retells = nullptr;
  int retellCount = 0;
  // The choice panel: its sprite and its models.
  const char* choiceSprite = nullptr;
  const ModelChoice* choices = nullptr;
  int choiceCount = 0;
  // The spoken help of the mini game, in turn.
  const char* const* gameHelp = nullptr;
  int gameHelpCount = 0;
  // What the guide says when it offers the game (its Yes and No wait for it).
  const char* guideOfferNarration = nullptr;
  // A second press on a retelling figure opens its lesson with the avatar
  // and the guide as they are (else they stand and turn to walk along).
  bool retellPressKeepsPoses = false;
};

// Starts a clip (no clip: no frames) in the actor's record and its sprite.
void ApplyClip(CActorAnim& actor, const ActorClip* clip, CSprite* sprite);

class CStoryScene : public CObject {
 public:
  explicit CStoryScene(const StorySceneData& data);
  ~CStoryScene() override;
  CStoryScene(const CStoryScene&) = delete;
  CStoryScene& operator=(const CStoryScene&) = delete;

  virtual void Serialize() {}

  // ---- The visit (story_scene_visit.cpp) ----
  // Called on every frame of the scene's mode in the story sub-mode; the
  // first call of a visit loads everything. Always 0.
  int Enter(CMainWnd* wnd);
  // The whole frame into the back buffer, input included; ends the visit
  // when the main window has moved on.
  void Frame(uint32_t now);
  // Ends a visit if one runs, writing the visit back into the current user.
  void Leave();
  // Ends a visit because the window closes: the child is kept where it
  // stands, with what this visit earned.
  void LeaveOnClose();
  int LoadSprites();
  bool Entered() const { return m_bEntered != 0; }
  const StorySceneData& Data() const { return m_data; }

  // ---- Walking and the camera (story_scene_walk.cpp) ----
  void UpdateAvatarWalk();
  void AutoWalkStart();
  void AutoWalkStep();
  void StartMiddleStory();
  // The camera of a visit that resumes with the avatar at `avatarX`.
  static int ResumeScroll(int avatarX);

  // ---- The avatar (story_scene_avatar.cpp) ----
  void DrawAvatar(uint32_t now);
  void SetAvatarAnim();
  void QueueAvatarAnim(int state);
  BOOL IsAvatarFacingLeft() const;
  void AvatarTo(int state);  // only when the state differs: set it, run the setter

  // ---- The guide (story_scene_guide.cpp) ----
  void DrawGuide(uint32_t now);
  void SetGuideAnim();
  void QueueGuideAnim(int state);
  void GuideTo(int state);

  // ---- Sprite helpers (story_scene_sprites.cpp) ----
  CSprite* Sprite(int index) const;
  // Every frame read goes through here: an empty frame for a missing
  // sprite, an unloaded one or a frame out of range.
  const SpriteFrame& FrameOf(int sprite, int frame) const;
  RECT* GetSpriteRect(RECT* out, int sprite, int x, int y) const;
  RECT* GetSpriteScreenRect(RECT* out, int sprite, int worldX, int y) const;
  RECT* GetFrameScreenRect(RECT* out, RECT place, int sprite) const;
  void DrawAmbientSprite(int sprite, uint32_t now);

  // The one way a scene opens another screen: the return stack's push. The
  // visit ends with the frame, and the pop back starts a new one where the
  // avatar stood. FALSE when the stack is full (the scene stays).
  BOOL OpenModels();
  BOOL OpenLesson(int model);

  // ---- Stories and clicks (story_scene_stories.cpp, story_scene_clicks.cpp) ----
  void RunStory(uint32_t now);
  // Takes this frame's mouse event, hands a press to whichever part of the
  // scene takes it, then runs the proximity triggers.
  void OnClick();
  // A press at (x, y) in the story; true when the proximity triggers still
  // run in this frame.
  virtual bool HandlePress(int x, int y);
  ClickFlags ClickFlagsAt(int x, int y) const;
  BOOL PauseElapsed();
  // One frame of any table on this scene; true when its closing row has run.
  bool RunRows(const StoryTable& table, int& step);
  // A row's own steps (StoryRow::actions), as the scene defines them.
  virtual void OnRowActions(unsigned actions) {}
  // A figure takes a state (and the clip that goes with it).
  void FigureTo(int figure, int state);
  // The same even when it already has the state: its clip starts again.
  void SetFigureState(int figure, int state);
  int FigureOfStory(int story) const;
  // The sprite of a figure's current clip.
  int FigureSprite(int figure) const;
  // Draws one figure and steps it; at the end of its clip the scene's
  // rule, else its table's end, its queued state or the clip again.
  void DrawStoryFigure(int figure, uint32_t now, bool draw = true);
  void EndFigureClip(int figure);
  // The clip again from its first frame.
  void LoopFigureClip(int figure);

  // ---- Panels (story_scene_panels.cpp) ----
  void OpenQuestionPanel(int story);
  void DrawQuestionPanel(uint32_t now);
  void OpenChoicePanel();
  void DrawChoicePanel();
  void DrawGuideQuestion(uint32_t now);
  // An answer of a yes/no panel: where it is, what it says, whether it spoke.
  struct SpokenAnswer {
    RECT area;
    const char* sound;
    int* hover;
  };
  void SpeakAnswerUnderPointer(const SpokenAnswer& yes, const SpokenAnswer& no);

  // ---- The in-scene menu (story_scene_menu.cpp) ----
  void SetMenuAnim();
  void OpenSceneMenu();
  void CloseSceneMenu();
  int FindMenuItem(uint32_t now);
  BOOL OnMenuItemClick(int x, int y);
  void OnStoryMenuClick(int x, int y);
  BOOL OnMenuClick(int x, int y);
  void OnGameClick();
  void DrawSceneRow();
  void DrawVolumePanel();
  void DrawVolumeKnob();
  void MoveKnob(int x);

  // ---- What lies over everything (story_scene_overlay.cpp) ----
  void DrawDisabledMenuItems();
  void DrawScoreBar();
  void PlayHelpNarration();
  void StopHelp();

  // ---- The mini game's frame (story_scene_game.cpp) ----
  void StartMiniGame();
  void GameClockStep();
  // The game has ended: won or lost, with the score change and the sounds.
  void EndMiniGame(bool won);
  // Called by a scene's game when its main actor's clip ends: at the end
  // of the time the scene's rule decides.
  void CheckGameTime();

  // ---- Sounds; nothing happens without a sound manager ----
  void Play(const std::string& path, BOOL loop = FALSE);
  void Remove(const std::string& path);
  bool Playing(const std::string& path) const;

  // A figure in the panorama: its animation record and its hot spot.
  struct FigureRecord {
    CActorAnim anim;
    RECT hotSpot{};
    int sprite = -1;  // of its current clip; -1 the figure's own
  };
  std::vector<FigureRecord> m_figures;
  // Where the panels, the menu and the score bar are in the sprite list.
  struct PanelSprites {
    int question = -1, yes = -1, no = -1, guideYes = -1, guideNo = -1;
    int menu = -1, knob = -1, scoreBar = -1, disabled = -1, choice = -1;
  } m_panel;

  // The main window and what the visit borrows from it.
  CMainWnd* m_pWnd = nullptr;
  plat::Surface* m_pBackBuffer = nullptr;
  int m_bEntered = 0;
  std::vector<std::unique_ptr<CSprite>> m_sprites;
  CDirectCursor* m_pCursor = nullptr;
  SurfacePtr m_pBackground;
  int m_nScrollX = 0;
  int m_bGameRunning = 0;

  CActorAnim m_avatar;
  int m_nAvatarX = 20;
  int m_nAvatarY = kAvatarStandY;
  int m_nAvatarSprite = 0;
  CActorAnim m_guide;
  int m_nGuideX = 120;
  int m_nGuideY = 196;
  RECT m_rcGuide{};
  int m_nGuideSprite = 0;
  CSoundManager* m_pSoundManager = nullptr;
  CActorAnim m_menu;  // 0 closed; 1 and above the in-scene menu is open
  POINT m_ptKnob{kSliderLeft, kKnobY};

  std::array<int, 5> m_progress{};
  int m_bRetellPending = 0;
  int m_nStoryId = 0;
  int m_nStoryStep = 0;
  int m_bStoryActive = 0;
  int m_nQuestionStory = -1;
  int m_bQuestionPanel = 0;
  int m_bGameOfferPending = 0;
  int m_bReplayPending = 0;
  int m_bWalkBlocked = 0;
  int m_nSavedAvatarX = 0;
  int m_nSavedScrollX = -1;
  std::array<int, 5> m_scores{};
  int m_bAutoWalk = 0;
  int m_bAutoWalkAvatarLeft = 0;  // one-way scenes use this flag for both
  int m_bAutoWalkGuideLeft = 0;
  int m_nExitMode = 0;  // 0 start again from the left, 1 resume at the right end, 2 resume in place
  int m_bHelpRequested = 0;
  int m_bCameraLocked = 0;
  int m_bAvatarHidden = 0;
  std::array<int, 7> m_bMenuItemDisabled{};
  int m_nGameElapsed = 0;
  RECT m_rcGuideGame{};
  std::array<std::string, 7> m_strHoverSound;

  uint32_t m_dwPauseStart = 0;
  int m_bYesHover = 0;
  int m_bNoHover = 0;
  int m_bChoicePanel = 0;
  int m_nChoiceHover = 0;  // 0 none yet, 1.. the choice under the pointer, past them: it left
  int m_bGuideYesHover = 0;
  int m_bGuideNoHover = 0;
  int m_nGuideAnswer = 0;  // the last answer to a guide question: 1 yes, 2 no
  int m_nHoverItem = -1;
  std::array<int, 7> m_nHoverStage{};
  uint32_t m_dwHoverStart = 0;
  uint32_t m_dwLastSecond = 0;
  int m_bHelpBlockedWalk = 0;  // the help set the walk block and takes it back
  int m_bGameWon = 0;
  int m_bGameLost = 0;

 protected:
  // ---- Hooks: where a scene adds its own data and behaviour ----
  // Enter: the figures' places and their first states; the middle story's
  // arming; what else only this scene does on entering and keeps in the user.
  virtual void PlaceFigures() {}
  virtual void ResetFigures() {}
  virtual void ArmMiddleStory() {}
  virtual void EnterExtras() {}
  virtual void LeaveExtras() {}
  // The effect names, built again by every Enter: the menu's spoken item
  // names here; a scene adds its own and calls this one.
  virtual void InitEffectNames();
  // Whether the camera stops for the middle story now, its id and flag.
  virtual bool MiddleStopArmed() const = 0;
  virtual int MiddleStoryId() const = 0;
  virtual int MiddleStoryFlag() const = 0;
  // Frame: the scene's actors around the template's, in drawing order.
  virtual void RepeatingEffect() {}
  virtual void DrawAmbient(uint32_t now) {}                          // before the frame's click
  virtual void DrawFigures(uint32_t now) { DrawStoryFigures(now); }  // after it, behind the avatar
  virtual void DrawBetweenAvatarAndGuide(uint32_t now) {}
  virtual void DrawOverGuide(uint32_t now) {}
  virtual void DrawMenu(uint32_t now);
  virtual void DrawPanels(uint32_t now);
  virtual void RunGameFrame(uint32_t now);  // the game's clock, actors and clicks
  virtual void EndGameFrame(uint32_t now);  // after the guide and the menu
  virtual void DrawFrameEnd(uint32_t now);  // greyed menu items, score bar, help
  // The proximity triggers that run every frame; `skipped` marks the
  // figures that sit this frame out.
  virtual void RunProximityTriggers(const std::vector<bool>& skipped);
  // One step of a story; 1 when it has ended. A story without a table ends
  // at once.
  virtual int RunStoryStep(int storyId, uint32_t now);
  virtual void RunRetell(uint32_t now);
  // A figure's clip for its state (the whole sprite looping, by default).
  virtual void SetFigureAnim(int figure);
  // A figure's clip has ended; true when the scene has decided what comes next.
  virtual bool OnFigureClipEnd(int figure) { return false; }
  // A scene's own sequence runs, so the guide is no menu button now.
  virtual bool SceneSequenceRuns() const { return false; }
  // The guide's question has been answered.
  virtual void OnGuideAnswer(bool yes) {}
  // A press that no panel, menu or question took: a scene's own sequence
  // may take it before the figures (true: taken).
  virtual bool OnScenePress(int x, int y) { return false; }
  // The mini game: whether the menu may start it, what the scene does
  // before, at and after it, and whether time up is a win.
  virtual bool GameAvailable() const;
  virtual void PrepareGame() {}
  virtual void ResetGame() {}
  virtual void GamePoses() {}
  virtual void AfterGameEnds() {}
  virtual bool GameWonAtTimeUp() const { return true; }
  // The avatar: sequences run before it steps; its clip end before the
  // template's rules (true: handled).
  virtual void RunAvatarSequences() {}
  virtual bool OnAvatarClipEnd() { return false; }
  // The guide's question panels, drawn while it asks.
  virtual void DrawGuideQuestions(uint32_t now) { DrawGuideQuestion(now); }
  // The main window has moved on: the scene's last changes before Leave.
  virtual void BeforeLeave() {}
  // Where the pointer is; tests give a pointer of their own.
  virtual void ReadCursor(int* x, int* y);

  const StandPoint* StandPointOf(int story) const;
  // The index of a sprite in the list by its file name; -1 when missing.
  int SpriteByFile(const char* file) const;
  // A piece of a frame: `srcX`, `srcY` from the frame's top-left.
  void DrawPiece(int sprite, int frame, int srcX, int srcY, int w, int h, int dstX, int dstY);
  void DrawStoryFigures(uint32_t now);
  // The avatar has come near a figure whose story is not yet told.
  void StartFigureStory(int figure);
  uint32_t Now() const { return m_dwNow; }

 private:
  void DrawPanorama();
  void LeaveCheck();
  void ApplyAvatarClipEnd();
  void ApplyGuideClipEnd();
  void AutoWalkEachOwnWay(const StandPoint& sp);
  void AutoWalkOneWay(const StandPoint& sp);
  void CameraStep(int delta, const StandPoint& sp);
  // Each returns whether the step goes on to refresh the guide's rectangle.
  bool WalkRight();
  bool WalkLeft();
  bool InMiddleStop(int scroll, bool right) const;

  StorySceneData m_data;
  uint32_t m_dwNow = 0;
  bool m_bGuideGamePlaced = false;
};
