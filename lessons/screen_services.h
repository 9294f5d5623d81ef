// What the lesson and model screens do alike: their music, started again
// whenever it is not playing, and the narration of a button the pointer
// rests on.
#pragma once
#include <cstdint>
#include <string>

class CMainWnd;
struct PrintJob;

// The start of a visit of either screen, as the pictures begin to load:
// the interface palette, the loading picture, the cursor frozen and hidden
// (its other image), a print job without printers, the music.
void BeginLessonsVisit(CMainWnd* wnd, const std::string& paletteBitmap, PrintJob& job, const std::string& music);

// When the music is not playing: every sound stops, the music starts looped
// at the current user's music volume (quietly when the user never set one).
void StartLessonsMusic(CMainWnd* wnd, const std::string& music);

// The hover narration of one button. `state` is 0 while the pointer is
// outside, 1 while it rests, 2 once the narration started; `clock` is the
// screen's one rest clock, restarted when the pointer comes onto any
// button. The narration starts after a rest of more than 500 ms, once the
// same file is not playing. True while the pointer is on the button.
bool RestNarration(CMainWnd* wnd, bool inside, int& state, uint32_t& clock, const std::string& narration);
