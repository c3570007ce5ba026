/*
 * Builds the sub-counter settings window and keeps the settings in force (per-counter settings,
 * key and gamepad assignments, sound switches) in its members. Each SetNew method stores a value
 * and forwards it to the sub-counter window when one was given. The pages are built once, through
 * m_pages, either when the window is first made visible or when an apply or document read calls
 * BuildPages. Until then every Refresh method returns early. Document reads pass each part through
 * its page's refresh-then-apply pair, then set the counters' status and rebuild the backup copy of
 * the document.
 */
#include "extras/ui/TForm_SubCounterSetting.h"

#include "core/AppPaths.h"
#include "core/FileHelpers.h"
#include "core/TAppStatusHistory.h"
#include "core/ui/ControlValue.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/FormShow.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TFileDialogs.h"
#include "extras/TSubCounterSettingDocument.h"
#include "extras/ui/TFPSubCounter_Setting.h"
#include "extras/ui/TForm_SubCounter.h"
#include "windowsettings/FormSettingRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Folder under AppPath() where both the load and the save dialog open.
const QString kSettingFolder = QStringLiteral("FormSetting/FormSubCounter/");
// Used as the filter of both dialogs; a save still forces this extension through
// SubCounterSettingFileName, whatever filter or name the user typed.
const QString kSettingFilter = QStringLiteral("サブカウンタ設定ファイル (*.SubCounterSetting)");
const QString kLoadTitle = QStringLiteral("サブカウンタ設定ファイルを読み込む");
const QString kSaveTitle = QStringLiteral("サブカウンタ設定を保存する");

// A page headed by a line of text, with the pages below it.
QWidget* HeadedPage(const QString& heading, QTabWidget* pages) {
    // Created without a parent; the tab widget that receives it through addTab takes ownership.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* label = new QLabel(heading, page);
    label->setWordWrap(true);
    layout->addWidget(label);
    // Stretch 1 lets the inner tab widget take all spare height while the heading keeps its
    // natural height.
    layout->addWidget(pages, 1);
    return page;
}

// A page with one group and its "適用" button at the bottom right.
QWidget* GroupPage(QGroupBox* group, QPushButton* apply) {
    // The stretch between group and button pushes the button to the bottom; the group keeps its
    // size hint instead of filling the page.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch(1);
    layout->addWidget(apply, 0, Qt::AlignRight);
    return page;
}

// Created without a parent; adding it to a page layout reparents it.
QPushButton* ApplyButton(const char* name) {
    auto* button = new QPushButton(QStringLiteral("適用"));
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Item i gets text(i), so a combo box index equals the setting value it stands for. The apply
// methods store currentIndex() directly, and the refresh methods select by value. For example, a
// stored key index of 3 selects the fourth item.
QComboBox* ListBox(int count, QString (*text)(int), const QString& name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (int i = 0; i < count; ++i)
        box->addItem(text(i));
    return box;
}

// Object names let the controls be found by name; the text is the visible caption.
QCheckBox* Switch(const QString& text, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}
} // namespace

