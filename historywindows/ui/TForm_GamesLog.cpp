/*
 * Shows the game history in three parts: a status panel of the latest counts, a grid of per-game
 * rows whose cells the model and delegate compute when drawn, and a memo editor with quick-text
 * buttons. Outside code pushes data through SetNowGamesStatus, DataRenew and similar calls, which
 * mostly just set NowStatusRenewFlag and GridRenewFlag. Timer1 then applies those flags every 1.5
 * s, so a burst of updates costs one relabel and one repaint. In the memo editor, row r stands for
 * game NowAllStartGames − r − 1. m_programmaticSelection stops selections made by code from moving
 * the editor, and the column menu and the settings window are wired through m_settingLinks.
 */
#include "historywindows/ui/TForm_GamesLog.h"

#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/TVirtualGridModel.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/WidgetHelpers.h"
#include "historywindows/GamesLogCells.h"
#include "historywindows/GamesLogMemo.h"
#include "historywindows/GamesLogRows.h"
#include "historywindows/ui/LogGrid.h"
#include "historywindows/ui/TGamesLogCellDelegate.h"
#include "historywindows/ui/TGamesLogGridModel.h"
#include "historywindows/ui/TLogGridColumns.h"
#include "historywindows/ui/TLogGridHeaderView.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Interval of Timer1 in milliseconds.
constexpr int kTimerInterval = 1500;
constexpr int kRowHeight = 22;
constexpr int kGridFontPixelSize = 13;

// The captions, which double as the appended text, for the first eight quick buttons. kQuickNames
// names all 13 buttons; the last five take their text from SetUserDefinedText.
const char* const kQuickTexts[8] = {"弱", "強", "リプレイ", "ベル", "スイカ", "チェリー", "チャンス目", "特定役"};
const char* const kQuickNames[13] = {"Button_QuickItem_Jyaku",
                                     "Button_QuickItem_Kyou",
                                     "Button_QuickItem_Replay",
                                     "Button_QuickItem_Bell",
                                     "Button_QuickItem_Suika",
                                     "Button_QuickItem_Cherry",
                                     "Button_QuickItem_Chance",
                                     "Button_QuickItem_Tokutei",
                                     "Button_QuickItem_UserDefined_Text1",
                                     "Button_QuickItem_UserDefined_Text2",
                                     "Button_QuickItem_UserDefined_Text3",
                                     "Button_QuickItem_UserDefined_Text4",
                                     "Button_QuickItem_UserDefined_Text5"};
// The text a quick button appends (kept apart from its caption, in which "&" would mark a key).
const char* const kQuickTextProperty = "quickText";

// PlainText makes captions show literally, with no rich-text interpretation.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The value labels are sunken white panels at least 70 pixels wide, aligned as asked and centred
// vertically.
QLabel* ValueLabel(const QString& name, const QString& text, QWidget* parent, Qt::Alignment align = Qt::AlignRight) {
    QLabel* label = PlainLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    label->setPalette(p);
    label->setMinimumWidth(70);
    return label;
}

// One line of text for the single-line labels (a memo may hold line breaks).
QString OneLine(QString text) {
    // Each CR and each LF becomes a space, so "a\r\nb" turns into "a  b" with two spaces.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Doubling "&" makes a user text such as "A&B" show as written instead of marking B as a shortcut
// key.
QString EscapeMnemonic(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }
} // namespace

