/*
 * Draws the coin-difference chart as a graphics item and carries its right-click menu. Data goes
 * into m_model, and each change asks for a repaint; ChartCoinNowUpdating(true) holds repaints back
 * until the matching false call. Menu choices go to the bound SynchronizeLayoutSettingFrame when
 * there is one, and otherwise to the chart's own setters, which update the model and tick the
 * matching menu item. paint lays the axes out from the axis font and the model's ranges, then
 * draws the background, the optional high-low gradient, the grid, the decimated lines, the axes,
 * the labels and the frame.
 */
#include "historywindows/ui/TFPCoinChart.h"

#include "core/ui/TItemShadowEffect.h"
#include "historywindows/CoinChartAxis.h"
#include "historywindows/ICoinChartViewOwner.h"

#include <QActionGroup>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace {
// Space around the plot and its labels, in pixels.
constexpr double kMarginLeft = 2, kMarginTop = 8, kMarginRight = 24, kMarginBottom = 2;
// The gap between a label and the plot, in pixels. Half of it also sits between the plot bottom
// and the games labels.
constexpr double kLabelGap = 4;
constexpr double kMajorTickLength = 2;
constexpr double kMinorTickLength = 1;
// The games axis is labelled in steps of at least 500 games.
constexpr long long kGamesIncrement = 500;

QColor Color(TAlphaColor c) { return QColor::fromRgba(c); }

// The lines' design colours; the window's chart turns the BIG line red.
constexpr TAlphaColor kDesignLineColors[kCoinChartLineCount] = {
    0xFF023ED5u, // expectation
    0xFF505050u, // total
    0xFFFFFF00u, // OPT: yellow
    0xFF6495EDu, // ART: cornflower blue
    0xFF7FFF00u, // REG: chartreuse
    0xFF505050u, // BIG
};
} // namespace

// The plot rectangle and the tick steps in data units, coins vertically and games horizontally.
// valid stays false when the item is too small to hold a plot.
struct TFPCoinChart::AxisLayout {
    bool valid = false;
    QRectF plot;
    long long leftIncrement = 0;
    long long bottomIncrement = 0;
};

TFPCoinChart::TFPCoinChart(QGraphicsItem* parent) : QGraphicsObject(parent) {
    setObjectName(QStringLiteral("Info_CoinChart"));
    // Every line starts in its design colour.
    std::copy(std::begin(kDesignLineColors), std::end(kDesignLineColors), m_lineColor.begin());
    m_axisFont.setPixelSize(11);
    // The menu must exist before the payout loop below, because each payout setter writes the text
    // of a menu item.
    buildMenu();
    for (int i = 0; i < 6; ++i)
        SetMachinePayoutRatioValue(i, -1);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
}

// The menu has no parent object, so the chart deletes it itself.
TFPCoinChart::~TFPCoinChart() { delete PopupMenu_CoinChart; }

