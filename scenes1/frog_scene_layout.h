// The frog scene's files. Data only, read by the screen and by the generator.
#pragma once

inline constexpr char kFrogMusicPath[] = "..\\wav\\frog\\loop03.wav";