TForm_SubCounterSetting::TForm_SubCounterSetting(TForm_SubCounter* subCounter, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_subCounter(subCounter) {
    // Advances the start-up progress once for this window; the destructor steps the close progress
    // in the same way.
    StepStartupProgress();
    setObjectName(QStringLiteral("Form_SubCounterSetting"));
    setWindowTitle(QStringLiteral("サブカウンタの設定"));
    // Designed size; BuildPagesNow may widen it once the real fonts are measured, but the height
    // stays kClientHeight.
    setFixedSize(kClientWidth, kClientHeight);

    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル"));
    Action_LoadSubCounterSetting = file->addAction(QStringLiteral("サブカウンタ設定の読み込み"));
    Action_LoadSubCounterSetting->setObjectName(QStringLiteral("Action_LoadSubCounterSetting"));
    file->addSeparator();
    Action_SaveSubCounterSetting = file->addAction(QStringLiteral("サブカウンタ設定の保存"));
    Action_SaveSubCounterSetting->setObjectName(QStringLiteral("Action_SaveSubCounterSetting"));
    QMenu* view = menuBar()->addMenu(QStringLiteral("表示"));
    Action_ShowSubCounter = view->addAction(QStringLiteral("サブカウンタを表示"));
    Action_ShowSubCounter->setObjectName(QStringLiteral("Action_ShowSubCounter"));
    connect(Action_LoadSubCounterSetting, &QAction::triggered, this,
            &TForm_SubCounterSetting::Action_LoadSubCounterSettingExecute);
    connect(Action_SaveSubCounterSetting, &QAction::triggered, this,
            &TForm_SubCounterSetting::Action_SaveSubCounterSettingExecute);
    // The show action brings the sub-counter window forward, using the pointer captured at
    // construction.
    connect(Action_ShowSubCounter, &QAction::triggered, this, [this] { ShowFormInFront(m_subCounter); });

    // Must exist before SetDefaultSubCounterSetting and AddSubCounterActionLog below, since the
    // log writes into this label without a null check.
    Label_Status_ActionLog = new QLabel(QStringLiteral("---"), this);
    Label_Status_ActionLog->setObjectName(QStringLiteral("Label_Status_ActionLog"));
    Label_Status_ActionLog->setTextFormat(Qt::PlainText);
    // Stretch 1 gives the label the whole status bar width, and the size grip is off because the
    // window size is fixed.
    statusBar()->addWidget(Label_Status_ActionLog, 1);
    statusBar()->setSizeGripEnabled(false);

    CenterFormOnScreen(this);
    // The pages are not built yet, so the refresh calls inside return at once. Defaults reach only
    // the members, the sub-counter window and the backup copy.
    SetDefaultSubCounterSetting();
    // An empty message still writes a timestamped line, so both status bars start in step.
    AddSubCounterActionLog(QString());
}

TForm_SubCounterSetting::~TForm_SubCounterSetting() { StepProgramCloseProgress(); }

// Building here rather than in showEvent puts the pages in place before the window is first laid
// out and shown. Later calls find them built and do nothing.
void TForm_SubCounterSetting::setVisible(bool visible) {
    if (visible)
        BuildPages();
    QMainWindow::setVisible(visible);
}

// Runs BuildPagesNow through the callback given to m_pages in the header, at most once.
void TForm_SubCounterSetting::BuildPages() { m_pages.Build(); }

void TForm_SubCounterSetting::BuildPagesNow() {
    TabControl_Main = new QTabWidget(this);
    TabControl_Main->setObjectName(QStringLiteral("TabControl_Main"));
    // These two calls assign TabControl_Operation and TabControl_SubCounter, which the
    // scroll-button lines below dereference, so they must come first.
    TabControl_Main->addTab(BuildOperationPages(), QStringLiteral("操作設定"));
    TabControl_Main->addTab(BuildCounterPages(), QStringLiteral("サブカウンタ設定"));
    // The notice stands at the right, beside the two main tabs, so that the status bar keeps its
    // whole width for the action-log line.
    auto* notice = new QLabel(QStringLiteral("※設定変更時は必ず適用ボタンを押してください"), TabControl_Main);
    notice->setObjectName(QStringLiteral("Label_Info_NeedApply"));
    notice->setContentsMargins(0, 0, 6, 0);
    TabControl_Main->setCornerWidget(notice, Qt::TopRightCorner);
    setCentralWidget(TabControl_Main);

    // The designed width was measured in another font: every tab shows (no scroll arrows hide
    // "カウンタ7" and "カウンタ8") and the notice keeps clear of the edge, the window growing
    // as wide as that needs.
    TabControl_Main->setUsesScrollButtons(false);
    TabControl_SubCounter->setUsesScrollButtons(false);
    TabControl_Operation->setUsesScrollButtons(false);
    // Takes the larger of the designed width and the width the layout asks for. For example, a
    // hint of 600 makes the window 600 wide, while a hint of 500 keeps the designed width.
    const int width = std::max(kClientWidth, minimumSizeHint().width());
    // The window is re-centred only when the width really changed, so a matching layout leaves the
    // window where the constructor put it.
    if (width != this->width()) {
        setFixedSize(width, kClientHeight);
        CenterFormOnScreen(this);
    }

    // The pages show the settings in force; the sub counters have them already.
    RefreshKeyBoardAssign();
    RefreshGamePadAssign();
    RefreshSESetting();
    // Page i is bound to counter i; the tab order built in BuildCounterPages gives the same index.
    for (int i = 0; i < kSubCounterCount; ++i)
        SettingSub_SubCounters[std::size_t(i)]->BindToSubCounter(i);
}

// ---- Building ----

QWidget* TForm_SubCounterSetting::BuildOperationPages() {
    // No parent yet; HeadedPage's layout adopts it.
    TabControl_Operation = new QTabWidget;
    TabControl_Operation->setObjectName(QStringLiteral("TabControl_Operation"));
    TabControl_Operation->addTab(BuildKeyBoardPage(), QStringLiteral("キーボードでの操作"));
    TabControl_Operation->addTab(BuildGamePadPage(), QStringLiteral("ゲームパッドでの操作"));
    TabControl_Operation->addTab(BuildSoundPage(), QStringLiteral("操作時動作音"));
    // Choosing a page shows the stored settings again.
    connect(TabControl_Operation, &QTabWidget::tabBarClicked, this, [this](int index) {
        // Indices follow the addTab order above: keyboard, gamepad, sound.
        if (index == 0)
            RefreshKeyBoardAssign();
        else if (index == 1)
            RefreshGamePadAssign();
        else if (index == 2)
            RefreshSESetting();
    });
    return HeadedPage(
        QStringLiteral(
            "操作するキーボードキー及びゲームパッド入力の設定を行います。（タブ切替で最新情報に更新されます)"),
        TabControl_Operation);
}

QWidget* TForm_SubCounterSetting::BuildKeyBoardPage() {
    auto* group = new QGroupBox(QStringLiteral("キーボード設定"));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(1);
    grid->addWidget(new QLabel(QStringLiteral("数値加算/開始"), group), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("数値減算"), group), 0, 2);
    // The bound is inclusive. There is one row per counter plus a final "選択中項目" row, matching the
    // arrays of size kSubCounterCount + 1. With eight counters, rows 0–7 are counters and row 8 is
    // the selected-item row; grid rows are offset by one for the headings.
    for (int row = 0; row <= kSubCounterCount; ++row) {
        const QString caption = row < kSubCounterCount
                                    ? QStringLiteral("サブカウンタ") + SubCounterFullWidthNumber(row + 1)
                                    : QStringLiteral("選択中項目");
        grid->addWidget(new QLabel(caption, group), row + 1, 0);
        // Object names count from 1, so the selected-item row gets the number kSubCounterCount +
        // 1.
        PopupBox_KeyUp[std::size_t(row)] = ListBox(kSubCounterKeyIndexCount, &SubCounterKeyIndexText,
                                                   QStringLiteral("PopupBox_KeyUp%1").arg(row + 1), group);
        PopupBox_KeyDown[std::size_t(row)] = ListBox(kSubCounterKeyIndexCount, &SubCounterKeyIndexText,
                                                     QStringLiteral("PopupBox_KeyDown%1").arg(row + 1), group);
        grid->addWidget(PopupBox_KeyUp[std::size_t(row)], row + 1, 1);
        grid->addWidget(PopupBox_KeyDown[std::size_t(row)], row + 1, 2);
    }
    // The empty stretching column 3 keeps both combo columns at their natural width.
    grid->setColumnStretch(3, 1);
    Button_KeyBoard_Apply = ApplyButton("Button_KeyBoard_Apply");
    connect(Button_KeyBoard_Apply, &QPushButton::clicked, this, &TForm_SubCounterSetting::ApplyKeyBoardAssign);
    // The nine rows fill the page; the button sits beside them.
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(4, 2, 4, 2);
    // The group spans grid rows 0–1 of column 0, so the button in row 1 of column 1 lines up with
    // the group's bottom edge.
    layout->addWidget(group, 0, 0, 2, 1);
    layout->addWidget(Button_KeyBoard_Apply, 1, 1, Qt::AlignBottom);
    layout->setColumnStretch(0, 1);
    return page;
}