void TFPCoinChart::buildMenu() {
    PopupMenu_CoinChart = new QMenu;
    PopupMenu_CoinChart->setObjectName(QStringLiteral("PopupMenu_CoinChart"));

    MenuItem_ViewGamesRange = PopupMenu_CoinChart->addMenu(QStringLiteral("表示範囲(累計スタート数)"));
    MenuItem_ViewGamesRange->setObjectName(QStringLiteral("MenuItem_ViewGamesRange"));
    // The group is exclusive, so exactly one range item stays ticked.
    m_gamesRangeGroup = new QActionGroup(MenuItem_ViewGamesRange);
    const auto rangeItem = [this](const QString& text, const char* name) {
        QAction* a = MenuItem_ViewGamesRange->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        m_gamesRangeGroup->addAction(a);
        // Every range item calls the same handler, which looks at which item is ticked rather than
        // at the sender.
        connect(a, &QAction::triggered, this, [this] { MenuItem_ViewGamesRange_AllClick(); });
        return a;
    };
    MenuItem_ViewGamesRange_All = rangeItem(QStringLiteral("全範囲"), "MenuItem_ViewGamesRange_All");
    MenuItem_ViewGamesRange->addSeparator()->setObjectName(QStringLiteral("MenuItem_ViewGamesRange_Split1"));
    MenuItem_ViewGamesRange_2000 = rangeItem(QStringLiteral("2000回転"), "MenuItem_ViewGamesRange_2000");
    MenuItem_ViewGamesRange_3000 = rangeItem(QStringLiteral("3000回転"), "MenuItem_ViewGamesRange_3000");
    MenuItem_ViewGamesRange_5000 = rangeItem(QStringLiteral("5000回転"), "MenuItem_ViewGamesRange_5000");
    MenuItem_ViewGamesRange_10000 = rangeItem(QStringLiteral("10000回転"), "MenuItem_ViewGamesRange_10000");
    MenuItem_ViewGamesRange_All->setChecked(true);

    MenuItem_ViewCoinsRange = PopupMenu_CoinChart->addMenu(QStringLiteral("差枚数表示方法"));
    MenuItem_ViewCoinsRange->setObjectName(QStringLiteral("MenuItem_ViewCoinsRange"));
    auto* coinsGroup = new QActionGroup(MenuItem_ViewCoinsRange);
    const auto coinsItem = [this, coinsGroup](const QString& text, const char* name) {
        QAction* a = MenuItem_ViewCoinsRange->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        coinsGroup->addAction(a);
        // The sender is passed along, so the handler can tell the two coin-range items apart.
        connect(a, &QAction::triggered, this, [this, a] { MenuItem_ViewCoinsRange_MaxMinClick(a); });
        return a;
    };
    MenuItem_ViewCoinsRange_ZeroCenter =
        coinsItem(QStringLiteral("標準(全範囲0センター)"), "MenuItem_ViewCoinsRange_ZeroCenter");
    MenuItem_ViewCoinsRange_MaxMin = coinsItem(QStringLiteral("最大最小(全範囲)"), "MenuItem_ViewCoinsRange_MaxMin");
    MenuItem_ViewCoinsRange_ZeroCenter->setChecked(true);

    MenuItem_MachinePayoutSetting = PopupMenu_CoinChart->addMenu(QStringLiteral("差枚期待値"));
    MenuItem_MachinePayoutSetting->setObjectName(QStringLiteral("MenuItem_MachinePayoutSetting"));
    auto* payoutGroup = new QActionGroup(MenuItem_MachinePayoutSetting);
    const auto payoutItem = [this, payoutGroup](const QString& text, const QString& name) {
        QAction* a = MenuItem_MachinePayoutSetting->addAction(text);
        a->setObjectName(name);
        a->setCheckable(true);
        payoutGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { MenuItem_MachinePayoutSetting_NotUseClick(a); });
        return a;
    };
    MenuItem_MachinePayoutSetting_NotUse =
        payoutItem(QStringLiteral("期待値非表示"), QStringLiteral("MenuItem_MachinePayoutSetting_NotUse"));
    MenuItem_MachinePayoutSetting->addSeparator()->setObjectName(
        QStringLiteral("MenuItem_MachinePayoutSetting_Split1"));
    // Six setting items start with empty text; SetMachinePayoutRatioValue fills their captions
    // later.
    for (int i = 0; i < 6; ++i)
        MenuItem_MachinePayoutSetting_Setting[std::size_t(i)] =
            payoutItem(QString(), QStringLiteral("MenuItem_MachinePayoutSetting_Setting%1").arg(i + 1));
    MenuItem_MachinePayoutSetting_NotUse->setChecked(true);
}

// ---- Data ------------------------------------------------------------------------------------

void TFPCoinChart::repaint() {
    // During an update batch the repaint is only recorded, not done.
    if (m_updating) {
        m_repaintOwed = true;
        return;
    }
    update();
}

void TFPCoinChart::ChartAddData(Word GamesMode, int GamesIndex, int TotalCoinIn, int TotalCoinOut) {
    m_model.ChartAddData(GamesMode, GamesIndex, TotalCoinIn, TotalCoinOut);
    repaint();
}

