#pragma once

// What each text cell of the bonus log grid shows, computed from one row of the refined bonus
// list, the bonus log's start and end records of that bonus and at most one games-log record.
// Numbers are plain decimal text.

#include "core/CaptureTypes.h"

#include <QString>

struct TXMLMachineConfigSetting;

// The four words the window appends to or uses for bonus names (set by the settings window).
struct TBonusLogCaptionWords {
    QString start = QStringLiteral("開始");
    QString end = QStringLiteral("終了");
    QString judgment = QStringLiteral("条件判断");
    QString judgmentUnmatch = QStringLiteral("条件未達");
};

// Where the cells look beyond the row: the bonus log its start and end indexes point into, the
// games log its games-log indexes point into (the game in progress included), the model in use
// (counter captions and bonus types; may be null while none is loaded) and the words.
struct TBonusLogCellSource {
    const TBonusLogData* bonusLog = nullptr;
    int bonusLogDataCount = 0;
    const TGamesLogData_New_d1* gamesLog = nullptr;
    int gamesLogDataCount = 0;
    const TXMLMachineConfigSetting* config = nullptr;
    const TBonusLogCaptionWords* words = nullptr;

    // Over the process-wide logs as they stand now.
    static TBonusLogCellSource Live(const TXMLMachineConfigSetting* config, const TBonusLogCaptionWords* words);

    // The record of a bonus-log index; null for an index that names no record (-1 for a bonus
    // still running, or a damaged play file).
    const TBonusLogData* BonusRecord(int index) const;
    // The game record of a games-log index; an index that names no game reads as an empty game.
    const TGamesLogData_New_d1& GameRecord(int index) const;
};

// Start rows stand for a bonus's start (a running bonus, the start of a split bonus); end rows for
// its end (a whole bonus, the end of a split bonus).
bool BonusLogIsStartRow(const TBonusLogData& row);
// The sub counter (1..6) a row's bonus counts on; 0 for none.
int BonusLogCounterOf(const TBonusLogData& row);
// The row's own start and end records (S and E); a row whose index names no record reads itself.
const TBonusLogData& BonusLogStartOf(const TBonusLogData& row, const TBonusLogCellSource& source);
const TBonusLogData& BonusLogEndOf(const TBonusLogData& row, const TBonusLogCellSource& source);

// The text of the cell of column tag for list row rowIndex. The image column and tags outside the
// table give an empty text.
QString BonusLogCellText(int tag, int rowIndex, const TBonusLogData& row, const TBonusLogCellSource& source);

// Column 9: the counter's caption, or without a counter the condition word; then the start word on
// start rows and the end word on the end rows of split bonuses.
QString BonusLogBonusNameText(const TBonusLogData& row, const TXMLMachineConfigSetting* config,
                              const TBonusLogCaptionWords& words);
// Column 10: the bonus type of the row's counter ("BIG" .. "未定義8"); without a counter "条件未達"
// when its condition failed.
QString BonusLogBonusTypeText(const TBonusLogData& row, const TXMLMachineConfigSetting* config);
// Column 11: "BIG", "REG", "ART", "OPT" (or "xxx" for anything but one signal), with the words of
// column 9.
QString BonusLogSignalTypeText(const TBonusLogData& row, const TBonusLogCaptionWords& words);
// The name of a counter's bonus type for the grid: content types 0..21; empty for any other.
QString BonusLogCounterTypeName(int contentTypeIndex);

// The game a double click on the row shows in the games log: the row's own game on start rows and
// on the end rows of split bonuses, the bonus's start game on whole-bonus rows.
int BonusLogRowGame(const TBonusLogData& row, const TBonusLogCellSource& source);
