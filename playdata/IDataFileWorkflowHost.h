#pragma once

// What the data-file manager's workflows work with: the counting engine, the archive writer and
// reader, the windows that show the play, the automatic backup and the manager window's own
// overlays and dialogs. The program implements it over the real ones; tests use a recording fake.

#include <QString>

class IDataFileWorkflowHost {
public:
    virtual ~IDataFileWorkflowHost() = default;

    // ---- Counting engine ----
    virtual bool UnsavedGamesDataLog() const = 0;
    virtual void ClearUnsavedGamesDataLog() = 0;
    // With askedReset the user is asked first; false when they decline.
    virtual bool DataReset(bool askedReset) = 0;
    virtual bool CheckMachineConfigFile(const QString& path) = 0;
    virtual bool LoadDataCaptureMachineConfig(const QString& path) = 0;
    // The model's additional files, relative to Layout\ and PlayMemo\ (empty: none).
    virtual QString AdditionalLayoutFileName() const = 0;
    virtual QString MachineInfoMemoFileName() const = 0;
    virtual bool NowDataCaptureRunning() const = 0;
    virtual int GamesLogDataCount() const = 0;
    // Nothing is counted while held; samples wait in the buffer and are counted at the release.
    virtual void HoldDataProcessing() = 0;
    virtual void ReleaseDataProcessing() = 0;

    // ---- Archive ----
    // 4: every essential part read; 5: not (problems named in *why).
    virtual int LoadDataLogFile(const QString& path, QString* why) = 0;
    // 0: failed, the previous file kept (*why says why); 1: the user kept the existing file; 4: saved.
    virtual int SaveDataLogFile(const QString& path, const QString& memo, QString* why) = 0;
    // Sets the live play (logs, counters, model in use) aside before a load replaces it, and puts
    // it back when the load fails, so a failed load loses nothing. Keep returns false (with *why)
    // when the play could not be set aside.
    virtual bool KeepLivePlay(QString* why) = 0;
    virtual bool RestoreLivePlay() = 0;
    virtual void DropKeptLivePlay() = 0;

    // ---- Windows ----
    virtual void LoadLayoutFromFile(const QString& path) = 0;
    virtual void LoadMachineInfoMemo(const QString& path) = 0;
    // The games log, text information, counters, bonus log and coin chart take the new values.
    virtual void RefreshWindows() = 0;
    virtual void SetShowPayoutLog(int gamesLogIndex) = 0;
    // Clears the selected rows of the games and bonus logs and redraws them.
    virtual void GridRefresh() = 0;
    virtual void StartDataCapture() = 0;
    virtual void RefreshDataCaptureMenu() = 0;
    virtual void VirtualBalanceReCalc() = 0;

    // ---- Automatic backup ----
    virtual bool DataAutoBackupEnabled() const = 0;
    // Empties both backup slots of the capture device and writes a full backup into each.
    virtual void WriteFreshAutoBackups() = 0;

    // ---- The manager window ----
    virtual void ShowLoading(const QString& caption, const QString& point) = 0;
    virtual void HideLoading() = 0;
    virtual void ShowSaving() = 0;
    virtual void HideSaving() = 0;
    virtual void AddAppStatusMessage(const QString& message) = 0;
    virtual int ShowMsgDialog(int type, const QString& caption, const QString& text) = 0;
    virtual void ShowMsgDialogNoModal(int type, const QString& caption, const QString& text) = 0;
    virtual void CloseMsgDialog() = 0;
};