void TFPCoinChart::ChartDataReset() {
    m_model.ChartDataReset();
    // After a reset, the range menu is ticked to whatever range the model now holds.
    tickViewGamesRange();
    repaint();
}

void TFPCoinChart::ChartCoinNowUpdating(bool UpdateStart) {
    if (UpdateStart) {
        m_updating = true;
        // The owner's popup and the ticked menu item agree again before the batch.
        MenuItem_ViewGamesRange_AllClick();
        return;
    }
    m_updating = false;
    // The owed flag is dropped because the update on the next line repaints anyway.
    m_repaintOwed = false;
    update();
}

void TFPCoinChart::ChartDataCopy(const TFPCoinChart& SourceFPCoinChart) {
    // The copy is wrapped in a batch, so only one repaint happens at the end.
    ChartCoinNowUpdating(true);
    m_model.ChartDataCopy(SourceFPCoinChart.m_model);
    // This chart's ticked range is applied again after the model copy.
    MenuItem_ViewGamesRange_AllClick();
    for (int i = 0; i < 6; ++i)
        SetMachinePayoutRatioValue(i, SourceFPCoinChart.GetMachinePayoutRatioValue(i));
    ChartCoinNowUpdating(false);
    // The copy rebuilt the expectation line for this chart's own choice.
    const int index = m_model.MachinePayoutRatioIndex();
    (index < 0 ? MenuItem_MachinePayoutSetting_NotUse : MenuItem_MachinePayoutSetting_Setting[std::size_t(index)])
        ->setChecked(true);
}

// The model's result is passed back unchanged.
bool TFPCoinChart::SetCoinChartDataSkipCount(int NewValue) { return m_model.SetCoinChartDataSkipCount(NewValue); }

void TFPCoinChart::SetMachinePayoutRatioValue(int Index, float NewValue) {
    // Only indexes 0..5 exist, one per menu item.
    if (Index < 0 || Index > 5)
        return;
    m_model.SetMachinePayoutRatioValue(Index, NewValue);
    QAction* item = MenuItem_MachinePayoutSetting_Setting[std::size_t(Index)];
    item->setText(CoinChartMachinePayoutCaption(Index, NewValue));
    // A negative value shows the item but greys it out.
    item->setEnabled(NewValue >= 0);
}

void TFPCoinChart::ChangeMachinePayoutRatioIndex(int NewIndex) {
    m_model.ChangeMachinePayoutRatioIndex(NewIndex);
    // The index is read back from the model rather than taken from NewIndex; -1 ticks the no-line
    // item.
    const int index = m_model.MachinePayoutRatioIndex();
    (index < 0 ? MenuItem_MachinePayoutSetting_NotUse : MenuItem_MachinePayoutSetting_Setting[std::size_t(index)])
        ->setChecked(true);
    repaint();
}

void TFPCoinChart::tickViewGamesRange() {
    QAction* const items[] = {MenuItem_ViewGamesRange_All, MenuItem_ViewGamesRange_2000, MenuItem_ViewGamesRange_3000,
                              MenuItem_ViewGamesRange_5000, MenuItem_ViewGamesRange_10000};
    // The model's range maps onto the item order 0..4: All, 2000, 3000, 5000, 10000.
    items[CoinChartIndexOfViewGamesRange(m_model.ViewGamesRange())]->setChecked(true);
}

void TFPCoinChart::SetViewGamesRange(int NewRange) {
    m_model.SetViewGamesRange(NewRange);
    // The menu shows the choice, so the next batch of points keeps it.
    tickViewGamesRange();
    repaint();
}

void TFPCoinChart::SetViewCoinsRange(int index) {
    (index == 1 ? MenuItem_ViewCoinsRange_MaxMin : MenuItem_ViewCoinsRange_ZeroCenter)->setChecked(true);
    // Index 1 means max/min; every other index means zero-centre, so 0 or 2 both give zero-centre.
    m_model.SetCoinsRange(index == 1 ? ccrMaxMin : ccrZeroCenter);
    ChartRefresh();
}

