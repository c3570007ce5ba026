/*
 * Fills the attributed coin figures of games-log records in one forward pass. Record 0 seeds only
 * its two totals from its own real-time coins. Each later record takes its totals, per-signal
 * get-coins and payout-only figures, continuous total, and high, low and holding figures from
 * itself and the record before it. The second overload runs the pass over the program's global log
 * with a bounded count.
 */
#include "playdata/RecalcGamesLogFixedCoins.h"

#include "capture/EngineSignals.h"
#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureState.h"

#include <algorithm>
#include <cstdint>

using namespace EngineSignals;

namespace {
// Two's-complement sums: a damaged file's figures must not overflow a signed integer.
std::int32_t Add(std::int32_t a, std::int32_t b) { return std::int32_t(std::uint32_t(a) + std::uint32_t(b)); }
std::int32_t Sub(std::int32_t a, std::int32_t b) { return std::int32_t(std::uint32_t(a) - std::uint32_t(b)); }
} // namespace

// The caller must supply count + 1 records. A null log or a negative count changes nothing, and a
// count of 0 seeds only record 0.
void RecalcGamesLogFixedCoins(TGamesLogData_New_d1* log, int count, const TXMLMachineConfigSetting& config) {
    if (!log || count < 0)
        return;
    // Record 0 has no predecessor, so its other fixed fields keep their stored values.
    TCoinsFixedValue_New_d1& first = log[0].CoinsCount_Fixed;
    first.Fixed_TotalCoinIn = log[0].CoinsCount_RealTime.InGame_InsertCoins;
    first.Fixed_TotalCoinOut = log[0].CoinsCount_RealTime.InGame_PayoutCoinsFixed;

    for (int i = 1; i <= count; ++i) {
        TGamesLogData_New_d1& c = log[i];
        const TGamesLogData_New_d1& p = log[i - 1];
        TCoinsFixedValue_New_d1& X = c.CoinsCount_Fixed;
        TCoinsFixedValue_New_d1 P = p.CoinsCount_Fixed;
        const std::int32_t ins = c.CoinsCount_RealTime.InGame_InsertCoins;
        const std::int32_t pay = c.CoinsCount_RealTime.InGame_PayoutCoinsFixed;
        const Word sog = c.BonusFlag.StartOfGame;
        const Word eog = c.BonusFlag.EndOfGame;

        X.Fixed_InGame_InsertCoins = ins;
        X.Fixed_InGame_PayoutCoins = pay;
        X.Fixed_TotalCoinIn = Add(P.Fixed_TotalCoinIn, ins);
        X.Fixed_TotalCoinOut = Add(P.Fixed_TotalCoinOut, pay);

        TPinSignalChangeCount_NEW_d1 previousChanges = p.PinSignalChangeCount;
        for (int s = kBIG; s <= kOPT; ++s) {
            const Word b = kFlag[s];
            std::int32_t G = 0;
            std::int32_t Q = 0;
            // A signal running at the start of the game carries on from the previous record. With
            // a previous get-coins of 100, 3 inserted and 15 paid, G is 112; with a previous
            // payout-only of 40, Q is 55.
            if (sog & b) {
                G = Add(Sub(FixedGetCoins(P, s), ins), pay);
                Q = Add(FixedPayoutOnly(P, s), pay);
                // The previous game started and ended with this signal and its pin changed, so
                // counting restarts from this game's payout.
                if ((p.BonusFlag.StartOfGame & b) && (p.BonusFlag.EndOfGame & b) &&
                    SignalChange(previousChanges, s) != 0) {
                    G = pay;
                    Q = pay;
                }
            } else if (eog & b) {
                const TBonusPinSetting& pin = config.BonusPinSetting[s];
                switch (pin.Job_BonusStart_GetCoinsFix_FixType) {
                case InGameGetCoins: G = Q = pay; break;
                case InGameGetCoinsMinusInsertCoins: G = Q = Sub(pay, ins); break;
                case SpecifiedValue:
                    G = pin.Job_BonusStart_GetCoinsFix_SpecifiedValue;
                    Q = std::max(G, 0);
                    break;
                default: break;
                }
            }
            FixedGetCoins(X, s) = G;
            FixedPayoutOnly(X, s) = Q;
        }
        const int top = HighestRunning(sog);
        // A negative top means no signal runs at the start, and the now-bonus figures are 0.
        X.Fixed_InBonus_GetCoins_NowBonus = top < 0 ? 0 : FixedGetCoins(X, top);
        X.Fixed_InBonus_PayoutOnly_NowBonus = top < 0 ? 0 : FixedPayoutOnly(X, top);

        // The continuous total carries on only while some bonus runs at the start; otherwise it
        // resets to 0.
        c.CoinsContinuousTotal.Fixed_ContinuousTotal =
            (sog & SignalBit::AnyBonus) ? Add(Sub(p.CoinsContinuousTotal.Fixed_ContinuousTotal, ins), pay) : 0;

        // d is the net coins out. The low uses d - pay, the net before this game's payout. With a
        // previous low of -50, d = -20 and pay 15: -35 leaves the low at -50, so holding is 30.
        const std::int32_t d = Sub(X.Fixed_TotalCoinOut, X.Fixed_TotalCoinIn);
        X.Fixed_Result_CoinsHighestCount = std::max(P.Fixed_Result_CoinsHighestCount, d);
        X.Fixed_Result_CoinsLowestCount = std::min(P.Fixed_Result_CoinsLowestCount, Sub(d, pay));
        X.Fixed_NowHoldingCoinsCount = Sub(d, X.Fixed_Result_CoinsLowestCount);
        X.Fixed_Result_BestHoldingCoinsCount =
            std::max(P.Fixed_Result_BestHoldingCoinsCount, X.Fixed_NowHoldingCoinsCount);
    }
}

void RecalcGamesLogFixedCoins(const TXMLMachineConfigSetting& config) {
    // Clamping keeps log[count] inside the slots, and a negative count becomes 0.
    RecalcGamesLogFixedCoins(GamesLogData, std::clamp(GamesLogDataCount, 0, kGamesLogSlots - 1), config);
}
