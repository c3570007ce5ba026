// The snapshot of the live state that play-data files and backups carry as their last status.

#include "capture/TForm_DataCapture.h"

#include "capture/ICaptureTools.h"
#include "capture/TDateTimeNow.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
// A restored blink keeps only the modes that run without a count; a counted blink would start
// over from a count of 0, so it comes back as normal.
TCounterBlinkType RestoredBlinkType(Byte stored) {
    switch (stored) {
    case cbtAlwaysON: return cbtAlwaysON;
    case cbtAlwaysBlink: return cbtAlwaysBlink;
    default: return cbtNormal;
    }
}

TCounterImageType RestoredImageType(Byte stored) {
    return stored <= citPayoutCheck ? TCounterImageType(stored) : citNormal;
}

bool StartIndexFits(std::int32_t index, std::int32_t bonusCount) {
    return index == -1 || (index >= 0 && index < bonusCount);
}

// No play comes near it: capture closes at game 1,000,000, and a few coins a game keep the coin
// counts in the tens of millions. Counts within it leave every figure made from them (six bonus
// counts added up, coins out less coins in less the lowest total) inside 32 bits, and no
// counting from there reaches the limit.
constexpr std::int32_t kMaxRestoredCount = 300'000'000;

bool CountFits(std::int32_t count) { return count >= -kMaxRestoredCount && count <= kMaxRestoredCount; }

// Every field of these records is a count.
template <typename Record> bool CountsFit(const Record& record) {
    constexpr std::size_t n = sizeof(Record) / sizeof(std::int32_t);
    static_assert(n * sizeof(std::int32_t) == sizeof(Record));
    std::int32_t counts[n];
    std::memcpy(counts, &record, sizeof record);
    return std::all_of(std::begin(counts), std::end(counts), CountFits);
}

// The games, coin and bonus counts the engine counts on from.
bool SnapshotCountsFit(const TGamesLogData_New_d1& live) {
    return CountsFit(live.GamesCount) && CountsFit(live.CoinsCount_RealTime) &&
           std::all_of(std::begin(live.BonusCount.BonusCount), std::end(live.BonusCount.BonusCount), CountFits);
}
} // namespace

bool TForm_DataCapture::GamesLogRecordCountsFit(const TGamesLogData_New_d1& record) {
    return CountsFit(record.GamesCount) && CountsFit(record.CoinsCount_RealTime) && CountsFit(record.CoinsCount_Fixed);
}

void TForm_DataCapture::SaveNowDataCaptureStatusToBuffer(TDataCaptureNowStatus_NEW_d1& SaveDataCaptureStatus) const {
    TDataCaptureNowStatus_NEW_d1& S = SaveDataCaptureStatus;
    TGamesLogData_New_d1& G = S.GamesLog;
    G.DateTime = TDateTimeNow();
    G.GamesCount = NowGamesStatus;
    G.CoinsCount_RealTime = NowCoinsStatus;
    G.BonusCount = NowBonusStatus;
    G.PinData = LastPinData;
    G.FixedSignalData = LastFixedSignalData;
    G.LastFixedSignalData = LastPinData;
    G.PinSignalChangeCount = *SignalChangeCount;
    G.BonusFlag = GamesLogData[GamesLogDataCount].BonusFlag;
    G.BonusStatus_OnGameStart = NowBonusTypeFlag_OnGameStart;
    G.BonusStatus_InGames = NowBonusTypeFlag_InGames;
    S.NowSectionOfBonusModeLog = NowSectionOfBonusModeLog;
    S.LastPinData = LastPinData;
    S.LastFixedSignalData = LastFixedSignalData;
    S.NowBonusFlag = NowBonusFlag;
    S.LastBonusFlag = LastBonusFlag;
    S.CoinsInBonusShowMode = CoinsInBonusShowMode;
    S.GamesLogDataCount = GamesLogDataCount;
    S.BonusLogDataCount = BonusLogDataCount;
    S.BonusLog_StartIndex = BonusLog_StartIndex;
    for (int i = 0; i < 6; ++i) {
        const TCounterId id = BonusValueCounter(i);
        S.BonusCounter_BlinkMode[i] =
            m_links.display ? m_links.display->GetCounterBlinkMode(id) : TCounterBlinkMode{cbtNormal, 0, false};
        S.BonusCounter_ImageType[i] = m_links.display ? m_links.display->GetCounterImageType(id) : citNormal;
    }
}