// Builds the panels, grid and menus, applies the initial column visibility and starts Timer1,
// which runs whether or not the window is shown.
TForm_GamesLog::TForm_GamesLog(QWidget* parent)
    : QMainWindow(parent), tempNowGamesStatus(std::make_unique<TGamesLogData_New_d1>()) {
    StepStartupProgress();
    setObjectName(QStringLiteral("Form_GamesLog"));
    setWindowTitle(QStringLiteral("ゲーム履歴"));
    SetFormSizeConstraints(this, 600, 240, 3800, 1200);

    // The count starts at zero before the grid model is built from it.
    tempNowGamesStatus->GamesCount.Total_AllStartGames = 0;
    // Every tag left-aligned, then the numeric columns right-aligned.
    workColumnTextAlign.fill(false);
    // Each tag's trailing flag means right-aligned. The model reads this array through
    // trailingByTag, so it must stay a member that outlives the model.
    for (int tag = 0; tag < kGamesLogColumnCount; ++tag)
        workColumnTextAlign[tag] = GamesLogColumn(tag).trailing;

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    // The two panel builders add themselves to the layout. The grid is added here with stretch 1,
    // so it takes the spare height between them.
    buildStatusPanel(central);
    buildGrid(central);
    layout->addWidget(Grid_GamesLog, 1);
    buildMemoPanel(central);
    setCentralWidget(central);
    // Must follow buildGrid, because the context menu is hooked onto the grid's viewport and
    // m_header.
    buildMenus();

    // Gives the five user-defined quick buttons their text.
    SetUserDefinedText();

    resize(1093, 674);
    CenterFormOnScreen(this);
    // Columns whose hiddenAtCreation is set start hidden. This can only happen after buildGrid has
    // created m_columns.
    for (int tag = 0; tag < kGamesLogColumnCount; ++tag)
        if (GamesLogColumn(tag).hiddenAtCreation)
            m_columns->SetVisible(tag, false);

    // Clearing before and after the refresh makes the window open with no row selected, whatever
    // the refresh or the view did in between.
    ClearRowSelection();
    GamesLogGridRefresh();
    ClearRowSelection();

    Timer1.setInterval(kTimerInterval);
    connect(&Timer1, &QTimer::timeout, this, &TForm_GamesLog::Timer1Timer);
    Timer1.start();
}

TForm_GamesLog::~TForm_GamesLog() { Timer1.stop(); }

// ---- Building -------------------------------------------------------------------------------

