// The goose game's files, places and timings. Data only, read by the game
// and by the generator.
#pragma once
#include "platform/types.h"

namespace goose_game {

// The pond the game shows is the middle third of the goose scene's world.
inline constexpr char kBackgroundPath[] = "..\\paperres\\Goose\\back.bmp";
inline constexpr int kBackgroundColumn = 640;
inline constexpr char kGameFolder[] = "..\\paperres\\GooseGame\\";

// The game's sprites, in the order of its file-name table. The gosling and
// its shadow belong to the scene, which lends them.
enum GameSprite {
  SpriteWood,
  SpriteGosling,
  SpriteFog,
  SpritePasser,
  SpriteBird,
  SpriteLeaf,
  SpriteShadow,
  SpriteStone1,
  SpriteStone2,
  kGameSpriteCount
};
inline constexpr const char* kSpriteFiles[kGameSpriteCount] = {
    "wood.rr", "er.rr", "fog.rr", "cr1.rr", "bird.rr", "leave.rr", "shadow.rr", "stone1.rr", "stone2.rr"};
// What each sprite holds, for the generator and the game's checks.
inline constexpr int kLogFrames = 30;      // one full turn of the floating log
// The gosling: 0..45 its twelve states in the game, 46..53 the story's
// talking poses in the scene.
inline constexpr int kGoslingFrames = 54;
inline constexpr int kThiefFrames = 34;    // coming, going, taking, waiting, both sides
inline constexpr int kBirdFrames = 8;      // 0..3 flying left, 4..7 flying right
inline constexpr int kPasserFrames = 16;   // 0..3 walking left, 12..15 walking right
inline constexpr int kLeafSize = 40;       // a stacked leaf's picture is 40 x 40

// The gosling's collision box: 22 x 22 at (64, 44) from its anchor point.
inline constexpr int kGoslingBoxSize = 22;
inline constexpr int kGoslingBoxX = 64;
inline constexpr int kGoslingBoxY = 44;

inline constexpr char kSceneSounds[] = "..\\SoundEffect\\scene5\\";
inline constexpr char kPublicSounds[] = "..\\SoundEffect\\public\\";
inline constexpr char kNarrationFolder[] = "..\\wav\\Goose\\";
inline constexpr const char* kNarration[4] = {"D2_16.wav", "D2_17.wav", "D2_18.wav", "D2_19.wav"};

enum GameSound {
  SoundRowFilled,
  SoundBump,
  SoundStone,
  SoundThiefComing,
  SoundThiefGoing,
  SoundThiefTaking,
  SoundWon,
  SoundTimeUp,
  SoundLost,
  kGameSoundCount
};
struct SoundFile {
  const char* folder;
  const char* file;
};
inline constexpr SoundFile kSounds[kGameSoundCount] = {
    {kSceneSounds, "D2-6sa.wav"},  {kSceneSounds, "D2-6sn.wav"},  {kSceneSounds, "D2-6so.wav"},
    {kSceneSounds, "D2-6sm.wav"},  {kSceneSounds, "D2-6sl.wav"},  {kSceneSounds, "D2-6sc.wav"},
    {kPublicSounds, "E2-7sf.wav"}, {kPublicSounds, "E2-7si.wav"}, {kPublicSounds, "E2-7sg.wav"},
};

inline constexpr int kGameSeconds = 180;
inline constexpr plat::Rect kPlayArea = {0, 175, 640, 480};
inline constexpr int kRowCount = 6;
inline constexpr int kRowLeft = 454;
inline constexpr int kRowRight = 494;
inline constexpr int kRowMiddle = 474;
inline constexpr int kRowTop = 176;      // row k's leaf is drawn at y 176 + 40k
inline constexpr int kRowBandTop = 186;  // row k's band starts at 186 + 40k
inline constexpr int kRowPitch = 40;
inline constexpr plat::Point kPlayerStart = {500, 400};
inline constexpr plat::Point kStonePos = {454, 415};
inline constexpr plat::Point kStoneMarkPos = {455, 160};  // the stone1 picture over the column
inline constexpr plat::Rect kStoneMarkStrip = {0, 0, 31, 18};
inline constexpr int kPlayerTopLimit = 160;

inline constexpr plat::Rect kMenuOpener = {600, 410, 640, 480};
inline constexpr plat::Rect kVolumeSlider = {395, 260, 470, 285};
inline constexpr int kSliderLeft = 400;
inline constexpr int kKnobMinX = 400;
inline constexpr int kKnobMaxX = 465;
inline constexpr int kKnobDrawnMaxX = 455;
inline constexpr plat::Point kMenuIconPos = {545, 395};
inline constexpr int kMenuIconFirst = 27;
inline constexpr int kMenuIconLast = 30;

inline constexpr unsigned kStepGateMs = 10;
inline constexpr unsigned kLeafSpawnMs = 5000;
inline constexpr unsigned kLogSpawnMs = 20000;
inline constexpr unsigned kLeafReactivateMs = 4000;
inline constexpr int kLeafSpawnTop = 180, kLeafSpawnRange = 260;
inline constexpr int kLogSpawnTop = 180, kLogSpawnRange = 280;
inline constexpr int kSlotCount = 20;

}  // namespace goose_game
