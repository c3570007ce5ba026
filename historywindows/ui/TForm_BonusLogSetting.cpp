/*
 * Builds the bonus log settings window with three tabs: column switches and header colours, cell
 * colours and font, and bonus filters and caption words. Each control's handler calls a setter on
 * the bonus log window and mostly marks the settings changed. The constructor connects the log
 * window's two menu actions and its two signals, so a column toggled from the log's popup menu and
 * a new grid font flow back into the switches and font labels. Startup order matters: the default
 * colours are set first, then the stored app document is applied through the setting target under
 * the form-setting lock, then the filters, counter labels, column switches and header colours are
 * set from fixed values or from the log. The destructor writes the document back through the same
 * target.
 */
#include "historywindows/ui/TForm_BonusLogSetting.h"

#include "capture/TXMLMachineConfigSetting.h"
#include "core/ui/ControlValue.h"
#include "core/ui/EditorDialogs.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/FormShow.h"
#include "core/ui/IFontDialogTarget.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/TDialog_FontSelect_FontOnly.h"
#include "historywindows/TBonusLogCellColors.h"
#include "historywindows/TGamesLogCellColors.h"
#include "historywindows/ui/TBonusLogSettingTarget.h"
#include "historywindows/ui/TForm_BonusLog.h"
#include "windowsettings/FormSettingLock.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/FormSetting_BonusLog.h"
#include "windowsettings/ui/UserSettingFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The fixed size of the window, applied by setFixedSize after all pages are built.
constexpr int kClientWidth = 730;
constexpr int kClientHeight = 569;

// The header colour groups in the document's order and the bonus log's group of each.
constexpr TGamesLogHeaderGroup kHeaderGroups[kGamesLogHeaderColorGroupCount] = {
    TGamesLogHeaderGroup::Games, TGamesLogHeaderGroup::Bonus, TGamesLogHeaderGroup::CoinsRealtime,
    TGamesLogHeaderGroup::CoinsFixed, TGamesLogHeaderGroup::Other};
// Same order as kHeaderGroups: entry g names the colour button of group kHeaderGroups[g], and
// kHeaderColorLabels[g] is its caption.
const char* const kHeaderColorNames[kGamesLogHeaderColorGroupCount] = {
    "ColorButton_ShowHeader_HeaderColor_Games", "ColorButton_ShowHeader_HeaderColor_Bonus",
    "ColorButton_ShowHeader_HeaderColor_Coins_Realtime", "ColorButton_ShowHeader_HeaderColor_Coins_Fixed",
    "ColorButton_ShowHeader_HeaderColor_Other"};
const char* const kHeaderColorLabels[kGamesLogHeaderColorGroupCount] = {"ゲーム数情報", "ボーナス情報", "コイン情報１",
                                                                        "コイン情報２", "追加情報"};

// The four caption edits: name, caption, prompt (also the word an empty edit stands for).
struct CaptionEdit {
    const char* name;
    const char* caption;
    const char* word;
};
// Indexed by TBonusLogCaptionItem value; captionEdited takes the fallback word for an empty edit
// from this table by item.
const CaptionEdit kCaptionEdits[kBonusLogCaptionItemCount] = {
    {"Edit_CaptionChange_BonusStart_Text", "ボーナス開始", "開始"},
    {"Edit_CaptionChange_BonusEnd_Text", "ボーナス終了", "終了"},
    {"Edit_CaptionChange_BonusJudgmentStart_Text", "条件判断", "条件判断"},
    {"Edit_CaptionChange_BonusJudgmentUnmatch_Text", "条件未達", "条件未達"},
};

// Indexed by show-item row n, giving the suffix of the counter captions for rows 0 to 5.
const char* const kFullWidthDigits[6] = {"１", "２", "３", "４", "５", "６"};

// Plain text, so a caption containing markup characters is shown as written.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A label framed like the value boxes of the page (counter captions and bonus types come from
// model files, so they are plain text).
QLabel* FramedLabel(const QString& name, QWidget* parent) {
    QLabel* label = PlainLabel(QString(), parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Box);
    label->setMinimumWidth(110);
    return label;
}

