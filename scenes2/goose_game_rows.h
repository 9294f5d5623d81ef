// The searches over the goose game's six rows. Rows build from the top
// (row 0 down) and from the bottom (row 5 up); every search is bounded to
// the six rows and gives row 0 when nothing is found, so no search runs
// past the column.
#pragma once

namespace goose_game {

// How many rows are filled counting from row 0 (0..6).
int FilledFromTop(const int rows[]);
// The first empty row counting down from row 0; 0 when all are filled.
int FirstEmptyFromTop(const int rows[]);
// The first empty row counting up from row 5; 0 when all are filled.
int FirstEmptyFromBottom(const int rows[]);
// The top row of the stack that ends at row 5, -1 when row 5 is empty;
// 0 when every row is filled.
int BottomStackTop(const int rows[]);
bool AllRowsFilled(const int rows[]);

// The leaf thief's target: odd r the last row of the top stack, even r the
// top row of the bottom stack; -1 when that stack is empty.
int ThiefTarget(const int rows[], int r);

}  // namespace goose_game
