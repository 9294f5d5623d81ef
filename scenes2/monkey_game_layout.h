// What the monkey game opens, where its figures start and the frames its
// sprites hold. Data only, read by the game and by the generator.
#pragma once
#include "platform/types.h"

namespace monkey {

inline constexpr char kMonkeySpriteFolder[] = "..\\paperres\\Monkey\\";
inline constexpr char kFoxSoundFolder[] = "..\\Wav\\FoxMonkey\\";
inline constexpr char kSceneEffectFolder[] = "..\\SoundEffect\\scene4\\";
inline constexpr char kPublicEffectFolder[] = "..\\SoundEffect\\public\\";

// The game's own sprites.
inline constexpr char kLeapingSwingSprite[] = "mq02.rr";  // the rider about to leap
inline constexpr char kRiderSprite[] = "qq.rr";           // the rider in the air

// The sprites the fox scene lends, in the order it lends them.
enum LentSprite { LentFox, LentRiderSwing, LentEmptySwing, LentRiderSwinging, LentLeap, LentCarry, LentMonkey };
inline constexpr int kLentSpriteCount = 7;
inline constexpr const char* kLentSpriteFiles[kLentSpriteCount] = {"fox.rr",  "mq01.rr", "mq03.rr", "xh.rr",
                                                                   "jump.rr", "hk.rr",   "hh.rr"};
// Of those, the ones drawn for the game's rules (the scene shows them too).
inline constexpr const char* kSpritesDrawnForTheGame[] = {"fox.rr", "mq01.rr", "mq03.rr", "hk.rr", "hh.rr"};

// Sounds.
inline constexpr char kHelpNarration[] = "f2_13.wav";  // in kFoxSoundFolder
inline constexpr char kJumpSound[] = "F2-6sa.wav";     // in kSceneEffectFolder
inline constexpr char kFoxStepSound[] = "F2-6sb.wav";
inline constexpr char kCaughtSound[] = "F2-6sc.wav";
inline constexpr char kGameEndSound[] = "F2-6sd.wav";
inline constexpr char kWonSound[] = "E2-7sf.wav";  // in kPublicEffectFolder
inline constexpr char kLostSound[] = "E2-7sg.wav";
inline constexpr char kTimeUpSound[] = "E2-7si.wav";

// The clock and the score.
inline constexpr int kGameSeconds = 90;
inline constexpr int kLostAfterSeconds = 91;
inline constexpr int kScoreStep = 5;
inline constexpr int kSceneScoreIndex = 3;  // the fox scene's score
inline constexpr int kMaxScore = 50;

// Where the figures start.
inline constexpr int kSwingOriginX[3] = {-40, 175, 395};
inline constexpr int kSwingOriginY = 0;
inline constexpr plat::Point kRiderStart = {400, 400};
inline constexpr plat::Point kMonkeyStart = {0, 80};
inline constexpr plat::Point kFoxStart = {460, 240};

// The swings: 30 frames out and back; where the rider sits in each.
inline constexpr int kSwingFrameCount = 30;
inline constexpr int kSeatsOneWay = 15;
inline constexpr int kSeatY[kSeatsOneWay] = {24, 35, 46, 57, 68, 79, 73, 67, 61, 55, 49, 43, 37, 31, 25};
inline constexpr int kSeatStepX = 9;
inline constexpr int kCatchFrame = 6;  // the near end of the swing
inline constexpr int kCatchWidth = 70;
inline constexpr int kCatchHeight = 80;

// The frame counts of the sprites the game draws.
inline constexpr int kRiderFrameCount = 2;    // qq: leaping right, leaping left
inline constexpr int kMonkeyFrameCount = 48;  // hh: walk, stand, jump; right then left
inline constexpr int kCarryFrameCount = 12;   // hk: carrying right 0..3, left 8..11
inline constexpr int kFoxFrameCount = 40;     // fox: standing, walking, turning; right and left
inline constexpr int kMonkeyFarRight = 560;   // the monkey's draw x stays within 0..560
inline constexpr int kWideRectWidth = 165;
inline constexpr int kFoxHitWidth = 65;

// What the fox goes for: the ground below each swing.
inline constexpr plat::Rect kFoxTargets[3] = {{61, 79, 131, 159}, {275, 79, 345, 159}, {499, 79, 569, 159}};
inline constexpr int kFoxBoundsWidth = 240;
inline constexpr int kFoxBoundsHeight = 100;
inline constexpr int kFoxNoticeRange = 150;
inline constexpr int kFoxStride = 10;

// The screen.
inline constexpr plat::Rect kMenuIconArea = {600, 410, 640, 480};
inline constexpr plat::Point kMenuIconPlace = {545, 395};
inline constexpr int kMenuIconFirstFrame = 27;
inline constexpr int kMenuIconLastFrame = 30;
inline constexpr plat::Rect kVolumeTrack = {395, 260, 470, 285};
inline constexpr int kVolumeOrigin = 400;
inline constexpr int kVolumeHighest = 465;
inline constexpr int kVolumeKnobHighest = 455;

}  // namespace monkey

namespace monkey {
// The scene icons and their score bars along the top.
inline constexpr int kScoreIconLeft = 390;
inline constexpr int kScoreIconPitch = 50;
inline constexpr int kScoreIconTop = 5;
inline constexpr int kFirstScoreBarFrame = 5;
}  // namespace monkey