QGroupBox* Group(const QString& name, const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

QPushButton* Button(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

TColorButton* ColorButton(const QString& name, QWidget* parent) {
    auto* button = new TColorButton(parent);
    button->setObjectName(name);
    button->setFixedSize(44, 20);
    AttachColorChoiceDialog(button);
    return button;
}

// The bonus log grid as the font dialog sees it: live changes and the restore on "キャンセル" go
// into the grid while the window's font labels stay; "決定" sets the font once more, and the grid
// tells this window, which shows family and size.
class TGridFontTarget : public IFontDialogTarget {
public:
    // m_previewing refers to the window's m_fontDialogPreview, which showFontLabels checks.
    TGridFontTarget(TForm_BonusLog& log, bool& previewing) : m_log(log), m_previewing(previewing) {}
    QFont FontDialogFont() const override { return m_log.GetGridFont(); }
    void ApplyFontDialogFont(const QFont& font, TAlphaColor, bool) override {
        // The flag is true only while SetGridFont runs and is then put back. The log emits
        // gridFontChanged inside that call, and the connection between these two windows runs the
        // slot right away, so showFontLabels sees the flag and leaves the labels alone during a
        // preview.
        const QScopedValueRollback<bool> previewing(m_previewing, true);
        m_log.SetGridFont(font);
    }
    // Called with the flag unset, so the gridFontChanged from this call updates the font labels.
    void FontDialogConfirmed(const QFont& font, TAlphaColor, bool) override { m_log.SetGridFont(font); }

private:
    TForm_BonusLog& m_log;
    bool& m_previewing;
};
} // namespace

TForm_BonusLogSetting::TForm_BonusLogSetting(TForm_BonusLog& bonusLog, QWidget* parent)
    : QMainWindow(parent), m_bonusLog(bonusLog) {
    StepStartupProgress();
    setObjectName(QStringLiteral("Form_BonusLogSetting"));
    setWindowTitle(QStringLiteral("ボーナス履歴 表示項目設定"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Made before anything else because the stored document is applied through it further down.
    m_target = std::make_unique<TBonusLogSettingTarget>(*this);

    TabControl_SettingBase = new QTabWidget(this);
    TabControl_SettingBase->setObjectName(QStringLiteral("TabControl_SettingBase"));
    TabItem01_ViewHeader = buildHeaderPage();
    TabItem02_CellFontAndCellColor = buildCellPage();
    TabItem03_ShowBonusItem = buildBonusItemPage();
    TabControl_SettingBase->addTab(TabItem01_ViewHeader, QStringLiteral("表示ヘッダー"));
    TabControl_SettingBase->addTab(TabItem02_CellFontAndCellColor, QStringLiteral("セル表示"));
    TabControl_SettingBase->addTab(TabItem03_ShowBonusItem, QStringLiteral("表示ボーナス内容"));
    setCentralWidget(TabControl_SettingBase);
    buildMenus();
    setFixedSize(kClientWidth, kClientHeight);

    // The bonus log window reaches this window through its menu and tells it what changed there.
    connect(m_bonusLog.Action_ShowSetting, &QAction::triggered, this, [this] { ShowFormInFront(this); });
    connect(m_bonusLog.Action_LoadSetting, &QAction::triggered, this, [this] { Action_FileLoadExecute(); });
    m_bonusLog.Action_ShowSetting->setEnabled(true);
    m_bonusLog.Action_LoadSetting->setEnabled(true);
    // A column toggled from the log's popup menu sets the switches again from the log's
    // visibility.
    connect(&m_bonusLog, &TForm_BonusLog::columnVisibilityChangedByMenu, this,
            &TForm_BonusLogSetting::GetBonusLogHeaderItemsVisibleState);
    connect(&m_bonusLog, &TForm_BonusLog::gridFontChanged, this, &TForm_BonusLogSetting::showFontLabels);

    ResetFormSettingChangeFlag();
    SetControlValue_Int(PopupBox_CellColor_BGColorMode, 0);
    // Puts the default colours, opacity 75, divide-down 0 and the bonus-signal mode into the log
    // and copies them back into the buttons before any stored values arrive.
    Button_CellColor_ColorResetClick();
    CenterFormOnScreen(this);
    // Applied with the last argument true, unlike a user file loaded from the menu, which passes
    // false; the target writes into these controls and the log.
    ApplyAppSettingFile(
        QString::fromLatin1(kBonusLogSettingFileName), QStringLiteral("ボーナス履歴"), [this](const QByteArray& bytes) {
            return WithFormSettingLock([&] { return FormSetting_BonusLog_StreamToDetail(bytes, *m_target, true); });
        });
    // The counter labels start empty; GetMachineConfigCounterCaptionBonusType fills them from the
    // machine config.
    for (int n = 0; n < 6; ++n) {
        Label_ShowBonusItem_CounterName[std::size_t(n)]->clear();
        Label_ShowBonusItem_BonusType[std::size_t(n)]->clear();
    }
    // Every start lists every bonus, whatever the stored document held.
    for (QCheckBox* sw : ShowBonusItemSwitches)
        sw->setChecked(true);
    // The document may have changed column visibility through the target, so the switches are set
    // from the log's actual state.
    GetBonusLogHeaderItemsVisibleState();
    // The header colour buttons show the colours the log now holds.
    for (int g = 0; g < kGamesLogHeaderColorGroupCount; ++g)
        HeaderColorButtons[std::size_t(g)]->setColor(m_bonusLog.HeaderColor(kHeaderGroups[g]));
    TabControl_SettingBase->setCurrentWidget(TabItem01_ViewHeader);
}

TForm_BonusLogSetting::~TForm_BonusLogSetting() {
    // The document is rebuilt from the current state through the target, under the same lock used
    // to load it.
    WriteAppSettingDocument(QString::fromLatin1(kBonusLogSettingFileName), [this] {
        QByteArray bytes;
        WithFormSettingLock([&] { FormSetting_BonusLog_DetailToStream(bytes, *m_target); });
        return bytes;
    });
    StepProgramCloseProgress();
}

IBonusLogSettingTarget& TForm_BonusLogSetting::SettingTarget() { return *m_target; }

void TForm_BonusLogSetting::SetSlumpGraphColorSource(std::function<TAlphaColor(TSlumpGraphTargetBonusType)> source) {
    m_slumpGraphColor = std::move(source);
    // An empty std::function disables the copy button, and the click handler returns early in that
    // case too.
    Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting->setEnabled(bool(m_slumpGraphColor));
}

// ---- Building -------------------------------------------------------------------------------

void TForm_BonusLogSetting::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル"));
    Action_FileLoad = file->addAction(QStringLiteral("ボーナス履歴表示設定の読み込み"));
    Action_FileLoad->setObjectName(QStringLiteral("Action_FileLoad"));
    file->addSeparator();
    Action_FileSave = file->addAction(QStringLiteral("ボーナス履歴表示設定の保存"));
    Action_FileSave->setObjectName(QStringLiteral("Action_FileSave"));
    connect(Action_FileLoad, &QAction::triggered, this, [this] { Action_FileLoadExecute(); });
    connect(Action_FileSave, &QAction::triggered, this, [this] { Action_FileSaveExecute(); });
}

QWidget* TForm_BonusLogSetting::buildHeaderPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabItem01_ViewHeader"));
    GroupBox_ShowHeader_Games =
        Group(QStringLiteral("GroupBox_ShowHeader_Games"), QStringLiteral("ゲーム数情報"), page);
    GroupBox_ShowHeader_Bonus =
        Group(QStringLiteral("GroupBox_ShowHeader_Bonus"), QStringLiteral("ボーナス情報"), page);
    GroupBox_ShowHeader_Coins1_RealTime = Group(QStringLiteral("GroupBox_ShowHeader_Coins1_RealTime"),
                                                QStringLiteral("コイン情報１(リアルタイム)"), page);
    GroupBox_ShowHeader_Coins2_Fixed =
        Group(QStringLiteral("GroupBox_ShowHeader_Coins2_Fixed"), QStringLiteral("コイン情報２(ゲーム毎補正)"), page);
    GroupBox_ShowHeader_Other = Group(QStringLiteral("GroupBox_ShowHeader_Other"), QStringLiteral("追加情報"), page);
    // Any group other than the first four goes to the "追加情報" box.
    const auto groupOf = [this](TGamesLogHeaderGroup g) -> QGroupBox* {
        switch (g) {
        case TGamesLogHeaderGroup::Games: return GroupBox_ShowHeader_Games;
        case TGamesLogHeaderGroup::Bonus: return GroupBox_ShowHeader_Bonus;
        case TGamesLogHeaderGroup::CoinsRealtime: return GroupBox_ShowHeader_Coins1_RealTime;
        case TGamesLogHeaderGroup::CoinsFixed: return GroupBox_ShowHeader_Coins2_Fixed;
        default: return GroupBox_ShowHeader_Other;
        }
    };
    // Each box gets its vertical layout first, so the switch loop below can add through
    // box->layout().
    for (QGroupBox* box : {GroupBox_ShowHeader_Games, GroupBox_ShowHeader_Bonus, GroupBox_ShowHeader_Coins1_RealTime,
                           GroupBox_ShowHeader_Coins2_Fixed, GroupBox_ShowHeader_Other}) {
        auto* rows = new QVBoxLayout(box);
        rows->setSpacing(2);
        rows->setContentsMargins(8, 4, 8, 6);
    }
    // The switches are direct children of their group box, in tag order.
    for (int tag = 1; tag < kBonusLogColumnCount; ++tag) {
        const TBonusLogColumnSwitch* def = BonusLogColumnSwitch(tag);
        QGroupBox* box = groupOf(BonusLogColumn(tag).group);
        auto* sw = new QCheckBox(QString::fromUtf8(def->label), box);
        sw->setObjectName(QString::fromLatin1(def->name));
        box->layout()->addWidget(sw);
        ColumnSwitches[std::size_t(tag)] = sw;
        // toggled also fires when the state is set from code, so setting a switch always sets the
        // column's visibility in the log.
        connect(sw, &QCheckBox::toggled, this, [this, tag](bool on) { columnSwitchChanged(tag, on); });
        // The event filter marks the settings changed on a key press.
        sw->installEventFilter(this);
    }
    // The ON/OFF row is added after a stretch at the bottom of the box. The buttons are children
    // of the box but are not QCheckBox, so setGroupSwitches skips them.
    const auto allButtons = [this](QGroupBox* box, const QString& stem, QPushButton** on, QPushButton** off) {
        auto* row = new QHBoxLayout;
        *on = Button(stem + QStringLiteral("_AllON"), QStringLiteral("全て表示"), box);
        *off = Button(stem + QStringLiteral("_AllOFF"), QStringLiteral("全て非表示"), box);
        row->addWidget(*on);
        row->addWidget(*off);
        static_cast<QVBoxLayout*>(box->layout())->addStretch(1);
        static_cast<QVBoxLayout*>(box->layout())->addLayout(row);
        // Each pair of buttons acts only on the box it was built in.
        connect(*on, &QPushButton::clicked, this, [this, box] { setGroupSwitches(box, true); });
        connect(*off, &QPushButton::clicked, this, [this, box] { setGroupSwitches(box, false); });
    };
    allButtons(GroupBox_ShowHeader_Coins1_RealTime, QStringLiteral("Button_ShowHeader_Coins1_Realtime"),
               &Button_ShowHeader_Coins1_Realtime_AllON, &Button_ShowHeader_Coins1_Realtime_AllOFF);
    allButtons(GroupBox_ShowHeader_Coins2_Fixed, QStringLiteral("Button_ShowHeader_Coins2_Fixed"),
               &Button_ShowHeader_Coins2_Fixed_AllON, &Button_ShowHeader_Coins2_Fixed_AllOFF);

    // Options.
    auto* options = Group(QStringLiteral("GroupBox_ShowHeader_Option"), QStringLiteral("オプション"), page);
    auto* optionRows = new QGridLayout(options);
    Button_ShowHeader_ShowAllItem =
        Button(QStringLiteral("Button_ShowHeader_ShowAllItem"), QStringLiteral("全て表示"), options);
    Button_ShowHeader_HideShowAllItem =
        Button(QStringLiteral("Button_ShowHeader_HideShowAllItem"), QStringLiteral("全て非表示"), options);
    Button_ShowHeader_ColumnWidthReset =
        Button(QStringLiteral("Button_ShowHeader_ColumnWidthReset"), QStringLiteral("項目幅リセット"), options);
    Button_ShowHeader_ColumnOrderReset =
        Button(QStringLiteral("Button_ShowHeader_ColumnOrderReset"), QStringLiteral("表示順リセット"), options);
    Switch_ShowHeader_ColumnHeaderMoveEnabled = new QCheckBox(QStringLiteral("項目移動許可"), options);
    Switch_ShowHeader_ColumnHeaderMoveEnabled->setObjectName(
        QStringLiteral("Switch_ShowHeader_ColumnHeaderMoveEnabled"));
    optionRows->addWidget(Button_ShowHeader_ShowAllItem, 0, 0);
    optionRows->addWidget(Button_ShowHeader_HideShowAllItem, 0, 1);
    optionRows->addWidget(Button_ShowHeader_ColumnWidthReset, 1, 0);
    optionRows->addWidget(Button_ShowHeader_ColumnOrderReset, 1, 1);
    optionRows->addWidget(Switch_ShowHeader_ColumnHeaderMoveEnabled, 2, 0, 1, 2);
    connect(Button_ShowHeader_ShowAllItem, &QPushButton::clicked, this,
            [this] { Button_ShowHeader_ShowAllItemClick(true); });
    connect(Button_ShowHeader_HideShowAllItem, &QPushButton::clicked, this,
            [this] { Button_ShowHeader_ShowAllItemClick(false); });
    // The width and order resets act on the log directly and do not mark the settings changed.
    connect(Button_ShowHeader_ColumnWidthReset, &QPushButton::clicked, this, [this] { m_bonusLog.ColumnWidthReset(); });
    connect(Button_ShowHeader_ColumnOrderReset, &QPushButton::clicked, this, [this] { m_bonusLog.ColumnOrderReset(); });
    connect(Switch_ShowHeader_ColumnHeaderMoveEnabled, &QCheckBox::toggled, this,
            [this](bool on) { m_bonusLog.SetColumnMoveEnabled(on); });

    // Header colours.
    GroupBox_ShowHeader_HeaderColor =
        Group(QStringLiteral("GroupBox_ShowHeader_HeaderColor"), QStringLiteral("ヘッダー色"), page);
    auto* colorRows = new QGridLayout(GroupBox_ShowHeader_HeaderColor);
    colorRows->setVerticalSpacing(2);
    // One row per header group: the caption in column 0 and the colour button in column 1.
    for (int g = 0; g < kGamesLogHeaderColorGroupCount; ++g) {
        TColorButton* button = ColorButton(QString::fromLatin1(kHeaderColorNames[g]), GroupBox_ShowHeader_HeaderColor);
        HeaderColorButtons[std::size_t(g)] = button;
        colorRows->addWidget(PlainLabel(QString::fromUtf8(kHeaderColorLabels[g]), GroupBox_ShowHeader_HeaderColor), g,
                             0);
        colorRows->addWidget(button, g, 1);
        const TGamesLogHeaderGroup group = kHeaderGroups[g];
        // A new colour goes straight to the log for this button's group, captured by value.
        connect(button, &TColorButton::colorChanged, this,
                [this, group](TAlphaColor color) { m_bonusLog.SetHeaderColor(group, color); });
    }
    Button_HeaderColor_Reset =
        Button(QStringLiteral("Button_HeaderColor_Reset"), QStringLiteral("初期化"), GroupBox_ShowHeader_HeaderColor);
    // The reset button takes the row after the last group and spans both columns.
    colorRows->addWidget(Button_HeaderColor_Reset, kGamesLogHeaderColorGroupCount, 0, 1, 2);
    connect(Button_HeaderColor_Reset, &QPushButton::clicked, this,
            &TForm_BonusLogSetting::Button_HeaderColor_ResetClick);

    // The thirteen switches of the left column take the page's whole height; the options and the
    // header colours stand under the two coin groups.
    auto* layout = new QGridLayout(page);
    auto* left = new QVBoxLayout;
    left->addWidget(GroupBox_ShowHeader_Games);
    left->addWidget(GroupBox_ShowHeader_Bonus);
    left->addWidget(GroupBox_ShowHeader_Other);
    left->addStretch(1);
    // The left column spans both grid rows, so the three boxes on the left take the page's full
    // height.
    layout->addLayout(left, 0, 0, 2, 1);
    layout->addWidget(GroupBox_ShowHeader_Coins1_RealTime, 0, 1);
    layout->addWidget(GroupBox_ShowHeader_Coins2_Fixed, 0, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(options);
    bottom->addWidget(GroupBox_ShowHeader_HeaderColor);
    bottom->addStretch(1);
    layout->addLayout(bottom, 1, 1, 1, 2);
    layout->setRowStretch(0, 1);
    return page;
}

QWidget* TForm_BonusLogSetting::buildCellPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabItem02_CellFontAndCellColor"));
    GroupBox_CellColor = Group(QStringLiteral("GroupBox_CellColor"), QStringLiteral("セル表示色"), page);

    // One page of colour rows per colour mode; only the mode's page is shown (no tab strip).
    TabControl_CellColor = new QStackedWidget(GroupBox_CellColor);
    TabControl_CellColor->setObjectName(QStringLiteral("TabControl_CellColor"));
    const char* const pageNames[3] = {"TabItem_CellColor_BonusSignal", "TabItem_CellColor_BonusDetail",
                                      "TabItem_CellColor_BonusCounter"};
    // One grid layout per colour page, kept so that each colour row can be added to the page named
    // by row.page.
    std::array<QGridLayout*, 3> pageRows{};
    for (int p = 0; p < 3; ++p) {
        auto* colorPage = new QWidget(TabControl_CellColor);
        colorPage->setObjectName(QString::fromLatin1(pageNames[p]));
        pageRows[std::size_t(p)] = new QGridLayout(colorPage);
        pageRows[std::size_t(p)]->setVerticalSpacing(2);
        pageRows[std::size_t(p)]->setContentsMargins(4, 0, 4, 0);
        pageRows[std::size_t(p)]->addWidget(PlainLabel(QStringLiteral("文字色"), colorPage), 0, 1, Qt::AlignHCenter);
        pageRows[std::size_t(p)]->addWidget(PlainLabel(QStringLiteral("背景色"), colorPage), 0, 2, Qt::AlignHCenter);
        CellColorPages[std::size_t(p)] = colorPage;
        TabControl_CellColor->addWidget(colorPage);
    }
    // Row i of the BonusLogColorRow table, CellTextColorButtons[i] and CellBGColorButtons[i]
    // always belong together; cellColorChanged and the reset use the same index.
    for (int i = 0; i < kBonusLogColorRowCount; ++i) {
        const TBonusLogColorRow& row = BonusLogColorRow(i);
        QGridLayout* rows = pageRows[std::size_t(row.page)];
        QWidget* colorPage = CellColorPages[std::size_t(row.page)];
        const QString stem = QStringLiteral("ColorButton_CellColor_") + QString::fromLatin1(row.stem);
        TColorButton* text = ColorButton(stem + QStringLiteral("_TextColor"), colorPage);
        TColorButton* bg = ColorButton(stem + QStringLiteral("_BGColor"), colorPage);
        CellTextColorButtons[std::size_t(i)] = text;
        CellBGColorButtons[std::size_t(i)] = bg;
        // rowCount is the next free row, because row 0 holds the "文字色"/"背景色" headings.
        const int line = rows->rowCount();
        rows->addWidget(PlainLabel(QString::fromUtf8(row.label), colorPage), line, 0);
        rows->addWidget(text, line, 1);
        rows->addWidget(bg, line, 2);
        // Either button sends the row's text and background colours as one pair.
        connect(text, &TColorButton::colorChanged, this, [this, i] { cellColorChanged(i); });
        connect(bg, &TColorButton::colorChanged, this, [this, i] { cellColorChanged(i); });
    }
    // A stretching row below the last colour row keeps the rows at the top of each page.
    for (QGridLayout* rows : pageRows)
        rows->setRowStretch(rows->rowCount(), 1);

    PopupBox_CellColor_BGColorMode = new QComboBox(GroupBox_CellColor);
    PopupBox_CellColor_BGColorMode->setObjectName(QStringLiteral("PopupBox_CellColor_BGColorMode"));
    PopupBox_CellColor_BGColorMode->addItems({QStringLiteral("信号種別で色分けし表示する"),
                                              QStringLiteral("ボーナス種別で色分けし表示する"),
                                              QStringLiteral("ボーナスカウンタで色分けし表示する")});
    // The combo index chooses both the visible colour page and the log's colour mode.
    connect(PopupBox_CellColor_BGColorMode, &QComboBox::currentIndexChanged, this,
            &TForm_BonusLogSetting::colorModeChanged);
    Button_CellColor_ColorReset =
        Button(QStringLiteral("Button_CellColor_ColorReset"), QStringLiteral("リセット"), GroupBox_CellColor);
    connect(Button_CellColor_ColorReset, &QPushButton::clicked, this,
            &TForm_BonusLogSetting::Button_CellColor_ColorResetClick);
    Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting =
        Button(QStringLiteral("Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting"),
               QStringLiteral("スランプグラフから背景色を参照する"), GroupBox_CellColor);
    // Stays disabled until SetSlumpGraphColorSource gives a source.
    Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting->setEnabled(false);
    connect(Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting, &QPushButton::clicked, this,
            &TForm_BonusLogSetting::Button_CellColor_BonusSignal_CopyFromSlumpGraphSettingClick);

    ComboTrackBar_CellColor_BGColorOpacity =
        new TComboTrackBar(QStringLiteral("不透明度"), 0, kBonusLogOpacityMax, GroupBox_CellColor);
    ComboTrackBar_CellColor_BGColorOpacity->setObjectName(QStringLiteral("ComboTrackBar_CellColor_BGColorOpacity"));
    // Starts at 75, the same value the colour reset gives the log.
    ComboTrackBar_CellColor_BGColorOpacity->setValue(75);
    // Each new value goes to the log at once and marks the settings changed.
    connect(ComboTrackBar_CellColor_BGColorOpacity, &TComboTrackBar::valueChanged, this, [this](int value) {
        m_bonusLog.SetBonusTypeColor_BGColorOpacity(value);
        SetFormSettingChangeFlag();
    });
    ComboTrackBar_CellColor_BGColorBonusDivideColorDown =
        new TComboTrackBar(QString(), 0, kBonusLogDivideColorDownMax, GroupBox_CellColor);
    ComboTrackBar_CellColor_BGColorBonusDivideColorDown->setObjectName(
        QStringLiteral("ComboTrackBar_CellColor_BGColorBonusDivideColorDown"));
    connect(ComboTrackBar_CellColor_BGColorBonusDivideColorDown, &TComboTrackBar::valueChanged, this,
            [this](int value) {
                m_bonusLog.SetBonusTypeColor_BonusDivideBGColorDownValue(value);
                SetFormSettingChangeFlag();
            });

    auto* side = new QVBoxLayout;
    side->addWidget(PlainLabel(QStringLiteral("表示形式"), GroupBox_CellColor));
    side->addWidget(PopupBox_CellColor_BGColorMode);
    side->addSpacing(8);
    side->addWidget(Button_CellColor_ColorReset);
    side->addWidget(Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting);
    side->addStretch(1);
    auto* colorTop = new QHBoxLayout;
    colorTop->addWidget(TabControl_CellColor, 1);
    colorTop->addLayout(side);
    auto* colorLayout = new QVBoxLayout(GroupBox_CellColor);
    colorLayout->addLayout(colorTop, 1);
    colorLayout->addWidget(ComboTrackBar_CellColor_BGColorOpacity);
    colorLayout->addWidget(
        PlainLabel(QStringLiteral("ボーナスが分割される場合、背景色を暗くする"), GroupBox_CellColor));
    colorLayout->addWidget(ComboTrackBar_CellColor_BGColorBonusDivideColorDown);

    // Font.
    GroupBox_CellFont = Group(QStringLiteral("GroupBox_CellFont"), QStringLiteral("表示フォント"), page);
    auto* fontRows = new QGridLayout(GroupBox_CellFont);
    Button_CellFont_FontSelect =
        Button(QStringLiteral("Button_CellFont_FontSelect"), QStringLiteral("フォント選択"), GroupBox_CellFont);
    // The dashes stay until the first gridFontChanged that is not a preview.
    Label_CellFont_FontName_Value = PlainLabel(QStringLiteral("---------------"), GroupBox_CellFont);
    Label_CellFont_FontName_Value->setObjectName(QStringLiteral("Label_CellFont_FontName_Value"));
    Label_CellFont_FontSize_Value = PlainLabel(QStringLiteral("---------------"), GroupBox_CellFont);
    Label_CellFont_FontSize_Value->setObjectName(QStringLiteral("Label_CellFont_FontSize_Value"));
    fontRows->addWidget(Button_CellFont_FontSelect, 0, 0, 1, 2);
    fontRows->addWidget(PlainLabel(QStringLiteral("フォント名："), GroupBox_CellFont), 1, 0);
    fontRows->addWidget(Label_CellFont_FontName_Value, 1, 1);
    fontRows->addWidget(PlainLabel(QStringLiteral("サイズ："), GroupBox_CellFont), 2, 0);
    fontRows->addWidget(Label_CellFont_FontSize_Value, 2, 1);
    fontRows->setColumnStretch(1, 1);
    connect(Button_CellFont_FontSelect, &QPushButton::clicked, this, &TForm_BonusLogSetting::openFontDialog);

    auto* deactive = Group(QStringLiteral("GroupBox_Cell_WindowDeActive_ClearSelectedRow"),
                           QStringLiteral("ウィンドウ非アクティブ時"), page);
    auto* deactiveRows = new QVBoxLayout(deactive);
    Switch_Cell_WindowDeActive_ClearSelectedRow =
        new QCheckBox(QStringLiteral("非アクティブ時は選択行を解除"), deactive);
    Switch_Cell_WindowDeActive_ClearSelectedRow->setObjectName(
        QStringLiteral("Switch_Cell_WindowDeActive_ClearSelectedRow"));
    deactiveRows->addWidget(Switch_Cell_WindowDeActive_ClearSelectedRow);
    connect(Switch_Cell_WindowDeActive_ClearSelectedRow, &QCheckBox::toggled, this,
            [this](bool on) { m_bonusLog.SetWindowDeactivedClearSelect(on); });

    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox_CellFont);
    right->addWidget(deactive);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(GroupBox_CellColor, 1);
    layout->addLayout(right);
    GroupBox_CellFont->setFixedWidth(210);
    deactive->setFixedWidth(210);
    return page;
}

