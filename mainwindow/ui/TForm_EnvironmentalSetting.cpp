/*
 * Builds and runs the environment-settings window, whose controls edit the shared `work` setting
 * values and whose start-up helpers load the files those values name. Each switch, list and
 * read-only edit is bound by a table entry to its tab and to a member of `work`. ReflectSettings
 * copies `work` into every control, TakeControls copies one tab's controls back, and ChangeSetting
 * decides which tabs to take. The constructor builds the controls, reads the settings file and
 * takes every tab; the destructor writes `work` back to the file. A 30-second timer keeps asking
 * for the display to stay on while the screen-saver switch is set.
 */
#include "mainwindow/ui/TForm_EnvironmentalSetting.h"

#include "capture/MachineConfigFileName.h"
#include "core/AppPaths.h"
#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "core/ui/ControlValue.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/StartupProgress.h"
#include "mainwindow/ui/ILayoutLinks.h"
#include "mainwindow/ui/TDBusAwakeRequest.h"
#include "windowsettings/EnvironmentalSettingDocument.h"
#include "windowsettings/FormSettingLock.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/ui/StoredFileChooser.h"
#include "core/ui/WidgetHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace {
// Interval of the keep-awake timer, 30 s; each timeout requests or releases display-on.
constexpr int kKeepAwakeIntervalMs = 30000;
// Five minutes, given to the capture link before the settings file is read.
// ApplyDataCaptureSettings replaces it only when the stored cycle maps to a positive interval.
constexpr int kInitialAutoBackupIntervalMs = 300000;

// Start-up folders; a stored start-up name is resolved inside its folder.
// LoadingOnStartup_LoadMachineConfigFile also repeats the machine-config folder name with a
// backslash for the data-file manager.
const QString kLayoutFolder = QStringLiteral("Layout/");
const QString kBouLinkFolder = QStringLiteral("ExternalAppConfig/");
const QString kMachineConfigFolder = QStringLiteral("MachineConfig/");

// Name of the settings file, passed to the app's read, write and path helpers rather than used as
// a full path.
const QString kSettingFile = QStringLiteral("Environmental.Setting");

// The file a start-up setting names, when it is set, stays inside its folder and is there.
std::optional<QString> existingStartupFile(const QString& storedName, const QString& folder) {
    // A name that does not resolve inside the folder yields nullopt here. So does a name that
    // resolves to something other than a regular file. Callers then skip the load silently.
    const std::optional<QString> path = ResolveStoredName(storedName, folder);
    if (!path || !QFileInfo(*path).isFile())
        return std::nullopt;
    return path;
}

// Each control gets an object name matching the member that holds it.
QCheckBox* newSwitch(QWidget* parent, const char* name, const QString& text) {
    auto* s = new QCheckBox(text, parent);
    s->setObjectName(QString::fromLatin1(name));
    return s;
}

QComboBox* newList(QWidget* parent, const char* name, const QStringList& items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    return c;
}

// A tab page and the column its controls stand in.
QVBoxLayout* newTabPage(const char* name) {
    // The page has no parent until addTab takes it. Callers reach it through the returned layout's
    // parentWidget.
    auto* tab = new QWidget;
    tab->setObjectName(QString::fromLatin1(name));
    return new QVBoxLayout(tab);
}

} // namespace

// The order matters. BuildControls must run before ReadSettingFile, because applying a document
// writes straight into the controls. ChangeSetting(true) then copies every tab back into `work`.
TForm_EnvironmentalSetting::TForm_EnvironmentalSetting(const TEnvironmentalSettingLinks& links,
                                                       std::unique_ptr<ISystemAwakeRequest> awake, QWidget* parent)
    : QWidget(parent, Qt::Window), m_links(links), m_awake(std::move(awake)) {
    // Without an injected keep-awake object, the D-Bus one is used, so m_awake is never null
    // afterwards.
    if (!m_awake)
        m_awake = std::make_unique<TDBusAwakeRequest>();
    setObjectName(QStringLiteral("TForm_EnvironmentalSetting"));
    setWindowTitle(QStringLiteral("環境設定"));
    BuildControls();

    StepStartupProgress();
    adjustSize();
    CenterFormOnScreen(this);
    // System sleep is held for the whole life of the window, matching the disabled, always-checked
    // standby switch.
    m_awake->HoldSystemAwake();

    if (m_links.capture)
        m_links.capture->SetAutoBackupTimerInterval(kInitialAutoBackupIntervalMs);
    ReadSettingFile();

    Label_Status->clear();
    TabControl1->setCurrentIndex(tabSystem);
    // Takes every tab, whichever is current, and leaves the status label empty.
    ChangeSetting(true);
    Timer_SystemSetting->start();
}

