#pragma once

// The adapters through which the engine and the windows reach one another: each implements an
// interface a caller is handed and forwards to windows that may not exist yet (made later in the
// start-up) or are gone already (at shutdown), so every forward checks its window first. Only
// TProgram includes this.

#include "capture/ICaptureTools.h"
#include "capture/IEngineDisplay.h"
#include "capture/IExtrasLink.h"
#include "capture/IHistoryWindows.h"
#include "capture/TCaptureDeviceControl.h"
#include "capture/TForm_DataCapture.h"
#include "capture/ui/TForm_PinMonitor.h"
#include "capture/ui/TForm_PinStateChangeLog.h"
#include "capture/ui/TForm_SignalCheckGames.h"
#include "capture/ui/TForm_VirtualBalance.h"
#include "core/CaptureRecords.h"
#include "core/TPinStateChangeLog.h"
#include "extras/IBouLinkCounterTexts.h"
#include "extras/ISubCounterMainItems.h"
#include "extras/SoundEffects.h"
#include "extras/ui/TForm_BouLink_Setting.h"
#include "extras/ui/TForm_SoundUnit.h"
#include "extras/ui/TForm_SubCounter.h"
#include "historywindows/ISlumpGraphColorSource.h"
#include "historywindows/TGamesLogCellColors.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "historywindows/ui/TForm_BonusLog.h"
#include "historywindows/ui/TForm_BonusLogSetting.h"
#include "historywindows/ui/TForm_CoinChart.h"
#include "historywindows/ui/TForm_GamesLog.h"
#include "historywindows/ui/TForm_PayoutCount.h"
#include "historywindows/ui/TForm_TextInfomation.h"
#include "mainwindow/ui/IEnvironmentalSettingLinks.h"
#include "mainwindow/ui/ITextInfomationWindowLink.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "mainwindow/ui/TMainWindowEngineDisplay.h"

// The program settings' view of the engine and of the device reader.
class TEngineSettingsLink : public IEnvironmentalCaptureLink, public IDataReadThreadState {
public:
    TForm_DataCapture* engine = nullptr;
    TCaptureDeviceControl* control = nullptr;

    bool NowDataCaptureRunning() const override { return engine && engine->NowDataCaptureRunning(); }
    void SetAutoBackupTimerEnabled(bool enabled) override {
        if (!engine)
            return;
        if (enabled)
            engine->Timer_AutoBackup.start();
        else
            engine->Timer_AutoBackup.stop();
    }
    void SetAutoBackupTimerInterval(int milliseconds) override {
        if (engine)
            engine->Timer_AutoBackup.setInterval(milliseconds);
    }
    bool LoadDataCaptureMachineConfig(const QString& ConfigFileName) override {
        return engine && engine->LoadDataCaptureMachineConfig(ConfigFileName);
    }
    void DataCapture_Start() override {
        if (engine)
            engine->DataCapture_Start();
    }
    // The backup settings are locked while an FT245RL reads.
    bool DataReadThreadEnabled() const override { return control && control->isWorkingDataReadThread(); }
};

// What the engine and the program settings ask of the capture tools. A window created after
// the engine misses the calls made before it exists (or already destroyed at shutdown) is
// skipped; the pin-state-change log's store exists from the start.
class TCaptureToolsLink : public ICaptureTools, public ISignalCheckGamesLink {
public:
    TForm_SignalCheckGames* watchdog = nullptr;
    TForm_PinMonitor* pinMonitor = nullptr;
    TForm_PinStateChangeLog* pinLog = nullptr;
    TForm_VirtualBalance* virtualBalance = nullptr;

