#pragma once

// The data-file manager: one window of eight pages (menu, new play, load model and data, save,
// model change, load data only, load from the save history, recovery from automatic backups).
// The pages collect the files; the workflows (TDataFileWorkflows) do the work over the program's
// host, and the window moves between pages, enables its buttons and closes on success. Two
// overlays cover the window while a file is read or written.
//
// The archive reader reports a failed unpacking as a result, so no failure handler is installed
// on it: a load that fails comes back as an incomplete load and the workflow reports it.

#include "playdata/DataLogSaveHistory.h"
#include "playdata/IDataLogSaveHistorySource.h"
#include "playdata/TDataFileWorkflows.h"

#include <QWidget>

#include <functional>
#include <memory>

class IAutoBackupSplash;
class IDataFileWorkflowHost;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TFPBackupDataRebuildFileSelect;
class TFPDataLogFileSelect;
class TFPDataLogFileSelect_LoadFromSaveHistory;
class TFPMachineConfigSelect;

class TForm_DataFileManager : public QWidget, public IDataLogSaveHistorySource {
    Q_OBJECT
public:
    explicit TForm_DataFileManager(QWidget* parent = nullptr);
    ~TForm_DataFileManager() override;

    // What the window asks of the program. The host must outlive the window's workflows.
    void SetHost(IDataFileWorkflowHost* host);
    std::function<bool()> MachineConfigUsable;
    // Total games and games since the last bonus, for the save page's memo.
    std::function<int()> TotalGames;
    std::function<int()> Games1st;
    std::function<void()> ShowDataExportCSV;
    std::function<void()> RunMachineConfigEditor;
    QString MachineConfigEditorCaption;
    void SetBackupSplash(IAutoBackupSplash* splash);

    // Makes the menu page active and shows the window.
    void ShowManagerMenu();
    bool NowDataLoadSaveing() const;
    const QString& LastLoadGamesLogFile() const;
    const QString& LastUseMachineConfigFile() const;
    void ClearLastLoadGamesLogFile();
    TDataFileWorkflows* Workflows() const { return m_workflows.get(); }

    void ReturnToMainMenu();
    void RefreshLastSaveDataInfo();
    void LoadDataLogSaveHistory();
    void AddDataLogSaveHistory(const QString& SaveLogFileName, const QString& UseMachineConfigFileName);

    // IDataLogSaveHistorySource
    TDataLogSaveHistory* DataLogSaveHistory() override { return m_history.data(); }
    int DataLogSaveHistoryCount() const override { return DataLogSaveHistoryFile::kEntries; }
    void DataLogSaveHistory_ItemCheck(int Index) override;

    // The overlays, as the workflows and the archive's progress drive them.
    void ShowLoading(const QString& caption, const QString& point);
    void SetLoadPoint(const QString& point);
    void HideLoading();
    void ShowSaving();
    void SetSavePoint(const QString& point);
    void HideSaving();

    // Handlers (also run by tests as a user would).
    void Button_Menu_GoDataNewClick();
    void Button_Menu_UseLastSaveDataClick();
    void Button_Menu_GoDataLoadClick();
    void Button_Menu_GoDataLoadOnlyClick();
    void Button_Menu_GoLoadFromSaveHistoryClick();
    void Button_Menu_GoDataSaveClick();
    void Button_Menu_GoDataExportCSVClick();
    void Button_Menu_GoMachineConfigEditorClick();
    void Button_Menu_GoMachineConfigChangeClick();
    void Button_Menu_GoDataBackupRebuildClick();
    void Switch_DataLoadWithDataCaptureStartSwitch();
    void Button_DataNew_GameStartClick();
    void Button_DataLoad_NextActionButtonClick();
    void Button_DataLogLoadOnly_NextActionButtonClick();
    void Button_LoadFromHistory_NextActionButtonClick();
    void Button_DataSave_SaveToFileClick();
    void Button_MachineConfigChange_ChangeMachineConfigClick();
    void Button_DataBackupRebuild_Next1Click();
    void TabControl_MainMenuChange();
    void TabControl_DataLoadChange();
    void TabControl_DataLogLoadOnlyChange();
    void TabControl_LoadFromSaveHistoryChange();
    void Edit_DataLoad1_MachineConfig_FileNameChange();
    void Edit_DataLoad2_DataLog_FileNameChange();
    void Edit_DataLogLoadOnly1_DataLog_FileNameChange();
    void Edit_DataNew_MachineConfig_FileNameChange();
    void Edit_DataSave_DataLog_FileNameChange();
    void Edit_LoadFromSaveHistory_UseMachineConfigFile_FileNameChange();

