/*
 * Converts play records stored in older layouts into today's: games-log records, bonus-log
 * records, coin counts and capture status. Each generation is lifted one step at a time. Log
 * records go from b1 to c1 and from c1 to the current layout, and status goes from a5 to c6 and
 * from c6 to NEW_d1. Every converter zeroes its target before copying, so any field the older
 * layout lacks comes out zero. Steps into the current layout take the model setting, whose bonus
 * pin settings give the per-bonus signal change counts. ConvertStoredGamesLogData and
 * ConvertStoredBonusLogData take the raw stored bytes and pick the starting layout.
 */
#include "playdata/OldRecordGenerations.h"

#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"

#include <cstring>

// Fields not copied here, such as InBonus_GetCoins_NowBonus and the InBonus_PayoutOnly_ counts,
// stay zero.
void ConvertCoinsValue_a5(const TCoinsValue_a5& from, TCoinsValue_New_d1& to) {
    to = TCoinsValue_New_d1{};
    to.TotalCoinIn = from.TotalCoinIn;
    to.TotalCoinOut = from.TotalCoinOut;
    to.InGame_InsertCoins = from.InGame_InsertCoins;
    to.InGame_PayoutCoins = from.InGame_PayoutCoins;
    to.InGame_PayoutCoinsFixed = from.InGame_PayoutCoinsFixed;
    to.InBonus_GetCoins_BIG = from.InBonus_GetCoins_BIG;
    to.InBonus_GetCoins_REG = from.InBonus_GetCoins_REG;
    to.InBonus_GetCoins_ART = from.InBonus_GetCoins_ART;
    to.InBonus_GetCoins_OPT = from.InBonus_GetCoins_OPT;
    to.Result_CoinsHighestCount = from.Result_CoinsHighestCount;
    to.Result_CoinsLowestCount = from.Result_CoinsLowestCount;
    to.Result_BestHoldingCoinsCount = from.Result_BestHoldingCoinsCount;
    to.NowHoldingCoinsCount = from.NowHoldingCoinsCount;
}

void ConvertContinuousTotal_c1(const TCoinsContinuousTotalValue_c1& from, TCoinsContinuousTotalValue_New_d1& to) {
    to = TCoinsContinuousTotalValue_New_d1{};
    // Any non-zero stored value becomes true, so 2 also counts as true.
    to.AuthorizeAddCoins = from.AuthorizeAddCoins != 0;
    to.GmaesCount = from.GmaesCount;
    to.ClearRemainGames = from.ClearRemainGames;
    to.Real_ContinuousTotal = from.Real_ContinuousTotal;
    to.Real_ContinuousTotal_2nd = from.Real_ContinuousTotal_2nd;
    to.Real_Result_BestContinuousTotal = from.Real_Result_BestContinuousTotal;
}

void ConvertGamesLogData_b1(const TGamesLogData_b1& from, TGamesLogData_c1& to) {
    // The whole target is zeroed, padding included, before any field is copied.
    std::memset(&to, 0, sizeof to);
    to.DateTime = from.DateTime;
    to.GamesCount = from.GamesCount;
    ConvertCoinsValue_a5(from.CoinsCount_RealTime, to.CoinsCount_RealTime);
    to.BonusCount = from.BonusCount;
    to.CoinsContinuousTotal = from.CoinsContinuousTotal;
    to.PinData = from.PinData;
    to.FixedSignalData = from.FixedSignalData;
    to.LastFixedSignalData = from.LastFixedSignalData;
    // Copied byte for byte with the size of c1's array.
    std::memcpy(to.PinSignalChangeCount, from.PinSignalChangeCount, sizeof to.PinSignalChangeCount);
    to.BonusFlag = from.BonusFlag;
    to.BonusStatus_OnGameStart = from.BonusStatus_OnGameStart;
    to.BonusStatus_InGames = from.BonusStatus_InGames;
}

