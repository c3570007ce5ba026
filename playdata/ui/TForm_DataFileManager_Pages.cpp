// The data-file manager's pages and its loading and saving overlays, built once with the window.

#include "playdata/ui/TForm_DataFileManager.h"

#include "core/AppPaths.h"
#include "core/ui/ControlValue.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/WidgetHelpers.h"
#include "playdata/DataFileManagerRules.h"
#include "playdata/IDataFileWorkflowHost.h"
#include "playdata/ui/TFPBackupDataRebuildFileSelect.h"
#include "playdata/ui/TFPDataLogFileSelect.h"
#include "playdata/ui/TFPDataLogFileSelect_LoadFromSaveHistory.h"
#include "playdata/ui/TFPMachineConfigSelect.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace DataFileManagerRules;

namespace {

// The one caption that newSwitch gives every page's start-capture switch, so the four switches
// built through it read alike; the menu's own switch is built separately with its own text.
const QString kStartCapture = QStringLiteral("データ取得も同時に開始する");
const QString kReturnMenu = QStringLiteral("メニューに戻る");
// Heads each confirm tab: the third step of the model-and-data load and the second steps of the
// data-only and save-history loads.
const QString kConfirmQuestion = QStringLiteral("以下のファイルを読み込みます。よろしいですか？");

// Builds a label whose text is never read as markup. The object name is set only when one is
// given, so labels that nothing looks up by name stay unnamed.
QLabel* plainLabel(const QString& text, QWidget* parent, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    // Plain text is forced because these labels show file and folder names, and a name holding a
    // '<' could otherwise be taken for rich text by the label's automatic format detection.
    l->setTextFormat(Qt::PlainText);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

// The title and sub-title at the top of a page.
void addTitle(QVBoxLayout* box, QWidget* page, const QString& title, const QString& subTitle) {
    // The title is made 20 pixels and bold by copying the label's font, changing the copy and
    // setting it back. A page without a sub-title, such as the menu, passes an empty string and
    // gets only the title line.
    QLabel* t = plainLabel(title, page);
    QFont f = t->font();
    f.setPixelSize(20);
    f.setBold(true);
    t->setFont(f);
    box->addWidget(t);
    if (!subTitle.isEmpty())
        box->addWidget(plainLabel(subTitle, page));
}

// The folder label and file edit under a picker.
void addFileRow(QVBoxLayout* box, QWidget* page, QLabel*& folder, QLineEdit*& edit, const char* folderName,
                const char* editName, const QString& prompt, bool readOnly) {
    // Fills both out-parameters, so the caller's member pointers are valid as soon as this
    // returns. The edit takes the row's spare width through its stretch of 1. Read-only edits
    // change only through code, such as a picker writing the chosen name; the save page passes
    // false so a new file name can be typed.
    auto* row = new QHBoxLayout;
    folder = plainLabel(QString(), page, folderName);
    // The 160-pixel minimum matches the memo caption on the save page, so edits in the same column
    // start at the same x.
    folder->setMinimumWidth(160);
    edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(editName));
    edit->setPlaceholderText(prompt);
    edit->setReadOnly(readOnly);
    row->addWidget(folder);
    row->addWidget(edit, 1);
    box->addLayout(row);
}

// Each page's start switch is built here with the shared caption and the given object name; the
// caller places it through addBottomBar.
QCheckBox* newSwitch(QWidget* parent, const char* name) {
    auto* s = new QCheckBox(kStartCapture, parent);
    s->setObjectName(QLatin1String(name));
    return s;
}

// The bottom bar: return button, optional switch, optional action button.
QPushButton* addBottomBar(QVBoxLayout* box, QWidget* page, QCheckBox* startSwitch, QPushButton* action) {
    // Lays out, left to right, the return button, a stretch that pushes the rest to the right
    // edge, then the switch and the action button when they are non-null. The return button is
    // kept in no member, so it is returned for the caller to connect.
    auto* bar = new QHBoxLayout;
    QPushButton* back = NewNamedButton(page, "Button_ReturnMenu", kReturnMenu);
    back->setMinimumWidth(120);
    bar->addWidget(back);
    bar->addStretch(1);
    if (startSwitch)
        bar->addWidget(startSwitch);
    if (action) {
        // The action button gets the same 120-pixel minimum as the return button, so both ends of
        // the bar have matching widths.
        action->setMinimumWidth(120);
        bar->addWidget(action);
    }
    box->addLayout(bar);
    return back;
}

// A confirm group: a title and a label (with an optional state icon in front).
QLabel* addConfirmGroup(QVBoxLayout* box, QWidget* page, const QString& title, const char* name,
                        QLabel** icon = nullptr, const char* iconName = nullptr) {
    // The group box owns the row layout and every widget in it. When icon is given the caller must
    // also give iconName, which becomes the icon's object name; the icon is fixed at 16 by 16
    // pixels and sits before the label. Only the save-history confirm tab asks for icons.
    auto* group = new QGroupBox(title, page);
    auto* row = new QHBoxLayout(group);
    if (icon) {
        *icon = new QLabel(group);
        (*icon)->setObjectName(QLatin1String(iconName));
        (*icon)->setFixedSize(16, 16);
        row->addWidget(*icon);
    }
    QLabel* label = plainLabel(QString(), group, name);
    // Word wrap lets a long path break across lines inside the group instead of widening the page.
    label->setWordWrap(true);
    row->addWidget(label, 1);
    box->addWidget(group);
    return label;
}
} // namespace

// ---- Pages -------------------------------------------------------------------------------------