void TForm_GamesLog::buildStatusPanel(QWidget* parent) {
    // Row 0 holds seven caption/value pairs in columns 2i and 2i+1. Row 1 holds the bonus state
    // and the current game's memo.
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("Rectangle_GameStatus_Base"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // The design text gives the value labels their width until the first status refresh replaces
    // it.
    const QString design = QStringLiteral("8888888");
    struct Item {
        const char* caption;
        QLabel** value;
        const char* name;
    };
    // Each item points at the member that receives its label, so the loop below fills the named
    // members.
    const Item items[7] = {
        {"累計スタート数", &Label_AllStartGames_Value, "Label_AllStartGames_Value"},
        {"総ゲーム数", &Label_TotalGames_Value, "Label_TotalGames_Value"},
        {"ゲーム数１", &Label_NowGames1st_Value, "Label_NowGames1st_Value"},
        {"ゲーム数２", &Label_NowGames2nd_Value, "Label_NowGames2nd_Value"},
        {"差枚数", &Label_TotalCoins_Value, "Label_TotalCoins_Value"},
        {"投入枚数", &Label_InGameInsertCoins_Caption_Value, "Label_InGameInsertCoins_Caption_Value"},
        {"払出枚数", &Label_InGamePayoutCoinsFixed_Value, "Label_InGamePayoutCoinsFixed_Value"},
    };
    for (int i = 0; i < 7; ++i) {
        grid->addWidget(PlainLabel(QString::fromUtf8(items[i].caption), panel), 0, 2 * i);
        *items[i].value = ValueLabel(QString::fromLatin1(items[i].name), design, panel);
        grid->addWidget(*items[i].value, 0, 2 * i + 1);
    }
    grid->addWidget(PlainLabel(QStringLiteral("ボーナス状態"), panel), 1, 0);
    Label_BonusStatus_Value =
        ValueLabel(QStringLiteral("Label_BonusStatus_Value"), QStringLiteral("--------"), panel, Qt::AlignLeft);
    grid->addWidget(Label_BonusStatus_Value, 1, 1, 1, 3);
    grid->addWidget(PlainLabel(QStringLiteral("ゲームメモ"), panel), 1, 4);
    Label_NowGame_GamesMemo_Text =
        ValueLabel(QStringLiteral("Label_NowGame_GamesMemo_Text"), QString(), panel, Qt::AlignLeft);
    grid->addWidget(Label_NowGame_GamesMemo_Text, 1, 5, 1, 9);
    // Only the odd columns, which hold the value labels, stretch; the captions keep their natural
    // width.
    for (int c = 1; c < 14; c += 2)
        grid->setColumnStretch(c, 1);
    // The parent's layout must be the QVBoxLayout the constructor created.
    static_cast<QVBoxLayout*>(parent->layout())->addWidget(panel);
}

void TForm_GamesLog::buildGrid(QWidget* parent) {
    Grid_GamesLog = new QTableView(parent);
    Grid_GamesLog->setObjectName(QStringLiteral("Grid_GamesLog"));
    // The model shares m_colors and the memo store. Its machine config arrives later through
    // SetEngineView.
    m_model = new TGamesLogGridModel(m_colors, tempNowGamesStatus->GamesCount.Total_AllStartGames, this);
    m_model->source.memos = &GamesMemo;
    m_model->trailingByTag = workColumnTextAlign.data();
    // Header colours are looked up through a lambda at draw time, so a later SetHeaderColor shows
    // after a repaint.
    m_header = new TLogGridHeaderView([this](int tag) { return m_colors.HeaderColorOfColumn(tag); }, Grid_GamesLog);
    Grid_GamesLog->setHorizontalHeader(m_header);
    Grid_GamesLog->setModel(m_model);
    m_delegate = new TGamesLogCellDelegate(*m_model, m_colors, this);
    Grid_GamesLog->setItemDelegate(m_delegate);
    SetUpLogGrid(Grid_GamesLog, kGridFontPixelSize, kRowHeight);
    // Columns are addressed by tag, not by visual position, so widths and visibility survive
    // column moves.
    m_columns = new TLogGridColumns(m_header, kGamesLogColumnCount, this);
    for (int tag = 0; tag < kGamesLogColumnCount; ++tag)
        m_columns->SetWidth(tag, m_header->FittingWidth(tag, GamesLogColumn(tag).initialWidth));

    // The last valid column is remembered so that code reselecting a row keeps the user's column.
    connect(Grid_GamesLog->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    m_currentColumn = current.column();
            });
    // Only a row the user selects moves the memo editor (the view also sets a current cell of its
    // own when it takes the focus, without selecting anything).
    connect(Grid_GamesLog->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                // Only the first selected index's row is used.
                if (!m_programmaticSelection && !selected.isEmpty())
                    Grid_GamesLogSelectCell(selected.indexes().first().row());
            });
    // A click re-reads the row's game even when the row stayed selected while games were added.
    connect(Grid_GamesLog, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            Grid_GamesLogSelectCell(index.row());
    });
}