// The counts and start indexes become array indexes of the logs: a snapshot from a damaged or
// foreign file must not point outside them.
bool TForm_DataCapture::SnapshotFitsTheLogs(const TDataCaptureNowStatus_NEW_d1& status) {
    const std::int32_t bonusCount = status.BonusLogDataCount;
    if (status.GamesLogDataCount < 0 || status.GamesLogDataCount > kGamesLogCaptureLimit + 1)
        return false;
    if (bonusCount < 0 || bonusCount > kBonusLogMaxRecords)
        return false;
    const TBonusLog_StartIndexs& s = status.BonusLog_StartIndex;
    return StartIndexFits(s.BonusBIG_StartIndex, bonusCount) && StartIndexFits(s.BonusREG_StartIndex, bonusCount) &&
           StartIndexFits(s.BonusART_StartIndex, bonusCount) && StartIndexFits(s.BonusOPT_StartIndex, bonusCount);
}

bool TForm_DataCapture::SnapshotCanLoad(const TDataCaptureNowStatus_NEW_d1& status) {
    return SnapshotFitsTheLogs(status) && SnapshotCountsFit(status.GamesLog);
}

bool TForm_DataCapture::LoadNowDataCaptureStatusFromBuffer(const TDataCaptureNowStatus_NEW_d1& LoadDataCaptureStatus) {
    const TDataCaptureNowStatus_NEW_d1& S = LoadDataCaptureStatus;
    if (!SnapshotCanLoad(S))
        return false;
    const TProcessingHold hold = HoldDataProcessing();
    IEngineDisplay* display = m_links.display;

    const TGamesLogData_New_d1& G = S.GamesLog;
    NowGamesStatus = G.GamesCount;
    NowCoinsStatus = G.CoinsCount_RealTime;
    NowBonusStatus = G.BonusCount;
    LastPinData = G.PinData;
    *SignalChangeCount = G.PinSignalChangeCount;
    NowBonusTypeFlag_OnGameStart = G.BonusStatus_OnGameStart;
    NowBonusTypeFlag_InGames = G.BonusStatus_InGames;
    if (display)
        display->MakeSlumpGraph();

    NowSectionOfBonusModeLog = S.NowSectionOfBonusModeLog;
    LastPinData = S.LastPinData;
    LastFixedSignalData = S.LastFixedSignalData;
    PayoutEndWaitCount = 0;
    NextGameStartWaitCount = 0;
    NowBonusFlag = S.NowBonusFlag;
    LastBonusFlag = S.LastBonusFlag;
    CoinsInBonusShowMode = S.CoinsInBonusShowMode;
    GamesLogDataCount = S.GamesLogDataCount;
    BonusLogDataCount = S.BonusLogDataCount;
    BonusLog_StartIndex = S.BonusLog_StartIndex;

    if (ICaptureTools* tools = m_links.tools) {
        tools->PinMonitor_SetShowPayoutLog(GamesLogDataCount);
        tools->PinMonitor_ShowPinData_Fixed(LastFixedSignalData);
        tools->PinMonitor_ShowBonusMode(NowBonusFlag);
    }
    if (display) {
        for (int i = 0; i < 6; ++i) {
            const TCounterId id = BonusValueCounter(i);
            display->SetCounterBlinkMode(id, RestoredBlinkType(S.BonusCounter_BlinkMode[i].BlinkType), 0);
            display->CounterImageType(id, RestoredImageType(S.BonusCounter_ImageType[i]));
        }
    }
    return true;
}
