/*
 * Draws one zone row from cached pieces: the focus fill, the graph image made by
 * DrawBonusHitZoneGraph, and three prepared static texts clipped to their part rectangles.
 * Relayout works out those rectangles from the widths, the height and the show flags.
 * MakeGraphData stores the counts, remakes the count text and rebuilds the graph image at the
 * graph width, with the row height less its margins. Setters that change the graph's size or
 * colours go through RefreshGraph, which rebuilds from the stored counts; setters that only move
 * parts just call Relayout.
 */
#include "mainwindow/ui/TFPBonusHitZoneInfoDetail.h"

#include "mainwindow/BonusHitZones.h"

#include <QPainter>

#include <algorithm>

namespace {

// Label_ZoneGames' left margin and Image_ZoneHitGraph's margins (left, top, right, bottom).
constexpr qreal kRangeLeft = 2;
constexpr qreal kGraphLeft = 2, kGraphTop = 4, kGraphRight = 2, kGraphBottom = 4;

// Lays the text out once for the font with no transform, so paint only draws it. It has to run
// again whenever the text or the font changes.
void Prepare(QStaticText& text, const QString& source, const QFont& font) {
    text.setTextFormat(Qt::PlainText);
    text.setText(source);
    text.prepare(QTransform(), font);
}

// The text centred in its part, or at its left when it is wider or `leading`.
void DrawIn(QPainter* painter, const QRectF& rect, const QStaticText& text, bool leading) {
    // A hidden part has an empty rectangle and draws nothing.
    if (rect.isEmpty())
        return;
    const QSizeF size = text.size();
    // A 40-wide text in a 64-wide part starts 12 in. A text wider than its part starts at the left
    // edge and is cut off by the clip. Text is always centred vertically.
    const qreal x = leading ? rect.left() : rect.left() + std::max<qreal>(0, (rect.width() - size.width()) / 2);
    painter->save();
    // Within the clip the scroll box sets, so that rows below it stay hidden.
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->drawStaticText(QPointF(x, rect.top() + (rect.height() - size.height()) / 2), text);
    painter->restore();
}

} // namespace

TFPBonusHitZoneInfoDetail::TFPBonusHitZoneInfoDetail(QGraphicsItem* parent) : QGraphicsObject(parent) {
    m_font = QFont(QStringLiteral("MS Gothic"));
    m_font.setStyleHint(QFont::TypeWriter);
    m_font.setPixelSize(12);
    // Relayout comes before MakeGraphData, so the rectangles exist when the empty graph is first
    // made with zero counts.
    Relayout();
    MakeGraphData(0, 0, 0);
}

void TFPBonusHitZoneInfoDetail::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // The row is filled only when it is focused and its colour is not fully transparent.
    if (workItemFocused && qAlpha(workItemFocusedColor) != 0)
        painter->fillRect(boundingRect(), QColor::fromRgba(workItemFocusedColor));
    // The image is scaled into the graph rectangle. A hidden graph has an empty rectangle and is
    // skipped.
    if (!m_graphRect.isEmpty() && !m_graph.isNull())
        painter->drawImage(m_graphRect, m_graph);
    painter->setFont(m_font);
    painter->setPen(QColor::fromRgba(m_fontColor));
    DrawIn(painter, m_rangeRect, m_range, false);
    DrawIn(painter, m_countRect, m_count, false);
    DrawIn(painter, m_nameRect, m_name, true);
}

void TFPBonusHitZoneInfoDetail::InitZoneRange(int ZoneStart, int ZoneEnd, const QString& ZoneName) {
    m_rangeText = BonusHitZoneRangeText(ZoneStart, ZoneEnd);
    m_nameText = ZoneName;
    Prepare(m_range, m_rangeText, m_font);
    Prepare(m_name, m_nameText, m_font);
    // A newly set zone starts with zero counts until the next recount.
    MakeGraphData(0, 0, 0);
}

void TFPBonusHitZoneInfoDetail::MakeGraphData(int MaxCount, int StayCount, int HitCount) {
    workMaxCount = MaxCount;
    workStayCount = StayCount;
    workHitCount = HitCount;
    m_countText = BonusHitZoneCountText(HitCount, StayCount);
    Prepare(m_count, m_countText, m_font);
    // The image height is the row height less the top and bottom margins of 4 each; for example,
    // 20 gives 12, matching m_graphRect. A row under 8 high gives 0.
    m_graph =
        DrawBonusHitZoneGraph(workHitGraphWidth, int(std::max<qreal>(m_height - kGraphTop - kGraphBottom, 0)),
                              workGraphBaseColor, workGraphColor1, workGraphColor2, MaxCount, StayCount, HitCount);
    update();
}

void TFPBonusHitZoneInfoDetail::RefreshGraph() { MakeGraphData(workMaxCount, workStayCount, workHitCount); }

