/*
 * The main window of the model-file editor: a menu bar, a band with the model's name and memo, a
 * tree on the left that picks the pages of a tab stack whose tab bar is hidden, and a status bar
 * that shows the last action. The constructor builds only the menu; everything else comes from
 * BuildPagesNow, run through m_pages when the window is first shown or when a method that needs
 * the controls calls BuildPages. Loading reads a whole file into a record before
 * PutMachineConfigToEditor fills the pages, and saving checks for clashing pins, settles the final
 * file name and writes the record from CollectMachineConfigFromEditor. BuildPagesNow also wires
 * the signal pages, the games-count matrix and the bonus-counter source together, and
 * Edit_Bonus_BonusCounter1_CaptionTextChange passes caption changes on to every copy. The
 * converter window is attached later through SetConvertMachineConfigWindow, which turns its menu
 * entry on.
 */
#include "modeleditor/ui/TForm_MachineConfigEditor.h"

#include "capture/MachineConfigFile.h"
#include "capture/MachineConfigFileName.h"
#include "core/AppPaths.h"
#include "core/SharedTypes.h"
#include "core/TAppStatusHistory.h"
#include "core/ui/ControlValue.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/FormShow.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TFileDialogs.h"
#include "core/ui/WidgetHelpers.h"
#include "modeleditor/MachineConfigEditorDefaults.h"
#include "modeleditor/ui/MachineConfigEditorFields.h"
#include "modeleditor/ui/TFPMCE_BasePinSignalSetting.h"
#include "modeleditor/ui/TFPMCE_BonusChainCountUPSetting.h"
#include "modeleditor/ui/TFPMCE_GamesCountAddSetting.h"
#include "modeleditor/ui/TFPMCE_MachineInfoSetting.h"
#include "modeleditor/ui/TFPMCE_PinSignalProcess.h"
#include "modeleditor/ui/TFPMCE_PinSignalProcess_BonusOPT.h"
#include "modeleditor/ui/TFPMCE_QuickSetup.h"
#include "modeleditor/ui/TFPMCE_Setting_AdditionalLoading.h"
#include "modeleditor/ui/TFPMCE_Sub_AdditionalLoading_LayoutFile.h"
#include "modeleditor/ui/TFPMCE_Sub_AdditionalLoading_MachineInfoMemo.h"
#include "modeleditor/ui/TFPMCE_Sub_GamesCountAdd.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_CounterAddTiming.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Initial client size, applied by resize in the constructor before the window is centred.
constexpr int kClientWidth = 900;
constexpr int kClientHeight = 660;
// Lower bound of the tree's fixed width; BuildTree widens the tree only when its captions need
// more room.
constexpr int kTreeWidth = 175;
// Data roles on each tree item: the numeric tag that selects a page, and the entry's Latin-1 name.
constexpr int kTagRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

// Body lines of the first-run notice, one QLabel each in BuildFirstMessage; the list is a
// function-local static, built on the first call.
const QStringList& firstMessageLines() {
    static const QStringList lines = {
        QStringLiteral("機種定義ファイルエディタでは機種定義ファイルの作成及び編集が行えますが、"),
        QStringLiteral("データ取得中の設定を変更することは出来ません。"),
        QStringLiteral("データ取得中の設定を変更する場合は、"),
        QStringLiteral("・機種定義ファイルとして保存"),
        QStringLiteral("・メインメニュー「ファイル」-「データファイルの管理」"),
        QStringLiteral("「現在使用している機種定義を変更する」から"),
        QStringLiteral("機種定義ファイルを読み込んでください。"),
    };
    return lines;
}
} // namespace

// Creates only the menu, the size and the position here; the central widget, tree, tab pages and
// status label are created later by BuildPagesNow.
TForm_MachineConfigEditor::TForm_MachineConfigEditor(const QUrl& uploaderPage, QWidget* parent)
    : QMainWindow(parent), m_uploaderPage(uploaderPage) {
    StepStartupProgress();
    setObjectName(QStringLiteral("TForm_MachineConfigEditor"));
    setWindowTitle(QStringLiteral("機種定義ファイルエディタ"));
    // The uploader action opens its page through the OpenUrl member, which is set here to the
    // desktop's default handler.
    OpenUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };

    BuildMenu();
    resize(kClientWidth, kClientHeight);
    CenterFormOnScreen(this);
}