void TFPCoinChart::ChartRefresh() {
    // The coin axis range is recomputed before the repaint.
    m_model.CoinAxisRefresh();
    repaint();
}

// ---- Menu handlers ---------------------------------------------------------------------------

void TFPCoinChart::MenuItem_ViewGamesRange_AllClick() {
    // Items are checked from largest to smallest. With none ticked, the index stays 0, meaning the
    // whole range.
    int index = 0;
    if (MenuItem_ViewGamesRange_10000->isChecked())
        index = 4;
    else if (MenuItem_ViewGamesRange_5000->isChecked())
        index = 3;
    else if (MenuItem_ViewGamesRange_3000->isChecked())
        index = 2;
    else if (MenuItem_ViewGamesRange_2000->isChecked())
        index = 1;
    // With no owner bound yet (the layout editor's page) the chart takes the choice itself.
    if (SynchronizeLayoutSettingFrame)
        SynchronizeLayoutSettingFrame->SetViewGamesRangeIndex(index);
    else
        SetViewGamesRange(CoinChartViewGamesRangeOfIndex(index));
}

void TFPCoinChart::MenuItem_ViewCoinsRange_MaxMinClick(QAction* sender) {
    // Any sender other than the max/min item counts as zero-centre.
    const int index = sender == MenuItem_ViewCoinsRange_MaxMin ? 1 : 0;
    if (SynchronizeLayoutSettingFrame)
        SynchronizeLayoutSettingFrame->SetViewCoinsRangeIndex(index);
    else
        SetViewCoinsRange(index);
}

void TFPCoinChart::MenuItem_MachinePayoutSetting_NotUseClick(QAction* sender) {
    int index = 0;
    // The no-line item gives 0 and setting item i gives i+1. The local call below subtracts 1, so
    // the no-line item becomes -1 and the third setting item becomes 2.
    for (int i = 0; i < 6; ++i)
        if (sender == MenuItem_MachinePayoutSetting_Setting[std::size_t(i)])
            index = i + 1;
    if (SynchronizeLayoutSettingFrame)
        SynchronizeLayoutSettingFrame->SetShowMachinePayoutRatioLineIndex(index);
    else
        ChangeMachinePayoutRatioIndex(index - 1);
}

void TFPCoinChart::contextMenuEvent(QGraphicsSceneContextMenuEvent* event) {
    // With the popup turned off, the event is ignored so it can reach whatever lies below.
    if (!workUsePopupMenu) {
        event->ignore();
        return;
    }
    PopupMenu_CoinChart->popup(event->screenPos());
    event->accept();
}

void TFPCoinChart::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // A left press emits frameClicked, and the base handler still runs.
    if (event->button() == Qt::LeftButton)
        emit frameClicked();
    QGraphicsObject::mousePressEvent(event);
}

// ---- Size and look ---------------------------------------------------------------------------

QRectF TFPCoinChart::boundingRect() const { return QRectF(QPointF(0, 0), m_size); }

void TFPCoinChart::SetSize(const QSizeF& size) {
    // A negative width or height becomes 0.
    const QSizeF s(std::max(0.0, size.width()), std::max(0.0, size.height()));
    // An unchanged size returns early, skipping prepareGeometryChange and the repaint.
    if (s == m_size)
        return;
    // Qt requires this call before the bounding rectangle changes.
    prepareGeometryChange();
    m_size = s;
    update();
}

// Only the width changes; the current height is kept.
void TFPCoinChart::SetFrameWidth(int NewValue) { SetSize(QSizeF(NewValue, m_size.height())); }
void TFPCoinChart::SetFrameHeight(int NewValue) { SetSize(QSizeF(m_size.width(), NewValue)); }

