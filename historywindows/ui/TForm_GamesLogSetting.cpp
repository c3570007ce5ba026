/*
 * Builds and runs the settings window of the games log window: three tabs for column visibility
 * and header colours, for cell colours and the grid font, and for the memo auto-text switches and
 * user texts. Each control's handler writes straight into the games log window. The games log
 * window calls back through the links this window hands it in the constructor and takes away in
 * the destructor. Every read and write of the settings document, whether the application's own
 * file or a file the user picks, goes through one target object that wraps both windows. The
 * constructor puts the defaults in place first, then applies the stored document, then copies the
 * games log window's state into the switches and colour buttons.
 */
#include "historywindows/ui/TForm_GamesLogSetting.h"

#include "core/ui/ControlValue.h"
#include "core/ui/EditorDialogs.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/FormShow.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/TDialog_FontSelect_FontOnly.h"
#include "historywindows/ISlumpGraphColorSource.h"
#include "historywindows/TGamesLogCellColors.h"
#include "historywindows/ui/TForm_GamesLog.h"
#include "historywindows/ui/TGamesLogSettingTarget.h"
#include "windowsettings/FormSettingLock.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/FormSetting_GamesLog.h"
#include "windowsettings/ui/UserSettingFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Spacing in pixels between the stacked switches of each column group and of both memo sections.
constexpr int kSwitchSpacing = 1;

// The text is shown as plain text, so a caption is never read as rich text.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Object names come from ASCII names in the tables, hence Latin-1; the visible text arrives
// already as a QString.
QPushButton* NamedButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The caption comes from the switch tables as a UTF-8 byte string, while the object name is
// Latin-1 like those of the other named controls.
QCheckBox* NamedSwitch(const char* name, const char* label, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromUtf8(label), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QGroupBox* NamedGroup(const char* name, const QString& caption, QWidget* parent) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

// The fields are, in order: load title, save title, folder, caption and extension. buildMenu takes
// the two titles from it, and both file actions pass the whole description to the load and save
// code.
TUserSettingFileKind UserFileKind() {
    return {QStringLiteral("ゲーム履歴表示設定の読み込み"), QStringLiteral("ゲーム履歴表示設定の保存"),
            QString::fromLatin1(kGamesLogUserSettingFolder), QStringLiteral("ゲーム履歴設定"),
            QString::fromLatin1(kGamesLogUserSettingExtension)};
}
} // namespace