    void PinMonitor_ShowPinData_Original(Word value) override {
        if (pinMonitor)
            pinMonitor->ShowPinData_Original(value);
    }
    void PinMonitor_ShowPinData_Fixed(Word value) override {
        if (pinMonitor)
            pinMonitor->ShowPinData_Fixed(value);
    }
    void PinMonitor_ShowBonusMode(Word value) override {
        if (pinMonitor)
            pinMonitor->ShowBonusMode(value);
    }
    void PinMonitor_SetDataCaptureSkipCountText(const QString& text) override {
        if (pinMonitor)
            pinMonitor->SetDataCaptureSkipCountText(text);
    }
    void PinMonitor_SetShowPayoutLog(int index) override {
        if (pinMonitor)
            pinMonitor->SetShowPayoutLog(index);
    }
    void PinMonitor_AutoClearCountDown() override {
        if (pinMonitor)
            pinMonitor->AutoClearCountDown();
    }
    void PinMonitor_SignalBitMask(Word mask) override {
        if (pinMonitor)
            pinMonitor->SetSignalBitMask(mask);
    }
    void PinMonitor_SetBonusOPT_UseSetting(bool use) override {
        if (pinMonitor)
            pinMonitor->SetBonusOPT_UseSetting(use);
    }
    void PinMonitor_SetBonusOPT_ON_CheckGamesLengthThreshold(int length, int threshold) override {
        if (pinMonitor)
            pinMonitor->SetBonusOPT_ON_CheckGamesLengthThreshold(length, threshold);
    }
    void PinMonitor_SetBonusOPT_OFF_CheckGamesLengthThreshold(int length, int threshold) override {
        if (pinMonitor)
            pinMonitor->SetBonusOPT_OFF_CheckGamesLengthThreshold(length, threshold);
    }
    void PinMonitor_SetExceptBonusFlag(Word flags) override {
        if (pinMonitor)
            pinMonitor->SetExceptBonusFlag(flags);
    }
    void PinStateChangeDataAdd(int allStartGames, int totalGames, Word code) override {
        PinStateChangeLog.Add(allStartGames, totalGames, code);
    }
    void PinStateChangeLogReset() override {
        if (pinLog)
            pinLog->PinStateChangeLogReset();
        else
            PinStateChangeLog.Reset();
    }
    void CalcVirtualBalance(int coinIn, int coinOut) override {
        if (virtualBalance)
            virtualBalance->CalcVirtualBalance(coinIn, coinOut);
    }
    void VirtualBalanceReset() override {
        if (virtualBalance)
            virtualBalance->VirtualBalanceReset();
    }
    void VirtualBalanceReCalc() override {
        if (virtualBalance)
            virtualBalance->VirtualBalanceReCalc();
    }

    void SignalCheckStart() override { watchdog->SignalCheckStart(); }
    void SignalCheckValueUpdate() override { watchdog->SignalCheckValueUpdate(); }
    void SignalCheckEnd() override { watchdog->SignalCheckEnd(); }
    void SetUpdateConfirmationInterval(int NewValue) override { watchdog->SetUpdateConfirmationInterval(NewValue); }
    void SetUpdateConfirmationFormShowPlaySoundType(int NewValue) override {
        watchdog->SetUpdateConfirmationFormShowPlaySoundType(NewValue);
    }
    void SetUpdateConfirmationEnabled(bool enabled) override { watchdog->UpdateConfirmationEnabled = enabled; }
};

// What the engine tells the history and chart windows. The games log, the payout count, the
// coin chart and the text information window are built; the bonus log joins as it is built, and
// until then its calls do nothing. A window that does not exist yet (the engine's
// first data reset runs before the payout count window and the games log) is skipped.
class THistoryWindowsLink : public IHistoryWindows {
public:
    TForm_GamesLog* gamesLog = nullptr;
    TForm_BonusLog* bonusLog = nullptr;
    TForm_BonusLogSetting* bonusLogSetting = nullptr;
    TForm_PayoutCount* payoutCount = nullptr;
    TForm_CoinChart* coinChart = nullptr;
    TForm_TextInfomation* textInfomation = nullptr;

    void GamesLog_SetNowGamesStatus(const TGamesValue& games, const TCoinsValue_New_d1& coins, const TBonusValue& bonus,
                                    bool gamesLogRenew) override {
        if (gamesLog)
            gamesLog->SetNowGamesStatus(games, coins, bonus, gamesLogRenew);
    }
    void GamesLog_SetNowBonusStatus(Word nowBonusFlag) override {
        if (gamesLog)
            gamesLog->SetNowBonusStatus(nowBonusFlag);
    }
    void GamesLog_DataRenew() override {
        if (gamesLog)
            gamesLog->DataRenew();
    }
    void GamesLog_GamesLogMemo_AddBonusText(int nowAllStartGames, const QString& addText) override {
        if (gamesLog)
            gamesLog->GamesLogMemo_AddBonusText(nowAllStartGames, addText);
    }
    void GamesLog_DataReset_DataRowHide() override {
        if (gamesLog)
            gamesLog->DataReset_DataRowHide();
    }
    void GamesLog_ClearGridSelection() override {
        if (gamesLog)
            gamesLog->ClearRowSelection();
    }
    TGamesLogBonusAddTextSwitches GamesLog_BonusAddTextSwitches() const override {
        return gamesLog ? gamesLog->BonusAddText : TGamesLogBonusAddTextSwitches{};
    }

