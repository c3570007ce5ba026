#pragma once

// Which game a row of the games log grid shows. The count is the index of the game in progress
// as last handed to the window; the rows are the completed games 1 .. count - 1, newest at the
// top, so row r shows game count - 1 - r, and neither record 0 nor the game in progress is
// shown.

#include "core/CaptureTypes.h"

// count - 1 rows for a count above 0, else none; a negative count (a damaged file) gives no
// rows, and a count beyond the log gives no more rows than the log has records.
int GamesLogRowCount(int count);
// The game of row r; -1 for a row the count does not have.
int GamesLogRecordIndexOfRow(int count, int row);
// The row of game g; -1 for a game that has no row.
int GamesLogRowOfRecordIndex(int count, int g);

// A copy of game record g of the log, or an all-zero record for an index outside the log.
TGamesLogData_New_d1 GamesLogRecordCopy(int g);