    bool workDataLoadWithDataCaptureStart = false;

    QTabWidget* TabControl_MainMenu = nullptr;
    QWidget* TabItem_MainMenu1_MainMenu = nullptr;
    QWidget* TabItem_MainMenu2_DataNew = nullptr;
    QWidget* TabItem_MainMenu3_DataLoad = nullptr;
    QWidget* TabItem_MainMenu4_DataSave = nullptr;
    QWidget* TabItem_MainMenu5_MachineConfigChange = nullptr;
    QWidget* TabItem_MainMenu6_DataLogLoadOnly = nullptr;
    QWidget* TabItem_MainMenu7_DataLogLoad_LoadFromSaveHistroy = nullptr;
    QWidget* TabItem_MainMenu8_DataBackupRebuild = nullptr;

    // Menu page.
    QPushButton* Button_Menu_GoDataNew = nullptr;
    QPushButton* Button_Menu_UseLastSaveData = nullptr;
    QLabel* Label_Menu_DataLoad_LastSaveData_MachineConfig = nullptr;
    QLabel* Label_Menu_DataLoad_LastSaveData_DataLogFile = nullptr;
    QPushButton* Button_Menu_GoDataLoad = nullptr;
    QPushButton* Button_Menu_GoDataLoadOnly = nullptr;
    QPushButton* Button_Menu_GoLoadFromSaveHistory = nullptr;
    QPushButton* Button_Menu_GoDataSave = nullptr;
    QPushButton* Button_Menu_GoDataExportCSV = nullptr;
    QPushButton* Button_Menu_GoMachineConfigEditor = nullptr;
    QPushButton* Button_Menu_GoMachineConfigChange = nullptr;
    QCheckBox* Switch_DataLoadWithDataCaptureStart = nullptr;
    QPushButton* Button_Menu_GoDataBackupRebuild = nullptr;
    QPushButton* Button_Menu_MenuClose = nullptr;

    // New play.
    TFPMachineConfigSelect* FPMachineConfigSelect_DataNew = nullptr;
    QLabel* Label_DataNew_MachineConfig_FolderName = nullptr;
    QLineEdit* Edit_DataNew_MachineConfig_FileName = nullptr;
    QCheckBox* Switch_DataNew_StartDataCapture = nullptr;
    QPushButton* Button_DataNew_GameStart = nullptr;

    // Load model and data.
    QTabWidget* TabControl_DataLoad = nullptr;
    TFPMachineConfigSelect* FPMachineConfigSelect_DataLoad1 = nullptr;
    QLabel* Label_DataLoad1_MachineConfig_FolderName = nullptr;
    QLineEdit* Edit_DataLoad1_MachineConfig_FileName = nullptr;
    TFPDataLogFileSelect* FPDataLogFileSelect_DataLoad2 = nullptr;
    QLabel* Label_DataLoad2_DataLog_FolderName = nullptr;
    QLineEdit* Edit_DataLoad2_DataLog_FileName = nullptr;
    QLabel* Label_DataLoad3_DataLog_FileName = nullptr;
    QLabel* Label_DataLoad3_MachineConfig_FileName = nullptr;
    QPushButton* Button_DataLoad_NextActionButton = nullptr;
    QCheckBox* Switch_DataLoad_StartDataCapture = nullptr;

