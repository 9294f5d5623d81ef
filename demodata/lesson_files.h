// The names of each generated lesson's files, as "Teach.ini" lists them
// (without their folders), and the text of "Teach.ini" itself.
#pragma once
#include <string>

enum class LessonFile { StepTiles, Name, Video, StepPanel, EndPictures, EndImage, EndSound, Thumbnails };

std::string LessonFileName(int lesson, LessonFile file);
std::string TeachIniText();
