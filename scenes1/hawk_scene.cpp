#include "scenes1/hawk_scene.h"

#include "scenes1/scene_res_paths.h"
#include "shell/user_record.h"

namespace {

constexpr StorySceneData kHawkData = {
    ModeHawk,
    0,
    HawkResPaths,
    kHawkPanorama,
    kHawkSprites,
    kHawkSpriteCount,
    kHawkMusicPath,
    kHawkAvatarClips,
    int(sizeof kHawkAvatarClips / sizeof kHawkAvatarClips[0]),
    kHawkAvatarWalkSprite,
    kHawkGuideSprites,
    kHawkStartX,
    kHawkGuideY,
    kHawkWalk,
    kHawkStandPoints,
    int(sizeof kHawkStandPoints / sizeof kHawkStandPoints[0]),
    AutoWalkStyle::EachOwnWay,
    true,
    kHawkProgressCount,
    [](UserProgress& u) -> uint32_t* { return u.hawkProgress; },
    false,
    true,
    false,
    true,
    kHawkFigures,
    int(sizeof kHawkFigures / sizeof kHawkFigures[0]),
    kHawkStories,
    int(sizeof kHawkStories / sizeof kHawkStories[0]),
    kHawkRetells,
    int(sizeof kHawkRetells / sizeof kHawkRetells[0]),
    kHawkChoiceSprite,
    kHawkChoices,
    int(sizeof kHawkChoices / sizeof kHawkChoices[0]),
    kHawkGameHelp,
    int(sizeof kHawkGameHelp / sizeof kHawkGameHelp[0]),
    kHawkGameOffer,
};

}  // namespace

CHawkScene::CHawkScene() : CStoryScene(kHawkData) {
  LoadPublicResPaths();
  LoadHawkResPaths();
}

CHawkScene::~CHawkScene() {
  FreePublicResPaths();
  FreeHawkResPaths();
}

void CHawkScene::DrawAmbient(uint32_t now) {
  for (int sprite : kHawkAmbientSprites) DrawAmbientSprite(sprite, now);
}

int CHawkScene::RunStoryStep(int storyId, uint32_t now) {
  // Until the middle story has its steps it ends at once, as its last step
  // does: the camera stop and the marker are no longer armed.
  if (storyId == kHawkMiddleStory) m_bMiddleArmed = 0;
  return CStoryScene::RunStoryStep(storyId, now);
}