// gamesLog is used throughout without a check, so it must be given. slumpGraph may be null, which
// only disables the copy button.
TForm_GamesLogSetting::TForm_GamesLogSetting(TForm_GamesLog* gamesLog, ISlumpGraphColorSource* slumpGraph,
                                             QWidget* parent)
    : QMainWindow(parent), m_gamesLog(gamesLog), m_slumpGraph(slumpGraph) {
    // Counts one step of startup progress; the destructor counts one step of close progress in
    // turn.
    StepStartupProgress();
    setObjectName(QStringLiteral("Form_GamesLogSetting"));
    setWindowTitle(QStringLiteral("ゲーム履歴 表示項目設定"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The target is made before any page is built, so every document read and write from here on
    // goes through it. It refers to both this window and the games log window.
    m_target = std::make_unique<TGamesLogSettingTarget>(*this, *m_gamesLog);

    buildMenu();
    TabControl_SettingBase = new QTabWidget(this);
    TabControl_SettingBase->setObjectName(QStringLiteral("TabControl_SettingBase"));
    TabItem01_ViewHeader = buildViewHeaderPage();
    TabItem02_CellColor = buildCellColorPage();
    TabItem03_GamesLogMemo_UserDefinedText = buildMemoPage();
    TabControl_SettingBase->addTab(TabItem01_ViewHeader, QStringLiteral("表示ヘッダー"));
    TabControl_SettingBase->addTab(TabItem02_CellColor, QStringLiteral("セル表示"));
    TabControl_SettingBase->addTab(TabItem03_GamesLogMemo_UserDefinedText, QStringLiteral("ゲーム履歴メモ"));
    setCentralWidget(TabControl_SettingBase);
    // The pages are laid out for this fixed client area, and the window cannot be resized.
    setFixedSize(kClientWidth, kClientHeight);

    // What the games log window asks of this one from now on.
    TGamesLogSettingWindowLinks links;
    // Each lambda captures this, which is why the destructor hands the games log window an empty
    // set of links again.
    links.ShowSetting = [this] { ShowFormInFront(this); };
    // Triggering the action runs the same load path as this window's own file menu.
    links.LoadSetting = [this] { Action_FileLoad->trigger(); };
    links.ColumnVisibilityChanged = [this] { GetGamesLogHeaderItemsVisibleState(); };
    links.GridFontChanged = [this](const QFont& font) { showGridFont(font); };
    m_gamesLog->SetSettingWindowLinks(links);

    // The memo switches start as the games log window has them, so that they show what is in
    // force and the first document written records it.
    for (int i = 0; i < kGamesLogMemoSwitchCount; ++i)
        SetControlValueEx_Bool(Switch_GamesLogMemo[i], m_gamesLog->BonusAddText.*GamesLogMemoSwitch(i).field, false);

    // Puts the default cell colours, opacity and mode into the games log window and into the
    // controls before the stored document is applied, so anything the document does not set keeps
    // the defaults.
    Button_CellColor_ColorResetClick();
    CenterFormOnScreen(this);
    // The application document is applied with restorePosition true, so this window also takes
    // back its saved place; a file the user loads passes false instead.
    ApplyAppSettingFile(QString::fromLatin1(kGamesLogSettingFileName), QStringLiteral("ゲーム履歴"),
                        [this](const QByteArray& bytes) { return ApplySettingDocument(bytes, true); });
    // Runs after the document has been applied, so the switches and header colour buttons show
    // what the games log window now holds.
    GetGamesLogHeaderItemsVisibleState();
    for (int i = 0; i < kGamesLogHeaderColorItemCount; ++i)
        SetControlValue_Color(ColorButton_ShowHeader_HeaderColor[i],
                              m_gamesLog->HeaderColor(GamesLogHeaderColorItem(i).group));
    // The window opens on the column page, whichever tab was current while building.
    TabControl_SettingBase->setCurrentIndex(0);
}

// Saves, counts close progress, then clears the links, in that order.
TForm_GamesLogSetting::~TForm_GamesLogSetting() {
    // Written while the links are still in place and the games log window still holds the state;
    // the constructor reads the same file name at the next start.
    WriteAppSettingDocument(QString::fromLatin1(kGamesLogSettingFileName), [this] { return SettingDocument(); });
    StepProgramCloseProgress();
    // Empty links, so the games log window no longer calls the lambdas that capture this window.
    m_gamesLog->SetSettingWindowLinks({});
}

// The document code reaches this window's state only through this reference.
IGamesLogSettingTarget& TForm_GamesLogSetting::SettingTarget() { return *m_target; }

QByteArray TForm_GamesLogSetting::SettingDocument() {
    QByteArray bytes;
    // Both directions of the document run under WithFormSettingLock; ApplySettingDocument takes
    // the same lock.
    WithFormSettingLock([&] { FormSetting_GamesLog_DetailToStream(bytes, *m_target); });
    return bytes;
}

// Returns what the stream parser reports. errorText is passed to the parser unchanged, and
// restorePosition decides whether the window place stored in the document is applied.
bool TForm_GamesLogSetting::ApplySettingDocument(const QByteArray& bytes, bool restorePosition, QString* errorText) {
    return WithFormSettingLock(
        [&] { return FormSetting_GamesLog_StreamToDetail(bytes, *m_target, restorePosition, errorText); });
}

// ---- Building ---------------------------------------------------------------------------------

void TForm_GamesLogSetting::buildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル"));
    file->setObjectName(QStringLiteral("MenuItem_File"));
    // The menu titles come from the same file description that the load and save dialogs use.
    Action_FileLoad = file->addAction(UserFileKind().loadTitle);
    Action_FileLoad->setObjectName(QStringLiteral("Action_FileLoad"));
    file->addSeparator();
    Action_FileSave = file->addAction(UserFileKind().saveTitle);
    Action_FileSave->setObjectName(QStringLiteral("Action_FileSave"));
    connect(Action_FileLoad, &QAction::triggered, this, &TForm_GamesLogSetting::Action_FileLoadExecute);
    connect(Action_FileSave, &QAction::triggered, this, &TForm_GamesLogSetting::Action_FileSaveExecute);
}

QWidget* TForm_GamesLogSetting::buildViewHeaderPage() {
    namespace G = GamesLogSettingGroup;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabItem01_ViewHeader"));
    std::array<QVBoxLayout*, kGamesLogSettingSwitchGroupCount> groupLayouts{};
    // One group box per entry of the group table; its index g is the group number that the column
    // switch table refers to.
    for (int g = 0; g < kGamesLogSettingSwitchGroupCount; ++g) {
        const TGamesLogSettingSwitchGroup& item = GamesLogSettingSwitchGroup(g);
        GroupBox_ShowHeader[g] = NamedGroup(item.name, QString::fromUtf8(item.caption), page);
        groupLayouts[g] = new QVBoxLayout(GroupBox_ShowHeader[g]);
        groupLayouts[g]->setSpacing(kSwitchSpacing);
        groupLayouts[g]->setContentsMargins(8, 4, 8, 6);
    }
    for (int i = 0; i < kGamesLogColumnSwitchCount; ++i) {
        const TGamesLogColumnSwitch& item = GamesLogColumnSwitch(i);
        // item.group indexes the boxes made above, so each switch's group must be below
        // kGamesLogSettingSwitchGroupCount.
        QGroupBox* group = GroupBox_ShowHeader[item.group];
        Switch_ShowHeader[i] = NamedSwitch(item.name, item.label, group);
        groupLayouts[item.group]->addWidget(Switch_ShowHeader[i]);
        // The captured index lets one handler serve every switch; the handler maps i back to a
        // column tag through the same table.
        connect(Switch_ShowHeader[i], &QCheckBox::toggled, this,
                [this, i] { Switch_ShowHeader_Games_TotalGamesSwitch(i); });
    }
    // The two coin groups carry their own "全て表示" and "全て非表示".
    const auto groupButtons = [this](int group, const char* onName, const char* offName, QPushButton** on,
                                     QPushButton** off, QVBoxLayout* layout) {
        // Only the two coin groups get such a row. The stretch above it keeps the buttons at the
        // bottom of the box.
        auto* row = new QHBoxLayout;
        *on = NamedButton(onName, QStringLiteral("全て表示"), GroupBox_ShowHeader[group]);
        *off = NamedButton(offName, QStringLiteral("全て非表示"), GroupBox_ShowHeader[group]);
        row->addWidget(*on);
        row->addWidget(*off);
        layout->addStretch(1);
        layout->addLayout(row);
        // These buttons set their own group only and do not call GamesLogGridRefresh themselves;
        // the switch handlers that run do.
        connect(*on, &QPushButton::clicked, this, [this, group] { setGroupSwitches(group, true); });
        connect(*off, &QPushButton::clicked, this, [this, group] { setGroupSwitches(group, false); });
    };
    groupButtons(G::CoinsRealtime, "Button_ShowHeader_Coins_Realtime_AllON", "Button_ShowHeader_Coins_Realtime_AllOFF",
                 &Button_ShowHeader_Coins_Realtime_AllON, &Button_ShowHeader_Coins_Realtime_AllOFF,
                 groupLayouts[G::CoinsRealtime]);
    groupButtons(G::CoinsFixed, "Button_ShowHeader_Coins_Fixed_AllON", "Button_ShowHeader_Coins_Fixed_AllOFF",
                 &Button_ShowHeader_Coins_Fixed_AllON, &Button_ShowHeader_Coins_Fixed_AllOFF,
                 groupLayouts[G::CoinsFixed]);

    GroupBox_ShowHeader_HeaderColor = NamedGroup("GroupBox_ShowHeader_HeaderColor", QStringLiteral("ヘッダー色"), page);
    auto* colors = new QGridLayout(GroupBox_ShowHeader_HeaderColor);
    colors->setContentsMargins(8, 4, 8, 6);
    colors->setVerticalSpacing(3);
    // Grid row i holds the label and colour button of header colour item i; the reset button takes
    // the row after the last item.
    for (int i = 0; i < kGamesLogHeaderColorItemCount; ++i) {
        const TGamesLogHeaderColorItem& item = GamesLogHeaderColorItem(i);
        auto* button = new TColorButton(GroupBox_ShowHeader_HeaderColor);
        button->setObjectName(QString::fromLatin1(item.name));
        button->setFixedWidth(80);
        ColorButton_ShowHeader_HeaderColor[i] = button;
        colors->addWidget(PlainLabel(QString::fromUtf8(item.label), GroupBox_ShowHeader_HeaderColor), i, 0);
        colors->addWidget(button, i, 1);
        // The change reaches the games log window through colorChanged and the handler that takes
        // the item index i.
        AttachColorChoiceDialog(button);
        connect(button, &TColorButton::colorChanged, this,
                [this, i] { ColorButton_ShowHeader_HeaderColor_BonusChange(i); });
    }
    Button_HeaderColor_Reset =
        NamedButton("Button_HeaderColor_Reset", QStringLiteral("初期化"), GroupBox_ShowHeader_HeaderColor);
    colors->addWidget(Button_HeaderColor_Reset, kGamesLogHeaderColorItemCount, 1);
    connect(Button_HeaderColor_Reset, &QPushButton::clicked, this,
            &TForm_GamesLogSetting::Button_HeaderColor_ResetClick);

    // Three columns: the short groups and the colours, then the two long coin groups.
    auto* columns = new QHBoxLayout;
    auto* first = new QVBoxLayout;
    for (int g : {G::Games, G::BonusInfo1, G::BonusInfo2})
        first->addWidget(GroupBox_ShowHeader[g]);
    first->addWidget(GroupBox_ShowHeader_HeaderColor);
    first->addStretch(1);
    auto* third = new QVBoxLayout;
    // Stretch 1 lets the fixed-coins group fill the third column above the Info group.
    third->addWidget(GroupBox_ShowHeader[G::CoinsFixed], 1);
    third->addWidget(GroupBox_ShowHeader[G::Info]);
    // Stretch shares of 10, 13 and 13: in a row 360 pixels wide, the first column gets about 100
    // and each coin column about 130.
    columns->addLayout(first, 10);
    columns->addWidget(GroupBox_ShowHeader[G::CoinsRealtime], 13);
    columns->addLayout(third, 13);

    Button_ShowHeader_ShowAllItem = NamedButton("Button_ShowHeader_ShowAllItem", QStringLiteral("全て表示"), page);
    Button_ShowHeader_HideAllItem = NamedButton("Button_ShowHeader_HideAllItem", QStringLiteral("全て非表示"), page);
    Button_ShowHeader_ResetColumnWidth =
        NamedButton("Button_ShowHeader_ResetColumnWidth", QStringLiteral("項目幅リセット"), page);
    Button_ShowHeader_ReserColumnOrder =
        NamedButton("Button_ShowHeader_ReserColumnOrder", QStringLiteral("表示順リセット"), page);
    Switch_ShowHeader_ColumnMoveEnabled = NamedSwitch("Switch_ShowHeader_ColumnMoveEnabled", "項目移動許可", page);
    auto* options = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(Button_ShowHeader_ShowAllItem), static_cast<QWidget*>(Button_ShowHeader_HideAllItem),
          static_cast<QWidget*>(Button_ShowHeader_ResetColumnWidth),
          static_cast<QWidget*>(Button_ShowHeader_ReserColumnOrder)})
        options->addWidget(w);
    options->addStretch(1);
    options->addWidget(Switch_ShowHeader_ColumnMoveEnabled);
    connect(Button_ShowHeader_ShowAllItem, &QPushButton::clicked, this,
            [this] { Button_ShowHeader_ShowAllItemClick(true); });
    connect(Button_ShowHeader_HideAllItem, &QPushButton::clicked, this,
            [this] { Button_ShowHeader_ShowAllItemClick(false); });
    // The width and order resets act on the games log window directly; no control on this page
    // shows their result.
    connect(Button_ShowHeader_ResetColumnWidth, &QPushButton::clicked, this,
            [this] { m_gamesLog->ColumnWidthReset(); });
    connect(Button_ShowHeader_ReserColumnOrder, &QPushButton::clicked, this,
            [this] { m_gamesLog->ColumnOrderReset(); });
    // Each toggle goes straight to the games log window's SetColumnMoveEnabled.
    connect(Switch_ShowHeader_ColumnMoveEnabled, &QCheckBox::toggled, this,
            &TForm_GamesLogSetting::Switch_ShowHeader_ColumnMoveEnabledSwitch);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(columns, 1);
    layout->addLayout(options);
    return page;
}

