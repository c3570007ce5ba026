#pragma once

// A generated play whose bonus log holds every kind of refined-list row: the bonus log it leaves is
//   0 BIG start (counter 1)     split start: an ART runs inside the BIG
//   1 ART start (counter 3)     hidden: its end follows directly
//   2 ART end                   whole bonus
//   3 BIG end                   split end
//   4 REG start (condition not reached, 0x40)
//   5 REG end                   whole bonus, not reached
//   6 REG start (judged into counter 2)
//   7 REG end                   whole bonus
//   8 BIG start, still running  running bonus
// and 29 closed games (records 1 .. 29) with the 30th in progress.

#include "core/CaptureState.h"
#include "tests/support/TEngineHarness.h"

inline TXMLMachineConfigSetting OverlappingBonusConfig() {
    TXMLMachineConfigSetting cfg = MakeTestMachineConfig();
    // The REG is judged by its coins: 100 or more counts into counter 2, less fails.
    cfg.BonusPinSetting[1].CounterUpTimingType = bcatt_AfterCheckCoinsCount;
    cfg.BonusPinSetting[1].CounterUp_CheckCoinCount_Setting[1] = {100, true};
    return cfg;
}

inline bool PlayOverlappingBonuses(TEngineHarness& h) {
    if (!h.apply(OverlappingBonusConfig()))
        return false;
    TSampleStreamBuilder& p = h.play;
    p.games(3, 3, 0);
    p.lampOn(PinBit::Pin3).games(3, 3, 15); // BIG starts
    p.lampOn(PinBit::Pin5).games(2, 3, 10); // an ART inside it
    p.lampOff(PinBit::Pin5).games(2, 3, 15);
    p.lampOff(PinBit::Pin3).games(2, 3, 0);
    p.lampOn(PinBit::Pin4).games(2, 3, 15).lampOff(PinBit::Pin4).games(2, 3, 0);  // 24 coins: not reached
    p.lampOn(PinBit::Pin4).games(10, 3, 15).lampOff(PinBit::Pin4).games(2, 3, 0); // 120 coins: counter 2
    p.lampOn(PinBit::Pin3).games(2, 3, 15);                                       // running at the end
    h.feed();
    return BonusLogDataCount == 9 && GamesLogDataCount == 30;
}
