#pragma once

// Records of older play-data files and their conversion into today's records. Archives of
// earlier program versions hold game, bonus, coin and status records in shorter layouts; each is
// converted field by field on reading, and every field the old generation lacks becomes zero.
// The layouts are file formats: every size and offset files depend on is asserted below.
//
// Old records keep their Boolean fields as plain bytes (a file may hold any value there); the
// conversions turn them into true/false.

#include "core/CaptureRecords.h"

#include <cstddef>
#include <cstdint>

struct TXMLMachineConfigSetting;

struct TCoinsValue_a5 {
    std::int32_t TotalCoinIn;
    std::int32_t TotalCoinOut;
    std::int32_t InGame_InsertCoins;
    std::int32_t InGame_PayoutCoins;
    std::int32_t InGame_PayoutCoinsFixed;
    std::int32_t InBonus_GetCoins_BIG;
    std::int32_t InBonus_GetCoins_REG;
    std::int32_t InBonus_GetCoins_ART;
    std::int32_t InBonus_GetCoins_OPT;
    std::int32_t Result_CoinsHighestCount;
    std::int32_t Result_CoinsLowestCount;
    std::int32_t Result_BestHoldingCoinsCount;
    std::int32_t NowHoldingCoinsCount;
};

// The first six fields of TCoinsContinuousTotalValue_New_d1, at the same offsets.
struct TCoinsContinuousTotalValue_c1 {
    Byte AuthorizeAddCoins;
    std::int32_t GmaesCount;
    std::int32_t ClearRemainGames;
    std::int32_t Real_ContinuousTotal;
    std::int32_t Real_ContinuousTotal_2nd;
    std::int32_t Real_Result_BestContinuousTotal;
};

// The games record of generations b1 (216 bytes, a5 coins) and c1 (240 bytes, today's coins).
template <typename Coins> struct TGamesLogDataOld {
    TDateTime DateTime;
    TGamesValue GamesCount;
    Coins CoinsCount_RealTime;
    TBonusValue BonusCount;
    TCoinsContinuousTotalValue_c1 CoinsContinuousTotal;
    Word PinData;
    Word FixedSignalData;
    Word LastFixedSignalData;
    Byte PinSignalChangeCount[8]; // one count per pin-word bit 0..7
    TBonusFlagCheck_NEW_d1 BonusFlag;
    TBonusTypeFlag_InGamesStatus BonusStatus_OnGameStart;
    TBonusTypeFlag_InGamesStatus BonusStatus_InGames;
};
using TGamesLogData_b1 = TGamesLogDataOld<TCoinsValue_a5>;
using TGamesLogData_c1 = TGamesLogDataOld<TCoinsValue_New_d1>;

struct TBonusCoinsValue_b1 {
    std::int32_t TotalCoinIn;
    std::int32_t TotalCoinOut;
    std::int32_t InBonus_GetCoins_BIG;
    std::int32_t InBonus_GetCoins_REG;
    std::int32_t InBonus_GetCoins_ART;
    std::int32_t InBonus_GetCoins_OPT;
    std::int32_t InBonus_GetCoins_NowBonus;
};

struct TBonusCoinsValue_c1 {
    std::int32_t TotalCoinIn;
    std::int32_t TotalCoinOut;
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
};

struct TBonusLogData_b1 {
    std::int32_t BonusLogIndex;
    TDateTime DateTime;
    Word SignalTypeFlag;
    Byte StartRecordFlag;
    std::int32_t GamesLogIndex;
    std::int32_t BonusStartIndex;
    std::int32_t BonusEndIndex;
    TGamesLogData_b1 GamesLog;
    TBonusCoinsValue_b1 BonusCoinsCount;
    TCoinsContinuousTotalValue_c1 CoinsContinuousTotal;
    Word BonusCounterStatus;
    TBonusModeLog100Games NowSectionOfBonusModeLog;
};

struct TBonusLogData_c1 {
    std::int32_t BonusLogIndex;
    TDateTime DateTime;
    Word SignalTypeFlag;
    Byte StartRecordFlag;
    std::int32_t GamesLogIndex;
    std::int32_t BonusStartIndex;
    std::int32_t BonusEndIndex;
    TGamesLogData_c1 GamesLog;
    TBonusCoinsValue_c1 BonusCoinsCount;
    TCoinsContinuousTotalValue_c1 CoinsContinuousTotal;
    Word LastPinData; // not used by the conversion
    Word LastPinData_Backup;
    Word PinData;
    Word BonusCounterStatus;
    TBonusModeLog100Games NowSectionOfBonusModeLog;
};

// A counter's blink mode as files hold it (the Boolean as a byte).
struct TCounterBlinkMode_Stored {
    Byte BlinkType;
    std::int32_t BlinkCount;
    Byte NowBlinking;
};