void TForm_DataFileManager::BuildMenuPage() {
    // Each page is created without a parent; adding it as a tab of the main tab control gives it
    // one.
    TabItem_MainMenu1_MainMenu = new QWidget;
    TabItem_MainMenu1_MainMenu->setObjectName(QStringLiteral("TabItem_MainMenu1_MainMenu"));
    QWidget* page = TabItem_MainMenu1_MainMenu;
    // In its place before it is filled: the first tab shows as it is added, and showing lays out
    // everything on it, which a window still hidden need not do.
    TabControl_MainMenu->addTab(page, QString());
    auto* box = new QVBoxLayout(page);
    addTitle(box, page, QStringLiteral("データログファイルの管理"), QString());

    // Each call adds a titled group box to the page's column and hands back the box's own layout.
    // Buttons added to that layout are reparented from the page to the box, so they land inside
    // the group.
    auto group = [&](const QString& title) {
        auto* g = new QGroupBox(title, page);
        box->addWidget(g);
        return new QVBoxLayout(g);
    };

    QVBoxLayout* g1 = group(QStringLiteral("データログの新規作成"));
    Button_Menu_GoDataNew = NewNamedButton(page, "Button_Menu_GoDataNew", QStringLiteral("新規にプレイを開始する"));
    g1->addWidget(Button_Menu_GoDataNew);

    QVBoxLayout* g2 = group(QStringLiteral("データログの読み込み"));
    Button_Menu_UseLastSaveData = NewNamedButton(page, "Button_Menu_UseLastSaveData", QStringLiteral("前回保存したデータログを読み込みプレイ再開する"));
    g2->addWidget(Button_Menu_UseLastSaveData);
    // A grid under the resume button: row 0 holds a heading across both columns, and rows 1 and 2
    // pair a caption with an initially empty label for the model file and the data-log file.
    // Column 1 stretches so long names get the width, and the 24-pixel left margin indents the
    // block under the button.
    auto* last = new QGridLayout;
    last->addWidget(plainLabel(QStringLiteral("読み込まれるファイル"), page), 0, 0, 1, 2);
    last->addWidget(plainLabel(QStringLiteral("機種定義ファイル"), page), 1, 0);
    Label_Menu_DataLoad_LastSaveData_MachineConfig =
        plainLabel(QString(), page, "Label_Menu_DataLoad_LastSaveData_MachineConfig");
    last->addWidget(Label_Menu_DataLoad_LastSaveData_MachineConfig, 1, 1);
    last->addWidget(plainLabel(QStringLiteral("データログファイル"), page), 2, 0);
    Label_Menu_DataLoad_LastSaveData_DataLogFile =
        plainLabel(QString(), page, "Label_Menu_DataLoad_LastSaveData_DataLogFile");
    last->addWidget(Label_Menu_DataLoad_LastSaveData_DataLogFile, 2, 1);
    last->setColumnStretch(1, 1);
    last->setContentsMargins(24, 0, 0, 0);
    g2->addLayout(last);
    auto* loads = new QHBoxLayout;
    Button_Menu_GoDataLoad =
        NewNamedButton(page, "Button_Menu_GoDataLoad", QStringLiteral("機種定義とデータログを選択しプレイ再開する"));
    Button_Menu_GoDataLoadOnly = NewNamedButton(page, "Button_Menu_GoDataLoadOnly", QString());
    Button_Menu_GoLoadFromSaveHistory = NewNamedButton(page, "Button_Menu_GoLoadFromSaveHistory", QStringLiteral("保存履歴からデータログを選択しプレイ再開する"));
    // The two stacked buttons on the left and the single data-only button on the right share the
    // row's width equally through their stretch of 1. The 52-pixel minimum height brings the
    // right-hand button closer to the height of the stacked pair.
    auto* loadColumn = new QVBoxLayout;
    loadColumn->addWidget(Button_Menu_GoDataLoad);
    loadColumn->addWidget(Button_Menu_GoLoadFromSaveHistory);
    loads->addLayout(loadColumn, 1);
    Button_Menu_GoDataLoadOnly->setMinimumHeight(52);
    loads->addWidget(Button_Menu_GoDataLoadOnly, 1);
    g2->addLayout(loads);

    auto* row = new QHBoxLayout;
    box->addLayout(row);
    // Works like group, but the boxes go side by side in one row with equal stretch, so the save
    // group and the model group split the width evenly.
    auto sideGroup = [&](const QString& title) {
        auto* g = new QGroupBox(title, page);
        row->addWidget(g, 1);
        return new QVBoxLayout(g);
    };
    QVBoxLayout* g3 = sideGroup(QStringLiteral("データログの保存"));
    Button_Menu_GoDataSave =
        NewNamedButton(page, "Button_Menu_GoDataSave", QStringLiteral("プレイ情報をデータログに保存する"));
    Button_Menu_GoDataExportCSV = NewNamedButton(page, "Button_Menu_GoDataExportCSV", QStringLiteral("現在のゲーム履歴とボーナス履歴をエクスポートする"));
    g3->addWidget(Button_Menu_GoDataSave);
    g3->addWidget(Button_Menu_GoDataExportCSV);
    QVBoxLayout* g4 = sideGroup(QStringLiteral("機種定義"));
    Button_Menu_GoMachineConfigEditor =
        NewNamedButton(page, "Button_Menu_GoMachineConfigEditor", QStringLiteral("機種定義ファイルエディタ"));
    Button_Menu_GoMachineConfigChange = NewNamedButton(page, "Button_Menu_GoMachineConfigChange", QStringLiteral("現在使用している機種定義ファイルを変更する"));
    g4->addWidget(Button_Menu_GoMachineConfigEditor);
    g4->addWidget(Button_Menu_GoMachineConfigChange);

    // A second side-by-side row holds the capture switch's group and the recovery group, each with
    // stretch 1.
    auto* row2 = new QHBoxLayout;
    box->addLayout(row2);
    auto* g5box = new QGroupBox(QStringLiteral("データ取得"), page);
    auto* g5 = new QVBoxLayout(g5box);
    Switch_DataLoadWithDataCaptureStart =
        new QCheckBox(QStringLiteral("機種定義及びデータログ読み込み後、データ取得を開始する。"), page);
    Switch_DataLoadWithDataCaptureStart->setObjectName(QStringLiteral("Switch_DataLoadWithDataCaptureStart"));
    g5->addWidget(Switch_DataLoadWithDataCaptureStart);
    row2->addWidget(g5box, 1);
    auto* g6box = new QGroupBox(QStringLiteral("データ復旧"), page);
    auto* g6 = new QVBoxLayout(g6box);
    Button_Menu_GoDataBackupRebuild =
        NewNamedButton(page, "Button_Menu_GoDataBackupRebuild", QStringLiteral("取得データの復旧"));
    g6->addWidget(Button_Menu_GoDataBackupRebuild);
    row2->addWidget(g6box, 1);

    // The stretch takes any spare height, keeping the groups at the top and the close button at
    // the bottom right.
    box->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    Button_Menu_MenuClose = NewNamedButton(page, "Button_Menu_MenuClose", QStringLiteral("閉じる"));
    Button_Menu_MenuClose->setMinimumWidth(120);
    bottom->addWidget(Button_Menu_MenuClose);
    box->addLayout(bottom);

    // Each connection uses the window as its context object, so it ends when the window is
    // destroyed.
    connect(Button_Menu_GoDataNew, &QPushButton::clicked, this, &TForm_DataFileManager::Button_Menu_GoDataNewClick);
    connect(Button_Menu_UseLastSaveData, &QPushButton::clicked, this,
            &TForm_DataFileManager::Button_Menu_UseLastSaveDataClick);
    connect(Button_Menu_GoDataLoad, &QPushButton::clicked, this, &TForm_DataFileManager::Button_Menu_GoDataLoadClick);
    connect(Button_Menu_GoDataLoadOnly, &QPushButton::clicked, this,
            &TForm_DataFileManager::Button_Menu_GoDataLoadOnlyClick);
    connect(Button_Menu_GoLoadFromSaveHistory, &QPushButton::clicked, this,
            &TForm_DataFileManager::Button_Menu_GoLoadFromSaveHistoryClick);
    connect(Button_Menu_GoDataSave, &QPushButton::clicked, this, &TForm_DataFileManager::Button_Menu_GoDataSaveClick);
    connect(Button_Menu_GoDataExportCSV, &QPushButton::clicked, this,
            &TForm_DataFileManager::Button_Menu_GoDataExportCSVClick);
    connect(Button_Menu_GoMachineConfigEditor, &QPushButton::clicked, this,
            &TForm_DataFileManager::Button_Menu_GoMachineConfigEditorClick);
    connect(Button_Menu_GoMachineConfigChange, &QPushButton::clicked, this,
            &TForm_DataFileManager::Button_Menu_GoMachineConfigChangeClick);
    // toggled carries a bool that the handler does not take, which Qt allows. It fires whenever
    // the checked state changes, whether from a user click or from a setChecked call.
    connect(Switch_DataLoadWithDataCaptureStart, &QCheckBox::toggled, this,
            &TForm_DataFileManager::Switch_DataLoadWithDataCaptureStartSwitch);
    connect(Button_Menu_GoDataBackupRebuild, &QPushButton::clicked, this,
            &TForm_DataFileManager::Button_Menu_GoDataBackupRebuildClick);
    // The close button runs QWidget::close directly rather than a handler of this class.
    connect(Button_Menu_MenuClose, &QPushButton::clicked, this, &QWidget::close);
}

