// Applying a model definition: what the engine and the main window derive from it.

#include "capture/TForm_DataCapture.h"

#include "capture/EngineSignals.h"
#include "capture/ICaptureTools.h"
#include "capture/IHistoryWindows.h"

#include <QFile>

#include <algorithm>
#include <limits>

using namespace EngineSignals;

namespace {
// Turns a model definition into the engine's working settings. LoadDataCaptureMachineConfig reads
// a file through the reader callback and passes the result to ApplyMachineConfig.
// ApplyMachineConfig takes the new definition, its raw bytes and the derived state only when the
// definition is marked usable. It then always runs ApplyAlwaysStepsOfModelLoad on whichever
// definition is current. DeriveFromMachineConfig fills display captions, signal pin masks and bit
// numbers, the bonus-type judgment tables, the OPT detection settings, and the debounce thresholds
// and wait lengths that the sample path reads.
constexpr int kDisabledThreshold = 100000;

// Debounce thresholds are 16-bit: a large index step saturates instead of wrapping round to a
// small threshold.
Word ClampThreshold(qint64 value) { return Word(std::clamp<qint64>(value, 0, 65535)); }

// The game-start and payout-end waits count down to 0: a negative wait from an index below the
// listed choices would never run down (no game would start again, no payout would close), and
// a large index must not overflow.
int ClampWait(qint64 value) { return int(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max())); }

// Fills one six-entry table from the model's counter thresholds and orders it largest first. A
// disabled counter gets kDisabledThreshold, so it sorts ahead of every enabled one. Example: 300
// (enabled), 40 (disabled) and 50 (enabled) become 300, 100000 and 50, and after the sort 100000,
// 300 and 50, each entry still carrying its counter index.
void BuildJudgmentTable(TBonusTypeJudgmentTable& table, const TCounterUpThresholdItem (&items)[6]) {
    for (int i = 0; i < 6; ++i) {
        table[i].CounterIndex = i;
        table[i].Enabled = items[i].ThresholdEnable;
        table[i].Threshold = items[i].ThresholdEnable ? items[i].ThresholdValue : kDisabledThreshold;
    }
    // Largest threshold first; the exchange sort keeps equal entries in their order.
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 6; ++j)
            if (table[i].Threshold < table[j].Threshold)
                std::swap(table[i], table[j]);
}

// Caption suffixes indexed by signal in BIG, REG, ART, OPT order, the same order as the modes
// array in DeriveFromMachineConfig.
const QString kSignalSuffix[4] = {QStringLiteral("(BIG)"), QStringLiteral("(REG)"), QStringLiteral("(ART)"),
                                  QStringLiteral("(OPT)")};
} // namespace

// Returns whether the file gave a usable model. A missing reader is handled like a failed read.
// The reader's own message is kept when it set one, and the default message is used only when the
// text is still empty. ApplyMachineConfig runs in both cases, so the always-run steps also happen
// on failure.
bool TForm_DataCapture::LoadDataCaptureMachineConfig(const QString& ConfigFileName) {
    TXMLMachineConfigSetting fresh;
    QByteArray raw;
    m_lastMachineConfigError.clear();
    if (!m_machineConfigReader || !m_machineConfigReader(ConfigFileName, fresh, &m_lastMachineConfigError, &raw)) {
        fresh.UsableMachineConfigFile = false;
        if (m_lastMachineConfigError.isEmpty())
            m_lastMachineConfigError = QStringLiteral("機種定義ファイルを読み込めませんでした。");
    }
    return ApplyMachineConfig(fresh, raw);
}

bool TForm_DataCapture::ApplyMachineConfig(const TXMLMachineConfigSetting& fresh, const QByteArray& rawBytes) {
    // The raw bytes of the model in use are replaced only when the new model is taken: a failed
    // load must not leave the next save or backup with an empty model.
    if (fresh.UsableMachineConfigFile) {
        BackupMachineConfigFile = rawBytes;
        DataCaptureMachineConfig = fresh;
        DeriveFromMachineConfig();
    }
    // Runs even when the new model was rejected, using the model still held in
    // DataCaptureMachineConfig. Chart ratios, slump separators and bonus odds are therefore pushed
    // again after every load attempt.
    ApplyAlwaysStepsOfModelLoad();
    return fresh.UsableMachineConfigFile;
}

