// The numbering of the 31 paper models that the scenes, the model map and
// the lesson screen share: model k is taught by lesson k. Data only.
#pragma once

constexpr int kModelCount = 31;

inline constexpr const char* kModelNames[kModelCount] = {
    "Hawk",     "Mallard", "Crab",     "Dog01",  "Parrot",  "Crocodile", "Cock",   "Butterfly",
    "Dragonfly", "Rabbit01", "Deer",   "Bear",   "Monkey00", "Wasp",     "Crow00", "Crow01",
    "Fox",      "Dog00",   "PeaCock",  "Crane01", "Frog",   "Ants",      "Monkey01", "Rabbit",
    "Whale",    "Crane02", "Cat",      "Mouse",  "Crane00", "Turl",      "Swan",
};
