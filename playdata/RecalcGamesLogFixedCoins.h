#pragma once

// Older game records carry no attributed ("fixed") coin figures. This fills them the way the
// counting engine fills them for live games, in one forward pass over the games log where each
// record needs only itself and the record before it.

#include "core/CaptureTypes.h"

struct TXMLMachineConfigSetting;

// Recomputes CoinsCount_Fixed and CoinsContinuousTotal.Fixed_ContinuousTotal of records
// 0 .. count of log, in place, by the get-coins rules of the model. Fixed_ContinuousTotal_2nd
// and Fixed_Result_BestContinuousTotal are left as they are. Figures from a damaged file wrap
// around instead of overflowing.
void RecalcGamesLogFixedCoins(TGamesLogData_New_d1* log, int count, const TXMLMachineConfigSetting& config);
// The same over the program's games log (records 0 .. GamesLogDataCount).
void RecalcGamesLogFixedCoins(const TXMLMachineConfigSetting& config);
