/*
 * Shows the pin state change log store in two grids side by side: the newest entries on the left
 * and a paged history on the right. Both grids use a TPinStateChangeLogGridModel over the same
 * store. They differ only in how a grid row maps to a store slot: the newest grid uses
 * PinStateChangeNewestSlotOfRow, the history grid uses m_pager. A one-second timer compares the
 * store's change serial with the last serial shown, and only on a difference updates the row
 * counts and the pager labels. Clearing asks for confirmation, then empties both grids, the store
 * and the pager while m_clearExecuting is raised.
 */
#include "capture/ui/TForm_PinStateChangeLog.h"

#include "capture/ui/TPinStateChangeLogGridModel.h"
#include "core/SharedTypes.h"
#include "core/TPinStateChangeLog.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/WidgetHelpers.h"
#include "core/ui/TPlainHeaderView.h"

#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int kClientWidth = 810;
constexpr int kClientHeight = 478;
constexpr int kRowHeight = 20;
} // namespace

TForm_PinStateChangeLog::TForm_PinStateChangeLog(TPinStateChangeLog* store, QWidget* parent)
    : QWidget(parent, Qt::Window), m_store(store ? store : &PinStateChangeLog) {
    StepStartupProgress();
    setObjectName(QStringLiteral("TForm_PinStateChangeLog"));
    setWindowTitle(QStringLiteral("PIN状態変化ログ"));
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(2, 0, 2, 2);
    auto* menuBar = new QMenuBar(this);
    QMenu* dataMenu = menuBar->addMenu(QStringLiteral("データ"));
    Action_LogData_Clear = dataMenu->addAction(QStringLiteral("ログデータクリア"));
    Action_LogData_Clear->setObjectName(QStringLiteral("Action_LogData_Clear"));
    col->setMenuBar(menuBar);

    // The slot lambda reads the store's count on every call, so the row-to-slot mapping moves as
    // new entries arrive. Both models also read m_clearExecuting through the second callback.
    m_newestModel = new TPinStateChangeLogGridModel(
        *m_store, [this](int row) { return PinStateChangeNewestSlotOfRow(m_store->Count(), row); },
        [this] { return m_clearExecuting; }, this);
    m_pageModel = new TPinStateChangeLogGridModel(
        *m_store, [this](int row) { return m_pager.SlotOfRow(row); }, [this] { return m_clearExecuting; }, this);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    // Neither grid can be dragged down to nothing. The splitter starts at half of the 810 width,
    // 405 for each grid.
    Splitter1->setChildrenCollapsible(false);

    QVBoxLayout* newestCol = NewGridBox(QStringLiteral("最新100"), m_newestModel, "Grid_PinStateChangeLog_Newest100",
                                        Grid_PinStateChangeLog_Newest100);
    // NewGridBox installs its layout on the group box, so parentWidget returns the box that should
    // own the buttons.
    QWidget* newestBox = newestCol->parentWidget();
    auto* newestButtons = new QHBoxLayout;
    Button_Newest100_Top = new QPushButton(QStringLiteral("最新へ"), newestBox);
    Button_Newest100_Down = new QPushButton(QStringLiteral("↓"), newestBox);
    newestButtons->addWidget(Button_Newest100_Top);
    newestButtons->addWidget(Button_Newest100_Down);
    newestButtons->addStretch(1);
    newestCol->addLayout(newestButtons);

    QVBoxLayout* oldCol =
        NewGridBox(QStringLiteral("履歴データ"), m_pageModel, "Grid_PinStateChange_OldLog", Grid_PinStateChange_OldLog);
    QWidget* oldBox = oldCol->parentWidget();
    auto* pageRow = new QHBoxLayout;
    Label_OldLog_ShowDataRange = new QLabel(oldBox);
    Label_OldLog_ShowDataRange->setObjectName(QStringLiteral("Label_OldLog_ShowDataRange"));
    Label_OldLog_PageIndex = new QLabel(oldBox);
    Label_OldLog_PageIndex->setObjectName(QStringLiteral("Label_OldLog_PageIndex"));
    Label_OldLog_PageIndex->setAlignment(Qt::AlignCenter);
    Label_OldLog_PageIndex->setMinimumWidth(70);
    Button_OldLog_First = new QPushButton(QStringLiteral("<<"), oldBox);
    Button_OldLog_Prev = new QPushButton(QStringLiteral("<"), oldBox);
    Button_OldLog_Next = new QPushButton(QStringLiteral(">"), oldBox);
    Button_OldLog_Last = new QPushButton(QStringLiteral(">>"), oldBox);
    pageRow->addWidget(Label_OldLog_ShowDataRange);
    pageRow->addStretch(1);
    for (QPushButton* b : {Button_OldLog_First, Button_OldLog_Prev}) {
        b->setFixedWidth(36);
        pageRow->addWidget(b);
    }
    pageRow->addWidget(Label_OldLog_PageIndex);
    for (QPushButton* b : {Button_OldLog_Next, Button_OldLog_Last}) {
        b->setFixedWidth(36);
        pageRow->addWidget(b);
    }
    oldCol->addLayout(pageRow);

    col->addWidget(Splitter1, 1);
    resize(kClientWidth, kClientHeight);
    Splitter1->setSizes({kClientWidth / 2, kClientWidth / 2});
    CenterFormOnScreen(this);

    connect(Action_LogData_Clear, &QAction::triggered, this, &TForm_PinStateChangeLog::Action_LogData_ClearExecute);
    connect(Button_Newest100_Top, &QPushButton::clicked, this,
            [this] { Grid_PinStateChangeLog_Newest100->scrollToTop(); });
    connect(Button_Newest100_Down, &QPushButton::clicked, this,
            [this] { Grid_PinStateChangeLog_Newest100->scrollToBottom(); });
    connect(Button_OldLog_First, &QPushButton::clicked, this, [this] { PageButton(m_pager.First()); });
    connect(Button_OldLog_Prev, &QPushButton::clicked, this, [this] { PageButton(m_pager.Previous()); });
    // Next and Last need the store's current count to find the final page. First and Previous do
    // not.
    connect(Button_OldLog_Next, &QPushButton::clicked, this, [this] { PageButton(m_pager.Next(m_store->Count())); });
    connect(Button_OldLog_Last, &QPushButton::clicked, this, [this] { PageButton(m_pager.Last(m_store->Count())); });

    // Runs after both grids exist, because the reset sets their row counts.
    PinStateChangeLogReset();
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TForm_PinStateChangeLog::Timer1Timer);
    Timer1.start();
}

