/*
 * Maps grid rows to completed game records and back, and copies a record out of GamesLogData with
 * a bounds check.
 */
#include "historywindows/GamesLogRows.h"

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

#include <algorithm>

int GamesLogRowCount(int count) { return count <= 0 ? 0 : std::min(count - 1, kGamesLogSlots - 1); }

int GamesLogRecordIndexOfRow(int count, int row) {
    if (row < 0 || row >= GamesLogRowCount(count))
        return -1;
    return count - 1 - row;
}

int GamesLogRowOfRecordIndex(int count, int g) {
    // This is computed in long long so that extreme count and g cannot overflow; for example,
    // count 5 and g 3 give row 1.
    const long long row = (long long)count - 1 - g;
    if (g < 1 || row < 0 || row >= GamesLogRowCount(count))
        return -1;
    return int(row);
}

TGamesLogData_New_d1 GamesLogRecordCopy(int g) {
    if (g < 0 || g >= kGamesLogSlots)
        return TGamesLogData_New_d1{};
    return GamesLogData[g];
}