// The deferred build runs before the window becomes visible, so it never appears without its
// pages; hiding builds nothing.
void TForm_MachineConfigEditor::setVisible(bool visible) {
    if (visible)
        BuildPages();
    QMainWindow::setVisible(visible);
}

void TForm_MachineConfigEditor::BuildPages() { m_pages.Build(); }

// Builds the window body in order: the top band, then the tree and the tab stack side by side, the
// status label, the setting pages and the links between them, the initial values, and finally the
// first-run notice. PlacePage needs the tab loop to have run first, and the reset near the end
// needs every page placed.
void TForm_MachineConfigEditor::BuildPagesNow() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(BuildTopBand());
    auto* body = new QHBoxLayout;
    body->setContentsMargins(4, 4, 4, 0);
    body->setSpacing(4);
    // BuildTree creates TreeView_MenuList, so it has to run before the tree is added to the row.
    BuildTree();
    body->addWidget(TreeView_MenuList);
    TabControl_SetitingMain = new QTabWidget(central);
    TabControl_SetitingMain->setObjectName(QStringLiteral("TabControl_SetitingMain"));
    // Pages are chosen through the tree only.
    TabControl_SetitingMain->tabBar()->hide();
    TabControl_SetitingMain->setDocumentMode(true);
    // One empty page with a zero-margin column per tab entry. TabItem is indexed by the entry's
    // page value, while ActivePage turns the current index back into a page, which matches only
    // while the entries come in page order.
    for (const TMachineConfigEditorTab& tab : MachineConfigEditorTabs()) {
        auto* item = new QWidget;
        item->setObjectName(QString::fromLatin1(tab.name));
        item->setProperty("Tag", tab.tag);
        auto* fill = new QVBoxLayout(item);
        fill->setContentsMargins(0, 0, 0, 0);
        TabItem[std::size_t(tab.page)] = item;
        TabControl_SetitingMain->addTab(item, tab.text);
    }
    body->addWidget(TabControl_SetitingMain, 1);
    column->addLayout(body, 1);
    setCentralWidget(central);

    Label_StatusBar_FormActionHint = new QLabel(this);
    Label_StatusBar_FormActionHint->setObjectName(QStringLiteral("Label_StatusBar_FormActionHint"));
    // Plain text, so a file name holding markup characters is shown exactly as it is.
    Label_StatusBar_FormActionHint->setTextFormat(Qt::PlainText);
    Label_StatusBar_FormActionHint->setContentsMargins(6, 0, 0, 0);
    statusBar()->addWidget(Label_StatusBar_FormActionHint, 1);
    statusBar()->setSizeGripEnabled(false);
    // The same height with and without a message, so that the pages never move.
    statusBar()->setFixedHeight(Label_StatusBar_FormActionHint->fontMetrics().height() + 8);

    // Each page is created without a parent; PlacePage reparents it into its tab, which then owns
    // it.
    Setting_01_MachineInfo = new TFPMCE_MachineInfoSetting;
    PlacePage(mcepMachineInfo, Setting_01_MachineInfo);
    Setting_02_BasePinSetting = new TFPMCE_BasePinSignalSetting;
    PlacePage(mcepSignalDetection, Setting_02_BasePinSetting);
    Setting_02_GamesCountAddSetting = new TFPMCE_GamesCountAddSetting;
    PlacePage(mcepGamesCountAdd, Setting_02_GamesCountAddSetting);
    Setting_02_PinSignalProcessSetting_SignalBIG = new TFPMCE_PinSignalProcess;
    Setting_02_PinSignalProcessSetting_SignalBIG->setObjectName(
        QStringLiteral("Setting_02_PinSignalProcessSetting_SignalBIG"));
    PlacePage(mcepSignalBIG, Setting_02_PinSignalProcessSetting_SignalBIG);
    Setting_02_PinSignalProcessSetting_SignalREG = new TFPMCE_PinSignalProcess;
    Setting_02_PinSignalProcessSetting_SignalREG->setObjectName(
        QStringLiteral("Setting_02_PinSignalProcessSetting_SignalREG"));
    PlacePage(mcepSignalREG, Setting_02_PinSignalProcessSetting_SignalREG);
    Setting_02_PinSignalProcessSetting_SignalART = new TFPMCE_PinSignalProcess;
    Setting_02_PinSignalProcessSetting_SignalART->setObjectName(
        QStringLiteral("Setting_02_PinSignalProcessSetting_SignalART"));
    PlacePage(mcepSignalART, Setting_02_PinSignalProcessSetting_SignalART);
    Setting_02_PinSignalProcessSetting_BonusOPT = new TFPMCE_PinSignalProcess_BonusOPT;
    PlacePage(mcepSignalOPT, Setting_02_PinSignalProcessSetting_BonusOPT);
    // The three real signal pages share one class; this call tells each one which signal it edits.
    Setting_02_PinSignalProcessSetting_SignalBIG->ChangeSettingType(stBIG);
    Setting_02_PinSignalProcessSetting_SignalREG->ChangeSettingType(stREG);
    Setting_02_PinSignalProcessSetting_SignalART->ChangeSettingType(stART);
    // The matrix and the four pages mirror each other's job switches.
    TFPMCE_Sub_GamesCountAdd* matrix = Setting_02_GamesCountAddSetting->SettingSub_GamesCountAdd;
    // The order is BIG, REG, ART, OPT. The matrix receives the whole set, and each page receives
    // the matrix.
    const TFPMCE_Sub_GamesCountAdd::Pages signalPages = {
        Setting_02_PinSignalProcessSetting_SignalBIG, Setting_02_PinSignalProcessSetting_SignalREG,
        Setting_02_PinSignalProcessSetting_SignalART, Setting_02_PinSignalProcessSetting_BonusOPT};
    matrix->SetSignalPages(signalPages);
    for (TFPMCE_PinSignalProcessBase* page : signalPages)
        page->SetGamesCountAddMatrix(matrix);
    // The counter-add-timing part of each real signal page reads counter names from the
    // machine-info page's bonus-counter part; the OPT page gets no such source.
    for (TFPMCE_PinSignalProcess* page : RealSignalPages())
        page->SettingSub_PinSignalProcess_CounterAddTiming->SetBonusCounterSource(
            Setting_01_MachineInfo->SettingSub_BonusCounter);
    Setting_02_BonusChainCountUPSetting = new TFPMCE_BonusChainCountUPSetting;
    PlacePage(mcepBonusChain, Setting_02_BonusChainCountUPSetting);
    Setting_08_AdditionalLoadingSetting = new TFPMCE_Setting_AdditionalLoading;
    PlacePage(mcepAdditionalLoading, Setting_08_AdditionalLoadingSetting);
    Setting_09_QuickSetupSetting = new TFPMCE_QuickSetup;
    // Quick setup hands a whole record to this callback, which loads it the same way a file load
    // does.
    Setting_09_QuickSetupSetting->Apply = [this](const TXMLMachineConfigSetting& preset) {
        // The preset record already starts from the reset values; loading it sets every page.
        PutMachineConfigToEditor(*this, preset);
    };
    PlacePage(mcepQuickSetup, Setting_09_QuickSetupSetting);

    // Any change of a bonus counter's name on the machine-info page is copied to the pages that
    // show those names.
    connect(Setting_01_MachineInfo, &TFPMCE_MachineInfoSetting::bonusCounterNamesChanged, this,
            &TForm_MachineConfigEditor::Edit_Bonus_BonusCounter1_CaptionTextChange);
    connect(TabControl_SetitingMain, &QTabWidget::currentChanged, this,
            [this] { ShowOnlyActiveTab(TabControl_SetitingMain); });
    // This is connected before the start item is chosen, so choosing it already runs the tree
    // handler; the next line then shows the machine-info page whatever page the start tag maps to.
    connect(TreeView_MenuList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { TreeViewItem_1_Sub0_MachineBasicSettingClick(current); });

    TreeView_MenuList->setCurrentItem(TreeViewItemForTag(kMachineConfigEditorStartTag));
    TabControl_SetitingMain->setCurrentWidget(TabItem[mcepMachineInfo]);
    ShowOnlyActiveTab(TabControl_SetitingMain);

    // Initial values, set without the confirmation question and without a status hint.
    MachineConfigItemReset(false);

    // The notice is built last so that it is raised above everything already on the window.
    Label_StatusBar_FormActionHint->clear();
    BuildFirstMessage();
}

