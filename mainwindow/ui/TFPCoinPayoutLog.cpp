/*
 * Shows the payouts of recent games as a row of child cells, each a payout icon item, over an
 * optional background and a one-pixel frame. Layout changes go through LayOutCells, which sizes
 * the item from the cell count and cell size, places every cell and shows only the first
 * ShowLogCount of them. Content goes through RefreshPayoutCoinLog, which asks PayoutLogCell for
 * each shown cell's background, text, icon and mini number from the games log. Text look settings
 * are pushed into every cell and their getters read cell 1 back, and the constructed log registers
 * itself as CoinPayoutLogFrame.
 */
#include "mainwindow/ui/TFPCoinPayoutLog.h"

#include "core/CaptureState.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/ui/ILayoutItemPages.h"
#include "mainwindow/ui/IObjectMoveSelection.h"
#include "mainwindow/ui/TFPPayoutLogIcon.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <algorithm>

TFPCoinPayoutLog::TFPCoinPayoutLog(QGraphicsItem* parent) : TDisplayItem(QSizeF(208, 38), parent) {
    setToolTip(QStringLiteral("コイン払い出し履歴"));
    // The zero bar stands in wherever image mode has no icon for a cell.
    LoadBitmapFromResource(m_zeroBar, u"PayoutIcon_ZeroBar");
    for (int i = 0; i < kCellCount; ++i) {
        auto* cell = new TFPPayoutLogIcon(this);
        // Cells are named from 1, matching PayoutIcon(cell), which takes 1-based numbers.
        cell->setObjectName(QStringLiteral("PayoutIcon%1").arg(i + 1));
        cell->SetCountValueType(cvtText);
        m_cells[size_t(i)] = cell;
    }
    // The icon table and background colours are reset before the first refresh in
    // CoinPayoutLog_Init.
    ResetPayoutLogIconTypeTable();
    PayoutLogIconBGColors.fill(0);
    CoinPayoutLog_Init();
    CoinPayoutLogFrame = this;
}

TFPCoinPayoutLog::~TFPCoinPayoutLog() {
    // The registration is cleared only while it still points at this log, so a log registered
    // later stays registered.
    if (CoinPayoutLogFrame == this)
        CoinPayoutLogFrame = nullptr;
}

