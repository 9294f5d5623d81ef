// The bear scene's files. Data only, read by the screen and by the generator.
#pragma once

inline constexpr char kBearMusicPath[] = "..\\wav\\Bear\\loop02.wav";
