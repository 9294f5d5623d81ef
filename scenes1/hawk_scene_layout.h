// The hawk scene's files. Data only, read by the screen and by the generator.
#pragma once

// The music of the scene, looped; the main window starts it again on the
// way back from the model and lesson screens.
inline constexpr char kHawkMusicPath[] = "..\\wav\\hawk\\loop01.wav";
