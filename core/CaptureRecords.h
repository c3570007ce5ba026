/*
 * Nests the records: a games-log record holds the game, real-time coin, fixed coin, bonus and
 * continuous-total counts plus the pin and flag words. A bonus-log record and the live-status
 * record each embed one whole games-log record and add their own fields around it. The double in
 * TDateTime gives every record that holds one 8-byte alignment, so each such record's size is
 * rounded up to a multiple of 8. A field must never be added, removed or reordered without
 * changing the matching assertions and every file reader.
 */
#pragma once

// The records in which counted play is kept. Several of them are stored in play-data files as
// their exact byte images (little-endian, natural alignment, padding included), so their layouts
// are file formats: the static_asserts below pin every size and offset files depend on.

#include "core/CaptureTypes.h"

#include <cstddef>
#include <cstdint>

// ---- Records ----------------------------------------------------------------------------------

struct TGamesValue {
    // Thirteen int32 fields with no padding: 13 × 4 = 52 bytes.
    std::int32_t Total_AllStartGames;
    std::int32_t Total_TotalGames;
    std::int32_t Total_Games1st;
    std::int32_t Total_Games2nd;
    std::int32_t NowGames_Games1st;
    std::int32_t NowGames_Games2nd;
    std::int32_t AtTheStart_Games1st;
    std::int32_t AtTheStart_Games2nd;
    std::int32_t ModeTotal_Normal;
    std::int32_t ModeTotal_BonusBIG;
    std::int32_t ModeTotal_BonusREG;
    std::int32_t ModeTotal_BonusART;
    std::int32_t ModeTotal_BonusOPT;
};

// Nineteen int32 fields: 19 × 4 = 76 bytes. Both the games log and the bonus log embed this
// record.
struct TCoinsValue_New_d1 {
    std::int32_t TotalCoinIn;
    std::int32_t TotalCoinOut;
    std::int32_t InGame_InsertCoins;
    std::int32_t InGame_PayoutCoins;
    std::int32_t InGame_PayoutCoinsFixed;
    std::int32_t InBonus_GetCoins_NowBonus;
    std::int32_t InBonus_GetCoins_BIG;
    std::int32_t InBonus_GetCoins_REG;
    std::int32_t InBonus_GetCoins_ART;
    std::int32_t InBonus_GetCoins_OPT;
    std::int32_t InBonus_PayoutOnly_NowBonus;
    std::int32_t InBonus_PayoutOnly_BIG;
    std::int32_t InBonus_PayoutOnly_REG;
    std::int32_t InBonus_PayoutOnly_ART;
    std::int32_t InBonus_PayoutOnly_OPT;
    std::int32_t Result_CoinsHighestCount;
    std::int32_t Result_CoinsLowestCount;
    std::int32_t Result_BestHoldingCoinsCount;
    std::int32_t NowHoldingCoinsCount;
};

// Eighteen int32 fields, 72 bytes: one fewer than the real-time record, which has no fixed
// counterpart to InGame_PayoutCoinsFixed.
struct TCoinsFixedValue_New_d1 {
    std::int32_t Fixed_TotalCoinIn;
    std::int32_t Fixed_TotalCoinOut;
    std::int32_t Fixed_InGame_InsertCoins;
    std::int32_t Fixed_InGame_PayoutCoins;
    std::int32_t Fixed_InBonus_GetCoins_NowBonus;
    std::int32_t Fixed_InBonus_GetCoins_BIG;
    std::int32_t Fixed_InBonus_GetCoins_REG;
    std::int32_t Fixed_InBonus_GetCoins_ART;
    std::int32_t Fixed_InBonus_GetCoins_OPT;
    std::int32_t Fixed_InBonus_PayoutOnly_NowBonus;
    std::int32_t Fixed_InBonus_PayoutOnly_BIG;
    std::int32_t Fixed_InBonus_PayoutOnly_REG;
    std::int32_t Fixed_InBonus_PayoutOnly_ART;
    std::int32_t Fixed_InBonus_PayoutOnly_OPT;
    std::int32_t Fixed_Result_CoinsHighestCount;
    std::int32_t Fixed_Result_CoinsLowestCount;
    std::int32_t Fixed_Result_BestHoldingCoinsCount;
    std::int32_t Fixed_NowHoldingCoinsCount;
};

