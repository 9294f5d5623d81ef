// Story steps as rows of a table, and the one interpreter that runs them:
// every story, retell and game dialogue of the hawk, bear and frog scenes
// is such a table. One call a frame: while a narration of the table still
// plays nothing happens; then the next row waits out its pause if it has
// one, takes the previous row's narration away, starts its own, sets the
// poses and moves on. The last row closes the table (its narration is
// always none) and ends the run.
#pragma once
#include "scenes1/first_series_layout.h"

// What a table acts on. The scenes give their sound manager, clock and
// actors; tests give a scripted stand-in.
class StoryStage {
 public:
  virtual ~StoryStage() = default;
  virtual bool IsPlaying(const char* path) = 0;
  virtual void Play(const char* path) = 0;
  virtual void Remove(const char* path) = 0;
  // The pause between narrations; true once it has passed.
  virtual bool PauseElapsed() = 0;
  virtual void Pose(int avatar, int guide, int figureState) = 0;
  // A row's own steps, after its poses.
  virtual void Act(unsigned actions) {}
};

// The program path of row `row`'s narration (empty when it has none).
const char* RowNarrationPath(const StoryTable& table, int row, char* buffer, int size);

// Runs one frame of `table` from `step` (which it moves on). True when the
// closing row has run.
bool RunStoryRows(const StoryTable& table, int& step, StoryStage& stage);

// The table of `story` among `count`, or null.
const StoryTable* FindStoryTable(const StoryTable* tables, int count, int story);