QWidget* TForm_SubCounterSetting::BuildGamePadPage() {
    auto* group = new QGroupBox(QStringLiteral("ゲームパッド設定"));
    auto* form = new QFormLayout(group);
    Switch_UseGamePad = Switch(QStringLiteral("ゲームパッドで操作を行う"), "Switch_UseGamePad", group);
    form->addRow(Switch_UseGamePad);
    PopupBox_GamePadID =
        ListBox(kSubCounterGamePads, &SubCounterGamePadText, QStringLiteral("PopupBox_GamePadID"), group);
    form->addRow(QStringLiteral("使用ゲームパッド"), PopupBox_GamePadID);
    Switch_UsePOV = Switch(QStringLiteral("POVを使用する"), "Switch_UsePOV", group);
    form->addRow(Switch_UsePOV);
    PopupBox_CountUpButton = ListBox(kSubCounterGamePadButtons, &SubCounterGamePadButtonText,
                                     QStringLiteral("PopupBox_CountUpButton"), group);
    form->addRow(QStringLiteral("カウントアップ/開始"), PopupBox_CountUpButton);
    PopupBox_CountDownButton = ListBox(kSubCounterGamePadButtons, &SubCounterGamePadButtonText,
                                       QStringLiteral("PopupBox_CountDownButton"), group);
    form->addRow(QStringLiteral("カウウトダウン/停止"), PopupBox_CountDownButton);
    // Only enables or disables the four controls. ApplyGamePadAssign reads their values whether
    // they are enabled or not.
    connect(Switch_UseGamePad, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{PopupBox_GamePadID, Switch_UsePOV, PopupBox_CountUpButton,
                                                          PopupBox_CountDownButton})
            w->setEnabled(on);
    });
    // Like the other apply buttons, it is the only path from this page's controls to the stored
    // gamepad setting.
    Button_GamePad_Apply = ApplyButton("Button_GamePad_Apply");
    connect(Button_GamePad_Apply, &QPushButton::clicked, this, &TForm_SubCounterSetting::ApplyGamePadAssign);
    return GroupPage(group, Button_GamePad_Apply);
}

