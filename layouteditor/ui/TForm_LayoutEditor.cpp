/*
 * Builds the layout editor window: a menu tree on the left, whose items carry page numbers,
 * selects one of eleven setting pages stacked on the right, and each page is bound once to the
 * main window's items. The left panel's switches drive a position grid and an object-move
 * selection placed on the main window's top layer. Turning mouse moving off, which closing the
 * window also does, clears the selection, grid, snap, size grip and hints. Load, save and reset go
 * through the layout file link set after construction; until it is set they fail with a Busy
 * result. The counter helpers walk the item layers' counters to read them again, repair image
 * choices and measure glyph cells.
 */
#include "layouteditor/ui/TForm_LayoutEditor.h"

#include "core/AppPaths.h"
#include "core/AppStatusLine.h"
#include "core/TAppStatusHistory.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/FormShow.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TFileDialogs.h"
#include "historywindows/ui/TFPCoinChart.h"
#include "layouteditor/CounterPageRules.h"
#include "layouteditor/ui/TFPLE_Setting_CoinPayoutLogIcon.h"
#include "layouteditor/ui/TFPLE_Setting_CounterImage.h"
#include "layouteditor/ui/TFPLE_Setting_LayerBackGround.h"
#include "layouteditor/ui/TFPLE_Setting_LayerBonus.h"
#include "layouteditor/ui/TFPLE_Setting_LayerCoins.h"
#include "layouteditor/ui/TFPLE_Setting_LayerGames.h"
#include "layouteditor/ui/TFPLE_Setting_LayerInfomation.h"
#include "layouteditor/ui/TFPLE_Setting_LayerObjectMask.h"
#include "layouteditor/ui/TFPLE_Setting_LayerScenePicture.h"
#include "layouteditor/ui/TFPLE_Setting_LayerSubCounter.h"
#include "layouteditor/ui/TFPLE_Setting_MainForm.h"
#include "layouteditor/ui/TFPLE_Sub_CounterSettingBase.h"
#include "layouteditor/ui/TFPLE_Sub_WindowClientSetting.h"
#include "layouteditor/ui/TFPLayoutPositionGrid.h"
#include "layouteditor/ui/TFPObjectMoveSelection.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"
#include "mainwindow/ui/IObjectMoveSelection.h"
#include "mainwindow/ui/TDisplayItem.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayerItem.h"
#include "mainwindow/ui/TSizeGrip.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Both spellings of the extension in both dialogs: file names compare case-sensitively here,
// and layouts have been saved under either.
const QString kLayoutFilter = QStringLiteral(
    "レイアウトファイル(*.RWKT_Layout) (*.RWKT_Layout *.Rwkt_Layout *.rwkt_layout);;全てのファイル(*.*) (*)");
// Like the layout filter, each extension is listed in both cases, since names compare
// case-sensitively.
const QString kPictureFilter = QStringLiteral(
    "全ての画像ファイル (*.bmp *.gif *.jpg *.jpeg *.png *.BMP *.GIF *.JPG *.JPEG *.PNG);;BMPファイル (*.bmp *.BMP);;"
    "GIFファイル (*.gif *.GIF);;JPEGファイル (*.jpg *.jpeg *.JPG *.JPEG);;PNGファイル (*.png *.PNG);;全てのファイル "
    "(*)");

// field is the page's object name and the key that Page() and LayoutFrame() look up; treeName is
// stored on the tree item; treeText is the item's visible text. A row's index is also the index of
// its page in m_pages, so the two must keep the same order and length.
struct TPageRow {
    const char* field;
    const char* treeName;
    const char* treeText;
};
// The tree's items in page order; an item's tag is its page number.
constexpr TPageRow kPageRows[] = {
    {"Setting_Layer0_MainForm", "TreeViewItem00_MainForm", "メイン表示フォームの設定"},
    {"Setting_Layer1_ObjectMask", "TreeViewItem01_Layer1ObjectMask", "レイヤー１(オブジェクトマスク)の設定"},
    {"Setting_Layer2_Games", "TreeViewItem02_Layer2Games", "レイヤー２(ゲーム数)の設定"},
    {"Setting_Layer3_Bonus", "TreeViewItem03_Layer3Bonus", "レイヤー３(ボーナス回数)の設定"},
    {"Setting_Layer4_Coins", "TreeViewItem04_Layer4Coins", "レイヤー４(コイン枚数)の設定"},
    {"Setting_Layer5_Infomation", "TreeViewItem05_Layer5Infomation", "レイヤー５(各種情報)の設定"},
    {"Setting_Layer6_SubCounter", "TreeViewItem06_Layer6SubCounter", "レイヤー６(サブカウンタ)の設定"},
    {"Setting_Layer7_ScenePicture", "TreeViewItem07_Layer7ScenePicture", "レイヤー７(Scene画像)の設定"},
    {"Setting_Layer8_BackGround", "TreeViewItem08_Layer8BackGround", "レイヤー８(バックグラウンド)の設定"},
    {"Setting_Layer9_CounterImage", "TreeViewItem09_CounterImage", "カウンタ画像(ユーザー定義)の設定"},
    {"Setting_Layer10_CoinPayoutLogIcon", "TreeViewItem10_PayoutLogIcon", "払出枚数アイコン(ユーザー定義)の設定"},
};