// Writes `work` before clearing the screen-saver flag, so the file keeps the user's choice while
// the run ends with it off.
TForm_EnvironmentalSetting::~TForm_EnvironmentalSetting() {
    WriteSettingFile();
    m_awake->ReleaseDisplayOn();
    m_awake->ReleaseSystemAwake();
    work.System_RestrictionScreenSaver = false;
    Timer_SystemSetting->stop();
    StepProgramCloseProgress();
}

// ---- Controls --------------------------------------------------------------------------------

void TForm_EnvironmentalSetting::BuildControls() {
    auto* root = new QVBoxLayout(this);

    // The pages are added in the TTab order (system, start-up, data capture, form position).
    // ChangeSetting compares currentIndex() with TTab values and depends on this order.
    TabControl1 = new QTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabItem1_SystemSetting = BuildSystemTab();
    TabItem2_StartUp = BuildStartUpTab();
    TabItem3_DataCapture = BuildDataCaptureTab();
    TabItem4_FormPos = BuildFormPosTab();
    TabControl1->addTab(TabItem1_SystemSetting, QStringLiteral("システム設定"));
    TabControl1->addTab(TabItem2_StartUp, QStringLiteral("プログラム起動時"));
    TabControl1->addTab(TabItem3_DataCapture, QStringLiteral("データ取得"));
    TabControl1->addTab(TabItem4_FormPos, QStringLiteral("フォーム位置"));
    root->addWidget(TabControl1, 1);

    auto* bottom = new QHBoxLayout;
    Button_System_SettingOK = NewNamedButton(this, "Button_System_SettingOK", QStringLiteral("適用"));
    Label_Status = new QLabel(this);
    Label_Status->setObjectName(QStringLiteral("Label_Status"));
    bottom->addWidget(Button_System_SettingOK);
    bottom->addWidget(Label_Status, 1);
    root->addLayout(bottom);
    // Changing tabs reloads the controls from `work` (see the currentChanged connection). Edits on
    // a page left without pressing Apply are therefore lost, which this note warns about.
    auto* note = new QLabel(QStringLiteral("※設定変更時、タブ移動前に適用ボタンを押してください。"), this);
    note->setObjectName(QStringLiteral("Label_Note"));
    root->addWidget(note);

    Timer_SystemSetting = new QTimer(this);
    Timer_SystemSetting->setObjectName(QStringLiteral("Timer_SystemSetting"));
    Timer_SystemSetting->setInterval(kKeepAwakeIntervalMs);

    // The binding tables must be filled after the Build*Tab calls, because they copy the control
    // pointers as they are at this point. The standby switch has no entry, since it has no setting
    // behind it.
    m_switches = {
        {tabSystem, Switch_System_Restriction_ScreenSaver, &V::System_RestrictionScreenSaver},
        {tabStartUp, Switch_VersionCheck_OnStarting, &V::VersionCheck_OnStarting},
        {tabStartUp, Switch_LoadingOnStartup_BoulinkStart, &V::LoadingOnStartup_BouLinkStart},
        {tabStartUp, Switch_LoadingOnStartup_MachineConfig_LoadWithStartDataCapture,
         &V::LoadingOnStartup_MachineConfig_LoadWithStartDataCapture},
        {tabStartUp, Switch_LoadingOnStartup_ShowDataLogFileManager, &V::LoadingOnStartup_ShowDataLogManager},
        {tabDataCapture, Switch_CaptureDeviceList_DeviceListOpenEveryTime,
         &V::CaptureDeviceList_DeviceListOpenEveryTime},
        {tabDataCapture, Switch_CaptureDeviceList_AddDeviceIDToMainFormCaption,
         &V::CaptureDeviceList_AddDeviceIDToMainFormCaption},
        {tabDataCapture, Switch_CaptureDeviceList_UseComPortDevice, &V::CaptureDeviceList_UseComPortDevice},
        {tabDataCapture, Switch_DataAutoBackup_EnableAutoBackup, &V::DataAutoBackupEnabled},
        {tabDataCapture, Switch_GameStartCountUpCheck_Enabled, &V::GameStartCountUpCheckEnabled},
        {tabFormPos, Switch_UseDataLogSavedFormPos, &V::UseDataLogSavedFormPos},
    };
    // Lists store the selected index, not the item text. Their stored values are therefore
    // positions in the item lists built below.
    m_lists = {
        {tabDataCapture, ComboBox_DataAutoBackup_BackupCycle, &V::DataAutoBackupCycle},
        {tabDataCapture, ComboBox_GameStartCountUpCheck_Cycle, &V::GameStartCountUpCheckCycle},
        {tabDataCapture, ComboBox_GameStartCountUpCheck_FormShowPlaySoundType,
         &V::GameStartCountUpCheckFormShowPlaySoundType},
    };
    // The edits hold the stored start-up names that the Select and Clear buttons set.
    m_edits = {
        {tabStartUp, Edit_LoadingOnStartup_LayoutFile, &V::LoadingOnStartup_LayoutFile},
        {tabStartUp, Edit_LoadingOnStartup_BoulinkSetting, &V::LoadingOnStartup_BouLinkSetting},
        {tabStartUp, Edit_LoadingOnStartup_MachineConfig, &V::LoadingOnStartup_MachineConfig},
    };

    // Redraws every control from `work` on each tab change, discarding unapplied edits on the page
    // just left.
    connect(TabControl1, &QTabWidget::currentChanged, this, [this] { ReflectSettings(); });
    // Apply takes only the tab now shown (isFirstTime is false).
    connect(Button_System_SettingOK, &QPushButton::clicked, this, [this] { ChangeSetting(false); });
    connect(Timer_SystemSetting, &QTimer::timeout, this, &TForm_EnvironmentalSetting::Timer_SystemSettingTimer);
}