    // Save.
    TFPDataLogFileSelect* FPDataLogFileSelect_DataSave = nullptr;
    QLabel* Label_DataSave_DataLog_FolderName = nullptr;
    QLineEdit* Edit_DataSave_DataLog_FileName = nullptr;
    QLineEdit* Edit_DataSave_DataLogFile_Memo = nullptr;
    QPushButton* Button_DataSave_SaveToFile = nullptr;

    // Model change.
    TFPMachineConfigSelect* FPMachineConfigSelect_MachineConfigChange = nullptr;
    QLabel* Label_MachineConfigChange_MachineConfig_FolderName = nullptr;
    QLineEdit* Edit_MachineConfigChange_MachineConfig_FileName = nullptr;
    QPushButton* Button_MachineConfigChange_ChangeMachineConfig = nullptr;

    // Load data only.
    QTabWidget* TabControl_DataLogLoadOnly = nullptr;
    TFPDataLogFileSelect* FPDataLogFileSelect_DataLogLoadOnly = nullptr;
    QLabel* Label_DataLogLoadOnly1_DataLog_FolderName = nullptr;
    QLineEdit* Edit_DataLogLoadOnly1_DataLog_FileName = nullptr;
    QLabel* Label_DataLogLoadOnly2_DataLog_FileName = nullptr;
    QPushButton* Button_DataLogLoadOnly_NextActionButton = nullptr;
    QCheckBox* Switch_DataLogLoadOnly_StartDataCapture = nullptr;

    // Load from the save history.
    QTabWidget* TabControl_LoadFromSaveHistory = nullptr;
    TFPDataLogFileSelect_LoadFromSaveHistory* FPDataLogFileSelect_LoadFromSaveHistory = nullptr;
    QLineEdit* Edit_LoadFromSaveHistory_UseMachineConfigFile_FileName = nullptr;
    QLineEdit* Edit_LoadFromSaveHistory_UseDataLogFile_FileName = nullptr;
    QLabel* Image_LoadFromSaveHistory_LoadConfirm_MachineConfig_CheckIcon = nullptr;
    QLabel* Image_LoadFromSaveHistory_LoadConfirm_DataLog_CheckIcon = nullptr;
    QLabel* Label_LoadFromSaveHistory_LoadConfirm_MachineConfigFileName = nullptr;
    QLabel* Label_LoadFromSaveHistory_LoadConfirm_DataLogFileName = nullptr;
    QPushButton* Button_LoadFromHistory_NextActionButton = nullptr;
    QCheckBox* Switch_LoadFromSaveHistory_StartDataCapture = nullptr;

    // Recovery.
    QTabWidget* TabControl_DataBackupRebuild = nullptr;
    QPlainTextEdit* Memo_DataBackupRebuild = nullptr;
    QPushButton* Button_DataBackupRebuild_Next1 = nullptr;
    TFPBackupDataRebuildFileSelect* FPBackupDataRebuildFileSelect1 = nullptr;

    // Overlays.
    QWidget* Layout_NowLoading = nullptr;
    QLabel* Label_NowLoading_Caption = nullptr;
    QLabel* Label_NowLoading_LoadPoint = nullptr;
    QWidget* Layout_NowSaving = nullptr;
    QLabel* Label_NowSaving_Caption = nullptr;
    QLabel* Label_NowSaving_SavePoint = nullptr;

    // The caution page's text.
    static QString BackupRebuildCautionText();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenuPage();
    void BuildDataNewPage();
    void BuildDataLoadPage();
    void BuildDataSavePage();
    void BuildMachineConfigChangePage();
    void BuildDataLogLoadOnlyPage();
    void BuildLoadFromSaveHistoryPage();
    void BuildDataBackupRebuildPage();
    QWidget* NewOverlay(const char* name, const QString& caption, QLabel*& captionLabel, QLabel*& pointLabel);
    void ShowPage(QWidget* page);
    // After a successful load or new play: the save and model-change buttons are enabled.
    void LoadSucceeded(TWorkflowOutcome outcome);
    void Finished(TWorkflowOutcome outcome);
    QString SettingFile() const;

    std::unique_ptr<TDataFileWorkflows> m_workflows;
    DataLogSaveHistoryFile::TEntries m_history;
};