void TForm_GamesLog::buildMemoPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("Rectangle_GamesMemo_Base"));
    panel->setFrameShape(QFrame::StyledPanel);
    // The memo panel has a fixed height, so the grid takes all vertical resizing.
    panel->setFixedHeight(114);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(6, 4, 6, 4);
    rows->setSpacing(4);

    auto* first = new QHBoxLayout;
    first->addWidget(PlainLabel(QStringLiteral("累計スタート数"), panel));
    Label_GamesMemo_IndexNo_Value =
        ValueLabel(QStringLiteral("Label_GamesMemo_IndexNo_Value"), QStringLiteral("0"), panel);
    Label_GamesMemo_IndexNo_Value->setFixedWidth(80);
    first->addWidget(Label_GamesMemo_IndexNo_Value);
    Button_GetNowTotalGames = new QPushButton(QStringLiteral("現スタート数"), panel);
    Button_GetNowTotalGames->setObjectName(QStringLiteral("Button_GetNowTotalGames"));
    first->addWidget(Button_GetNowTotalGames);
    first->addSpacing(12);
    first->addWidget(PlainLabel(QStringLiteral("ゲームメモ"), panel));
    Edit_GamesMemo_Memo_Text = new QLineEdit(panel);
    Edit_GamesMemo_Memo_Text->setObjectName(QStringLiteral("Edit_GamesMemo_Memo_Text"));
    Edit_GamesMemo_Memo_Text->setPlaceholderText(QStringLiteral("該当ゲームのメモを入力して下さい。(256文字以内)"));
    // kGamesMemoMaxLength caps what the editor accepts.
    Edit_GamesMemo_Memo_Text->setMaxLength(kGamesMemoMaxLength);
    first->addWidget(Edit_GamesMemo_Memo_Text, 1);
    Button_GamesMemo_StoreMemo = new QPushButton(QStringLiteral("登録"), panel);
    Button_GamesMemo_StoreMemo->setObjectName(QStringLiteral("Button_GamesMemo_StoreMemo"));
    first->addWidget(Button_GamesMemo_StoreMemo);
    rows->addLayout(first);

    auto* second = new QHBoxLayout;
    auto* third = new QHBoxLayout;
    // Buttons 0–7 go on the second row with fixed text; buttons 8–12 go on the third row. NoFocus
    // keeps a click from taking the focus away from the memo editor.
    for (int i = 0; i < 13; ++i) {
        auto* button = new QPushButton(panel);
        button->setObjectName(QString::fromLatin1(kQuickNames[i]));
        if (i < 8) {
            button->setText(QString::fromUtf8(kQuickTexts[i]));
            button->setProperty(kQuickTextProperty, QString::fromUtf8(kQuickTexts[i]));
        }
        button->setFocusPolicy(Qt::NoFocus);
        (i < 8 ? second : third)->addWidget(button);
        QuickItemButtons[i] = button;
        // The lambda passes the clicked button, so one handler serves all 13 buttons.
        connect(button, &QPushButton::clicked, this, [this, button] { Button_QuickItem_JyakuClick(button); });
    }
    second->addStretch(1);
    third->addStretch(1);
    rows->addLayout(second);
    rows->addLayout(third);

    connect(Button_GetNowTotalGames, &QPushButton::clicked, this, &TForm_GamesLog::Button_GetNowTotalGamesClick);
    connect(Button_GamesMemo_StoreMemo, &QPushButton::clicked, this, &TForm_GamesLog::Button_GamesMemo_StoreMemoClick);
    static_cast<QVBoxLayout*>(parent->layout())->addWidget(panel);
}

void TForm_GamesLog::buildMenus() {
    QMenu* setting = menuBar()->addMenu(QStringLiteral("設定"));
    Action_ShowSetting = setting->addAction(QStringLiteral("表示項目の設定"));
    Action_ShowSetting->setObjectName(QStringLiteral("Action_ShowSetting"));
    // Both actions stay disabled until SetSettingWindowLinks supplies their callbacks.
    Action_ShowSetting->setEnabled(false);
    setting->addSeparator();
    Action_LoadSetting = setting->addAction(QStringLiteral("ゲーム履歴表示設定の読み込み"));
    Action_LoadSetting->setObjectName(QStringLiteral("Action_LoadSetting"));
    connect(Action_ShowSetting, &QAction::triggered, this, [this] {
        if (m_settingLinks.ShowSetting)
            m_settingLinks.ShowSetting();
    });
    Action_LoadSetting->setEnabled(false);
    connect(Action_LoadSetting, &QAction::triggered, this, [this] {
        if (m_settingLinks.LoadSetting)
            m_settingLinks.LoadSetting();
    });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Built from the GamesLogSubMenu table. Dividers become separators, the all-on and all-off
    // items act on their whole submenu, and every other item is a checkable column toggle stored
    // in m_columnMenuItems by tag.
    for (int s = 0; s < kGamesLogSubMenuCount; ++s) {
        const TGamesLogSubMenu& sub = GamesLogSubMenu(s);
        QMenu* menu = PopupMenu1->addMenu(QString::fromUtf8(sub.text));
        menu->setObjectName(QString::fromLatin1(sub.name));
        for (int i = 0; i < sub.itemCount; ++i) {
            const TGamesLogMenuItem& item = sub.items[i];
            if (item.tag == GamesLogMenu::kDivider) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(item.text));
            if (item.tag == GamesLogMenu::kAllOn || item.tag == GamesLogMenu::kAllOff) {
                const bool on = item.tag == GamesLogMenu::kAllOn;
                connect(action, &QAction::triggered, this, [this, s, on] { subMenuAll(s, on); });
                continue;
            }
            action->setCheckable(true);
            m_columnMenuItems[item.tag] = action;
            const int tag = item.tag;
            connect(action, &QAction::triggered, this,
                    [this, tag](bool checked) { columnMenuItemToggled(tag, checked); });
        }
    }
    // The checks are re-read from the columns every time the menu opens, since visibility can also
    // change from the settings side.
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm_GamesLog::PopupMenu1Popup);
    // The grid's viewport and its header open the same menu at the clicked point.
    const auto popup = [this](QWidget* on) {
        on->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(on, &QWidget::customContextMenuRequested, this,
                [this, on](const QPoint& pos) { PopupMenu1->popup(on->mapToGlobal(pos)); });
    };
    popup(Grid_GamesLog->viewport());
    popup(m_header);
}

