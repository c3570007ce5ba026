/*
 * Counts how many of the kSize remembered status lines contain the text, each line counting once.
 */
#include "tests/support/AppStatusLines.h"

#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"

int AppStatusLinesContaining(const QString& text) {
    int n = 0;
    for (int i = 0; i < TAppStatusHistory::kSize; ++i)
        n += AppStatusHistory().entry(i).contains(text) ? 1 : 0;
    return n;
}
