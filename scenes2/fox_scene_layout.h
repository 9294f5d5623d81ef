// The fox-and-monkey scene's files. Data only, read by the screen and by the generator.
#pragma once

inline constexpr char kFoxMusicPath[] = "..\\Wav\\FoxMonkey\\back.wav";