QWidget* TForm_SubCounterSetting::BuildSoundPage() {
    auto* group = new QGroupBox(QStringLiteral("動作音設定"));
    auto* layout = new QVBoxLayout(group);
    Switch_SE_CursorMove =
        Switch(QStringLiteral("キーボード/ゲームパッドでのカーソル移動音"), "Switch_SE_CursorMove", group);
    Switch_SE_SubCounterClicked =
        Switch(QStringLiteral("マウスでサブカウンタ選択時"), "Switch_SE_SubCounterClicked", group);
    layout->addWidget(Switch_SE_CursorMove);
    layout->addWidget(Switch_SE_SubCounterClicked);
    Button_SE_Apply = ApplyButton("Button_SE_Apply");
    connect(Button_SE_Apply, &QPushButton::clicked, this, &TForm_SubCounterSetting::ApplySESetting);
    return GroupPage(group, Button_SE_Apply);
}

// Tab index i, array slot i and counter i all coincide; the click handler and BuildPagesNow rely
// on that.
QWidget* TForm_SubCounterSetting::BuildCounterPages() {
    TabControl_SubCounter = new QTabWidget;
    TabControl_SubCounter->setObjectName(QStringLiteral("TabControl_SubCounter"));
    for (int i = 0; i < kSubCounterCount; ++i) {
        // Parented to the window first; addTab then reparents the page into the tab widget.
        auto* page = new TFPSubCounter_Setting(this);
        page->setObjectName(QStringLiteral("SettingSub_SubCounter%1").arg(i + 1));
        SettingSub_SubCounters[std::size_t(i)] = page;
        TabControl_SubCounter->addTab(page, QStringLiteral("カウンタ%1").arg(i + 1));
    }
    connect(TabControl_SubCounter, &QTabWidget::tabBarClicked, this, [this](int index) {
        // tabBarClicked gives -1 for a click outside any tab, which this guard ignores.
        if (index >= 0 && index < kSubCounterCount)
            SettingSub_SubCounters[std::size_t(index)]->RefreshSettingDetail();
    });
    return HeadedPage(QStringLiteral("サブカウンタの動作設定を行います。（タブ切替で最新情報に更新されます)"),
                      TabControl_SubCounter);
}

