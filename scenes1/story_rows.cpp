/*
 * Advances a story table by at most one row per call. The caller owns the step: it stays put while
 * a narration or pause holds the row back and grows by one once the row has run. Nothing is
 * remembered here between calls, so paths are composed anew on the stack for each question to the
 * stage.
 */
#include "scenes1/story_rows.h"

#include <cstdio>

namespace {

constexpr int kPathSize = 256;

bool AnyNarrationPlays(const StoryTable& table, StoryStage& stage) {
  char path[kPathSize];
  for (int i = 0; i < table.rowCount; ++i) {
    if (RowNarrationPath(table, i, path, kPathSize)[0] && stage.IsPlaying(path)) return true;
  }
  return false;
}

}  // namespace

const char* RowNarrationPath(const StoryTable& table, int row, char* buffer, int size) {
  buffer[0] = '\0';
  if (row < 0 || row >= table.rowCount || !table.rows[row].narration) return buffer;
  std::snprintf(buffer, size_t(size), "%s%s", table.folder ? table.folder : "", table.rows[row].narration);
  return buffer;
}

bool RunStoryRows(const StoryTable& table, int& step, StoryStage& stage) {
  // A table without rows, or a step past its end, has nothing left to do.
  if (step < 0 || step >= table.rowCount) return true;
  if (AnyNarrationPlays(table, stage)) return false;
  const StoryRow& row = table.rows[step];
  if (row.pause && !stage.PauseElapsed()) return false;
  char path[kPathSize];
  // The previous row's narration has ended; it goes before the next starts.
  for (int back = step - 1; back >= 0; --back) {
    // Silent rows are passed over: with narrations in rows 0 and 2 only, step 2 removes row 0's.
    if (RowNarrationPath(table, back, path, kPathSize)[0]) {
      stage.Remove(path);
      break;
    }
  }
  if (RowNarrationPath(table, step, path, kPathSize)[0]) stage.Play(path);
  stage.Pose(row.avatar, row.guide, row.figureState);
  if (row.actions) stage.Act(row.actions);
  if (row.stopEffect && stage.IsPlaying(row.stopEffect)) stage.Remove(row.stopEffect);
  if (row.effect) stage.Play(row.effect);
  ++step;
  // With three rows, running step 2 returns true; a further call with step 3 also returns true but
  // runs nothing.
  return step >= table.rowCount;
}

const StoryTable* FindStoryTable(const StoryTable* tables, int count, int story) {
  for (int i = 0; i < count; ++i) {
    if (tables[i].story == story) return &tables[i];
  }
  return nullptr;
}