void TFPCoinChart::SetChartBGColor(TAlphaColor c) {
    m_bgColor = c;
    // The background colour feeds the shadow shape, so it goes through ShadowRefresh.
    ShadowRefresh();
}
void TFPCoinChart::SetChartLabelColor(TAlphaColor c) {
    m_labelColor = c;
    update();
}
void TFPCoinChart::SetChartAxisColor(TAlphaColor c) {
    m_axisColor = c;
    update();
}
void TFPCoinChart::SetChartGridLineColor(TAlphaColor c) {
    m_gridColor = c;
    update();
}
void TFPCoinChart::SetCoinsLineColor(TCoinChartLine line, TAlphaColor c) {
    m_lineColor[std::size_t(line)] = c;
    update();
}
void TFPCoinChart::SetChartLineWidth(TCoinChartLine line, int width) {
    // Widths are kept in 1..4, so 0 becomes 1 and 7 becomes 4.
    m_lineWidth[std::size_t(line)] = std::clamp(width, 1, 4);
    update();
}
void TFPCoinChart::SetUseHighLowColorBG(bool on) {
    workHighLowColorBG_UseHighLowColorBG = on;
    update();
}
void TFPCoinChart::SetHighLowColorBG_ColorHigh(TAlphaColor c) {
    workHighLowColorBG_ColorHigh = c;
    ShadowRefresh();
}
void TFPCoinChart::SetHighLowColorBG_ColorZero(TAlphaColor c) {
    workHighLowColorBG_ColorZero = c;
    ShadowRefresh();
}
void TFPCoinChart::SetHighLowColorBG_ColorLow(TAlphaColor c) {
    workHighLowColorBG_ColorLow = c;
    ShadowRefresh();
}
void TFPCoinChart::SetHighLowColorBG_Opacity(double opacity) {
    // The opacity is clamped to 0..1 before it is used in painting.
    m_highLowOpacity = std::clamp(opacity, 0.0, 1.0);
    ShadowRefresh();
}
void TFPCoinChart::SetChartAxisFont(const QFont& font) {
    m_axisFont = font;
    // The owner gets the pixel size when the font has one, and the point size otherwise.
    if (SynchronizeLayoutSettingFrame)
        SynchronizeLayoutSettingFrame->ChartAxisFontChanged(
            font.family(), font.pixelSize() > 0 ? double(font.pixelSize()) : font.pointSizeF());
    update();
}
void TFPCoinChart::SetFrameBoxLineThickness(int thickness) {
    // Only 0 (no frame) or 1 is kept; for example, 3 becomes 1.
    m_frameLine = std::clamp(thickness, 0, 1);
    update();
}

// Any graphics effect on the item counts as the shadow being on.
bool TFPCoinChart::UseShadowEffect() const { return graphicsEffect() != nullptr; }

void TFPCoinChart::SetUseShadowEffect(bool on) {
    // Asking for the state the item already has does nothing, so no second effect is created.
    if (on == UseShadowEffect())
        return;
    if (!on) {
        setGraphicsEffect(nullptr);
        return;
    }
    // The display items' shadow: three pixels down to the right at 45 degrees, softly, at 60 %
    // black. Over an opaque background it is blurred once for the chart's shape, not at every
    // repaint of its lines.
    setGraphicsEffect(new TItemShadowEffect([this] {
        QPainterPath shape;
        // The shape is the whole rectangle only when the background alpha is 255; otherwise the
        // path stays empty.
        if (qAlpha(QRgb(m_bgColor)) == 255)
            shape.addRect(boundingRect());
        return shape;
    }));
}

void TFPCoinChart::ShadowRefresh() {
    // The effect draws from the item's own picture: a repaint renews it.
    update();
}

// ---- Drawing ---------------------------------------------------------------------------------