void TForm_SubCounterSetting::SetDefaultSubCounterSetting() {
    // A default-constructed value set supplies every default in one place.
    const TSubCounterSettingValues defaults;
    SECommonSetting = defaults.SE;
    CounterKeyAssignDetail = defaults.Keys;
    GamePadSettingDetail = defaults.GamePad;
    CounterSettingDetail = defaults.Counters;
    RefreshKeyBoardAssign();
    RefreshGamePadAssign();
    RefreshSESetting();
    // Each tile takes its counter's settings; the pages, once built, show them.
    for (int i = 0; i < kSubCounterCount; ++i) {
        // Goes through SetNewSubCounterSettingDetail, so each default is also forwarded to the
        // sub-counter window.
        SetNewSubCounterSettingDetail(i, CounterSettingDetail[std::size_t(i)]);
        // From the constructor the pages do not exist yet; BuildPagesNow binds them later.
        if (PagesBuilt())
            SettingSub_SubCounters[std::size_t(i)]->BindToSubCounter(i);
    }
    // The backup copy then holds the defaults together with the counters' current status.
    RebuildBackupCopy();
}

void TForm_SubCounterSetting::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window. Only a
    // show made by the program resets the tabs and refreshes the counter pages.
    if (event->spontaneous())
        return;
    // These pointers are set, because setVisible(true) built the pages before the base class
    // produced this event.
    TabControl_Main->setCurrentIndex(0);
    TabControl_Operation->setCurrentIndex(0);
    TabControl_SubCounter->setCurrentIndex(0);
    for (TFPSubCounter_Setting* page : SettingSub_SubCounters)
        page->RefreshSettingDetail();
}

// ---- The settings in force ----

TSubCounterSetting_NEW_v2 TForm_SubCounterSetting::GetNowSubCounterSettingDetail(int CounterIndex) const {
    // An out-of-range index returns DefaultSubCounterSetting(1) instead of reading past the array.
    if (CounterIndex < 0 || CounterIndex >= kSubCounterCount)
        return DefaultSubCounterSetting(1);
    return CounterSettingDetail[std::size_t(CounterIndex)];
}

void TForm_SubCounterSetting::SetNewSubCounterSettingDetail(int CounterIndex,
                                                            const TSubCounterSetting_NEW_v2& NewSetting) {
    // Out-of-range indices are ignored without any change or log line.
    if (CounterIndex < 0 || CounterIndex >= kSubCounterCount)
        return;
    CounterSettingDetail[std::size_t(CounterIndex)] = NewSetting;
    // Without a sub-counter window the value is kept here only.
    if (m_subCounter)
        m_subCounter->SetSubCounterSettingForFPSubCounter(CounterIndex, NewSetting);
}

void TForm_SubCounterSetting::SetNewKeyBoardSettingDetail(const TKeyBoardKeyAssign& NewSetting) {
    CounterKeyAssignDetail = NewSetting;
    if (!m_subCounter)
        return;
    // Inclusive bound: the selected-item entry is forwarded along with each counter's keys.
    for (int e = 0; e <= kSubCounterCount; ++e)
        m_subCounter->SetKeyAssignKeyBoard(e, NewSetting.Keys[std::size_t(e)].Up, NewSetting.Keys[std::size_t(e)].Down);
}

void TForm_SubCounterSetting::SetNewGamePadSettingDetail(const TGamePadAssign& NewSetting) {
    GamePadSettingDetail = NewSetting;
    if (m_subCounter)
        m_subCounter->SetKeyAssignGamePad(NewSetting);
    // Unlike the keyboard and sound setters, this one also refreshes its page, so a value set from
    // outside shows up in the controls at once.
    RefreshGamePadAssign();
}

void TForm_SubCounterSetting::SetNewSESettingDetail(const TSESetting_Common& NewSetting) {
    SECommonSetting = NewSetting;
    if (m_subCounter)
        m_subCounter->SetSECommonSetting(NewSetting);
}

void TForm_SubCounterSetting::SettingConsistencyCheck() {
    // The check may change stored counter settings. The backup copy is rebuilt afterwards so it
    // holds the corrected values.
    SubCounterSettingConsistencyCheck(CounterSettingDetail);
    RebuildBackupCopy();
}

void TForm_SubCounterSetting::CalcSubCounterSums() {
    if (!m_subCounter)
        return;
    m_subCounter->CalcCounterSum();
    m_subCounter->CalcPointMagSum();
}

