// The data-file manager's workflows over a recording host: what each asks of the engine and the
// windows, in which order, what it says, and that a failure at any point leaves the live play as
// it was with the load/save flag and the processing hold released.
#include "core/AppPaths.h"
#include "core/SharedTypes.h"
#include "playdata/DataFileManagerRules.h"
#include "playdata/DataLogSaveHistory.h"
#include "playdata/IDataFileWorkflowHost.h"
#include "playdata/TDataFileWorkflows.h"
#include "tests/support/TTempAppPath.h"

#include <QTest>

namespace {

// The host stands in for the engine and the windows. Every action it is asked to do is appended to
// calls, and every answer comes from a public field each test sets beforehand. holds counts Hold
// and Release calls, so a balanced workflow leaves it at 0. m_owner lets the host read the
// workflow's load/save flag at the exact moment a load, save or backup happens.
class TRecordingWorkflowHost : public IDataFileWorkflowHost {
public:
    explicit TRecordingWorkflowHost(const TDataFileWorkflows* owner = nullptr) : m_owner(owner) {}
    // The workflows object is built after the host and takes it by reference, so the owner can
    // only be attached afterwards.
    void setOwner(const TDataFileWorkflows* owner) { m_owner = owner; }

    // Action log in call order. steps() filters it for the order checks.
    QStringList calls;
    QStringList status;
    QStringList dialogs; // "type|caption|text"
    bool unsaved = false;
    // Consulted only when DataReset is asked to confirm. An unasked reset always succeeds.
    bool resetAnswer = true;
    bool modelValid = true;
    bool modelLoads = true;
    // The tests treat 4 as success. Save writes the archive only on that value, and other values
    // drive the failure and kept-file cases.
    int loadResult = 4;
    int saveResult = 4;
    QString saveWhy;
    bool keepWorks = true;
    bool captureRunning = false;
    bool backupEnabled = false;
    // A successful load is expected to call SetShowPayoutLog(320), one less than this count.
    int gamesLogCount = 321;
    // Returned only for warning-type modal dialogs. Every other modal dialog answers mrOk.
    int questionAnswer = mrYes;
    QString layoutName, memoName;
    int holds = 0;
    // flagSeenAtBackup starts true, so reading false after a run shows that the backup really ran,
    // and that it ran with the flag cleared.
    bool flagSeenAtLoad = false, flagSeenAtBackup = true, heldAtLoad = false;

