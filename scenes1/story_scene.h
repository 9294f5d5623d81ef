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
#include "scenes1/first_series_layout.h"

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

  // ---- Stories: the dispatcher the figures' stories slot into ----
  void RunStory(uint32_t now);
  // Takes this frame's mouse event; the scene's hooks handle it.
  void OnClick();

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
  virtual void DrawAmbient(uint32_t now) {}  // before the frame's click
  virtual void DrawFigures(uint32_t now) {}  // after it, behind the avatar
  virtual void DrawBetweenAvatarAndGuide(uint32_t now) {}
  virtual void DrawOverGuide(uint32_t now) {}
  virtual void DrawMenu(uint32_t now) {}
  virtual void DrawPanels(uint32_t now) {}
  virtual void RunGameFrame(uint32_t now) {}  // the game's clock, actors and clicks
  virtual void EndGameFrame(uint32_t now) {}  // after the guide and the menu
  virtual void DrawFrameEnd(uint32_t now) {}  // score bar, help, greyed menu items
  // A popped mouse press, and the proximity triggers that run every frame.
  virtual void OnScenePress(int x, int y) {}
  virtual void RunProximityTriggers() {}
  // One step of a story; 1 when it has ended. A story without steps ends
  // at once.
  virtual int RunStoryStep(int storyId, uint32_t now) { return 1; }
  virtual void RunRetell(uint32_t now) {}
  // The avatar: sequences run before it steps; its clip end before the
  // template's rules (true: handled).
  virtual void RunAvatarSequences() {}
  virtual bool OnAvatarClipEnd() { return false; }
  // The guide's question panels, drawn while it asks.
  virtual void DrawGuideQuestions(uint32_t now) {}
  // The main window has moved on: the scene's last changes before Leave.
  virtual void BeforeLeave() {}
  // Where the pointer is; tests give a pointer of their own.
  virtual void ReadCursor(int* x, int* y);

  const StandPoint* StandPointOf(int story) const;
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
