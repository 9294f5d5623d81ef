// The goose scene's files. Data only, read by the screen and by the generator.
#pragma once

inline constexpr char kGooseMusicPath[] = "..\\Wav\\goose\\back.wav";