void TFPCoinPayoutLog::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF frame = boundingRect();
    if (qAlpha(workBGColor) != 0)
        painter->fillRect(frame, QColor::fromRgba(workBGColor));
    if (workUseFrameBoxLine && qAlpha(m_frameLineColor) != 0) {
        painter->setPen(QPen(QColor::fromRgba(m_frameLineColor), 1));
        painter->setBrush(Qt::NoBrush);
        // Inset by half a pixel so the one-pixel pen lands on whole pixels inside the bounding
        // rect.
        painter->drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

QPainterPath TFPCoinPayoutLog::OpaqueCoverage() const { return OpaqueBackgroundCoverage(workBGColor); }

void TFPCoinPayoutLog::CoinPayoutLog_Init() {
    setItemSize(workItemWidth, workItemHeight);
    RefreshPayoutCoinLog();
}

void TFPCoinPayoutLog::setStartLogIndex(int NewStartIndex) {
    workStartLogIndex = NewStartIndex;
    RefreshPayoutCoinLog();
}

void TFPCoinPayoutLog::LayOutCells() {
    const int n = workShowLogCount;
    const int w = workItemWidth;
    const int h = workItemHeight;
    // Each cell takes its width plus a 2-pixel gap, and 4 and 6 pixels frame the row: the defaults
    // of 6 cells of 32 by 32 give 6 * 34 + 4 = 208 by 38, the size given at construction.
    SetSize(QSizeF(n * (w + 2) + 4, h + 6));
    // Every cell is hidden, sized and placed, including those past the count; cell i sits at x = 3
    // + (w + 2)(i - 1), so with w 32 cell 1 is at 3 and cell 2 at 37.
    for (int i = 1; i <= kCellCount; ++i) {
        TFPPayoutLogIcon* cell = m_cells[size_t(i - 1)];
        cell->setVisible(false);
        cell->SetSize(QSizeF(w, h));
        cell->setPos((w + 2) * (i - 1) + 3, 3);
        if (i <= n) {
            // Shown cells start with a cleared icon until the refresh below fills them.
            cell->IconBitmapClear(0);
            cell->setVisible(true);
        }
    }
    RefreshPayoutCoinLog();
}

void TFPCoinPayoutLog::RefreshPayoutCoinLog() {
    // While drawing is held nothing is updated; DrawHeld is overridden to refresh again.
    if (!DrawNow())
        return;
    TPayoutLogView view;
    view.GamesLog = GamesLogData;
    view.GamesLogSlots = kGamesLogSlots;
    view.StartLogIndex = workStartLogIndex;
    view.ValueType = workCoinPayoutLogValueType;
    view.ZeroShowType = workTextValueZeroShowType;
    view.UseImageMiniValue = workUseImageMiniValue;
    // Cells are numbered from 1 up to the show count; hidden cells are not touched.
    for (int i = 1; i <= workShowLogCount; ++i) {
        TFPPayoutLogIcon* cell = m_cells[size_t(i - 1)];
        const TPayoutLogCell shown = PayoutLogCell(view, i);
        cell->SetIconBGColor(shown.Background);
        // In text mode only the text changes, and any icon bitmaps are left as they were.
        if (workCoinPayoutLogValueType == cplvtText) {
            cell->SetCountText(shown.Text);
            continue;
        }
        // A cell for which the table gives no icon shows the zero bar.
        cell->SetIconBitmap(shown.Icon ? *shown.Icon : m_zeroBar);
        if (shown.MiniNumber)
            cell->SetMiniNumberBitmap(*shown.MiniNumber);
        else
            cell->MiniNumberBitmapClear(0);
    }
    ShadowRefresh();
}

void TFPCoinPayoutLog::setItemSize(int NewWidth, int NewHeight) {
    workItemWidth = NewWidth;
    workItemHeight = NewHeight;
    // The item's size depends on the cell size, so the whole row is laid out again.
    LayOutCells();
}

void TFPCoinPayoutLog::SetItemWidth(int NewValue) {
    setItemSize(NewValue, workItemHeight);
    RefreshPayoutCoinLog();
}

void TFPCoinPayoutLog::SetItemHeight(int NewValue) {
    setItemSize(workItemWidth, NewValue);
    RefreshPayoutCoinLog();
}

void TFPCoinPayoutLog::SetShowLogCount(int NewValue) {
    // The count is clamped before LayOutCells uses it to index m_cells.
    workShowLogCount = ClampPayoutLogShowCount(NewValue);
    LayOutCells();
    RefreshPayoutCoinLog();
}

void TFPCoinPayoutLog::SetCoinPayoutLogValueType(TCoinPayoutLogValueType NewValue) {
    workCoinPayoutLogValueType = NewValue;
    for (TFPPayoutLogIcon* cell : m_cells)
        cell->SetCountValueType(NewValue == cplvtImage ? cvtImage : cvtText);
    RefreshPayoutCoinLog();
}

// Setters push the same value into every cell, so cell 1 answers for all of them.
bool TFPCoinPayoutLog::CoinPayoutLogIconImageStretchEnable() const { return m_cells[0]->IconBitmapStretchEnable(); }

void TFPCoinPayoutLog::SetCoinPayoutLogIconImageStretchEnable(bool NewValue) {
    for (TFPPayoutLogIcon* cell : m_cells)
        cell->SetIconBitmapStretchEnable(NewValue);
    RefreshPayoutCoinLog();
}

QFont TFPCoinPayoutLog::CoinPayoutLogTextFont() const { return m_cells[0]->CountTextFont(); }

void TFPCoinPayoutLog::SetCoinPayoutLogTextFont(const QFont& font) {
    for (TFPPayoutLogIcon* cell : m_cells)
        cell->SetCountTextFont(font);
    // Nothing is repainted here; a bound coin payout log page is shown the new font.
    if (auto* page = dynamic_cast<ICoinPayoutLogSettingPage*>(SynchronizeLayoutSettingFrame))
        page->ShowCoinPayoutLogFont(font);
}

QRgb TFPCoinPayoutLog::CoinPayoutLogTextFontColor() const { return m_cells[0]->CountTextColor(); }

void TFPCoinPayoutLog::SetCoinPayoutLogTextFontColor(QRgb color) {
    for (TFPPayoutLogIcon* cell : m_cells)
        cell->SetCountTextColor(color);
    if (auto* page = dynamic_cast<ICoinPayoutLogSettingPage*>(SynchronizeLayoutSettingFrame))
        page->SetSampleTextColor(color);
}

int TFPCoinPayoutLog::CoinPayoutLogTextBorderThickness() const { return m_cells[0]->CountTextBorderThickness(); }

void TFPCoinPayoutLog::SetCoinPayoutLogTextBorderThickness(int thickness) {
    for (TFPPayoutLogIcon* cell : m_cells)
        cell->SetCountTextBorderThickness(thickness);
}

QRgb TFPCoinPayoutLog::CoinPayoutLogTextBorderColor() const { return m_cells[0]->CountTextBorderColor(); }

void TFPCoinPayoutLog::SetCoinPayoutLogTextBorderColor(QRgb color) {
    for (TFPPayoutLogIcon* cell : m_cells)
        cell->SetCountTextBorderColor(color);
}

void TFPCoinPayoutLog::SetBGColor(QRgb NewValue) {
    workBGColor = NewValue;
    update();
    ShadowRefresh();
}

void TFPCoinPayoutLog::SetUseFrameBoxLine(bool NewValue) {
    workUseFrameBoxLine = NewValue;
    update();
}

void TFPCoinPayoutLog::SetFrameBoxLineColor(QRgb NewValue) {
    workFrameBoxLineColor = NewValue;
    m_frameLineColor = NewValue;
    update();
}

void TFPCoinPayoutLog::SetUseIconBoxLine(bool NewValue) {
    workUseIconBoxLine = NewValue;
    for (TFPPayoutLogIcon* cell : m_cells)
        cell->SetUseIconBoxLine(NewValue);
}

void TFPCoinPayoutLog::SetIconBoxLineColor(QRgb NewValue) {
    workIconBoxLineColor = NewValue;
    for (TFPPayoutLogIcon* cell : m_cells)
        cell->SetIconBoxLineColor(NewValue);
}

void TFPCoinPayoutLog::SetTextValueZeroShowType(TPayoutLogIcon_TextValueZeroShowType NewValue) {
    workTextValueZeroShowType = NewValue;
    RefreshPayoutCoinLog();
}

void TFPCoinPayoutLog::SetUseImageMiniValue(bool NewValue) {
    workUseImageMiniValue = NewValue;
    RefreshPayoutCoinLog();
}

void TFPCoinPayoutLog::FrameDblClick() {
    IObjectMoveSelection* selection = ObjectMoveSelection();
    // In the editor's selection mode a double click belongs to the selection, not to the log.
    if (selection && selection->EnabledSelection())
        return;
    auto* page = dynamic_cast<ICoinPayoutLogSettingPage*>(SynchronizeLayoutSettingFrame);
    // Without a bound coin payout log page the double click does nothing.
    if (!page)
        return;
    const TCoinPayoutLogValueType next = workCoinPayoutLogValueType == cplvtImage ? cplvtText : cplvtImage;
    SetCoinPayoutLogValueType(next);
    // The page's index is 0 for image and 1 for text.
    page->SetCoinPayoutLogValueTypeIndex(next == cplvtImage ? 0 : 1);
}

void TFPCoinPayoutLog::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
    // Accepted, so the double click stops at this item.
    event->accept();
    FrameDblClick();
}
