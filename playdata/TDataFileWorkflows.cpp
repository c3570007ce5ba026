/*
 * Each load entry builds a TLoadRequest and runs it through RunLoad: PreCheck looks at the files,
 * a TScope sets the load/save flag and holds processing, and the host keeps a copy of the live
 * play, resets it and loads the model and archive, restoring the kept copy when a load fails. Once
 * the scope is released, the backup step, the messages and the capture start follow in that order.
 * ChangeModel swaps only the model under a scope that does not set the flag, and Save writes the
 * archive under a scope, then records the last save and the history. Fail turns each failure into
 * a status line and an error dialog.
 */
#include "playdata/TDataFileWorkflows.h"

#include "core/SharedTypes.h"
#include "playdata/DataFileManagerRules.h"
#include "playdata/IDataFileWorkflowHost.h"

#include <utility>

using namespace DataFileManagerRules;

namespace {

// Passed to Fail as an int; each value selects its status line, caption and dialog text.
enum TFailure { ModelMissing, ModelInvalid, DataLogMissing, DataLogInvalid, PlayNotKept };

const QString kModelCaption = QStringLiteral("＝機種定義ファイル読み込み＝");
const QString kModelPoint = QStringLiteral("機種定義ファイルの処理を行っています。");
// The shorter wording is shown for a new play and a model change.
const QString kModelPointShort = QStringLiteral("機種定義ファイルを処理しています。");
const QString kDataLogCaption = QStringLiteral("＝データログファイル読み込み＝");
const QString kDataLogPoint = QStringLiteral("データログファイルの処理を行っています。");
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

struct TDataFileWorkflows::TLoadRequest {
    TKind kind;
    QString modelFile;   // empty: the model in use stays
    QString dataLogFile; // empty: no archive (new play)
    bool startCapture = false;
};

// The load/save flag and the engine's processing hold for the span of a workflow's reset, load
// or save; whatever way the workflow ends, both are released and the overlays hidden.
class TDataFileWorkflows::TScope {
public:
    // With setFlag false the flag is not set, though Release still clears it; processing is held
    // either way.
    explicit TScope(TDataFileWorkflows& owner, bool setFlag) : m_owner(owner) {
        if (setFlag)
            m_owner.m_flag = true;
        m_owner.m_host.HoldDataProcessing();
    }
    ~TScope() {
        // m_held makes a second Release do nothing, so a scope that RunLoad already released is
        // not released again here.
        Release();
        m_owner.m_host.HideLoading();
        m_owner.m_host.HideSaving();
    }
    TScope(const TScope&) = delete;
    TScope& operator=(const TScope&) = delete;
    // The backup step and the capture start run after this.
    void Release() {
        if (m_held) {
            m_held = false;
            m_owner.m_flag = false;
            m_owner.m_host.ReleaseDataProcessing();
        }
    }

private:
    TDataFileWorkflows& m_owner;
    bool m_held = true;
};

TDataFileWorkflows::TDataFileWorkflows(IDataFileWorkflowHost& host, TDataFileManagerFiles files)
    : m_host(host), m_files(std::move(files)) {}

TWorkflowOutcome TDataFileWorkflows::NewPlay(const QString& modelFile, bool startCapture) {
    // A name made only of blanks is refused before any dialog or file check.
    if (FileNamePart(modelFile).trimmed().isEmpty())
        return TWorkflowOutcome::Declined;
    return RunLoad({TKind::NewPlay, modelFile, QString(), startCapture});
}

TWorkflowOutcome TDataFileWorkflows::ResumeLastSave(const QString& modelFile, const QString& dataLogFile,
                                                    bool startCapture) {
    // Any answer but mrYes declines before anything is checked or reset.
    if (m_host.ShowMsgDialog(mmdtWarning, QStringLiteral("プレイ再開"),
                             QStringLiteral("前回保存したデータログからプレイ再開しますか？")) != mrYes)
        return TWorkflowOutcome::Declined;
    return RunLoad({TKind::Resume, modelFile, dataLogFile, startCapture});
}

TWorkflowOutcome TDataFileWorkflows::LoadModelAndData(const QString& modelFile, const QString& dataLogFile,
                                                      bool startCapture) {
    return RunLoad({TKind::ModelAndData, modelFile, dataLogFile, startCapture});
}

TWorkflowOutcome TDataFileWorkflows::LoadDataOnly(const QString& dataLogFile, bool startCapture) {
    return RunLoad({TKind::DataOnly, QString(), dataLogFile, startCapture});
}

TWorkflowOutcome TDataFileWorkflows::LoadFromSaveHistory(const QString& modelFile, const QString& dataLogFile,
                                                         bool startCapture) {
    if (modelFile.isEmpty() || dataLogFile.isEmpty())
        return TWorkflowOutcome::Declined;
    return RunLoad({TKind::History, modelFile, dataLogFile, startCapture});
}

// The files are looked at before anything is reset, so a missing or invalid file leaves the
// live play untouched.
bool TDataFileWorkflows::PreCheck(const TLoadRequest& r) {
    // A data-only load keeps the model in use, so no model is shown or checked.
    if (r.kind != TKind::DataOnly) {
        m_host.ShowLoading(kModelCaption,
                           r.kind == TKind::NewPlay || r.kind == TKind::ChangeModel ? kModelPointShort : kModelPoint);
        const std::optional<QString> model = ModelPath(r.modelFile);
        if (!IsFile(model)) {
            Fail(r.kind, ModelMissing, r.modelFile);
            return false;
        }
        // The model is only checked here; it is loaded after the reset, in
        // ModelAndAdditionalFiles.
        if (!m_host.CheckMachineConfigFile(*model)) {
            Fail(r.kind, ModelInvalid, r.modelFile);
            return false;
        }
    }
    // A new play and a model change need no archive; every other kind fails here when the archive
    // path is not a file.
    if (r.kind != TKind::NewPlay && r.kind != TKind::ChangeModel && !IsFile(ArchivePath(r.dataLogFile))) {
        Fail(r.kind, DataLogMissing, r.dataLogFile);
        return false;
    }
    return true;
}

bool TDataFileWorkflows::ModelAndAdditionalFiles(const TLoadRequest& r) {
    m_host.ShowLoading(kModelCaption,
                       r.kind == TKind::NewPlay || r.kind == TKind::ChangeModel ? kModelPointShort : kModelPoint);
    const std::optional<QString> model = ModelPath(r.modelFile);
    // An empty path from ModelPath counts as a failed load, like a model the host refuses.
    if (!model || !m_host.LoadDataCaptureMachineConfig(*model))
        return false;
    LayoutAndMemo(r.kind);
    return true;
}

// A model without its additional layout or memo file, or naming one that is not there, loads
// without it and without a word.
void TDataFileWorkflows::LayoutAndMemo(TKind kind) {
    const std::optional<QString> layout = LayoutPath(m_host.AdditionalLayoutFileName());
    if (IsFile(layout)) {
        m_host.ShowLoading(QStringLiteral("＝レイアウトファイル読み込み＝"),
                           QStringLiteral("レイアウトファイルの処理を行っています。"));
        m_host.LoadLayoutFromFile(*layout);
    }
    const std::optional<QString> memo = MachineInfoMemoPath(m_host.MachineInfoMemoFileName());
    if (IsFile(memo)) {
        m_host.ShowLoading(kind == TKind::ModelAndData ? QStringLiteral("＝機種情報メモ読み込み＝")
                                                       : QStringLiteral("＝機種情報メモファイル読み込み＝"),
                           QStringLiteral("機種情報メモファイルの処理を行っています。"));
        m_host.LoadMachineInfoMemo(*memo);
    }
}

TWorkflowOutcome TDataFileWorkflows::RunLoad(const TLoadRequest& r) {
    // A failed check returns before the scope exists, so neither the flag nor the processing hold
    // was taken.
    if (!PreCheck(r))
        return TWorkflowOutcome::Failed;

    TScope scope(*this, true);
    QString why;
    // The live play is kept before the reset so that putBack can restore it; when it cannot be
    // kept, nothing is reset.
    if (!m_host.KeepLivePlay(&why)) {
        Fail(r.kind, PlayNotKept, why);
        return TWorkflowOutcome::Failed;
    }
    // putBack also restores the model name, since the steps below clear or change it before a
    // failure can happen.
    const QString lastModel = m_lastUseMachineConfigFile;
    auto putBack = [&](TFailure failure, const QString& name) {
        m_host.RestoreLivePlay();
        m_lastUseMachineConfigFile = lastModel;
        m_host.RefreshWindows();
        Fail(r.kind, failure, name);
        return TWorkflowOutcome::Failed;
    };

    // The reset step: a play with unsaved games asks first.
    if (!m_host.DataReset(m_host.UnsavedGamesDataLog())) {
        m_host.DropKeptLivePlay();
        return TWorkflowOutcome::Declined;
    }
    if (r.kind != TKind::DataOnly) {
        // Cleared while the model loads, so a failure part way through does not leave the new name
        // behind.
        m_lastUseMachineConfigFile.clear();
        if (!ModelAndAdditionalFiles(r))
            return putBack(ModelInvalid, r.modelFile);
        // For ModelAndData the name stays empty until the success switch below sets it.
        if (r.kind != TKind::ModelAndData)
            m_lastUseMachineConfigFile = r.modelFile;
    }
    if (r.kind != TKind::NewPlay) {
        m_host.ShowLoading(kDataLogCaption, kDataLogPoint);
        const std::optional<QString> archive = ArchivePath(r.dataLogFile);
        QString problems;
        // Only the result 4 counts as a load; the problems text is not shown here.
        if (!archive || m_host.LoadDataLogFile(*archive, &problems) != 4)
            return putBack(DataLogInvalid, r.dataLogFile);
    }
    // The load has succeeded, so the kept copy is no longer needed.
    m_host.DropKeptLivePlay();
    m_host.HideLoading();
    if (r.kind != TKind::NewPlay)
        m_host.RefreshWindows();
    if (r.kind == TKind::ModelAndData || r.kind == TKind::DataOnly)
        m_host.SetShowPayoutLog(m_host.GamesLogDataCount() - 1);
    // The flag and the processing hold end before the backup step, so the backups run with
    // counting released.
    scope.Release();
    BackupStep();

    const QString c = CaptureSentence(r.startCapture);
    switch (r.kind) {
    case TKind::NewPlay:
        m_host.AddAppStatusMessage(QStringLiteral("機種定義ファイル読み込み。FILE: ") + FileNamePart(r.modelFile));
        Notice(r.startCapture, QStringLiteral("機種定義ファイル読み込み成功"),
               QStringLiteral("機種定義ファイルを読み込みました。") + kCrLf + c);
        // A new play has no archive, so no last-loaded name is kept.
        m_lastLoadGamesLogFile.clear();
        break;
    case TKind::Resume:
    case TKind::History:
    case TKind::ModelAndData:
        if (r.kind == TKind::ModelAndData) {
            m_host.AddAppStatusMessage(QStringLiteral("機種定義ファイル読み込み。 FILE: ") + FileNamePart(r.modelFile));
            m_host.AddAppStatusMessage(QStringLiteral("データログファイル読み込み。 FILE: ") +
                                       FileNamePart(r.dataLogFile));
        } else {
            // Resume and History show the full stored names; the other kinds show only the
            // file-name part.
            m_host.AddAppStatusMessage(QStringLiteral("機種定義ファイル読み込み。FILE: ") + r.modelFile);
            m_host.AddAppStatusMessage(QStringLiteral("データログファイル読み込み成功。FILE:") + r.dataLogFile);
        }
        m_lastUseMachineConfigFile = r.modelFile;
        m_lastLoadGamesLogFile = r.dataLogFile;
        Notice(r.startCapture,
               r.kind == TKind::ModelAndData ? QStringLiteral("データログファイル読み込み成功")
                                             : QStringLiteral("ファイル読み込み成功"),
               QStringLiteral("機種定義ファイルとデータログファイルを読み込みました。") + kCrLf + kCrLf +
                   QStringLiteral("機種定義：") + r.modelFile + kCrLf + QStringLiteral("データログ：") + r.dataLogFile +
                   kCrLf + kCrLf + c);
        break;
    case TKind::DataOnly:
        m_host.AddAppStatusMessage(QStringLiteral("データログファイル読み込み。 FILE: ") + FileNamePart(r.dataLogFile));
        m_lastLoadGamesLogFile = r.dataLogFile;
        Notice(r.startCapture, QStringLiteral("データログファイル読み込み成功"),
               QStringLiteral("データログファイルを読み込みました。") + kCrLf + kCrLf + QStringLiteral("データログ：") +
                   r.dataLogFile + kCrLf + kCrLf + c);
        break;
    case TKind::ChangeModel: break;
    }
    m_host.GridRefresh();
    // Capture starts only after the notice, and the grid is refreshed before and after the start.
    CaptureStart(r.startCapture);
    m_host.GridRefresh();
    m_host.RefreshDataCaptureMenu();
    m_host.VirtualBalanceReCalc();
    return TWorkflowOutcome::Done;
}

TWorkflowOutcome TDataFileWorkflows::ChangeModel(const QString& modelFile) {
    if (FileNamePart(modelFile).trimmed().isEmpty())
        return TWorkflowOutcome::Declined;
    if (m_host.ShowMsgDialog(
            mmdtWarning, QStringLiteral("機種定義ファイル変更確認"),
            QStringLiteral(
                "データ取得用機種定義ファイルを変更しますか？\r\n(プレイデータに不整合が発生する場合があります)")) !=
        mrYes)
        return TWorkflowOutcome::Declined;
    // The kind ChangeModel makes PreCheck check only the model and look for no archive.
    const TLoadRequest r{TKind::ChangeModel, modelFile, QString(), false};
    if (!PreCheck(r))
        return TWorkflowOutcome::Failed;
    {
        // The play data stay; only the counting pauses while the model is swapped.
        TScope scope(*this, false);
        if (!ModelAndAdditionalFiles(r)) {
            Fail(r.kind, ModelInvalid, modelFile);
            return TWorkflowOutcome::Failed;
        }
        // Set only after the new model and its layout and memo have loaded.
        m_lastUseMachineConfigFile = modelFile;
    }
    m_host.AddAppStatusMessage(QStringLiteral("機種定義ファイル変更。FILE:") + FileNamePart(modelFile));
    m_host.ShowMsgDialog(mmdtInfomation, QStringLiteral("データ取得用機種定義変更"),
                         QStringLiteral("データ取得用機種定義ファイルを変更しました。"));
    return TWorkflowOutcome::Done;
}

TWorkflowOutcome TDataFileWorkflows::Save(const QString& folderLabel, const QString& fileName, const QString& memo) {
    QString name = fileName.trimmed();
    if (name.isEmpty())
        return TWorkflowOutcome::Declined;
    // stored keeps the folder label plus the name as the last-save record uses it; ArchivePath
    // maps it to a real path and gives none for a path outside GamesLog.
    name = WithArchiveExtension(name);
    const QString stored = folderLabel + name;
    const std::optional<QString> target = ArchivePath(stored);
    // result stays 0 when no path was found, which leads to the failure branch with the message
    // set below.
    int result = 0;
    QString why;
    {
        TScope scope(*this, true);
        m_host.ShowSaving();
        if (!target)
            why = QStringLiteral("保存先が GamesLog フォルダの外を指しています。");
        else
            result = m_host.SaveDataLogFile(*target, memo.trimmed(), &why);
    }
    // 1 is treated as the user declining, with no message; any other value but 4 is a failure.
    if (result == 1)
        return TWorkflowOutcome::Declined;
    if (result != 4) {
        m_host.AddAppStatusMessage(QStringLiteral("データログファイル保存失敗。FILE: ") + stored);
        m_host.ShowMsgDialog(mmdtError, QStringLiteral("データログファイル保存失敗"),
                             QStringLiteral("データログファイルを保存できませんでした。") + kCrLf +
                                 QStringLiteral("以前のファイルはそのまま残っています。") + kCrLf + why);
        return TWorkflowOutcome::Failed;
    }
    // The saved archive becomes the last-loaded one, so the last-save file below names it.
    m_lastLoadGamesLogFile = stored;
    m_host.ClearUnsavedGamesDataLog();
    m_host.AddAppStatusMessage(QStringLiteral("データログファイル保存。FILE: ") + stored);
    m_host.ShowMsgDialog(mmdtInfomation, QStringLiteral("データログファイル保存"),
                         QStringLiteral("データログファイルを保存しました。") + kCrLf + QStringLiteral("データログ：") +
                             stored);
    // The last-save file and history are written only after a successful save, with the model and
    // archive names now current.
    WriteLastSaveFile(m_files.SettingFile, {m_lastUseMachineConfigFile, m_lastLoadGamesLogFile});
    DataLogSaveHistoryFile::TEntries history;
    DataLogSaveHistoryFile::Load(m_files.SaveHistoryFile, history);
    DataLogSaveHistoryFile::Add(history, m_lastLoadGamesLogFile, m_lastUseMachineConfigFile);
    // The archive is complete at this point: a history that cannot be written is only reported.
    QString historyError;
    if (!DataLogSaveHistoryFile::Save(m_files.SaveHistoryFile, history, &historyError))
        m_host.AddAppStatusMessage(QStringLiteral("データログ保存履歴を書き込めませんでした。") + historyError);
    return TWorkflowOutcome::Done;
}

void TDataFileWorkflows::Fail(TKind kind, int failure, const QString& path) {
    const QString name = FileNamePart(path);
    // Resume and History use their own wording for an invalid model or archive.
    const bool historyTexts = kind == TKind::Resume || kind == TKind::History;
    QString status, caption, text;
    switch (failure) {
    case ModelMissing:
        status = QStringLiteral("機種定義ファイル読み込み失敗。FILE: ") + name;
        caption = QStringLiteral("機種定義ファイル読み込み失敗");
        text = QStringLiteral("機種定義ファイルが見つかりません。");
        break;
    case ModelInvalid:
        if (historyTexts) {
            status = QStringLiteral("機種定義読み込み失敗");
            caption = QStringLiteral("機種定義ファイルエラー");
        } else {
            status = kind == TKind::NewPlay ? QStringLiteral("機種定義ファイル読み込み失敗。FILE: ") + name
                                            : QStringLiteral("機種定義ファイル読み込み失敗。FILE:") + name;
            caption = QStringLiteral("機種定義ファイル読み込み失敗");
        }
        text = QStringLiteral("機種定義ファイルが正しくありません。");
        break;
    case DataLogMissing:
        status = QStringLiteral("データログファイル読み込み失敗。FILE: ") + name;
        caption = QStringLiteral("データログファイル読み込み失敗");
        text = QStringLiteral("データログファイルが見つかりません。");
        break;
    case DataLogInvalid:
        status = QStringLiteral("データログファイル読み込み失敗");
        if (historyTexts) {
            caption = QStringLiteral("ファイル読み込み失敗");
            text = QStringLiteral("データログファイルが正しくありません。");
        } else {
            caption = QStringLiteral("データログファイル読み込み失敗");
            text = QStringLiteral("対応していない形式のデータログファイルか\r\nデータログファイルが破損しています。");
        }
        break;
    case PlayNotKept:
        // For PlayNotKept, path carries the host's reason text, not a file, and is appended whole
        // rather than cut to a file name.
        status = QStringLiteral("現在のプレイデータを退避できないため、読み込みを中止しました。") + path;
        caption = QStringLiteral("ファイル読み込み中止");
        text = QStringLiteral("現在のプレイデータを一時保存できなかったため、読み込みを中止しました。\r\n"
                              "プレイデータはそのままです。\r\n") +
               path;
        break;
    }
    // The loading overlay is hidden before the modal error dialog appears.
    m_host.HideLoading();
    m_host.AddAppStatusMessage(status);
    m_host.ShowMsgDialog(mmdtError, caption, text);
}

QString TDataFileWorkflows::CaptureSentence(bool startCapture) const {
    // A capture already running counts as starting, so the sentence matches what the user sees.
    return startCapture || m_host.NowDataCaptureRunning()
               ? QStringLiteral("データ取得を開始します。")
               : QStringLiteral("メニューからデータ取得を手動で開始してください。");
}

void TDataFileWorkflows::Notice(bool startCapture, const QString& caption, const QString& text) {
    // When capture runs or is about to start, the notice is non-modal; CaptureStart closes a
    // dialog after starting capture.
    if (startCapture || m_host.NowDataCaptureRunning())
        m_host.ShowMsgDialogNoModal(mmdtInfomation, caption, text);
    else
        m_host.ShowMsgDialog(mmdtInfomation, caption, text);
}

void TDataFileWorkflows::BackupStep() {
    // Backups are written only when auto-backup is on and capture already runs; a capture started
    // later by CaptureStart is not covered here.
    if (m_host.DataAutoBackupEnabled() && m_host.NowDataCaptureRunning())
        m_host.WriteFreshAutoBackups();
}

void TDataFileWorkflows::CaptureStart(bool startCapture) {
    // Nothing happens when capture was not asked for or already runs.
    if (startCapture && !m_host.NowDataCaptureRunning()) {
        m_host.StartDataCapture();
        m_host.CloseMsgDialog();
    }
}