// ---- Links ------------------------------------------------------------------------------------

void TForm_GamesLog::SetEngineView(TGamesLogEngineView view) {
    // The engine's machine config goes to the model and its clear flag goes to the delegate, which
    // both read them when drawing.
    m_engine = std::move(view);
    m_model->source.config = m_engine.machineConfig;
    m_delegate->dataClearExecuting = m_engine.dataClearExecuting;
}

void TForm_GamesLog::SetSettingWindowLinks(TGamesLogSettingWindowLinks links) {
    m_settingLinks = std::move(links);
    // Each action is enabled exactly when its callback is set.
    Action_ShowSetting->setEnabled(bool(m_settingLinks.ShowSetting));
    Action_LoadSetting->setEnabled(bool(m_settingLinks.LoadSetting));
}

// ---- Fed from outside -------------------------------------------------------------------------

int TForm_GamesLog::NowAllStartGames() const { return tempNowGamesStatus->GamesCount.Total_AllStartGames; }

void TForm_GamesLog::SetNowGamesStatus(const TGamesValue& NowGamesStatus, const TCoinsValue_New_d1& NowCoinsStatus,
                                       const TBonusValue& NowBonusStatus, bool GamesLogRenew) {
    // The values are only copied here; the labels change on the next Timer1 tick. The grid is
    // flagged only when GamesLogRenew is true.
    tempNowGamesStatus->GamesCount = NowGamesStatus;
    tempNowGamesStatus->CoinsCount_RealTime = NowCoinsStatus;
    tempNowGamesStatus->BonusCount = NowBonusStatus;
    // A zero count resets the memo index label at once, without waiting for the timer.
    if (tempNowGamesStatus->GamesCount.Total_AllStartGames == 0)
        Label_GamesMemo_IndexNo_Value->setText(QStringLiteral("0"));
    NowStatusRenewFlag = true;
    if (GamesLogRenew)
        GridRenewFlag = true;
}

void TForm_GamesLog::SetNowBonusStatus(Word NowBonusFlag) {
    // The bonus state label is updated immediately rather than on the timer tick.
    Label_BonusStatus_Value->setText(GamesLogBonusStateText(NowBonusFlag, m_engine.machineConfig));
}

void TForm_GamesLog::DataRenew() {
    GridRenewFlag = true;
    NowStatusRenewFlag = true;
}

// The rows are hidden at once; the next grid renewal sets the row count again from the current
// count.
void TForm_GamesLog::DataReset_DataRowHide() { SetGridRowCount(Grid_GamesLog, 0); }