// Every file dialog of the editor opens in this "Layout" folder under AppPath().
QString LayoutFolder() { return QDir(AppPath()).absoluteFilePath(QStringLiteral("Layout")); }
} // namespace

TForm_LayoutEditor::TForm_LayoutEditor(TForm_Main* form, QWidget* parent) : QMainWindow(parent), m_form(form) {
    // Each window built at start-up advances the shared start-up progress once; the destructor
    // steps the close progress in turn.
    StepStartupProgress();
    setObjectName(QStringLiteral("Form_LayoutEditor"));
    setWindowTitle(QStringLiteral("レイアウトエディタ"));
    resize(975, 600);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(4, 4, 4, 4);
    auto* left = new QWidget(central);
    left->setFixedWidth(235);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    TreeView_Menu = new QTreeWidget(left);
    TreeView_Menu->setObjectName(QStringLiteral("TreeView_Menu"));
    TreeView_Menu->setHeaderHidden(true);
    TreeView_Menu->setRootIsDecorated(false);
    TreeView_Menu->setStyleSheet(QStringLiteral("QTreeView::item { height: 24px; }"));
    // Stretch 1 lets the tree take the column's spare height, which leaves the move panel at the
    // bottom at its own height.
    leftColumn->addWidget(TreeView_Menu, 1);
    leftColumn->addWidget(BuildObjectMovePanel(left));
    row->addWidget(left);
    TabControl_SettingMain = new QStackedWidget(central);
    TabControl_SettingMain->setObjectName(QStringLiteral("TabControl_SettingMain"));
    // The page stack takes all the width the fixed 235-pixel column leaves.
    row->addWidget(TabControl_SettingMain, 1);
    setCentralWidget(central);

    Label_StatusBar_FormActionHint = new QLabel(this);
    Label_StatusBar_FormActionHint->setObjectName(QStringLiteral("Label_StatusBar_FormActionHint"));
    Label_StatusBar_FormActionHint->setTextFormat(Qt::PlainText);
    // Stretch 1 lets the hint label use the whole width of the status bar.
    statusBar()->addWidget(Label_StatusBar_FormActionHint, 1);
    BuildMenus();

    // The pages in page order; each lives on its own tab of the page area for the whole run.
    // Every new widget asks to be polished and every new layout to be laid out, each through an
    // event posted for the next turn of the event loop, and Qt looks through every event waiting
    // before it posts a layout's: the requests of each page are handed out once the page is made
    // (hidden, its widgets take them as no-ops), so that thousands never wait at once.
    const auto made = [](auto* page) {
        // With no arguments this delivers every posted event now, except deferred deletes. The
        // lambda hands the page back unchanged, so one helper serves every page type.
        QCoreApplication::sendPostedEvents();
        return page;
    };
    Setting_Layer0_MainForm =
        made(new TFPLE_Setting_MainForm(m_form, [this] { return OpenDialog_BackGroundImage(); }));
    Setting_Layer1_ObjectMask =
        made(new TFPLE_Setting_LayerObjectMask([this] { return OpenDialog_BackGroundImage(); }));
    Setting_Layer2_Games = made(new TFPLE_Setting_LayerGames);
    Setting_Layer3_Bonus = made(new TFPLE_Setting_LayerBonus);
    Setting_Layer4_Coins = made(new TFPLE_Setting_LayerCoins);
    Setting_Layer5_Infomation = made(new TFPLE_Setting_LayerInfomation);
    Setting_Layer6_SubCounter = made(new TFPLE_Setting_LayerSubCounter);
    Setting_Layer7_ScenePicture =
        made(new TFPLE_Setting_LayerScenePicture([this] { return OpenDialog_BackGroundImage(); }));
    Setting_Layer8_BackGround =
        made(new TFPLE_Setting_LayerBackGround([this] { return OpenDialog_BackGroundImage(); }));
    Setting_Layer9_CounterImage = made(new TFPLE_Setting_CounterImage(this));
    Setting_Layer10_CoinPayoutLogIcon = made(new TFPLE_Setting_CoinPayoutLogIcon);
    // The order must match kPageRows: the loop below names and registers page i with row i, and a
    // tree item's tag is an index into this list.
    m_pages = {Setting_Layer0_MainForm,
               Setting_Layer1_ObjectMask,
               Setting_Layer2_Games,
               Setting_Layer3_Bonus,
               Setting_Layer4_Coins,
               Setting_Layer5_Infomation,
               Setting_Layer6_SubCounter,
               Setting_Layer7_ScenePicture,
               Setting_Layer8_BackGround,
               Setting_Layer9_CounterImage,
               Setting_Layer10_CoinPayoutLogIcon};
    // A stack shows the first widget it is given at once, and showing a widget polishes and lays
    // out every control on it even while the window is hidden: an empty first entry takes that,
    // so a page is laid out when it first comes forward, not at start-up.
    TabControl_SettingMain->addWidget(new QWidget(TabControl_SettingMain));
    // Because the empty placeholder sits first, page i is entry i + 1 of the stack. ShowChosenPage
    // selects pages by widget, so this offset never matters.
    for (int i = 0; i < m_pages.size(); ++i) {
        // Each page binds its property frames to the main window's items here, once for the whole
        // run.
        m_pages[i]->BindItems(m_form);
        m_pages[i]->setObjectName(QString::fromLatin1(kPageRows[i].field));
        // m_pageFields runs parallel to m_pages, so a name's index in one is its page's index in
        // the other.
        m_pageFields << QString::fromLatin1(kPageRows[i].field);
        TabControl_SettingMain->addWidget(m_pages[i]);
    }
    // Choosing the first item inside BuildTree fires currentItemChanged while the window is still
    // hidden, so no page comes forward until showEvent.
    BuildTree();

    // Hints show only while mouse editing is on.
    SetLayoutItemShowHint(false);

    // The grid and the selection on the main window's top layer, the grid behind.
    m_grid = new TFPLayoutPositionGrid(m_form->Layout_Layer0_LayerSetting);
    // Siblings with equal z are stacked in insertion order, so the selection created next with the
    // same parent draws above the grid.
    m_grid->setZValue(0);
    m_selection = new TFPObjectMoveSelection(m_form->Layout_Layer0_LayerSetting, m_grid);
    // The main window keeps its own pointers to both; the editor does not hand over ownership,
    // since both are children of the layer item.
    m_form->LayoutPositionGrid = m_grid;
    m_form->ObjectMoveSelection = m_selection;
    // Registers the selection for the whole program; the destructor takes it back only if it is
    // still this one.
    SetObjectMoveSelection(m_selection);
    // The chart may be absent, and then no click handler is connected.
    if (TFPCoinChart* chart = m_form->Info_CoinChart)
        connect(chart, &TFPCoinChart::frameClicked, this, [this, chart] {
            // A click on the chart's frame selects it only while mouse moving is on and the chart
            // follows the layout settings.
            if (m_selection->EnabledSelection() && chart->SynchronizeLayoutSettingFrame)
                m_selection->SetSelectionTarget(chart);
        });
    m_grid->SetGridLineShift({});
    // The spin box starts at 10, set in BuildObjectMovePanel.
    m_grid->SetGridLineStepValue(NumberBox_GridStepValue->value());
    // toggled fires only when the state changes. Checking the box here runs the handler through
    // the signal, and the explicit call applies the state even if the box was already checked.
    Switch_ShowLayerHomePosIcon->setChecked(true);
    Switch_ShowLayerHomePosIconSwitch();
    // The box starts unchecked, so setChecked(false) emits nothing: the explicit call is what
    // applies the off state (no selection, hidden size grip, hints off, chart menu on).
    Switch_ObjectMoveUseMouseEnable->setChecked(false);
    Switch_ObjectMoveUseMouseEnableSwitch();
    m_form->SizeGrip_FormMain->setVisible(false);
    // An empty text clears the line and leaves in the tooltip only the picture report, which is
    // still empty at this point.
    ShowActionHint({});
    Label_StatusBar_FormActionHint->clear();
    CenterFormOnScreen(this);
}

