/*
 * Declares the two adapters the program hands to the data-file manager and the archive code.
 * TProgramLoadReplay implements both the replay interface and the progress interface over four
 * public window pointers the program fills in. TDataFileWorkflowHost implements the workflow host
 * over a reference to the counting engine, its own copy of the archive links, an owned kept live
 * play and an optional processing hold. Its public window pointers are set after construction and
 * may be null, in which case the requests that need them do nothing.
 */
#pragma once

// The data-file manager's workflows over the real program: the counting engine, the archive
// writer and reader with the program's archive links, the kept live play, the layout, the memo
// window, the windows that show the play, the automatic backup, the message dialog and the
// status line.

#include "capture/TForm_DataCapture.h"
#include "playdata/IDataFileWorkflowHost.h"
#include "playdata/IPlayDataLoadReplay.h"
#include "playdata/IPlayDataProgress.h"
#include "playdata/TPlayDataArchiveLinks.h"

#include <memory>
#include <optional>

class ILayoutFileLink;
class TAutoBackup;
class TFPCoinChart;
class TForm_CoinChart;
class TForm_DataFileManager;
class TForm_PayoutCount;
class TForm_PlayMemo;
class TKeptLivePlay;
class TMainWindowEngineDisplay;

// What a load replays into the windows (the coin chart, the payout counts, the bonus-hit
// zones) and where its progress shows (the manager's overlay).
class TProgramLoadReplay : public IPlayDataLoadReplay, public IPlayDataProgress {
public:
    // Non-owning; the program sets each one after creating its window, and any left null makes its
    // forwards do nothing.
    TMainWindowEngineDisplay* display = nullptr;
    TFPCoinChart* mainCoinChart = nullptr;
    TForm_PayoutCount* payoutCount = nullptr;
    TForm_DataFileManager* manager = nullptr;

    void CoinChart_ChartCoinNowUpdating(bool UpdateStart) override;
    void CoinChart_SetCoinChartDataSkipCount(int NewValue) override;
    void CoinChart_ChartAddData(Word GamesMode, int GamesIndex, int TotalCoinIn, int TotalCoinOut) override;
    void PayoutCount_PayoutCountAddData(int LogDataIndex) override;
    void PayoutCount_IncCalcBaseGames(int LogDataIndex, bool ReCalc) override;
    void PayoutCount_ReCalcDataAll() override;
    void BonusHitDataReset() override;
    void BonusHitZoneNowGames(int NowGames1st) override;
    void ShowPoint(const QString& text) override;
};

class TDataFileWorkflowHost : public IDataFileWorkflowHost {
public:
    TDataFileWorkflowHost(TForm_DataCapture& engine, const TPlayDataArchiveLinks& archiveLinks);
    ~TDataFileWorkflowHost() override;

    // None of these is owned; the manager also carries the load and save overlays.
    TForm_DataFileManager* manager = nullptr;
    ILayoutFileLink* layoutFile = nullptr;
    TForm_PlayMemo* playMemo = nullptr;
    TForm_CoinChart* coinChart = nullptr;
    TAutoBackup* autoBackup = nullptr;

    // The unsaved-data flag is read and cleared directly on the engine's public field.
    bool UnsavedGamesDataLog() const override { return m_engine.UnsavedGamesDataLog; }
    void ClearUnsavedGamesDataLog() override { m_engine.UnsavedGamesDataLog = false; }
    bool DataReset(bool askedReset) override { return m_engine.DataReset(askedReset); }
    bool CheckMachineConfigFile(const QString& path) override;
    bool LoadDataCaptureMachineConfig(const QString& path) override;
    QString AdditionalLayoutFileName() const override;
    QString MachineInfoMemoFileName() const override;
    bool NowDataCaptureRunning() const override { return m_engine.NowDataCaptureRunning(); }
    int GamesLogDataCount() const override;
    void HoldDataProcessing() override;
    void ReleaseDataProcessing() override;

    int LoadDataLogFile(const QString& path, QString* why) override;
    int SaveDataLogFile(const QString& path, const QString& memo, QString* why) override;
    bool KeepLivePlay(QString* why) override;
    bool RestoreLivePlay() override;
    void DropKeptLivePlay() override;

    void LoadLayoutFromFile(const QString& path) override;
    void LoadMachineInfoMemo(const QString& path) override;
    void RefreshWindows() override;
    void SetShowPayoutLog(int gamesLogIndex) override;
    void GridRefresh() override;
    void StartDataCapture() override { m_engine.DataCapture_Start(); }
    void RefreshDataCaptureMenu() override;
    void VirtualBalanceReCalc() override;

    bool DataAutoBackupEnabled() const override;
    void WriteFreshAutoBackups() override;

    void ShowLoading(const QString& caption, const QString& point) override;
    void HideLoading() override;
    void ShowSaving() override;
    void HideSaving() override;
    void AddAppStatusMessage(const QString& message) override;
    int ShowMsgDialog(int type, const QString& caption, const QString& text) override;
    void ShowMsgDialogNoModal(int type, const QString& caption, const QString& text) override;
    void CloseMsgDialog() override;

private:
    // A reference, so the engine must outlive the host; the program destroys the host with the
    // manager, before the engine.
    TForm_DataCapture& m_engine;
    // A copy of the links given at construction; every reader and writer is built from it.
    TPlayDataArchiveLinks m_links;
    // Created in the constructor from the same links and owned here.
    std::unique_ptr<TKeptLivePlay> m_kept;
    // Engaged only between HoldDataProcessing and ReleaseDataProcessing.
    std::optional<TForm_DataCapture::TProcessingHold> m_hold;
};