// Builds the new-play page: a model picker, the folder label and read-only file row under it, and
// a bottom bar with the start switch and the decide button. Unlike the menu page, it is added as a
// tab only after it is filled.
void TForm_DataFileManager::BuildDataNewPage() {
    TabItem_MainMenu2_DataNew = new QWidget;
    TabItem_MainMenu2_DataNew->setObjectName(QStringLiteral("TabItem_MainMenu2_DataNew"));
    QWidget* page = TabItem_MainMenu2_DataNew;
    auto* box = new QVBoxLayout(page);
    addTitle(box, page, QStringLiteral("新規にプレイを開始する"),
             QStringLiteral("データクリア状態からプレイ開始します。"));
    FPMachineConfigSelect_DataNew = new TFPMachineConfigSelect(page);
    // The picker takes stretch 1, so it grows with the window while the file row and the bottom
    // bar keep their height.
    box->addWidget(FPMachineConfigSelect_DataNew, 1);
    addFileRow(box, page, Label_DataNew_MachineConfig_FolderName, Edit_DataNew_MachineConfig_FileName,
               "Label_DataNew_MachineConfig_FolderName", "Edit_DataNew_MachineConfig_FileName",
               QStringLiteral("使用する機種定義ファイルを選択してください"), true);
    Switch_DataNew_StartDataCapture = newSwitch(page, "Switch_DataNew_StartDataCapture");
    Button_DataNew_GameStart = NewNamedButton(page, "Button_DataNew_GameStart", QStringLiteral("決定"));
    QPushButton* back = addBottomBar(box, page, Switch_DataNew_StartDataCapture, Button_DataNew_GameStart);
    connect(back, &QPushButton::clicked, this, &TForm_DataFileManager::ReturnToMainMenu);
    // The edit is read-only, so this handler runs only when code sets the text, such as after a
    // picker choice. textChanged, unlike textEdited, fires on programmatic changes as well.
    connect(Edit_DataNew_MachineConfig_FileName, &QLineEdit::textChanged, this,
            &TForm_DataFileManager::Edit_DataNew_MachineConfig_FileNameChange);
    connect(Button_DataNew_GameStart, &QPushButton::clicked, this,
            &TForm_DataFileManager::Button_DataNew_GameStartClick);
    TabControl_MainMenu->addTab(page, QString());
}

