/*
 * Finds the ends of the two leaf stacks in an array of row counts, where 0 means an empty row. The
 * functions only read the array and keep no state.
 */
#include "scenes2/goose_game_rows.h"

#include "scenes2/goose_game_layout.h"

namespace goose_game {

int FilledFromTop(const int rows[]) {
  int n = 0;
  while (n < kRowCount && rows[n] != 0) ++n;
  return n;
}

int FirstEmptyFromTop(const int rows[]) {
  for (int k = 0; k < kRowCount; ++k) {
    if (rows[k] == 0) return k;
  }
  return 0;
}

int FirstEmptyFromBottom(const int rows[]) {
  for (int k = kRowCount - 1; k >= 0; --k) {
    if (rows[k] == 0) return k;
  }
  return 0;
}

int BottomStackTop(const int rows[]) {
  if (rows[kRowCount - 1] == 0) return -1;
  for (int k = kRowCount - 1; k >= 0; --k) {
    if (rows[k] == 0) return k + 1;
  }
  return 0;
}

bool AllRowsFilled(const int rows[]) { return FilledFromTop(rows) == kRowCount; }

// With rows 2, 1, 0, 0, 3, 1 an odd r gives row 1 and an even r gives row 4.
int ThiefTarget(const int rows[], int r) {
  if (r % 2 != 0) return FilledFromTop(rows) - 1;
  return BottomStackTop(rows);
}

}  // namespace goose_game
