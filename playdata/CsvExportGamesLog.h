#pragma once

// The CSV export of the games log: a header line, one line per closed game (records
// 1 .. GamesLogDataCount - 1) and a final line for the game in progress, in CP932 with CR LF.
// Only the switched-on columns are written, in the fixed order of TGamesLogCsvColumn.
//
// The final line carries the mark "最新" in a first field of its own, which is empty on every
// other line and in the header: the columns stay where the header says and every line has the
// header's number of fields. Texts holding a comma, a double quote or a line break are quoted.

#include "core/CaptureRecords.h"
#include "playdata/CsvExportColumns.h"

#include <QString>

class QIODevice;
class TForm_DataCapture;
class TGamesMemoArray;
struct TBonusCounterSetting;

struct TGamesLogCsvInput {
    const TGamesLogData_New_d1* gamesLog = nullptr;
    int gamesLogDataCount = 0;
    // Memos by games-log index; none when null.
    const TGamesMemoArray* memos = nullptr;
    // The game in progress, the final line's record.
    TGamesLogData_New_d1 finalRecord{};
    // The counter captions of the model in use (for "ボーナス状態１").
    const TBonusCounterSetting* counters = nullptr;
};

// The live games log, its memos and the game in progress of the engine.
TGamesLogCsvInput LiveGamesLogCsvInput(const TForm_DataCapture& engine);
// The record of the game in progress as the final line writes it: the engine's status snapshot
// over the record the engine keeps for that game, so the corrected figures and the continuous
// totals are the running ones rather than zeros.
TGamesLogData_New_d1 GamesLogCsvFinalRecord(const TForm_DataCapture& engine);

// Writes the whole export to the device. False when the device refused bytes.
bool WriteGamesLogCsv(QIODevice& out, const TGamesLogCsvInput& input, const TGamesLogCsvSwitches& switches);
// Writes the export to the file through a temporary file, so a failure leaves no partial file
// (and keeps a file that was there). On failure errorText says why.
bool ExportGamesLogCsvFile(const QString& fileName, const TGamesLogCsvInput& input,
                           const TGamesLogCsvSwitches& switches, QString* errorText = nullptr);

constexpr const char16_t* kCsvLatestRowMark = u"最新";