// Returns the old per-bit change count for the bit that usePinIndex maps to through
// PinIndexToBitNumber. An index outside 0..6 gives 0 without that call, for example 7 or -1; a bit
// number of 8 or more also gives 0.
Word OldChangeCountOfPinIndex(const Byte (&counts)[8], int usePinIndex) {
    if (usePinIndex < 0 || usePinIndex > 6)
        return 0;
    const int bit = PinIndexToBitNumber(usePinIndex);
    return bit < 8 ? Word(counts[bit]) : Word(0);
}

// config is needed because c1 kept change counts only per bit. The current record also keeps
// per-bonus counts, taken from the bit of BonusPinSetting[0], [1] and [2] for BIG, REG and ART.
void ConvertGamesLogData_c1(const TGamesLogData_c1& from, TGamesLogData_New_d1& to,
                            const TXMLMachineConfigSetting& config) {
    std::memset(&to, 0, sizeof to);
    to.DateTime = from.DateTime;
    to.GamesCount = from.GamesCount;
    to.CoinsCount_RealTime = from.CoinsCount_RealTime;
    to.BonusCount = from.BonusCount;
    ConvertContinuousTotal_c1(from.CoinsContinuousTotal, to.CoinsContinuousTotal);
    to.PinData = from.PinData;
    to.FixedSignalData = from.FixedSignalData;
    to.LastFixedSignalData = from.LastFixedSignalData;
    TPinSignalChangeCount_NEW_d1& c = to.PinSignalChangeCount;
    for (int k = 0; k < 8; ++k)
        c.ChangeCount[k] = from.PinSignalChangeCount[k];
    c.ChangeCount_BIG = OldChangeCountOfPinIndex(from.PinSignalChangeCount, config.BonusPinSetting[0].UsePinIndex);
    c.ChangeCount_REG = OldChangeCountOfPinIndex(from.PinSignalChangeCount, config.BonusPinSetting[1].UsePinIndex);
    c.ChangeCount_ART = OldChangeCountOfPinIndex(from.PinSignalChangeCount, config.BonusPinSetting[2].UsePinIndex);
    to.BonusFlag = from.BonusFlag;
    to.BonusStatus_OnGameStart = from.BonusStatus_OnGameStart;
    to.BonusStatus_InGames = from.BonusStatus_InGames;
}

void ConvertBonusCoinsValue_b1(const TBonusCoinsValue_b1& from, TBonusCoinsValue_c1& to) {
    // Fields of c1 with no b1 counterpart stay zero after this value-initialisation.
    to = TBonusCoinsValue_c1{};
    to.TotalCoinIn = from.TotalCoinIn;
    to.TotalCoinOut = from.TotalCoinOut;
    to.InBonus_GetCoins_NowBonus = from.InBonus_GetCoins_NowBonus;
    to.InBonus_GetCoins_BIG = from.InBonus_GetCoins_BIG;
    to.InBonus_GetCoins_REG = from.InBonus_GetCoins_REG;
    to.InBonus_GetCoins_ART = from.InBonus_GetCoins_ART;
    to.InBonus_GetCoins_OPT = from.InBonus_GetCoins_OPT;
}