// Builds the model-and-data load as a nested three-step tab control: choose the model file, choose
// the data-log file, then confirm both names. The Next button and the start switch sit under the
// nested tabs, so one button serves all three steps.
void TForm_DataFileManager::BuildDataLoadPage() {
    TabItem_MainMenu3_DataLoad = new QWidget;
    TabItem_MainMenu3_DataLoad->setObjectName(QStringLiteral("TabItem_MainMenu3_DataLoad"));
    QWidget* page = TabItem_MainMenu3_DataLoad;
    auto* box = new QVBoxLayout(page);
    addTitle(box, page, QStringLiteral("データログファイルの読み込み"),
             QStringLiteral("データ保存した状態からプレイを再開します。"));
    TabControl_DataLoad = new QTabWidget(page);
    TabControl_DataLoad->setObjectName(QStringLiteral("TabControl_DataLoad"));
    box->addWidget(TabControl_DataLoad, 1);

    auto* p1 = new QWidget;
    auto* b1 = new QVBoxLayout(p1);
    FPMachineConfigSelect_DataLoad1 = new TFPMachineConfigSelect(p1);
    b1->addWidget(FPMachineConfigSelect_DataLoad1, 1);
    addFileRow(b1, p1, Label_DataLoad1_MachineConfig_FolderName, Edit_DataLoad1_MachineConfig_FileName,
               "Label_DataLoad1_MachineConfig_FolderName", "Edit_DataLoad1_MachineConfig_FileName",
               QStringLiteral("使用する機種定義ファイルを選択してください"), true);
    TabControl_DataLoad->addTab(p1, QStringLiteral("１.【機種定義ファイルの選択】"));

    auto* p2 = new QWidget;
    auto* b2 = new QVBoxLayout(p2);
    FPDataLogFileSelect_DataLoad2 = new TFPDataLogFileSelect(p2);
    b2->addWidget(FPDataLogFileSelect_DataLoad2, 1);
    addFileRow(b2, p2, Label_DataLoad2_DataLog_FolderName, Edit_DataLoad2_DataLog_FileName,
               "Label_DataLoad2_DataLog_FolderName", "Edit_DataLoad2_DataLog_FileName",
               QStringLiteral("使用するデータログファイルを選択してください"), true);
    TabControl_DataLoad->addTab(p2, QStringLiteral("２.【データログファイルの選択】"));

    auto* p3 = new QWidget;
    auto* b3 = new QVBoxLayout(p3);
    // The confirm step only shows names; its two labels start empty.
    b3->addWidget(plainLabel(kConfirmQuestion, p3));
    Label_DataLoad3_DataLog_FileName =
        addConfirmGroup(b3, p3, QStringLiteral("データログファイル"), "Label_DataLoad3_DataLog_FileName");
    Label_DataLoad3_MachineConfig_FileName =
        addConfirmGroup(b3, p3, QStringLiteral("機種定義ファイル"), "Label_DataLoad3_MachineConfig_FileName");
    b3->addStretch(1);
    TabControl_DataLoad->addTab(p3, QStringLiteral("３.【読み込みファイルの確認】"));

    Switch_DataLoad_StartDataCapture = newSwitch(page, "Switch_DataLoad_StartDataCapture");
    Button_DataLoad_NextActionButton = NewNamedButton(page, "Button_DataLoad_NextActionButton", QStringLiteral("次へ"));
    QPushButton* back = addBottomBar(box, page, Switch_DataLoad_StartDataCapture, Button_DataLoad_NextActionButton);
    connect(back, &QPushButton::clicked, this, &TForm_DataFileManager::ReturnToMainMenu);
    // currentChanged fires only when the step changes, so a click on the step already shown would
    // not reach the handler. The tabBarClicked connection below covers that case, so a click that
    // does change the step runs the handler twice, first for tabBarClicked and then for
    // currentChanged.
    connect(TabControl_DataLoad, &QTabWidget::currentChanged, this, &TForm_DataFileManager::TabControl_DataLoadChange);
    // The lambda drops the clicked index, which the handler does not take. tabBarClicked also
    // fires, with -1, for a click on the bar away from any tab.
    connect(TabControl_DataLoad, &QTabWidget::tabBarClicked, this, [this] { TabControl_DataLoadChange(); });
    connect(Edit_DataLoad1_MachineConfig_FileName, &QLineEdit::textChanged, this,
            &TForm_DataFileManager::Edit_DataLoad1_MachineConfig_FileNameChange);
    connect(Edit_DataLoad2_DataLog_FileName, &QLineEdit::textChanged, this,
            &TForm_DataFileManager::Edit_DataLoad2_DataLog_FileNameChange);
    connect(Button_DataLoad_NextActionButton, &QPushButton::clicked, this,
            &TForm_DataFileManager::Button_DataLoad_NextActionButtonClick);
    TabControl_MainMenu->addTab(page, QString());
}