struct TCoinsContinuousTotalValue_New_d1 {
    // A 1-byte bool is followed by 3 padding bytes, so the first int32 sits at offset 4 and the
    // record is 4 + 8 × 4 = 36 bytes.
    bool AuthorizeAddCoins;
    std::int32_t GmaesCount;
    std::int32_t ClearRemainGames;
    std::int32_t Real_ContinuousTotal;
    std::int32_t Real_ContinuousTotal_2nd;
    std::int32_t Real_Result_BestContinuousTotal;
    std::int32_t Fixed_ContinuousTotal;
    std::int32_t Fixed_ContinuousTotal_2nd;
    std::int32_t Fixed_Result_BestContinuousTotal;
};

// Three Words, 6 bytes, aligned to 2.
struct TBonusChainValue {
    Word BonusChainIndex;
    Word NowBonusChainCount;
    Word Result_BestBonusChainCount;
};

struct TBonusValue {
    // 8 × 4 = 32 bytes, then the 6-byte chain value ends at 38; int32 alignment pads the record to
    // 40.
    std::int32_t BonusCount[8];
    TBonusChainValue BonusChainStatus;
};

struct TPinSignalChangeCount_NEW_d1 {
    // 8 Words take 16 bytes and the six named Words follow, giving 28 bytes with no padding.
    Word ChangeCount[8];
    Word ChangeCount_BIG;
    Word ChangeCount_REG;
    Word ChangeCount_ART;
    Word ChangeCount_OPT;
    Word ChangeCount_EX1;
    Word ChangeCount_EX2;
};

struct TBonusFlagCheck_NEW_d1 {
    Word NowStatus;
    Word StartOfGame;
    Word InGame;
    Word EndOfGame;
};

struct TBonusTypeFlag_InGamesStatus {
    Word TypeBIG;
    Word TypeREG;
    Word TypeART;
    Word TypeOPT;
};

struct TGamesLogData_New_d1 {
    // Tracing the offsets: the 8-byte DateTime is followed by GamesCount at 8, coins at 60 (8 +
    // 52), fixed coins at 136, bonus at 208, continuous total at 248. The Words start at 284, the
    // change counts run 290..317, and the flags end at 342, which is padded to 344.
    TDateTime DateTime;
    TGamesValue GamesCount;
    TCoinsValue_New_d1 CoinsCount_RealTime;
    TCoinsFixedValue_New_d1 CoinsCount_Fixed;
    TBonusValue BonusCount;
    TCoinsContinuousTotalValue_New_d1 CoinsContinuousTotal;
    // From here on every field is Word-sized or made of Words, so no padding appears until the end
    // of the record.
    Word PinData;
    Word FixedSignalData;
    Word LastFixedSignalData;
    TPinSignalChangeCount_NEW_d1 PinSignalChangeCount;
    TBonusFlagCheck_NEW_d1 BonusFlag;
    TBonusTypeFlag_InGamesStatus BonusStatus_OnGameStart;
    TBonusTypeFlag_InGamesStatus BonusStatus_InGames;
};

struct TBonusModeLog100Games {
    // Twenty-one Words, 42 bytes.
    Word GamesSection[21];
};

struct TBonusLog_StartIndexs {
    std::int32_t BonusBIG_StartIndex;
    std::int32_t BonusREG_StartIndex;
    std::int32_t BonusART_StartIndex;
    std::int32_t BonusOPT_StartIndex;
};