// The status snapshot of generations a5 (376 bytes) and c6 (400 bytes): today's fields after
// the games record of their generation.
template <typename GamesRecord> struct TDataCaptureNowStatusOld {
    GamesRecord GamesLog;
    TBonusModeLog100Games NowSectionOfBonusModeLog;
    Word LastPinData;
    Word LastFixedSignalData;
    Word NowBonusFlag;
    Word LastBonusFlag;
    Word CoinsInBonusShowMode;
    std::int32_t GamesLogDataCount;
    std::int32_t BonusLogDataCount;
    TBonusLog_StartIndexs BonusLog_StartIndex;
    TCounterBlinkMode_Stored BonusCounter_BlinkMode[6];
    Byte BonusCounter_ImageType[6];
};
using TDataCaptureNowStatus_a5 = TDataCaptureNowStatusOld<TGamesLogData_b1>;
using TDataCaptureNowStatus_c6 = TDataCaptureNowStatusOld<TGamesLogData_c1>;

// ---- Conversions (each target starts zeroed; none fails) --------------------------------------
void ConvertCoinsValue_a5(const TCoinsValue_a5& from, TCoinsValue_New_d1& to);
// The six fields of the 24-byte chain total into a current one whose Fixed_ fields are 0.
void ConvertContinuousTotal_c1(const TCoinsContinuousTotalValue_c1& from, TCoinsContinuousTotalValue_New_d1& to);
void ConvertGamesLogData_b1(const TGamesLogData_b1& from, TGamesLogData_c1& to);
// The per-signal change counts come from the pin the model in use assigns to each signal.
// CoinsCount_Fixed stays zero: RecalcGamesLogFixedCoins fills it afterwards.
void ConvertGamesLogData_c1(const TGamesLogData_c1& from, TGamesLogData_New_d1& to,
                            const TXMLMachineConfigSetting& config);
void ConvertBonusCoinsValue_b1(const TBonusCoinsValue_b1& from, TBonusCoinsValue_c1& to);
// Fills BonusCoinsCount and GetCoinsFixValue of the bonus record.
void ConvertBonusCoinsValue_c1(const TBonusCoinsValue_c1& from, TBonusLogData& to);
void ConvertBonusLogData_b1(const TBonusLogData_b1& from, TBonusLogData_c1& to);
void ConvertBonusLogData_c1(const TBonusLogData_c1& from, TBonusLogData& to, const TXMLMachineConfigSetting& config);
void ConvertNowStatus_a5(const TDataCaptureNowStatus_a5& from, TDataCaptureNowStatus_c6& to);
void ConvertNowStatus_c6(const TDataCaptureNowStatus_c6& from, TDataCaptureNowStatus_NEW_d1& to,
                         const TXMLMachineConfigSetting& config);

// An older record as a file holds it (b1 or c1 layout, c1 said by the flag) into today's.
void ConvertStoredGamesLogData(const char* stored, bool c1, TGamesLogData_New_d1& to,
                               const TXMLMachineConfigSetting& config);
void ConvertStoredBonusLogData(const char* stored, bool c1, TBonusLogData& to, const TXMLMachineConfigSetting& config);

// The old change-count byte of the line a model's pin index names (0..4 and 6); 0 for index 5
// ("not used") and for any index a model file cannot hold (below 0, 7 or more).
Word OldChangeCountOfPinIndex(const Byte (&counts)[8], int usePinIndex);

// ---- Layout checks ----------------------------------------------------------------------------
static_assert(sizeof(TCoinsValue_a5) == 52);
static_assert(sizeof(TCoinsContinuousTotalValue_c1) == 24);
static_assert(offsetof(TCoinsContinuousTotalValue_c1, GmaesCount) == 4);

static_assert(sizeof(TGamesLogData_b1) == 216);
static_assert(offsetof(TGamesLogData_b1, GamesCount) == 8);
static_assert(offsetof(TGamesLogData_b1, CoinsCount_RealTime) == 60);
static_assert(offsetof(TGamesLogData_b1, BonusCount) == 112);
static_assert(offsetof(TGamesLogData_b1, CoinsContinuousTotal) == 152);
static_assert(offsetof(TGamesLogData_b1, PinData) == 176);
static_assert(offsetof(TGamesLogData_b1, FixedSignalData) == 178);
static_assert(offsetof(TGamesLogData_b1, LastFixedSignalData) == 180);
static_assert(offsetof(TGamesLogData_b1, PinSignalChangeCount) == 182);
static_assert(offsetof(TGamesLogData_b1, BonusFlag) == 190);
static_assert(offsetof(TGamesLogData_b1, BonusStatus_OnGameStart) == 198);
static_assert(offsetof(TGamesLogData_b1, BonusStatus_InGames) == 206);