// Returns at once when nothing is flagged, so an idle tick costs nothing.
void TForm_GamesLog::Timer1Timer() {
    if (!NowStatusRenewFlag && !GridRenewFlag)
        return;
    const int count = NowAllStartGames();
    if (NowStatusRenewFlag) {
        const TGamesLogData_New_d1& s = *tempNowGamesStatus;
        Label_AllStartGames_Value->setText(QString::number(s.GamesCount.Total_AllStartGames));
        Label_TotalGames_Value->setText(QString::number(s.GamesCount.Total_TotalGames));
        Label_NowGames1st_Value->setText(QString::number(s.GamesCount.NowGames_Games1st));
        Label_NowGames2nd_Value->setText(QString::number(s.GamesCount.NowGames_Games2nd));
        Label_TotalCoins_Value->setText(
            QString::number(s.CoinsCount_RealTime.TotalCoinOut - s.CoinsCount_RealTime.TotalCoinIn));
        Label_InGameInsertCoins_Caption_Value->setText(QString::number(s.CoinsCount_RealTime.InGame_InsertCoins));
        Label_InGamePayoutCoinsFixed_Value->setText(QString::number(s.CoinsCount_RealTime.InGame_PayoutCoinsFixed));
        // Shows the memo of the game at the current count, flattened to one line.
        Label_NowGame_GamesMemo_Text->setText(OneLine(GamesMemo[count]));
        NowStatusRenewFlag = false;
        // When the count has changed, the memo editor jumps to the new game.
        // Button_GetNowTotalGamesClick reads the count label set just above, so this step must
        // come after it.
        if (count != workLastAllStartGames) {
            workLastAllStartGames = count;
            Button_GetNowTotalGamesClick();
        }
    }
    if (GridRenewFlag) {
        if (count > 0) {
            // The same row position stays selected across the row count change. With new games
            // that position may now show a different game.
            const int row = SelectedGridRow();
            SetGridRowCount(Grid_GamesLog, GamesLogRowCount(count));
            SelectGridRow(row);
        } else {
            SetGridRowCount(Grid_GamesLog, 0);
            ClearRowSelection();
        }
        GamesLogGridRefresh();
        GridRenewFlag = false;
    }
}

// ---- Grid ---------------------------------------------------------------------------------------

int TForm_GamesLog::SelectedGridRow() const { return LogGridSelectedRow(Grid_GamesLog); }

void TForm_GamesLog::SelectGridRow(int row) {
    m_programmaticSelection = true;
    LogGridSelectRow(Grid_GamesLog, row, m_currentColumn);
    m_programmaticSelection = false;
}

// Maps game g to row rowCount − g, e.g. 100 rows and g = 40 give row 60. An out-of-range row
// returns before the memo editor or the scroll is touched.
void TForm_GamesLog::SelectGame(int g) {
    const int row = m_model->rowCount() - g;
    if (row != SelectedGridRow())
        SelectGridRow(row);
    if (row < 0 || row >= m_model->rowCount())
        return;
    // The memo editor follows, as for a row the user picks, so that a memo goes to this game.
    Grid_GamesLogSelectCell(row);
    // The remembered column is clamped into the valid range before the view scrolls to it.
    Grid_GamesLog->scrollTo(m_model->index(row, std::clamp(m_currentColumn, 0, kGamesLogColumnCount - 1)));
}

void TForm_GamesLog::ClearRowSelection() {
    m_programmaticSelection = true;
    LogGridClearSelection(Grid_GamesLog);
    m_programmaticSelection = false;
}

void TForm_GamesLog::GamesLogGridRefresh() {
    // The cells are computed whenever they are drawn, so drawing them again is the whole refresh.
    const int row = SelectedGridRow();
    // The selected row is read before the repaint and put back after it.
    repaintGrid();
    if (row >= 0)
        SelectGridRow(row);
}

void TForm_GamesLog::repaintGrid() {
    Grid_GamesLog->viewport()->update();
    m_header->viewport()->update();
}

bool TForm_GamesLog::ColumnVisible(int tag) const { return m_columns->Visible(tag); }
void TForm_GamesLog::SetColumnVisible(int tag, bool visible) { m_columns->SetVisible(tag, visible); }
int TForm_GamesLog::ColumnWidth(int tag) const { return m_columns->Width(tag); }
void TForm_GamesLog::SetColumnWidth(int tag, int width) { m_columns->SetWidth(tag, width); }
int TForm_GamesLog::ColumnTagAt(int position) const { return m_columns->TagAt(position); }
int TForm_GamesLog::ColumnPositionOfTag(int tag) const { return m_columns->PositionOfTag(tag); }
void TForm_GamesLog::MoveColumn(int from, int to) { m_columns->Move(from, to); }

