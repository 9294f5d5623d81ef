// The wood's stories, retells and the guide's talk around the bear game:
// every one a table of rows for the story interpreter. Data only; the
// scene and the data generator both read it.
#pragma once
#include "scenes1/bear_scene_layout.h"
#include "scenes1/scene_panels_layout.h"

inline constexpr char kBearNarrationFolder[] = "..\\wav\\Bear\\";
// The game's talk mixes the bear's narrations with the public questions.
inline constexpr char kBearTalkFolder[] = "..\\wav\\";

inline constexpr char kBearMorphSound[] = "..\\SoundEffect\\public\\E2-5sa.wav";
inline constexpr char kBearSongSound[] = "..\\SoundEffect\\scene2\\B2-9-Bsb.wav";
inline constexpr char kBearGameOffer[] = "..\\wav\\Bear\\B2_12.wav";
inline constexpr char kBearIntroFirst[] = "..\\wav\\Bear\\B2_21.wav";  // a press in these skips on
inline constexpr char kBearIntroSecond[] = "..\\wav\\Bear\\B2_22.wav";
inline constexpr const char* kBearGameHelp[] = {kBearGameHelpSound};

// What a row does besides its poses and sounds (StoryRow::actions).
enum BearRowAction : unsigned {
  ActMi02Talk = 1u << 0,   // mi02 0
  ActMi02Still = 1u << 1,  // mi02 1
  ActWalker8 = 1u << 2,
  ActWalker9 = 1u << 3,
  ActWalker10 = 1u << 4,
  ActWalker11 = 1u << 5,
  ActWalker8IfShown = 1u << 6,  // only while the walker form is shown
  ActWalker9IfShown = 1u << 7,
  ActWalkerFormRequest = 1u << 8,  // the walker form takes over at the end of the avatar's clip
  ActGameLoop = 1u << 9,           // the game's loop, when it is not playing
  ActSongLoop = 1u << 10,          // the bear's song, the same
  ActShowHm = 1u << 11,
  ActAntHold = 1u << 12,
  ActAntRelease = 1u << 13,
  ActBeeQueue1 = 1u << 14,
  ActBeeQueue3 = 1u << 15,
  ActBeeQueue4 = 1u << 16,
  ActStartGame = 1u << 17,         // the instructions end: the game starts
  ActEndRefusal = 1u << 18,        // walking goes on
  ActAskReplay = 1u << 19,         // the result told: the replay question
  ActReplay = 1u << 20,            // another game
  ActRestoreAfterLoss = 1u << 21,  // the avatar back where it stood before the games
  ActTurnBack = 1u << 22,          // the walker form becomes the child again
  ActOpenChoice = 1u << 23,        // the two models to fold
};

constexpr int kBearBeeStory = 19;
constexpr int kBearWuStory = 22;
constexpr int kBearAntStory = 20;

// ---- First-time stories -------------------------------------------------------

inline constexpr StoryRow kBearBeeStoryRows[] = {
    {"B1_01.wav", false, 10, 4},
    {"B1_02.wav", true, 22, 11},
    {"B1_03.wav", true, 12, 13},
    {nullptr, false, 24, 12},
};
inline constexpr StoryRow kBearWuStoryRows[] = {
    {"B3_01.wav", false, 10, 4},
    {"B3_02.wav", true, 25, 11, 0},
    {"B3_03.wav", true, 12, 13},
    {nullptr, false, 24, 12},
};
inline constexpr StoryRow kBearAntStoryRows[] = {
    {"B3_06.wav", false, 12, 13},
    {"B3_07.wav", true, 22, 5},
    {"B3_08.wav", true, 12, 12},
    {nullptr, false, 24, 12},
};
// The bear's own story: it ends with the guide inviting the child to play.
inline constexpr StoryRow kBearMiddleStoryRows[] = {
    {"B2_01.wav", false, 29, 4, 6},
    {"B2_02.wav", true, 29, kKeepPose, 2},
    {"B2_08.wav", true, 29, kKeepPose, 2},
    {"B2_09.wav", true, 34, kKeepPose, 7},
    {"B2_10.wav", true, 30, kKeepPose, 0},
    {"B2_11.wav", true, 26, 11, 6},
    {nullptr, false, 26, 13},
};
inline constexpr StoryTable kBearStories[] = {
    MakeStoryTable(kBearBeeStory, kBearNarrationFolder, kBearBeeStoryRows),
    MakeStoryTable(kBearWuStory, kBearNarrationFolder, kBearWuStoryRows),
    MakeStoryTable(kBearAntStory, kBearNarrationFolder, kBearAntStoryRows),
    MakeStoryTable(kBearMiddleStory, kBearNarrationFolder, kBearMiddleStoryRows),
};

