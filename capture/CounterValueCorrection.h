#pragma once

// Overwriting the live game and bonus counts by hand (after the machine was played without
// capture, say). A change needs a four-digit confirmation code that the window shows and the user
// types back, so a stray click cannot spoil the play data.

#include <QString>

// The counts the correction shows and writes. The all-starts count is shown only: it indexes the
// games log and cannot be changed.
struct TCounterValueSet {
    int AllStartGames = 0;
    int TotalGames = 0;
    int Games1st = 0;
    int Games2nd = 0;
    int Bonus[8] = {};
};

TCounterValueSet ReadLiveCounterValues();
// Writes the total games, games 1 and 2 and the eight bonus counts into the live records.
void WriteLiveCounterValues(const TCounterValueSet& values);

// A fresh confirmation code, 1000..9999.
int NewCounterValueChangeCode();
// The entry is an integer equal to the code.
bool CounterValueChangeCodeMatches(const QString& entry, int code);