void TForm_SubCounterSetting::AddSubCounterActionLog(const QString& message) {
    // The same text goes to both status bars, so ActionLogText matches the sub-counter window's
    // line.
    const QString line = TAppStatusHistory::formatLine(QDateTime::currentDateTime(), message);
    Label_Status_ActionLog->setText(line);
    if (m_subCounter)
        m_subCounter->SetActionLogText(line);
}

QString TForm_SubCounterSetting::ActionLogText() const { return Label_Status_ActionLog->text(); }

// ---- Keyboard, gamepad and sound pages ----

void TForm_SubCounterSetting::RefreshKeyBoardAssign() {
    // Pages not built yet show the settings in force when they are.
    if (!PagesBuilt())
        return;
    for (int e = 0; e <= kSubCounterCount; ++e) {
        SetControlValue_Int(PopupBox_KeyUp[std::size_t(e)], CounterKeyAssignDetail.Keys[std::size_t(e)].Up);
        SetControlValue_Int(PopupBox_KeyDown[std::size_t(e)], CounterKeyAssignDetail.Keys[std::size_t(e)].Down);
    }
}

// Builds the pages first because it may run before the window was ever shown, for example from a
// document read, and then reads their controls.
void TForm_SubCounterSetting::ApplyKeyBoardAssign() {
    BuildPages();
    TKeyBoardKeyAssign keys;
    // Each row's selected indices become the stored key values.
    for (int e = 0; e <= kSubCounterCount; ++e)
        keys.Keys[std::size_t(e)] = {PopupBox_KeyUp[std::size_t(e)]->currentIndex(),
                                     PopupBox_KeyDown[std::size_t(e)]->currentIndex()};
    SetNewKeyBoardSettingDetail(keys);
    AddSubCounterActionLog(QStringLiteral("キー設定(KeyBoard)を更新しました。"));
}

void TForm_SubCounterSetting::RefreshGamePadAssign() {
    // Pages not built yet show the settings in force when they are.
    if (!PagesBuilt())
        return;
    SetControlValue_Bool(Switch_UseGamePad, GamePadSettingDetail.UseGamePad);
    SetControlValue_Int(PopupBox_GamePadID, GamePadSettingDetail.GamePadID);
    SetControlValue_Bool(Switch_UsePOV, GamePadSettingDetail.UsePOV);
    SetControlValue_Int(PopupBox_CountUpButton, GamePadSettingDetail.ButtonCountUpIndex);
    SetControlValue_Int(PopupBox_CountDownButton, GamePadSettingDetail.ButtonCountDownIndex);
}

void TForm_SubCounterSetting::ApplyGamePadAssign() {
    BuildPages();
    TGamePadAssign pad;
    pad.UseGamePad = Switch_UseGamePad->isChecked();
    pad.GamePadID = PopupBox_GamePadID->currentIndex();
    pad.UsePOV = Switch_UsePOV->isChecked();
    pad.ButtonCountUpIndex = PopupBox_CountUpButton->currentIndex();
    pad.ButtonCountDownIndex = PopupBox_CountDownButton->currentIndex();
    // The button bit masks are derived here from the chosen indices. Storing an index through any
    // other path leaves its bit unmatched.
    pad.ButtonCountUpBit = GamePadButtonBit(pad.ButtonCountUpIndex);
    pad.ButtonCountDownBit = GamePadButtonBit(pad.ButtonCountDownIndex);
    SetNewGamePadSettingDetail(pad);
    AddSubCounterActionLog(QStringLiteral("キー設定(GamePad)を更新しました。"));
}

void TForm_SubCounterSetting::RefreshSESetting() {
    // Pages not built yet show the settings in force when they are.
    if (!PagesBuilt())
        return;
    SetControlValue_Bool(Switch_SE_CursorMove, SECommonSetting.SE_Enabled_CursorMove);
    SetControlValue_Bool(Switch_SE_SubCounterClicked, SECommonSetting.SE_Enabled_SubCounterClicked);
}

void TForm_SubCounterSetting::ApplySESetting() {
    BuildPages();
    TSESetting_Common se;
    se.SE_Enabled_CursorMove = Switch_SE_CursorMove->isChecked();
    se.SE_Enabled_SubCounterClicked = Switch_SE_SubCounterClicked->isChecked();
    SetNewSESettingDetail(se);
    AddSubCounterActionLog(QStringLiteral("動作音設定を更新しました。"));
}

