/*
 * Runs one visit to a story scene, from loading its art to saving the user's place. Enter copies
 * the saved position, scores and progress into the scene's own members, play changes those copies,
 * and Leave writes them back to the user record. m_bEntered pairs the two, so a repeated Enter or
 * Leave does nothing. The exit mode, reset by Enter and set by the walking code or the leave
 * checks, decides which x position is stored. The sound helpers at the end do nothing while the
 * visit holds no sound manager.
 */
#include <algorithm>

#include "engine/direct_cursor.h"
#include "engine/sound_manager.h"
#include "engine/surfaces.h"
#include "platform/trace.h"
#include "scenes1/scene_res_paths.h"
#include "scenes1/story_scene.h"
#include "shell/main_wnd.h"
#include "shell/resource_paths.h"

CStoryScene::CStoryScene(const StorySceneData& data) : m_data(data) {
  // These x positions hold only until Enter, which sets the avatar from the saved record and puts
  // the guide kSceneGuideLeadX beyond it again.
  m_nAvatarX = data.startAvatarX;
  m_nGuideX = data.startAvatarX + kSceneGuideLeadX;
  m_nGuideY = data.guideY;
  m_menu.m_nState = 0;
}

CStoryScene::~CStoryScene() {
  // At shut-down the main window may already have let go of the user and
  // the sound manager, so a visit still running only gives back what it holds.
  m_bEntered = 0;
  m_pBackground.reset();
  m_sprites.clear();
}

int CStoryScene::LoadSprites() {
  DisplayContext* dc = &m_pWnd->m_display;
  const char* panorama = m_data.ownPaths().PathOf(m_data.panorama);
  m_pBackground = panorama ? LoadBitmapSurface(dc, panorama) : nullptr;
  m_sprites.resize(size_t(m_data.spriteCount));
  for (int i = 0; i < m_data.spriteCount; ++i) {
    const SceneSprite& entry = m_data.sprites[i];
    const ResPathTable& table = entry.table == SceneRes::Public ? PublicResPaths() : m_data.ownPaths();
    // An entry without a path still gets an empty CSprite, so indices into m_sprites stay equal to
    // the rows of the data's sprite table.
    auto sprite = std::make_unique<CSprite>();
    if (const char* path = table.PathOf(entry.file)) sprite->Load(dc, path);
    if (entry.delayMs > 0) sprite->m_nFrameDelay = entry.delayMs;
    // A negative loopLast leaves the sprite's frame and loop range untouched; zero or more makes
    // it loop from frame 0 to that frame, inclusive.
    if (entry.loopLast >= 0) {
      sprite->m_nFrame = 0;
      sprite->m_nLoopFirst = 0;
      sprite->m_nLoopLast = entry.loopLast;
    }
    m_sprites[size_t(i)] = std::move(sprite);
  }
  m_panel.question = SpriteByFile(kQuestionPanelSprite);
  m_panel.yes = SpriteByFile(kAnswerYesSprite);
  m_panel.no = SpriteByFile(kAnswerNoSprite);
  m_panel.guideYes = SpriteByFile(kGuideYesSprite);
  m_panel.guideNo = SpriteByFile(kGuideNoSprite);
  m_panel.menu = SpriteByFile(kSceneMenuSprite);
  m_panel.knob = SpriteByFile(kVolumeKnobSprite);
  m_panel.scoreBar = SpriteByFile(kScoreBarSprite);
  m_panel.disabled = SpriteByFile(kDisabledItemsSprite);
  m_panel.choice = SpriteByFile(m_data.choiceSprite);
  // Index 0 counts as no sprite chosen yet; any other choice, for example one kept from an earlier
  // visit, stays.
  if (m_nAvatarSprite == 0) m_nAvatarSprite = m_data.avatarWalkSprite;
  m_nGuideSprite = m_data.guideSprites[GuideMain];
  return 1;
}

// Places the camera kResumeCameraLead to the left of the avatar, but not below 0. Near the right
// end it goes straight to kMaxScroll instead.
int CStoryScene::ResumeScroll(int avatarX) {
  if (avatarX + 400 > kResumeRightEndTest) return kMaxScroll;
  return std::max(0, avatarX - kResumeCameraLead);
}

