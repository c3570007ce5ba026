#pragma once

// The process-wide live state of counted play and the two logs. They exist for the whole run,
// start zero-filled, and are reached by name. Only the counting engine, the data reset, the
// snapshot restore, the counter correction, the memo editor and the play-data loader write
// them; everybody else reads within the counts.

#include "core/CaptureTypes.h"

#include <QHash>
#include <QString>

constexpr int kGamesLogSlots = 1010001;        // games 0 .. 1,010,000
constexpr int kGamesLogCaptureLimit = 1000000; // capture closes at most games 1 .. 1,000,000
constexpr int kBonusLogSlots = 260001;
constexpr int kBonusLogMaxRecords = 260000; // the writers keep one slot after the newest record
constexpr int kGamesMemoSlots = 1000001;

// One memo per games-log index. Few games carry a memo, so only those are stored; every other
// index reads as an empty text.
class TGamesMemoArray {
public:
    QString operator[](int index) const { return m_memos.value(index); }
    void set(int index, const QString& text);
    void clear() { m_memos.clear(); }
    int count() const { return kGamesMemoSlots; }
    // The indexes that hold a non-empty memo, ascending.
    QList<int> usedIndexes() const;

private:
    QHash<int, QString> m_memos;
};

extern TGamesValue NowGamesStatus;
extern TCoinsValue_New_d1 NowCoinsStatus;
extern TCoinsContinuousTotalValue_New_d1 NowCoinsContinuousTotal;
extern TBonusValue NowBonusStatus;
extern Word NowBonusFlag;
extern TBonusTypeFlag_InGamesStatus NowBonusTypeFlag_OnGameStart;
extern TBonusTypeFlag_InGamesStatus NowBonusTypeFlag_InGames;
extern TBonusModeLog100Games NowSectionOfBonusModeLog;
extern int NextGameStartWaitCount;
extern int PayoutEndWaitCount;
extern int PayoutGamesIndex;

// The logs are reserved once and the operating system hands out zero pages only as they are
// touched, so an idle program does not pay for the 500 MB they can hold.
extern TGamesLogData_New_d1* const GamesLogData; // kGamesLogSlots
extern int GamesLogDataCount;
extern TBonusLogData* const BonusLogData; // kBonusLogSlots
extern int BonusLogDataCount;
extern TBonusLog_StartIndexs BonusLog_StartIndex;
extern TGamesMemoArray GamesMemo;