// Columns with a negative resetWidth keep their current width.
void TForm_GamesLog::ColumnWidthReset() {
    for (int tag = 0; tag < kGamesLogColumnCount; ++tag)
        if (GamesLogColumn(tag).resetWidth >= 0)
            SetColumnWidth(tag, m_header->FittingWidth(tag, GamesLogColumn(tag).resetWidth));
    GamesLogGridRefresh();
}

void TForm_GamesLog::ColumnOrderReset() { m_columns->ResetOrder(); }

void TForm_GamesLog::SetColumnMoveEnabled(bool enabled) { m_header->setSectionsMovable(enabled); }

// ---- Settings -------------------------------------------------------------------------------------

void TForm_GamesLog::SetBonusTypeColor_BGColorMode(TSlumpGraphBonusTypeBGColorMode mode) {
    // Each colour setter repaints, so the new colours appear at once.
    m_colors.SetBGColorMode(mode);
    repaintGrid();
}

void TForm_GamesLog::SetBonusTypeColor_BGColorOpacity(int percent) {
    m_colors.SetBGColorOpacity(percent);
    repaintGrid();
}

void TForm_GamesLog::SetBonusTypeColor(TSlumpGraphTargetBonusType TargetBonusType, TGridCellColor NewColor) {
    m_colors.SetBonusTypeColor(TargetBonusType, NewColor);
    repaintGrid();
}

TGridCellColor TForm_GamesLog::GetBonusTypeColor(TSlumpGraphTargetBonusType TargetBonusType) const {
    return m_colors.GetBonusTypeColor(TargetBonusType);
}

void TForm_GamesLog::SetHeaderColor(TGamesLogHeaderGroup group, TAlphaColor color) {
    m_colors.SetHeaderColor(group, color);
    repaintGrid();
}

QFont TForm_GamesLog::GetGridFont() const { return Grid_GamesLog->font(); }

void TForm_GamesLog::SetGridFont(const QFont& NewFont) {
    LogGridSetFont(Grid_GamesLog, NewFont);
    // The font is read back after LogGridSetFont, so the callback receives the font the grid
    // actually uses.
    const QFont font = Grid_GamesLog->font();
    repaintGrid();
    if (m_settingLinks.GridFontChanged)
        m_settingLinks.GridFontChanged(font);
}

void TForm_GamesLog::SetWindowDeactivedClearSelect(bool NewValue) {
    workWindowDeactivedClearSelect = NewValue;
    // The selection is cleared now only if the window is inactive. Otherwise changeEvent clears it
    // on the next deactivation.
    if (NewValue && !isActiveWindow())
        ClearRowSelection();
}

// ---- Popup menu ---------------------------------------------------------------------------------

void TForm_GamesLog::PopupMenu1Popup() {
    for (int tag = 0; tag < kGamesLogColumnCount; ++tag)
        if (QAction* item = m_columnMenuItems[tag])
            item->setChecked(ColumnVisible(tag));
}

// Shows or hides the column, then tells the settings window so it can reflect the change.
void TForm_GamesLog::columnMenuItemToggled(int tag, bool checked) {
    SetColumnVisible(tag, checked);
    if (m_settingLinks.ColumnVisibilityChanged)
        m_settingLinks.ColumnVisibilityChanged();
}

void TForm_GamesLog::subMenuAll(int subMenu, bool on) {
    const TGamesLogSubMenu& sub = GamesLogSubMenu(subMenu);
    for (int i = 0; i < sub.itemCount; ++i) {
        const int tag = sub.items[i].tag;
        // Dividers and the all-on/all-off entries have no column tag and are skipped.
        if (!IsGamesLogColumnTag(tag))
            continue;
        // QAction::setChecked does not emit triggered, so the toggle handler is called directly.
        m_columnMenuItems[tag]->setChecked(on);
        columnMenuItemToggled(tag, on);
    }
}

// ---- Window events ------------------------------------------------------------------------------