    bool UnsavedGamesDataLog() const override { return unsaved; }
    void ClearUnsavedGamesDataLog() override { calls << "ClearUnsaved"; }
    // The argument is recorded as 0 or 1, which is what the expected step lists spell out.
    bool DataReset(bool asked) override {
        calls << QStringLiteral("DataReset(%1)").arg(asked);
        return !asked || resetAnswer;
    }
    bool CheckMachineConfigFile(const QString& path) override {
        calls << "Check:" + QFileInfo(path).fileName();
        return modelValid;
    }
    bool LoadDataCaptureMachineConfig(const QString& path) override {
        calls << "LoadModel:" + QFileInfo(path).fileName();
        return modelLoads;
    }
    QString AdditionalLayoutFileName() const override { return layoutName; }
    QString MachineInfoMemoFileName() const override { return memoName; }
    bool NowDataCaptureRunning() const override { return captureRunning; }
    int GamesLogDataCount() const override { return gamesLogCount; }
    void HoldDataProcessing() override { ++holds; }
    void ReleaseDataProcessing() override { --holds; }
    // Snapshots whether the workflow's flag is raised and processing is held at the moment of the
    // load.
    int LoadDataLogFile(const QString& path, QString*) override {
        calls << "LoadData:" + QFileInfo(path).fileName();
        flagSeenAtLoad = m_owner && m_owner->NowDataLoadSaveing();
        heldAtLoad = holds > 0;
        return loadResult;
    }
    // Logs the target path relative to the app folder, plus the memo. The flag snapshot reuses
    // flagSeenAtLoad. why is written unconditionally, so the caller must pass a valid pointer.
    int SaveDataLogFile(const QString& path, const QString& memo, QString* why) override {
        calls << "Save:" + path.mid(AppPath().size()) + "|" + memo;
        flagSeenAtLoad = m_owner && m_owner->NowDataLoadSaveing();
        // The archive is written only on success, so the history state check after a save finds a
        // real file.
        if (saveResult == 4)
            TTempAppPathWrite(path);
        *why = saveWhy;
        return saveResult;
    }
    // On failure, the reason text is expected to reach the dialog shown to the user.
    bool KeepLivePlay(QString* why) override {
        calls << "Keep";
        if (!keepWorks)
            *why = QStringLiteral("ディスクがいっぱいです");
        return keepWorks;
    }
    bool RestoreLivePlay() override {
        calls << "Restore";
        return true;
    }
    void DropKeptLivePlay() override { calls << "Drop"; }
    void LoadLayoutFromFile(const QString& path) override { calls << "Layout:" + QFileInfo(path).fileName(); }
    void LoadMachineInfoMemo(const QString& path) override { calls << "Memo:" + QFileInfo(path).fileName(); }
    void RefreshWindows() override { calls << "Refresh"; }
    void SetShowPayoutLog(int index) override { calls << QStringLiteral("PayoutLog(%1)").arg(index); }
    void GridRefresh() override { calls << "Grid"; }
    // Flipping captureRunning lets later steps see capture as running once the workflow starts it.
    void StartDataCapture() override {
        calls << "StartCapture";
        captureRunning = true;
    }
    void RefreshDataCaptureMenu() override { calls << "Menu"; }
    void VirtualBalanceReCalc() override { calls << "Balance"; }
    bool DataAutoBackupEnabled() const override { return backupEnabled; }
    // Records the flag as it stands when backups are written.
    void WriteFreshAutoBackups() override {
        calls << "Backups";
        flagSeenAtBackup = m_owner && m_owner->NowDataLoadSaveing();
    }
    void ShowLoading(const QString& caption, const QString&) override { calls << "Show:" + caption; }
    void HideLoading() override {}
    void ShowSaving() override {}
    void HideSaving() override {}
    void AddAppStatusMessage(const QString& message) override { status << message; }
    // Modal dialogs are logged as "type|caption|text". Only warning dialogs return the scripted
    // answer, so a question can be declined.
    int ShowMsgDialog(int type, const QString& caption, const QString& text) override {
        dialogs << QStringLiteral("%1|%2|%3").arg(type).arg(caption, text);
        return type == mmdtWarning ? questionAnswer : mrOk;
    }
    // The "nomodal" prefix lets tests tell non-blocking notices from modal dialogs.
    void ShowMsgDialogNoModal(int type, const QString& caption, const QString& text) override {
        dialogs << QStringLiteral("nomodal %1|%2|%3").arg(type).arg(caption, text);
    }
    void CloseMsgDialog() override { calls << "CloseNotice"; }

    // Steps of interest only: what was loaded, reset, kept or put back.
    QStringList steps() const {
        QStringList out;
        for (const QString& c : calls)
            if (!c.startsWith("Show:") && c != "Grid" && c != "Menu" && c != "Balance")
                out << c;
        return out;
    }

private:
    // Creates any missing folders first, so a save into a new sub-folder still produces the file.
    static void TTempAppPathWrite(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write("PK");
    }
    // May be null. The snapshots above then read the flag as false.
    const TDataFileWorkflows* m_owner;
};

// Members are built in declaration order. The temporary app folder exists before AppPath() is used
// in the flows initialiser, and the host exists before flows binds to it. The constructor puts one
// model, one archive, a layout and a memo under their expected folders.
struct TRig {
    TTempAppPath app;
    TRecordingWorkflowHost host;
    TDataFileWorkflows flows;
    // Passes the app root, the settings file and the save-history file.
    TRig()
        : flows(host, {AppPath(), AppPath() + "AppSetting/DataLogFileManager.Setting",
                       AppPath() + "AppSetting/DataLogSaveHistory.Data"}) {
        host.setOwner(&flows);
        app.writeFile("MachineConfig/Maker/A.rwktmc", "model");
        app.writeFile("GamesLog/day1/play.qxjpz", "PK");
        app.writeFile("Layout/A.layout", "layout");
        app.writeFile("PlayMemo/A.txt", "memo");
    }
};

// Names are relative to the app folder and separated by backslashes, the form the workflows
// receive.
const QString kModel = QStringLiteral("MachineConfig\\Maker\\A.rwktmc");
const QString kData = QStringLiteral("GamesLog\\day1\\play.qxjpz");

// Lets data-driven tests run the same checks through each of the four loading entry points.
enum class TFlow { Resume, ModelAndData, DataOnly, History };

TWorkflowOutcome Run(TRig& rig, TFlow flow, const QString& model, const QString& data, bool start = false) {
    switch (flow) {
    case TFlow::Resume: return rig.flows.ResumeLastSave(model, data, start);
    case TFlow::ModelAndData: return rig.flows.LoadModelAndData(model, data, start);
    case TFlow::DataOnly: return rig.flows.LoadDataOnly(data, start);
    case TFlow::History: return rig.flows.LoadFromSaveHistory(model, data, start);
    }
    // Reached only for a value outside the enum.
    return TWorkflowOutcome::Failed;
}

} // namespace