// ---- Retells: each ends in the question whose Yes folds the figure ------------

inline constexpr StoryRow kBearBeeRetellRows[] = {
    {"B1_04.wav", false, 10, 4},
    {"B1_05.wav", false, 22, 13, kKeepPose, nullptr, kBeeBuzzSound, ActBeeQueue3},
    {"B1_08.wav", false, 22, 13, kKeepPose, nullptr, kBeeBuzzSound, ActBeeQueue4},
    {nullptr, false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr, ActBeeQueue1},
};
inline constexpr StoryRow kBearWuRetellRows[] = {
    {"B3_04.wav", false, 23, 4, 4},
    {"B3_05.wav", false, 12, 13, 0},
    {nullptr, false, 8, 12},
};
inline constexpr StoryRow kBearAntRetellRows[] = {
    {"B3_09.wav", false, kKeepPose, kKeepPose, 1, nullptr, nullptr, ActAntHold},
    {"B3_11.wav", false, 22, 5, kKeepPose, nullptr, nullptr, ActAntRelease},
    {"B3_12.wav", false, 12, 13},
    {"B3_13.wav", false, 8, 13},
    {"B3_14.wav", false, 27, 3},
    {nullptr, false, 8, 12},
};
inline constexpr StoryTable kBearRetells[] = {
    MakeStoryTable(kBearBeeStory, kBearNarrationFolder, kBearBeeRetellRows),
    MakeStoryTable(kBearWuStory, kBearNarrationFolder, kBearWuRetellRows),
    MakeStoryTable(kBearAntStory, kBearNarrationFolder, kBearAntRetellRows),
};

// ---- The game's talk: the bear is the figure of every table -------------------

// Yes to the invitation: the instructions, the child becomes the walker. A
// press during the last three skips to the row after the game's start.
inline constexpr StoryRow kBearIntroRows[] = {
    {"B2_17.wav", false, 12, 13, 7, nullptr, nullptr, ActMi02Still},
    {"B2_18.wav", false, 17, kKeepPose, kKeepPose, kBearMorphSound, nullptr, ActWalkerFormRequest},
    {"B2_19.wav", false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr, ActMi02Talk | ActWalker9IfShown},
    {"B2_20.wav", false, kKeepPose, 3, kKeepPose, nullptr, nullptr, ActWalker8IfShown | ActMi02Still},
    {"B2_21.wav", false, kKeepPose, 3, kKeepPose, nullptr, nullptr, ActWalker9},
    {"B2_22.wav"},
    {nullptr, false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr, ActStartGame},
    {"B2_23.wav", true},
    {nullptr, false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr, ActStartGame},
};
// The steps (row + 1) a press skips from, and the step it skips to.
constexpr int kBearIntroSkipFirst = 5;
constexpr int kBearIntroSkipLast = 7;
constexpr int kBearIntroSkipTo = 8;

// No to the invitation.
inline constexpr StoryRow kBearRefusalRows[] = {
    {"B2_15.wav", false, 12, 13, 7},
    {"B2_16.wav", false, 30, 4, 7},
    {nullptr, false, 24, 12, 0, nullptr, nullptr, ActEndRefusal},
};

