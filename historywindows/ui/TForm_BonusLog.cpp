/*
 * Builds and runs the bonus log window: a table view reads the refined list through
 * TBonusLogGridModel, TBonusLogCellDelegate paints the cells, TLogGridHeaderView colours the
 * header, and a popup menu holds one checkable action per column tag. The grid's row count changes
 * in only two places. Timer1Timer applies a flagged rebuild of the list every 750 ms, and
 * DataReset_DataRowHide empties the grid at once. The setting setters store a value in the colours
 * or caption words and then redraw, because cells are computed at draw time. The column methods
 * forward by tag to TLogGridColumns. SetEngineView writes into the model and the delegate, so it
 * needs the constructor to have run first.
 */
#include "historywindows/ui/TForm_BonusLog.h"

#include "core/ui/FormPlacement.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/WidgetHelpers.h"
#include "historywindows/ui/LogGrid.h"
#include "historywindows/ui/TBonusLogCellDelegate.h"
#include "historywindows/ui/TBonusLogGridModel.h"
#include "historywindows/ui/TLogGridColumns.h"
#include "historywindows/ui/TLogGridHeaderView.h"

#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The period of the renew check: any number of SetGridRenewFlag calls within one period lead to
// one rebuild.
constexpr int kTimerInterval = 750;
constexpr int kRowHeight = 22;
constexpr int kGridFontPixelSize = 13;
} // namespace

TForm_BonusLog::TForm_BonusLog(QWidget* parent) : QMainWindow(parent) {
    StepStartupProgress();
    setObjectName(QStringLiteral("Form_BonusLog"));
    setWindowTitle(QStringLiteral("ボーナス履歴"));
    SetFormSizeConstraints(this, 320, 160, 3800, 1200);

    // Every tag left-aligned, then the numeric columns right-aligned.
    workColumnTextAlign.fill(false);
    // Only the column tags are filled; every other entry of the kBonusLogTagTableSize array keeps
    // the false set by the fill above.
    for (int tag = 0; tag < kBonusLogColumnCount; ++tag)
        workColumnTextAlign[std::size_t(tag)] = BonusLogColumn(tag).trailing;

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    // buildGrid must come before buildMenus, which attaches the popup menu to the grid's viewport
    // and to m_header, both created here.
    buildGrid(central);
    layout->addWidget(Grid_RefineBonusLog);
    setCentralWidget(central);
    buildMenus();

    // Needs m_header and m_columns from buildGrid; this also does the first refresh with no
    // selection.
    ColumnWidthReset();
    resize(640, 300);
    CenterFormOnScreen(this);

    // The grid shows exactly the list's rows: none until the first rebuild (the first show asks
    // for one).
    SetGridRowCount(Grid_RefineBonusLog, m_list.RefineBonusLogDataCount());
    RefineBonusLogGridRefresh();

    // The timer runs for the whole life of the window and is stopped in the destructor.
    Timer1.setInterval(kTimerInterval);
    connect(&Timer1, &QTimer::timeout, this, &TForm_BonusLog::Timer1Timer);
    Timer1.start();
}

TForm_BonusLog::~TForm_BonusLog() { Timer1.stop(); }

// ---- Building -------------------------------------------------------------------------------

void TForm_BonusLog::buildGrid(QWidget* parent) {
    Grid_RefineBonusLog = new QTableView(parent);
    Grid_RefineBonusLog->setObjectName(QStringLiteral("Grid_RefineBonusLog"));
    // The model reads m_list and m_colors from this window, and below it gets pointers to m_words
    // and to workColumnTextAlign, all of them members that live as long as the window.
    m_model = new TBonusLogGridModel(m_list, m_colors, this);
    m_model->words = &m_words;
    m_model->trailingByTag = workColumnTextAlign.data();
    m_header =
        new TLogGridHeaderView([this](int tag) { return m_colors.HeaderColorOfColumn(tag); }, Grid_RefineBonusLog);
    Grid_RefineBonusLog->setHorizontalHeader(m_header);
    Grid_RefineBonusLog->setModel(m_model);
    m_delegate = new TBonusLogCellDelegate(*m_model, m_colors, workBonusConnectedLine, this);
    Grid_RefineBonusLog->setItemDelegate(m_delegate);
    SetUpLogGrid(Grid_RefineBonusLog, kGridFontPixelSize, kRowHeight);
    // Created after the header is installed, so column visibility, width and order by tag act on
    // this header's sections.
    m_columns = new TLogGridColumns(m_header, kBonusLogColumnCount, this);

    // Keeps the last valid current column, so SelectGridRow can select a row again in the column
    // the user was in.
    connect(Grid_RefineBonusLog->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    m_currentColumn = current.column();
            });
    connect(Grid_RefineBonusLog, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            Grid_RefineBonusLogCellDblClick(index.row());
    });
}

