/*
 * Builds the data-file manager window. A tab widget with its tab bar hidden works as a stack of
 * pages: the main menu plus one page for each task (new play, load, save, model change, data-only
 * load, load from history, backup rebuild). Menu handlers point a page's pickers at that page's
 * label and edit, rebuild their folder lists and show the page. On pages with inner tabs, the next
 * button steps through the tabs; on the last tab it runs the workflow through TDataFileWorkflows,
 * which SetHost creates. Loading and saving overlays cover the window while workflows report
 * progress, and a Done outcome closes the window. The data-capture start switch is read from the
 * setting file at construction and written back on destruction.
 */
#include "playdata/ui/TForm_DataFileManager.h"

#include "core/AppPaths.h"
#include "core/ui/ControlValue.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/FormShow.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TFrameDrawQueue.h"
#include "core/ui/WidgetHelpers.h"
#include "playdata/DataFileManagerRules.h"
#include "playdata/IDataFileWorkflowHost.h"
#include "playdata/ui/TFPBackupDataRebuildFileSelect.h"
#include "playdata/ui/TFPDataLogFileSelect.h"
#include "playdata/ui/TFPDataLogFileSelect_LoadFromSaveHistory.h"
#include "playdata/ui/TFPMachineConfigSelect.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace DataFileManagerRules;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 608;
const QString kNoModel = QStringLiteral("機種定義ファイルが指定されていません");
const QString kNoDataLog = QStringLiteral("データログファイルが指定されていません");

// The inner tab page "next"/"decide" caption: the last (confirm) page decides.
void setActionCaption(QTabWidget* tabs, QPushButton* button) {
    // With three inner pages, index 2 reads "決定" and indices 0 and 1 read "次へ".
    button->setText(tabs->currentIndex() == tabs->count() - 1 ? QStringLiteral("決定") : QStringLiteral("次へ"));
}

// There is no upper bound check; the callers only step when the current index is below the last
// one.
void nextInnerPage(QTabWidget* tabs) { tabs->setCurrentIndex(tabs->currentIndex() + 1); }

// The confirm pages show the picker's state icons at 16 pixels instead of its default 32.
QPixmap stateIcon16(int index) { return TFPDataLogFileSelect_LoadFromSaveHistory::StateIcon(index, 16); }

} // namespace