// The result, from the walker's mouth, then the replay question.
inline constexpr StoryRow kBearLostRows[] = {
    {"Bear\\B2_35.wav", false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr,
     ActMi02Talk | ActWalker9 | ActGameLoop},
    {"Bear\\B2_36.wav", false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr, ActMi02Still | ActWalker8},
    {"public\\Q2.wav", false, kKeepPose, 3, kKeepPose, nullptr, nullptr, ActWalker9},
    {nullptr, false, kKeepPose, 9, kKeepPose, nullptr, nullptr, ActAskReplay},
};
// A won game while the bear is there: it joins in, sings, and walks off.
inline constexpr StoryRow kBearWonWithBearRows[] = {
    {"Bear\\B2_24.wav", false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr,
     ActMi02Talk | ActWalker9 | ActGameLoop},
    {"Bear\\B2_25.wav", false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr, ActMi02Still | ActWalker8},
    {"Bear\\B2_29.wav", false, kKeepPose, kKeepPose, 7, nullptr, nullptr, ActWalker11},
    {"Bear\\B2_30.wav", false, kKeepPose, kKeepPose, 2, nullptr, nullptr, ActWalker10},
    {"Bear\\B2_31.wav", false, kKeepPose, kKeepPose, 3, nullptr, nullptr, ActWalker11 | ActShowHm | ActSongLoop},
    {"Bear\\B2_32.wav", false, kKeepPose, kKeepPose, 2, nullptr, kBearSongSound, ActWalker10},
    {"public\\Q2.wav", false, kKeepPose, 3, kBearLeavesState},
    {nullptr, false, kKeepPose, 9, kKeepPose, nullptr, nullptr, ActAskReplay},
};
inline constexpr StoryRow kBearWonRows[] = {
    {"Bear\\B2_24.wav", false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr,
     ActMi02Talk | ActWalker9 | ActGameLoop},
    {"Bear\\B2_25.wav", false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr, ActMi02Still | ActWalker8},
    {nullptr, false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr, ActWalker9},
    {"public\\Q2.wav", false, kKeepPose, 3},
    {nullptr, false, kKeepPose, 9, kKeepPose, nullptr, nullptr, ActAskReplay},
};
// Yes to the replay question.
inline constexpr StoryRow kBearReplayAfterWinRows[] = {
    {"B2_26.wav"},
    {"B2_27.wav", false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr, ActMi02Talk},
    {"B2_28.wav", false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr, ActMi02Still},
    {nullptr, false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr, ActReplay},
};
inline constexpr StoryRow kBearReplayAfterLossRows[] = {
    {"B2_37.wav", false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr, ActWalker8},
    {nullptr, false, kKeepPose, kKeepPose, kKeepPose, nullptr, nullptr, ActWalker9 | ActReplay},
};
// No to it: the child turns back and may choose a model to fold.
inline constexpr StoryRow kBearStopRows[] = {
    {"Bear\\B2_38.wav", false, 18, kKeepPose, kKeepPose, kBearMorphSound, kBearGameLoopSound,
     ActRestoreAfterLoss | ActTurnBack},
    {"Bear\\B2_33.wav", false, 22, 11},
    {"Bear\\B2_34.wav", false, 12, 13},
    {"public\\Q1.wav", false, 8, 12},
    {nullptr, false, 35, kKeepPose, kKeepPose, nullptr, nullptr, ActOpenChoice},
};

inline constexpr StoryTable kBearIntro = MakeStoryTable(kBearMiddleStory, kBearNarrationFolder, kBearIntroRows);
inline constexpr StoryTable kBearRefusal = MakeStoryTable(kBearMiddleStory, kBearNarrationFolder, kBearRefusalRows);
inline constexpr StoryTable kBearLost = MakeStoryTable(kBearMiddleStory, kBearTalkFolder, kBearLostRows);
inline constexpr StoryTable kBearWonWithBear = MakeStoryTable(kBearMiddleStory, kBearTalkFolder, kBearWonWithBearRows);
inline constexpr StoryTable kBearWon = MakeStoryTable(kBearMiddleStory, kBearTalkFolder, kBearWonRows);
inline constexpr StoryTable kBearReplayAfterWin =
    MakeStoryTable(kBearMiddleStory, kBearNarrationFolder, kBearReplayAfterWinRows);