TForm_LayoutEditor::~TForm_LayoutEditor() {
    // Another owner may have registered its own selection since, and that one is left in place.
    if (ObjectMoveSelection() == m_selection)
        SetObjectMoveSelection(nullptr);
    StepProgramCloseProgress();
}

QWidget* TForm_LayoutEditor::BuildObjectMovePanel(QWidget* parent) {
    auto* group = new QGroupBox(QStringLiteral("オブジェクト移動"), parent);
    group->setObjectName(QStringLiteral("GroupBox_ObjectMove"));
    auto* column = new QVBoxLayout(group);
    Switch_ObjectMoveUseMouseEnable = new QCheckBox(QStringLiteral("マウスでの移動を許可する"), group);
    Switch_ObjectMoveUseMouseEnable->setObjectName(QStringLiteral("Switch_ObjectMoveUseMouseEnable"));
    column->addWidget(Switch_ObjectMoveUseMouseEnable);
    GroupBox_ObjectGrid = new QGroupBox(QStringLiteral("配置補助"), group);
    GroupBox_ObjectGrid->setObjectName(QStringLiteral("GroupBox_ObjectGrid"));
    auto* grid = new QGridLayout(GroupBox_ObjectGrid);
    Switch_ShowObjectGrid = new QCheckBox(QStringLiteral("グリッドを表示する"), GroupBox_ObjectGrid);
    Switch_ShowObjectGrid->setObjectName(QStringLiteral("Switch_ShowObjectGrid"));
    NumberBox_GridStepValue = new QSpinBox(GroupBox_ObjectGrid);
    NumberBox_GridStepValue->setObjectName(QStringLiteral("NumberBox_GridStepValue"));
    // With keyboard tracking off, valueChanged comes when an edit is finished, not for every digit
    // typed, so the grid is rebuilt once per edit.
    NumberBox_GridStepValue->setRange(4, 50);
    NumberBox_GridStepValue->setValue(10);
    NumberBox_GridStepValue->setKeyboardTracking(false);
    Switch_ObjectMoveGridSnap = new QCheckBox(QStringLiteral("グリッドにスナップする"), GroupBox_ObjectGrid);
    Switch_ObjectMoveGridSnap->setObjectName(QStringLiteral("Switch_ObjectMoveGridSnap"));
    Switch_ShowLayerHomePosIcon = new QCheckBox(QStringLiteral("レイヤー原点表示"), GroupBox_ObjectGrid);
    Switch_ShowLayerHomePosIcon->setObjectName(QStringLiteral("Switch_ShowLayerHomePosIcon"));
    grid->addWidget(Switch_ShowObjectGrid, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("グリッド間隔"), GroupBox_ObjectGrid), 1, 0);
    grid->addWidget(NumberBox_GridStepValue, 1, 1);
    grid->addWidget(Switch_ObjectMoveGridSnap, 2, 0, 1, 2);
    grid->addWidget(Switch_ShowLayerHomePosIcon, 3, 0, 1, 2);
    column->addWidget(GroupBox_ObjectGrid);
    // Snapping can be switched on only once the grid is shown; Switch_ShowObjectGridSwitch enables
    // it.
    Switch_ObjectMoveGridSnap->setEnabled(false);

    connect(Switch_ObjectMoveUseMouseEnable, &QCheckBox::toggled, this,
            [this] { Switch_ObjectMoveUseMouseEnableSwitch(); });
    connect(Switch_ShowObjectGrid, &QCheckBox::toggled, this, [this] { Switch_ShowObjectGridSwitch(); });
    // A new spacing runs the whole grid switch: the lines are remade and the selection gets the
    // new step.
    connect(NumberBox_GridStepValue, &QSpinBox::valueChanged, this, [this] { Switch_ShowObjectGridSwitch(); });
    connect(Switch_ObjectMoveGridSnap, &QCheckBox::toggled, this, [this] { Switch_ObjectMoveGridSnapSwitch(); });
    connect(Switch_ShowLayerHomePosIcon, &QCheckBox::toggled, this, [this] { Switch_ShowLayerHomePosIconSwitch(); });
    return group;
}

