#pragma once

// Turning a previous-generation model file into a current model record. Starts from the editor's
// reset record, so everything the old file has no key for keeps the editor's defaults.

#include "capture/TXMLMachineConfigSetting.h"

struct TPrevGenModelFile;
struct TPrevGenPinSection;

// Which old line the user chose for each signal type (TPrevGenPin; pgpNone for none).
struct TPrevGenPinChoice {
    int BIG = 5;
    int REG = 5;
    int ART = 5;
};

// The fix-type entries of the converter's bonus-jobs pages.
enum TPrevGenGetCoinsFix { pggcNoFix = 0, pggcAddCount = 1, pggcAddPayoutAtSignalOn = 2 };

// The two generations number the bonus-start coin correction differently:
//   converter (old): 0 "補正しない", 1 "指定枚数を加算", 2 "ボーナス信号ON時点の払出枚数を加算"
//   editor (new):    0 NoFix "補正しない", 1 InGameGetCoins "ボーナス信号ON時点の払出枚数",
//                    2 InGameGetCoinsMinusInsertCoins "…(投入枚数分マイナス)", 3 SpecifiedValue "指定枚数"
// so old 0 → 0, old 1 → 3 carrying the count, old 2 → 1. Passing the index through unchanged
// would turn "add 3 coins" into "take the payout at signal ON" and drop the count.
void ConvertPrevGenGetCoinsFix(int oldFixType, int oldCount, TBonusPinSetting& out);

// The converter's fix-type entry for an old section: an added count asks for entry 1.
int PrevGenGetCoinsFixType(const TPrevGenPinSection& pin);

// Fills `out` from the editor's reset record and the old file; a signal type without a line
// takes the converter pages' reset values (nothing on, the first counter). False, with a message
// in `error`, when the choice cannot be converted: a chosen line that the file does not enable,
// one line chosen for two signal types, or no bonus signal at all.
bool ConvertPrevGenModelFile(const TPrevGenModelFile& file, const TPrevGenPinChoice& choice,
                             TXMLMachineConfigSetting& out, QString* error = nullptr);