void TFPBonusHitZoneInfoDetail::ItemFocused(bool NewValue) {
    workItemFocused = NewValue;
    update();
}

void TFPBonusHitZoneInfoDetail::SetItemFocusedColor(QRgb NewValue) {
    workItemFocusedColor = NewValue;
    // Applying the current focus state again repaints the row with the new colour.
    ItemFocused(workItemFocused);
}

void TFPBonusHitZoneInfoDetail::SetGraphBaseColor(QRgb NewValue) {
    workGraphBaseColor = NewValue;
    RefreshGraph();
}

void TFPBonusHitZoneInfoDetail::SetGraphColor1(QRgb NewValue) {
    workGraphColor1 = NewValue;
    RefreshGraph();
}

void TFPBonusHitZoneInfoDetail::SetGraphColor2(QRgb NewValue) {
    workGraphColor2 = NewValue;
    RefreshGraph();
}

void TFPBonusHitZoneInfoDetail::SetItemDetail_Height(int NewValue) {
    // boundingRect reads m_height, so the scene has to be told before it changes.
    prepareGeometryChange();
    m_height = std::max(NewValue, 0);
    Relayout();
    // The graph image's height follows the row height, so the image is rebuilt.
    RefreshGraph();
}

void TFPBonusHitZoneInfoDetail::SetItemDetail_Width_ZoneGames(int NewValue) {
    m_rangeWidth = std::max(NewValue, 0);
    // The graph image does not depend on this width, so only the parts move.
    Relayout();
}

void TFPBonusHitZoneInfoDetail::SetItemDetail_Width_ZoneHitGraph(int NewValue) {
    workHitGraphWidth = std::max(NewValue, 0);
    Relayout();
    // The graph image is as wide as this width, so it is rebuilt.
    RefreshGraph();
}

void TFPBonusHitZoneInfoDetail::SetItemDetail_Width_ZoneStayCount(int NewValue) {
    m_countWidth = std::max(NewValue, 0);
    Relayout();
}

// The name fills what the other parts leave of the row, whatever width it is given.
void TFPBonusHitZoneInfoDetail::SetItemDetail_Width_ZoneName(int) { Relayout(); }

void TFPBonusHitZoneInfoDetail::SetItemDetail_ShowFlag(bool ShowZoneGames, bool ShowZoneHitGraph,
                                                       bool ShowZoneStayCount, bool ShowZoneName) {
    m_showRange = ShowZoneGames;
    m_showGraph = ShowZoneHitGraph;
    m_showCount = ShowZoneStayCount;
    m_showName = ShowZoneName;
    Relayout();
}

void TFPBonusHitZoneInfoDetail::SetRowWidth(qreal width) {
    // An unchanged width skips the geometry change and the relayout. FrameResized sets every row's
    // width on each resize.
    if (width == m_width)
        return;
    prepareGeometryChange();
    m_width = width;
    Relayout();
}

void TFPBonusHitZoneInfoDetail::SetLabelFont(const QFont& font) {
    m_font = font;
    Prepare(m_range, m_rangeText, m_font);
    Prepare(m_count, m_countText, m_font);
    Prepare(m_name, m_nameText, m_font);
    update();
}

void TFPBonusHitZoneInfoDetail::SetLabelFontColor(QRgb color) {
    m_fontColor = color;
    update();
}

QRectF TFPBonusHitZoneInfoDetail::ZoneGamesRect() const { return m_rangeRect; }
QRectF TFPBonusHitZoneInfoDetail::ZoneHitGraphRect() const { return m_graphRect; }
QRectF TFPBonusHitZoneInfoDetail::HitStayCountRect() const { return m_countRect; }
QRectF TFPBonusHitZoneInfoDetail::ZoneNameRect() const { return m_nameRect; }

void TFPBonusHitZoneInfoDetail::Relayout() {
    // Range, graph and counts line up from the left in that order; the name takes the rest.
    qreal x = 0;
    m_rangeRect = m_graphRect = m_countRect = m_nameRect = QRectF();
    if (m_showRange) {
        // With the defaults (range 64, graph 70, counts 55, row 300 by 20), the range spans 2 to
        // 66 and the graph 68 to 138 (4 to 16 high). The counts span 140 to 195 and the name 195
        // to 300.
        m_rangeRect = QRectF(x + kRangeLeft, 0, m_rangeWidth, m_height);
        x = m_rangeRect.right();
    }
    if (m_showGraph) {
        m_graphRect = QRectF(x + kGraphLeft, kGraphTop, workHitGraphWidth,
                             std::max<qreal>(m_height - kGraphTop - kGraphBottom, 0));
        x = m_graphRect.right() + kGraphRight;
    }
    if (m_showCount) {
        m_countRect = QRectF(x, 0, m_countWidth, m_height);
        x = m_countRect.right();
    }
    if (m_showName)
        m_nameRect = QRectF(x, 0, std::max<qreal>(m_width - x, 0), m_height);
    update();
}
