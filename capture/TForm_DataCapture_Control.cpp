// Capture start and stop from the menu, the driver probe, and the engine's one-second timers
// and the automatic-backup timer.

#include "capture/TForm_DataCapture.h"

#include "capture/CaptureDevices.h"
#include "capture/IAutoBackup.h"
#include "capture/ICaptureSettings.h"
#include "capture/IDeviceControl.h"
#include "capture/IHistoryWindows.h"
#include "capture/IUserPrompt.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"

namespace {
// The counters the blink timer steps, in this order.
constexpr TCounterId kBlinkingCounters[14] = {
    TCounterId::Counter_Games_AllStartGames,
    TCounterId::Counter_Games_TotalGames,
    TCounterId::Counter_Games_NowGames1st,
    TCounterId::Counter_Games_NowGames2nd,
    TCounterId::Counter_Coins_TotalCoin,
    TCounterId::Counter_Coins_PayoutRatio,
    TCounterId::Counter_Bonus_Bonus1_Value,
    TCounterId::Counter_Bonus_Bonus2_Value,
    TCounterId::Counter_Bonus_Bonus3_Value,
    TCounterId::Counter_Bonus_Bonus4_Value,
    TCounterId::Counter_Bonus_Bonus5_Value,
    TCounterId::Counter_Bonus_Bonus6_Value,
    TCounterId::Counter_Bonus_BonusChain_BestChainCount_Value,
    TCounterId::Counter_Bonus_BonusChain_NowChainCount_Value,
};
} // namespace

// Capture counts as running only when a device link exists and its read thread is working.
bool TForm_DataCapture::NowDataCaptureRunning() const {
    return m_links.device && m_links.device->isWorkingDataReadThread();
}

// Stores the probe result in FTD2XXDLL_isOK, which DataCapture_Start reads. A failed probe adds a
// status message and shows an error dialog whenever a prompt link exists.
bool TForm_DataCapture::FTD2XX_DLL_Check() {
    FTD2XXDLL_isOK = m_links.device && m_links.device->FtdiDriverUsable();
    if (!FTD2XXDLL_isOK && m_links.prompt) {
        const TDeviceMessage m = FtdiDriverUnusableMessage();
        // A serial capture that runs goes on: the indicator keeps saying so.
        if (!NowDataCaptureRunning())
            m_links.prompt->SetDataCaptureStatus(dcsError, QString());
        m_links.prompt->AddAppStatusMessage(m.statusText);
        m_links.prompt->ShowMsgDialog(mmdtError, m.caption, m.text);
    }
    return FTD2XXDLL_isOK;
}

// The games log is checked before the bonus log, so only the first full log is reported. Returning
// true refuses the start.
bool TForm_DataCapture::RefuseStartWhenLogFull() {
    TDeviceMessage m;
    if (GamesLogDataCount >= GamesLogDataCaptureLimitCount)
        m = GamesLogFullAtStartMessage();
    else if (BonusLogDataCount >= kBonusLogMaxRecords)
        m = BonusLogFullAtStartMessage();
    else
        return false;
    if (m_links.prompt) {
        m_links.prompt->AddAppStatusMessage(m.statusText);
        m_links.prompt->ShowMsgDialog(mmdtError, m.caption, m.text);
    }
    return true;
}

void TForm_DataCapture::DataCapture_Start() {
    // The limit is reset on every start, before the full-log check that compares against it.
    GamesLogDataCaptureLimitCount = kGamesLogCaptureLimit;
    if (RefuseStartWhenLogFull())
        return;
    // The result is not checked here. A failed probe leaves FTD2XXDLL_isOK false, which sends the
    // start below to the device select window.
    FTD2XX_DLL_Check();
    IDeviceControl* device = m_links.device;
    // A start while capture is already running does nothing.
    if (!device || NowDataCaptureRunning())
        return;
    const ICaptureSettings* settings = m_links.settings;
    const bool openListEveryTime = settings && settings->CaptureDeviceList_DeviceListOpenEveryTime();
    const bool useComPort = settings && settings->CaptureDeviceList_UseComPortDevice();
    // Capture starts straight away only with a usable driver, exactly one device, and settings
    // that ask for neither the list nor a COM port. A missing settings link counts as neither.
    if (FTD2XXDLL_isOK && device->GetCanUseDeviceCount() == 1 && !openListEveryTime && !useComPort)
        device->DataCapture_FT245_Start(device->workTargetDeviceSerialNumber());
    else
        device->ShowDeviceSelectWindow();
}

// Every stop ends a running capture, whatever the latest driver probe said: a probe that failed
// while an FT245RL captured must not leave its reader running.
void TForm_DataCapture::DataCapture_Stop() {
    if (!m_links.device)
        return;
    // Other device types have nothing to stop.
    switch (m_links.device->workTargetDataDeviceType()) {
    case dtFT245: m_links.device->DataCapture_FT245_Stop(); break;
    case dtComPort: m_links.device->DataCapture_ComPort_Stop(false); break;
    default: break;
    }
}

// Steps each counter in kBlinkingCounters, in table order.
void TForm_DataCapture::Timer_CounterBlinkTimer() {
    if (IEngineDisplay* display = m_links.display)
        for (TCounterId id : kBlinkingCounters)
            display->ExecuteCounterBlink(id);
}

void TForm_DataCapture::Timer_TextInfomationRenewTimer() {
    if (m_links.display)
        m_links.display->TextInfomation_ChangeItemsStatusRenew();
    if (IHistoryWindows* history = m_links.history) {
        history->TextInfomation_SetNewValues(NowGamesStatus, NowCoinsStatus, NowCoinsContinuousTotal, NowBonusStatus);
        history->TextInfomation_SetNewValues_Coins_Realtime(NowCoinsStatus, NowCoinsContinuousTotal);
        history->TextInfomation_SetNewValues_Coins_Fixed(GamesLogData[GamesLogDataCount], NowCoinsContinuousTotal);
    }
}

// Writes a backup only while capture runs with backup enabled, with no load or save in progress
// and processing not held. The device must be FT245 or COM port with a non-empty serial.
void TForm_DataCapture::Timer_AutoBackupTimer() {
    IAutoBackup* backup = m_links.backup;
    if (!backup || !m_links.device || backup->NowDataLoadSaveing() || isDataProcessingHeld())
        return;
    if (!m_links.settings || !m_links.settings->DataAutoBackupEnabled() || !NowDataCaptureRunning())
        return;
    const TDataDeviceType type = m_links.device->workTargetDataDeviceType();
    const QString id = m_links.device->workTargetDeviceSerialNumber();
    if ((type == dtFT245 || type == dtComPort) && !id.isEmpty())
        backup->WriteAutoBackup(id);
}
