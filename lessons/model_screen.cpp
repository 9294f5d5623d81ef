// The model map's placeholder until the map is built: it opens the first
// and the last lesson and goes back.
#include "lessons/model_screen.h"

#include "lessons/teach_screen_layout.h"
#include "shell/screen_modes.h"

CModelScreen::CModelScreen()
    : m_screen(StandInLook{"PAPER MODELS", {230, 200, 150}, true, kTeachMusicPath},
               {standin::Push(standin::Button(0, 0), "LESSON 1", SubLesson, 0),
                standin::Push(standin::Button(1, 0), "LESSON 31", SubLesson, kLessonCount - 1),
                standin::PopBack(standin::Button(2, 1), "BACK")}) {}