QWidget* TForm_EnvironmentalSetting::BuildSystemTab() {
    QVBoxLayout* box = newTabPage("TabItem1_SystemSetting");
    QWidget* tab = box->parentWidget();
    // Sleep is held off for the whole run; the switch only says so.
    Switch_System_Restriction_Stanby = newSwitch(tab, "Switch_System_Restriction_Stanby",
                                                 QStringLiteral("スタンバイや休止状態に移行するのを制限する"));
    // The switch is display-only: it is checked, disabled, and re-checked by every
    // ReflectSettings.
    Switch_System_Restriction_Stanby->setChecked(true);
    Switch_System_Restriction_Stanby->setEnabled(false);
    Switch_System_Restriction_ScreenSaver = newSwitch(tab, "Switch_System_Restriction_ScreenSaver",
                                                      QStringLiteral("モニタOFF / スクリーンセーバー起動を制限する"));
    box->addWidget(Switch_System_Restriction_Stanby);
    box->addWidget(Switch_System_Restriction_ScreenSaver);
    box->addStretch(1);
    return tab;
}

// Builds one start-up file row: a caption, a read-only edit, and browse and clear buttons. The
// three new widgets are returned through the out-pointers so that the caller's members are set.
QWidget* TForm_EnvironmentalSetting::AddStartupFileRow(QWidget* tab, const char* name, const TStartupFileKind& kind,
                                                       QLineEdit** edit, QPushButton** select, QPushButton** clear) {
    // The suffix completes the object names of the edit and the two buttons.
    const QString suffix = QString::fromLatin1(name);
    auto* row = new QWidget(tab);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    // The row says what the browse dialog asks for.
    grid->addWidget(new QLabel(kind.title.chopped(3), row), 0, 0, 1, 3);
    *edit = new QLineEdit(row);
    (*edit)->setObjectName(QStringLiteral("Edit_LoadingOnStartup_") + suffix);
    (*edit)->setReadOnly(true);
    *select = new QPushButton(QStringLiteral("参照"), row);
    (*select)->setObjectName(QStringLiteral("Button_LoadingOnStartup_%1_Select").arg(suffix));
    *clear = new QPushButton(QStringLiteral("クリア"), row);
    (*clear)->setObjectName(QStringLiteral("Button_LoadingOnStartup_%1_Clear").arg(suffix));
    // The edit takes the stretching column 0, and the buttons keep their natural width.
    grid->addWidget(*edit, 1, 0);
    grid->addWidget(*select, 1, 1);
    grid->addWidget(*clear, 1, 2);
    grid->setColumnStretch(0, 1);
    // The lambda captures the edit pointer itself, not the out-parameter. `kind` is captured by
    // copy because the caller's braced argument is a temporary that ends with the call.
    QLineEdit* target = *edit;
    connect(*select, &QPushButton::clicked, this, [this, target, kind] { BrowseStartupFile(target, kind); });
    // Clearing changes only the edit. `work` keeps the old name until Apply takes this tab.
    connect(*clear, &QPushButton::clicked, target, &QLineEdit::clear);
    return row;
}