    void BonusLog_SetGridRenewFlag() override {
        if (bonusLog)
            bonusLog->SetGridRenewFlag();
    }
    void BonusLog_DataReset_DataRowHide() override {
        if (bonusLog)
            bonusLog->DataReset_DataRowHide();
    }
    void BonusLog_ClearGridSelection() override {
        if (bonusLog)
            bonusLog->ClearRowSelection();
    }
    void BonusLogSetting_GetMachineConfigCounterCaptionBonusType() override {
        if (bonusLogSetting)
            bonusLogSetting->GetMachineConfigCounterCaptionBonusType();
    }
    void BonusLogSetting_GetBonusLogCellColor() override {
        if (bonusLogSetting)
            bonusLogSetting->GetBonusLogCellColor();
    }
    void PayoutCount_PayoutCountAddData(int logDataIndex) override {
        if (payoutCount)
            payoutCount->PayoutCountAddData(logDataIndex);
    }
    void PayoutCount_IncCalcBaseGames(int logDataIndex, bool reCalc) override {
        if (payoutCount)
            payoutCount->IncCalcBaseGames(logDataIndex, reCalc);
    }
    void PayoutCount_PayoutCountReset() override {
        if (payoutCount)
            payoutCount->PayoutCountReset();
    }
    void CoinChart_CoinChartCopyFromMain() override {
        if (coinChart)
            coinChart->CoinChartCopyFromMain();
    }
    void CoinChart_SetMachinePayoutRatioValue(int index, float value) override {
        if (coinChart)
            coinChart->FPCoinChart1->SetMachinePayoutRatioValue(index, value);
    }
    void CoinChart_ChangeMachinePayoutRatioIndex(int index) override {
        if (coinChart)
            coinChart->FPCoinChart1->ChangeMachinePayoutRatioIndex(index);
    }
    void TextInfomation_SetNewValues(const TGamesValue& games, const TCoinsValue_New_d1& coins,
                                     const TCoinsContinuousTotalValue_New_d1& continuous,
                                     const TBonusValue& bonus) override {
        if (textInfomation)
            textInfomation->SetNewValues(games, coins, continuous, bonus);
    }
    void TextInfomation_SetNewValues_Coins_Realtime(const TCoinsValue_New_d1& coins,
                                                    const TCoinsContinuousTotalValue_New_d1& continuous) override {
        if (textInfomation)
            textInfomation->SetNewValues_Coins_Realtime(coins, continuous);
    }
    void TextInfomation_SetNewValues_Coins_Fixed(const TGamesLogData_New_d1& record,
                                                 const TCoinsContinuousTotalValue_New_d1& continuous) override {
        if (textInfomation)
            textInfomation->SetNewValues_Coins_Fixed(record, continuous);
    }
};

// What the main window's text information box and captions tell the text information window.
class TTextInfomationWindowLink : public ITextInfomationWindowLink {
public:
    TForm_TextInfomation* window = nullptr;

    void TextInfomationRowText(int row, const QString& text) override {
        if (window)
            window->SetBoxRowText(row, text);
    }
    void GetCounterCaptionText() override {
        if (window)
            window->GetCounterCaptionText();
    }
};

// What the engine tells the sub counters, the sound unit and the speech link.
class TExtrasLink : public IExtrasLink {
public:
    TForm_SubCounter* subCounter = nullptr;
    TForm_SoundUnit* soundUnit = nullptr;
    TForm_BouLink_Setting* bouLink = nullptr;