QWidget* TForm_BonusLogSetting::buildBonusItemPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabItem03_ShowBonusItem"));

    auto* flag = Group(QStringLiteral("GroupBox_BonusFlag"), QStringLiteral("仮想信号状態"), page);
    auto* flagRows = new QVBoxLayout(flag);
    Switch_BonusFlag_ConectedLine =
        new QCheckBox(QStringLiteral("同一信号種別で、前回終了後 １ゲーム以内であれば線を繋ぐ"), flag);
    Switch_BonusFlag_ConectedLine->setObjectName(QStringLiteral("Switch_BonusFlag_ConectedLine"));
    // On from the start, as the bonus log window's option is.
    Switch_BonusFlag_ConectedLine->setChecked(true);
    flagRows->addWidget(Switch_BonusFlag_ConectedLine);
    // The log's setter only stores the option, so the rebuild is asked for here, for the next
    // tick.
    connect(Switch_BonusFlag_ConectedLine, &QCheckBox::toggled, this, [this](bool on) {
        m_bonusLog.SetBonusConnectedLine(on);
        m_bonusLog.SetGridRenewFlag();
        SetFormSettingChangeFlag();
    });

    auto* items = Group(QStringLiteral("GroupBox_ShowBonusItem"), QStringLiteral("表示ボーナス内容"), page);
    auto* itemRows = new QGridLayout(items);
    itemRows->setVerticalSpacing(3);
    itemRows->addWidget(PlainLabel(QStringLiteral("表示する"), items), 0, 1);
    itemRows->addWidget(PlainLabel(QStringLiteral("ボーナス種別"), items), 0, 2);
    itemRows->addWidget(PlainLabel(QStringLiteral("ボーナス名称"), items), 0, 3);
    // Row n+1 is used because row 0 holds the column headings. The not-reached row is captioned
    // "条件未達", and counter rows take the full-width digit of index n.
    for (int n = 0; n < kBonusLogShowBonusItemCount; ++n) {
        const bool notReached = n == kBonusLogShowNotReachedItem;
        const QString caption = notReached
                                    ? QStringLiteral("条件未達")
                                    : QStringLiteral("ボーナスカウンタ") + QString::fromUtf8(kFullWidthDigits[n]);
        auto* sw = new QCheckBox(items);
        sw->setObjectName(notReached ? QStringLiteral("Switch_ShowBonusItem_NotReached_ShowItem")
                                     : QStringLiteral("Switch_ShowBonusItem_Counter%1_ShowItem").arg(n + 1));
        ShowBonusItemSwitches[std::size_t(n)] = sw;
        itemRows->addWidget(PlainLabel(caption, items), n + 1, 0);
        itemRows->addWidget(sw, n + 1, 1, Qt::AlignHCenter);
        // The not-reached row gets only a switch, while counter rows also get framed type and name
        // labels.
        if (!notReached) {
            Label_ShowBonusItem_BonusType[std::size_t(n)] =
                FramedLabel(QStringLiteral("Label_ShowBonusItem_Counter%1_BonusType").arg(n + 1), items);
            Label_ShowBonusItem_CounterName[std::size_t(n)] =
                FramedLabel(QStringLiteral("Label_ShowBonusItem_Counter%1_CounterName").arg(n + 1), items);
            itemRows->addWidget(Label_ShowBonusItem_BonusType[std::size_t(n)], n + 1, 2);
            itemRows->addWidget(Label_ShowBonusItem_CounterName[std::size_t(n)], n + 1, 3);
        }
        // Any switch toggle runs showBonusItemChanged, which reads every switch again rather than
        // only the one that changed.
        connect(sw, &QCheckBox::toggled, this, [this] { showBonusItemChanged(); });
    }
    // Besides the column switches, only this first show switch gets the key-press filter.
    ShowBonusItemSwitches[0]->installEventFilter(this);
    itemRows->setColumnStretch(3, 1);

    auto* words = Group(QStringLiteral("GroupBox_BonusItem_ChangeMessage"),
                        QStringLiteral("ボーナス名称付加メッセージ変更"), page);
    auto* wordRows = new QGridLayout(words);
    for (int i = 0; i < kBonusLogCaptionItemCount; ++i) {
        const CaptionEdit& def = kCaptionEdits[i];
        auto* edit = new QLineEdit(words);
        edit->setObjectName(QString::fromLatin1(def.name));
        // The placeholder shows the same default word that captionEdited uses for an empty edit.
        edit->setPlaceholderText(QString::fromUtf8(def.word));
        CaptionEdits[std::size_t(i)] = edit;
        wordRows->addWidget(PlainLabel(QString::fromUtf8(def.caption), words), i, 0);
        wordRows->addWidget(edit, i, 1);
        const auto item = TBonusLogCaptionItem(i);
        connect(edit, &QLineEdit::textChanged, this, [this, item](const QString& text) { captionEdited(item, text); });
    }
    wordRows->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(flag);
    layout->addWidget(items);
    layout->addWidget(words);
    layout->addStretch(1);
    return page;
}