// Rebuilt from scratch on each accepted model, from DataCaptureMachineConfig alone. Blocks that
// need the display or tools link are skipped when that link is null, but pin masks, judgment
// tables and debounce settings are built in every case.
void TForm_DataCapture::DeriveFromMachineConfig() {
    const TXMLMachineConfigSetting& cfg = DataCaptureMachineConfig;
    IEngineDisplay* display = m_links.display;
    ICaptureTools* tools = m_links.tools;

    if (display) {
        const std::pair<TCaptionLabelId, QString> games[4] = {
            {TCaptionLabelId::CaptionLabel_Games_AllStartGames, cfg.GamesCounter.AllStartGamesCaption},
            {TCaptionLabelId::CaptionLabel_Games_TotalGames, cfg.GamesCounter.TotalGamesCaption},
            {TCaptionLabelId::CaptionLabel_Games_NowGames1st, cfg.GamesCounter.NowGames1stCaption},
            {TCaptionLabelId::CaptionLabel_Games_NowGames2nd, cfg.GamesCounter.NowGames2ndCaption},
        };
        for (const auto& [id, text] : games) {
            display->SetDefaultText(id, cltbmNormal, text);
            display->CaptionLabelRefresh(id);
        }
        // Bonus caption ids are reached by offset from the first one, so the six caption ids must
        // follow each other in the enum.
        for (int i = 0; i < 6; ++i)
            display->SetDefaultText(TCaptionLabelId(int(TCaptionLabelId::CaptionLabel_Bonus_Bonus1_Caption) + i),
                                    cltbmNormal, cfg.BonusCounter.CounterSetting[i].CounterCaption);

        constexpr auto totalCoin = TCaptionLabelId::CaptionLabel_Coins_TotalCoin;
        constexpr auto getCoins = TCaptionLabelId::CaptionLabel_Coins_BonusGetCoins;
        display->SetDefaultText(totalCoin, cltbmNormal, QStringLiteral("差枚数"));
        static constexpr TCaptionLabelTextBonusMode modes[4] = {cltbmBIG, cltbmREG, cltbmART, cltbmOPT};
        for (int s = kBIG; s <= kOPT; ++s) {
            const TBonusPinSetting& pin = cfg.BonusPinSetting[s];
            QString total = pin.Job_BonusStart_TotalCoinsChangeCaption_Default;
            // When the model gives no caption, one is built from the coin count type plus the
            // signal suffix. For REG with the payout-only type this gives 払出枚数(REG); with any
            // other type it gives 獲得枚数(REG).
            if (total.isEmpty())
                total = (pin.Job_BonusStart_ShowCoinCountType == bcaac_PayoutCountOnly ? QStringLiteral("払出枚数")
                                                                                       : QStringLiteral("獲得枚数")) +
                        kSignalSuffix[s];
            display->SetDefaultText(totalCoin, modes[s], total);
            QString got = pin.Job_BonusStart_BonusGetCoinsCounter_SignalTypeCaption_Default;
            if (got.isEmpty())
                got = QStringLiteral("獲得枚数") + kSignalSuffix[s];
            display->SetDefaultText(getCoins, modes[s], got);
        }
        display->CreateBonusHitZoneDataFromDataCapture(cfg);
    }

    // Signal pins. Index 5 (no line) and anything outside 0..6 give no pin.
    Word* const masks[3] = {&SignalCheckPinBit.bitBIG, &SignalCheckPinBit.bitREG, &SignalCheckPinBit.bitART};
    std::int32_t* const bitNumbers[3] = {&SignalCheckPinBit.PinNoIdxBIG, &SignalCheckPinBit.PinNoIdxREG,
                                         &SignalCheckPinBit.PinNoIdxART};
    // Each of the three line-backed signals gets a one-bit mask and its bit number. A bit number
    // of 8 or more leaves a mask of 0 and stores kNoPinBitNumber.
    for (int s = kBIG; s <= kART; ++s) {
        const int b = SignalBitNumber(cfg.BonusPinSetting[s].UsePinIndex);
        *masks[s] = b < 8 ? Word(1u << b) : 0;
        *bitNumbers[s] = b < 8 ? b : kNoPinBitNumber;
    }
    SignalCheckPinBit.bitOPT = PinBit::VirtualOPT;
    SignalCheckPinBit.PinNoIdxOPT = kNoPinBitNumber;
    for (int s = kBIG; s <= kOPT; ++s)
        m_signalChangeBitNumber[s] = SignalBitNumber(cfg.BonusPinSetting[s].UsePinIndex);
    // The OPT use flag is cleared first and set again below only when both expert mode and OPT
    // detection are on.
    if (tools) {
        tools->PinMonitor_SignalBitMask(SignalCheckPinBit.bitBIG | SignalCheckPinBit.bitREG | SignalCheckPinBit.bitART |
                                        SignalCheckPinBit.bitOPT);
        tools->PinMonitor_SetBonusOPT_UseSetting(false);
    }

    BuildJudgmentTable(BonusTypeJudgmentTable_BIG_CoinCount,
                       cfg.BonusPinSetting[kBIG].CounterUp_CheckCoinCount_Setting);
    BuildJudgmentTable(BonusTypeJudgmentTable_BIG_GamesCount,
                       cfg.BonusPinSetting[kBIG].CounterUp_CheckGamesCount_Setting);
    BuildJudgmentTable(BonusTypeJudgmentTable_REG_CoinCount,
                       cfg.BonusPinSetting[kREG].CounterUp_CheckCoinCount_Setting);
    BuildJudgmentTable(BonusTypeJudgmentTable_REG_GamesCount,
                       cfg.BonusPinSetting[kREG].CounterUp_CheckGamesCount_Setting);
    BuildJudgmentTable(BonusTypeJudgmentTable_ART_CoinCount,
                       cfg.BonusPinSetting[kART].CounterUp_CheckCoinCount_Setting);
    BuildJudgmentTable(BonusTypeJudgmentTable_ART_GamesCount,
                       cfg.BonusPinSetting[kART].CounterUp_CheckGamesCount_Setting);

    const TBonusOPTDetectSetting& opt = cfg.BonusPinOPTDetectSetting;
    if (tools) {
        tools->PinMonitor_SetBonusOPT_ON_CheckGamesLengthThreshold(opt.SignalON_CheckGamesLength,
                                                                   opt.SignalON_ThresholdCount);
        tools->PinMonitor_SetBonusOPT_OFF_CheckGamesLengthThreshold(opt.SignalOFF_CheckGamesLength,
                                                                    opt.SignalOFF_ThresholdCount);
        if (cfg.BonusPinUseExpertMode && cfg.BonusPinUseOPTDetect)
            tools->PinMonitor_SetBonusOPT_UseSetting(true);
    }

    // Debounce thresholds and timing; counts start again.
    for (TPinDataDelayChangeCount& e : PinDataDelayChangeCount)
        e = TPinDataDelayChangeCount{};
    m_debouncePendingMask = 0;
    // Default wait lengths; they change only when expert timing is enabled.
    DetectLimit_NextGameStart = 1170;
    m_payoutEndWait = 585;
    const TSignalDetectTimingSetting& timing = cfg.SignalDetectTimingSetting;
    if (cfg.BonusPinUseExpertMode && timing.UseSignalDetectTimingSetting) {
        // Each index step adds a fixed span to the default. Game-start index 2 gives 2 * 585 +
        // 1170 = 2340. Payout-end index 1 gives 234 + 585 = 819. Coin-in delay index 5 gives 5 * 4
        // + 10 = 30 as entry 0's ON threshold.
        DetectLimit_NextGameStart = ClampWait(qint64(timing.GamesStartDetect_DetectIndex) * 585 + 1170);
        m_payoutEndWait = ClampWait(qint64(timing.PayoutEndCheck_AddWaitTimeIndex) * 234 + 585);
        PinDataDelayChangeCount[0].OnThreshold =
            ClampThreshold(qint64(timing.GamesStartDetect_CoinInDetectDelayIndex) * 4 + 10);
        const int onIndex[3] = {timing.SignalBIG_ON_DetectIndex, timing.SignalREG_ON_DetectIndex,
                                timing.SignalART_ON_DetectIndex};
        const int offIndex[3] = {timing.SignalBIG_OFF_DetectIndex, timing.SignalREG_OFF_DetectIndex,
                                 timing.SignalART_OFF_DetectIndex};
        for (int s = kBIG; s <= kART; ++s) {
            if (*bitNumbers[s] >= 8)
                continue;
            TPinDataDelayChangeCount& e = PinDataDelayChangeCount[*bitNumbers[s]];
            e.OnThreshold = ClampThreshold(qint64(onIndex[s]) * 585 + 10);
            e.OffThreshold = ClampThreshold(qint64(offIndex[s]) * 585 + 10);
        }
    }
}