// Builds the save page: a data-log picker, an editable file-name row, a one-line memo and the
// decide button, with no start switch.
void TForm_DataFileManager::BuildDataSavePage() {
    TabItem_MainMenu4_DataSave = new QWidget;
    TabItem_MainMenu4_DataSave->setObjectName(QStringLiteral("TabItem_MainMenu4_DataSave"));
    QWidget* page = TabItem_MainMenu4_DataSave;
    auto* box = new QVBoxLayout(page);
    addTitle(box, page, QStringLiteral("データログファイルの保存"),
             QStringLiteral("プレイした情報ををファイルへ保存します。"));
    FPDataLogFileSelect_DataSave = new TFPDataLogFileSelect(page);
    box->addWidget(FPDataLogFileSelect_DataSave, 1);
    addFileRow(box, page, Label_DataSave_DataLog_FolderName, Edit_DataSave_DataLog_FileName,
               "Label_DataSave_DataLog_FolderName", "Edit_DataSave_DataLog_FileName",
               QStringLiteral("保存するファイルの選択 または ファイル名を入力してください"), false);
    // The memo caption shares the folder label's 160-pixel minimum, so the memo edit lines up with
    // the file-name edit above it.
    auto* memoRow = new QHBoxLayout;
    QLabel* memoCaption = plainLabel(QStringLiteral("データログファイルメモ"), page);
    memoCaption->setMinimumWidth(160);
    memoRow->addWidget(memoCaption);
    Edit_DataSave_DataLogFile_Memo = new QLineEdit(page);
    Edit_DataSave_DataLogFile_Memo->setObjectName(QStringLiteral("Edit_DataSave_DataLogFile_Memo"));
    Edit_DataSave_DataLogFile_Memo->setPlaceholderText(QStringLiteral("データログファイルのメモを入力してください。"));
    memoRow->addWidget(Edit_DataSave_DataLogFile_Memo, 1);
    box->addLayout(memoRow);
    Button_DataSave_SaveToFile = NewNamedButton(page, "Button_DataSave_SaveToFile", QStringLiteral("決定"));
    QPushButton* back = addBottomBar(box, page, nullptr, Button_DataSave_SaveToFile);
    connect(back, &QPushButton::clicked, this, &TForm_DataFileManager::ReturnToMainMenu);
    // This edit is not read-only, so the handler also runs on each keystroke as a name is typed,
    // besides running when a picker sets the text.
    connect(Edit_DataSave_DataLog_FileName, &QLineEdit::textChanged, this,
            &TForm_DataFileManager::Edit_DataSave_DataLog_FileNameChange);
    connect(Button_DataSave_SaveToFile, &QPushButton::clicked, this,
            &TForm_DataFileManager::Button_DataSave_SaveToFileClick);
    TabControl_MainMenu->addTab(page, QString());
}

// Builds the model-change page: a model picker, a read-only file row and the decide button, with
// no start switch. Its sub-title warns that changing the model at some moments can leave the play
// data inconsistent.
void TForm_DataFileManager::BuildMachineConfigChangePage() {
    TabItem_MainMenu5_MachineConfigChange = new QWidget;
    TabItem_MainMenu5_MachineConfigChange->setObjectName(QStringLiteral("TabItem_MainMenu5_MachineConfigChange"));
    QWidget* page = TabItem_MainMenu5_MachineConfigChange;
    auto* box = new QVBoxLayout(page);
    addTitle(box, page, QStringLiteral("現在使用している機種定義ファイルを変更する"),
             QStringLiteral("変更するタイミングによってはプレイデータに不整合が発生する可能性があります。"));
    FPMachineConfigSelect_MachineConfigChange = new TFPMachineConfigSelect(page);
    box->addWidget(FPMachineConfigSelect_MachineConfigChange, 1);
    addFileRow(box, page, Label_MachineConfigChange_MachineConfig_FolderName,
               Edit_MachineConfigChange_MachineConfig_FileName, "Label_MachineConfigChange_MachineConfig_FolderName",
               "Edit_MachineConfigChange_MachineConfig_FileName",
               QStringLiteral("使用する機種定義ファイルを選択してください"), true);
    Button_MachineConfigChange_ChangeMachineConfig =
        NewNamedButton(page, "Button_MachineConfigChange_ChangeMachineConfig", QStringLiteral("決定"));
    QPushButton* back = addBottomBar(box, page, nullptr, Button_MachineConfigChange_ChangeMachineConfig);
    connect(back, &QPushButton::clicked, this, &TForm_DataFileManager::ReturnToMainMenu);
    connect(Edit_MachineConfigChange_MachineConfig_FileName, &QLineEdit::textChanged, this,
            &TForm_DataFileManager::Edit_DataNew_MachineConfig_FileNameChange);
    connect(Button_MachineConfigChange_ChangeMachineConfig, &QPushButton::clicked, this,
            &TForm_DataFileManager::Button_MachineConfigChange_ChangeMachineConfigClick);
    TabControl_MainMenu->addTab(page, QString());
}