// ---- Page "表示ヘッダー" ---------------------------------------------------------------------------

void TForm_BonusLogSetting::columnSwitchChanged(int tag, bool on) {
    // Sets the visibility, then redraws with the selected row kept, then marks the settings
    // changed.
    m_bonusLog.SetColumnVisible(tag, on);
    m_bonusLog.RefineBonusLogGridRefresh();
    SetFormSettingChangeFlag();
}

void TForm_BonusLogSetting::setGroupSwitches(QGroupBox* group, bool on) {
    // Every switch among the group's children, in child order, each running its own handler.
    for (QObject* child : group->children())
        if (auto* sw = qobject_cast<QCheckBox*>(child))
            SetControlValue_Bool(sw, on);
}

// Each switch handler already refreshes the grid; the refresh here runs once more after all five
// groups are set.
void TForm_BonusLogSetting::Button_ShowHeader_ShowAllItemClick(bool show) {
    for (QGroupBox* group : {GroupBox_ShowHeader_Games, GroupBox_ShowHeader_Bonus, GroupBox_ShowHeader_Coins1_RealTime,
                             GroupBox_ShowHeader_Coins2_Fixed, GroupBox_ShowHeader_Other})
        setGroupSwitches(group, show);
    m_bonusLog.RefineBonusLogGridRefresh();
    SetFormSettingChangeFlag();
}