void TForm_LayoutEditor::Switch_ObjectMoveUseMouseEnableSwitch() {
    const bool on = Switch_ObjectMoveUseMouseEnable->isChecked();
    // The selection target is dropped before enabling changes, so no item stays selected across a
    // toggle.
    m_selection->ResetSelectionTarget();
    m_selection->SetEnabledSelection(on);
    m_form->SizeGrip_FormMain->setVisible(on);
    SetLayoutItemShowHint(on);
    GroupBox_ObjectGrid->setEnabled(on);
    if (!on) {
        // Unchecking a checked box emits toggled and so runs its own handler: the grid hides and
        // the snap box is disabled. Boxes already off emit nothing.
        Switch_ShowObjectGrid->setChecked(false);
        Switch_ObjectMoveGridSnap->setChecked(false);
    }
    // While the mouse edits, a right click on the chart belongs to the selection.
    if (TFPCoinChart* chart = m_form->Info_CoinChart)
        chart->SetUsePopupMenu(!on);
}

void TForm_LayoutEditor::Switch_ShowObjectGridSwitch() {
    // The grid is hidden first and rebuilt with the current spacing before it shows again, so old
    // lines never show with the new step.
    m_grid->hide();
    m_grid->SetGridLineStepValue(NumberBox_GridStepValue->value());
    if (Switch_ShowObjectGrid->isChecked()) {
        // The selected item may no longer sit on the new grid.
        if (Switch_ObjectMoveGridSnap->isChecked())
            m_selection->ItemSelectOFF();
        m_grid->MakeGridLine();
        m_grid->show();
        m_selection->SetUseObjectMoveGridSnap(Switch_ObjectMoveGridSnap->isChecked());
        m_selection->SetObjectMoveGridStepValue(NumberBox_GridStepValue->value());
        Switch_ObjectMoveGridSnap->setEnabled(true);
    } else {
        Switch_ObjectMoveGridSnap->setEnabled(false);
        // If snapping was on, this runs Switch_ObjectMoveGridSnapSwitch through toggled, which
        // gives the selection the step and turns snapping off; the next line turns it off either
        // way.
        Switch_ObjectMoveGridSnap->setChecked(false);
        m_selection->SetUseObjectMoveGridSnap(false);
    }
}

