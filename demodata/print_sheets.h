// The printable pictures a parent prints: each lesson's folding diagrams and
// step pictures, the chart of folding symbols and the story pictures.
#pragma once
#include "demodata/canvas.h"

// Diagram `slot` of `lesson`: 0 the whole way from the square to the
// finished model, 1 the finished model to compare with.
Canvas LessonDiagramSheet(int lesson, int slot);
// Step picture `index` of `lesson` (one fold, large).
Canvas LessonStepSheet(int lesson, int index, int count);
Canvas SymbolChartSheet();
// Story picture `k` (0 to 16) of the picture page.
Canvas StoryPictureSheet(int k);