TForm_DataFileManager::TForm_DataFileManager(QWidget* parent) : QWidget(parent, Qt::Window) {
    StepStartupProgress();
    setObjectName(QStringLiteral("Form_DataFileManager"));
    setWindowTitle(QStringLiteral("データログファイルの管理"));
    // The history stays empty until the history page loads it.
    m_history = {};

    TabControl_MainMenu = new QTabWidget(this);
    TabControl_MainMenu->setObjectName(QStringLiteral("TabControl_MainMenu"));
    // With the tab bar hidden, pages change only through ShowPage and setCurrentWidget; pages are
    // found by widget, not by index.
    TabControl_MainMenu->tabBar()->hide();
    TabControl_MainMenu->setDocumentMode(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(TabControl_MainMenu);

    BuildMenuPage();
    BuildDataNewPage();
    BuildDataLoadPage();
    BuildDataSavePage();
    BuildMachineConfigChangePage();
    BuildDataLogLoadOnlyPage();
    BuildLoadFromSaveHistoryPage();
    BuildDataBackupRebuildPage();

    // The overlays are created after the pages and raised whenever they are shown, so they cover
    // the pages; resizeEvent keeps them at the window's size.
    Layout_NowLoading = NewOverlay("Layout_NowLoading", QStringLiteral("データログファイルを処理しています。"),
                                   Label_NowLoading_Caption, Label_NowLoading_LoadPoint);
    Layout_NowSaving = NewOverlay("Layout_NowSaving", QStringLiteral("データログを保存しています。"),
                                  Label_NowSaving_Caption, Label_NowSaving_SavePoint);

    resize(kWidth, kHeight);
    const double scale = devicePixelRatioF();
    // The maximum size scales with the device pixel ratio: at a ratio of 1.5 it is 5700 × 1800.
    SetFormSizeConstraints(this, kWidth, kHeight, int(std::floor(3800 * scale)), int(std::floor(1200 * scale)));
    CenterFormOnScreen(this);
    Label_NowLoading_LoadPoint->clear();

    // A double click on a file row clicks the page's next button.
    FPMachineConfigSelect_DataLoad1->SetNextActionButton(Button_DataLoad_NextActionButton);
    FPDataLogFileSelect_DataLoad2->SetNextActionButton(Button_DataLoad_NextActionButton);
    FPDataLogFileSelect_DataLogLoadOnly->SetNextActionButton(Button_DataLogLoadOnly_NextActionButton);

    // This value is written back to the same setting file when the window is destroyed.
    workDataLoadWithDataCaptureStart = ReadDataCaptureStartSwitch(SettingFile());
    SetControlValue_Bool(Switch_DataLoadWithDataCaptureStart, workDataLoadWithDataCaptureStart);

    // These start disabled. showEvent and RefreshLastSaveDataInfo enable the first two by their
    // own checks, and a successful load enables the model-change button.
    Button_Menu_UseLastSaveData->setEnabled(false);
    Button_Menu_GoDataLoadOnly->setEnabled(false);
    Button_Menu_GoMachineConfigChange->setEnabled(false);
    Button_Menu_GoDataLoadOnly->setText(
        QStringLiteral("現在使用している機種定義のまま\r\nデータログファイルを読み込む"));
    TabControl_MainMenu->setCurrentWidget(TabItem_MainMenu1_MainMenu);
    ShowOnlyActiveTab(TabControl_MainMenu);
    // Connected after the first page is set, so building the window does not run the change
    // handler.
    connect(TabControl_MainMenu, &QTabWidget::currentChanged, this, &TForm_DataFileManager::TabControl_MainMenuChange);
}

TForm_DataFileManager::~TForm_DataFileManager() {
    WriteDataCaptureStartSwitch(SettingFile(), workDataLoadWithDataCaptureStart);
    StepProgramCloseProgress();
}

QString TForm_DataFileManager::SettingFile() const {
    return AppPath() + QStringLiteral("AppSetting/DataLogFileManager.Setting");
}

void TForm_DataFileManager::SetHost(IDataFileWorkflowHost* host) {
    // Any previous workflows are destroyed first. With a null host none exist, and every workflow
    // button then returns without acting.
    m_workflows.reset();
    if (host)
        m_workflows = std::make_unique<TDataFileWorkflows>(
            *host, TDataFileManagerFiles{AppPath(), SettingFile(),
                                         AppPath() + QStringLiteral("AppSetting/DataLogSaveHistory.Data")});
}

void TForm_DataFileManager::SetBackupSplash(IAutoBackupSplash* splash) {
    FPBackupDataRebuildFileSelect1->Splash = splash;
}

void TForm_DataFileManager::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Keeps both overlays covering the whole window.
    Layout_NowLoading->setGeometry(rect());
    Layout_NowSaving->setGeometry(rect());
}

void TForm_DataFileManager::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each showing hides stale overlays and re-reads the last save. The data-only button is
    // enabled only when the MachineConfigUsable callback exists and returns true.
    Label_NowLoading_LoadPoint->clear();
    Layout_NowLoading->hide();
    Layout_NowSaving->hide();
    RefreshLastSaveDataInfo();
    Button_Menu_GoDataLoadOnly->setEnabled(MachineConfigUsable && MachineConfigUsable());
    if (m_workflows)
        m_workflows->ClearLoadSaveFlag();
}

void TForm_DataFileManager::ShowPage(QWidget* page) {
    TabControl_MainMenu->setCurrentWidget(page);
    ShowOnlyActiveTab(TabControl_MainMenu);
}

// ---- Public operations ---------------------------------------------------------------------------

void TForm_DataFileManager::ShowManagerMenu() {
    ShowPage(TabItem_MainMenu1_MainMenu);
    ShowFormInFront(this);
}

// False when no host has been set.
bool TForm_DataFileManager::NowDataLoadSaveing() const { return m_workflows && m_workflows->NowDataLoadSaveing(); }

const QString& TForm_DataFileManager::LastLoadGamesLogFile() const {
    // A static empty string lets a reference be returned when there are no workflows.
    static const QString none;
    return m_workflows ? m_workflows->LastLoadGamesLogFile() : none;
}