// Builds the data-only load as a two-step nested tab control: choose the data-log file, then
// confirm it under a note that the current model file may not match the data. Only currentChanged
// is connected here, so the step handler runs only when the step actually changes.
void TForm_DataFileManager::BuildDataLogLoadOnlyPage() {
    TabItem_MainMenu6_DataLogLoadOnly = new QWidget;
    TabItem_MainMenu6_DataLogLoadOnly->setObjectName(QStringLiteral("TabItem_MainMenu6_DataLogLoadOnly"));
    QWidget* page = TabItem_MainMenu6_DataLogLoadOnly;
    auto* box = new QVBoxLayout(page);
    addTitle(box, page, QStringLiteral("データログファイルの読み込み"),
             QStringLiteral("現在使用している機種定義のまま、データログファイルを読み込むみます。"));
    TabControl_DataLogLoadOnly = new QTabWidget(page);
    TabControl_DataLogLoadOnly->setObjectName(QStringLiteral("TabControl_DataLogLoadOnly"));
    box->addWidget(TabControl_DataLogLoadOnly, 1);

    auto* p1 = new QWidget;
    auto* b1 = new QVBoxLayout(p1);
    FPDataLogFileSelect_DataLogLoadOnly = new TFPDataLogFileSelect(p1);
    b1->addWidget(FPDataLogFileSelect_DataLogLoadOnly, 1);
    addFileRow(b1, p1, Label_DataLogLoadOnly1_DataLog_FolderName, Edit_DataLogLoadOnly1_DataLog_FileName,
               "Label_DataLogLoadOnly1_DataLog_FolderName", "Edit_DataLogLoadOnly1_DataLog_FileName",
               QStringLiteral("使用するデータログファイルを選択してください"), true);
    TabControl_DataLogLoadOnly->addTab(p1, QStringLiteral("１.【データログファイルの選択】"));

    auto* p2 = new QWidget;
    auto* b2 = new QVBoxLayout(p2);
    b2->addWidget(plainLabel(kConfirmQuestion, p2));
    Label_DataLogLoadOnly2_DataLog_FileName =
        addConfirmGroup(b2, p2, QStringLiteral("データログファイル"), "Label_DataLogLoadOnly2_DataLog_FileName");
    // Word wrap keeps the long caution note within the tab's width.
    QLabel* note = plainLabel(
        QStringLiteral("注意：現在使用している機種定義ファイルによっては、データに不整合が発生する場合があります。"),
        p2);
    note->setWordWrap(true);
    b2->addWidget(note);
    b2->addStretch(1);
    TabControl_DataLogLoadOnly->addTab(p2, QStringLiteral("２.【読み込みファイルの確認】"));

    Switch_DataLogLoadOnly_StartDataCapture = newSwitch(page, "Switch_DataLogLoadOnly_StartDataCapture");
    Button_DataLogLoadOnly_NextActionButton =
        NewNamedButton(page, "Button_DataLogLoadOnly_NextActionButton", QStringLiteral("次へ"));
    QPushButton* back =
        addBottomBar(box, page, Switch_DataLogLoadOnly_StartDataCapture, Button_DataLogLoadOnly_NextActionButton);
    connect(back, &QPushButton::clicked, this, &TForm_DataFileManager::ReturnToMainMenu);
    connect(TabControl_DataLogLoadOnly, &QTabWidget::currentChanged, this,
            &TForm_DataFileManager::TabControl_DataLogLoadOnlyChange);
    connect(Edit_DataLogLoadOnly1_DataLog_FileName, &QLineEdit::textChanged, this,
            &TForm_DataFileManager::Edit_DataLogLoadOnly1_DataLog_FileNameChange);
    connect(Button_DataLogLoadOnly_NextActionButton, &QPushButton::clicked, this,
            &TForm_DataFileManager::Button_DataLogLoadOnly_NextActionButtonClick);
    TabControl_MainMenu->addTab(page, QString());
}