QWidget* TForm_EnvironmentalSetting::BuildStartUpTab() {
    QVBoxLayout* box = newTabPage("TabItem2_StartUp");
    QWidget* tab = box->parentWidget();
    Switch_VersionCheck_OnStarting =
        newSwitch(tab, "Switch_VersionCheck_OnStarting", QStringLiteral("起動時にアップデートを確認する"));
    box->addWidget(Switch_VersionCheck_OnStarting);
    // The folder limits where the browse dialog lets a file be chosen. The title heads that
    // dialog, and the filter is extended with an all-files entry.
    box->addWidget(AddStartupFileRow(tab, "LayoutFile",
                                     {kLayoutFolder, QStringLiteral("起動時に読み込むレイアウトファイルの指定"),
                                      QStringLiteral("レイアウトファイル(*.RWKT_Layout)")},
                                     &Edit_LoadingOnStartup_LayoutFile, &Button_LoadingOnStartup_LayoutFile_Select,
                                     &Button_LoadingOnStartup_LayoutFile_Clear));
    box->addWidget(
        AddStartupFileRow(tab, "BoulinkSetting",
                          {kBouLinkFolder, QStringLiteral("起動時に読み込む棒読みちゃん連携設定ファイルの指定"),
                           QStringLiteral("棒読みちゃん連携設定(*.BouLinkSetting)")},
                          &Edit_LoadingOnStartup_BoulinkSetting, &Button_LoadingOnStartup_BoulinkSetting_Select,
                          &Button_LoadingOnStartup_BoulinkSetting_Clear));
    Switch_LoadingOnStartup_BoulinkStart =
        newSwitch(tab, "Switch_LoadingOnStartup_BoulinkStart",
                  QStringLiteral("棒読みちゃん連携設定ファイル読み込み後、連携を開始する。"));
    box->addWidget(Switch_LoadingOnStartup_BoulinkStart);
    box->addWidget(AddStartupFileRow(
        tab, "MachineConfig",
        {kMachineConfigFolder, QStringLiteral("起動時に読み込む機種定義ファイルの指定"), MachineConfigFileFilter()},
        &Edit_LoadingOnStartup_MachineConfig, &Button_LoadingOnStartup_MachineConfig_Select,
        &Button_LoadingOnStartup_MachineConfig_Clear));
    Switch_LoadingOnStartup_MachineConfig_LoadWithStartDataCapture =
        newSwitch(tab, "Switch_LoadingOnStartup_MachineConfig_LoadWithStartDataCapture",
                  QStringLiteral("機種定義ファイル読み込み後、データ取得を開始する。"));
    box->addWidget(Switch_LoadingOnStartup_MachineConfig_LoadWithStartDataCapture);
    Switch_LoadingOnStartup_ShowDataLogFileManager =
        newSwitch(tab, "Switch_LoadingOnStartup_ShowDataLogFileManager",
                  QStringLiteral("プログラム起動後、データログファイルの管理を開く"));
    box->addWidget(Switch_LoadingOnStartup_ShowDataLogFileManager);
    box->addStretch(1);
    return tab;
}

