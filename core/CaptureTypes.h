#pragma once

// The vocabulary of counted play: the word types, the signal bits, the counter looks and blink
// state, with the log and status records named but not defined. A header that only passes records
// by reference or pointer includes this one, so a change to a record's fields recompiles only the
// code that reads them (core/CaptureRecords.h defines them).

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

// A counter item's blink state. The counters hold it and the snapshot stores it, so its layout is
// part of a file format.
struct TCounterBlinkMode {
    TCounterBlinkType BlinkType;
    std::int32_t BlinkCount;
    bool NowBlinking;
};

static_assert(sizeof(TCounterBlinkMode) == 12);
static_assert(offsetof(TCounterBlinkMode, BlinkCount) == 4);
static_assert(offsetof(TCounterBlinkMode, NowBlinking) == 8);

// ---- The records (defined in core/CaptureRecords.h) -------------------------------------------
struct TGamesValue;
struct TCoinsValue_New_d1;
struct TCoinsFixedValue_New_d1;
struct TCoinsContinuousTotalValue_New_d1;
struct TBonusChainValue;
struct TBonusValue;
struct TPinSignalChangeCount_NEW_d1;
struct TBonusFlagCheck_NEW_d1;
struct TBonusTypeFlag_InGamesStatus;
struct TGamesLogData_New_d1;
struct TBonusModeLog100Games;
struct TBonusLog_StartIndexs;
struct TBonusLogData;
struct TPinStateChangeLogData;
struct TDataCaptureNowStatus_NEW_d1;