// ---- The document and the status text ----

TSubCounterSettingValues TForm_SubCounterSetting::CurrentValues() const {
    // Status is filled only when a sub-counter window exists; otherwise it keeps its
    // default-constructed values.
    TSubCounterSettingValues v;
    v.SE = SECommonSetting;
    v.Keys = CounterKeyAssignDetail;
    v.GamePad = GamePadSettingDetail;
    v.Counters = CounterSettingDetail;
    if (m_subCounter)
        for (int i = 0; i < kSubCounterCount; ++i)
            m_subCounter->GetNowCounterStatus(i, v.Status[std::size_t(i)]);
    return v;
}

void TForm_SubCounterSetting::RebuildBackupCopy() {
    // Called only from SetDefaultSubCounterSetting, SettingConsistencyCheck and
    // SubCounterSetting_StreamToDetail. A page apply alone leaves the copy as it was.
    workSubConterSettingXMLStream = TSubCounterSettingDocument::ToBytes(CurrentValues());
}

void TForm_SubCounterSetting::ApplyCounterStatus(const std::array<TSubCounterStatus, kSubCounterCount>& status) {
    if (!m_subCounter)
        return;
    // All counters are set first, then the sums are recomputed once.
    for (int i = 0; i < kSubCounterCount; ++i)
        m_subCounter->SetNewCounterStatus(i, status[std::size_t(i)]);
    CalcSubCounterSums();
}

bool TForm_SubCounterSetting::SubCounterSetting_DetailToStream(QByteArray& SaveSettingStream) const {
    // Serialises the members plus the live counter status; always reports success.
    SaveSettingStream = TSubCounterSettingDocument::ToBytes(CurrentValues());
    return true;
}

bool TForm_SubCounterSetting::SubCounterSetting_StreamToDetail(const QByteArray& LoadSettingStream,
                                                               QString* errorText) {
    TSubCounterSettingValues v;
    // A parse failure returns before any member changes, so a bad document leaves everything as it
    // was.
    if (!TSubCounterSettingDocument::FromBytes(LoadSettingStream, v, errorText))
        return false;
    // The controls bring every value into their ranges, so the pages must exist.
    BuildPages();
    // Each part goes through its page as the page's "適用" would take it.
    SECommonSetting = v.SE;
    RefreshSESetting();
    ApplySESetting();
    CounterKeyAssignDetail = v.Keys;
    RefreshKeyBoardAssign();
    ApplyKeyBoardAssign();
    GamePadSettingDetail = v.GamePad;
    RefreshGamePadAssign();
    ApplyGamePadAssign();
    CounterSettingDetail = v.Counters;
    // The counter settings are corrected before the pages show them, so each page writes back the
    // checked values.
    SubCounterSettingConsistencyCheck(CounterSettingDetail);
    for (TFPSubCounter_Setting* page : SettingSub_SubCounters) {
        // Refresh then write mirrors the refresh/apply pairs above for every counter page.
        page->RefreshSettingDetail();
        page->Button_SettingWriteClick();
    }
    // Counter values are set only after every setting is in place.
    ApplyCounterStatus(v.Status);
    // Rebuilt last, so the copy includes both the new settings and the applied status.
    RebuildBackupCopy();
    return true;
}

bool TForm_SubCounterSetting::SubCounterSetting_LoadFromMemoryStream(const QByteArray& LoadMemoryStream,
                                                                     bool ChangeCounterValue) {
    // The counters' values are taken whatever the flag says, as every caller wants them.
    Q_UNUSED(ChangeCounterValue);
    QString why;
    // On failure the reason becomes part of the log line; nothing is shown as a dialog here.
    if (!SubCounterSetting_StreamToDetail(LoadMemoryStream, &why)) {
        AddSubCounterActionLog(QStringLiteral("データファイルの設定内容を読み込めませんでした（%1）。").arg(why));
        return false;
    }
    AddSubCounterActionLog(QStringLiteral("設定内容をデータファイルから読み込みました。"));
    return true;
}