void TForm_LayoutEditor::Switch_ObjectMoveGridSnapSwitch() {
    // The step goes in before the flag, so snapping starts with the current spacing.
    m_selection->SetObjectMoveGridStepValue(NumberBox_GridStepValue->value());
    m_selection->SetUseObjectMoveGridSnap(Switch_ObjectMoveGridSnap->isChecked());
}

void TForm_LayoutEditor::Switch_ShowLayerHomePosIconSwitch() {
    m_grid->SetLayerHomePosIconVisible(Switch_ShowLayerHomePosIcon->isChecked());
}

void TForm_LayoutEditor::closeEvent(QCloseEvent* event) {
    // The main window goes back to its normal state: no selection, grid, size grip or hints, and
    // the chart has its context menu again.
    Switch_ObjectMoveUseMouseEnable->setChecked(false);
    Switch_ObjectMoveUseMouseEnableSwitch();
    QMainWindow::closeEvent(event);
}

void TForm_LayoutEditor::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル"));
    Action_File_LoadLayoutFileAction = file->addAction(QStringLiteral("レイアウトファイルの読み込み"));
    Action_File_LoadLayoutFileAction->setObjectName(QStringLiteral("Action_File_LoadLayoutFile"));
    Action_File_SaveLayoutFileAction = file->addAction(QStringLiteral("レイアウトファイルの保存"));
    Action_File_SaveLayoutFileAction->setObjectName(QStringLiteral("Action_File_SaveLayoutFile"));
    file->addSeparator();
    Action_File_LayoutEditorClose = file->addAction(QStringLiteral("レイアウトエディタの終了"));
    Action_File_LayoutEditorClose->setObjectName(QStringLiteral("Action_File_LayoutEditorClose"));
    QMenu* reset = menuBar()->addMenu(QStringLiteral("初期化"));
    Action_Reset_SettingReset = reset->addAction(QStringLiteral("設定の初期化"));
    Action_Reset_SettingReset->setObjectName(QStringLiteral("Action_Reset_SettingReset"));
    QMenu* view = menuBar()->addMenu(QStringLiteral("表示切替"));
    Action_ItemView_ViewSwitch = view->addAction(QStringLiteral("レイアウトアイテムの表示切替"));
    Action_ItemView_ViewSwitch->setObjectName(QStringLiteral("Action_ItemView_ViewSwitch"));

    connect(Action_File_LoadLayoutFileAction, &QAction::triggered, this, [this] { Action_File_LoadLayoutFile(); });
    connect(Action_File_SaveLayoutFileAction, &QAction::triggered, this, [this] { Action_File_SaveLayoutFile(); });
    // The menu's close goes through QWidget::close and therefore through closeEvent, like the
    // window's own close button.
    connect(Action_File_LayoutEditorClose, &QAction::triggered, this, &QWidget::close);
    connect(Action_Reset_SettingReset, &QAction::triggered, this, [this] { Action_Reset_SettingResetExecute(); });
    connect(Action_ItemView_ViewSwitch, &QAction::triggered, this, [this] { ShowLayoutItemSwitch(); });
}