TFPCoinChart::AxisLayout TFPCoinChart::axisLayout() const {
    AxisLayout a;
    const double w = m_size.width();
    const double h = m_size.height();
    // An item with no width or height gets an invalid layout.
    if (w <= 0 || h <= 0)
        return a;
    const QFontMetricsF fm(m_axisFont);
    const double labelHeight = fm.height();
    const double top = kMarginTop;
    // Room is left for one label line and half the gap. For example, h 200 with a 14-pixel label
    // line gives bottom 182 and plot height 174.
    const double bottom = h - kMarginBottom - labelHeight - kLabelGap / 2;
    const double plotHeight = bottom - top;
    if (plotHeight <= 0)
        return a;

    const long long leftMin = m_model.LeftMin(), leftMax = m_model.LeftMax();
    // The coin step is chosen so that labels one line plus a gap tall fit the plot height, with a
    // smallest step of 1.
    a.leftIncrement = CoinChartTickIncrement(double(leftMax - leftMin), plotHeight, labelHeight + kLabelGap, 1);
    double labelWidth = 0;
    // The widest coin label sets the left edge of the plot.
    for (long long v : CoinChartTicks(leftMin, leftMax, a.leftIncrement))
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(CoinChartCoinsLabel(v)));
    // For example, labels up to 30 pixels wide put the plot's left edge at 2 + 30 + 4 = 36.
    const double left = kMarginLeft + labelWidth + kLabelGap;
    const double right = w - kMarginRight;
    // An item too narrow for the labels and the right margin gets no plot.
    if (right <= left)
        return a;
    a.plot = QRectF(left, top, right - left, plotHeight);

    const long long bottomMin = m_model.BottomMin(), bottomMax = m_model.BottomMax();
    // The widest games label, taken as the one for the maximum, plus three gaps is the minimum
    // spacing; the games step is at least 500.
    const double gamesLabelWidth = fm.horizontalAdvance(CoinChartGamesLabel(bottomMax)) + 3 * kLabelGap;
    a.bottomIncrement =
        CoinChartTickIncrement(double(bottomMax - bottomMin), a.plot.width(), gamesLabelWidth, kGamesIncrement);
    a.valid = true;
    return a;
}

QRectF TFPCoinChart::PlotRect() const { return axisLayout().plot; }

// Maps the model's games and coins ranges onto the plot rectangle.
TCoinChartMapping TFPCoinChart::mapping(const AxisLayout& a) const {
    TCoinChartMapping map;
    map.xMin = m_model.BottomMin();
    map.xMax = m_model.BottomMax();
    map.yMin = m_model.LeftMin();
    map.yMax = m_model.LeftMax();
    map.left = a.plot.left();
    map.top = a.plot.top();
    map.width = a.plot.width();
    map.height = a.plot.height();
    return map;
}

double TFPCoinChart::HighLowZeroOffset() const {
    const double h = m_size.height();
    // No height, no gradient: nothing to divide by.
    if (h <= 0)
        return -1;
    const AxisLayout a = axisLayout();
    const TCoinChartMapping map = mapping(a);
    // Without a usable layout, the zero colour sits halfway down.
    if (!a.valid || !map.IsValid())
        return 0.5;
    // The zero line's height is taken as a fraction of the whole item. For example, zero at y 50
    // in a 200-pixel item gives 0.25, and a zero above or below the item is clamped to 0 or 1.
    return std::clamp(map.PixelY(0) / h, 0.0, 1.0);
}

void TFPCoinChart::refreshDecimation(const TCoinChartMapping& map) {
    const bool sameMapping = map.xMin == m_decimatedFor.xMin && map.xMax == m_decimatedFor.xMax &&
                             map.yMin == m_decimatedFor.yMin && map.yMax == m_decimatedFor.yMax &&
                             map.left == m_decimatedFor.left && map.top == m_decimatedFor.top &&
                             map.width == m_decimatedFor.width && map.height == m_decimatedFor.height;
    // The lines are decimated again only when the mapping or the model's revision has changed
    // since the last time.
    if (sameMapping && m_decimatedRevision == m_model.Revision())
        return;
    for (int line = 0; line < kCoinChartLineCount; ++line)
        DecimateCoinChartSeries(m_model.Series(TCoinChartLine(line)), map, m_decimated[std::size_t(line)]);
    m_decimatedFor = map;
    // The mapping and revision are stored so the next paint can reuse the decimated points.
    m_decimatedRevision = m_model.Revision();
}

