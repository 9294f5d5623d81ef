// The model screen's files. Data only, read by the screen and by the generator.
#pragma once

// The music of the model screen, and of the lesson screen too.
inline constexpr char kTeachMusicPath[] = "..\\wav\\public\\teachback.wav";
