// "Teach.ini": the lessons' blocks of positional lines.
#include "fuzz/fuzz_input.h"
#include "lessons/teach_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TeachLessons lessons;
  for (TeachLesson& l : lessons) l = TeachLesson{};
  ParseTeachIni(std::string(reinterpret_cast<const char*>(data), size), "..\\", lessons);
  for (const TeachLesson& l : lessons) {
    // Every lesson read comes out whole: its arrays sized to its step count.
    if (l.stepCount < 0 || l.stepCount > kMaxLessonSteps) __builtin_trap();
    if (!l.stepFrames.empty() && l.stepFrames.size() != size_t(l.stepCount)) __builtin_trap();
    for (int step = -1; step <= l.stepCount; ++step) {
      if (l.FramesThrough(step) < 0 || l.FrameCount(step) < 0) __builtin_trap();
    }
  }
  return 0;
}