void TFPCoinChart::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF area = boundingRect();
    // A chart without height or width shows nothing at all.
    if (area.width() <= 0 || area.height() <= 0)
        return;
    painter->save();
    // Antialiasing stays off for the grid and axes, so their one-pixel lines stay sharp.
    painter->setRenderHint(QPainter::Antialiasing, false);

    painter->fillRect(area, Color(m_bgColor));
    const double zero = HighLowZeroOffset();
    // The gradient spans the whole item height, matching the fraction HighLowZeroOffset computed
    // against m_size.
    if (workHighLowColorBG_UseHighLowColorBG && zero >= 0) {
        QLinearGradient g(0, 0, 0, area.height());
        g.setColorAt(0, Color(workHighLowColorBG_ColorHigh));
        g.setColorAt(zero, Color(workHighLowColorBG_ColorZero));
        g.setColorAt(1, Color(workHighLowColorBG_ColorLow));
        painter->setOpacity(m_highLowOpacity);
        painter->fillRect(area, g);
        painter->setOpacity(1);
    }

    const AxisLayout a = axisLayout();
    const TCoinChartMapping map = mapping(a);
    if (a.valid && map.IsValid()) {
        const QRectF plot = a.plot;
        const std::vector<long long> leftTicks = CoinChartTicks(m_model.LeftMin(), m_model.LeftMax(), a.leftIncrement);
        const std::vector<long long> bottomTicks =
            CoinChartTicks(m_model.BottomMin(), m_model.BottomMax(), a.bottomIncrement);

        // Grid and minor ticks (one between two marks).
        painter->setPen(QPen(Color(m_gridColor), 0));
        for (long long v : leftTicks) {
            // Rounding and adding 0.5 puts a hairline on the centre of one pixel row.
            const double y = std::round(map.PixelY(double(v))) + 0.5;
            painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
        for (long long v : bottomTicks) {
            const double x = std::round(map.PixelX(double(v))) + 0.5;
            painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
        for (long long v : CoinChartTicks(m_model.LeftMin(), m_model.LeftMax(), a.leftIncrement / 2)) {
            // Half-steps that land on a major tick are skipped. A step below 2 has no half-step,
            // so every minor tick is skipped. For example, a step of 1000 draws minor ticks at
            // 500, 1500 and so on.
            if (a.leftIncrement < 2 || v % a.leftIncrement == 0)
                continue;
            const double y = std::round(map.PixelY(double(v))) + 0.5;
            painter->drawLine(QPointF(plot.left(), y), QPointF(plot.left() + kMinorTickLength, y));
        }
        for (long long v : CoinChartTicks(m_model.BottomMin(), m_model.BottomMax(), a.bottomIncrement / 2)) {
            if (a.bottomIncrement < 2 || v % a.bottomIncrement == 0)
                continue;
            const double x = std::round(map.PixelX(double(v))) + 0.5;
            painter->drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() - kMinorTickLength));
        }

        // The lines, reduced to what the pixel columns can show.
        refreshDecimation(map);
        painter->save();
        // The clip reaches one pixel past the top, right and bottom of the plot, so lines along
        // those edges are not cut.
        painter->setClipRect(plot.adjusted(0, -1, 1, 1));
        painter->setRenderHint(QPainter::Antialiasing, true);
        for (int line = 0; line < kCoinChartLineCount; ++line) {
            // The expectation line is drawn only while the model says it is active.
            if (line == cclExpectation && !m_model.ExpectationActive())
                continue;
            const TDecimatedLine& d = m_decimated[std::size_t(line)];
            QPen pen(Color(m_lineColor[std::size_t(line)]), m_lineWidth[std::size_t(line)]);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::BevelJoin);
            // A one-pixel line takes the raster engine's line drawer instead of its stroker:
            // the same pixels, several times faster, which counts at every new game.
            pen.setCosmetic(pen.width() == 1);
            painter->setPen(pen);
            for (int run = 0; run < d.RunCount(); ++run) {
                const int start = d.RunStart(run);
                // Each run is drawn as its own polyline from RunStart to its end index, so gaps
                // between runs stay open.
                painter->drawPolyline(d.points.data() + start, d.runEnds[std::size_t(run)] - start);
            }
        }
        painter->restore();

        // Axis lines with their marks inside the plot.
        painter->setPen(QPen(Color(m_axisColor), 0));
        // The axes sit on the plot's left and bottom edges, snapped to pixel centres like the
        // grid.
        const double axisX = std::round(plot.left()) + 0.5;
        const double axisY = std::round(plot.bottom()) + 0.5;
        painter->drawLine(QPointF(axisX, plot.top()), QPointF(axisX, plot.bottom()));
        painter->drawLine(QPointF(plot.left(), axisY), QPointF(plot.right(), axisY));
        for (long long v : leftTicks) {
            const double y = std::round(map.PixelY(double(v))) + 0.5;
            painter->drawLine(QPointF(axisX, y), QPointF(axisX + kMajorTickLength, y));
        }
        for (long long v : bottomTicks) {
            const double x = std::round(map.PixelX(double(v))) + 0.5;
            painter->drawLine(QPointF(x, axisY), QPointF(x, axisY - kMajorTickLength));
        }

        // Labels.
        painter->setFont(m_axisFont);
        painter->setPen(Color(m_labelColor));
        const QFontMetricsF fm(m_axisFont);
        for (long long v : leftTicks) {
            const QString text = CoinChartCoinsLabel(v);
            const double y = map.PixelY(double(v));
            // Coin labels are right-aligned in the strip between the left margin and the plot, and
            // centred on their tick.
            painter->drawText(
                QRectF(kMarginLeft, y - fm.height() / 2, plot.left() - kMarginLeft - kLabelGap, fm.height()),
                Qt::AlignRight | Qt::AlignVCenter, text);
        }
        for (long long v : bottomTicks) {
            const QString text = CoinChartGamesLabel(v);
            const double x = map.PixelX(double(v));
            const double w = fm.horizontalAdvance(text);
            // Games labels are centred under their tick, one pixel wider than their measured
            // width.
            painter->drawText(QRectF(x - w / 2, plot.bottom() + kLabelGap / 2, w + 1, fm.height()),
                              Qt::AlignHCenter | Qt::AlignTop, text);
        }
    }

    if (m_frameLine > 0) {
        painter->setPen(QPen(QColor(0, 0, 0), 0));
        painter->setBrush(Qt::NoBrush);
        // The frame is inset half a pixel, so its one-pixel line falls inside the item.
        painter->drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter->restore();
}