void TForm_LayoutEditor::BuildTree() {
    for (int i = 0; i < int(std::size(kPageRows)); ++i) {
        auto* item = new QTreeWidgetItem(TreeView_Menu, {QString::fromUtf8(kPageRows[i].treeText)});
        // Qt::UserRole holds the page number that ShowChosenPage reads; UserRole + 1 holds the
        // item's name.
        item->setData(0, Qt::UserRole, i);
        item->setData(0, Qt::UserRole + 1, QString::fromLatin1(kPageRows[i].treeName));
    }
    connect(TreeView_Menu, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { TreeView_MenuChange(current); });
    // This fires currentItemChanged at construction; the window is hidden then, so
    // TreeView_MenuChange does nothing yet.
    TreeView_Menu->setCurrentItem(TreeView_Menu->topLevelItem(0));
}

void TForm_LayoutEditor::TreeView_MenuChange(QTreeWidgetItem* item) {
    // A hidden window brings its page forward when it shows.
    if (item && isVisible())
        ShowChosenPage();
}

void TForm_LayoutEditor::ShowChosenPage() {
    const QTreeWidgetItem* item = TreeView_Menu->currentItem();
    // -1 when nothing is chosen. The range check leaves the stack unchanged for a tag outside the
    // page list.
    const int tag = item ? item->data(0, Qt::UserRole).toInt() : -1;
    if (tag >= 0 && tag < m_pages.size())
        TabControl_SettingMain->setCurrentWidget(m_pages[tag]);
}

void TForm_LayoutEditor::showEvent(QShowEvent* event) {
    // The chosen page replaces the empty placeholder on the first show and follows the tree on
    // later ones, before the base class shows the window.
    ShowChosenPage();
    QMainWindow::showEvent(event);
}

TFPLE_SettingPageBase* TForm_LayoutEditor::Page(const QString& field) const {
    // QStringList::indexOf compares exactly and case-sensitively; an unknown name gives -1 and so
    // nullptr.
    const int i = m_pageFields.indexOf(field);
    return i < 0 ? nullptr : m_pages[i];
}

QList<TFPLE_SettingPageBase*> TForm_LayoutEditor::Pages() const { return m_pages; }

TFPLE_SubFrameBase* TForm_LayoutEditor::LayoutFrame(const QString& page, const QString& frame) const {
    const TFPLE_SettingPageBase* p = Page(page);
    // nullptr for an unknown page; a known page answers through its own Frame(), which may also
    // give nullptr.
    return p ? p->Frame(frame) : nullptr;
}

TFPLE_Sub_WindowClientSetting* TForm_LayoutEditor::LayerMainWindow_WindowClientSetting() const {
    // Page 0 exists from the constructor on, so this never reads a null page after construction.
    return Setting_Layer0_MainForm->LayerMainWindow_WindowClientSetting;
}

TLayoutFileResult TForm_LayoutEditor::WithMenuBarDisabled(const std::function<TLayoutFileResult()>& load) {
    // The main window's menu bar is off while the load or reset runs. Without a file link, load is
    // never called and the Busy failure is returned.
    m_form->menuBar()->setEnabled(false);
    TLayoutFileResult result;
    if (m_layoutFile)
        result = load();
    else
        result =
            TLayoutFileResult::Failed(TLayoutFileResult::Busy, QStringLiteral("レイアウトファイルの処理を準備中です"));
    m_form->menuBar()->setEnabled(true);
    return result;
}

// The interface call drops the result; a failure is still written on the status line.
void TForm_LayoutEditor::LayoutReset() { ResetToDefaultLayout(); }

bool TForm_LayoutEditor::ResetToDefaultLayout() {
    const TLayoutFileResult result = WithMenuBarDisabled([this] { return m_layoutFile->LoadAppDefaultLayout(); });
    if (!result)
        AddAppStatusMessage(QStringLiteral("レイアウトを初期化できませんでした（") + result.reason +
                            QStringLiteral("）"));
    return bool(result);
}

void TForm_LayoutEditor::Action_File_LoadLayoutFile() {
    const QString file = TFileDialogs::getOpenFileName(this, QStringLiteral("レイアウトファイルの読み込み"),
                                                       LayoutFolder(), kLayoutFilter);
    // The dialog gives an empty name on cancel, and then nothing changes.
    if (file.isEmpty())
        return;
    const TLayoutFileResult result =
        WithMenuBarDisabled([this, &file] { return m_layoutFile->LoadLayoutFromFile(file); });
    if (!result) {
        ShowMsgDialog(2, QStringLiteral("レイアウトファイルの読み込み"),
                      QStringLiteral("レイアウトファイルを読み込めませんでした。\r\n") + result.reason);
        return;
    }
    // The hint line shows the full path; the status line below shows only the file name.
    ShowActionHint(QStringLiteral("レイアウトファイル読み込み： ") + file);
    // Also where the main window says what happened: an earlier layout's message is never the
    // newest line after this one was read.
    AddAppStatusMessage(QStringLiteral("レイアウトファイル読み込み : ") + QFileInfo(file).fileName());
    PlayMessageBeep(6);
}

