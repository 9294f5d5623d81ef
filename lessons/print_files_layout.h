// The printable pictures of the lessons under the media root's
// "paperres\Print\TchPrn\": the names "Teach.ini" lists and the generator
// writes. Data only.
#pragma once
#include <cstdio>
#include <string>

namespace print_files {

constexpr int kLessonCount = 31;
constexpr int kDiagramSlots = 2;       // field 2 of a lesson block
constexpr int kMaxStepPictures = 5;    // further tokens of field 11

// Diagram `slot` (0 or 1) of `lesson` (0..30): slot 0 a JPEG, slot 1 a
// 24-bit BMP, so that both kinds of printable picture are exercised.
inline std::string LessonDiagram(int lesson, int slot) {
  char name[32];
  std::snprintf(name, sizeof name, slot == 0 ? "L%02dD1.jpg" : "L%02dD2.bmp", lesson + 1);
  return name;
}

// How many printable step pictures `lesson` names (3 to 5).
constexpr int StepPictureCount(int lesson) { return 3 + lesson % 3; }

// Printable step picture `index` (0..StepPictureCount-1) of `lesson`.
inline std::string LessonStepPicture(int lesson, int index) {
  char name[32];
  std::snprintf(name, sizeof name, "L%02dS%d.jpg", lesson + 1, index + 1);
  return name;
}

}  // namespace print_files