void TFPCoinChart::SetHint(const QString& hint) {
    m_hint = hint;
    // The tooltip shows the hint only while hints are on, whichever of the two setters runs last.
    setToolTip(m_showHint ? m_hint : QString());
}

void TFPCoinChart::SetShowHint(bool show) {
    m_showHint = show;
    setToolTip(m_showHint ? m_hint : QString());
}

// Each popup change fetches the chart again through the functor, so a missing chart is skipped.
// context ends the connections when it is destroyed.
void ConnectCoinChartViewPopups(QObject* context, std::function<TFPCoinChart*()> chart, QComboBox* gamesRange,
                                QComboBox* coinsRange, QComboBox* payoutRatioLine) {
    QObject::connect(gamesRange, &QComboBox::currentIndexChanged, context, [chart](int index) {
        if (TFPCoinChart* c = chart())
            c->SetViewGamesRange(CoinChartViewGamesRangeOfIndex(index));
    });
    QObject::connect(coinsRange, &QComboBox::currentIndexChanged, context, [chart](int index) {
        if (TFPCoinChart* c = chart())
            c->SetViewCoinsRange(index);
    });
    // The popup's first entry is "no line".
    QObject::connect(payoutRatioLine, &QComboBox::currentIndexChanged, context, [chart](int index) {
        if (TFPCoinChart* c = chart())
            c->ChangeMachinePayoutRatioIndex(index - 1);
    });
}
