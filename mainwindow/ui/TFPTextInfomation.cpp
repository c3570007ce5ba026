/*
 * Shows rows of captions and values held in m_rows, laid out by m_layout, which lists the visible
 * rows and their caption and value rects. The texts are cached as QStaticText and rebuilt inside
 * paint only for rows whose bit is set in m_staleCaptions or m_staleValues. New values go through
 * ChangeItemsStatusRenew, which marks only the rows that changed, sends them to the linked text
 * window and repaints only their value cells. Any change to captions, visibility, font or colour
 * goes through SetFrameSize, which measures and lays out again, marks every text stale and resizes
 * the item.
 */
#include "mainwindow/ui/TFPTextInfomation.h"

#include "mainwindow/DisplayItemLook.h"
#include "mainwindow/ui/ILayoutItemPages.h"
#include "mainwindow/ui/ITextInfomationWindowLink.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include <algorithm>

namespace {
// These two rows have no label in the text window, so their text is not sent there.
constexpr int kRowNowContinuous = 20;
constexpr int kRowCarryOver = 21;
} // namespace

TFPTextInfomation::TFPTextInfomation(QGraphicsItem* parent) : TDisplayItem(QSizeF(150, 54), parent) {
    setToolTip(QStringLiteral("各種情報"));
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    // m_font keeps the font as set; m_drawingFont is the font that measures and draws.
    m_font = m_drawingFont = MainWindowCanvasFont();
    // -1 marks a row with no visible line.
    m_lineOfRow.fill(-1);
    BuildPopupMenu();
    // The layout comes first, so m_lineOfRow is filled before AllItemRefresh uses it to repaint
    // cells.
    SetFrameSize();
    AllItemRefresh();
}

TFPTextInfomation::~TFPTextInfomation() { delete m_menu; }

void TFPTextInfomation::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (qAlpha(m_bgColor) != 0)
        painter->fillRect(boundingRect(), QColor::fromRgba(m_bgColor));
    painter->setFont(m_drawingFont);
    painter->setPen(QColor::fromRgba(m_fontColor));
    PrepareStaleTexts();
    for (int line = 0; line < int(m_layout.VisibleRows.size()); ++line) {
        const int row = m_layout.VisibleRows[size_t(line)];
        const QRectF caption = m_layout.CaptionRect(line);
        const QRectF value = m_layout.ValueRect(line);
        painter->drawStaticText(caption.topLeft(), m_captionTexts[size_t(row)]);
        const qreal width = m_valueTexts[size_t(row)].size().width();
        // Values are right-aligned in their cell: with a cell whose right edge is 140 and text 30
        // wide, drawing starts at x 110.
        painter->drawStaticText(QPointF(value.right() - width, value.top()), m_valueTexts[size_t(row)]);
    }
    if (m_stroke > 0) {
        painter->setPen(QPen(Qt::black, m_stroke));
        painter->setBrush(Qt::NoBrush);
        const qreal half = m_stroke / 2.0;
        // The rectangle is inset by half the pen so the whole stroke stays inside the bounds: a
        // stroke of 3 is inset by 1.5.
        painter->drawRect(boundingRect().adjusted(half, half, -half, -half));
    }
}

void TFPTextInfomation::PrepareText(QStaticText& text, const QString& source) {
    text.setTextFormat(Qt::PlainText);
    text.setText(source);
    // Each text is laid out once for the identity transform and the drawing font, so a font change
    // must mark the text stale again.
    text.prepare(QTransform(), m_drawingFont);
}

void TFPTextInfomation::PrepareStaleTexts() {
    for (int row = 0; row < TextInfomationRowCount; ++row) {
        // Each row has one bit in a 64-bit mask, so TextInfomationRowCount must stay at 64 or
        // fewer.
        const std::uint64_t bit = std::uint64_t(1) << row;
        if (m_staleCaptions & bit)
            PrepareText(m_captionTexts[size_t(row)], m_rows.InfoItem[size_t(row)].CaptionText);
        if (m_staleValues & bit)
            PrepareText(m_valueTexts[size_t(row)], m_rows.InfoItem[size_t(row)].ValueText);
    }
    // The masks are cleared only after every stale row has been rebuilt.
    m_staleCaptions = 0;
    m_staleValues = 0;
}

void TFPTextInfomation::SetNewValues(const TGamesValue& games, const TCoinsValue_New_d1& coins,
                                     const TCoinsContinuousTotalValue_New_d1& continuous, const TBonusValue& bonus) {
    m_rows.SetNewValues(games, coins, continuous, bonus);
    AllItemRefresh();
}

std::uint64_t TFPTextInfomation::ChangeItemsStatusRenew() {
    // Each set bit is a row whose value text was rewritten; with no bits set, nothing repaints or
    // refreshes the shadow.
    const std::uint64_t written = m_rows.RenewChangedRows();
    if (written == 0)
        return written;
    for (int row = 0; row < TextInfomationRowCount; ++row) {
        if (!(written & (std::uint64_t(1) << row)))
            continue;
        const QString& text = m_rows.InfoItem[size_t(row)].ValueText;
        // A row is marked stale even when hidden, so it is rebuilt correctly once it is shown.
        m_staleValues |= std::uint64_t(1) << row;
        // The window shows the very text of the row; the carry-over rows have no label there.
        if (TextInfomationWindow && row != kRowNowContinuous && row != kRowCarryOver)
            TextInfomationWindow->TextInfomationRowText(row, text);
        // Only the value cells that changed are drawn again.
        if (const int line = m_lineOfRow[size_t(row)]; line >= 0)
            update(m_layout.ValueRect(line));
    }
    // ShadowRefresh runs once for the whole batch of changed rows.
    ShadowRefresh();
    return written;
}