void TForm_BonusLogSetting::GetBonusLogHeaderItemsVisibleState() {
    // Set directly: a switch whose state changes runs its handler, which sets the same visibility.
    for (int tag = 1; tag < kBonusLogColumnCount; ++tag)
        ColumnSwitches[std::size_t(tag)]->setChecked(m_bonusLog.ColumnVisible(tag));
    // Marked changed even when no switch changed state.
    SetFormSettingChangeFlag();
}

void TForm_BonusLogSetting::Button_HeaderColor_ResetClick() {
    // SetControlValue_Color goes through the buttons, so each button's handler sends its default
    // colour to the log.
    for (int g = 0; g < kGamesLogHeaderColorGroupCount; ++g)
        SetControlValue_Color(HeaderColorButtons[std::size_t(g)],
                              TGamesLogCellColors::DefaultHeaderColor(kHeaderGroups[g]));
}

bool TForm_BonusLogSetting::eventFilter(QObject* watched, QEvent* event) {
    // A key on a column switch, or on the first counter's show switch, marks the settings changed
    // (the space bar toggles the switch as usual, which runs its handler).
    if (event->type() == QEvent::KeyPress && qobject_cast<QCheckBox*>(watched))
        SetFormSettingChangeFlag();
    return QMainWindow::eventFilter(watched, event);
}