// Builds the save-history load in two nested steps. The first picks an entry from the history
// list, whose model and data-log names appear in two read-only edits. The second confirms both
// names, each with a state icon before it.
void TForm_DataFileManager::BuildLoadFromSaveHistoryPage() {
    TabItem_MainMenu7_DataLogLoad_LoadFromSaveHistroy = new QWidget;
    TabItem_MainMenu7_DataLogLoad_LoadFromSaveHistroy->setObjectName(
        QStringLiteral("TabItem_MainMenu7_DataLogLoad_LoadFromSaveHistroy"));
    QWidget* page = TabItem_MainMenu7_DataLogLoad_LoadFromSaveHistroy;
    auto* box = new QVBoxLayout(page);
    addTitle(box, page, QStringLiteral("データログ保存履歴から読み込み"),
             QStringLiteral("データログ保存履歴から機種定義とデータログを読み込みます。"));
    TabControl_LoadFromSaveHistory = new QTabWidget(page);
    TabControl_LoadFromSaveHistory->setObjectName(QStringLiteral("TabControl_LoadFromSaveHistory"));
    box->addWidget(TabControl_LoadFromSaveHistory, 1);

    auto* p1 = new QWidget;
    auto* b1 = new QVBoxLayout(p1);
    FPDataLogFileSelect_LoadFromSaveHistory = new TFPDataLogFileSelect_LoadFromSaveHistory(p1);
    // The list reads its entries through this window's IDataLogSaveHistorySource side.
    // DataLogSaveHistory returns the window's own history store and DataLogSaveHistoryCount the
    // file's fixed entry count, so the list and the window work on one store.
    FPDataLogFileSelect_LoadFromSaveHistory->SetSource(this);
    b1->addWidget(FPDataLogFileSelect_LoadFromSaveHistory, 1);
    // Two rows of caption and read-only edit, the model file in row 0 and the data-log file in row
    // 1.
    auto* names = new QGridLayout;
    names->addWidget(plainLabel(QStringLiteral("機種定義ファイル名"), p1), 0, 0);
    Edit_LoadFromSaveHistory_UseMachineConfigFile_FileName = new QLineEdit(p1);
    Edit_LoadFromSaveHistory_UseMachineConfigFile_FileName->setObjectName(
        QStringLiteral("Edit_LoadFromSaveHistory_UseMachineConfigFile_FileName"));
    Edit_LoadFromSaveHistory_UseMachineConfigFile_FileName->setReadOnly(true);
    names->addWidget(Edit_LoadFromSaveHistory_UseMachineConfigFile_FileName, 0, 1);
    names->addWidget(plainLabel(QStringLiteral("データログファイル名"), p1), 1, 0);
    Edit_LoadFromSaveHistory_UseDataLogFile_FileName = new QLineEdit(p1);
    Edit_LoadFromSaveHistory_UseDataLogFile_FileName->setObjectName(
        QStringLiteral("Edit_LoadFromSaveHistory_UseDataLogFile_FileName"));
    Edit_LoadFromSaveHistory_UseDataLogFile_FileName->setReadOnly(true);
    names->addWidget(Edit_LoadFromSaveHistory_UseDataLogFile_FileName, 1, 1);
    b1->addLayout(names);
    TabControl_LoadFromSaveHistory->addTab(p1, QStringLiteral("１.【保存履歴の選択】"));

    auto* p2 = new QWidget;
    auto* b2 = new QVBoxLayout(p2);
    b2->addWidget(plainLabel(kConfirmQuestion, p2));
    Label_LoadFromSaveHistory_LoadConfirm_MachineConfigFileName = addConfirmGroup(
        b2, p2, QStringLiteral("機種定義ファイル"), "Label_LoadFromSaveHistory_LoadConfirm_MachineConfigFileName",
        &Image_LoadFromSaveHistory_LoadConfirm_MachineConfig_CheckIcon,
        "Image_LoadFromSaveHistory_LoadConfirm_MachineConfig_CheckIcon");
    Label_LoadFromSaveHistory_LoadConfirm_DataLogFileName = addConfirmGroup(
        b2, p2, QStringLiteral("データログファイル"), "Label_LoadFromSaveHistory_LoadConfirm_DataLogFileName",
        &Image_LoadFromSaveHistory_LoadConfirm_DataLog_CheckIcon,
        "Image_LoadFromSaveHistory_LoadConfirm_DataLog_CheckIcon");
    b2->addStretch(1);
    TabControl_LoadFromSaveHistory->addTab(p2, QStringLiteral("２.【読み込みファイルの確認】"));

    Switch_LoadFromSaveHistory_StartDataCapture = newSwitch(page, "Switch_LoadFromSaveHistory_StartDataCapture");
    Button_LoadFromHistory_NextActionButton =
        NewNamedButton(page, "Button_LoadFromHistory_NextActionButton", QStringLiteral("次へ"));
    QPushButton* back =
        addBottomBar(box, page, Switch_LoadFromSaveHistory_StartDataCapture, Button_LoadFromHistory_NextActionButton);
    connect(back, &QPushButton::clicked, this, &TForm_DataFileManager::ReturnToMainMenu);
    connect(TabControl_LoadFromSaveHistory, &QTabWidget::currentChanged, this,
            &TForm_DataFileManager::TabControl_LoadFromSaveHistoryChange);
    // As on the model-and-data load, this makes a click on the step already shown run the handler
    // too.
    connect(TabControl_LoadFromSaveHistory, &QTabWidget::tabBarClicked, this,
            [this] { TabControl_LoadFromSaveHistoryChange(); });
    // Both name edits are connected to the model-file handler, so a change to either name runs it.
    connect(Edit_LoadFromSaveHistory_UseMachineConfigFile_FileName, &QLineEdit::textChanged, this,
            &TForm_DataFileManager::Edit_LoadFromSaveHistory_UseMachineConfigFile_FileNameChange);
    connect(Edit_LoadFromSaveHistory_UseDataLogFile_FileName, &QLineEdit::textChanged, this,
            &TForm_DataFileManager::Edit_LoadFromSaveHistory_UseMachineConfigFile_FileNameChange);
    connect(Button_LoadFromHistory_NextActionButton, &QPushButton::clicked, this,
            &TForm_DataFileManager::Button_LoadFromHistory_NextActionButtonClick);
    TabControl_MainMenu->addTab(page, QString());
}

// Static, so the text is available without a window. The lines are joined with newline characters,
// and each empty QString in the list becomes a blank line: the entries A, empty, B join to A,
// newline, newline, B, leaving one blank line between them.
QString TForm_DataFileManager::BackupRebuildCautionText() {
    return QStringList{
        QStringLiteral("＝取得データの復旧について＝"),
        QStringLiteral(
            "取得データの復旧は、フリーズ等によりプログラム停止が発生し、プレイログファイルの保存が出来なかった場"
            "合に使用します。"),
        QStringLiteral(
            "プレイログデータが自動バックアップされていた場合、バックアップデータからファイルを作成が出来ます。"),
        QStringLiteral(
            "（自動バックアップの動作については、メニュー「その他」－「環境設定」－「データ取得」で設定が出来ま"
            "す）"),
        QString(),
        QStringLiteral("＝自動バックアップデータについて＝"),
        QStringLiteral("自動バックアップは機能有効時、下記タイミングで実施されます。"),
        QStringLiteral("・データ取得開始時／・データ取得中一定時間毎／・データ取得停止時"),
        QString(),
        QStringLiteral("※データクリア実施時、自動バックアップデータもクリアされます。"),
        QString(),
        QStringLiteral("＝自動バックアップから作成したファイルについて＝"),
        QStringLiteral("自動バックアップから作成したデータは、「自動バックアップから作成」フォルダに保存されます。"),
        QString(),
        QStringLiteral("＝注意＝"),
        QStringLiteral("・データクリア実施時、自動バックアップデータもクリアされます。"),
        QStringLiteral("・自動バックアップ中にプログラム停止等が発生した場合、データ復旧が出来ない場合があります。"),
    }
        .join(QLatin1Char('\n'));
}

