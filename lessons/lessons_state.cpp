/*
 * Keeps one state object, built on first use; a reset assigns over it, so references already taken
 * stay valid.
 */
#include "lessons/lessons_state.h"

LessonsState& TheLessonsState() {
  static LessonsState state;
  return state;
}

void ResetLessonsState() { TheLessonsState() = LessonsState{}; }
