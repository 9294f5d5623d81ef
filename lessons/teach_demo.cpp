// The lesson screen's narrated demo. Until the demo is built, its tour
// ends as soon as it starts: the screen opens ready to use.
#include "lessons/teach_screen.h"

void CTeachScreen::RunDemo(int op) {
  (void)op;
  m_bDemoActive = 0;
}
