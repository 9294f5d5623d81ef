/*
 * Hands the hawk's data to the story template and ties the scene's own actors into its hooks. The
 * constructor loads the resource paths and the destructor frees them. The draw hooks show the
 * ambient sprites, the hawk's story flight and the goose, then the waiting dog and the living
 * chicks. Flags decide which of these appear, and they are shared with the flight, game and
 * dialogue code that starts and ends each part.
 */
#include "scenes1/hawk_scene.h"

#include "scenes1/scene_res_paths.h"
#include "shell/user_record.h"

// The data, what Enter adds, and the order of the scene's own actors in
// a frame; the mechanisms are in the files hawk_scene.h lists.

namespace {

// The values are positional, so their order must match the fields of StorySceneData.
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

void CHawkScene::EnterExtras() {
  m_bFigure5Talking = 0;
  // A visit that comes back from a lesson keeps the hawk where it was.
  if (m_hawk.m_nState >= 0) SetHawkAnim();
  // States below 0 have no clip to restore and are passed over.
  if (m_dog.m_nState >= 0) SetDogAnim();
  for (int i = 0; i < 2; ++i) {
    if (m_chick[i].anim.m_nState >= 0) SetChickAnim(i);
    if (m_coFigure[i].m_nState >= 0) SetCoFigureAnim(i);
  }
}

void CHawkScene::RepeatingEffect() {
  // States from 12 up make no wing beat, and the Playing test keeps the sound from being started
  // over itself.
  if ((m_bHawkStory || m_bHawkHit) && m_hawk.m_nState < 12 && !Playing(kHawkWingsEffect)) Play(kHawkWingsEffect);
}

void CHawkScene::DrawAmbient(uint32_t now) {
  for (int sprite : kHawkAmbientSprites) DrawAmbientSprite(sprite, now);
  RunPostGameNarration();
  // The hawk comes before the departing goose, so a glide that DrawBirdFlight sets up is first
  // drawn in the next frame.
  if (m_bHawkStory) DrawHawkStory(now);
  if (m_bMiddleArmed) DrawMarker(now);
  if (m_bBirdFlight) DrawBirdFlight(now);
}

void CHawkScene::DrawBetweenAvatarAndGuide(uint32_t now) {
  if (m_bAvatarHidden) DrawWaitingDog(now);
  for (int i = 0; i < 2; ++i) {
    if (m_chick[i].bAlive) DrawChick(i, now);
  }
}

void CHawkScene::RunAvatarSequences() {
  RunOfferSequences();
  RunReplaySequences();
}

bool CHawkScene::OnAvatarClipEnd() {
  if (m_bMorphAway) {
    m_bMorphAway = 0;
    m_bAvatarHidden = 1;
    m_ptDogWait = {m_nAvatarX, m_nAvatarY + kHawkDogWaitBelowAvatar};
    DogTo(IsAvatarFacingLeft() ? 6 : 7);
  }
  if (m_bHoldMorph) {
    m_bHoldMorph = 0;
    if (m_avatar.m_nState == 18) AvatarTo(35);
  }
  return false;  // the template's rules go on
}