const QString& TForm_DataFileManager::LastUseMachineConfigFile() const {
    static const QString none;
    return m_workflows ? m_workflows->LastUseMachineConfigFile() : none;
}

void TForm_DataFileManager::ClearLastLoadGamesLogFile() {
    if (m_workflows)
        m_workflows->ClearLastLoadGamesLogFile();
}

void TForm_DataFileManager::ReturnToMainMenu() {
    Label_NowLoading_LoadPoint->clear();
    Layout_NowLoading->hide();
    Layout_NowSaving->hide();
    ShowPage(TabItem_MainMenu1_MainMenu);
    RefreshLastSaveDataInfo();
}

void TForm_DataFileManager::RefreshLastSaveDataInfo() {
    // Read from the setting file each time; the resume button's state follows CanResume for that
    // record.
    const TLastSaveFile last = ReadLastSaveFile(SettingFile());
    Label_Menu_DataLoad_LastSaveData_MachineConfig->setText(last.MachineConfigFile);
    Label_Menu_DataLoad_LastSaveData_DataLogFile->setText(last.DataLogFile);
    Button_Menu_UseLastSaveData->setEnabled(CanResume(last));
}

void TForm_DataFileManager::LoadDataLogSaveHistory() {
    // Both edits show the "not specified" text until a history row is clicked.
    Edit_LoadFromSaveHistory_UseMachineConfigFile_FileName->setText(kNoModel + QStringLiteral("。"));
    Edit_LoadFromSaveHistory_UseDataLogFile_FileName->setText(kNoDataLog + QStringLiteral("。"));
    // The history is emptied before each load; CheckStates then sets every entry's state from the
    // files.
    m_history = {};
    DataLogSaveHistoryFile::Load(AppPath() + QStringLiteral("AppSetting/DataLogSaveHistory.Data"), m_history);
    DataLogSaveHistoryFile::CheckStates(m_history);
}

void TForm_DataFileManager::AddDataLogSaveHistory(const QString& SaveLogFileName,
                                                  const QString& UseMachineConfigFileName) {
    // The entry is added in memory, and then the whole history is written back to the file.
    DataLogSaveHistoryFile::Add(m_history, SaveLogFileName, UseMachineConfigFileName);
    DataLogSaveHistoryFile::Save(AppPath() + QStringLiteral("AppSetting/DataLogSaveHistory.Data"), m_history);
}

void TForm_DataFileManager::DataLogSaveHistory_ItemCheck(int Index) {
    // Indexes outside 0..kEntries-1 are ignored.
    if (Index < 0 || Index >= DataLogSaveHistoryFile::kEntries)
        return;
    // One state value decides both confirm icons and whether loading is allowed.
    const int s = m_history[size_t(Index)].SaveLogFileCheck;
    Image_LoadFromSaveHistory_LoadConfirm_MachineConfig_CheckIcon->setPixmap(
        stateIcon16(DataLogSaveHistoryFile::ModelIcon(s)));
    Image_LoadFromSaveHistory_LoadConfirm_DataLog_CheckIcon->setPixmap(
        stateIcon16(DataLogSaveHistoryFile::ArchiveIcon(s)));
    Button_LoadFromHistory_NextActionButton->setEnabled(DataLogSaveHistoryFile::CanLoad(s));
}