inline constexpr StoryTable kBearReplayAfterLoss =
    MakeStoryTable(kBearMiddleStory, kBearNarrationFolder, kBearReplayAfterLossRows);
inline constexpr StoryTable kBearStop = MakeStoryTable(kBearMiddleStory, kBearTalkFolder, kBearStopRows);

// ---- The choice panel after the games: Crow01 and Bear -------------------------

inline constexpr ModelChoice kBearChoices[] = {{268, 206, 335, 271, 15}, {344, 207, 426, 271, 11}};
inline constexpr char kBearChoiceSprite[] = "s2x.rr";

// What the generated narrations say.
struct BearNarrationText {
  const char* file;  // in the bear's narration folder
  const char* text;
};
inline constexpr BearNarrationText kBearNarrationTexts[] = {
    {"B1_01.wav", "Listen! Something is buzzing in the flowers."},
    {"B1_02.wav", "It is a bee, collecting sweet nectar."},
    {"B1_03.wav", "Bees make honey for the whole wood."},
    {"B1_04.wav", "Here is the busy bee again."},
    {"B1_05.wav", "Watch her fly from flower to flower."},
    {"B1_08.wav", "You can fold a wasp that looks just like her."},
    {"B3_01.wav", "Caw! Who is that up in the tree?"},
    {"B3_02.wav", "It is a crow, black and shiny."},
    {"B3_03.wav", "Crows are clever birds."},
    {"B3_04.wav", "The crow is dancing on its branch!"},
    {"B3_05.wav", "Shall we fold a crow of our own?"},
    {"B3_06.wav", "Look down at the path: the ants are busy."},
    {"B3_07.wav", "They carry food home, all in a row."},
    {"B3_08.wav", "Ants work together."},
    {"B3_09.wav", "Here come the ants again."},
    {"B3_11.wav", "Each one carries a crumb."},
    {"B3_12.wav", "Together they carry big things."},
    {"B3_13.wav", "They never give up."},
    {"B3_14.wav", "You can fold ants out of paper too."},
    {"B2_01.wav", "Hello, little bear! Why are you so sad?"},
    {"B2_02.wav", "The bear is hungry, and winter is coming."},
    {"B2_08.wav", "He needs to store food in his cellar."},
    {"B2_09.wav", "The food is piled up high over there."},
    {"B2_10.wav", "Each kind of food has its own hole."},
    {"B2_11.wav", "Maybe we can help him."},
    {"B2_12.wav", "Would you like to help the bear store his food?"},
    {"B2_15.wav", "All right, maybe later."},
    {"B2_16.wav", "You can help the bear from the menu any time."},
    {"B2_17.wav", "Wonderful! Let's help the bear."},
    {"B2_18.wav", "Now you are a little bear too!"},
    {"B2_19.wav", "Click the food at the bottom of the pile to pick it up."},
    {"B2_20.wav", "Then click the hole with the same picture."},
    {"B2_21.wav", "Only drop it while the lid is open."},
    {"B2_22.wav",
     "Catch the food at the bottom of the pile and drop it in its own hole. Don't let the pile grow too high!"},
    {"B2_23.wav", "Ready? Go!"},
    {"B2_24.wav", "Well done! The cellar is full."},
    {"B2_25.wav", "The bear will not be hungry this winter."},
    {"B2_26.wav", "Let's fill another cellar!"},
    {"B2_27.wav", "Catch the food from the bottom."},
    {"B2_28.wav", "And drop it in its own hole."},
    {"B2_29.wav", "Look, the bear is so happy!"},
    {"B2_30.wav", "He wants to say thank you."},
    {"B2_31.wav", "He sings a little song."},
    {"B2_32.wav", "Now he goes to sleep for the winter. Good night, bear!"},
    {"B2_33.wav", "That was fun!"},
    {"B2_34.wav", "Let's fold something from the wood."},
    {"B2_35.wav", "Oh dear, the food fell down."},
    {"B2_36.wav", "Never mind, it was a good try."},
    {"B2_37.wav", "Let's try again, slowly this time."},
    {"B2_38.wav", "Now you are yourself again."},
};
