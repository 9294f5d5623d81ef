// The reader of "Teach.ini": blocks of twelve positional lines between
// "[BEGIN]" and "[END]", one block per lesson, "--" comment lines.
#pragma once
#include <array>
#include <string>

#include "lessons/teach_lesson.h"
#include "lessons/teach_screen_layout.h"

using TeachLessons = std::array<TeachLesson, kLessonCount>;

// The longest line kept; a longer line is read as several.
constexpr size_t kTeachIniLineMax = 511;

// Fills the lessons from the file's text. `mediaRoot` ends with a
// backslash and prefixes the printable pictures.
void ParseTeachIni(const std::string& text, const std::string& mediaRoot, TeachLessons& lessons);
// Reads the file; false (the lessons as they were) when it cannot be opened.
bool ReadTeachIniFile(const std::string& programPath, const std::string& mediaRoot, TeachLessons& lessons);
