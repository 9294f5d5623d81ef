// The model screen's files. Data only, read by the screen and by the generator.
#pragma once

// The music of the model screen, and of the lesson screen too.
inline constexpr char kTeachMusicPath[] = "..\\wav\\public\\teachback.wav";

// The numbering of the 31 paper models that the scenes, the model map and
// the lesson screen share: model k is taught by lesson k.
constexpr int kModelCount = 31;
inline constexpr const char* kModelNames[kModelCount] = {
    "Hawk",      "Mallard",  "Crab", "Dog01", "Parrot",   "Crocodile", "Cock",     "Butterfly",
    "Dragonfly", "Rabbit01", "Deer", "Bear",  "Monkey00", "Wasp",      "Crow00",   "Crow01",
    "Fox",       "Dog00",    "PeaCock", "Crane01", "Frog", "Ants",     "Monkey01", "Rabbit",
    "Whale",     "Crane02",  "Cat",  "Mouse", "Crane00",  "Turl",      "Swan",
};