// Writes only BonusCoinsCount and GetCoinsFixValue of the bonus record. GetCoinsFixValue has no c1
// counterpart and is set to zero here, whatever it held before.
void ConvertBonusCoinsValue_c1(const TBonusCoinsValue_c1& from, TBonusLogData& to) {
    TCoinsValue_New_d1& c = to.BonusCoinsCount;
    c = TCoinsValue_New_d1{};
    c.TotalCoinIn = from.TotalCoinIn;
    c.TotalCoinOut = from.TotalCoinOut;
    c.InBonus_GetCoins_NowBonus = from.InBonus_GetCoins_NowBonus;
    c.InBonus_GetCoins_BIG = from.InBonus_GetCoins_BIG;
    c.InBonus_GetCoins_REG = from.InBonus_GetCoins_REG;
    c.InBonus_GetCoins_ART = from.InBonus_GetCoins_ART;
    c.InBonus_GetCoins_OPT = from.InBonus_GetCoins_OPT;
    c.InBonus_PayoutOnly_NowBonus = from.InBonus_PayoutOnly_NowBonus;
    c.InBonus_PayoutOnly_BIG = from.InBonus_PayoutOnly_BIG;
    c.InBonus_PayoutOnly_REG = from.InBonus_PayoutOnly_REG;
    c.InBonus_PayoutOnly_ART = from.InBonus_PayoutOnly_ART;
    c.InBonus_PayoutOnly_OPT = from.InBonus_PayoutOnly_OPT;
    std::memset(to.GetCoinsFixValue, 0, sizeof to.GetCoinsFixValue);
}

void ConvertBonusLogData_b1(const TBonusLogData_b1& from, TBonusLogData_c1& to) {
    std::memset(&to, 0, sizeof to);
    to.BonusLogIndex = from.BonusLogIndex;
    to.DateTime = from.DateTime;
    to.SignalTypeFlag = from.SignalTypeFlag;
    to.StartRecordFlag = from.StartRecordFlag;
    to.GamesLogIndex = from.GamesLogIndex;
    to.BonusStartIndex = from.BonusStartIndex;
    to.BonusEndIndex = from.BonusEndIndex;
    ConvertGamesLogData_b1(from.GamesLog, to.GamesLog);
    ConvertBonusCoinsValue_b1(from.BonusCoinsCount, to.BonusCoinsCount);
    to.CoinsContinuousTotal = from.CoinsContinuousTotal;
    // The three pin words of the converted record all take the game snapshot's PinData.
    to.LastPinData = from.GamesLog.PinData;
    to.LastPinData_Backup = from.GamesLog.PinData;
    to.PinData = from.GamesLog.PinData;
    to.BonusCounterStatus = from.BonusCounterStatus;
    to.NowSectionOfBonusModeLog = from.NowSectionOfBonusModeLog;
}

void ConvertBonusLogData_c1(const TBonusLogData_c1& from, TBonusLogData& to, const TXMLMachineConfigSetting& config) {
    std::memset(&to, 0, sizeof to);
    to.BonusLogIndex = from.BonusLogIndex;
    to.DateTime = from.DateTime;
    to.SignalTypeFlag = from.SignalTypeFlag;
    to.StartRecordFlag = from.StartRecordFlag;
    to.GamesLogIndex = from.GamesLogIndex;
    to.BonusStartIndex = from.BonusStartIndex;
    to.BonusEndIndex = from.BonusEndIndex;
    // The game snapshot, the coin counts and the continuous total are each lifted into their
    // current form; the coin counts are written straight into to.
    ConvertGamesLogData_c1(from.GamesLog, to.GamesLog, config);
    ConvertBonusCoinsValue_c1(from.BonusCoinsCount, to);
    // The c1 record's own three pin words were never filled reliably; the game snapshot's are.
    to.LastPinData = from.GamesLog.PinData;
    to.LastPinData_Backup = from.GamesLog.PinData;
    to.PinData = from.GamesLog.PinData;
    ConvertContinuousTotal_c1(from.CoinsContinuousTotal, to.CoinsContinuousTotal);
    to.BonusCounterStatus = from.BonusCounterStatus;
    to.NowSectionOfBonusModeLog = from.NowSectionOfBonusModeLog;
}