bool TForm_SubCounterSetting::SubCounterSetting_LoadFromFile(const QString& LoadFileName, QString* errorText) {
    QByteArray bytes;
    QString why;
    // A read failure with an empty reason is reported as "ファイルが見つかりません".
    if (!LoadSettingFileBytes(LoadFileName, bytes, &why)) {
        if (errorText)
            *errorText = why.isEmpty() ? QStringLiteral("ファイルが見つかりません") : why;
        return false;
    }
    // Parse errors pass the caller's errorText straight through.
    if (!SubCounterSetting_StreamToDetail(bytes, errorText))
        return false;
    // This line replaces the log lines written by the applies during the read.
    AddSubCounterActionLog(QStringLiteral("設定ファイルを読み込みました。"));
    return true;
}

bool TForm_SubCounterSetting::SubCounterSetting_SaveToFile(const QString& SaveFileName, QString* errorText) {
    QByteArray bytes;
    // DetailToStream always succeeds, so its result is not checked.
    SubCounterSetting_DetailToStream(bytes);
    // The extension is forced here too, so callers may pass the name as typed.
    if (!WriteFileReplacing(SubCounterSettingFileName(SaveFileName), bytes, errorText))
        return false;
    AddSubCounterActionLog(QStringLiteral("設定ファイルを保存しました。"));
    return true;
}

void TForm_SubCounterSetting::SubCounterSetting_BackupSettingXML_WriteToStream(QByteArray& TargetStream) const {
    // Returns the copy as of its last rebuild, not the current settings.
    TargetStream = workSubConterSettingXMLStream;
}

bool TForm_SubCounterSetting::SubCounterStatus_WriteToStream(QByteArray& TargetStream) const {
    // Only the status part of the current values is turned into text.
    TargetStream = SubCounterStatusText(CurrentValues().Status);
    return true;
}

bool TForm_SubCounterSetting::SubCounterStatus_LoadFromStream(const QByteArray& SourceStream, QString* errorText) {
    // Zero-initialised so a partial read never leaves stray values; on failure it is discarded
    // anyway.
    std::array<TSubCounterStatus, kSubCounterCount> status{};
    QString why;
    if (!ReadSubCounterStatusText(SourceStream, status, &why)) {
        AddSubCounterActionLog(QStringLiteral("サブカウンタの状態を読み込めませんでした（%1）。").arg(why));
        if (errorText)
            *errorText = why;
        return false;
    }
    // Reached only after the whole text has been read, so counters change all together or not at
    // all.
    ApplyCounterStatus(status);
    return true;
}

// ---- The menu ----

void TForm_SubCounterSetting::Action_LoadSubCounterSettingExecute() {
    const QString chosen = TFileDialogs::getOpenFileName(this, kLoadTitle, AppPath() + kSettingFolder, kSettingFilter);
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty())
        return;
    QString why;
    // The dialog can say the settings are unchanged because both read and parse failures return
    // before any member is touched.
    if (!SubCounterSetting_LoadFromFile(chosen, &why))
        ShowMsgDialog(
            mmdtError, kLoadTitle,
            QStringLiteral("サブカウンタ設定ファイルを読み込めませんでした。設定は変更されていません。\n%1\n\n%2")
                .arg(QFileInfo(chosen).fileName(), why));
}

void TForm_SubCounterSetting::Action_SaveSubCounterSettingExecute() {
    const QString chosen = TFileDialogs::getSaveFileName(this, kSaveTitle, AppPath() + kSettingFolder, kSettingFilter);
    if (chosen.isEmpty())
        return;
    // The file is written under the settings extension: the question is about that file, not
    // about the name as typed.
    const QString target = SubCounterSettingFileName(chosen);
    // The question is asked only when forcing the extension changed the name and that file exists.
    // For example, "a.txt" becomes the target "a.SubCounterSetting"; if that file exists, any
    // answer but mrYes cancels the save.
    if (target != chosen && QFileInfo::exists(target) &&
        ShowMsgDialog(mmdtConfirm, kSaveTitle,
                      QStringLiteral("%1 は既に存在します。\n上書きしますか？").arg(QFileInfo(target).fileName())) !=
            mrYes)
        return;
    QString why;
    // Failure shows the target's file name and the reason from the write.
    if (!SubCounterSetting_SaveToFile(target, &why))
        ShowMsgDialog(mmdtError, kSaveTitle,
                      QStringLiteral("サブカウンタ設定ファイルを保存できませんでした。\n%1\n\n%2")
                          .arg(QFileInfo(target).fileName(), why));
}