// Builds the label and the text and background buttons of one pair. Both buttons call the same
// handler with pair, which sends the two colours together.
QWidget* TForm_GamesLogSetting::buildColorPairRow(int pair, QWidget* parent) {
    const TGamesLogCellColorPairItem& item = GamesLogCellColorPair(pair);
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    QLabel* label = PlainLabel(QString::fromUtf8(item.label), row);
    // Together with the 6-pixel spacing, this is the width that the caption row skips.
    label->setFixedWidth(120);
    layout->addWidget(label);
    const QString stem = QStringLiteral("ColorButton_CellColor_") + QString::fromLatin1(item.stem);
    // Captures row and layout by reference; it is only called inside this function, while both
    // exist.
    const auto colorButton = [&](const QString& name) {
        auto* button = new TColorButton(row);
        button->setObjectName(name);
        button->setFixedWidth(64);
        layout->addWidget(button);
        AttachColorChoiceDialog(button);
        connect(button, &TColorButton::colorChanged, this,
                [this, pair] { ColorButton_CellColor_Normal_Normal_TextColorChange(pair); });
        return button;
    };
    ColorButton_CellColor_TextColor[pair] = colorButton(stem + QStringLiteral("_TextColor"));
    ColorButton_CellColor_BGColor[pair] = colorButton(stem + QStringLiteral("_BGColor"));
    layout->addStretch(1);
    return row;
}