int CStoryScene::Enter(CMainWnd* wnd) {
  if (m_bEntered) return 0;
  m_bEntered = 1;
  m_pWnd = wnd;
  // All three scenes draw in the hawk panorama's colours.
  wnd->SetPaletteFromBitmap(wnd->m_strResourcePath[kStoryPaletteBitmapPath], StoryPalette);
  wnd->m_cursor.SelectImage(0);
  wnd->m_cursor.Freeze(1);  // the cursor thread rests while the visit loads
  wnd->ShowLoading(0);
  m_pCursor = &wnd->m_cursor;
  m_pCursor->Show(1);
  LoadSprites();
  // The figures take their first state with the visit's first click pass.
  m_figures.assign(size_t(m_data.figureCount), FigureRecord{});
  for (int i = 0; i < m_data.figureCount; ++i) {
    const StoryFigure& f = m_data.figures[i];
    GetSpriteRect(&m_figures[size_t(i)].hotSpot, f.sprite, f.worldX, f.worldY);
  }
  PlaceFigures();
  GetSpriteScreenRect(&m_rcGuide, m_nGuideSprite, m_nGuideX, m_nGuideY);

  m_pSoundManager = wnd->m_pSoundManager.get();
  if (m_pSoundManager) m_pSoundManager->StopAll();
  CloseSceneMenu();
  // A visit that ended on a lesson comes back with its panels closed.
  m_bQuestionPanel = m_bChoicePanel = 0;
  m_bHelpRequested = 0;

  CurrentUser& user = wnd->m_currentUser;
  // A stored place outside the panorama (a damaged file) starts at its edge.
  m_nAvatarX = int(std::min<uint32_t>(user.resumeX, kPanoramaWidth - 1));
  m_nAvatarY = m_data.keepsSavedY ? int(user.resumeY) : kAvatarStandY;
  m_nGuideX = m_nAvatarX + kSceneGuideLeadX;
  for (size_t i = 0; i < m_scores.size(); ++i) m_scores[i] = std::min<int>(user.scores[i], kMaxSceneScore);
  const uint32_t* progress = m_data.progressOf(user);
  m_progress.fill(0);
  // Any non-zero stored flag is held as 1, and Leave writes that 1 back.
  for (int i = 0; i < m_data.progressCount; ++i) m_progress[size_t(i)] = progress[i] ? 1 : 0;
  EnterExtras();

  if (m_pSoundManager) {
    m_pSoundManager->PlayWave(m_data.music, TRUE, TRUE);
    // A stored slider of 0 means no position was kept, so the music plays at its starting volume.
    // Other values are limited to the slider's track before they set both the volume and the knob.
    if (user.musicSliderX > 0) {
      const int knob = std::clamp(int(std::min<uint32_t>(user.musicSliderX, kSliderRight)), kSliderLeft, kSliderRight);
      m_pSoundManager->SetMusicVolumePos(knob, kSliderLeft);
      m_ptKnob = {knob, kKnobY};
    }
  }
  m_nScrollX = ResumeScroll(m_nAvatarX);
  ArmMiddleStory();
  ResetFigures();
  m_nExitMode = 0;
  InitEffectNames();
  m_pCursor->Freeze(0);

  // A user who arrives at the right end faces left, into the scene. Elsewhere only a state of -1
  // is replaced, so a pose left from an earlier visit survives.
  if (m_nAvatarX >= kResumeAtRightEnd) {
    m_avatar.m_nState = kAvatarStandLeft;
    m_avatar.m_nQueuedState = -1;
  } else if (m_avatar.m_nState == -1) {
    m_avatar.m_nState = kAvatarStandRight;
    m_avatar.m_nQueuedState = -1;
  }
  SetAvatarAnim();
  return 0;
}

