#pragma once

// What each text cell of the games log grid shows, computed from one copy of a game record.
// Numbers are plain decimal text (a minus sign for negatives, no grouping).

#include "core/CaptureTypes.h"

#include <QString>

struct TXMLMachineConfigSetting;
class TGamesMemoArray;

// Where the cells look beyond the record: the model in use (counter captions, signal lines; may
// be null while none is loaded) and the game memos (may be null: no memos).
struct TGamesLogCellSource {
    const TXMLMachineConfigSetting* config = nullptr;
    const TGamesMemoArray* memos = nullptr;
};

// The text of the cell of column tag for the game of games-log index recordIndex. Image
// columns and tags outside the table give an empty text.
QString GamesLogCellText(int tag, int recordIndex, const TGamesLogData_New_d1& record,
                         const TGamesLogCellSource& source);

// Column 4: the bonus name of the game ("-", a counter caption, "[1ShotBIG]", "条件判断中",
// "条件未達").
QString GamesLogBonusNameText(const TGamesLogData_New_d1& record, const TXMLMachineConfigSetting* config);
// Column 5: the highest signal at the game's start, during it and at its end, joined by "/".
QString GamesLogSignalStateText(const TGamesLogData_New_d1& record);
// Column 31: "----" for 0, "終了待機" below 0, otherwise the games left followed by "G".
QString GamesLogClearRemainGamesText(int clearRemainGames);
// Column 61: the eight line change counts, line 8 first, as 0-9, A-Z or "@" above 35.
QString GamesLogPinChangeCountText(const TPinSignalChangeCount_NEW_d1& counts);
// Column 62: TypeBIG, TypeREG, TypeART of the game's start as four-digit upper-case hex.
QString GamesLogRefineBonusModeText(const TBonusTypeFlag_InGamesStatus& status);
// Column 63: the per-signal change counts joined by ":".
QString GamesLogPinChangeCountBonusText(const TPinSignalChangeCount_NEW_d1& counts);
// Column 58: the stored moment as "yyyy/MM/dd H:mm:ss" (the date alone at midnight sharp).
QString GamesLogDateTimeText(TDateTime value);

// The bonus-state label of the status panel for the live bonus flag: nine hyphens, the caption
// of the counter a running signal counts at signal-on (BIG over REG over ART over OPT), then
// "条件判断中" or "条件未達".
QString GamesLogBonusStateText(Word nowBonusFlag, const TXMLMachineConfigSetting* config);

// The caption of bonus counter number 1..6 of the model; empty for other numbers or no model.
QString GamesLogCounterCaption(const TXMLMachineConfigSetting* config, int counterNumber);