TForm_MachineConfigEditor::~TForm_MachineConfigEditor() { StepProgramCloseProgress(); }

// Creates six actions in four menus, each with an object name, and connects them. The convert
// action stays off until SetConvertMachineConfigWindow supplies a window.
void TForm_MachineConfigEditor::BuildMenu() {
    QMenuBar* bar = menuBar();
    // The window owns each action; the helper returns the action so that it can be kept in its
    // member.
    auto add = [this](QMenu* menu, const QString& text, const char* name) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        menu->addAction(action);
        return action;
    };
    QMenu* file = bar->addMenu(QStringLiteral("ファイル"));
    Action_File_Load = add(file, QStringLiteral("機種定義ファイルの読み込み"), "Action_File_Load");
    Action_File_Save = add(file, QStringLiteral("機種定義ファイルの保存"), "Action_File_Save");
    file->addSeparator();
    Action_File_Close = add(file, QStringLiteral("機種定義ファイル編集終了"), "Action_File_Close");
    QMenu* reset = bar->addMenu(QStringLiteral("初期化"));
    Action_ItemReset_Reset = add(reset, QStringLiteral("設定項目の初期化"), "Action_ItemReset_Reset");
    QMenu* uploader = bar->addMenu(QStringLiteral("アップローダー"));
    Action_Uploder_GoUploder =
        add(uploader, QStringLiteral("[web] 機種定義ファイルアップローダーへ"), "Action_Uploder_GoUploder");
    QMenu* convert = bar->addMenu(QStringLiteral("コンバート"));
    Action_Convert_ShowMachineConfigConvert =
        add(convert, QStringLiteral("機種定義ファイルのコンバート"), "Action_Convert_ShowMachineConfigConvert");

    // Enabled only for a valid, non-empty address; Action_Uploder_GoUploderExecute tests the same
    // thing again before opening it.
    Action_Uploder_GoUploder->setEnabled(m_uploaderPage.isValid() && !m_uploaderPage.isEmpty());
    Action_Convert_ShowMachineConfigConvert->setEnabled(false);

    connect(Action_File_Load, &QAction::triggered, this, &TForm_MachineConfigEditor::LoadMachineConfigToEditor);
    connect(Action_File_Save, &QAction::triggered, this, &TForm_MachineConfigEditor::SaveMachineConfigFromEditor);
    // Ending the editing leaves the pages as they are: the window only goes out of sight.
    connect(Action_File_Close, &QAction::triggered, this, &QWidget::close);
    // The menu reset passes true, so it asks first and leaves a status hint.
    connect(Action_ItemReset_Reset, &QAction::triggered, this, [this] { MachineConfigItemReset(true); });
    connect(Action_Uploder_GoUploder, &QAction::triggered, this,
            &TForm_MachineConfigEditor::Action_Uploder_GoUploderExecute);
    connect(Action_Convert_ShowMachineConfigConvert, &QAction::triggered, this,
            &TForm_MachineConfigEditor::Action_Convert_ShowMachineConfigConvertExecute);
}