// Needed so TFlow can be a QTest data column.
Q_DECLARE_METATYPE(TFlow)

class TestDataFileWorkflows : public QObject {
    Q_OBJECT
private slots:
    // The expected order is: check the model, set the live play aside, reset, load model, layout,
    // memo and data, drop the kept play, refresh. The reset is unasked because nothing is unsaved.
    // Drop comes only after the data load succeeds. The flag and the hold are up during the load
    // and both are released afterwards.
    void aLoadReplacesThePlayInOrder() {
        TRig rig;
        rig.host.layoutName = "A.layout";
        rig.host.memoName = "A.txt";
        QCOMPARE(rig.flows.LoadModelAndData(kModel, kData, false), TWorkflowOutcome::Done);
        QCOMPARE(rig.host.steps(),
                 QStringList({"Check:A.rwktmc", "Keep", "DataReset(0)", "LoadModel:A.rwktmc", "Layout:A.layout",
                              "Memo:A.txt", "LoadData:play.qxjpz", "Drop", "Refresh", "PayoutLog(320)"}));
        QVERIFY(rig.host.flagSeenAtLoad);
        QVERIFY(rig.host.heldAtLoad);
        QVERIFY(!rig.flows.NowDataLoadSaveing());
        QCOMPARE(rig.host.holds, 0);
        QCOMPARE(rig.flows.LastUseMachineConfigFile(), kModel);
        QCOMPARE(rig.flows.LastLoadGamesLogFile(), kData);
        QCOMPARE(rig.host.status, QStringList({"機種定義ファイル読み込み。 FILE: A.rwktmc",
                                               "データログファイル読み込み。 FILE: play.qxjpz"}));
        QCOMPARE(rig.host.dialogs,
                 QStringList({"1|データログファイル読み込み成功|機種定義ファイルとデータログファイルを読み込みました。"
                              "\r\n\r\n機種定義：MachineConfig\\Maker\\A.rwktmc\r\nデータログ：GamesLog\\day1\\play."
                              "qxjpz\r\n\r\nメニューからデータ取得を手動で開始してください。"}));
    }

    // Resume asks its question before doing anything else. Its status lines use a different
    // wording and give the full relative paths.
    void theResumeHoldsTheBackupOffToo() {
        TRig rig;
        QCOMPARE(rig.flows.ResumeLastSave(kModel, kData, false), TWorkflowOutcome::Done);
        QVERIFY(rig.host.flagSeenAtLoad);
        QCOMPARE(rig.host.dialogs.first(), QString("3|プレイ再開|前回保存したデータログからプレイ再開しますか？"));
        QCOMPARE(rig.host.status, QStringList({"機種定義ファイル読み込み。FILE: MachineConfig\\Maker\\A.rwktmc",
                                               "データログファイル読み込み成功。FILE:GamesLog\\day1\\play.qxjpz"}));
    }

    // A "No" to the resume question returns Declined before any host step runs.
    void aResumeNotWantedChangesNothing() {
        TRig rig;
        rig.host.questionAnswer = mrNo;
        QCOMPARE(rig.flows.ResumeLastSave(kModel, kData, false), TWorkflowOutcome::Declined);
        QVERIFY(rig.host.steps().isEmpty());
    }