// ---- Page "表示ボーナス内容" -----------------------------------------------------------------------

void TForm_BonusLogSetting::showBonusItemChanged() {
    // Switch n-1 holds counter n, so counters 1 to 6 read switches 0 to 5.
    for (int n = 1; n <= 6; ++n)
        m_bonusLog.SetShowBonusCounter(n, ShowBonusItemSwitches[std::size_t(n - 1)]->isChecked());
    // The not-reached filter reads its own switch index, kBonusLogShowNotReachedItem.
    m_bonusLog.SetShowBonusNotReached(ShowBonusItemSwitches[kBonusLogShowNotReachedItem]->isChecked());
    m_bonusLog.SetGridRenewFlag();
    // The rows change at the next rebuild: a selected row would then stand for another bonus.
    if (m_bonusLog.SelectedGridRow() >= 0)
        m_bonusLog.ClearRowSelection();
    SetFormSettingChangeFlag();
}

void TForm_BonusLogSetting::captionEdited(TBonusLogCaptionItem item, const QString& text) {
    // An empty edit never gives the bonus log an empty word.
    const QString word = text.isEmpty() ? QString::fromUtf8(kCaptionEdits[item].word) : text;
    switch (item) {
    case blciBonusStart: m_bonusLog.SetChangeCaptionBonusStart(word); break;
    case blciBonusEnd: m_bonusLog.SetChangeCaptionBonusEnd(word); break;
    case blciBonusJudgmentStart: m_bonusLog.SetChangeCaptionBonusJudgment(word); break;
    case blciBonusJudgmentUnmatch: m_bonusLog.SetChangeCaptionBonusJudgmentUnmatch(word); break;
    }
}