// The name and memo edits each get stretch 1, so they share the spare width equally.
QWidget* TForm_MachineConfigEditor::BuildTopBand() {
    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("Layout_MachineInfo"));
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(8, 6, 8, 4);
    row->setSpacing(6);
    auto* nameLabel = new QLabel(QStringLiteral("機種名"), band);
    Edit_MachineInfo_MachineName = new QLineEdit(band);
    Edit_MachineInfo_MachineName->setObjectName(QStringLiteral("Edit_MachineInfo_MachineName"));
    Edit_MachineInfo_MachineName->setPlaceholderText(QStringLiteral("機種名を入力してください（機種名未定義）"));
    auto* memoLabel = new QLabel(QStringLiteral("設定メモ"), band);
    Edit_MachineInfo_MachineConfigMemo = new QLineEdit(band);
    Edit_MachineInfo_MachineConfigMemo->setObjectName(QStringLiteral("Edit_MachineInfo_MachineConfigMemo"));
    Edit_MachineInfo_MachineConfigMemo->setPlaceholderText(QStringLiteral("機種定義ファイルのメモを入力してください"));
    row->addWidget(nameLabel);
    row->addWidget(Edit_MachineInfo_MachineName, 1);
    row->addSpacing(8);
    row->addWidget(memoLabel);
    row->addWidget(Edit_MachineInfo_MachineConfigMemo, 1);
    return band;
}