    // The same failed load is run through all four flows. Direct loads report a corrupt archive,
    // while resume and history report an incorrect file.
    void aBrokenArchivePutsThePreviousPlayBack_data() {
        QTest::addColumn<TFlow>("flow");
        QTest::addColumn<QString>("dialog");
        const QString corrupt = "2|データログファイル読み込み失敗|対応していない形式のデータログファイルか\r\n"
                                "データログファイルが破損しています。";
        const QString wrong = "2|ファイル読み込み失敗|データログファイルが正しくありません。";
        QTest::newRow("model and data") << TFlow::ModelAndData << corrupt;
        QTest::newRow("data only") << TFlow::DataOnly << corrupt;
        QTest::newRow("resume") << TFlow::Resume << wrong;
        QTest::newRow("history") << TFlow::History << wrong;
    }
    // Load result 5 fails the load while capture and backups are on. The kept play must be
    // restored after the load attempt and never dropped, and no backups are written. The flag and
    // hold are released. The last-file records stay empty.
    void aBrokenArchivePutsThePreviousPlayBack() {
        QFETCH(TFlow, flow);
        QFETCH(QString, dialog);
        TRig rig;
        rig.host.loadResult = 5;
        rig.host.backupEnabled = rig.host.captureRunning = true;
        QCOMPARE(Run(rig, flow, kModel, kData), TWorkflowOutcome::Failed);
        const QStringList steps = rig.host.steps();
        QVERIFY(steps.contains("Restore"));
        QVERIFY(steps.indexOf("Restore") > steps.indexOf("LoadData:play.qxjpz"));
        QVERIFY(!steps.contains("Drop"));
        QVERIFY(!steps.contains("Backups"));
        QCOMPARE(rig.host.dialogs.last(), dialog);
        QCOMPARE(rig.host.status.last(), QString("データログファイル読み込み失敗"));
        QVERIFY(!rig.flows.NowDataLoadSaveing());
        QCOMPARE(rig.host.holds, 0);
        QVERIFY(rig.flows.LastUseMachineConfigFile().isEmpty());
        QVERIFY(rig.flows.LastLoadGamesLogFile().isEmpty());
    }

    // Each row fails during or before the model check, so no reset, keep or load may appear. The
    // status text's spacing and file naming differ per row and are pinned exactly. A data path
    // climbing out of GamesLog to a real file is reported as not found.
    void missingFilesAreFoundBeforeAnythingIsReset_data() {
        QTest::addColumn<TFlow>("flow");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("dialog");
        const QString gone = "MachineConfig\\Maker\\Gone.rwktmc";
        QTest::newRow("model missing") << TFlow::ModelAndData << gone << kData << true
                                       << "機種定義ファイル読み込み失敗。FILE: Gone.rwktmc"
                                       << "2|機種定義ファイル読み込み失敗|機種定義ファイルが見つかりません。";
        QTest::newRow("model invalid") << TFlow::ModelAndData << kModel << kData << false
                                       << "機種定義ファイル読み込み失敗。FILE:A.rwktmc"
                                       << "2|機種定義ファイル読み込み失敗|機種定義ファイルが正しくありません。";
        QTest::newRow("resume model invalid") << TFlow::Resume << kModel << kData << false << "機種定義読み込み失敗"
                                              << "2|機種定義ファイルエラー|機種定義ファイルが正しくありません。";
        QTest::newRow("archive missing") << TFlow::DataOnly << QString() << "GamesLog\\none.qxjpz" << true
                                         << "データログファイル読み込み失敗。FILE: none.qxjpz"
                                         << "2|データログファイル読み込み失敗|データログファイルが見つかりません。";
        QTest::newRow("archive outside its folder")
            << TFlow::History << kModel << "GamesLog\\..\\MachineConfig\\Maker\\A.rwktmc" << true
            << "データログファイル読み込み失敗。FILE: A.rwktmc"
            << "2|データログファイル読み込み失敗|データログファイルが見つかりません。";
    }
    void missingFilesAreFoundBeforeAnythingIsReset() {
        QFETCH(TFlow, flow);
        QFETCH(QString, model);
        QFETCH(QString, data);
        QFETCH(bool, valid);
        QFETCH(QString, status);
        QFETCH(QString, dialog);
        TRig rig;
        rig.host.modelValid = valid;
        QCOMPARE(Run(rig, flow, model, data), TWorkflowOutcome::Failed);
        for (const QString& step : rig.host.steps())
            QVERIFY2(step.startsWith("Check:"), qPrintable(step));
        QCOMPARE(rig.host.status, QStringList({status}));
        QCOMPARE(rig.host.dialogs.last(), dialog);
        QVERIFY(!rig.flows.NowDataLoadSaveing());
    }

    // Unsaved data makes the reset ask. A refusal drops the kept play, shows no dialog and returns
    // Declined.
    void aDeclinedResetEndsQuietly() {
        TRig rig;
        rig.host.unsaved = true;
        rig.host.resetAnswer = false;
        QCOMPARE(rig.flows.LoadModelAndData(kModel, kData, true), TWorkflowOutcome::Declined);
        QCOMPARE(rig.host.steps(), QStringList({"Check:A.rwktmc", "Keep", "DataReset(1)", "Drop"}));
        QVERIFY(rig.host.dialogs.isEmpty());
        QVERIFY(!rig.flows.NowDataLoadSaveing());
        QCOMPARE(rig.host.holds, 0);
    }