void TForm_BonusLogSetting::GetMachineConfigCounterCaptionBonusType() {
    for (int n = 0; n < 6; ++n) {
        // Without a config all six labels become empty; with one, counter n takes caption and type
        // from CounterSetting[n].
        const TBonusCounterType* counter = m_config ? &m_config->BonusCounter.CounterSetting[n] : nullptr;
        Label_ShowBonusItem_CounterName[std::size_t(n)]->setText(counter ? counter->CounterCaption : QString());
        Label_ShowBonusItem_BonusType[std::size_t(n)]->setText(
            counter ? BonusLogSettingTypeName(counter->CounterContentTypeIndex) : QString());
    }
}

// ---- Page "セル表示" ------------------------------------------------------------------------------

void TForm_BonusLogSetting::cellColorChanged(int row) {
    // Both buttons are read, so changing one colour sends the pair with the other colour as it
    // stands.
    const TGridCellColor pair{CellTextColorButtons[std::size_t(row)]->color(),
                              CellBGColorButtons[std::size_t(row)]->color()};
    m_bonusLog.SetBonusTypeColor(BonusLogColorRow(row).key, pair);
    SetFormSettingChangeFlag();
}

void TForm_BonusLogSetting::colorModeChanged(int index) {
    // An index outside the pages, such as -1 from an emptied combo, changes neither page nor mode
    // but still marks the settings changed.
    if (index >= 0 && index < int(CellColorPages.size())) {
        TabControl_CellColor->setCurrentIndex(index);
        m_bonusLog.SetBonusTypeColor_BGColorMode(index);
    }
    SetFormSettingChangeFlag();
}