// Items are added in list order. A child finds its parent by tag through TreeViewItemForTag, so
// each parent entry must come before its children, and a parent tag of 0 puts the item at the top
// level.
void TForm_MachineConfigEditor::BuildTree() {
    TreeView_MenuList = new QTreeWidget(this);
    TreeView_MenuList->setObjectName(QStringLiteral("TreeView_MenuList"));
    TreeView_MenuList->setHeaderHidden(true);
    TreeView_MenuList->setIndentation(14);
    TreeView_MenuList->setRootIsDecorated(true);
    for (const TMachineConfigEditorTreeItem& entry : MachineConfigEditorTreeItems()) {
        QTreeWidgetItem* item = nullptr;
        if (entry.parentTag == 0)
            item = new QTreeWidgetItem(TreeView_MenuList);
        else
            item = new QTreeWidgetItem(TreeViewItemForTag(entry.parentTag));
        item->setText(0, entry.text);
        item->setToolTip(0, entry.text);
        item->setData(0, kTagRole, entry.tag);
        item->setData(0, kNameRole, QString::fromLatin1(entry.name));
    }
    TreeView_MenuList->expandAll();
    // At least the usual width, wider where a caption would be cut.
    TreeView_MenuList->resizeColumnToContents(0);
    // For example, a column of 150 px with a 1 px frame gives 150 + 2 + 6 = 158, so the 175 px
    // lower bound is used; a column of 200 px gives 208.
    const int contents = TreeView_MenuList->columnWidth(0) + 2 * TreeView_MenuList->frameWidth() + 6;
    TreeView_MenuList->setFixedWidth(std::max(kTreeWidth, contents));
}

// The notice is a child widget laid over the whole window, not a dialog. It covers the window
// until OK is clicked, and resizeEvent keeps it the same size as the window.
void TForm_MachineConfigEditor::BuildFirstMessage() {
    Layout_FirstMessage = new QWidget(this);
    Layout_FirstMessage->setObjectName(QStringLiteral("Layout_FirstMessage"));
    // A three-quarter-opaque base over the whole window.
    Layout_FirstMessage->setAutoFillBackground(true);
    QPalette shade = Layout_FirstMessage->palette();
    shade.setColor(QPalette::Window, QColor(32, 32, 32, 191));
    Layout_FirstMessage->setPalette(shade);
    auto* center = new QVBoxLayout(Layout_FirstMessage);
    auto* panel = new QFrame(Layout_FirstMessage);
    panel->setObjectName(QStringLiteral("Rectangle_FirstMessage"));
    panel->setStyleSheet(QStringLiteral(
        "#Rectangle_FirstMessage { background: #FFFAFA; border: 1px solid #8A8A8A; border-radius: 4px; }"));
    // Minimum size, so the panel keeps its size on a small window.
    panel->setMinimumSize(414, 238);
    auto* lines = new QVBoxLayout(panel);
    lines->setContentsMargins(18, 14, 18, 12);
    lines->setSpacing(3);
    auto* title = new QLabel(QStringLiteral("機種定義ファイルエディタと機種定義ファイルについて"), panel);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    lines->addWidget(title);
    lines->addSpacing(6);
    for (const QString& line : firstMessageLines())
        lines->addWidget(new QLabel(line, panel));
    lines->addSpacing(8);
    Button_FirstMessage_OK = new QPushButton(QStringLiteral("了解"), panel);
    Button_FirstMessage_OK->setObjectName(QStringLiteral("Button_FirstMessage_OK"));
    Button_FirstMessage_OK->setMinimumWidth(96);
    lines->addWidget(Button_FirstMessage_OK, 0, Qt::AlignHCenter);
    center->addWidget(panel, 0, Qt::AlignCenter);

    connect(Button_FirstMessage_OK, &QPushButton::clicked, this,
            &TForm_MachineConfigEditor::Button_FirstMessage_OKClick);
    // The overlay starts at the window's full size and is raised above the central widget and the
    // bars.
    Layout_FirstMessage->setGeometry(rect());
    Layout_FirstMessage->show();
    Layout_FirstMessage->raise();
}