void CStoryScene::Leave() {
  if (!m_bEntered) return;
  m_bEntered = 0;
  m_pBackground.reset();
  // The vector keeps its size with empty slots, which the next LoadSprites fills again.
  for (auto& sprite : m_sprites) sprite.reset();

  CurrentUser& user = m_pWnd->m_currentUser;
  // Mode 1 is set by walking out on the left, so the scene before this one opens at its right end.
  // Mode 2 keeps the place for a return here. Any other value, as after the right exit, makes the
  // next scene start at x 0.
  switch (m_nExitMode) {
    case 1:
      user.resumeX = kResumeAtRightEnd;
      break;
    case 2:
      user.resumeX = uint32_t(std::max(0, m_nAvatarX));
      break;
    default:
      user.resumeX = 0;
      break;
  }
  user.resumeY = uint16_t(m_nAvatarY);
  user.savedMode = uint16_t(m_data.mode);
  for (size_t i = 0; i < m_scores.size(); ++i) user.scores[i] = uint16_t(m_scores[i]);
  uint32_t* progress = m_data.progressOf(user);
  for (int i = 0; i < m_data.progressCount; ++i) progress[i] = uint32_t(m_progress[size_t(i)]);
  LeaveExtras();

  // The sound manager may have been made again since Enter.
  CSoundManager* sound = m_pWnd->m_pSoundManager.get();
  if (sound) {
    // A music volume never set is no position to keep.
    const WaveEntry* music = sound->FindMusic();
    const int pos = sound->GetMusicVolumePos(kSliderLeft);
    if (pos > 0 && music && music->nAttenuation != kNewMusicAttenuation) {
      user.musicSliderX = uint32_t(pos);
      if (m_data.savesSliderLeft) user.musicSliderLeft = kSliderLeft;
    }
    sound->StopAll();
  }
  // Without this pointer, Play and Remove do nothing and Playing answers false until the next
  // Enter.
  m_pSoundManager = nullptr;
  plat::TraceLine("user saved mode=" + std::to_string(user.savedMode) + " x=" + std::to_string(user.resumeX) +
                  " y=" + std::to_string(user.resumeY) + " scores=" + std::to_string(user.scores[0]) + "," +
                  std::to_string(user.scores[1]) + "," + std::to_string(user.scores[2]) + "," +
                  std::to_string(user.scores[3]) + "," + std::to_string(user.scores[4]));
}

void CStoryScene::InitEffectNames() {
  for (size_t i = 0; i < m_strHoverSound.size(); ++i) m_strHoverSound[i] = kMenuHoverSounds[i].Path();
}

BOOL CStoryScene::OpenModels() { return m_pWnd->PushSubMode(SubModels); }

BOOL CStoryScene::OpenLesson(int model) {
  // The lesson id is stored before the push, so it is already in place when the lesson sub mode
  // starts.
  m_pWnd->m_nLessonId = model;
  return m_pWnd->PushSubMode(SubLesson);
}

// Closing the program in mid-visit uses exit mode 2, so the avatar's present x is saved whatever
// the walk had set.
void CStoryScene::LeaveOnClose() {
  if (!m_bEntered) return;
  m_nExitMode = 2;
  BeforeLeave();
  Leave();
}

// Ends the visit once the window's screen mode or sub mode no longer names this scene. When
// another sub mode took over, the place is kept for the return; a plain change of scene keeps the
// exit mode chosen by the walk.
void CStoryScene::LeaveCheck() {
  if (m_pWnd->m_nScreenMode == m_data.mode && m_pWnd->m_nSubMode == SubStory) return;
  if (m_pWnd->m_nSubMode != SubStory) m_nExitMode = 2;
  BeforeLeave();
  Leave();
}

void CStoryScene::ReadCursor(int* x, int* y) {
  if (m_pCursor) {
    m_pCursor->GetPos(x, y);
  } else {
    *x = 320;
    *y = 240;
  }
}

void CStoryScene::Play(const std::string& path, BOOL loop) {
  if (m_pSoundManager) m_pSoundManager->PlayWave(path, loop, FALSE);
}

void CStoryScene::Remove(const std::string& path) {
  if (m_pSoundManager) m_pSoundManager->RemoveWave(path);
}

bool CStoryScene::Playing(const std::string& path) const { return m_pSoundManager && m_pSoundManager->IsPlaying(path); }
