#pragma once

// The CSV export of the bonus log: a header line, then one line per row of the refined bonus list
// (newest first, the rows the bonus log window shows), in CP932 with CR LF. The row number
// ("回前", 1 for the newest) is always written; the other columns when switched on, in the fixed
// order of TBonusLogCsvColumn. The date field ends the line without a comma.

#include "core/CaptureTypes.h"
#include "playdata/CsvExportColumns.h"

#include <QString>

class QIODevice;
class TRefineBonusLog;
struct TBonusCounterSetting;

struct TBonusLogCsvInput {
    // The rows to write (the refined list).
    const TBonusLogData* rows = nullptr;
    int rowCount = 0;
    // The bonus log the rows' start and end indexes point into.
    const TBonusLogData* bonusLog = nullptr;
    int bonusLogDataCount = 0;
    // The games log the rows' games-log indexes point into (the game in progress included).
    const TGamesLogData_New_d1* gamesLog = nullptr;
    int gamesLogDataCount = 0;
    // The counters of the model in use (captions and content types).
    const TBonusCounterSetting* counters = nullptr;
};

// The list's rows over the live bonus and games logs.
TBonusLogCsvInput LiveBonusLogCsvInput(const TRefineBonusLog& list, const TBonusCounterSetting& counters);

bool WriteBonusLogCsv(QIODevice& out, const TBonusLogCsvInput& input, const TBonusLogCsvSwitches& switches);
// Through a temporary file, as the game export.
bool ExportBonusLogCsvFile(const QString& fileName, const TBonusLogCsvInput& input,
                           const TBonusLogCsvSwitches& switches, QString* errorText = nullptr);

// "ボーナス名称" of a row: its counter's caption, or without a counter its condition text, then
// "(開始)" for a start row and "(終了)" for an end row that stands for its end alone.
QString CsvBonusNameText(const TBonusLogData& row, const TBonusCounterSetting& counters);
// "ボーナス種別": the counter's content type; without a counter "条件未達" when its condition failed.
QString CsvBonusTypeText(const TBonusLogData& row, const TBonusCounterSetting& counters);
// "信号種別": the signal, then "開始" for a start row and "終了" for an end row standing alone.
QString CsvBonusSignalTypeText(const TBonusLogData& row);