    TSubCounterPlaySEType SubCounter_CountUpTrigger_PayoutCount(int nowGamesIndex, int payoutStartIndex,
                                                                bool enabledFixGamesCount) override {
        return subCounter
                   ? subCounter->CountUpTrigger_PayoutCount(nowGamesIndex, payoutStartIndex, enabledFixGamesCount)
                   : scpseNone;
    }
    void SubCounter_GamesCountUp_AutoCount(TSubCounterPlaySEType otherFuncSEPlayFlag) override {
        if (subCounter)
            subCounter->GamesCountUp_AutoCount(otherFuncSEPlayFlag);
    }
    void BouLink_UpdateCoinCount_TotalCoinIn(int v) override {
        if (bouLink)
            bouLink->BouLink_UpdateCoinCount_TotalCoinIn(v);
    }
    void BouLink_GamesMessage(const TGamesValue& games) override {
        if (bouLink)
            bouLink->BouLink_GamesMessage(games);
    }
    void BouLink_UpdateCoinCount_HighestTotalCoin(int v) override {
        if (bouLink)
            bouLink->BouLink_UpdateCoinCount_HighestTotalCoin(v);
    }
    void BouLink_UpdateCoinCount_BestHoldingCoin(int v) override {
        if (bouLink)
            bouLink->BouLink_UpdateCoinCount_BestHoldingCoin(v);
    }
    void BouLink_UpdateCoinCount_NowContinuousCoin(int v) override {
        if (bouLink)
            bouLink->BouLink_UpdateCoinCount_NowContinuousCoin(v);
    }
    void BouLink_CountReset() override {
        if (bouLink)
            bouLink->BouLink_CountReset();
    }
    void BouLink_CountReset_OnlyNowContinuousCoinCount() override {
        if (bouLink)
            bouLink->BouLink_CountReset_OnlyNowContinuousCoinCount();
    }
    void BouLink_BonusStartMessage(int counterIdx) override {
        if (bouLink)
            bouLink->BouLink_BonusStartMessage(counterIdx);
    }
    void BouLink_BonusEndMessage(int counterIdx) override {
        if (bouLink)
            bouLink->BouLink_BonusEndMessage(counterIdx);
    }
    void SoundUnit_PlaySEBeep02() override {
        if (soundUnit)
            soundUnit->PlaySEData(SEPlayBeep02);
    }
};

// The start-up loading of the program settings, over the speech link's settings window.
class TBouLinkSettingLink : public IBouLinkSettingLink {
public:
    TForm_BouLink_Setting* window = nullptr;

    bool BouLinkSetting_LoadFromFile(const QString& LoadFileName) override {
        return window && window->BouLinkSetting_LoadFromFile(LoadFileName);
    }
    bool BouLinkEnabled() const override { return window && window->BouLinkEnabled(); }
    void Button_BouLink_LinkStartEndClick() override {
        if (window)
            window->Button_BouLink_LinkStartEndClick();
    }
};

// What the speech link's counter tags stand for: the main window's bonus counters and their
// captions as they show now.
class TBouLinkCounterTexts : public IBouLinkCounterTexts {
public:
    const TMainWindowEngineDisplay* display = nullptr;

    QString BonusCounterText(int index) const override {
        const TFPCounter* counter = display ? display->Counter(BonusValueCounter(index)) : nullptr;
        return counter ? counter->CounterTextValue() : QString();
    }
    QString BonusCounterCaption(int index) const override {
        return display ? display->CaptionText(
                             TCaptionLabelId(int(TCaptionLabelId::CaptionLabel_Bonus_Bonus1_Caption) + index))
                       : QString();
    }
};

// The main window's three items that mirror one sub counter.
class TSubCounterMainItems : public ISubCounterMainItems {
public:
    TFPCaptionLabel* caption = nullptr;
    TFPCounter* value = nullptr;
    TFPCounter* ratio = nullptr;

    void SetCaptionDefaultText(const QString& text) override { caption->SetDefaultText(cltbmNormal, text); }
    void SetCounterIntValue(int v) override { value->SetCounterIntValue(v); }
    void SetCounterAutoCountLook(bool running) override {
        value->SetCounterImageType(running ? citAlwaysON : citNormal);
    }
    void SetRatioCounterValue(float v) override { ratio->SetRatioCounterValue(v); }
};

// The main window's slump graph as the log settings windows copy its colours: its chip colour of
// each key, opaque black for keys without a colour of their own. Before the graph exists (and
// after it is gone) a new graph's colours are answered.
class TSlumpGraphColorLink : public ISlumpGraphColorSource {
public:
    const TFPSlumpGraph* graph = nullptr;
    TAlphaColor GetBonusTypeColor(TSlumpGraphTargetBonusType key) const override {
        if (key == sgtbtNormal_Normal || !TGamesLogCellColors::HasPair(key))
            return 0xFF000000u;
        if (graph)
            return TAlphaColor(graph->GetBonusTypeColor(key));
        return TGamesLogCellColors::DefaultBonusTypeColor(key).BGColor;
    }
};
