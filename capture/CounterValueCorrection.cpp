/*
 * Copies the hand-correctable counts between the live NowGamesStatus and NowBonusStatus records
 * and a TCounterValueSet, and makes and checks the confirmation code that guards a write. Reading
 * fills all the set's fields, while writing leaves the live all-starts count untouched.
 */
#include "capture/CounterValueCorrection.h"

#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

#include <QRandomGenerator>

TCounterValueSet ReadLiveCounterValues() {
    TCounterValueSet v;
    v.AllStartGames = NowGamesStatus.Total_AllStartGames;
    v.TotalGames = NowGamesStatus.Total_TotalGames;
    v.Games1st = NowGamesStatus.NowGames_Games1st;
    v.Games2nd = NowGamesStatus.NowGames_Games2nd;
    for (int i = 0; i < 8; ++i)
        v.Bonus[i] = NowBonusStatus.BonusCount[i];
    return v;
}

void WriteLiveCounterValues(const TCounterValueSet& values) {
    NowGamesStatus.Total_TotalGames = values.TotalGames;
    NowGamesStatus.NowGames_Games1st = values.Games1st;
    NowGamesStatus.NowGames_Games2nd = values.Games2nd;
    for (int i = 0; i < 8; ++i)
        NowBonusStatus.BonusCount[i] = values.Bonus[i];
}

// bounded's upper limit is exclusive, so the code lies in 1000..9999 and 10000 never comes out.
int NewCounterValueChangeCode() { return int(QRandomGenerator::global()->bounded(1000, 10000)); }

bool CounterValueChangeCodeMatches(const QString& entry, int code) {
    bool ok = false;
    // Surrounding blanks are dropped, so " 1234 " matches 1234; empty or non-numeric text leaves
    // ok false and never matches.
    const int typed = entry.trimmed().toInt(&ok);
    return ok && typed == code;
}
