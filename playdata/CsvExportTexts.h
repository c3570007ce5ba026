#pragma once

// The texts the CSV exports write besides plain numbers: dates, bonus states, signal names,
// condition results and counter content types.

#include "core/CaptureTypes.h"

#include <QString>

#include <string>

struct TBonusCounterSetting;

// A text as the exports store it: CP932 bytes (a character CP932 lacks becomes "?").
std::string CsvAnsi(const QString& text);

// "yyyy/MM/dd H:mm:ss", the Japanese short date and long time (ASCII, so it is its own CP932 form).
// The time is rounded to the millisecond before the seconds are cut, as the stored date-times were
// made.
std::string CsvDateTimeText(TDateTime dateTime);
void AppendCsvDateTimeText(std::string& out, TDateTime dateTime);

// "ボーナス状態１" of a games-log record, as an index into the texts below: starting from "-", each
// of OPT, ART, REG, BIG running at the game's start whose counter-status word names counter 1..6
// takes that counter's caption (so BIG wins); then, while the start flag names no counter itself,
// its condition bits 0x10, 0x20, 0x40 give their texts (the last one present wins).
enum TCsvBonusStateText : int {
    cbstNone = 0,     // "-"
    cbstCounter1 = 1, // .. cbstCounter1 + 5: the caption of counter 1 .. 6
    cbstJudging = 7,  // "条件判断中"
    cbstJudged = 8,   // "条件判断OK"
    cbstFailed = 9,   // "条件未達"
    kCsvBonusStateTextCount = 10
};
int CsvBonusStateTextIndex(const TGamesLogData_New_d1& record);
QString CsvBonusStateText(int index, const TBonusCounterSetting& counters);

// "ボーナス状態２": the highest-priority signal of the game's start, of the game and of its end
// ("BIG", "REG", "ART", "OPT", "-" for none) joined by "/".
void AppendCsvSignalNames(std::string& out, const TBonusFlagCheck_NEW_d1& flags);
QString CsvSignalNamesText(const TBonusFlagCheck_NEW_d1& flags);

// "継続引継判断": "----" for 0, "終了待機" while negative, the games left and "G" when positive.
QString CsvClearRemainGamesText(int clearRemainGames);

// "BIG", "REG", "ART" or "OPT" for a single signal flag, "xxx" for anything else.
QString CsvSignalTypeName(Word signalTypeFlag);
// The condition text of a counter-status word without a counter: 0x10 "条件判断中", 0x20
// "条件判断OK", 0x40 "条件未達" (the last one present wins), empty for none.
QString CsvConditionText(Word counterStatus);
// The content type of a counter (CounterContentTypeIndex 0..23); empty for any other index.
QString CsvCounterContentTypeName(int index);