void TForm_GamesLog::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    GamesLogGridRefresh();
}

void TForm_GamesLog::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && workWindowDeactivedClearSelect)
        ClearRowSelection();
}

// ---- Memo -------------------------------------------------------------------------------------------

QString* TForm_GamesLog::userTextField(int i) {
    QString* fields[5] = {&UserDefinedText_Text01, &UserDefinedText_Text02, &UserDefinedText_Text03,
                          &UserDefinedText_Text04, &UserDefinedText_Text05};
    // Any index outside 0–4 gives null.
    return i >= 0 && i < 5 ? fields[i] : nullptr;
}

void TForm_GamesLog::SetUserDefinedText() {
    // Each stored text is passed through GamesLogUserDefinedText and stored back. The caption gets
    // the escaped form while the appended property keeps the raw text.
    for (int i = 0; i < 5; ++i) {
        QString* field = userTextField(i);
        *field = GamesLogUserDefinedText(i, *field);
        QPushButton* button = QuickItemButtons[8 + i];
        button->setText(EscapeMnemonic(*field));
        button->setProperty(kQuickTextProperty, *field);
    }
}

void TForm_GamesLog::GamesLogMemo_AddBonusText(int NowAllStartGames, const QString& AddText) {
    // DataRenew flags both the grid and the status, so the added text shows on the next tick.
    GamesLogMemoAddBonusText(GamesMemo, NowAllStartGames, AddText);
    DataRenew();
}

void TForm_GamesLog::Grid_GamesLogSelectCell(int row) {
    // With 50 games started, row 0 is game 49 and row 1 is game 48. The editor shows that memo
    // with its blanks trimmed.
    const int g = NowAllStartGames() - row - 1;
    Label_GamesMemo_IndexNo_Value->setText(QString::number(g));
    Edit_GamesMemo_Memo_Text->setText(GamesLogTrimBlanks(GamesMemo[g]));
}

void TForm_GamesLog::Button_GetNowTotalGamesClick() {
    const QString shown = Label_AllStartGames_Value->text();
    Label_GamesMemo_IndexNo_Value->setText(shown);
    // Before the first status refresh the label still holds its design text, which names no game.
    bool ok = false;
    const int g = shown.toInt(&ok);
    // Only a parsed number from 0 to kGamesMemoSlots−1 selects a memo; anything else empties the
    // editor.
    Edit_GamesMemo_Memo_Text->setText(ok && g >= 0 && g < kGamesMemoSlots ? GamesMemo[g] : QString());
}

void TForm_GamesLog::Button_QuickItem_JyakuClick(QPushButton* sender) {
    // The raw property text is appended rather than the caption, so a "&" doubled for display is
    // not doubled in the memo.
    Edit_GamesMemo_Memo_Text->setText(Edit_GamesMemo_Memo_Text->text() +
                                      sender->property(kQuickTextProperty).toString());
}

void TForm_GamesLog::Button_GamesMemo_StoreMemoClick() {
    bool ok = false;
    const int a = Label_GamesMemo_IndexNo_Value->text().toInt(&ok);
    // The target game is read from the index label. GamesLogMemoStoreAllowed checks it against the
    // global NowGamesStatus count, not the window's own copy.
    if (!ok || !GamesLogMemoStoreAllowed(a, NowGamesStatus.Total_AllStartGames))
        return;
    const QString text = Edit_GamesMemo_Memo_Text->text();
    const QString trimmed = GamesLogTrimBlanks(text);
    // The trimmed text is what gets stored.
    GamesMemo.set(a, trimmed);
    bool shownOk = false;
    // The current-memo label is updated only when the stored game is the count the status panel
    // shows.
    if (a == Label_AllStartGames_Value->text().toInt(&shownOk) && shownOk)
        Label_NowGame_GamesMemo_Text->setText(OneLine(text));
    // The grid picks up the new memo on the next tick.
    DataRenew();
    if (a == NowGamesStatus.Total_AllStartGames)
        Label_NowGame_GamesMemo_Text->setText(OneLine(trimmed));
}
