/*
 * Drops a lesson's loaded pictures and answers counts from its step list and tile sprite, giving
 * zero where either is missing.
 */
#include "lessons/teach_lesson.h"

void TeachLesson::ReleaseLoaded() {
  stepTiles.reset();
  stepPanel.reset();
  endPictures.reset();
  endImage.reset();
  thumbnails.reset();
}

int TeachLesson::FramesThrough(int step) const {
  int sum = 0;
  for (int i = 0; i <= step && i < int(stepFrames.size()); ++i) sum += stepFrames[size_t(i)];
  return sum;
}

int TeachLesson::TileCount() const { return stepTiles ? stepTiles->m_nFrameCount : 0; }
