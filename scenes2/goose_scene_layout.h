// What the goose scene opens and where its story points lie in its
// 1920-pixel world around the pond. The scene and the data generator read
// these tables.
#pragma once
#include <cstddef>

#include "platform/types.h"
#include "scenes2/goose_game_layout.h"
#include "scenes2/second_series_layout.h"

namespace goose {

inline constexpr char kGooseSpriteFolder[] = "..\\paperres\\Goose\\";
inline constexpr char kGooseGameSpriteFolder[] = "..\\paperres\\GooseGame\\";
inline constexpr char kGooseSoundFolder[] = "..\\Wav\\goose\\";
inline constexpr char kGooseEffectFolder[] = "..\\SoundEffect\\scene5\\";

inline constexpr char kBackground[] = "back.bmp";    // in kGooseSpriteFolder, 1920 x 480
inline constexpr char kMusic[] = "back.wav";         // in kGooseSoundFolder
inline constexpr char kAmbientLoop[] = "D2-1s.wav";  // in kGooseEffectFolder

// The scene's sprites, in load order.
enum GooseSprite {
  SpriteStanding,       // "morph01.rr": the walker standing and its story poses
  SpriteWalking,        // "morph02.rr"
  SpriteMorph3,         // "morph03.rr": loaded, never drawn
  SpriteQuestionPanel,  // "yw01.rr": the play and replay questions
  SpriteSecondGuide,    // "yw02.rr"
  SpriteDucklings,      // "5s-1y.rr": ambient, every frame
  SpriteReeds,          // "5s-2y.rr": in front of everything
  SpriteFish,           // story point 4 (the whale-fish) and state 10
  SpriteBank,           // "f-lay01.rr": the bank along the bottom
  SpriteStork,          // "guan.rr": story point 1 and state 7
  SpriteDragonfly,      // "q01.rr": story point 3
  SpriteDragonfly2,     // "q02.rr": loaded, never drawn
  SpriteRabbit,         // "sq.rr": cheers after a won game
  SpriteTurtle,         // "tu.rr": story point 2 and state 8
  SpriteGosling,        // "er.rr": the walker on the pond; lent to the goose game
  SpriteBecomeGosling,  // "m-er.rr": walker to gosling (0..7) and back (8..15)
  SpriteShadow,         // "shadow.rr": the gosling's shadow; lent to the goose game
  kGooseSpriteCount,
};

inline constexpr scene2::SpriteFile kSprites[kGooseSpriteCount] = {
    {scene2::kPublicSpriteFolder, scene2::kStandingSprite, 0, false, false, scene2::kStandingFrameCount},
    {scene2::kPublicSpriteFolder, scene2::kWalkingSprite, 0, false, false, scene2::kWalkingFrameCount},
    {scene2::kPublicSpriteFolder, "morph03.rr", 0, false, false, 4},
    {scene2::kPublicSpriteFolder, scene2::kQuestionPanelSprite, 0, false, false, 11},
    {scene2::kPublicSpriteFolder, scene2::kSecondGuideSprite, 0, false, false, scene2::kSecondGuideFrameCount},
    {kGooseSpriteFolder, "5s-1y.rr", 0, false, false, 8},
    {kGooseSpriteFolder, "5s-2y.rr", 0, false, false, 8},
    {kGooseSpriteFolder, "fish.rr", 0, false, false, 37},
    {kGooseSpriteFolder, "f-lay01.rr", 0, false, false, 1},
    {kGooseSpriteFolder, "guan.rr", 0, false, false, 48},
    {kGooseSpriteFolder, "q01.rr", 0, false, false, 37},
    {kGooseSpriteFolder, "q02.rr", 0, false, false, 4},
    {kGooseSpriteFolder, "sq.rr", 0, false, false, 38},
    {kGooseSpriteFolder, "tu.rr", 0, false, false, 61},
    {kGooseGameSpriteFolder, "er.rr", 0, true, true, goose_game::kGoslingFrames},
    {kGooseSpriteFolder, "m-er.rr", 0, false, false, 16},
    {kGooseGameSpriteFolder, "shadow.rr", 0, true, true, goose_game::kGoslingFrames},
};

// The gosling's frames ("er.rr", and "shadow.rr" under it).
constexpr int kGoslingLeftFirst = 0;
constexpr int kGoslingLeftLast = 3;
constexpr int kGoslingRightFirst = 18;
constexpr int kGoslingRightLast = 21;
constexpr int kGoslingBelowWalker = 85;  // drawn this far below the walker's y
// The transformation ("m-er.rr"): 0..7 into the gosling, 8..15 back.
constexpr int kBecomeFrames = 8;

// The pond zone, walker x inclusive: there the walker is the gosling.
constexpr int kPondLeft = 400;
constexpr int kPondRight = 1260;
constexpr int kPondEntryNudgeBelow = 1000;  // entering from the left moves on by 60
constexpr int kPondEntryNudge = 60;

// Narrations and what each says; in kGooseSoundFolder.
inline constexpr scene2::Narration kNarrations[] = {
    {"d1_01.wav", "Hello! Look, a stork is standing by the water."},
    {"d1_02.wav", "Click on the stork when you want to see her again."},
    {"d1_03.wav", "The stork likes the reeds."},
    {"d1_04.wav", "The stork spreads her big wings."},
    {"d1_05.wav", "You can fold a paper crane, just like this bird."},
    {"d1_06.wav", "Who is that, sitting on the stone?"},
    {"d1_07.wav", "It is a turtle! She pops her head out to say hello."},
    {"d1_08.wav", "Turtles are slow but very wise."},
    {"d1_09.wav", "The turtle carries her house on her back."},
    {"d1_10.wav", "Shh, the turtle is asleep."},
    {"d1_11.wav", "The turtle swims down into the pond."},
    {"d1_12.wav", "You can fold a paper turtle."},
    {"D2_01.wav", "Look, you are a little gosling now, swimming on the pond!"},
    {"D2_02.wav", "The goose family lives here."},
    {"D2_03.wav", "Mother goose has lost her eggs in the water."},
    {"D2_04.wav", "Can you help her find them?"},
    {"D2_05.wav", "Swim along and pick up the eggs."},
    {"D2_06.wav", "Mind the snapping fish!"},
    {"D2_07.wav", "Do you want to play the goose game?"},
    {"D2_08.wav", "Splash!"},
    {"D2_09.wav", "Quack!"},
    {"D2_10.wav", "Never mind. Maybe another time."},
    {"D2_11.wav", "Mother goose will wait for you here."},
    {"D2_12.wav", "Hooray! Mother goose is so happy."},
    {"D2_13.wav", "Swim fast and gather every egg."},
    {"D2_14.wav", "Ready?"},
    {"D2_15.wav", "Move the mouse to swim."},
    {"D2_16.wav", "Click to pick up an egg."},
    {"D2_17.wav", "Bring each egg back to the nest."},
    {"D2_18.wav", "The fish will try to snap at you."},
    {"D2_19.wav", "Keep away from them."},
    {"D2_20.wav", "Off you go!"},
    {"D2_21.wav", "Well done! You found the eggs."},
    {"D2_22.wav", "Look, the rabbit is cheering for you!"},
    {"D2_23.wav", "Here we go again, into the pond!"},
    {"D2_24.wav", "Thank you for helping mother goose."},
    {"D2_25.wav", "Now you turn back into yourself."},
    {"D2_26.wav", "Would you like to fold a paper bird?"},
    {"D2_27.wav", "Oh dear, the fish were too quick this time."},
    {"D2_28.wav", "Let us try once more!"},
    {"D2_29.wav", "Never mind, it was a good try."},
    {"D3_01.wav", "Look at the little bush by the water."},
    {"D3_02.wav", "Something with shiny wings lives here."},
    {"D3_03.wav", "It is a dragonfly!"},
    {"D3_04.wav", "Click on the dragonfly when you want to see her again."},
    {"D3_05.wav", "The dragonfly buzzes round and round."},
    {"D3_06.wav", "She has four thin wings."},
    {"D3_07.wav", "She can fly forwards and backwards."},
    {"D3_08.wav", "And she can stand still in the air."},
    {"D3_09.wav", "You can fold a paper dragonfly."},
    {"D3_10.wav", "Look out at the water! Something big is splashing."},
    {"D3_11.wav", "It is a whale-fish, blowing water high!"},
    {"D3_12.wav", "Whales are the biggest animals in the sea."},
    {"D3_13.wav", "Click on the fish when you want to see it again."},
    {"D3_14.wav", "Up jumps the big fish. Splash!"},
    {"D3_15.wav", "You can fold a paper whale."},
};
// The play question's own narration.
inline constexpr char kGameQuestion[] = "D2_07.wav";

// The questions, the answer words, the spoken help and the public effects
// the goose scene plays are shared with the other story scenes: their
// producers write them, so that each file has one text and one sound.
inline constexpr char kLessonQuestion[] = "q1.wav";  // also the final question
inline constexpr char kReplayQuestion[] = "q2.wav";
inline constexpr char kHelpNarration[] = "sc_30_1.wav";

// Effects: the rest in kGooseEffectFolder.
inline constexpr const char* kSceneEffects[] = {
    "D1-1-Asa.wav", "D1-1-Bsa.wav", "D1-2-Asa.wav", "D1-2-Asb.wav", "D1-2-Bsa.wav", "D2-6sa.wav",
    "D2-6sb.wav",   "D2-6sc.wav",   "D2-6sd.wav",   "D2-6se.wav",   "D3-1-Bsa.wav", "D3-2-Asa.wav",
    "D3-2-Asb.wav", "D3-2-Asc.wav", "D2-1s.wav",    "D2-6sj.wav",   "D3-2-Bsa.wav"};
inline constexpr char kQuestionOpens[] = "E-1sa.wav";  // public
inline constexpr char kQuestionAnswered[] = "E-1sb.wav";
inline constexpr char kBecomeSound[] = "E2-5sa.wav";
inline constexpr char kStorkHello[] = "D1-1-Asa.wav";     // state 7
inline constexpr char kStorkWings[] = "D1-1-Bsa.wav";     // state 1
inline constexpr char kTurtleHum[] = "D1-2-Asa.wav";      // its zone and state 8
inline constexpr char kTurtlePeeks[] = "D1-2-Asb.wav";    // state 8
inline constexpr char kTurtleDives[] = "D1-2-Bsa.wav";    // state 2
inline constexpr char kDragonflyBuzz[] = "D3-1-Bsa.wav";  // state 3
inline constexpr char kFishSplash[] = "D3-2-Asa.wav";     // its zone, states 4 and 10
inline constexpr char kFishLeaps[] = "D3-2-Bsa.wav";      // state 4

// The story points' click areas in world pixels.
inline constexpr plat::Rect kWorldRects[4] = {
    {0, 0, 301, 341}, {276, 29, 529, 362}, {1360, 150, 1440, 215}, {1624, 150, 1741, 330}};

// A story point of the goose scene: the template's, with where the guide flies.
struct GoosePoint {
  scene2::StoryPoint point;
  int stopLeft;  // the auto-walk's stop window, inclusive
  int stopRight;
  int guideSpot;    // world x the guide flies to first
  bool onlyOnFoot;  // not clickable in goose form
};
inline constexpr GoosePoint kStoryPoints[4] = {
    {{kWorldRects[0], 41, 37, 45, 0, true, kWorldRects[0], 28}, 34, 45, 182, false},            // the stork (Crane00)
    {{kWorldRects[1], 235, 231, 239, 1, true, kWorldRects[1], 29}, 228, 239, 442, false},       // the turtle (Turl)
    {{kWorldRects[2], 1358, 1354, 1362, 2, true, kWorldRects[2], 8}, 1350, 1362, 1475, false},  // the dragonfly
    {{kWorldRects[3], 1583, 1579, 1588, 3, true, kWorldRects[3], 24}, 1575, 1588, 1703, true},  // the whale
};
// The final question's models: Swan, Crocodile.
inline constexpr int kFinalModels[2] = {30, 5};

// Progress flags (the user's gooseProgress): the four introductions, then
// the goose game's availability.
constexpr int kGameAvailableFlag = 4;

// The one-time introductions start where the walker passes these windows,
// once the guide has flown to their spot.
struct GooseIntro {
  scene2::IntroTrigger trigger;
  int guideSpot;
};
inline constexpr GooseIntro kIntroTriggers[5] = {
    {{37, 45, 0, 7}, 182},
    {{231, 239, 1, 8}, 442},
    {{1354, 1362, 2, 9}, 1475},
    {{1579, 1588, 3, 10}, 1703},
    {{906, 913, kGameAvailableFlag, 11}, 1018},
};
constexpr int kGuideFlightStep = 8;

// Walking and the world's ends.
constexpr int kRightmostWalkerX = 1810;
constexpr int kLeftmostWalkerX = -110;
constexpr int kFoxSceneResumeX = 1740;
constexpr int kResumeY = 260;

// Figures in the world.
inline constexpr plat::Point kSparklePlaces[5] = {{497, 286}, {771, 149}, {1130, 154}, {1294, 244}, {1392, 246}};
constexpr int kBankY = 405;  // "f-lay01.rr" along the bottom of the world
struct AmbientFigure {
  int sprite;
  int lastFrame;    // -1: all its frames
  int hiddenIn[2];  // story states that draw it themselves (0: none)
};
inline constexpr AmbientFigure kAmbientFigures[] = {
    {SpriteStork, 23, {1, 7}},    {SpriteTurtle, 14, {2, 8}}, {SpriteRabbit, 11, {16, 0}},
    {SpriteDragonfly, 9, {3, 0}}, {SpriteFish, 8, {4, 10}},   {SpriteDucklings, -1, {0, 0}},
};
// Sound zones by walker x, exclusive.
constexpr int kTurtleZoneLeft = 0;
constexpr int kTurtleZoneRight = 700;
constexpr int kFishZoneLeft = 1260;
constexpr int kFishZoneRight = 1920;

// The menu's game item puts the walker in the middle of the pond.
constexpr int kGameJumpCameraX = 640;
constexpr int kGameJumpWalkerX = 880;
// The guide's spot on the pond, and where it points before the game.
constexpr int kPondGuideSpot = 1018;
constexpr int kHandOverGuideX = 893;

// The final question's panel ("s5x.rr" at its offsets from here) and its areas.
constexpr plat::Point kFinalPanelPlace = {233, 190};
inline constexpr plat::Rect kFinalAnswerAreas[2] = {{277, 242, 333, 279}, {347, 230, 425, 285}};
inline constexpr plat::Rect kFinalHoverAreas[2] = {{253, 206, 320, 271}, {344, 207, 426, 271}};
constexpr plat::Rect kFinalPanelArea = {233, 210, 429, 347};
inline constexpr scene2::PanelPart kFinalHighlights[2] = {{{20, 32, 56, 37}, {253, 222}},
                                                          {{90, 40, 78, 35}, {323, 230}}};

}  // namespace goose

// The scene's music, as the main window restarts it after a lesson.
inline constexpr char kGooseMusicPath[] = "..\\Wav\\goose\\back.wav";
