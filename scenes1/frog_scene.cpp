#include "scenes1/frog_scene.h"

#include "platform/clock.h"
#include "platform/random.h"
#include "scenes1/scene_res_paths.h"
#include "shell/main_wnd.h"

namespace {

constexpr StorySceneData kFrogData = {
    ModeFrog,
    2,
    FrogResPaths,
    kFrogPanorama,
    kFrogSprites,
    kFrogSpriteCount,
    kFrogMusicPath,
    kFrogAvatarClips,
    int(sizeof kFrogAvatarClips / sizeof kFrogAvatarClips[0]),
    kFrogAvatarWalkSprite,
    kFrogGuideSprites,
    kFrogStartX,
    kFrogGuideY,
    kFrogWalk,
    kFrogStandPoints,
    int(sizeof kFrogStandPoints / sizeof kFrogStandPoints[0]),
    AutoWalkStyle::OneWay,
    false,
    kFrogProgressCount,
    [](UserProgress& u) -> uint32_t* { return u.frogProgress; },
    false,
    true,
    false,
    false,
};

}  // namespace

CFrogScene::CFrogScene() : CStoryScene(kFrogData) {
  LoadPublicResPaths();
  LoadFrogResPaths();
}

CFrogScene::~CFrogScene() {
  FreePublicResPaths();
  FreeFrogResPaths();
}

void CFrogScene::EnterExtras() {
  if (m_bRepickGame) {
    plat::CrtSrand(plat::TimeGetTime());
    m_nGameKindBit = plat::CrtRand() % 2 != 0;
  }
  m_bRepickGame = 1;
}

void CFrogScene::DrawFigures(uint32_t now) {
  for (int sprite : kFrogAmbientSprites) DrawAmbientSprite(sprite, now);
}

void CFrogScene::BeforeLeave() {
  if (m_pWnd->m_nSubMode != SubStory) m_bRepickGame = 0;
  if (m_pWnd->m_nScreenMode != ModeFrog) m_bRepickGame = 1;
}