QWidget* TForm_EnvironmentalSetting::BuildDataCaptureTab() {
    QVBoxLayout* box = newTabPage("TabItem3_DataCapture");
    QWidget* tab = box->parentWidget();
    Switch_CaptureDeviceList_DeviceListOpenEveryTime =
        newSwitch(tab, "Switch_CaptureDeviceList_DeviceListOpenEveryTime",
                  QStringLiteral("データ取得開始時、取得デバイス一覧を必ず表示する。"));
    Switch_CaptureDeviceList_AddDeviceIDToMainFormCaption =
        newSwitch(tab, "Switch_CaptureDeviceList_AddDeviceIDToMainFormCaption",
                  QStringLiteral("データ取得開始時、取得デバイスIDをメインフォームタイトルに追加する。"));
    Switch_CaptureDeviceList_UseComPortDevice = newSwitch(tab, "Switch_CaptureDeviceList_UseComPortDevice",
                                                          QStringLiteral("TQ-PulseLink(COMポート)を使用する。"));
    box->addWidget(Switch_CaptureDeviceList_DeviceListOpenEveryTime);
    box->addWidget(Switch_CaptureDeviceList_AddDeviceIDToMainFormCaption);
    box->addWidget(Switch_CaptureDeviceList_UseComPortDevice);

    // ReflectSettings disables this whole group while the data read thread runs.
    GroupBox_DataAutoBackup =
        new QGroupBox(QStringLiteral("取得中データのバックアップ (データ取得中は設定変更出来ません)"), tab);
    GroupBox_DataAutoBackup->setObjectName(QStringLiteral("GroupBox_DataAutoBackup"));
    auto* backup = new QGridLayout(GroupBox_DataAutoBackup);
    Switch_DataAutoBackup_EnableAutoBackup = newSwitch(
        GroupBox_DataAutoBackup, "Switch_DataAutoBackup_EnableAutoBackup", QStringLiteral("自動バックアップを行う"));
    // The stored cycle is the index in this list, which is not in time order. AutoBackupIntervalMs
    // converts the index.
    ComboBox_DataAutoBackup_BackupCycle =
        newList(GroupBox_DataAutoBackup, "ComboBox_DataAutoBackup_BackupCycle",
                {QStringLiteral("１分"), QStringLiteral("３分"), QStringLiteral("５分"), QStringLiteral("15秒"),
                 QStringLiteral("30秒"), QStringLiteral("45秒")});
    backup->addWidget(Switch_DataAutoBackup_EnableAutoBackup, 0, 0, 1, 2);
    backup->addWidget(new QLabel(QStringLiteral("バックアップ間隔"), GroupBox_DataAutoBackup), 1, 0);
    backup->addWidget(ComboBox_DataAutoBackup_BackupCycle, 1, 1);
    backup->setColumnStretch(2, 1);
    box->addWidget(GroupBox_DataAutoBackup);

    GroupBox_GameStartCountUpCheck = new QGroupBox(QStringLiteral("コインイン/アウト信号の更新確認"), tab);
    GroupBox_GameStartCountUpCheck->setObjectName(QStringLiteral("GroupBox_GameStartCountUpCheck"));
    auto* check = new QGridLayout(GroupBox_GameStartCountUpCheck);
    Switch_GameStartCountUpCheck_Enabled = newSwitch(
        GroupBox_GameStartCountUpCheck, "Switch_GameStartCountUpCheck_Enabled", QStringLiteral("信号の更新を確認する"));
    // Index 0 to 11 is kept; GameStartCountUpCheckSeconds turns it into seconds.
    ComboBox_GameStartCountUpCheck_Cycle = newList(
        GroupBox_GameStartCountUpCheck, "ComboBox_GameStartCountUpCheck_Cycle",
        {QStringLiteral("10秒"), QStringLiteral("20秒"), QStringLiteral("30秒"), QStringLiteral("40秒"),
         QStringLiteral("50秒"), QStringLiteral("60秒 (1分)"), QStringLiteral("70秒"), QStringLiteral("80秒"),
         QStringLiteral("90秒"), QStringLiteral("100秒"), QStringLiteral("110秒"), QStringLiteral("120秒 (2分)")});
    ComboBox_GameStartCountUpCheck_FormShowPlaySoundType =
        newList(GroupBox_GameStartCountUpCheck, "ComboBox_GameStartCountUpCheck_FormShowPlaySoundType",
                {QStringLiteral("鳴らさない"), QStringLiteral("初回のみ鳴らす"), QStringLiteral("確認間隔毎に鳴らす")});
    check->addWidget(Switch_GameStartCountUpCheck_Enabled, 0, 0, 1, 2);
    check->addWidget(new QLabel(QStringLiteral("確認間隔"), GroupBox_GameStartCountUpCheck), 1, 0);
    check->addWidget(ComboBox_GameStartCountUpCheck_Cycle, 1, 1);
    check->addWidget(new QLabel(QStringLiteral("確認画面表示時の音"), GroupBox_GameStartCountUpCheck), 2, 0);
    check->addWidget(ComboBox_GameStartCountUpCheck_FormShowPlaySoundType, 2, 1);
    check->setColumnStretch(2, 1);
    box->addWidget(GroupBox_GameStartCountUpCheck);
    box->addStretch(1);
    return tab;
}

QWidget* TForm_EnvironmentalSetting::BuildFormPosTab() {
    QVBoxLayout* box = newTabPage("TabItem4_FormPos");
    QWidget* tab = box->parentWidget();
    Switch_UseDataLogSavedFormPos =
        newSwitch(tab, "Switch_UseDataLogSavedFormPos",
                  QStringLiteral("データログファイルに保存されているフォーム位置情報を使用する"));
    Button_FormPos_ResetAllFormPos =
        NewNamedButton(tab, "Button_FormPos_ResetAllFormPos", QStringLiteral("各フォームの位置リセット"));
    // Resets every form's position at once; it does not depend on the switch or on Apply.
    connect(Button_FormPos_ResetAllFormPos, &QPushButton::clicked, this, [] { CenterAllForms(); });
    box->addWidget(Switch_UseDataLogSavedFormPos);
    box->addWidget(Button_FormPos_ResetAllFormPos, 0, Qt::AlignLeft);
    box->addStretch(1);
    return tab;
}

