#pragma once

// The records in which counted play is kept. Several of them are stored in play-data files as
// their exact byte images (little-endian, natural alignment, padding included), so their layouts
// are file formats: the static_asserts below pin every size and offset files depend on.

#include <cstddef>
#include <cstdint>

using TDateTime = double; // days since 1899-12-30, local time of day as the fraction
using Word = std::uint16_t;
using Byte = std::uint8_t;

// ---- Pin and signal words --------------------------------------------------------------------
// Active low: a bit of 0 means the line is ON.
namespace PinBit {
constexpr Word CoinIn = 0x001;
constexpr Word CoinOut = 0x002;
constexpr Word Pin3 = 0x004;
constexpr Word Pin4 = 0x008;
constexpr Word Pin5 = 0x010;
constexpr Word ExternalInput = 0x020;
constexpr Word Pin7 = 0x040;
constexpr Word Pin8 = 0x080;
// In the fixed signal word: the virtual OPT signal (active low like the lines).
constexpr Word VirtualOPT = 0x100;
// In the raw sample word only: signals forced ON from the pin monitor.
constexpr Word ForcedBIG = 0x100;
constexpr Word ForcedREG = 0x200;
constexpr Word ForcedART = 0x400;
// Every line OFF: the value of every pin word after a reset.
constexpr Word AllOff = 0x1FF;
} // namespace PinBit

// Bonus signal bits, wherever a word holds bonus signals. BIG wins over REG over ART over OPT.
namespace SignalBit {
constexpr Word BIG = 1;
constexpr Word REG = 2;
constexpr Word ART = 4;
constexpr Word OPT = 8;
constexpr Word AnyBonus = 0x0F;
// NowBonusFlag: the running bonus's counter is still being judged.
constexpr Word Judging = 0x10;
} // namespace SignalBit

// Counter status words: counter number 1..6 in bits 12..15, plus these flags.
namespace CounterStatus {
constexpr Word Judging = 0x10;
constexpr Word Judged = 0x20;
constexpr Word Failed = 0x40;
constexpr Word NumberOf(Word status) { return Word(status >> 12); }
constexpr Word WithNumber(Word status, int number) { return Word((status & 0x0FFF) | ((number & 0xF) << 12)); }
} // namespace CounterStatus

// A model names a signal's line by index 0..6 (PIN3, PIN4, PIN5, PIN7, PIN8, not used, external
// input); this is its bit number. Index 5 gives 8, which no line has.
constexpr int PinIndexToBitNumber(int index) {
    int bit = index + 2 < 5 ? index + 2 : index + 3;
    return bit == 9 ? 5 : bit;
}

// ---- Records ----------------------------------------------------------------------------------

struct TGamesValue {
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

struct TBonusChainValue {
    Word BonusChainIndex;
    Word NowBonusChainCount;
    Word Result_BestBonusChainCount;
};

struct TBonusValue {
    std::int32_t BonusCount[8];
    TBonusChainValue BonusChainStatus;
};

struct TPinSignalChangeCount_NEW_d1 {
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
    TDateTime DateTime;
    TGamesValue GamesCount;
    TCoinsValue_New_d1 CoinsCount_RealTime;
    TCoinsFixedValue_New_d1 CoinsCount_Fixed;
    TBonusValue BonusCount;
    TCoinsContinuousTotalValue_New_d1 CoinsContinuousTotal;
    Word PinData;
    Word FixedSignalData;
    Word LastFixedSignalData;
    TPinSignalChangeCount_NEW_d1 PinSignalChangeCount;
    TBonusFlagCheck_NEW_d1 BonusFlag;
    TBonusTypeFlag_InGamesStatus BonusStatus_OnGameStart;
    TBonusTypeFlag_InGamesStatus BonusStatus_InGames;
};

struct TBonusModeLog100Games {
    Word GamesSection[21];
};

struct TBonusLog_StartIndexs {
    std::int32_t BonusBIG_StartIndex;
    std::int32_t BonusREG_StartIndex;
    std::int32_t BonusART_StartIndex;
    std::int32_t BonusOPT_StartIndex;
};

struct TBonusLogData {
    std::int32_t BonusLogIndex;
    TDateTime DateTime;
    Word SignalTypeFlag;
    Byte StartRecordFlag;
    std::int32_t GamesLogIndex;
    std::int32_t BonusStartIndex;
    std::int32_t BonusEndIndex;
    TGamesLogData_New_d1 GamesLog;
    TCoinsValue_New_d1 BonusCoinsCount;
    Byte ReservedCoinsBlock[72];
    std::int32_t GetCoinsFixValue[5]; // NowBonus, BIG, REG, ART, OPT
    Byte ReservedByte;
    TCoinsContinuousTotalValue_New_d1 CoinsContinuousTotal;
    Word LastPinData;
    Word LastPinData_Backup;
    Word PinData;
    Word BonusCounterStatus;
    TBonusModeLog100Games NowSectionOfBonusModeLog;
};

// Visual state and blink mode of a counter item, stored in the snapshot.
enum TCounterImageType : Byte { citNormal = 0, citAlwaysON = 1, citBlinkON = 2, citBlinkOFF = 3, citPayoutCheck = 4 };
enum TCounterBlinkType : Byte {
    cbtNormal = 0,
    cbtAlwaysON = 1,
    cbtAlwaysBlink = 2,
    cbtBlinkCount = 3,
    cbtOnCount = 4,
    cbtInit = 5
};

// Which look a coin-difference counter takes while a bonus runs (the engine writes it).
enum TCounterInBonusType : Byte { cibtNormal = 0, cibtBIG = 1, cibtREG = 2, cibtART = 3, cibtPayoutCheck = 4 };

// One event of the pin-state-change log, stored in files as its 12-byte image.
struct TPinStateChangeLogData {
    std::int32_t AllStartGames;
    std::int32_t TotalGames;
    Word ChangePinStatus; // event code, see PinStateChangeCode
    Byte LatePayoutFlag;  // 1: an event of an older game than the highest logged before
    Byte Reserved;
};

struct TCounterBlinkMode {
    TCounterBlinkType BlinkType;
    std::int32_t BlinkCount;
    bool NowBlinking;
};

struct TDataCaptureNowStatus_NEW_d1 {
    TGamesLogData_New_d1 GamesLog;
    TBonusModeLog100Games NowSectionOfBonusModeLog;
    Word LastPinData;
    Word LastFixedSignalData;
    Word NowBonusFlag;
    Word LastBonusFlag;
    Word CoinsInBonusShowMode;
    std::int32_t GamesLogDataCount;
    std::int32_t BonusLogDataCount;
    TBonusLog_StartIndexs BonusLog_StartIndex;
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

static_assert(sizeof(TCounterBlinkMode) == 12);
static_assert(offsetof(TCounterBlinkMode, BlinkCount) == 4);
static_assert(offsetof(TCounterBlinkMode, NowBlinking) == 8);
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
