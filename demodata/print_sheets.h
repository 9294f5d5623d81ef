// The printable pictures a parent prints: each lesson's folding diagrams and
// step pictures, the chart of folding symbols and the story pictures.
#pragma once
#include "demodata/art/art.h"

// Diagram `slot` of `lesson`: 0 the whole way from the square to the
// finished model, 1 the finished model to compare with.
art::Picture LessonDiagramSheet(int lesson, int slot);
// Step picture `index` of the `count` of `lesson` (one fold, large).
art::Picture LessonStepSheet(int lesson, int index, int count);
art::Picture SymbolChartSheet();
// Story picture `k` (0 to 16) of the picture page.
art::Picture StoryPictureSheet(int k);