// Builds recovery as a nested two-step control with its tab bar hidden and document mode on. The
// user cannot pick a step by tab and the frame is dropped, so only code, such as the Next button's
// handler, changes the step; the bottom bar's return button leaves the page.
void TForm_DataFileManager::BuildDataBackupRebuildPage() {
    TabItem_MainMenu8_DataBackupRebuild = new QWidget;
    TabItem_MainMenu8_DataBackupRebuild->setObjectName(QStringLiteral("TabItem_MainMenu8_DataBackupRebuild"));
    QWidget* page = TabItem_MainMenu8_DataBackupRebuild;
    auto* box = new QVBoxLayout(page);
    addTitle(box, page, QStringLiteral("取得データの復旧"),
             QStringLiteral("自動バックアップからプレイログファイルを作成します"));
    TabControl_DataBackupRebuild = new QTabWidget(page);
    TabControl_DataBackupRebuild->setObjectName(QStringLiteral("TabControl_DataBackupRebuild"));
    TabControl_DataBackupRebuild->tabBar()->hide();
    TabControl_DataBackupRebuild->setDocumentMode(true);
    box->addWidget(TabControl_DataBackupRebuild, 1);

    auto* p1 = new QWidget;
    auto* b1 = new QVBoxLayout(p1);
    // Zero margins let the caution text, and on the next step the file picker, fill the nested
    // page up to its edges.
    b1->setContentsMargins(0, 0, 0, 0);
    Memo_DataBackupRebuild = new QPlainTextEdit(p1);
    Memo_DataBackupRebuild->setObjectName(QStringLiteral("Memo_DataBackupRebuild"));
    Memo_DataBackupRebuild->setReadOnly(true);
    // The memo is read-only and is filled once, here, from the static caution text.
    Memo_DataBackupRebuild->setPlainText(BackupRebuildCautionText());
    b1->addWidget(Memo_DataBackupRebuild, 1);
    auto* nextRow = new QHBoxLayout;
    nextRow->addStretch(1);
    Button_DataBackupRebuild_Next1 = NewNamedButton(p1, "Button_DataBackupRebuild_Next1", QStringLiteral("次へ"));
    Button_DataBackupRebuild_Next1->setMinimumWidth(120);
    nextRow->addWidget(Button_DataBackupRebuild_Next1);
    b1->addLayout(nextRow);
    TabControl_DataBackupRebuild->addTab(p1, QString());

    auto* p2 = new QWidget;
    auto* b2 = new QVBoxLayout(p2);
    b2->setContentsMargins(0, 0, 0, 0);
    FPBackupDataRebuildFileSelect1 = new TFPBackupDataRebuildFileSelect(p2);
    b2->addWidget(FPBackupDataRebuildFileSelect1, 1);
    TabControl_DataBackupRebuild->addTab(p2, QString());

    // Both optional parts are null, so this bar holds only the return button.
    QPushButton* back = addBottomBar(box, page, nullptr, nullptr);
    connect(back, &QPushButton::clicked, this, &TForm_DataFileManager::ReturnToMainMenu);
    connect(Button_DataBackupRebuild_Next1, &QPushButton::clicked, this,
            &TForm_DataFileManager::Button_DataBackupRebuild_Next1Click);
    TabControl_MainMenu->addTab(page, QString());
}

namespace {
// The translucent layer that takes the pointer, with a centred white box of two lines.
class TOverlay : public QWidget {
public:
    // With no system background, Qt does not clear the widget before painting, so the parent's
    // content stays visible under the fill drawn in paintEvent.
    explicit TOverlay(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoSystemBackground); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Grey at alpha 64 out of 255, about a quarter of full opacity, dims the window underneath
        // while leaving it readable.
        p.fillRect(rect(), QColor(128, 128, 128, 64));
    }
};
} // namespace

QWidget* TForm_DataFileManager::NewOverlay(const char* name, const QString& caption, QLabel*& captionLabel,
                                           QLabel*& pointLabel) {
    // Parented to the window itself rather than to a page, so it can cover every page.
    auto* overlay = new TOverlay(this);
    overlay->setObjectName(QLatin1String(name));
    auto* outer = new QVBoxLayout(overlay);
    auto* panel = new QWidget(overlay);
    // Auto-fill with a white Window colour paints the panel opaque over the translucent layer. The
    // black WindowText keeps the labels readable whatever the application palette is.
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(pal);
    // The fixed 522-pixel width, together with the fixed 27-pixel label height below, keeps the
    // panel the same size whatever caption or point text it shows.
    panel->setFixedWidth(522);
    auto* inner = new QVBoxLayout(panel);
    // Both out-parameters are assigned here, so the caller's caption and point label members are
    // valid once this returns. The point label starts empty.
    captionLabel = plainLabel(caption, panel);
    pointLabel = plainLabel(QString(), panel);
    for (QLabel* l : {captionLabel, pointLabel}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFixedHeight(27);
        inner->addWidget(l);
    }
    // Equal stretches above and below centre the panel vertically, and AlignHCenter centres it
    // across the width.
    outer->addStretch(1);
    outer->addWidget(panel, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    // The overlay starts hidden and covers nothing until it is shown.
    overlay->hide();
    return overlay;
}