// The overlay only exists once the pages are built; until then the check skips it. After OK it is
// only hidden, so it keeps following the window's size.
void TForm_MachineConfigEditor::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (Layout_FirstMessage)
        Layout_FirstMessage->setGeometry(rect());
}

// Reparents the content into the tab's page and appends it to that page's column; the tab loop in
// BuildPagesNow must have created the page first.
void TForm_MachineConfigEditor::PlacePage(TMachineConfigEditorPage page, QWidget* content) {
    QWidget* tab = TabItem[std::size_t(page)];
    content->setParent(tab);
    tab->layout()->addWidget(content);
}

// Returns a generic page titled with the tab's text and a notice that the page is not ready yet;
// it has no parent until it is placed.
TFPMCE_PageBase* TForm_MachineConfigEditor::NewPlaceholderPage(TMachineConfigEditorPage page) {
    return new TFPMCE_PageBase(MachineConfigEditorTabs()[int(page)].text,
                               QStringLiteral("この設定ページは準備中です。"));
}

// Walks every item depth-first and returns the first one whose tag matches, or nullptr when no
// item has that tag. The const_cast lets this const lookup trigger the build.
QTreeWidgetItem* TForm_MachineConfigEditor::TreeViewItemForTag(int tag) const {
    const_cast<TForm_MachineConfigEditor*>(this)->BuildPages();
    for (QTreeWidgetItemIterator it(TreeView_MenuList); *it; ++it)
        if ((*it)->data(0, kTagRole).toInt() == tag)
            return *it;
    return nullptr;
}

// Depends on the tab stack's order matching the page numbering, as built in BuildPagesNow.
TMachineConfigEditorPage TForm_MachineConfigEditor::ActivePage() const {
    const_cast<TForm_MachineConfigEditor*>(this)->BuildPages();
    return TMachineConfigEditorPage(TabControl_SetitingMain->currentIndex());
}

// Sender is null when the tree loses its current item; the shown page then stays as it is.
void TForm_MachineConfigEditor::TreeViewItem_1_Sub0_MachineBasicSettingClick(QTreeWidgetItem* Sender) {
    BuildPages();
    if (Sender)
        ShowPageForTag(Sender->data(0, kTagRole).toInt());
}

void TForm_MachineConfigEditor::ShowPageForTag(int tag) {
    BuildPages();
    // A tag that maps to no page leaves the current page shown.
    if (const std::optional<TMachineConfigEditorPage> page = PageForTreeTag(tag))
        TabControl_SetitingMain->setCurrentWidget(TabItem[std::size_t(*page)]);
}

// If the user declines, nothing changes. Otherwise the order matters: the pages are reset, their
// names and types are passed on, then the bonus chain page is reset, and the matrix is reset last
// because its other switches mirror the pages.
void TForm_MachineConfigEditor::MachineConfigItemReset(bool ShowCaution) {
    BuildPages();
    if (ShowCaution && ShowMsgDialog(mmdtWarning, QStringLiteral("設定リセット"),
                                     QStringLiteral("全ての設定をリセットしますか？")) != mrYes)
        return;
    Edit_MachineInfo_MachineName->clear();
    Edit_MachineInfo_MachineConfigMemo->clear();
    Setting_01_MachineInfo->SettingReset();
    Setting_02_BasePinSetting->SettingReset();
    for (TFPMCE_PinSignalProcess* page : RealSignalPages())
        page->SettingReset();
    Setting_02_PinSignalProcessSetting_BonusOPT->SettingReset();
    // The reset captions and types reach every copy of them.
    Edit_Bonus_BonusCounter1_CaptionTextChange();
    Setting_02_BonusChainCountUPSetting->SettingReset();
    // The matrix's own value; its other switches followed the pages' resets.
    Setting_02_GamesCountAddSetting->SettingSub_GamesCountAdd->SettingReset(
        MachineConfigEditorResetSetting().GamesCountAdd_Normal_NowGames2nd);
    // The two additional-loading lists are emptied through the handlers of their clear buttons.
    Setting_08_AdditionalLoadingSetting->SettingSub_AdditionalLoad_LayoutFile->Button_ItemClearClick();
    Setting_08_AdditionalLoadingSetting->SettingSub_AdditionalLoad_MachineInfoMemo->Button_ItemClearClick();
    // Only a reset the user asked for leaves a status hint; the startup reset stays silent.
    if (ShowCaution)
        ShowActionHint(QStringLiteral("設定リセット実施"));
}