static_assert(sizeof(TGamesLogData_c1) == 240);
static_assert(offsetof(TGamesLogData_c1, CoinsCount_RealTime) == 60);
static_assert(offsetof(TGamesLogData_c1, BonusCount) == 136);
static_assert(offsetof(TGamesLogData_c1, CoinsContinuousTotal) == 176);
static_assert(offsetof(TGamesLogData_c1, PinData) == 200);
static_assert(offsetof(TGamesLogData_c1, FixedSignalData) == 202);
static_assert(offsetof(TGamesLogData_c1, LastFixedSignalData) == 204);
static_assert(offsetof(TGamesLogData_c1, PinSignalChangeCount) == 206);
static_assert(offsetof(TGamesLogData_c1, BonusFlag) == 214);
static_assert(offsetof(TGamesLogData_c1, BonusStatus_OnGameStart) == 222);
static_assert(offsetof(TGamesLogData_c1, BonusStatus_InGames) == 230);

static_assert(sizeof(TBonusCoinsValue_b1) == 28);
static_assert(sizeof(TBonusCoinsValue_c1) == 48);

static_assert(sizeof(TBonusLogData_b1) == 344);
static_assert(offsetof(TBonusLogData_b1, DateTime) == 8);
static_assert(offsetof(TBonusLogData_b1, SignalTypeFlag) == 16);
static_assert(offsetof(TBonusLogData_b1, StartRecordFlag) == 18);
static_assert(offsetof(TBonusLogData_b1, GamesLogIndex) == 20);
static_assert(offsetof(TBonusLogData_b1, BonusStartIndex) == 24);
static_assert(offsetof(TBonusLogData_b1, BonusEndIndex) == 28);
static_assert(offsetof(TBonusLogData_b1, GamesLog) == 32);
static_assert(offsetof(TBonusLogData_b1, BonusCoinsCount) == 248);
static_assert(offsetof(TBonusLogData_b1, CoinsContinuousTotal) == 276);
static_assert(offsetof(TBonusLogData_b1, BonusCounterStatus) == 300);
static_assert(offsetof(TBonusLogData_b1, NowSectionOfBonusModeLog) == 302);

static_assert(sizeof(TBonusLogData_c1) == 400);
static_assert(offsetof(TBonusLogData_c1, GamesLog) == 32);
static_assert(offsetof(TBonusLogData_c1, BonusCoinsCount) == 272);
static_assert(offsetof(TBonusLogData_c1, CoinsContinuousTotal) == 320);
static_assert(offsetof(TBonusLogData_c1, LastPinData) == 344);
static_assert(offsetof(TBonusLogData_c1, LastPinData_Backup) == 346);
static_assert(offsetof(TBonusLogData_c1, PinData) == 348);
static_assert(offsetof(TBonusLogData_c1, BonusCounterStatus) == 350);
static_assert(offsetof(TBonusLogData_c1, NowSectionOfBonusModeLog) == 352);

static_assert(sizeof(TCounterBlinkMode_Stored) == sizeof(TCounterBlinkMode));
static_assert(offsetof(TCounterBlinkMode_Stored, BlinkCount) == 4);
static_assert(offsetof(TCounterBlinkMode_Stored, NowBlinking) == 8);

static_assert(sizeof(TDataCaptureNowStatus_a5) == 376);
static_assert(offsetof(TDataCaptureNowStatus_a5, NowSectionOfBonusModeLog) == 216);
static_assert(offsetof(TDataCaptureNowStatus_a5, LastPinData) == 258);
static_assert(offsetof(TDataCaptureNowStatus_a5, CoinsInBonusShowMode) == 266);
static_assert(offsetof(TDataCaptureNowStatus_a5, GamesLogDataCount) == 268);
static_assert(offsetof(TDataCaptureNowStatus_a5, BonusLogDataCount) == 272);
static_assert(offsetof(TDataCaptureNowStatus_a5, BonusLog_StartIndex) == 276);
static_assert(offsetof(TDataCaptureNowStatus_a5, BonusCounter_BlinkMode) == 292);
static_assert(offsetof(TDataCaptureNowStatus_a5, BonusCounter_ImageType) == 364);

static_assert(sizeof(TDataCaptureNowStatus_c6) == 400);
static_assert(offsetof(TDataCaptureNowStatus_c6, NowSectionOfBonusModeLog) == 240);
static_assert(offsetof(TDataCaptureNowStatus_c6, LastPinData) == 282);
static_assert(offsetof(TDataCaptureNowStatus_c6, CoinsInBonusShowMode) == 290);
static_assert(offsetof(TDataCaptureNowStatus_c6, GamesLogDataCount) == 292);
static_assert(offsetof(TDataCaptureNowStatus_c6, BonusLogDataCount) == 296);
static_assert(offsetof(TDataCaptureNowStatus_c6, BonusLog_StartIndex) == 300);
static_assert(offsetof(TDataCaptureNowStatus_c6, BonusCounter_BlinkMode) == 316);
static_assert(offsetof(TDataCaptureNowStatus_c6, BonusCounter_ImageType) == 388);