// The controls are refreshed from `work` on each show, so a reopened window shows the applied
// values.
void TForm_EnvironmentalSetting::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ReflectSettings();
}

// ---- Showing and applying --------------------------------------------------------------------

void TForm_EnvironmentalSetting::ReflectSettings() {
    // Forced every time, because no binding covers this switch.
    SetControlValue_Bool(Switch_System_Restriction_Stanby, true);
    // Pointer-to-member access lets one loop serve every binding of a kind.
    for (const TSwitchBinding& b : std::as_const(m_switches))
        SetControlValue_Bool(b.control, work.*b.member);
    for (const TListBinding& b : std::as_const(m_lists))
        SetControlValue_Int(b.control, work.*b.member);
    for (const TEditBinding& b : std::as_const(m_edits))
        SetControlValue_Text(b.control, work.*b.member);
    // A missing read-thread link counts as not running, which leaves the backup group enabled.
    const bool readerRuns = m_links.readThread && m_links.readThread->DataReadThreadEnabled();
    GroupBox_DataAutoBackup->setEnabled(!readerRuns);
}

// Copies only the controls bound to `tab` into `work`. Bindings of other tabs are untouched, so
// their unapplied edits never reach `work`.
void TForm_EnvironmentalSetting::TakeControls(TTab tab) {
    for (const TSwitchBinding& b : std::as_const(m_switches)) {
        if (b.tab == tab)
            work.*b.member = b.control->isChecked();
    }
    for (const TListBinding& b : std::as_const(m_lists)) {
        if (b.tab == tab)
            work.*b.member = b.control->currentIndex();
    }
    for (const TEditBinding& b : std::as_const(m_edits)) {
        if (b.tab == tab)
            work.*b.member = b.control->text();
    }
}

// Pushes the data-capture values in `work` to the live capture and signal-check objects. Either
// link may be null and is then skipped.
void TForm_EnvironmentalSetting::ApplyDataCaptureSettings() {
    if (IEnvironmentalCaptureLink* capture = m_links.capture) {
        // The backup timer is switched only during a running capture. Otherwise the enabled flag
        // waits in `work`.
        if (capture->NowDataCaptureRunning())
            capture->SetAutoBackupTimerEnabled(work.DataAutoBackupEnabled);
        const int interval = AutoBackupIntervalMs(work.DataAutoBackupCycle);
        // A non-positive interval from the cycle mapping leaves the timer's current interval in
        // place.
        if (interval > 0)
            capture->SetAutoBackupTimerInterval(interval);
    }
    if (ISignalCheckGamesLink* check = m_links.signalCheck) {
        // The interval is set before SignalCheckValueUpdate, and the sound type and enabled flag
        // follow it.
        check->SetUpdateConfirmationInterval(GameStartCountUpCheckSeconds(work.GameStartCountUpCheckCycle));
        check->SignalCheckValueUpdate();
        check->SetUpdateConfirmationFormShowPlaySoundType(work.GameStartCountUpCheckFormShowPlaySoundType);
        check->SetUpdateConfirmationEnabled(work.GameStartCountUpCheckEnabled);
    }
}

void TForm_EnvironmentalSetting::ChangeSetting(bool isFirstTime) {
    // The message starts with a time-stamped status prefix, and one sentence is added for each tab
    // taken.
    QString message = TAppStatusHistory::formatLine(QDateTime::currentDateTime(), QString());
    const int active = TabControl1->currentIndex();
    // On the first call every tab applies. After that only the tab whose page index equals its
    // TTab value applies.
    auto applies = [&](TTab tab) { return isFirstTime || active == tab; };

    if (applies(tabSystem)) {
        TakeControls(tabSystem);
        message += QStringLiteral("システム設定を更新しました。");
    }
    // The data-capture values are pushed to the live objects right after being taken, before the
    // start-up tab is handled.
    if (applies(tabDataCapture)) {
        TakeControls(tabDataCapture);
        ApplyDataCaptureSettings();
        message += QStringLiteral("データ取得設定を更新しました。");
    }
    if (applies(tabStartUp)) {
        TakeControls(tabStartUp);
        message += QStringLiteral("プログラム起動時設定を更新しました。");
    }
    if (applies(tabFormPos)) {
        TakeControls(tabFormPos);
        message += QStringLiteral("フォーム位置設定を更新しました。");
    }
    // The first-time pass runs during construction or loading and shows no status text.
    if (isFirstTime)
        message.clear();
    Label_Status->setText(message);
}