void TForm_DataFileManager::ShowLoading(const QString& caption, const QString& point) {
    Label_NowLoading_Caption->setText(caption);
    Label_NowLoading_LoadPoint->setText(point);
    Layout_NowLoading->setGeometry(rect());
    Layout_NowLoading->show();
    Layout_NowLoading->raise();
    // Runs pending events other than user input, so the overlay paints before the blocking
    // workflow continues and clicks are not taken meanwhile.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

namespace {
// The archive reports its progress every 1000 records, a thousand times for a long play: the
// overlay takes every text, and the screen shows it (and the program's timers run) once a frame.
void LetProgressShow() {
    // One static timer serves both overlays. It starts invalid, so the first progress text is
    // processed at once, and after that at most once per kFrameMs.
    static QElapsedTimer sinceShown;
    if (sinceShown.isValid() && sinceShown.elapsed() < TFrameDrawQueue::kFrameMs)
        return;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceShown.start();
}
} // namespace

void TForm_DataFileManager::SetLoadPoint(const QString& point) {
    // Progress arriving while the overlay is hidden is dropped.
    if (Layout_NowLoading->isVisible()) {
        Label_NowLoading_LoadPoint->setText(point);
        LetProgressShow();
    }
}

void TForm_DataFileManager::HideLoading() { Layout_NowLoading->hide(); }

void TForm_DataFileManager::ShowSaving() {
    Label_NowSaving_SavePoint->clear();
    Layout_NowSaving->setGeometry(rect());
    Layout_NowSaving->show();
    Layout_NowSaving->raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm_DataFileManager::SetSavePoint(const QString& point) {
    if (Layout_NowSaving->isVisible()) {
        Label_NowSaving_SavePoint->setText(point);
        LetProgressShow();
    }
}

void TForm_DataFileManager::HideSaving() { Layout_NowSaving->hide(); }

// ---- Menu buttons --------------------------------------------------------------------------------

void TForm_DataFileManager::Button_Menu_GoDataNewClick() {
    // The report targets must be set before MakeFolderList, whose folder handler writes to them.
    FPMachineConfigSelect_DataNew->ReturnValue_FolderName_LabelObject = Label_DataNew_MachineConfig_FolderName;
    FPMachineConfigSelect_DataNew->ReturnValue_FileName_EditObject = Edit_DataNew_MachineConfig_FileName;
    FPMachineConfigSelect_DataNew->MakeFolderList();
    SetControlValue_Text(Edit_DataNew_MachineConfig_FileName, QString());
    // The page switch is only turned on, never off, when the saved switch is on.
    if (workDataLoadWithDataCaptureStart)
        SetControlValue_Bool(Switch_DataNew_StartDataCapture, true);
    // Stays disabled until the file-name edit holds a non-blank name.
    Button_DataNew_GameStart->setEnabled(false);
    ShowPage(TabItem_MainMenu2_DataNew);
}

void TForm_DataFileManager::Button_Menu_UseLastSaveDataClick() {
    if (!m_workflows)
        return;
    // Uses the setting file as it stands now, not the menu labels.
    const TLastSaveFile last = ReadLastSaveFile(SettingFile());
    LoadSucceeded(
        m_workflows->ResumeLastSave(last.MachineConfigFile, last.DataLogFile, workDataLoadWithDataCaptureStart));
}

void TForm_DataFileManager::Button_Menu_GoDataLoadClick() {
    FPMachineConfigSelect_DataLoad1->ReturnValue_FolderName_LabelObject = Label_DataLoad1_MachineConfig_FolderName;
    FPMachineConfigSelect_DataLoad1->ReturnValue_FileName_EditObject = Edit_DataLoad1_MachineConfig_FileName;
    FPMachineConfigSelect_DataLoad1->MakeFolderList();
    // Refreshes the confirm page's model line from the edit as the new folder list left it.
    Edit_DataLoad1_MachineConfig_FileNameChange();
    FPDataLogFileSelect_DataLoad2->ReturnValue_FolderName_LabelObject = Label_DataLoad2_DataLog_FolderName;
    FPDataLogFileSelect_DataLoad2->ReturnValue_FileName_EditObject = Edit_DataLoad2_DataLog_FileName;
    FPDataLogFileSelect_DataLoad2->MakeFolderList();
    Edit_DataLoad2_DataLog_FileNameChange();
    Label_NowLoading_LoadPoint->clear();
    Layout_NowLoading->hide();
    if (workDataLoadWithDataCaptureStart)
        SetControlValue_Bool(Switch_DataLoad_StartDataCapture, true);
    Button_DataLoad_NextActionButton->setEnabled(true);
    // Loading always starts on the first inner page; the change handler then sets the button
    // caption for it.
    TabControl_DataLoad->setCurrentIndex(0);
    ShowPage(TabItem_MainMenu3_DataLoad);
    TabControl_DataLoadChange();
}

void TForm_DataFileManager::Button_Menu_GoDataLoadOnlyClick() {
    FPDataLogFileSelect_DataLogLoadOnly->ReturnValue_FolderName_LabelObject = Label_DataLogLoadOnly1_DataLog_FolderName;
    FPDataLogFileSelect_DataLogLoadOnly->ReturnValue_FileName_EditObject = Edit_DataLogLoadOnly1_DataLog_FileName;
    FPDataLogFileSelect_DataLogLoadOnly->MakeFolderList();
    Edit_DataLogLoadOnly1_DataLog_FileNameChange();
    Label_NowLoading_LoadPoint->clear();
    Layout_NowLoading->hide();
    if (workDataLoadWithDataCaptureStart)
        SetControlValue_Bool(Switch_DataLogLoadOnly_StartDataCapture, true);
    Button_DataLogLoadOnly_NextActionButton->setEnabled(true);
    TabControl_DataLogLoadOnly->setCurrentIndex(0);
    ShowPage(TabItem_MainMenu6_DataLogLoadOnly);
    TabControl_DataLogLoadOnlyChange();
}

void TForm_DataFileManager::Button_Menu_GoLoadFromSaveHistoryClick() {
    TabControl_LoadFromSaveHistory->setCurrentIndex(0);
    TabControl_LoadFromSaveHistoryChange();
    if (workDataLoadWithDataCaptureStart)
        SetControlValue_Bool(Switch_LoadFromSaveHistory_StartDataCapture, true);
    Button_LoadFromHistory_NextActionButton->setEnabled(false);
    // The targets are set before RefreshHistoryList, so a row click has edits to fill.
    FPDataLogFileSelect_LoadFromSaveHistory->TargetObject_SaveHistory_DataLogFile_FileName =
        Edit_LoadFromSaveHistory_UseDataLogFile_FileName;
    FPDataLogFileSelect_LoadFromSaveHistory->TargetObject_SaveHistory_UseMachineConfig_FileName =
        Edit_LoadFromSaveHistory_UseMachineConfigFile_FileName;
    Image_LoadFromSaveHistory_LoadConfirm_MachineConfig_CheckIcon->clear();
    Image_LoadFromSaveHistory_LoadConfirm_DataLog_CheckIcon->clear();
    // Puts the placeholder texts in the edits and loads the history before the picker lists it.
    LoadDataLogSaveHistory();
    FPDataLogFileSelect_LoadFromSaveHistory->RefreshHistoryList();
    ShowPage(TabItem_MainMenu7_DataLogLoad_LoadFromSaveHistroy);
}

void TForm_DataFileManager::Button_Menu_GoDataSaveClick() {
    Layout_NowSaving->hide();
    FPDataLogFileSelect_DataSave->ReturnValue_FolderName_LabelObject = Label_DataSave_DataLog_FolderName;
    FPDataLogFileSelect_DataSave->ReturnValue_FileName_EditObject = Edit_DataSave_DataLog_FileName;
    FPDataLogFileSelect_DataSave->MakeFolderList();
    ShowPage(TabItem_MainMenu4_DataSave);
    // The preset comes from the last loaded games log. The label and file name are set after
    // SelectFolder because its folder handler clears them.
    const TSavePagePreset preset = SavePagePreset(LastLoadGamesLogFile());
    if (!preset.SubFolder.isEmpty())
        FPDataLogFileSelect_DataSave->SelectFolder(preset.SubFolder);
    Label_DataSave_DataLog_FolderName->setText(preset.FolderLabel);
    SetControlValue_Text(Edit_DataSave_DataLog_FileName, preset.FileName);
    Edit_DataSave_DataLog_FileNameChange();
    // The default memo gets 0 for a count whose callback is not set.
    Edit_DataSave_DataLogFile_Memo->setText(DefaultSaveMemo(TotalGames ? TotalGames() : 0, Games1st ? Games1st() : 0));
}

void TForm_DataFileManager::Button_Menu_GoDataExportCSVClick() {
    if (ShowDataExportCSV)
        ShowDataExportCSV();
}

void TForm_DataFileManager::Button_Menu_GoMachineConfigEditorClick() {
    if (RunMachineConfigEditor)
        RunMachineConfigEditor();
}

void TForm_DataFileManager::Button_Menu_GoMachineConfigChangeClick() {
    FPMachineConfigSelect_MachineConfigChange->ReturnValue_FolderName_LabelObject =
        Label_MachineConfigChange_MachineConfig_FolderName;
    FPMachineConfigSelect_MachineConfigChange->ReturnValue_FileName_EditObject =
        Edit_MachineConfigChange_MachineConfig_FileName;
    FPMachineConfigSelect_MachineConfigChange->MakeFolderList();
    ShowPage(TabItem_MainMenu5_MachineConfigChange);
}

void TForm_DataFileManager::Button_Menu_GoDataBackupRebuildClick() {
    TabControl_DataBackupRebuild->setCurrentIndex(0);
    ShowPage(TabItem_MainMenu8_DataBackupRebuild);
}

void TForm_DataFileManager::Button_DataBackupRebuild_Next1Click() {
    // The backup list is built when the user leaves the first page, not when the page opens.
    FPBackupDataRebuildFileSelect1->MakeBackupDataList();
    TabControl_DataBackupRebuild->setCurrentIndex(1);
}

void TForm_DataFileManager::Switch_DataLoadWithDataCaptureStartSwitch() {
    workDataLoadWithDataCaptureStart = Switch_DataLoadWithDataCaptureStart->isChecked();
}

void TForm_DataFileManager::TabControl_MainMenuChange() {
    // Disabled first, then enabled only when the callback exists and returns true.
    Button_Menu_GoDataLoadOnly->setEnabled(false);
    if (MachineConfigUsable && MachineConfigUsable())
        Button_Menu_GoDataLoadOnly->setEnabled(true);
    ShowOnlyActiveTab(TabControl_MainMenu);
}

void TForm_DataFileManager::TabControl_DataLoadChange() {
    setActionCaption(TabControl_DataLoad, Button_DataLoad_NextActionButton);
}

void TForm_DataFileManager::TabControl_DataLogLoadOnlyChange() {
    setActionCaption(TabControl_DataLogLoadOnly, Button_DataLogLoadOnly_NextActionButton);
}

void TForm_DataFileManager::TabControl_LoadFromSaveHistoryChange() {
    setActionCaption(TabControl_LoadFromSaveHistory, Button_LoadFromHistory_NextActionButton);
}

// ---- Edit changes --------------------------------------------------------------------------------

void TForm_DataFileManager::Edit_DataLoad1_MachineConfig_FileNameChange() {
    const QString f = Edit_DataLoad1_MachineConfig_FileName->text();
    // An empty edit shows the "not specified" text; otherwise the confirm text is built from the
    // folder label and the file name.
    Label_DataLoad3_MachineConfig_FileName->setText(
        f.isEmpty() ? kNoModel : ConfirmModelText(Label_DataLoad1_MachineConfig_FolderName->text(), f));
}

void TForm_DataFileManager::Edit_DataLoad2_DataLog_FileNameChange() {
    const QString f = Edit_DataLoad2_DataLog_FileName->text();
    Label_DataLoad3_DataLog_FileName->setText(
        f.isEmpty() ? kNoDataLog : ConfirmDataLogText(Label_DataLoad2_DataLog_FolderName->text(), f));
}

void TForm_DataFileManager::Edit_DataLogLoadOnly1_DataLog_FileNameChange() {
    const QString f = Edit_DataLogLoadOnly1_DataLog_FileName->text();
    Label_DataLogLoadOnly2_DataLog_FileName->setText(
        f.isEmpty() ? kNoDataLog : ConfirmDataLogText(Label_DataLogLoadOnly1_DataLog_FolderName->text(), f));
}

void TForm_DataFileManager::Edit_DataNew_MachineConfig_FileNameChange() {
    // A blank or whitespace-only name keeps the start button disabled.
    Button_DataNew_GameStart->setEnabled(!Edit_DataNew_MachineConfig_FileName->text().trimmed().isEmpty());
}

void TForm_DataFileManager::Edit_DataSave_DataLog_FileNameChange() {
    Button_DataSave_SaveToFile->setEnabled(!Edit_DataSave_DataLog_FileName->text().trimmed().isEmpty());
}

void TForm_DataFileManager::Edit_LoadFromSaveHistory_UseMachineConfigFile_FileNameChange() {
    Label_LoadFromSaveHistory_LoadConfirm_MachineConfigFileName->setText(
        Edit_LoadFromSaveHistory_UseMachineConfigFile_FileName->text());
    Label_LoadFromSaveHistory_LoadConfirm_DataLogFileName->setText(
        Edit_LoadFromSaveHistory_UseDataLogFile_FileName->text());
}

// ---- Workflows -----------------------------------------------------------------------------------

void TForm_DataFileManager::LoadSucceeded(TWorkflowOutcome outcome) {
    // Only a Done outcome enables the save and model-change menu buttons.
    if (outcome == TWorkflowOutcome::Done) {
        Button_Menu_GoDataSave->setEnabled(true);
        Button_Menu_GoMachineConfigChange->setEnabled(true);
    }
    Finished(outcome);
}

// Both overlays are hidden after any outcome; the window closes only on Done.
void TForm_DataFileManager::Finished(TWorkflowOutcome outcome) {
    HideLoading();
    HideSaving();
    if (outcome == TWorkflowOutcome::Done)
        close();
}

void TForm_DataFileManager::Button_DataNew_GameStartClick() {
    if (!m_workflows)
        return;
    // The full name is the reported folder label followed by the file name, which gives a path
    // relative to the program folder.
    LoadSucceeded(m_workflows->NewPlay(Label_DataNew_MachineConfig_FolderName->text() +
                                           Edit_DataNew_MachineConfig_FileName->text(),
                                       Switch_DataNew_StartDataCapture->isChecked()));
}

void TForm_DataFileManager::Button_DataLoad_NextActionButtonClick() {
    // Before the last inner page the button only steps forward.
    if (TabControl_DataLoad->currentIndex() < TabControl_DataLoad->count() - 1) {
        nextInnerPage(TabControl_DataLoad);
        return;
    }
    if (!m_workflows)
        return;
    LoadSucceeded(m_workflows->LoadModelAndData(
        Label_DataLoad1_MachineConfig_FolderName->text() + Edit_DataLoad1_MachineConfig_FileName->text(),
        Label_DataLoad2_DataLog_FolderName->text() + Edit_DataLoad2_DataLog_FileName->text(),
        Switch_DataLoad_StartDataCapture->isChecked()));
}

void TForm_DataFileManager::Button_DataLogLoadOnly_NextActionButtonClick() {
    if (TabControl_DataLogLoadOnly->currentIndex() < TabControl_DataLogLoadOnly->count() - 1) {
        nextInnerPage(TabControl_DataLogLoadOnly);
        return;
    }
    if (!m_workflows)
        return;
    LoadSucceeded(m_workflows->LoadDataOnly(Label_DataLogLoadOnly1_DataLog_FolderName->text() +
                                                Edit_DataLogLoadOnly1_DataLog_FileName->text(),
                                            Switch_DataLogLoadOnly_StartDataCapture->isChecked()));
}

void TForm_DataFileManager::Button_LoadFromHistory_NextActionButtonClick() {
    if (TabControl_LoadFromSaveHistory->currentIndex() < TabControl_LoadFromSaveHistory->count() - 1) {
        nextInnerPage(TabControl_LoadFromSaveHistory);
        return;
    }
    if (!m_workflows)
        return;
    // The picker reports the history entry's stored names (relative to the program folder).
    LoadSucceeded(m_workflows->LoadFromSaveHistory(Edit_LoadFromSaveHistory_UseMachineConfigFile_FileName->text(),
                                                   Edit_LoadFromSaveHistory_UseDataLogFile_FileName->text(),
                                                   Switch_LoadFromSaveHistory_StartDataCapture->isChecked()));
}

void TForm_DataFileManager::Button_DataSave_SaveToFileClick() {
    if (!m_workflows)
        return;
    // The folder and file name go to Save separately, with the memo. Finished is used instead of
    // LoadSucceeded, so the menu buttons stay as they are.
    Finished(m_workflows->Save(Label_DataSave_DataLog_FolderName->text(), Edit_DataSave_DataLog_FileName->text(),
                               Edit_DataSave_DataLogFile_Memo->text()));
}

void TForm_DataFileManager::Button_MachineConfigChange_ChangeMachineConfigClick() {
    if (!m_workflows)
        return;
    // The model file's name is the folder label followed by the edit's file name.
    Finished(m_workflows->ChangeModel(Label_MachineConfigChange_MachineConfig_FolderName->text() +
                                      Edit_MachineConfigChange_MachineConfig_FileName->text()));
}
