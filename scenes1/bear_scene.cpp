#include "scenes1/bear_scene.h"

#include "scenes1/scene_res_paths.h"
#include "shell/main_wnd.h"

namespace {

constexpr StorySceneData kBearData = {
    ModeBear,
    1,
    BearResPaths,
    kBearPanorama,
    kBearSprites,
    kBearSpriteCount,
    kBearMusicPath,
    kBearAvatarClips,
    int(sizeof kBearAvatarClips / sizeof kBearAvatarClips[0]),
    kBearAvatarWalkSprite,
    kBearGuideSprites,
    kBearStartX,
    kBearGuideY,
    kBearWalk,
    kBearStandPoints,
    int(sizeof kBearStandPoints / sizeof kBearStandPoints[0]),
    AutoWalkStyle::OneWay,
    true,
    kBearProgressCount,
    [](UserProgress& u) -> uint32_t* { return u.bearProgress; },
    true,
    false,
    true,
    false,
};

constexpr int kBearOption = 1;  // the user's option that shows the bear

}  // namespace

CBearScene::CBearScene() : CStoryScene(kBearData) {
  LoadPublicResPaths();
  LoadBearResPaths();
}

CBearScene::~CBearScene() {
  FreePublicResPaths();
  FreeBearResPaths();
}

void CBearScene::EnterExtras() { m_bBearPresent = m_pWnd->m_currentUser.options[kBearOption] ? 1 : 0; }

void CBearScene::LeaveExtras() { m_pWnd->m_currentUser.options[kBearOption] = uint32_t(m_bBearPresent); }

void CBearScene::DrawAmbient(uint32_t now) {
  for (int sprite : kBearAmbientSprites) DrawAmbientSprite(sprite, now);
}

void CBearScene::BeforeLeave() {
  // The next visit starts with the avatar standing and no game running.
  m_avatar.m_nState = kAvatarStandRight;
  SetAvatarAnim();
  m_bGameRunning = 0;
  m_guide.m_nState = kGuideWalkRight;
  SetGuideAnim();
}
