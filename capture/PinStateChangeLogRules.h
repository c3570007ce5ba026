#pragma once

// What the pin-state-change log window shows of an event: the text of its code and the colour
// of its row. Both grids use the same rules.

#include "core/CaptureTypes.h"
#include "core/SharedTypes.h"

class QString;

// Event codes the engine writes. Bit 15 clear: a counting event, whose low 12 bits name it and
// whose 0x1000 / 0x2000 bits mark a start (or a game's first coin) and an end. Bit 15 set: a raw
// line event, line number in the low 4 bits, 0x1000 ON and 0x2000 OFF.
namespace PinStateChangeCode {
constexpr Word CoinIn = 0x0001;
constexpr Word CoinInFirst = 0x1001;
constexpr Word CoinOut = 0x0002;
constexpr Word CoinOutFirst = 0x1002;
constexpr Word BonusBIG = 0x0010;
constexpr Word BonusREG = 0x0020;
constexpr Word BonusART = 0x0040;
constexpr Word BonusOPT = 0x0080;
constexpr Word Start = 0x1000;
constexpr Word End = 0x2000;
constexpr Word Raw = 0x8000;
constexpr Word RawOn = 0x9000;
constexpr Word RawOff = 0xA000;
// The raw event of a line (pin-word bit 2..7 is line 3..8).
constexpr Word RawLine(int pinWordBit, bool on) { return Word((on ? RawOn : RawOff) | (pinWordBit + 1)); }
} // namespace PinStateChangeCode

// "CoinIN (START)", "BonusBIG (END)", "PIN3 (ON)", "外部入力 (OFF)" ...; an unknown counting
// event gives only its suffix.
QString PinStateChangeCodeText(Word code);

// The colour that marks the event: raw line grey, OPT orange, ART cyan, REG light green, BIG
// red, a late event purple, otherwise by the parity of its game (odd blue, even yellow) so that
// the events of consecutive games alternate.
TAlphaColor PinStateChangeEventColor(const TPinStateChangeLogData& event);
// The row's background: white overlaid with the event colour, at 50 % for a start, ON or first
// coin and 20 % otherwise.
TAlphaColor PinStateChangeRowColor(const TPinStateChangeLogData& event);