void TForm_LayoutEditor::Action_File_SaveLayoutFile() {
    const QString file =
        TFileDialogs::getSaveFileName(this, QStringLiteral("レイアウトファイルの保存"), LayoutFolder(), kLayoutFilter);
    if (file.isEmpty())
        return;
    // Unlike load and reset, a save leaves the menu bar enabled; it checks for the file link
    // itself and gives the same Busy failure without one.
    const TLayoutFileResult result =
        m_layoutFile ? m_layoutFile->SaveLayout(file)
                     : TLayoutFileResult::Failed(TLayoutFileResult::Busy,
                                                 QStringLiteral("レイアウトファイルの処理を準備中です"));
    if (!result) {
        ShowMsgDialog(2, QStringLiteral("レイアウトファイルの保存"),
                      QStringLiteral("レイアウトファイルを保存できませんでした。\r\n") + result.reason);
        return;
    }
    // A save writes only the hint line, not the main window's status line.
    ShowActionHint(QStringLiteral("レイアウトファイル保存： ") + file);
    PlayMessageBeep(6);
}

void TForm_LayoutEditor::Action_Reset_SettingResetExecute() {
    // Any answer but 6 leaves the layout as it is.
    if (ShowMsgDialog(3, QStringLiteral("レイアウト設定リセット"),
                      QStringLiteral("レイアウト設定をリセットしますか？")) != 6)
        return;
    // On failure ResetToDefaultLayout has already said so on the status line, so there is no beep
    // or hint.
    if (!ResetToDefaultLayout())
        return;
    PlayMessageBeep(6);
    ShowActionHint(QStringLiteral("レイアウト設定リセット実施"));
    // Also on the main window's status line, as a load says it: what an earlier layout's load
    // said of its pictures is never the newest line under the default layout.
    AddAppStatusMessage(QStringLiteral("レイアウト設定リセット実施"));
}

void TForm_LayoutEditor::SetWindowClientSizeBoxes(int width, int height) {
    // The client size boxes live on page 0's window client frame.
    LayerMainWindow_WindowClientSetting()->SetClientSizeBoxes(width, height);
}

void TForm_LayoutEditor::ShowLayoutEditor() { ShowFormInFront(this); }

void TForm_LayoutEditor::ShowLayoutItemSwitch() {
    // m_itemSwitch is null until it is set, and again after its window is destroyed; the request
    // then does nothing.
    if (m_itemSwitch)
        m_itemSwitch->ShowItemSwitch();
}

void TForm_LayoutEditor::ShowActionHint(const QString& text) { ShowActionHint(text, {}); }

void TForm_LayoutEditor::ShowActionHint(const QString& text, const QString& details) {
    // The tooltip is the timestamped line, then the details, then any kept picture report, joined
    // by CRLF. For text "A", no details and report "R" it reads "<time> A\r\nR".
    QStringList tip;
    if (text.isEmpty()) {
        Label_StatusBar_FormActionHint->clear();
    } else {
        const QString line = TAppStatusHistory::formatLine(QDateTime::currentDateTime(), text);
        Label_StatusBar_FormActionHint->setText(line);
        tip << line;
        if (!details.isEmpty())
            tip << details;
    }
    if (!m_pictureReport.isEmpty())
        tip << m_pictureReport;
    Label_StatusBar_FormActionHint->setToolTip(tip.join(QStringLiteral("\r\n")));
}

void TForm_LayoutEditor::ShowLayoutPictureReport(const QString& summary, const QString& list) {
    // The old report is cleared first, so the tooltip is built only from the new summary and list
    // and then kept whole as the new report that later hints append.
    m_pictureReport.clear();
    ShowActionHint(summary, list);
    m_pictureReport = Label_StatusBar_FormActionHint->toolTip();
}

void TForm_LayoutEditor::ForgetLayoutPictureReport() {
    // Nothing is kept, so the tooltip stays as it is. Otherwise the tooltip falls back to the line
    // alone and drops any details too.
    if (m_pictureReport.isEmpty())
        return;
    m_pictureReport.clear();
    Label_StatusBar_FormActionHint->setToolTip(Label_StatusBar_FormActionHint->text());
}