// Writes a parsed settings document into the controls and the setters. It ends by taking every tab
// so that `work` matches what the controls hold.
void TForm_EnvironmentalSetting::ApplySettingDocument(const TEnvironmentalSettingValues& values) {
    SetSystem_RestrictionScreenSaver(values.System_RestrictionScreenSaver);
    SetVersionCheck_OnStarting(values.VersionCheck_OnStarting);
    SetLoadingOnStartup_LayoutFile(values.LoadingOnStartup_LayoutFile);
    SetLoadingOnStartup_BouLinkSetting(values.LoadingOnStartup_BouLinkSetting);
    SetLoadingOnStartup_BouLinkStart(values.LoadingOnStartup_BouLinkStart);
    SetLoadingOnStartup_MachineConfig(values.LoadingOnStartup_MachineConfig);
    SetLoadingOnStartup_MachineConfig_LoadWithStartDataCapture(
        values.LoadingOnStartup_MachineConfig_LoadWithStartDataCapture);
    SetLoadingOnStartup_ShowDataLogManager(values.LoadingOnStartup_ShowDataLogManager);
    SetCaptureDeviceList_DeviceListOpenEveryTime(values.CaptureDeviceList_DeviceListOpenEveryTime);
    SetCaptureDeviceList_AddDeviceIDToMainFormCaption(values.CaptureDeviceList_AddDeviceIDToMainFormCaption);
    SetCaptureDeviceList_UseComPortDevice(values.CaptureDeviceList_UseComPortDevice);
    SetDataAutoBackupEnabled(values.DataAutoBackupEnabled);
    SetDataAutoBackupCycle(values.DataAutoBackupCycle);
    SetGameStartCountUpCheckEnabled(values.GameStartCountUpCheckEnabled);
    SetGameStartCountUpCheckCycle(values.GameStartCountUpCheckCycle);
    SetGameStartCountUpCheckFormShowPlaySoundType(values.GameStartCountUpCheckFormShowPlaySoundType);
    SetUseDataLogSavedFormPos(values.UseDataLogSavedFormPos);
    // The edits and lists are also set on the controls directly. This lets the final ChangeSetting
    // read them back from the controls rather than from `work`.
    for (const TEditBinding& b : std::as_const(m_edits))
        SetControlValue_Text(b.control, values.*b.member);
    for (const TListBinding& b : std::as_const(m_lists))
        SetControlValue_Int(b.control, values.*b.member);
    // Reads every tab back, so that a stored index outside a list ends as the list clamped it.
    ChangeSetting(true);
}

// ---- Settings document -----------------------------------------------------------------------

void TForm_EnvironmentalSetting::ReadSettingFile() {
    QByteArray bytes;
    // A file that cannot be read leaves `work` at its defaults, which are then shown.
    if (!ReadAppSettingFile(kSettingFile, bytes)) {
        ReflectSettings();
        return;
    }
    QString error;
    // The parse and apply run under the form-setting lock. The lambda's result tells whether the
    // document was accepted.
    const bool read = WithFormSettingLock([&] {
        TEnvironmentalSettingValues values;
        if (!EnvironmentalSetting_StreamToDetail(bytes, values, &error))
            return false;
        ApplySettingDocument(values);
        return true;
    });
    // On success ApplySettingDocument has already set the controls, so no ReflectSettings is
    // needed.
    if (read)
        return;
    // The file is replaced when the window goes; a copy keeps what it held for the user.
    const QString file = AppSettingFilePath(kSettingFile);
    const QString keep = file + QStringLiteral(".broken");
    // The old copy is removed first, because QFile::copy does not overwrite an existing file.
    QFile::remove(keep);
    QFile::copy(file, keep);
    // The parser's error text is appended to the status message.
    AddAppStatusMessage(QStringLiteral("環境設定ファイル(Environmental.Setting)を読み込めないため、初期設定を使います。"
                                       "元のファイルは Environmental.Setting.broken として残しました。（%1）")
                            .arg(error));
    ReflectSettings();
}

void TForm_EnvironmentalSetting::WriteSettingFile() {
    // An empty path means there is no place to save, and nothing is written.
    if (AppSettingFilePath(kSettingFile).isEmpty())
        return;
    QByteArray bytes;
    // `work` is serialized under the same lock that reading uses.
    WithFormSettingLock([&] { EnvironmentalSetting_DetailToStream(bytes, work); });
    WriteAppSettingFile(kSettingFile, bytes);
}

// ---- Keep-awake ------------------------------------------------------------------------------