// Steps taken on every load attempt. Each ratio slot gets the model value, or -1.0 when it is
// disabled, on both the main display and the history windows. Both charts then get index -1, the
// bonus odds are recalculated, and the history windows reread counter captions and cell colours.
void TForm_DataCapture::ApplyAlwaysStepsOfModelLoad() {
    const TXMLMachineConfigSetting& cfg = DataCaptureMachineConfig;
    IEngineDisplay* display = m_links.display;
    IHistoryWindows* history = m_links.history;
    if (display)
        display->SetDisabledSlumpGraphSeparator(cfg.BonusPinSetting[kBIG].Job_BonusStart_DisabledSlumpGraphSeparator,
                                                cfg.BonusPinSetting[kREG].Job_BonusStart_DisabledSlumpGraphSeparator,
                                                cfg.BonusPinSetting[kART].Job_BonusStart_DisabledSlumpGraphSeparator,
                                                cfg.BonusPinSetting[kOPT].Job_BonusStart_DisabledSlumpGraphSeparator);
    for (int i = 0; i < 6; ++i) {
        const float value = cfg.RatioSetting[i].RatioEnable ? cfg.RatioSetting[i].Ratio : -1.0f;
        if (display)
            display->CoinChart_SetMachinePayoutRatioValue(i, value);
        if (history)
            history->CoinChart_SetMachinePayoutRatioValue(i, value);
    }
    if (display)
        display->CoinChart_ChangeMachinePayoutRatioIndex(-1);
    if (history)
        history->CoinChart_ChangeMachinePayoutRatioIndex(-1);
    BonusRatioReCalcAll();
    if (history) {
        history->BonusLogSetting_GetMachineConfigCounterCaptionBonusType();
        history->BonusLogSetting_GetBonusLogCellColor();
    }
}
