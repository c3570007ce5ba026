/*
 * Carries out the data-file workflows' requests and a load's replay calls over the program's
 * parts. TProgramLoadReplay forwards each replay call to the display, the main coin chart, the
 * payout-count window or the manager, and does nothing while that pointer is null.
 * TDataFileWorkflowHost answers through the engine it refers to, the program's free functions, a
 * reader or writer built per call from its stored archive links, and its owned kept live play.
 * Window requests go to pointers set after construction and are skipped when those are null.
 * HoldDataProcessing and ReleaseDataProcessing pair up around the engine hold kept in the host.
 */
#include "program/TDataFileWorkflowHost.h"

#include "capture/ICaptureSettings.h"
#include "capture/ICaptureTools.h"
#include "capture/IDeviceControl.h"
#include "capture/IEngineDisplay.h"
#include "capture/IHistoryWindows.h"
#include "capture/MachineConfigFile.h"
#include "core/AppStatusLine.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/ui/MessageDialog.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "historywindows/ui/TForm_CoinChart.h"
#include "historywindows/ui/TForm_PayoutCount.h"
#include "mainwindow/ui/ILayoutLinks.h"
#include "mainwindow/ui/TMainWindowEngineDisplay.h"
#include "playdata/TAutoBackup.h"
#include "playdata/TKeptLivePlay.h"
#include "playdata/TPlayDataArchiveReader.h"
#include "playdata/TPlayDataArchiveWriter.h"
#include "playdata/ui/TForm_DataFileManager.h"
#include "playdata/ui/TForm_PlayMemo.h"

#include <QFileInfo>

// ---- Load replay -------------------------------------------------------------------------------

void TProgramLoadReplay::CoinChart_ChartCoinNowUpdating(bool UpdateStart) {
    // Here and in the forwarders below, a call made while the target pointer is null is dropped,
    // so a replay can run before or after the windows are linked.
    if (display)
        display->CoinChart_ChartCoinNowUpdating(UpdateStart);
}

void TProgramLoadReplay::CoinChart_SetCoinChartDataSkipCount(int NewValue) {
    if (mainCoinChart)
        mainCoinChart->SetCoinChartDataSkipCount(NewValue);
}

void TProgramLoadReplay::CoinChart_ChartAddData(Word GamesMode, int GamesIndex, int TotalCoinIn, int TotalCoinOut) {
    if (display)
        display->CoinChart_ChartAddData(GamesMode, GamesIndex, TotalCoinIn, TotalCoinOut);
}

void TProgramLoadReplay::PayoutCount_PayoutCountAddData(int LogDataIndex) {
    if (payoutCount)
        payoutCount->PayoutCountAddData(LogDataIndex);
}

void TProgramLoadReplay::PayoutCount_IncCalcBaseGames(int LogDataIndex, bool ReCalc) {
    if (payoutCount)
        payoutCount->IncCalcBaseGames(LogDataIndex, ReCalc);
}

void TProgramLoadReplay::PayoutCount_ReCalcDataAll() {
    if (payoutCount)
        payoutCount->ReCalcDataAll();
}

void TProgramLoadReplay::BonusHitDataReset() {
    if (display)
        display->BonusHitDataReset();
}

void TProgramLoadReplay::BonusHitZoneNowGames(int NowGames1st) {
    if (display)
        display->BonusHitZoneNowGames(NowGames1st);
}

// The reader and writer tell their step; it shows on whichever overlay is up.
void TProgramLoadReplay::ShowPoint(const QString& text) {
    if (manager) {
        manager->SetLoadPoint(text);
        manager->SetSavePoint(text);
    }
}

// ---- Host ----------------------------------------------------------------------------------------

TDataFileWorkflowHost::TDataFileWorkflowHost(TForm_DataCapture& engine, const TPlayDataArchiveLinks& archiveLinks)
    : m_engine(engine), m_links(archiveLinks), m_kept(std::make_unique<TKeptLivePlay>(archiveLinks)) {}

// Defined here, where TKeptLivePlay is a complete type, so the unique_ptr can destroy it.
TDataFileWorkflowHost::~TDataFileWorkflowHost() = default;