void TForm_EnvironmentalSetting::Timer_SystemSettingTimer() {
    // Runs every 30 s. Each tick re-requests display-on while the switch is applied, or releases
    // it, so Apply takes effect within one interval.
    if (work.System_RestrictionScreenSaver)
        m_awake->RequestDisplayOn();
    else
        m_awake->ReleaseDisplayOn();
}

// ---- Start-up files --------------------------------------------------------------------------

void TForm_EnvironmentalSetting::BrowseStartupFile(QLineEdit* edit, const TStartupFileKind& kind) {
    // Start-up finds its files only inside their folder.
    if (const std::optional<QString> stored = ChooseStoredFileInFolder(
            this, kind.title, kind.folder, kind.filter + QStringLiteral(";;全てのファイル(*.*)")))
        edit->setText(*stored);
}

// Loads the start-up layout named in `work`. A name that is unset or does not resolve to a file,
// or a missing layout link, does nothing and logs nothing.
void TForm_EnvironmentalSetting::LoadingOnStartup_LoadLayoutFile() {
    const QString& name = work.LoadingOnStartup_LayoutFile;
    const std::optional<QString> file = existingStartupFile(name, kLayoutFolder);
    if (!file || !m_links.layoutFile)
        return;
    const TLayoutFileResult result = m_links.layoutFile->LoadLayoutFromFile(*file);
    // The result converts to bool, and on failure `reason` is logged alongside the stored name.
    if (result)
        AddAppStatusMessage(QStringLiteral("起動時レイアウトファイル読み込み : ") + name);
    else
        AddAppStatusMessage(QStringLiteral("起動時レイアウトファイルを読み込めませんでした : ") + name +
                            QStringLiteral("（") + result.reason + QStringLiteral("）"));
}

// Loads the stored BouLink settings file. It may start the link, but only after a successful load.
void TForm_EnvironmentalSetting::LoadingOnStartup_LoadBouLinkSetting() {
    const QString& name = work.LoadingOnStartup_BouLinkSetting;
    const std::optional<QString> file = existingStartupFile(name, kBouLinkFolder);
    IBouLinkSettingLink* link = m_links.bouLink;
    if (!file || !link)
        return;
    if (!link->BouLinkSetting_LoadFromFile(*file)) {
        // Without its settings the link is not started: it would speak to the wrong place.
        AddAppStatusMessage(QStringLiteral("起動時棒読みちゃん連携設定ファイルを読み込めませんでした : ") + name);
        return;
    }
    AddAppStatusMessage(QStringLiteral("起動時棒読みちゃん連携設定ファイル読み込み : ") + name);
    // The BouLinkEnabled check keeps a link that already runs from getting the start/end click.
    if (work.LoadingOnStartup_BouLinkStart && !link->BouLinkEnabled())
        link->Button_BouLink_LinkStartEndClick();
}

// The manager's save and model-change buttons are disabled first. Only a successful load with a
// manager enables them again, so a failed or skipped load leaves them off.
void TForm_EnvironmentalSetting::LoadingOnStartup_LoadMachineConfigFile() {
    IDataFileManagerStartupLink* manager = m_links.dataFileManager;
    if (manager)
        manager->SetSaveAndModelChangeButtonsEnabled(false);
    const QString& name = work.LoadingOnStartup_MachineConfig;
    const std::optional<QString> file = existingStartupFile(name, kMachineConfigFolder);
    // Without a resolvable file or a capture link nothing is loaded, but the data-capture menu is
    // still refreshed.
    if (file && m_links.capture) {
        if (m_links.capture->LoadDataCaptureMachineConfig(*file)) {
            AddAppStatusMessage(QStringLiteral("起動時機種定義ファイル読み込み : ") + name);
            if (manager) {
                // The manager keeps model names relative to the program folder.
                manager->SetLastUseMachineConfigFile(QStringLiteral("MachineConfig\\") + name);
                // A fresh machine config clears the manager's last games-log file.
                manager->SetLastLoadGamesLogFile(QString());
                manager->SetSaveAndModelChangeButtonsEnabled(true);
            }
            // Capture starts only after a successful load, and only when the start-up switch asks
            // for it.
            if (work.LoadingOnStartup_MachineConfig_LoadWithStartDataCapture)
                m_links.capture->DataCapture_Start();
        } else {
            AddAppStatusMessage(QStringLiteral("起動時機種定義ファイルを読み込めませんでした : ") + name);
        }
    }
    // Runs on every path, so the menu reflects whatever state the load attempt left.
    RefreshDataCaptureMenu();
}