QWidget* TForm_GamesLogSetting::buildCellColorPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabItem02_CellColor"));

    GroupBox_CellColor = NamedGroup("GroupBox_CellColor", QStringLiteral("セル表示色"), page);
    auto* colorLayout = new QVBoxLayout(GroupBox_CellColor);
    colorLayout->setSpacing(4);

    // The entries come from the mode entry table, and PopupBox_CellColor_BGColorModeChange maps
    // their indexes back to modes.
    PopupBox_CellColor_BGColorMode = new QComboBox(GroupBox_CellColor);
    PopupBox_CellColor_BGColorMode->setObjectName(QStringLiteral("PopupBox_CellColor_BGColorMode"));
    for (int i = 0; i < kGamesLogCellColorModeEntryCount; ++i)
        PopupBox_CellColor_BGColorMode->addItem(QString::fromUtf8(GamesLogCellColorModeEntry(i)));
    PopupBox_CellColor_BGColorMode->setCurrentIndex(0);
    auto* modeRow = new QHBoxLayout;
    QLabel* modeLabel = PlainLabel(QStringLiteral("表示形式"), GroupBox_CellColor);
    modeLabel->setFixedWidth(70);
    modeRow->addWidget(modeLabel);
    modeRow->addWidget(PopupBox_CellColor_BGColorMode, 1);
    colorLayout->addLayout(modeRow);

    // The range runs from kGamesLogOpacityMin to kGamesLogOpacityMax and starts at the reset
    // value; the constructor's colour reset sets that value again.
    ComboTrackBar_CellColor_BGColorOpacity =
        new TComboTrackBar(QStringLiteral("不透明度"), kGamesLogOpacityMin, kGamesLogOpacityMax, GroupBox_CellColor);
    ComboTrackBar_CellColor_BGColorOpacity->setObjectName(QStringLiteral("ComboTrackBar_CellColor_BGColorOpacity"));
    ComboTrackBar_CellColor_BGColorOpacity->captionLabel()->setFixedWidth(70);
    ComboTrackBar_CellColor_BGColorOpacity->setValue(kGamesLogOpacityReset);
    colorLayout->addWidget(ComboTrackBar_CellColor_BGColorOpacity);

    // Captions over the two buttons of every pair.
    auto* captions = new QHBoxLayout;
    captions->setSpacing(6);
    // 126 is the 120-pixel label plus the 6-pixel spacing of buildColorPairRow. Each caption is 64
    // wide like the buttons, so it stands centred over its button column.
    captions->addSpacing(126);
    for (const QString& text : {QStringLiteral("文字色"), QStringLiteral("背景色")}) {
        QLabel* caption = PlainLabel(text, GroupBox_CellColor);
        caption->setFixedWidth(64);
        caption->setAlignment(Qt::AlignCenter);
        captions->addWidget(caption);
    }
    captions->addStretch(1);
    colorLayout->addSpacing(6);
    colorLayout->addLayout(captions);

    // "通常時" above the pages; the pages without tabs, the mode chooses the one shown.
    TabControl_CellColor = new QStackedWidget(GroupBox_CellColor);
    TabControl_CellColor->setObjectName(QStringLiteral("TabControl_CellColor"));
    std::array<QGridLayout*, kGamesLogCellColorPageCount> pageLayouts{};
    // Pages are added in table order, so page index p is also the page's index in the stack.
    for (int p = 0; p < kGamesLogCellColorPageCount; ++p) {
        TabItem_CellColor[p] = new QWidget(TabControl_CellColor);
        TabItem_CellColor[p]->setObjectName(QString::fromLatin1(GamesLogCellColorPageName(p)));
        pageLayouts[p] = new QGridLayout(TabItem_CellColor[p]);
        pageLayouts[p]->setContentsMargins(0, 0, 0, 0);
        pageLayouts[p]->setVerticalSpacing(3);
        TabControl_CellColor->addWidget(TabItem_CellColor[p]);
    }
    std::array<int, kGamesLogCellColorPageCount> rows{};
    for (int pair = 0; pair < kGamesLogCellColorPairCount; ++pair) {
        const int p = GamesLogCellColorPair(pair).page;
        // Pairs with a negative page, such as "通常時", stand above the stack and stay visible
        // whatever the mode.
        if (p < 0) {
            colorLayout->addWidget(buildColorPairRow(pair, GroupBox_CellColor));
            continue;
        }
        // The bonus-type page is long: its pairs stand in two columns.
        const int perColumn = p == 1 ? 9 : kGamesLogCellColorPairCount;
        const int row = rows[p]++;
        // Grid row and column come from the running count. On page 1 the tenth pair (count 9) goes
        // to row 0, column 1, and the eighteenth (count 17) to row 8, column 1.
        pageLayouts[p]->addWidget(buildColorPairRow(pair, TabItem_CellColor[p]), row % perColumn, row / perColumn);
    }
    for (QGridLayout* l : pageLayouts)
        l->setRowStretch(l->rowCount(), 1);
    colorLayout->addWidget(TabControl_CellColor, 1);

    Button_CellColor_ColorReset =
        NamedButton("Button_CellColor_ColorReset", QStringLiteral("リセット"), GroupBox_CellColor);
    Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting =
        NamedButton("Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting",
                    QStringLiteral("スランプグラフから背景色を参照する"), GroupBox_CellColor);
    // With no slump graph source the button stays disabled; its handler checks again.
    Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting->setEnabled(m_slumpGraph != nullptr);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button_CellColor_ColorReset);
    buttons->addWidget(Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting);
    buttons->addStretch(1);
    colorLayout->addLayout(buttons);

    GroupBox_CellFont = NamedGroup("GroupBox_CellFont", QStringLiteral("表示フォント"), page);
    auto* fontLayout = new QGridLayout(GroupBox_CellFont);
    Button_CellFont_FontSelect =
        NamedButton("Button_CellFont_FontSelect", QStringLiteral("フォント選択"), GroupBox_CellFont);
    // The dashes stay until showGridFont first runs with a font.
    Label_CellFont_FontName_Value = PlainLabel(QStringLiteral("---------------"), GroupBox_CellFont);
    Label_CellFont_FontName_Value->setObjectName(QStringLiteral("Label_CellFont_FontName_Value"));
    Label_CellFont_FontSize_Value = PlainLabel(QStringLiteral("---------------"), GroupBox_CellFont);
    Label_CellFont_FontSize_Value->setObjectName(QStringLiteral("Label_CellFont_FontSize_Value"));
    fontLayout->addWidget(Button_CellFont_FontSelect, 0, 0, 1, 2, Qt::AlignLeft);
    fontLayout->addWidget(PlainLabel(QStringLiteral("フォント名："), GroupBox_CellFont), 1, 0);
    fontLayout->addWidget(Label_CellFont_FontName_Value, 1, 1);
    fontLayout->addWidget(PlainLabel(QStringLiteral("サイズ："), GroupBox_CellFont), 2, 0);
    fontLayout->addWidget(Label_CellFont_FontSize_Value, 2, 1);
    fontLayout->setColumnStretch(1, 1);

    auto* deactive = new QGroupBox(QStringLiteral("ウィンドウ非アクティブ時"), page);
    auto* deactiveLayout = new QVBoxLayout(deactive);
    Switch_Cell_WindowDeActive_ClearSelectedRow =
        NamedSwitch("Switch_Cell_WindowDeActive_ClearSelectedRow", "非アクティブ時は選択行を解除", deactive);
    deactiveLayout->addWidget(Switch_Cell_WindowDeActive_ClearSelectedRow);

    // Mode and opacity changes go to the games log window as soon as the controls report them.
    connect(PopupBox_CellColor_BGColorMode, &QComboBox::currentIndexChanged, this,
            &TForm_GamesLogSetting::PopupBox_CellColor_BGColorModeChange);
    connect(ComboTrackBar_CellColor_BGColorOpacity, &TComboTrackBar::valueChanged, this,
            &TForm_GamesLogSetting::ComboTrackBar_CellColor_BGColorOpacityChangeTracking);
    connect(Button_CellColor_ColorReset, &QPushButton::clicked, this,
            &TForm_GamesLogSetting::Button_CellColor_ColorResetClick);
    connect(Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting, &QPushButton::clicked, this,
            &TForm_GamesLogSetting::Button_CellColor_BonusSignal_CopyFromSlumpGraphSettingClick);
    connect(Button_CellFont_FontSelect, &QPushButton::clicked, this,
            &TForm_GamesLogSetting::Button_CellFont_FontSelectClick);
    connect(Switch_Cell_WindowDeActive_ClearSelectedRow, &QCheckBox::toggled, this,
            &TForm_GamesLogSetting::Switch_Cell_WindowDeActive_ClearSelectedRowSwitch);

    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox_CellFont);
    right->addWidget(deactive);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(GroupBox_CellColor, 3);
    layout->addLayout(right, 2);
    return page;
}