// The leading :: reaches the free function of the same name; without it the call would recurse
// into this member. The same holds for the other one-line forwards below.
bool TDataFileWorkflowHost::CheckMachineConfigFile(const QString& path) { return ::CheckMachineConfigFile(path); }

bool TDataFileWorkflowHost::LoadDataCaptureMachineConfig(const QString& path) {
    return m_engine.LoadDataCaptureMachineConfig(path);
}

QString TDataFileWorkflowHost::AdditionalLayoutFileName() const {
    // Read from the engine's current model configuration on each call, never cached here.
    return m_engine.DataCaptureMachineConfig.AdditionalLoadFiles.LayoutFileName;
}

QString TDataFileWorkflowHost::MachineInfoMemoFileName() const {
    return m_engine.DataCaptureMachineConfig.AdditionalLoadFiles.MachineInfoMemoFileName;
}

int TDataFileWorkflowHost::GamesLogDataCount() const { return ::GamesLogDataCount; }

void TDataFileWorkflowHost::HoldDataProcessing() {
    // A hold already held is kept, so repeated calls do not stack. One ReleaseDataProcessing ends
    // it however many holds were asked for, by destroying the stored hold object.
    if (!m_hold)
        m_hold.emplace(m_engine.HoldDataProcessing());
}

void TDataFileWorkflowHost::ReleaseDataProcessing() { m_hold.reset(); }

int TDataFileWorkflowHost::LoadDataLogFile(const QString& path, QString* why) {
    // A fresh reader for each load, built from the links stored at construction. Its problems are
    // joined one per line into why, and the result code is returned unchanged whether or not why
    // is given.
    TPlayDataArchiveReader reader(m_links);
    const int result = reader.LoadDataLogFile(path);
    if (why)
        *why = reader.LastResult().problems.join(QLatin1Char('\n'));
    return result;
}

int TDataFileWorkflowHost::SaveDataLogFile(const QString& path, const QString& memo, QString* why) {
    // Likewise a fresh writer for each save; why receives the writer's last error text.
    TPlayDataArchiveWriter writer(m_links);
    const int result = writer.SaveDataLogFile(path, memo);
    if (why)
        *why = writer.LastError();
    return result;
}

bool TDataFileWorkflowHost::KeepLivePlay(QString* why) { return m_kept->Keep(why); }

bool TDataFileWorkflowHost::RestoreLivePlay() { return m_kept->Restore(); }

void TDataFileWorkflowHost::DropKeptLivePlay() { m_kept->Drop(); }

void TDataFileWorkflowHost::LoadLayoutFromFile(const QString& path) {
    // A layout that cannot be read leaves the one on the screen; the status line says why.
    if (!layoutFile)
        return;
    // The result tests as a bool for success; on failure its reason is shown in brackets after the
    // file name.
    const TLayoutFileResult result = layoutFile->LoadLayoutFromFile(path);
    if (result)
        AddAppStatusMessage(QStringLiteral("レイアウトファイル読み込み : ") + QFileInfo(path).fileName());
    else
        AddAppStatusMessage(QStringLiteral("レイアウトファイルを読み込めませんでした : ") + QFileInfo(path).fileName() +
                            QStringLiteral("（") + result.reason + QStringLiteral("）"));
}

void TDataFileWorkflowHost::LoadMachineInfoMemo(const QString& path) {
    // The path is ignored: the memo is loaded by the model's stored memo name instead.
    Q_UNUSED(path);
    // The memo window resolves the model's stored name inside PlayMemo\ itself (the workflow
    // has checked that the same file is there).
    if (playMemo)
        playMemo->Texts().LoadMachineInfoMemoFromModel(MachineInfoMemoFileName());
}