void TFPTextInfomation::AllItemRefresh() {
    // Marking every row makes the renew below rewrite and send all values, not only the changed
    // ones.
    m_rows.MarkAllRows();
    ChangeItemsStatusRenew();
    ShadowRefresh();
}

void TFPTextInfomation::SetFrameSize() {
    // The rows are measured with the drawing font before the layout is built from the same rows.
    m_measure.Measure(m_rows.InfoItem, m_drawingFont);
    m_layout = LayoutTextInfomationRows(m_rows.InfoItem);
    m_lineOfRow.fill(-1);
    for (int line = 0; line < int(m_layout.VisibleRows.size()); ++line)
        m_lineOfRow[size_t(m_layout.VisibleRows[size_t(line)])] = line;
    // A new font or layout makes every prepared text out of date, so all of them are marked stale.
    m_staleCaptions = m_staleValues = kAllRows;
    SetSize(m_layout.ItemSize);
    update();
    ShadowRefresh();
}

void TFPTextInfomation::SetUserItemCaption(int ItemIdx, const QString& UserCaption) {
    m_rows.SetUserItemCaption(ItemIdx, UserCaption);
    // The caption change can alter the width, so the layout is done again before the values are
    // sent.
    SetFrameSize();
    AllItemRefresh();
}

void TFPTextInfomation::SetItemVisible(int row, bool visible) {
    // An out-of-range row is ignored; the menu's checks are set from the rows again when it opens.
    if (row < 0 || row >= TextInfomationRowCount)
        return;
    m_rows.InfoItem[size_t(row)].ItemVisible = visible;
    SetFrameSize();
}

void TFPTextInfomation::SetItemFont(const QFont& font) {
    m_font = font;
    m_drawingFont = DrawingFont(font);
    SetFrameSize();
    // The page shows m_font, the font as set, not the derived drawing font.
    if (auto* page = dynamic_cast<ITextInfomationSettingPage*>(SynchronizeLayoutSettingFrame))
        page->ShowTextInfomationFont(m_font);
}

void TFPTextInfomation::SetItemFontColor(QRgb color) {
    // A colour change goes through the full layout, which also marks every text stale.
    m_fontColor = color;
    SetFrameSize();
}

void TFPTextInfomation::SetFrameBGColor(QRgb color) {
    // Only the fill changes, so the layout is kept.
    m_bgColor = color;
    update();
    ShadowRefresh();
}

void TFPTextInfomation::SetFrameStrokeThickness(int thickness) {
    m_stroke = std::max(thickness, 0);
    update();
    ShadowRefresh();
}

// ---- Pop-up menu -----------------------------------------------------------------------------

void TFPTextInfomation::BuildPopupMenu() {
    m_menu = new QMenu;
    m_menu->setObjectName(QStringLiteral("PopupMenu_TextInfomation"));
    // TextInfomationRowGroup must return 0, 1 or 2 to index these three submenus.
    const char* groupNames[3] = {"MenuItem_Root1_Games", "MenuItem_Root2_Coins", "MenuItem_Root3_Bonus"};
    QMenu* groups[3] = {};
    for (int g = 0; g < 3; ++g) {
        groups[g] = m_menu->addMenu(TextInfomationGroupCaption(g));
        groups[g]->setObjectName(QString::fromLatin1(groupNames[g]));
    }
    for (int row = 0; row < TextInfomationRowCount; ++row) {
        // The entries keep the built-in captions, whatever the user renames a row to.
        QAction* action = groups[TextInfomationRowGroup(row)]->addAction(TextInfomationBuiltinCaption(row));
        action->setCheckable(true);
        action->setChecked(true);
        action->setData(row);
        // Each lambda captures its own row, so one slot serves every entry.
        connect(action, &QAction::triggered, this, [this, row](bool checked) { MenuItemClick(row, checked); });
        m_rowActions[size_t(row)] = action;
    }
    // The checks are read from the rows each time the menu opens, so visibility changed on the
    // setting pages is shown.
    connect(m_menu, &QMenu::aboutToShow, this, &TFPTextInfomation::RefreshPopupItemCheck);
}

void TFPTextInfomation::RefreshPopupItemCheck() {
    for (int row = 0; row < TextInfomationRowCount; ++row)
        m_rowActions[size_t(row)]->setChecked(m_rows.InfoItem[size_t(row)].ItemVisible);
}

void TFPTextInfomation::MenuItemClick(int row, bool checked) {
    // The row is changed directly, and the detail page is then asked to read the visibility back,
    // so page and item stay equal.
    m_rows.InfoItem[size_t(row)].ItemVisible = checked;
    if (auto* page = dynamic_cast<ITextInfomationDetailPage*>(SynchronizeLayoutSettingDetailFrame))
        page->GetTextInfomationItemVisible();
    SetFrameSize();
}

void TFPTextInfomation::contextMenuEvent(QGraphicsSceneContextMenuEvent* event) {
    // Accepting keeps the event from going on to items below; popup returns at once.
    event->accept();
    m_menu->popup(event->screenPos());
}
