#pragma once

// The data-file manager's workflows: new play, resume the last save, load a model and an
// archive, load an archive with the model in use, load from the save history, change the model,
// and save. Each runs to its end and says how it ended; the window moves between its pages,
// enables its buttons and closes itself on Done.
//
// Every load first checks that its files are there and the model is valid, before anything is
// reset; then the live play is set aside, so a load that fails later puts the previous play and
// model back and loses nothing. The load/save flag that holds off the automatic backup and the
// engine's processing hold are released on every way out.

#include "playdata/DataLogSaveHistory.h"

#include <QString>

class IDataFileWorkflowHost;

enum class TWorkflowOutcome {
    Done,     // succeeded: the window closes
    Declined, // the user said no (reset, overwrite, a question): nothing changed, no message
    Failed,   // reported in the status line and a dialog; the live play is as it was
};

struct TDataFileManagerFiles {
    QString AppPath;         // the program folder, ending in a separator
    QString SettingFile;     // AppSetting\DataLogFileManager.Setting
    QString SaveHistoryFile; // AppSetting\DataLogSaveHistory.Data
};

class TDataFileWorkflows {
public:
    TDataFileWorkflows(IDataFileWorkflowHost& host, TDataFileManagerFiles files);

    // Paths relative to the program folder (folder label + file name as the pickers report them).
    TWorkflowOutcome NewPlay(const QString& modelFile, bool startCapture);
    TWorkflowOutcome ResumeLastSave(const QString& modelFile, const QString& dataLogFile, bool startCapture);
    TWorkflowOutcome LoadModelAndData(const QString& modelFile, const QString& dataLogFile, bool startCapture);
    TWorkflowOutcome LoadDataOnly(const QString& dataLogFile, bool startCapture);
    TWorkflowOutcome LoadFromSaveHistory(const QString& modelFile, const QString& dataLogFile, bool startCapture);
    TWorkflowOutcome ChangeModel(const QString& modelFile);
    // folderLabel ends in a separator; fileName gets ".qxjpz" when it lacks it.
    TWorkflowOutcome Save(const QString& folderLabel, const QString& fileName, const QString& memo);

    // True while a workflow resets, loads or saves: the automatic backup waits.
    bool NowDataLoadSaveing() const { return m_flag; }
    void ClearLoadSaveFlag() { m_flag = false; }

    const QString& LastLoadGamesLogFile() const { return m_lastLoadGamesLogFile; }
    const QString& LastUseMachineConfigFile() const { return m_lastUseMachineConfigFile; }
    // The main window's data reset forgets the archive.
    void ClearLastLoadGamesLogFile() { m_lastLoadGamesLogFile.clear(); }

private:
    enum class TKind { NewPlay, Resume, ModelAndData, DataOnly, History, ChangeModel };
    struct TLoadRequest;
    class TScope;

    TWorkflowOutcome RunLoad(const TLoadRequest& request);
    bool PreCheck(const TLoadRequest& request);
    bool ModelAndAdditionalFiles(const TLoadRequest& request);
    void LayoutAndMemo(TKind kind);
    void Fail(TKind kind, int failure, const QString& path);
    QString CaptureSentence(bool startCapture) const;
    void Notice(bool startCapture, const QString& caption, const QString& text);
    void BackupStep();
    void CaptureStart(bool startCapture);

    IDataFileWorkflowHost& m_host;
    TDataFileManagerFiles m_files;
    bool m_flag = false;
    QString m_lastLoadGamesLogFile;
    QString m_lastUseMachineConfigFile;
};