// The loaded live records go to every window that keeps its own copy of them: the games log
// (its rows and status panel follow its copy of the counts), the text information box (its
// totals and coin difference) and the text information window; a redraw alone would show the
// counts of the reset.
void TDataFileWorkflowHost::RefreshWindows() {
    // The links are fetched on every call, so a history window missing from the engine's links is
    // skipped.
    IHistoryWindows* history = m_engine.links().history;
    if (history) {
        history->GamesLog_SetNowGamesStatus(NowGamesStatus, NowCoinsStatus, NowBonusStatus, true);
        // The engine sets the bonus state only while capture runs.
        history->GamesLog_SetNowBonusStatus(NowBonusFlag);
    }
    if (IEngineDisplay* display = m_engine.links().display)
        display->TextInfomation_SetNewValues(NowGamesStatus, NowCoinsStatus, NowCoinsContinuousTotal, NowBonusStatus);
    if (history) {
        history->TextInfomation_SetNewValues(NowGamesStatus, NowCoinsStatus, NowCoinsContinuousTotal, NowBonusStatus);
        history->TextInfomation_SetNewValues_Coins_Realtime(NowCoinsStatus, NowCoinsContinuousTotal);
        history->TextInfomation_SetNewValues_Coins_Fixed(GamesLogData[::GamesLogDataCount], NowCoinsContinuousTotal);
    }
    // After the windows receive the values, the engine renews its counters. The bonus log is only
    // flagged for a grid renewal rather than rebuilt here.
    m_engine.CounterValueAllRenew();
    if (history)
        history->BonusLog_SetGridRenewFlag();
    // The coin chart window is brought in line with the main window's chart only when it exists.
    if (coinChart)
        coinChart->CoinChartCopyFromMain();
}

void TDataFileWorkflowHost::SetShowPayoutLog(int gamesLogIndex) {
    if (ICaptureTools* tools = m_engine.links().tools)
        tools->PinMonitor_SetShowPayoutLog(gamesLogIndex);
}

void TDataFileWorkflowHost::GridRefresh() {
    if (IHistoryWindows* history = m_engine.links().history) {
        // Both grids drop their selection before the games log renews its data.
        history->GamesLog_ClearGridSelection();
        history->BonusLog_ClearGridSelection();
        history->GamesLog_DataRenew();
    }
}

void TDataFileWorkflowHost::RefreshDataCaptureMenu() { ::RefreshDataCaptureMenu(); }

void TDataFileWorkflowHost::VirtualBalanceReCalc() {
    if (ICaptureTools* tools = m_engine.links().tools)
        tools->VirtualBalanceReCalc();
}

bool TDataFileWorkflowHost::DataAutoBackupEnabled() const {
    const ICaptureSettings* settings = m_engine.links().settings;
    // False when no settings link is set, as well as when the setting says no.
    return settings && settings->DataAutoBackupEnabled();
}

void TDataFileWorkflowHost::WriteFreshAutoBackups() {
    IDeviceControl* device = m_engine.links().device;
    // Without the backup object or a device there is no serial number to key the backups on, so
    // nothing is written.
    if (!autoBackup || !device)
        return;
    const QString id = device->workTargetDeviceSerialNumber();
    // Slots 0 and 1 are each cleared first and then given one full backup of the play now loaded,
    // keyed by the device's serial number.
    for (int slot : {0, 1}) {
        autoBackup->ClearAutoBackupFolder(id, slot);
        autoBackup->WriteAutoBackupFull(id, slot);
    }
}

void TDataFileWorkflowHost::ShowLoading(const QString& caption, const QString& point) {
    // The overlays show only once the manager is linked; without it these four calls do nothing.
    if (manager)
        manager->ShowLoading(caption, point);
}

void TDataFileWorkflowHost::HideLoading() {
    if (manager)
        manager->HideLoading();
}

void TDataFileWorkflowHost::ShowSaving() {
    if (manager)
        manager->ShowSaving();
}

void TDataFileWorkflowHost::HideSaving() {
    if (manager)
        manager->HideSaving();
}

void TDataFileWorkflowHost::AddAppStatusMessage(const QString& message) { ::AddAppStatusMessage(message); }

int TDataFileWorkflowHost::ShowMsgDialog(int type, const QString& caption, const QString& text) {
    return ::ShowMsgDialog(type, caption, text);
}

void TDataFileWorkflowHost::ShowMsgDialogNoModal(int type, const QString& caption, const QString& text) {
    ::ShowMsgDialogNoModal(type, caption, text);
}

void TDataFileWorkflowHost::CloseMsgDialog() { ::CloseMsgDialog(); }