TForm_PinStateChangeLog::~TForm_PinStateChangeLog() {
    Timer1.stop();
    StepProgramCloseProgress();
}

QVBoxLayout* TForm_PinStateChangeLog::NewGridBox(const QString& caption, TPinStateChangeLogGridModel* model,
                                                 const char* name, QTableView*& grid) {
    auto* box = new QGroupBox(caption, Splitter1);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(2, 2, 2, 2);
    grid = new QTableView(box);
    UsePlainColumnHeader(grid);
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    // Small enough that the longest event text fits beside the three 90-wide columns.
    QFont f = grid->font();
    f.setPixelSize(11);
    grid->setFont(f);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    // Fixed row heights: the view never measures the rows it does not draw.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setStretchLastSection(true);
    // The first three columns start at 90 pixels, and the last column stretches to fill the rest.
    for (int c = 0; c < 3; ++c)
        grid->setColumnWidth(c, 90);
    col->addWidget(grid, 1);
    return col;
}

void TForm_PinStateChangeLog::PinStateChangeLogReset() {
    // The flag is raised and both grids are set to zero rows before the store is reset, so no view
    // is left showing rows the store no longer has.
    m_clearExecuting = true;
    SetGridRowCount(Grid_PinStateChangeLog_Newest100, 0);
    SetGridRowCount(Grid_PinStateChange_OldLog, 0);
    m_store->Reset();
    m_pager.Reset();
    m_clearExecuting = false;
    // The next tick redraws the newest grid.
    m_shownSerial = ~quint64(0);
    PinStateChangeOldLogRefresh();
}

void TForm_PinStateChangeLog::Timer1Timer() {
    // Ticks do nothing while a clear runs or when the serial is unchanged, so an idle log costs
    // only one comparison per second.
    if (m_clearExecuting || m_store->ChangeSerial() == m_shownSerial)
        return;
    m_shownSerial = m_store->ChangeSerial();
    // Only the row count changes here. The model maps each row to its newest slot when the row is
    // drawn.
    SetGridRowCount(Grid_PinStateChangeLog_Newest100, PinStateChangeNewestRowCount(m_store->Count()));
    PinStateChangeOldLogRefresh();
}

void TForm_PinStateChangeLog::PinStateChangeOldLogRefresh() {
    const quint32 count = m_store->Count();
    // The pager is refreshed against the current count first, so that the row count, page label
    // and range text agree with one another.
    m_pager.Refresh(count);
    SetGridRowCount(Grid_PinStateChange_OldLog, m_pager.RowCount(count));
    Label_OldLog_PageIndex->setText(m_pager.PageLabel(count));
    Label_OldLog_ShowDataRange->setText(m_pager.RangeText());
}

void TForm_PinStateChangeLog::PageButton(bool changed) {
    // A page button that did not move the page refreshes nothing and keeps the scroll position.
    if (!changed)
        return;
    PinStateChangeOldLogRefresh();
    // A new page is shown from its first row.
    Grid_PinStateChange_OldLog->scrollToTop();
}

void TForm_PinStateChangeLog::Action_LogData_ClearExecute() {
    // Clearing cannot be undone, so the log is reset only when the answer is mrYes.
    if (ShowMsgDialog(mmdtWarning, QStringLiteral("PIN状態変化ログのクリア"),
                      QStringLiteral("PIN状態変化ログをクリアすると元に戻せません。\r\nクリアしますか？")) != mrYes)
        return;
    PinStateChangeLogReset();
}
