// The full-screen videos drawn with the art kit: the logo, the intro, the
// start, the story and the three endings. Each fades in from black and out
// to black, so that its first and last frames cover the screen it is shown
// on: videos of different sizes follow one another without a clear.
#pragma once
#include <string>

#include "demodata/avi_writer.h"

class DemoTree;

enum class StoryVideo { Logo, Intro, Start, Story, EndingHigh, EndingMiddle, EndingLow };

AviVideo MakeStoryVideo(StoryVideo which, int width, int height, double seconds, int frameRate = 15);
bool WriteStoryVideo(DemoTree& tree, const std::string& programPath, StoryVideo which, int width, int height,
                     double seconds);
