// The full-screen video player: at most one intro, story or ending video
// open at a time, drawn over the screen with its sound. The parent window
// hears of the end through OnVideoNotify (with the play id), once per
// play: when the video ends, when it is closed early, and at once when the
// file cannot be opened.
#pragma once
#include <cstdint>
#include <string>

#include "engine/mfc/object.h"

class CWnd;

// FALSE when a video is already open or the file cannot be opened (its end
// notice still comes, so the caller moves on as after a video). Width 0
// plays the video at its own size at (x, y).
BOOL PlayVideoInWindow(const std::string& file, CWnd* parent, int x, int y, int width, int height);
// Plays the open video from frame `from`; FALSE when none is open.
BOOL PlayVideoFrom(uint32_t from);
int CloseVideo();
BOOL IsVideoOpen();
// At shut-down: closes the open video and the video device.
void CloseAviDevice();
// The play id of the open video (0 when none), and of the last one started,
// which an end notice carries.
uint32_t OpenVideoPlayId();
uint32_t LastVideoPlayId();