struct TBonusLogData {
    // 4 padding bytes follow this int32 so that the DateTime lands at offset 8.
    std::int32_t BonusLogIndex;
    TDateTime DateTime;
    Word SignalTypeFlag;
    // One padding byte after this Byte puts GamesLogIndex at 20.
    Byte StartRecordFlag;
    std::int32_t GamesLogIndex;
    std::int32_t BonusStartIndex;
    std::int32_t BonusEndIndex;
    // The embedded games-log record needs 8-byte alignment; 32 already is, so it fills 32..375.
    TGamesLogData_New_d1 GamesLog;
    TCoinsValue_New_d1 BonusCoinsCount;
    // 72 bytes, the same size as TCoinsFixedValue_New_d1, keeping GetCoinsFixValue at 524 (452 +
    // 72).
    Byte ReservedCoinsBlock[72];
    std::int32_t GetCoinsFixValue[5]; // NowBonus, BIG, REG, ART, OPT
    // 3 padding bytes follow, putting CoinsContinuousTotal at 548 rather than 545.
    Byte ReservedByte;
    TCoinsContinuousTotalValue_New_d1 CoinsContinuousTotal;
    Word LastPinData;
    Word LastPinData_Backup;
    Word PinData;
    Word BonusCounterStatus;
    // 592 + 42 = 634, padded to 640 because the record holds doubles.
    TBonusModeLog100Games NowSectionOfBonusModeLog;
};

// One event of the pin-state-change log, stored in files as its 12-byte image.
struct TPinStateChangeLogData {
    // Two int32 values, one Word and two Bytes: 4 + 4 + 2 + 1 + 1 = 12 bytes with no padding.
    std::int32_t AllStartGames;
    std::int32_t TotalGames;
    Word ChangePinStatus; // event code, see PinStateChangeCode
    Byte LatePayoutFlag;  // 1: an event of an older game than the highest logged before
    Byte Reserved;
};

struct TDataCaptureNowStatus_NEW_d1 {
    // The games-log record occupies 0..343, and the section log follows at 344 without a gap.
    TGamesLogData_New_d1 GamesLog;
    TBonusModeLog100Games NowSectionOfBonusModeLog;
    Word LastPinData;
    Word LastFixedSignalData;
    Word NowBonusFlag;
    Word LastBonusFlag;
    Word CoinsInBonusShowMode;
    // 394 + 2 = 396 is already 4-aligned, so the counts follow the Words directly.
    std::int32_t GamesLogDataCount;
    std::int32_t BonusLogDataCount;
    TBonusLog_StartIndexs BonusLog_StartIndex;
    // Six 12-byte blink modes take 420..491, and six 1-byte image types take 492..497; padding
    // then brings the size to 504.
    TCounterBlinkMode BonusCounter_BlinkMode[6];
    TCounterImageType BonusCounter_ImageType[6];
};

// ---- Layout checks ----------------------------------------------------------------------------
static_assert(sizeof(bool) == 1);
static_assert(sizeof(TGamesValue) == 52);
static_assert(sizeof(TCoinsValue_New_d1) == 76);
static_assert(sizeof(TCoinsFixedValue_New_d1) == 72);
static_assert(sizeof(TCoinsContinuousTotalValue_New_d1) == 36);
static_assert(offsetof(TCoinsContinuousTotalValue_New_d1, GmaesCount) == 4);
static_assert(offsetof(TCoinsContinuousTotalValue_New_d1, Fixed_Result_BestContinuousTotal) == 32);
static_assert(sizeof(TBonusChainValue) == 6);
static_assert(sizeof(TBonusValue) == 40);
static_assert(offsetof(TBonusValue, BonusChainStatus) == 32);
static_assert(sizeof(TPinSignalChangeCount_NEW_d1) == 28);
static_assert(offsetof(TPinSignalChangeCount_NEW_d1, ChangeCount_BIG) == 16);
static_assert(offsetof(TPinSignalChangeCount_NEW_d1, ChangeCount_EX2) == 26);
static_assert(sizeof(TBonusFlagCheck_NEW_d1) == 8);
static_assert(sizeof(TBonusTypeFlag_InGamesStatus) == 8);