void TForm_BonusLog::buildMenus() {
    QMenu* setting = menuBar()->addMenu(QStringLiteral("設定"));
    Action_ShowSetting = setting->addAction(QStringLiteral("表示項目の設定"));
    Action_ShowSetting->setObjectName(QStringLiteral("Action_ShowSetting"));
    setting->addSeparator();
    Action_LoadSetting = setting->addAction(QStringLiteral("ボーナス履歴表示設定の読み込み"));
    Action_LoadSetting->setObjectName(QStringLiteral("Action_LoadSetting"));
    Action_ShowSetting->setEnabled(false);
    Action_LoadSetting->setEnabled(false);

    // Submenus come from the BonusLogSubMenu table, and the tags firstTag to firstTag+count-1 of
    // each submenu get a checkable action stored by tag. A tag that no submenu covers keeps the
    // null from the value-initialised array.
    PopupMenu_RefineBonusLog = new QMenu(this);
    PopupMenu_RefineBonusLog->setObjectName(QStringLiteral("PopupMenu_RefineBonusLog"));
    for (int s = 0; s < kBonusLogSubMenuCount; ++s) {
        const TBonusLogSubMenu& sub = BonusLogSubMenu(s);
        QMenu* menu = PopupMenu_RefineBonusLog->addMenu(QString::fromUtf8(sub.text));
        menu->setObjectName(QString::fromLatin1(sub.name));
        for (int tag = sub.firstTag; tag < sub.firstTag + sub.count; ++tag) {
            QAction* action = menu->addAction(QString::fromUtf8(BonusLogColumn(tag).menuText));
            action->setObjectName(BonusLogMenuItemName(tag));
            action->setCheckable(true);
            m_columnMenuItems[std::size_t(tag)] = action;
            connect(action, &QAction::triggered, this,
                    [this, tag](bool checked) { columnMenuItemToggled(tag, checked); });
        }
    }
    // The check marks are set from the real column visibility each time the menu opens, because
    // the settings window can change visibility as well.
    connect(PopupMenu_RefineBonusLog, &QMenu::aboutToShow, this, &TForm_BonusLog::PopupMenu_RefineBonusLogPopup);
    // One menu serves both the cell area and the header, opening at the click point mapped to
    // screen coordinates.
    const auto popup = [this](QWidget* on) {
        on->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(on, &QWidget::customContextMenuRequested, this,
                [this, on](const QPoint& pos) { PopupMenu_RefineBonusLog->popup(on->mapToGlobal(pos)); });
    };
    popup(Grid_RefineBonusLog->viewport());
    popup(m_header);
}

// The model takes the machine config pointer (counter captions and bonus types) and the delegate
// takes the clear-running callback. Either may be empty, and the repaint shows the cells with the
// new source.
void TForm_BonusLog::SetEngineView(TBonusLogEngineView view) {
    m_engine = std::move(view);
    m_model->config = m_engine.machineConfig;
    m_delegate->dataClearExecuting = m_engine.dataClearExecuting;
    repaintGrid();
}

// ---- The list and the grid ------------------------------------------------------------------

void TForm_BonusLog::Timer1Timer() {
    // When no rebuild happened, the row count and the selection stay as they are.
    if (!m_list.RenewWhenFlagged())
        return;
    SetGridRowCount(Grid_RefineBonusLog, m_list.RefineBonusLogDataCount());
    // After a rebuild a row index can refer to another bonus, so the selection is dropped before
    // the redraw.
    ClearRowSelection();
    RefineBonusLogGridRefresh();
}

// Only the row count is set to zero; the list keeps its data until the next rebuild.
void TForm_BonusLog::DataReset_DataRowHide() { SetGridRowCount(Grid_RefineBonusLog, 0); }

void TForm_BonusLog::RefineBonusLogGridRefresh() {
    // The cells are computed whenever they are drawn, so drawing them again is the whole refresh.
    const int row = SelectedGridRow();
    repaintGrid();
    // A value of -1 means nothing was selected, so no row is selected again.
    if (row >= 0)
        SelectGridRow(row);
}

void TForm_BonusLog::repaintGrid() {
    Grid_RefineBonusLog->viewport()->update();
    m_header->viewport()->update();
}

int TForm_BonusLog::SelectedGridRow() const { return LogGridSelectedRow(Grid_RefineBonusLog); }
void TForm_BonusLog::SelectGridRow(int row) { LogGridSelectRow(Grid_RefineBonusLog, row, m_currentColumn); }
void TForm_BonusLog::ClearRowSelection() { LogGridClearSelection(Grid_RefineBonusLog); }

void TForm_BonusLog::Grid_RefineBonusLogCellDblClick(int row) {
    // A row outside the model gives null, and ShowGameInGamesLog may be unset; either case ignores
    // the double click.
    const TBonusLogData* r = m_model->Row(row);
    if (!r || !ShowGameInGamesLog)
        return;
    ShowGameInGamesLog(BonusLogRowGame(*r, m_model->CellSource()));
}

// ---- Columns --------------------------------------------------------------------------------