void TForm_LayoutEditor::SetLayoutItemShowHint(bool enabled) {
    // Layer 0 is not in the list. Only each layer's direct children are visited, and only display
    // items and the chart take the hint; other children stay as they are.
    const TLayerItem* layers[] = {m_form->Layout_Layer1_ItemMask,     m_form->Layout_Layer2_Games,
                                  m_form->Layout_Layer3_Bonus,        m_form->Layout_Layer4_Coins,
                                  m_form->Layout_Layer5_Infomation,   m_form->Layout_Layer6_SubCounter,
                                  m_form->Layout_Layer7_ScenePicture, m_form->Layout_Layer99_BackGround};
    for (const TLayerItem* layer : layers) {
        for (QGraphicsItem* child : layer->childItems()) {
            QGraphicsObject* object = child->toGraphicsObject();
            if (auto* item = qobject_cast<TDisplayItem*>(object))
                item->SetShowHint(enabled);
            else if (auto* chart = qobject_cast<TFPCoinChart*>(object))
                chart->SetShowHint(enabled);
        }
    }
}

QList<TFPCounter*> TForm_LayoutEditor::LayerCounters() const {
    QList<TFPCounter*> counters;
    // The mask, scene picture and background layers are left out; only direct children that are
    // counters are gathered.
    const TLayerItem* layers[] = {m_form->Layout_Layer2_Games, m_form->Layout_Layer3_Bonus, m_form->Layout_Layer4_Coins,
                                  m_form->Layout_Layer5_Infomation, m_form->Layout_Layer6_SubCounter};
    for (const TLayerItem* layer : layers)
        for (QGraphicsItem* child : layer->childItems())
            if (auto* counter = qobject_cast<TFPCounter*>(child->toGraphicsObject()))
                counters << counter;
    return counters;
}

void TForm_LayoutEditor::CounterImageRefresh() {
    const QList<TFPCounter*> counters = LayerCounters();
    // Every layer's pages, not only the games layer's: a page that kept a stale choice would
    // show it and write it into the next saved layout. A page reads its counter back through
    // some thirty controls whose handlers each give the counter what it holds already and draw
    // it whole: the counter's drawing is held meanwhile and it is drawn once below.
    for (TFPCounter* counter : counters) {
        // Drawing is switched off during the read-back and restored to what it was, so a counter
        // that was not drawing stays that way.
        const bool drawing = std::exchange(counter->CounterDrawEnabled, false);
        counter->CallSynchronizeLayoutSetting_GetCounterSettingFromCounter();
        counter->CounterDrawEnabled = drawing;
    }
    // Drawing happens in a second pass, so each counter is drawn once after all of them have been
    // read back.
    for (TFPCounter* counter : counters)
        TFPLE_Sub_CounterSettingBase::RedrawLookWithoutEffect(counter);
}

void TForm_LayoutEditor::UserCounterImageIndexUsableCheck() {
    for (TFPCounter* counter : LayerCounters()) {
        // Each look slot is checked. Only a changed index is written back, but every counter is
        // drawn again whether or not anything changed.
        for (int slot = 0; slot < CounterLookSlotCount; ++slot) {
            const auto look = TCounterLookSlot(slot);
            const int index = counter->ImageIndex(look);
            const int usable = UsableCounterImageIndex(index);
            if (usable != index)
                counter->SetImageIndex(look, usable);
        }
        TFPLE_Sub_CounterSettingBase::RedrawLookWithoutEffect(counter);
    }
}

QSize TForm_LayoutEditor::LargestGlyphShown(int index) const {
    QSize largest;
    for (const TFPCounter* counter : LayerCounters())
        for (int slot = 0; slot < CounterLookSlotCount; ++slot)
            if (counter->ImageIndex(TCounterLookSlot(slot)) == index) {
                // A counter's digits share its width; the fewest it shows are its base digits.
                const int cells = std::max(counter->CounterBaseDigits(), 1);
                // The cell is the counter's width over its base digits by its height, rounded up;
                // for example 120 wide with 3 base digits gives 40. QSize() is invalid (-1 by -1),
                // so the first match sets the size, and an index that no counter uses gives it
                // back invalid.
                largest = largest.expandedTo(
                    QSize(int(std::ceil(counter->Width() / cells)), int(std::ceil(counter->Height()))));
                // One match per counter is enough, because every slot of a counter gives the same
                // cell size.
                break;
            }
    return largest;
}

QString TForm_LayoutEditor::OpenDialog_BackGroundImage() {
    // Opens in the layout folder with the picture filter; the result is empty on cancel.
    return TFileDialogs::getOpenFileName(this, QStringLiteral("画像ファイルの選択"), LayoutFolder(), kPictureFilter);
}