// Does nothing until the machine-info page exists. It first updates the hit-zone part, then the
// counter-add-timing part of each real signal page.
void TForm_MachineConfigEditor::Edit_Bonus_BonusCounter1_CaptionTextChange() {
    if (!Setting_01_MachineInfo)
        return;
    Setting_01_MachineInfo->SettingSub_BonusHitZone->GetCounterNameBonusType_FromMachineInfoSetting();
    for (TFPMCE_PinSignalProcess* page : RealSignalPages())
        if (page)
            page->SettingSub_PinSignalProcess_CounterAddTiming->GetCounterNameBonusType_FromMachineInfoSetting();
}

// The three pages of the shared signal-page class; the OPT page has its own type and is left out.
std::array<TFPMCE_PinSignalProcess*, 3> TForm_MachineConfigEditor::RealSignalPages() const {
    return {Setting_02_PinSignalProcessSetting_SignalBIG, Setting_02_PinSignalProcessSetting_SignalREG,
            Setting_02_PinSignalProcessSetting_SignalART};
}

// Opens the dialog in the MachineConfig folder under the application path; an empty choice returns
// Cancelled and shows no message.
TMachineConfigEditorFileResult TForm_MachineConfigEditor::LoadMachineConfigToEditor() {
    const QString chosen =
        TFileDialogs::getOpenFileName(this, QStringLiteral("機種定義ファイルの読み込み"),
                                      AppPath() + QStringLiteral("MachineConfig/"), MachineConfigFileFilter());
    if (chosen.isEmpty())
        return TMachineConfigEditorFileResult::Cancelled;
    return LoadMachineConfigFileToEditor(chosen);
}

// Also usable with a name that was not chosen in the dialog. It returns FileMissing, NotUsable or
// Done, and only Done changes the pages.
TMachineConfigEditorFileResult TForm_MachineConfigEditor::LoadMachineConfigFileToEditor(const QString& fileName) {
    const QString caption = QStringLiteral("機種定義ファイル読み込み失敗");
    // A typed name of a file that is not there is refused, whatever the dialog allowed.
    if (!QFileInfo(fileName).isFile()) {
        ShowMsgDialog(
            mmdtError, caption,
            QStringLiteral("機種定義ファイルが見つかりません。\r\n%1").arg(QDir::toNativeSeparators(fileName)));
        return TMachineConfigEditorFileResult::FileMissing;
    }
    // Read in full before a single control is touched: a file refused here leaves every page
    // as it was.
    TXMLMachineConfigSetting model;
    QString why;
    // A read that fails and a read that marks the file as unusable both lead to the same NotUsable
    // message.
    if (!LoadMachineConfigFile(fileName, model, &why) || !model.UsableMachineConfigFile) {
        QString text = QStringLiteral("機種定義ファイルが正しくありません。");
        // The reader's own words tell a damaged file from one that is not a model file.
        const QString detail = (why.startsWith(text) ? why.mid(text.size()) : why).trimmed();
        if (!detail.isEmpty())
            text += QStringLiteral("\r\n") + detail;
        ShowMsgDialog(mmdtError, caption, text);
        return TMachineConfigEditorFileResult::NotUsable;
    }
    PutMachineConfigToEditor(*this, model);
    const QString shown = QDir::toNativeSeparators(fileName);
    ShowMsgDialog(mmdtInfomation, QStringLiteral("機種定義ファイル読み込み成功"),
                  QStringLiteral("機種定義ファイルを読み込みました。\r\n") + shown);
    ShowActionHint(QStringLiteral("機種定義ファイル読み込み。") + shown);
    return TMachineConfigEditorFileResult::Done;
}