    // If the live play cannot be set aside, nothing else runs, and the host's reason appears in
    // the dialog.
    void aPlayThatCannotBeSetAsideIsNotReplaced() {
        TRig rig;
        rig.host.keepWorks = false;
        QCOMPARE(rig.flows.LoadDataOnly(kData, false), TWorkflowOutcome::Failed);
        QCOMPARE(rig.host.steps(), QStringList({"Keep"}));
        QVERIFY(rig.host.dialogs.last().contains("ディスクがいっぱいです"));
        QVERIFY(!rig.flows.NowDataLoadSaveing());
    }

    // The start switch starts capture before the loading notice closes. The notice is then
    // replaced by a non-modal success message.
    void theStartSwitchStartsCaptureAfterTheFlagIsCleared() {
        TRig rig;
        rig.host.backupEnabled = true;
        QCOMPARE(rig.flows.LoadDataOnly(kData, true), TWorkflowOutcome::Done);
        const QStringList calls = rig.host.calls;
        QVERIFY(calls.indexOf("StartCapture") < calls.indexOf("CloseNotice"));
        // Capture was stopped while loading: no backup of a play that is not being captured.
        QVERIFY(!calls.contains("Backups"));
        QVERIFY(rig.host.dialogs.last().startsWith("nomodal 1|データログファイル読み込み成功|"));
        QVERIFY(rig.host.dialogs.last().endsWith("データ取得を開始します。"));
    }

    // With capture running and backups enabled, fresh backups are written only after the flag is
    // cleared. Capture is not started again because start is false.
    void aLoadWhileCapturingWritesFreshBackupsWithTheFlagCleared() {
        TRig rig;
        rig.host.backupEnabled = rig.host.captureRunning = true;
        QCOMPARE(rig.flows.LoadFromSaveHistory(kModel, kData, false), TWorkflowOutcome::Done);
        QVERIFY(rig.host.calls.contains("Backups"));
        QVERIFY(!rig.host.flagSeenAtBackup);
        QVERIFY(!rig.host.calls.contains("StartCapture"));
        QVERIFY(rig.host.dialogs.last().startsWith("nomodal 1|ファイル読み込み成功|"));
    }

    // A new play loads only the model. No Layout step appears even though a layout name is set,
    // and no data file is recorded.
    void aNewPlayLoadsTheModelOnly() {
        TRig rig;
        rig.host.layoutName = "Missing.layout";
        QCOMPARE(rig.flows.NewPlay(kModel, false), TWorkflowOutcome::Done);
        QCOMPARE(rig.host.steps(),
                 QStringList({"Check:A.rwktmc", "Keep", "DataReset(0)", "LoadModel:A.rwktmc", "Drop"}));
        QCOMPARE(rig.host.dialogs.last(),
                 QString("1|機種定義ファイル読み込み成功|機種定義ファイルを読み込みました。\r\n"
                         "メニューからデータ取得を手動で開始してください。"));
        QCOMPARE(rig.flows.LastUseMachineConfigFile(), kModel);
        QVERIFY(rig.flows.LastLoadGamesLogFile().isEmpty());
    }

    // When the model load fails after the reset, the kept play is restored.
    void aModelThatWillNotLoadPutsThePlayBack() {
        TRig rig;
        rig.host.modelLoads = false;
        QCOMPARE(rig.flows.NewPlay(kModel, false), TWorkflowOutcome::Failed);
        QVERIFY(rig.host.steps().contains("Restore"));
        QCOMPARE(rig.host.dialogs.last(),
                 QString("2|機種定義ファイル読み込み失敗|機種定義ファイルが正しくありません。"));
    }

    // Changing the model skips set-aside, reset and data load, and leaves processing unheld.
    void aModelChangeKeepsThePlay() {
        TRig rig;
        QCOMPARE(rig.flows.ChangeModel(kModel), TWorkflowOutcome::Done);
        QCOMPARE(rig.host.steps(), QStringList({"Check:A.rwktmc", "LoadModel:A.rwktmc"}));
        QCOMPARE(rig.host.status.last(), QString("機種定義ファイル変更。FILE:A.rwktmc"));
        QCOMPARE(rig.host.dialogs.last(),
                 QString("1|データ取得用機種定義変更|データ取得用機種定義ファイルを変更しました。"));
        QCOMPARE(rig.flows.LastUseMachineConfigFile(), kModel);
        QCOMPARE(rig.host.holds, 0);
    }