// Must stay equal to the sum traced on the DateTime field, including the final 2 padding bytes.
static_assert(sizeof(TGamesLogData_New_d1) == 344);
static_assert(offsetof(TGamesLogData_New_d1, GamesCount) == 8);
static_assert(offsetof(TGamesLogData_New_d1, CoinsCount_RealTime) == 60);
static_assert(offsetof(TGamesLogData_New_d1, CoinsCount_Fixed) == 136);
static_assert(offsetof(TGamesLogData_New_d1, BonusCount) == 208);
static_assert(offsetof(TGamesLogData_New_d1, CoinsContinuousTotal) == 248);
static_assert(offsetof(TGamesLogData_New_d1, PinData) == 284);
static_assert(offsetof(TGamesLogData_New_d1, FixedSignalData) == 286);
static_assert(offsetof(TGamesLogData_New_d1, LastFixedSignalData) == 288);
static_assert(offsetof(TGamesLogData_New_d1, PinSignalChangeCount) == 290);
static_assert(offsetof(TGamesLogData_New_d1, BonusFlag) == 318);
static_assert(offsetof(TGamesLogData_New_d1, BonusStatus_OnGameStart) == 326);
static_assert(offsetof(TGamesLogData_New_d1, BonusStatus_InGames) == 334);

static_assert(sizeof(TBonusModeLog100Games) == 42);
static_assert(sizeof(TBonusLog_StartIndexs) == 16);

// A size change here changes the stride of every bonus-log file.
static_assert(sizeof(TBonusLogData) == 640);
static_assert(offsetof(TBonusLogData, DateTime) == 8);
static_assert(offsetof(TBonusLogData, SignalTypeFlag) == 16);
static_assert(offsetof(TBonusLogData, StartRecordFlag) == 18);
static_assert(offsetof(TBonusLogData, GamesLogIndex) == 20);
static_assert(offsetof(TBonusLogData, BonusStartIndex) == 24);
static_assert(offsetof(TBonusLogData, BonusEndIndex) == 28);
static_assert(offsetof(TBonusLogData, GamesLog) == 32);
static_assert(offsetof(TBonusLogData, BonusCoinsCount) == 376);
static_assert(offsetof(TBonusLogData, ReservedCoinsBlock) == 452);
static_assert(offsetof(TBonusLogData, GetCoinsFixValue) == 524);
static_assert(offsetof(TBonusLogData, ReservedByte) == 544);
static_assert(offsetof(TBonusLogData, CoinsContinuousTotal) == 548);
static_assert(offsetof(TBonusLogData, LastPinData) == 584);
static_assert(offsetof(TBonusLogData, LastPinData_Backup) == 586);
static_assert(offsetof(TBonusLogData, PinData) == 588);
static_assert(offsetof(TBonusLogData, BonusCounterStatus) == 590);
static_assert(offsetof(TBonusLogData, NowSectionOfBonusModeLog) == 592);

static_assert(sizeof(TPinStateChangeLogData) == 12);
static_assert(offsetof(TPinStateChangeLogData, ChangePinStatus) == 8);
static_assert(offsetof(TPinStateChangeLogData, LatePayoutFlag) == 10);

// Any change to the embedded games-log record shifts every offset checked below.
static_assert(sizeof(TDataCaptureNowStatus_NEW_d1) == 504);
static_assert(offsetof(TDataCaptureNowStatus_NEW_d1, NowSectionOfBonusModeLog) == 344);
static_assert(offsetof(TDataCaptureNowStatus_NEW_d1, LastPinData) == 386);
static_assert(offsetof(TDataCaptureNowStatus_NEW_d1, LastFixedSignalData) == 388);
static_assert(offsetof(TDataCaptureNowStatus_NEW_d1, NowBonusFlag) == 390);
static_assert(offsetof(TDataCaptureNowStatus_NEW_d1, LastBonusFlag) == 392);
static_assert(offsetof(TDataCaptureNowStatus_NEW_d1, CoinsInBonusShowMode) == 394);
static_assert(offsetof(TDataCaptureNowStatus_NEW_d1, GamesLogDataCount) == 396);
static_assert(offsetof(TDataCaptureNowStatus_NEW_d1, BonusLogDataCount) == 400);
static_assert(offsetof(TDataCaptureNowStatus_NEW_d1, BonusLog_StartIndex) == 404);
static_assert(offsetof(TDataCaptureNowStatus_NEW_d1, BonusCounter_BlinkMode) == 420);
static_assert(offsetof(TDataCaptureNowStatus_NEW_d1, BonusCounter_ImageType) == 492);
