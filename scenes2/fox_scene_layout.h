// What the fox-and-monkey scene opens and where its story points lie in
// its 1920-pixel world. The scene and the data generator read these tables.
#pragma once
#include <cstddef>

#include "platform/types.h"
#include "scenes2/monkey_game_layout.h"
#include "scenes2/second_series_layout.h"

namespace fox {

inline constexpr char kFoxSpriteFolder[] = "..\\paperres\\FoxMonkey\\";
inline constexpr char kMonkeySpriteFolder[] = "..\\paperres\\Monkey\\";
inline constexpr char kFoxSoundFolder[] = "..\\Wav\\FoxMonkey\\";
inline constexpr char kFoxEffectFolder[] = "..\\SoundEffect\\scene4\\";

inline constexpr char kBackground[] = "back.bmp";       // in kFoxSpriteFolder, 1920 x 480
inline constexpr char kStonePicture[] = "f-stone.bmp";  // in kMonkeySpriteFolder, 60 x 30
inline constexpr char kMusic[] = "back.wav";            // in kFoxSoundFolder
inline constexpr char kAmbientLoop[] = "f1-1asc.wav";   // in kFoxEffectFolder

// The scene's sprites, in load order.
enum FoxSprite {
  SpriteStanding,
  SpriteWalking,
  SpriteQuestionPanel,
  SpriteSecondGuide,
  SpriteNest,
  SpriteNestHatch,
  SpriteNestFly,  // story point 1: "cub", "cuc", "cud"
  SpriteCrane,    // story point 2: "yu"
  SpriteHeron,
  SpriteHeronFish,  // story point 3: "ha", "hc"
  SpriteDeer,
  SpriteDeerLeap,
  SpriteDeerDrink,  // story point 4: "la", "lb", "lc"
  SpriteFox,
  SpriteRiderSwing,
  SpriteEmptySwing,
  SpriteRider,
  SpriteLeap,
  SpriteMonkeyFace,
  SpriteMonkeyHang,
  SpriteTurnIntoMonkey,
  kFoxSpriteCount,
};

inline constexpr scene2::SpriteFile kSprites[kFoxSpriteCount] = {
    {scene2::kPublicSpriteFolder, scene2::kStandingSprite, 0, false, false, scene2::kStandingFrameCount},
    {scene2::kPublicSpriteFolder, scene2::kWalkingSprite, 0, false, false, scene2::kWalkingFrameCount},
    {scene2::kPublicSpriteFolder, scene2::kQuestionPanelSprite, 0, false, false, scene2::kQuestionPanelFrameCount},
    {scene2::kPublicSpriteFolder, scene2::kSecondGuideSprite, 0, false, false, scene2::kSecondGuideFrameCount},
    {kFoxSpriteFolder, "cub.rr", 3, false, false, 16},
    {kFoxSpriteFolder, "cuc.rr", 0, false, false, 8},
    {kFoxSpriteFolder, "cud.rr", 0, false, false, 8},
    {kFoxSpriteFolder, "yu.rr", 7, false, false, 34},
    {kFoxSpriteFolder, "ha.rr", 0, false, false, 10},
    {kFoxSpriteFolder, "hc.rr", 0, false, false, 8},
    {kFoxSpriteFolder, "la.rr", 0, false, false, 8},
    {kFoxSpriteFolder, "lb.rr", 0, false, false, 10},
    {kFoxSpriteFolder, "lc.rr", 0, false, false, 8},
    {kMonkeySpriteFolder, "fox.rr", 24, true, true, monkey::kFoxFrameCount},
    {kMonkeySpriteFolder, "mq01.rr", 10, true, true, monkey::kSwingFrameCount},
    {kMonkeySpriteFolder, "mq03.rr", 0, true, true, monkey::kSwingFrameCount},
    {kMonkeySpriteFolder, "xh.rr", 0, true, true, 8},
    {kMonkeySpriteFolder, "jump.rr", 0, true, true, 8},
    {kMonkeySpriteFolder, "hk.rr", 0, true, true, monkey::kCarryFrameCount},
    {kMonkeySpriteFolder, "hh.rr", 0, true, true, monkey::kMonkeyFrameCount},
    {kMonkeySpriteFolder, "m-mon.rr", 0, false, false, 16},
};

// Narrations and what each says; in kFoxSoundFolder.
inline constexpr scene2::Narration kNarrations[] = {
    {"f1_01.wav", "Hello! I am Pip, your paper guide. Welcome to the wood of the fox and the monkey."},
    {"f1_02_01.wav", "And I am Pim. I live up in the old oak tree."},
    {"f1_02_02.wav", "Look up there! Can you see the nest?"},
    {"f1_03.wav", "A mother duck keeps her eggs warm in that nest."},
    {"f1_04.wav", "Click on the nest when you want to know more."},
    {"f1_05.wav", "Listen! Something is cracking in the nest."},
    {"f1_06.wav", "A little duckling has hatched. Quack, quack!"},
    {"f1_07.wav", "You can fold a paper duck just like it."},
    {"f1_08.wav", "The crane stretches its long neck and dances."},
    {"f1_09.wav", "Cranes stand on one leg to rest. You can fold a crane too."},
    {"f2_01.wav", "Look at the swings! Somebody is swinging there."},
    {"f2_02.wav", "It is the little monkey, and the fox is watching him."},
    {"f2_03.wav", "The monkey wants a friend to play with."},
    {"f2_04.wav", "Shall we play with the monkey?"},
    {"f2_05.wav", "Do you want to play the swing game with the monkey?"},
    {"f2_06.wav", "Never mind. Maybe another time."},
    {"f2_07.wav", "The monkey will wait for you on the swing."},
    {"f2_08.wav", "Come back whenever you want to play."},
    {"f2_09.wav", "Let us walk on and see what else is in the wood."},
    {"f2_10.wav", "Hooray! The monkey is so happy."},
    {"f2_11.wav", "Now watch: you turn into a monkey too!"},
    {"f2_12.wav", "Jump from swing to swing and catch the bananas."},
    {"f2_13.wav", "Watch out for the fox! Ready, go!"},
    {"f2_14.wav", "All right, off you go!"},
    {"f2_15.wav", "Well done! You caught lots of bananas."},
    {"f2_16.wav", "The monkey says thank you."},
    {"f2_18.wav", "You are a real swing champion."},
    {"f2_21.wav", "You turn back into yourself again."},
    {"f2_22.wav", "Goodbye, little monkey!"},
    {"f2_23.wav", "Would you like to fold a paper animal now?"},
    {"f2_24.wav", "Oh dear, the fox was too quick this time."},
    {"f2_25.wav", "Never mind, it was a good try."},
    {"f2_26.wav", "Let us try once more."},
    {"f2_27.wav", "Hold on tight to the swing."},
    {"f2_28.wav", "The monkey is ready. Here we go!"},
    {"f2_29.wav", "That was fun even without winning."},
    {"f3_01.wav", "Look, a heron is standing in the pond."},
    {"f3_02.wav", "Herons are very patient fishers."},
    {"f3_03.wav", "Click on the heron when you want to watch it fish."},
    {"f3_06.wav", "Splash! The heron caught a fish."},
    {"f3_07.wav", "You can fold this bird from one square of paper."},
    {"f3_08.wav", "Shh. A deer has come out of the trees."},
    {"f3_09.wav", "Deer are shy. We must be very quiet."},
    {"f3_10.wav", "Look how high she can leap!"},
    {"f3_11.wav", "Click on the deer when you want to see her again."},
    {"f3_13.wav", "The deer drinks from the stream by the stone."},
    {"f3_14.wav", "You can fold a paper deer with long legs."},
};

// The questions, the answer words and the spoken help; in the public sound
// folder (the help in scene2::kHelpFolder).
inline constexpr char kFinalQuestion[] = "q1.wav";  // also the lesson question
inline constexpr char kReplayQuestion[] = "q2.wav";
inline constexpr char kGameQuestion[] = "f2_05.wav";  // in kFoxSoundFolder
inline constexpr scene2::Narration kPublicWords[] = {
    {"q1.wav", "Would you like to fold this model?"},
    {"q2.wav", "Do you want to play again?"},
    {"yes1.wav", "Yes please!"},
    {"no1.wav", "No, thank you."},
    {"yes.wav", "Yes!"},
    {"no.wav", "No."},
    {"yes2.wav", "Yes, again!"},
    {"no2.wav", "No more."},
};
inline constexpr char kHelpText[] =
    "Move the mouse to the edge of the picture to walk. Click on things to hear their story. "
    "Click on the little guide to open the menu.";

// Effects: the public ones in scene2::kPublicEffectFolder, the scene's in
// kFoxEffectFolder.
inline constexpr const char* kPublicEffects[] = {"e-1sa.wav", "e-1sb.wav", "e2-5sa.wav", "E2-8-Dsb.wav"};
inline constexpr char kTurnIntoMonkeySound[] = "e2-5sa.wav";  // a public effect
inline constexpr const char* kSceneEffects[] = {"f1-1asc.wav",  "f1-2-asa.wav", "f1-3-asa.wav", "f2-1s.wav",
                                                "f2-6sd.wav",   "f3-1-asa.wav", "f3-1-bsa.wav", "f3-2-asa.wav",
                                                "f3-2-asb.wav", "f3-2-bsa.wav"};
inline constexpr char kSwingCreak[] = "f2-1s.wav";      // loops by the swings until the game is available
inline constexpr char kStreamSound[] = "f3-2-asa.wav";  // loops by the stream
inline constexpr char kHeronSound[] = "f3-1-asa.wav";
// The looping sounds a visit stops when it ends (besides music and ambient loop).
inline constexpr const char* kLoopsStoppedOnLeave[] = {"f2-1s.wav", "f3-1-asa.wav", "f3-2-asa.wav"};

// The world rectangles: the story points' click areas and the stone.
inline constexpr plat::Rect kWorldRects[5] = {
    {146, 0, 258, 91}, {1372, 182, 1599, 363}, {1695, 204, 1878, 341}, {357, 199, 547, 420}, {1684, 318, 1744, 348}};
constexpr int kStoneRect = 4;

inline constexpr scene2::StoryPoint kStoryPoints[4] = {
    {kWorldRects[0], 195, 191, 199, 0, false, {0, 0, 240, 360}, 1},   // the duck's nest (Mallard)
    {kWorldRects[3], 195, 191, 199, 0, true, kWorldRects[3], 19},     // the crane (Crane01)
    {kWorldRects[1], 1238, 1234, 1242, 1, true, kWorldRects[1], 25},  // the heron (Crane02)
    {kWorldRects[2], 1575, 1571, 1579, 2, true, kWorldRects[2], 10},  // the deer (Deer)
};
// The final question's models: Monkey01, Fox, Monkey00.
inline constexpr int kFinalModels[3] = {22, 16, 12};

// Progress flags (the user's foxProgress): the three introductions, then
// the monkey game's availability.
constexpr int kIntroPoint1Flag = 0;
constexpr int kIntroPoint3Flag = 1;
constexpr int kIntroPoint4Flag = 2;
constexpr int kGameAvailableFlag = 3;

// The one-time introductions start where the walker passes these windows.
inline constexpr scene2::IntroTrigger kIntroTriggers[3] = {
    {191, 199, kIntroPoint1Flag, 8}, {1234, 1242, kIntroPoint3Flag, 9}, {1571, 1579, kIntroPoint4Flag, 10}};
// Passing the swings before the game is available pans the camera to them.
constexpr int kPanTriggerLeft = 653;
constexpr int kPanTriggerRight = 661;
constexpr int kPanStopsAt = 620;
constexpr int kPanCameraEnd = 640;

// Walking and the world's ends.
constexpr int kRightmostWalkerX = 1810;
constexpr int kLeftmostWalkerX = -110;
constexpr int kFrogSceneResumeX = 1750;
constexpr int kResumeY = 260;
constexpr int kWalkOffEndX = 790;
constexpr int kGuideAtSwingsX = 834;

// Figures in the world.
constexpr int kFoxStartX = 1035;
constexpr int kFoxY = 240;
constexpr int kFoxRunsOffPast = 1280;
inline constexpr plat::Point kSwingPlaces[3] = {{600, 0}, {815, 0}, {1035, 0}};  // empty, rider, empty
constexpr plat::Point kRiderPlace = {815, 360};
inline constexpr plat::Point kSparklePlaces[2] = {{170, 280}, {1681, 425}};
// Ambient sound zones by walker x, inclusive.
constexpr int kSwingZoneLeft = 476;
constexpr int kSwingZoneRight = 1199;
constexpr int kStreamZoneLeft = 1451;
constexpr int kStreamZoneRight = 1919;
constexpr int kHeronZoneLeft = 1001;
constexpr int kHeronZoneRight = 1919;

// The menu's game item puts the walker by the swings.
constexpr int kGameJumpCameraX = 640;
constexpr int kGameJumpWalkerX = 656;

}  // namespace fox

// The scene's music, as the main window restarts it after a lesson.
inline constexpr char kFoxMusicPath[] = "..\\Wav\\FoxMonkey\\back.wav";