QWidget* TForm_GamesLogSetting::buildMemoPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabItem03_GamesLogMemo_UserDefinedText"));

    auto* autoText = new QGroupBox(QStringLiteral("ボーナス開始/終了時のゲーム履歴メモ自動登録"), page);
    auto* autoLayout = new QVBoxLayout(autoText);
    auto* start = new QGroupBox(QStringLiteral("開始時"), autoText);
    auto* end = new QGroupBox(QStringLiteral("終了時"), autoText);
    auto* startLayout = new QVBoxLayout(start);
    auto* endLayout = new QVBoxLayout(end);
    // The two memo sections use the same tight switch spacing as the column page.
    for (QVBoxLayout* l : {startLayout, endLayout})
        l->setSpacing(kSwitchSpacing);
    auto* sections = new QHBoxLayout;
    sections->addWidget(start);
    sections->addWidget(end);
    for (int i = 0; i < kGamesLogMemoSwitchCount; ++i) {
        const TGamesLogMemoSwitch& item = GamesLogMemoSwitch(i);
        // The table's section decides the box: Main switches go straight into the outer group,
        // above the start and end boxes.
        switch (item.section) {
        case TGamesLogMemoSwitchSection::Main:
            Switch_GamesLogMemo[i] = NamedSwitch(item.name, item.label, autoText);
            autoLayout->addWidget(Switch_GamesLogMemo[i]);
            break;
        case TGamesLogMemoSwitchSection::BonusStart:
            Switch_GamesLogMemo[i] = NamedSwitch(item.name, item.label, start);
            startLayout->addWidget(Switch_GamesLogMemo[i]);
            break;
        case TGamesLogMemoSwitchSection::BonusEnd:
            Switch_GamesLogMemo[i] = NamedSwitch(item.name, item.label, end);
            endLayout->addWidget(Switch_GamesLogMemo[i]);
            break;
        }
        // The handler uses the same table as the constructor to map i to a BonusAddText field.
        connect(Switch_GamesLogMemo[i], &QCheckBox::toggled, this,
                [this, i] { Switch_GamesLogMemo_BonsuAddText_EnabledSwitch(i); });
    }
    startLayout->addStretch(1);
    endLayout->addStretch(1);
    autoLayout->addLayout(sections);

    auto* userTexts = new QGroupBox(QStringLiteral("ユーザー定義テキスト設定"), page);
    auto* textLayout = new QGridLayout(userTexts);
    for (int i = 0; i < kGamesLogUserTextCount; ++i) {
        auto* edit = new QLineEdit(userTexts);
        edit->setObjectName(
            QStringLiteral("Edit_GamesLogMemo_UserDefinedText_Text%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        edit->setPlaceholderText(QStringLiteral("メモテキストを入力してください。"));
        // 32767 is also QLineEdit's default maximum length.
        edit->setMaxLength(32767);
        Edit_GamesLogMemo_UserDefinedText[i] = edit;
        textLayout->addWidget(PlainLabel(QStringLiteral("ユーザー定義%1").arg(i + 1), userTexts), i, 0);
        textLayout->addWidget(edit, i, 1);
        // Every edit feeds the one handler, which copies all of them whichever one changed.
        connect(edit, &QLineEdit::textChanged, this,
                &TForm_GamesLogSetting::Edit_GamesLogMemo_UserDefinedText_Text01Change);
    }
    textLayout->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(autoText);
    layout->addWidget(userTexts);
    layout->addStretch(1);
    return page;
}

// ---- Page "表示ヘッダー" --------------------------------------------------------------------------

void TForm_GamesLogSetting::showEvent(QShowEvent* event) {
    // The base handler runs first. The switches are then read again from the games log window on
    // every show, which picks up columns changed through the grid's menu while this window was
    // hidden.
    QMainWindow::showEvent(event);
    GetGamesLogHeaderItemsVisibleState();
}

void TForm_GamesLogSetting::GetGamesLogHeaderItemsVisibleState() {
    // A switch whose state changes shows the same visibility again through its handler.
    for (int i = 0; i < kGamesLogColumnSwitchCount; ++i)
        Switch_ShowHeader[i]->setChecked(m_gamesLog->ColumnVisible(GamesLogColumnSwitch(i).tag));
}

void TForm_GamesLogSetting::Switch_ShowHeader_Games_TotalGamesSwitch(int index) {
    // Reads the switch's state rather than the toggled argument, then refreshes the grid so the
    // column appears or goes.
    m_gamesLog->SetColumnVisible(GamesLogColumnSwitch(index).tag, Switch_ShowHeader[index]->isChecked());
    m_gamesLog->GamesLogGridRefresh();
}

void TForm_GamesLogSetting::Button_ShowHeader_ShowAllItemClick(bool on) {
    // Each switch handler that runs also refreshes the grid; one more refresh follows once all
    // groups are set.
    for (int g = 0; g < kGamesLogSettingSwitchGroupCount; ++g)
        setGroupSwitches(g, on);
    m_gamesLog->GamesLogGridRefresh();
}

void TForm_GamesLogSetting::setGroupSwitches(int group, bool on) {
    // Every switch is set, whether or not it changes, so each column follows its switch.
    for (int i = 0; i < kGamesLogColumnSwitchCount; ++i)
        if (GamesLogColumnSwitch(i).group == group)
            SetControlValue_Bool(Switch_ShowHeader[i], on);
}

void TForm_GamesLogSetting::Switch_ShowHeader_ColumnMoveEnabledSwitch(bool on) { m_gamesLog->SetColumnMoveEnabled(on); }

void TForm_GamesLogSetting::ColorButton_ShowHeader_HeaderColor_BonusChange(int index) {
    // The item table maps index to a header group, and that group takes the button's colour.
    m_gamesLog->SetHeaderColor(GamesLogHeaderColorItem(index).group,
                               ColorButton_ShowHeader_HeaderColor[index]->color());
}

// Writes the reset colours into the buttons only; this method makes no call to the games log
// window itself.
void TForm_GamesLogSetting::Button_HeaderColor_ResetClick() {
    for (int i = 0; i < kGamesLogHeaderColorItemCount; ++i)
        SetControlValue_Color(ColorButton_ShowHeader_HeaderColor[i], GamesLogHeaderColorItem(i).resetColor);
}

// ---- Page "ゲーム履歴メモ" ------------------------------------------------------------------------

void TForm_GamesLogSetting::Switch_GamesLogMemo_BonsuAddText_EnabledSwitch(int index) {
    // field is a pointer to a bool member of TGamesLogBonusAddTextSwitches; index picks which
    // member this switch controls.
    m_gamesLog->BonusAddText.*GamesLogMemoSwitch(index).field = Switch_GamesLogMemo[index]->isChecked();
}

void TForm_GamesLogSetting::Edit_GamesLogMemo_UserDefinedText_Text01Change() {
    // The array order must follow the edit index: edit i writes the field of user text i + 1.
    QString* fields[kGamesLogUserTextCount] = {&m_gamesLog->UserDefinedText_Text01, &m_gamesLog->UserDefinedText_Text02,
                                               &m_gamesLog->UserDefinedText_Text03, &m_gamesLog->UserDefinedText_Text04,
                                               &m_gamesLog->UserDefinedText_Text05};
    for (int i = 0; i < kGamesLogUserTextCount; ++i)
        *fields[i] = Edit_GamesLogMemo_UserDefinedText[i]->text();
    // Called once all five fields are written, so the games log window takes the whole set at
    // once.
    m_gamesLog->SetUserDefinedText();
}

// ---- Page "セル表示" -----------------------------------------------------------------------------

void TForm_GamesLogSetting::ColorButton_CellColor_Normal_Normal_TextColorChange(int pair) {
    // key picks the pair's bonus type. Both colours are sent even when only one of the two buttons
    // changed.
    m_gamesLog->SetBonusTypeColor(GamesLogCellColorPair(pair).key, {ColorButton_CellColor_TextColor[pair]->color(),
                                                                    ColorButton_CellColor_BGColor[pair]->color()});
}

void TForm_GamesLogSetting::Button_CellColor_ColorResetClick() {
    // The slider is set through SetControlValue_Int, and the games log window gets the opacity
    // explicitly a few lines below.
    SetControlValue_Int(ComboTrackBar_CellColor_BGColorOpacity->slider(), kGamesLogOpacityReset);
    for (int pair = 0; pair < kGamesLogCellColorPairCount; ++pair) {
        const TSlumpGraphTargetBonusType key = GamesLogCellColorPair(pair).key;
        // Each pair's default comes from TGamesLogCellColors for its key.
        m_gamesLog->SetBonusTypeColor(key, TGamesLogCellColors::DefaultBonusTypeColor(key));
    }
    m_gamesLog->SetBonusTypeColor_BGColorOpacity(kGamesLogOpacityReset);
    m_gamesLog->SetBonusTypeColor_BGColorMode(sgbtbgcmBonusSignal);
    // Reads every value back, so the buttons, slider and mode list show what the games log window
    // now holds.
    GetGamesLogCellColor();
}

void TForm_GamesLogSetting::Button_CellColor_BonusSignal_CopyFromSlumpGraphSettingClick() {
    // Repeats the check behind the button's disabled state.
    if (!m_slumpGraph)
        return;
    // Background colours only; the text colours and the "通常時" pair stay.
    for (int pair = 0; pair < kGamesLogCellColorPairCount; ++pair) {
        const TGamesLogCellColorPairItem& item = GamesLogCellColorPair(pair);
        // page >= 0 skips the pairs that stand above the stack.
        if (item.page >= 0)
            SetControlValue_Color(ColorButton_CellColor_BGColor[pair], m_slumpGraph->GetBonusTypeColor(item.key));
    }
}

void TForm_GamesLogSetting::ComboTrackBar_CellColor_BGColorOpacityChangeTracking(int value) {
    m_gamesLog->SetBonusTypeColor_BGColorOpacity(value);
}

void TForm_GamesLogSetting::PopupBox_CellColor_BGColorModeChange(int index) {
    TSlumpGraphBonusTypeBGColorMode mode = sgbtbgcmBonusSignal;
    // An entry index the table does not map returns before anything changes; the stack and the
    // games log window move only when a mode is found.
    if (!GamesLogCellColorModeOfEntry(index, &mode))
        return;
    // The stack page for a mode is its integer value, so the page table's order must follow the
    // mode values.
    TabControl_CellColor->setCurrentIndex(int(mode));
    m_gamesLog->SetBonusTypeColor_BGColorMode(mode);
}

// Copies the pairs' colours, the opacity and the mode from the games log window into the controls;
// the mode list gets the mode's integer value as its index.
void TForm_GamesLogSetting::GetGamesLogCellColor() {
    for (int pair = 0; pair < kGamesLogCellColorPairCount; ++pair) {
        const TGridCellColor colors = m_gamesLog->GetBonusTypeColor(GamesLogCellColorPair(pair).key);
        SetControlValue_Color(ColorButton_CellColor_TextColor[pair], colors.TextColor);
        SetControlValue_Color(ColorButton_CellColor_BGColor[pair], colors.BGColor);
    }
    SetControlValue_Int(ComboTrackBar_CellColor_BGColorOpacity->slider(), m_gamesLog->BonusTypeColor_BGColorOpacity());
    SetControlValue_Int(PopupBox_CellColor_BGColorMode, int(m_gamesLog->BonusTypeColor_BGColorMode()));
}

void TForm_GamesLogSetting::Button_CellFont_FontSelectClick() {
    // The shared font dialog is opened for this window; FontDialogFont below supplies the grid
    // font as it stands.
    Dialog_FontSelect_FontOnly()->OpenDialog_FontOnly(this);
}

QFont TForm_GamesLogSetting::FontDialogFont() const { return m_gamesLog->GetGridFont(); }

// The colour and flag arguments are unused. The flag is set only for the length of SetGridFont, so
// showGridFont, reached through GridFontChanged, leaves the labels unchanged.
void TForm_GamesLogSetting::ApplyFontDialogFont(const QFont& font, TAlphaColor, bool) {
    m_fontDialogPreview = true;
    m_gamesLog->SetGridFont(font);
    m_fontDialogPreview = false;
}

// Set without the flag, so the labels show the confirmed font.
void TForm_GamesLogSetting::FontDialogConfirmed(const QFont& font, TAlphaColor, bool) { m_gamesLog->SetGridFont(font); }

void TForm_GamesLogSetting::showGridFont(const QFont& font) {
    // True only while ApplyFontDialogFont is running.
    if (m_fontDialogPreview)
        return;
    Label_CellFont_FontName_Value->setText(font.family());
    // pixelSize is -1 for a font sized in points: a 14-pixel font shows "14", and a 9-point font
    // falls back to pointSizeF and shows "9".
    const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    Label_CellFont_FontSize_Value->setText(QString::number(size));
}

void TForm_GamesLogSetting::Switch_Cell_WindowDeActive_ClearSelectedRowSwitch(bool on) {
    m_gamesLog->SetWindowDeactivedClearSelect(on);
}

// ---- File actions -------------------------------------------------------------------------------

void TForm_GamesLogSetting::Action_FileLoadExecute() {
    // The games log window keeps its place; everything else of the file takes effect at once. A
    // file that is no document changes nothing.
    LoadUserSettingFile(this, UserFileKind(), [this](const QByteArray& stream, QString* why) {
        // Passes false for restorePosition and the reason pointer to the same parser the
        // application file uses.
        return FormSetting_GamesLog_StreamToDetail(stream, *m_target, false, why);
    });
}

void TForm_GamesLogSetting::Action_FileSaveExecute() {
    // The same writer as SettingDocument fills the stream that the save code writes out.
    SaveUserSettingFile(this, UserFileKind(),
                        [this](QByteArray& stream) { FormSetting_GamesLog_DetailToStream(stream, *m_target); });
}