namespace {
// Everything after the game record has the same fields in every status generation.
template <typename From, typename To> void CopyStatusTail(const From& from, To& to) {
    // Counts and indexes are copied unchanged; for example, GamesLogDataCount 1200 stays 1200. The
    // template is used for a5 to c6 and for c6 to NEW_d1, so each field name must exist in all
    // three layouts.
    to.NowSectionOfBonusModeLog = from.NowSectionOfBonusModeLog;
    to.LastPinData = from.LastPinData;
    to.LastFixedSignalData = from.LastFixedSignalData;
    to.NowBonusFlag = from.NowBonusFlag;
    to.LastBonusFlag = from.LastBonusFlag;
    to.CoinsInBonusShowMode = from.CoinsInBonusShowMode;
    to.GamesLogDataCount = from.GamesLogDataCount;
    to.BonusLogDataCount = from.BonusLogDataCount;
    to.BonusLog_StartIndex = from.BonusLog_StartIndex;
}
} // namespace

void ConvertNowStatus_a5(const TDataCaptureNowStatus_a5& from, TDataCaptureNowStatus_c6& to) {
    std::memset(&to, 0, sizeof to);
    // The game record inside an a5 status has the b1 layout and is lifted to c1.
    ConvertGamesLogData_b1(from.GamesLog, to.GamesLog);
    CopyStatusTail(from, to);
    // Blink modes and image types are copied as raw bytes, using the size of c6's arrays.
    std::memcpy(to.BonusCounter_BlinkMode, from.BonusCounter_BlinkMode, sizeof to.BonusCounter_BlinkMode);
    std::memcpy(to.BonusCounter_ImageType, from.BonusCounter_ImageType, sizeof to.BonusCounter_ImageType);
}

void ConvertNowStatus_c6(const TDataCaptureNowStatus_c6& from, TDataCaptureNowStatus_NEW_d1& to,
                         const TXMLMachineConfigSetting& config) {
    std::memset(&to, 0, sizeof to);
    ConvertGamesLogData_c1(from.GamesLog, to.GamesLog, config);
    CopyStatusTail(from, to);
    // c6 stores the modes of the 6 bonus counters as plain numbers, and they are cast into the
    // typed fields. A non-zero NowBlinking becomes true.
    for (int i = 0; i < 6; ++i) {
        const TCounterBlinkMode_Stored& b = from.BonusCounter_BlinkMode[i];
        to.BonusCounter_BlinkMode[i] =
            TCounterBlinkMode{TCounterBlinkType(b.BlinkType), b.BlinkCount, b.NowBlinking != 0};
        to.BonusCounter_ImageType[i] = TCounterImageType(from.BonusCounter_ImageType[i]);
    }
}

namespace {
// A b1 record goes through the c1 layout on its way to today's.
template <typename B1, typename C1, typename To>
void ConvertStored(const char* stored, bool c1, To& to, const TXMLMachineConfigSetting& config,
                   void (*fromB1)(const B1&, C1&), void (*fromC1)(const C1&, To&, const TXMLMachineConfigSetting&)) {
    // When c1 is true, stored must hold at least sizeof(C1) bytes; otherwise it must hold at least
    // sizeof(B1). The bytes are copied into a local record, so stored may sit at any alignment.
    C1 record;
    if (c1) {
        std::memcpy(&record, stored, sizeof record);
    } else {
        B1 b1;
        std::memcpy(&b1, stored, sizeof b1);
        fromB1(b1, record);
    }
    // Both layouts end in the c1-to-current step, which is the one that needs config.
    fromC1(record, to, config);
}
} // namespace

void ConvertStoredGamesLogData(const char* stored, bool c1, TGamesLogData_New_d1& to,
                               const TXMLMachineConfigSetting& config) {
    // With c1 false, the bytes are read as a b1 record, lifted to c1, then to
    // TGamesLogData_New_d1.
    ConvertStored(stored, c1, to, config, &ConvertGamesLogData_b1, &ConvertGamesLogData_c1);
}

void ConvertStoredBonusLogData(const char* stored, bool c1, TBonusLogData& to, const TXMLMachineConfigSetting& config) {
    // The same two-step path as for the games log, with the bonus-log converters.
    ConvertStored(stored, c1, to, config, &ConvertBonusLogData_b1, &ConvertBonusLogData_c1);
}