    // The folder and the trimmed name get the archive extension, and the memo is trimmed too. The
    // flag is up while saving. A successful save clears the unsaved mark and records the file as
    // last loaded, in the settings file and at the top of the history. The history entry checks to
    // 0x702 because the host wrote the archive.
    void aSaveRecordsTheFileAndTheHistory() {
        TRig rig;
        QCOMPARE(rig.flows.NewPlay(kModel, false), TWorkflowOutcome::Done);
        QCOMPARE(rig.flows.Save("GamesLog\\day1\\", "  evening ", " memo "), TWorkflowOutcome::Done);
        QVERIFY(rig.host.calls.contains("Save:GamesLog/day1/evening.qxjpz|memo"));
        QVERIFY(rig.host.flagSeenAtLoad);
        QVERIFY(!rig.flows.NowDataLoadSaveing());
        QVERIFY(rig.host.calls.contains("ClearUnsaved"));
        QCOMPARE(rig.flows.LastLoadGamesLogFile(), QString("GamesLog\\day1\\evening.qxjpz"));
        const DataFileManagerRules::TLastSaveFile last =
            DataFileManagerRules::ReadLastSaveFile(AppPath() + "AppSetting/DataLogFileManager.Setting");
        QCOMPARE(last.MachineConfigFile, kModel);
        QCOMPARE(last.DataLogFile, QString("GamesLog\\day1\\evening.qxjpz"));
        QVERIFY(DataFileManagerRules::CanResume(last));
        DataLogSaveHistoryFile::TEntries history;
        QVERIFY(DataLogSaveHistoryFile::Load(AppPath() + "AppSetting/DataLogSaveHistory.Data", history));
        DataLogSaveHistoryFile::CheckStates(history);
        QCOMPARE(history[0].SaveLogFileName, QString("GamesLog\\day1\\evening.qxjpz"));
        QCOMPARE(history[0].SaveLogFileCheck, 0x702);
        QCOMPARE(rig.host.dialogs.last(), QString("1|データログファイル保存|データログファイルを保存しました。\r\n"
                                                  "データログ：GamesLog\\day1\\evening.qxjpz"));
    }

    // Save result 0 shows the failure dialog ending with the host's reason. Nothing is recorded,
    // and the history file is never created.
    void aFailedSaveSaysSoAndKeepsTheRecords() {
        TRig rig;
        rig.host.saveResult = 0;
        rig.host.saveWhy = "書き込めません";
        QCOMPARE(rig.flows.Save("GamesLog\\", "x", ""), TWorkflowOutcome::Failed);
        QVERIFY(rig.host.dialogs.last().startsWith("2|データログファイル保存失敗|"));
        QVERIFY(rig.host.dialogs.last().endsWith("書き込めません"));
        QVERIFY(!rig.host.calls.contains("ClearUnsaved"));
        QVERIFY(rig.flows.LastLoadGamesLogFile().isEmpty());
        QVERIFY(!QFileInfo::exists(AppPath() + "AppSetting/DataLogSaveHistory.Data"));
        QVERIFY(!rig.flows.NowDataLoadSaveing());
        QCOMPARE(rig.host.holds, 0);
    }

    // Save result 1 returns Declined without a dialog. A name already ending in the extension in
    // capitals is used unchanged.
    void aKeptExistingFileEndsTheSaveQuietly() {
        TRig rig;
        rig.host.saveResult = 1;
        QCOMPARE(rig.flows.Save("GamesLog\\", "x.QXJPZ", ""), TWorkflowOutcome::Declined);
        QVERIFY(rig.host.calls.contains("Save:GamesLog/x.QXJPZ|"));
        QVERIFY(rig.host.dialogs.isEmpty());
    }

    // A folder resolving outside GamesLog is refused before the host is ever asked to save.
    void aSaveOutsideGamesLogIsRefused() {
        TRig rig;
        QCOMPARE(rig.flows.Save("GamesLog\\..\\..\\", "x", ""), TWorkflowOutcome::Failed);
        QVERIFY(!rig.host.calls.join(',').contains("Save:"));
    }
};

// The moc include below is needed because TestDataFileWorkflows is declared with Q_OBJECT in this
// .cpp.
QTEST_GUILESS_MAIN(TestDataFileWorkflows)
#include "test_data_file_workflows.moc"