// The pin clash check runs before any dialog, so no file name is asked for while pins clash. The
// results are PinsClash, Cancelled, WriteFailed or Done.
TMachineConfigEditorFileResult TForm_MachineConfigEditor::SaveMachineConfigFromEditor() {
    BuildPages();
    if (!Setting_02_BasePinSetting->PinSettingDoubleCheck()) {
        ShowMsgDialog(mmdtError, QStringLiteral("設定の重複"),
                      QStringLiteral("信号検知設定にて使用する信号PINが重複しています。\r\n設定を確認してください。"));
        return TMachineConfigEditorFileResult::PinsClash;
    }
    const QString chosen =
        TFileDialogs::getSaveFileName(this, QStringLiteral("機種定義ファイルの保存"),
                                      AppPath() + QStringLiteral("MachineConfig/"), MachineConfigFileFilter());
    if (chosen.isEmpty())
        return TMachineConfigEditorFileResult::Cancelled;
    // The dialog asked about the name as typed; one that gets its extension only now is asked
    // about here before a file of that name is replaced.
    const QString target = MachineConfigSaveFileName(chosen);
    // Asks only when the name was changed and the changed name already exists; answering No
    // returns Cancelled without writing anything.
    if (target != chosen && QFileInfo::exists(target) &&
        ShowMsgDialog(mmdtWarning, QStringLiteral("機種定義ファイルの保存"),
                      QStringLiteral("%1 は既に存在します。\r\n上書きしますか？").arg(QFileInfo(target).fileName())) !=
            mrYes)
        return TMachineConfigEditorFileResult::Cancelled;

    // The record is collected only after every check has passed.
    const TXMLMachineConfigSetting model = CollectMachineConfigFromEditor(*this);
    const QString shown = QDir::toNativeSeparators(target);
    QString why;
    // On failure the message gives both the path and the writer's reason; Done and the status hint
    // follow only a successful write.
    if (!SaveMachineConfigFile(target, model, &why)) {
        ShowMsgDialog(mmdtError, QStringLiteral("機種定義ファイル保存失敗"),
                      QStringLiteral("機種定義ファイルを保存できませんでした。\r\n%1\r\n%2").arg(shown, why));
        return TMachineConfigEditorFileResult::WriteFailed;
    }
    ShowMsgDialog(mmdtInfomation, QStringLiteral("機種定義ファイル保存成功"),
                  QStringLiteral("機種定義ファイルを保存しました。\r\n") + shown);
    ShowActionHint(QStringLiteral("機種定義ファイル保存。") + shown);
    return TMachineConfigEditorFileResult::Done;
}

// A time-stamped line; it is also set as the tooltip, so a line too long for the bar can still be
// read in full.
void TForm_MachineConfigEditor::ShowActionHint(const QString& Text) {
    BuildPages();
    const QString line = TAppStatusHistory::formatLine(QDateTime::currentDateTime(), Text);
    Label_StatusBar_FormActionHint->setText(line);
    Label_StatusBar_FormActionHint->setToolTip(line);
}

// Hides the overlay; the widget is kept.
void TForm_MachineConfigEditor::Button_FirstMessage_OKClick() {
    BuildPages();
    Layout_FirstMessage->hide();
}

// Opens the page only for a valid, non-empty address, even when called directly rather than from
// the menu.
void TForm_MachineConfigEditor::Action_Uploder_GoUploderExecute() {
    if (m_uploaderPage.isValid() && !m_uploaderPage.isEmpty())
        OpenUrl(m_uploaderPage);
}

// The convert action exists from construction, so this may be called before the pages are built;
// passing nullptr turns the menu entry off again.
void TForm_MachineConfigEditor::SetConvertMachineConfigWindow(QWidget* converter) {
    m_converter = converter;
    Action_Convert_ShowMachineConfigConvert->setEnabled(m_converter != nullptr);
}

// The menu entry is off while no converter window is set.
void TForm_MachineConfigEditor::Action_Convert_ShowMachineConfigConvertExecute() { ShowFormInFront(m_converter); }