bool TForm_BonusLog::ColumnVisible(int tag) const { return m_columns->Visible(tag); }
void TForm_BonusLog::SetColumnVisible(int tag, bool visible) { m_columns->SetVisible(tag, visible); }
int TForm_BonusLog::ColumnWidth(int tag) const { return m_columns->Width(tag); }
void TForm_BonusLog::SetColumnWidth(int tag, int width) { m_columns->SetWidth(tag, width); }
int TForm_BonusLog::ColumnTagAt(int position) const { return m_columns->TagAt(position); }
int TForm_BonusLog::ColumnPositionOfTag(int tag) const { return m_columns->PositionOfTag(tag); }
void TForm_BonusLog::MoveColumn(int from, int to) { m_columns->Move(from, to); }
void TForm_BonusLog::ColumnOrderReset() { m_columns->ResetOrder(); }
void TForm_BonusLog::SetColumnMoveEnabled(bool enabled) { m_header->setSectionsMovable(enabled); }
bool TForm_BonusLog::ColumnMoveEnabled() const { return m_header->sectionsMovable(); }

// Each tag's width is the header's fitting width, starting from the column table's default width.
void TForm_BonusLog::ColumnWidthReset() {
    for (int tag = 0; tag < kBonusLogColumnCount; ++tag)
        SetColumnWidth(tag, m_header->FittingWidth(tag, BonusLogColumn(tag).width));
    RefineBonusLogGridRefresh();
}

QAction* TForm_BonusLog::ColumnMenuItem(int tag) const {
    // Tags outside the column range give null instead of indexing past m_columnMenuItems.
    return IsBonusLogColumnTag(tag) ? m_columnMenuItems[std::size_t(tag)] : nullptr;
}

void TForm_BonusLog::PopupMenu_RefineBonusLogPopup() {
    for (int tag = 0; tag < kBonusLogColumnCount; ++tag)
        if (QAction* item = m_columnMenuItems[std::size_t(tag)])
            item->setChecked(ColumnVisible(tag));
}

// The settings window listens for this and sets its column switches from the new visibility.
void TForm_BonusLog::columnMenuItemToggled(int tag, bool checked) {
    SetColumnVisible(tag, checked);
    emit columnVisibilityChangedByMenu();
}

// ---- Settings -------------------------------------------------------------------------------

void TForm_BonusLog::SetBonusTypeColor_BGColorMode(int mode) {
    m_colors.SetBGColorMode(mode);
    repaintGrid();
}

void TForm_BonusLog::SetBonusTypeColor_BGColorOpacity(int percent) {
    m_colors.SetBGColorOpacity(percent);
    repaintGrid();
}

// Unlike the other colour setters, which only repaint, this one does the full refresh, which also
// selects the row again.
void TForm_BonusLog::SetBonusTypeColor_BonusDivideBGColorDownValue(int value) {
    m_colors.SetBonusDivideBGColorDownValue(value);
    RefineBonusLogGridRefresh();
}

void TForm_BonusLog::SetBonusTypeColor(TSlumpGraphTargetBonusType TargetBonusType, TGridCellColor NewColor) {
    m_colors.SetBonusTypeColor(TargetBonusType, NewColor);
    repaintGrid();
}

TGridCellColor TForm_BonusLog::GetBonusTypeColor(TSlumpGraphTargetBonusType TargetBonusType) const {
    return m_colors.GetBonusTypeColor(TargetBonusType);
}

void TForm_BonusLog::SetHeaderColor(TGamesLogHeaderGroup group, TAlphaColor color) {
    m_colors.SetHeaderColor(group, color);
    repaintGrid();
}

QFont TForm_BonusLog::GetGridFont() const { return Grid_RefineBonusLog->font(); }

void TForm_BonusLog::SetGridFont(const QFont& NewFont) {
    LogGridSetFont(Grid_RefineBonusLog, NewFont);
    repaintGrid();
    // The signal carries the font read back from the grid after LogGridSetFont, so listeners see
    // the font the grid actually uses.
    emit gridFontChanged(Grid_RefineBonusLog->font());
}

void TForm_BonusLog::SetWindowDeactivedClearSelect(bool NewValue) {
    workWindowDeactivedClearSelectedRow = NewValue;
    // changeEvent clears the selection only when activation changes, so turning the option on
    // while the window is already inactive clears it here.
    if (NewValue && !isActiveWindow())
        ClearRowSelection();
}

void TForm_BonusLog::SetChangeCaptionBonusStart(const QString& text) {
    m_words.start = text;
    RefineBonusLogGridRefresh();
}
void TForm_BonusLog::SetChangeCaptionBonusEnd(const QString& text) {
    m_words.end = text;
    RefineBonusLogGridRefresh();
}
void TForm_BonusLog::SetChangeCaptionBonusJudgment(const QString& text) {
    m_words.judgment = text;
    RefineBonusLogGridRefresh();
}
void TForm_BonusLog::SetChangeCaptionBonusJudgmentUnmatch(const QString& text) {
    m_words.judgmentUnmatch = text;
    RefineBonusLogGridRefresh();
}

// ---- Window events ----------------------------------------------------------------------------

void TForm_BonusLog::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Showing the window asks for a rebuild, which happens at the next tick.
    SetGridRenewFlag();
}

void TForm_BonusLog::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // ActivationChange arrives both when the window is activated and when it is deactivated. Only
    // deactivation with the option on clears the selection.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && workWindowDeactivedClearSelectedRow)
        ClearRowSelection();
}
