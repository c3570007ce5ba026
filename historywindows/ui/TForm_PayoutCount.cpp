/*
 * Shows how often each payout size occurred, on six tabs, each a TFPPayoutCountCalcGrid over one
 * table of the owned TPayoutCountBook. m_grids keeps the grids in tab order, so a table index is
 * also a grid index. Counting calls go to the book first, and the book's answer decides which
 * grids are marked to redraw. DrawOwed draws what is marked. Show flags, resets and selection
 * clearing are applied to every grid alike.
 */
#include "historywindows/ui/TForm_PayoutCount.h"

#include "core/ui/FormPlacement.h"
#include "core/ui/FormShow.h"
#include "core/ui/StartupProgress.h"
#include "historywindows/ui/TFPPayoutCountCalcGrid.h"

#include <QEvent>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

TForm_PayoutCount::TForm_PayoutCount(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    StepStartupProgress();
    setObjectName(QStringLiteral("TForm_PayoutCount"));
    setWindowTitle(QStringLiteral("コイン払出しカウント"));

    QMenu* setting = menuBar()->addMenu(QStringLiteral("設定"));
    setting->setObjectName(QStringLiteral("MenuItem1_ItemSetting"));
    MenuItem1_Sub_ShowSetting = setting->addAction(QStringLiteral("表示項目の設定"));
    MenuItem1_Sub_ShowSetting->setObjectName(QStringLiteral("MenuItem1_Sub_ShowSetting"));
    // The lambda reads m_settingWindow when the action fires, not when it is connected, so a
    // window passed later to SetSettingWindow is the one shown.
    connect(MenuItem1_Sub_ShowSetting, &QAction::triggered, this, [this] { ShowFormInFront(m_settingWindow); });

    TabControl1 = new QTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    // The six tabs fit side by side in the window's design width. Set on the tab bar alone: on
    // the tab widget the style sheet would style every cell widget of the grids as well.
    TabControl1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 6px; }"));
    setCentralWidget(TabControl1);
    // Entry t gives grid t its member field, tab caption and object names. Its position must match
    // the book's table index, because t is passed to m_book.Table and also becomes the tab index.
    const struct {
        TFPPayoutCountCalcGrid** field;
        const char16_t* caption;
        const char* tabName;
        const char* gridName;
    } tabs[kPayoutCountTabCount] = {
        {&FPPayoutCountCalcGrid_All, u"全て", "TabItem1_All", "FPPayoutCountCalcGrid_All"},
        {&FPPayoutCountCalcGrid_Normal, u"通常時", "TabItem2_Normal", "FPPayoutCountCalcGrid_Normal"},
        {&FPPayoutCountCalcGrid_Bonus_BIG, u"BIG信号", "TabItem3_Bonus_BIG", "FPPayoutCountCalcGrid_Bonus_BIG"},
        {&FPPayoutCountCalcGrid_Bonus_REG, u"REG信号", "TabItem4_Bonus_REG", "FPPayoutCountCalcGrid_Bonus_REG"},
        {&FPPayoutCountCalcGrid_Bonus_ART, u"ART信号", "TabItem5_Bonus_ART", "FPPayoutCountCalcGrid_Bonus_ART"},
        {&FPPayoutCountCalcGrid_Bonus_OPT, u"OPT処理", "TabItem6_Bonus_OPT", "FPPayoutCountCalcGrid_Bonus_OPT"},
    };
    for (int t = 0; t < kPayoutCountTabCount; ++t) {
        // Grid t is built over table t of the book and added as tab t, so bit t of the book's
        // change mask refers to this grid.
        auto* grid = new TFPPayoutCountCalcGrid(m_book.Table(t), TabControl1);
        grid->setObjectName(QLatin1String(tabs[t].gridName));
        TabControl1->addTab(grid, QString::fromUtf16(tabs[t].caption));
        *tabs[t].field = grid;
        // m_grids mirrors the six named fields, and every loop below goes through it.
        m_grids[std::size_t(t)] = grid;
    }

    resize(370, 535);
    // Every grid starts with all rows shown until the settings window pushes the flag from its
    // switches.
    SetShowItemFlag_ModeNormal(TPayoutCountTable::kAllShowItemFlag);
    workWindowDeactivedClearSelectedRow = false;
    PayoutCountReset();
    TabControl1->setCurrentIndex(pctAll);
    CenterFormOnScreen(this);
}

TForm_PayoutCount::~TForm_PayoutCount() { StepProgramCloseProgress(); }

void TForm_PayoutCount::PayoutCountAddData(int LogDataIndex) {
    // The book returns a mask with bit t set for each table this record changed. Only those grids
    // get their rows marked: a mask of 0b101 marks the 全て and BIG信号 tabs and leaves the other four
    // alone.
    const unsigned changed = m_book.PayoutCountAddData(LogDataIndex);
    for (int t = 0; t < kPayoutCountTabCount; ++t)
        if (changed & (1u << t))
            m_grids[std::size_t(t)]->OweRows();
}

void TForm_PayoutCount::IncCalcBaseGames(int LogDataIndex, bool ReCalc) {
    // Every tab's base games grow, so every tab's labels are redrawn.
    if (m_book.IncCalcBaseGames(LogDataIndex) && ReCalc)
        for (TFPPayoutCountCalcGrid* g : m_grids)
            g->OweLabels();
}

void TForm_PayoutCount::DrawOwed() {
    // Draws at once whatever each grid has marked, instead of waiting for the next frame.
    for (TFPPayoutCountCalcGrid* g : m_grids)
        g->DrawOwed();
}

void TForm_PayoutCount::ReCalcDataAll() {
    for (TFPPayoutCountCalcGrid* g : m_grids)
        g->CalcBonusModeRatio();
}

void TForm_PayoutCount::PayoutCountReset() {
    for (TFPPayoutCountCalcGrid* g : m_grids)
        g->PayoutCountReset();
}

void TForm_PayoutCount::SetShowItemFlag_ModeNormal(std::uint32_t Value) {
    workShowItemFlag_ModeNormal = Value;
    // Painting is held off while all six grids change their shown rows, so the window repaints
    // once at the end rather than after each grid.
    setUpdatesEnabled(false);
    for (TFPPayoutCountCalcGrid* g : m_grids)
        g->SetShowItemFlag(Value);
    setUpdatesEnabled(true);
}

void TForm_PayoutCount::clearSelections() {
    for (TFPPayoutCountCalcGrid* g : m_grids)
        g->GridSelectedClear();
}

void TForm_PayoutCount::SetWindowDeactivedClearSelect(bool NewValue) {
    workWindowDeactivedClearSelectedRow = NewValue;
    // When the option is turned on while the window is already inactive, selections are cleared
    // now, because no further deactivation event will come to do it.
    if (NewValue && !isActiveWindow())
        clearSelections();
}

void TForm_PayoutCount::changeEvent(QEvent* event) {
    // The base handler runs first. ActivationChange arrives on both gaining and losing focus, and
    // isActiveWindow picks out the loss.
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && workWindowDeactivedClearSelectedRow)
        clearSelections();
}