void TForm_BonusLogSetting::Button_CellColor_ColorResetClick() {
    for (int i = 0; i < kBonusLogColorRowCount; ++i) {
        const TSlumpGraphTargetBonusType key = BonusLogColorRow(i).key;
        m_bonusLog.SetBonusTypeColor(key, TBonusLogCellColors::ResetBonusTypeColor(key));
    }
    // The log gets the defaults directly; GetBonusLogCellColor then copies every value back into
    // the controls.
    m_bonusLog.SetBonusTypeColor_BGColorOpacity(75);
    m_bonusLog.SetBonusTypeColor_BonusDivideBGColorDownValue(0);
    m_bonusLog.SetBonusTypeColor_BGColorMode(sgbtbgcmBonusSignal);
    GetBonusLogCellColor();
    SetFormSettingChangeFlag();
}

void TForm_BonusLogSetting::Button_CellColor_BonusSignal_CopyFromSlumpGraphSettingClick() {
    if (!m_slumpGraphColor)
        return;
    for (int i = 0; i < kBonusLogColorRowCount; ++i)
        SetControlValue_Color(CellBGColorButtons[std::size_t(i)], m_slumpGraphColor(BonusLogColorRow(i).key));
    SetFormSettingChangeFlag();
}

void TForm_BonusLogSetting::GetBonusLogCellColor() {
    for (int i = 0; i < kBonusLogColorRowCount; ++i) {
        const TGridCellColor pair = m_bonusLog.GetBonusTypeColor(BonusLogColorRow(i).key);
        SetControlValue_Color(CellTextColorButtons[std::size_t(i)], pair.TextColor);
        SetControlValue_Color(CellBGColorButtons[std::size_t(i)], pair.BGColor);
    }
    // The track bars take their values through their sliders, which keep them within range and
    // fire the bar's handler once each.
    SetControlValue_Int(PopupBox_CellColor_BGColorMode, m_bonusLog.BonusTypeColor_BGColorMode());
    SetControlValue_Int(ComboTrackBar_CellColor_BGColorBonusDivideColorDown->slider(),
                        m_bonusLog.BonusTypeColor_BonusDivideBGColorDownValue());
    SetControlValue_Int(ComboTrackBar_CellColor_BGColorOpacity->slider(), m_bonusLog.BonusTypeColor_BGColorOpacity());
    SetFormSettingChangeFlag();
}

void TForm_BonusLogSetting::openFontDialog() {
    // The target carries this window's preview flag, so live previews in the dialog leave the font
    // labels alone.
    TGridFontTarget target(m_bonusLog, m_fontDialogPreview);
    Dialog_FontSelect_FontOnly()->OpenDialog_FontOnly(&target);
}

void TForm_BonusLogSetting::showFontLabels(const QFont& font) {
    // During a preview the labels keep showing the last confirmed font.
    if (m_fontDialogPreview)
        return;
    Label_CellFont_FontName_Value->setText(font.family());
    // A pixel size is used when one is set; otherwise the point size is used. A font with pixel
    // size 13 shows "13", and a 9.5 pt font, whose pixelSize is -1, shows "9.5".
    const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    Label_CellFont_FontSize_Value->setText(QString::number(size));
}

// ---- Files ----------------------------------------------------------------------------------------

namespace {
// Titles, folder, description and extension shared by the load and save dialogs for user setting
// files.
TUserSettingFileKind BonusLogSettingFiles() {
    TUserSettingFileKind kind;
    kind.loadTitle = QStringLiteral("ボーナス履歴設定の読み込み");
    kind.saveTitle = QStringLiteral("ボーナス履歴設定の保存");
    kind.folder = QStringLiteral("FormSetting/FormBonusLog");
    kind.description = QStringLiteral("ボーナス履歴設定");
    kind.extension = QString::fromLatin1(kBonusLogUserSettingExtension);
    return kind;
}
} // namespace

bool TForm_BonusLogSetting::Action_FileLoadExecute() {
    // Passes false as the last argument, where the startup load passes true.
    const bool applied = LoadUserSettingFile(this, BonusLogSettingFiles(), [this](const QByteArray& stream) {
        return FormSetting_BonusLog_StreamToDetail(stream, *m_target, false);
    });
    // Only a file that was actually applied marks the settings changed.
    if (applied)
        SetFormSettingChangeFlag();
    return applied;
}

bool TForm_BonusLogSetting::Action_FileSaveExecute() {
    // Serialises through the same target and writer as the app document in the destructor.
    return SaveUserSettingFile(this, BonusLogSettingFiles(),
                               [this](QByteArray& stream) { FormSetting_BonusLog_DetailToStream(stream, *m_target); });
}
