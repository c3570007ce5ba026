/*
 * Shows the bonus-hit zones as a stack of rows inside a clipping scroll box, over the item's own
 * fill and frame stroke. The zone table holds the zones and their counts. LayOutRows shows one row
 * per zone in use. PlaceRows stacks the shown rows and offsets them by the scroll position.
 * ScrollTo clamps that position to the content height before placing. Game counts and recounts go
 * through the table, and ApplyRecount hands its counts to every row. Style setters pass their
 * value to every row and mostly ask for the shadow anew.
 */
#include "mainwindow/ui/TFPBonusHitGameZone.h"

#include "core/CaptureState.h"
#include "mainwindow/DisplayItemLook.h"
#include "mainwindow/ui/ILayoutItemPages.h"
#include "mainwindow/ui/TFPBonusHitZoneInfoDetail.h"

#include <QGraphicsRectItem>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {
// VertScrollBox_HitZoneItem's margin on every side.
constexpr qreal kScrollMargin = 2;
} // namespace

TFPBonusHitGameZone::TFPBonusHitGameZone(QGraphicsItem* parent) : TDisplayItem(QSizeF(353, 225), parent) {
    setToolTip(QStringLiteral("ゾーン情報"));
    // A fixed-pitch 12-pixel font to start with; SetItemFont replaces it.
    m_font = QFont(QStringLiteral("MS Gothic"));
    m_font.setStyleHint(QFont::TypeWriter);
    m_font.setPixelSize(12);
    // The box draws nothing and only clips. It accepts no mouse buttons, so presses pass on to the
    // items below it, this item among them.
    m_scrollBox = new QGraphicsRectItem(this);
    m_scrollBox->setPen(Qt::NoPen);
    m_scrollBox->setBrush(Qt::NoBrush);
    m_scrollBox->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    m_scrollBox->setAcceptedMouseButtons(Qt::NoButton);
    for (int i = 0; i < BonusHitZoneRowCount; ++i) {
        auto* row = new TFPBonusHitZoneInfoDetail(m_scrollBox);
        row->setObjectName(QStringLiteral("FPBonusHitZoneInfoDetail%1").arg(i));
        // Rows refuse presses too, so a press anywhere in the zone list reaches this item's own
        // mouse handling.
        row->setAcceptedMouseButtons(Qt::NoButton);
        m_rows[size_t(i)] = row;
    }
    // FrameResized has to run first, so that the rows already have the box's width when
    // BonusHitDataReset lays them out.
    FrameResized();
    BonusHitDataReset();
}

TFPBonusHitGameZone::~TFPBonusHitGameZone() = default;

void TFPBonusHitGameZone::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (qAlpha(m_backColor) != 0)
        painter->fillRect(boundingRect(), QColor::fromRgba(m_backColor));
    if (m_stroke > 0) {
        painter->setPen(QPen(Qt::black, m_stroke));
        painter->setBrush(Qt::NoBrush);
        // The stroke is centred on a rectangle inset by half its width. A line of 3 is centred 1.5
        // in, so it covers 0 to 3 inside the edge and nothing falls outside the bounding
        // rectangle.
        const qreal half = m_stroke / 2.0;
        painter->drawRect(boundingRect().adjusted(half, half, -half, -half));
    }
}

void TFPBonusHitGameZone::FrameResized() {
    // The box sits 2 units inside each edge; for example, the default 353 by 225 item gives a 349
    // by 221 box at (2, 2). An item under 4 wide or high gives an empty box rather than a negative
    // one.
    const QRectF box = boundingRect().adjusted(kScrollMargin, kScrollMargin, -kScrollMargin, -kScrollMargin);
    m_scrollBox->setRect(0, 0, std::max<qreal>(box.width(), 0), std::max<qreal>(box.height(), 0));
    m_scrollBox->setPos(box.topLeft());
    for (TFPBonusHitZoneInfoDetail* row : m_rows)
        row->SetRowWidth(m_scrollBox->rect().width());
    // A taller box may allow less scrolling, so the current position is clamped again.
    ScrollTo(m_scroll);
}

qreal TFPBonusHitGameZone::ScrollPosition() const { return m_scroll; }

void TFPBonusHitGameZone::LayOutRows() {
    for (int i = 0; i < BonusHitZoneRowCount; ++i) {
        TFPBonusHitZoneInfoDetail* row = m_rows[size_t(i)];
        const TBonusHitZone& zone = m_zones.BonusHitZone[size_t(i)];
        // Each row is hidden first and shown again only for a zone in use, so rows of zones that a
        // new model drops disappear.
        row->setVisible(false);
        if (m_zones.ZoneInUse(i)) {
            row->InitZoneRange(zone.ZoneStart, zone.ZoneEnd, zone.ZoneName);
            row->setVisible(true);
        }
    }
    PlaceRows();
}

void TFPBonusHitGameZone::PlaceRows() {
    // Shown rows stack from the top of the box in zone order.
    qreal y = 0;
    for (TFPBonusHitZoneInfoDetail* row : m_rows) {
        if (!row->isVisible())
            continue;
        // y is the row's place in the content, and subtracting the scroll moves rows above the
        // box's top out of its clip. For example, with rows 20 high scrolled by 40, the third
        // shown row sits at 0.
        row->setPos(0, y - m_scroll);
        y += row->RowHeight();
    }
}

void TFPBonusHitGameZone::ScrollTo(qreal position) {
    // The box scrolls no further than its last row allows, as a scroll box does.
    qreal content = 0;
    for (const TFPBonusHitZoneInfoDetail* row : m_rows)
        if (row->isVisible())
            content += row->RowHeight();
    // The upper bound is the content height less the box height, never below 0. Five rows of 20 in
    // a box 60 high scroll at most 40, and content shorter than the box pins the scroll at 0.
    m_scroll = std::clamp(position, 0.0, std::max(content - m_scrollBox->rect().height(), 0.0));
    PlaceRows();
}

void TFPBonusHitGameZone::CreateBonusHitZoneDataFromDataCapture(const TXMLMachineConfigSetting& config) {
    m_zones.TakeZonesFromModel(config);
    LayOutRows();
    // LayOutRows may have changed which rows show, so the old position is clamped again for the
    // new content.
    ScrollTo(m_scroll);
}

void TFPBonusHitGameZone::ApplyRecount() {
    for (int i = 0; i < BonusHitZoneRowCount; ++i) {
        const TBonusHitZone& zone = m_zones.BonusHitZone[size_t(i)];
        // Every row is scaled by the table's largest count, so the bars of all zones compare. Rows
        // of unused zones are hidden but updated as well.
        m_rows[size_t(i)]->MakeGraphData(m_zones.MaxCount(), zone.ZoneStayCount, zone.ZoneHitCount);
    }
}

void TFPBonusHitGameZone::BonusHitZoneCalcRatio() {
    // The log count passed on is kept between 0 and kBonusLogSlots; for example, -1 passes 0.
    m_zones.Recount(BonusLogData, std::clamp(BonusLogDataCount, 0, kBonusLogSlots));
    ApplyRecount();
}

void TFPBonusHitGameZone::BonusHitZoneNowGames(int NowGames) {
    const TBonusHitZoneTable::TNowGamesStep step =
        m_zones.NowGames(NowGames, BonusLogData, std::clamp(BonusLogDataCount, 0, kBonusLogSlots));
    if (step.Recounted)
        ApplyRecount();
    // With no focus to move to, the focus and the scroll stay as they are.
    if (step.Focus < 0)
        return;
    for (int i = 0; i < BonusHitZoneRowCount; ++i)
        m_rows[size_t(i)]->ItemFocused(i == step.Focus);
    // Scrolls the focused zone's top to the box's top, taking each row to be as high as row 0.
    // ScrollTo clamps the position, so a zone near the end lands below the top.
    ScrollTo(step.Focus * m_rows[0]->RowHeight());
}

void TFPBonusHitGameZone::BonusHitDataReset() {
    m_zones.ClearCounts();
    LayOutRows();
    // The table's step for games -1 decides whether it recounts and which row is focused.
    BonusHitZoneNowGames(-1);
    ShadowRefresh();
}

void TFPBonusHitGameZone::SetGraphBaseColorToDetail(QRgb NewValue) {
    for (TFPBonusHitZoneInfoDetail* row : m_rows)
        row->SetGraphBaseColor(NewValue);
    ShadowRefresh();
}

void TFPBonusHitGameZone::SetGraphColor1ToDetail(QRgb NewValue) {
    for (TFPBonusHitZoneInfoDetail* row : m_rows)
        row->SetGraphColor1(NewValue);
    ShadowRefresh();
}

void TFPBonusHitGameZone::SetGraphColor2ToDetail(QRgb NewValue) {
    for (TFPBonusHitZoneInfoDetail* row : m_rows)
        row->SetGraphColor2(NewValue);
    ShadowRefresh();
}

void TFPBonusHitGameZone::SetItemFocusedColor(QRgb NewValue) {
    for (TFPBonusHitZoneInfoDetail* row : m_rows)
        row->SetItemFocusedColor(NewValue);
    ShadowRefresh();
}

void TFPBonusHitGameZone::RefreshGraph() {
    for (TFPBonusHitZoneInfoDetail* row : m_rows)
        row->RefreshGraph();
    ShadowRefresh();
}

void TFPBonusHitGameZone::SetItemAreaWidth_ZoneGames(int NewValue) {
    for (TFPBonusHitZoneInfoDetail* row : m_rows)
        row->SetItemDetail_Width_ZoneGames(NewValue);
}

void TFPBonusHitGameZone::SetItemAreaWidth_ZoneHitGraph(int NewValue) {
    for (TFPBonusHitZoneInfoDetail* row : m_rows)
        row->SetItemDetail_Width_ZoneHitGraph(NewValue);
    ShadowRefresh();
}

void TFPBonusHitGameZone::SetItemAreaWidth_ZoneStayCount(int NewValue) {
    for (TFPBonusHitZoneInfoDetail* row : m_rows)
        row->SetItemDetail_Width_ZoneStayCount(NewValue);
    ShadowRefresh();
}

void TFPBonusHitGameZone::SetItemAreaWidth_ZoneName(int NewValue) {
    for (TFPBonusHitZoneInfoDetail* row : m_rows)
        row->SetItemDetail_Width_ZoneName(NewValue);
    ShadowRefresh();
}

void TFPBonusHitGameZone::SetItemHeight(int NewValue) {
    for (TFPBonusHitZoneInfoDetail* row : m_rows)
        row->SetItemDetail_Height(NewValue);
    // The focused row stays on top at its new height.
    const int focused = m_zones.workLastZoneIdx;
    // Zone 0 or a negative index scrolls to the top. For example, zone 3 at a new height of 24
    // scrolls to 72.
    ScrollTo(focused > 0 ? focused * m_rows[0]->RowHeight() : 0);
    ShadowRefresh();
}

void TFPBonusHitGameZone::SetItemShowDetail(bool ShowZoneGames, bool ShowZoneHitGraph, bool ShowZoneStayCount,
                                            bool ShowZoneName) {
    for (TFPBonusHitZoneInfoDetail* row : m_rows)
        row->SetItemDetail_ShowFlag(ShowZoneGames, ShowZoneHitGraph, ShowZoneStayCount, ShowZoneName);
    ShadowRefresh();
}

void TFPBonusHitGameZone::SetItemFont(const QFont& font) {
    m_font = font;
    // Rows get the drawing font made from the chosen font, while m_font and the bound page keep
    // the font as it was given.
    const QFont drawing = DrawingFont(font);
    for (TFPBonusHitZoneInfoDetail* row : m_rows)
        row->SetLabelFont(drawing);
    // Only a bound page of the bonus-hit-zone kind is told of the font; another page, or none, is
    // skipped.
    if (auto* page = dynamic_cast<IBonusHitZoneSettingPage*>(SynchronizeLayoutSettingFrame))
        page->ShowBonusHitZoneFont(font);
}

void TFPBonusHitGameZone::SetItemFontColor(QRgb color) {
    m_fontColor = color;
    for (TFPBonusHitZoneInfoDetail* row : m_rows)
        row->SetLabelFontColor(color);
}

void TFPBonusHitGameZone::SetFrameBackColor(QRgb color) {
    m_backColor = color;
    update();
    ShadowRefresh();
}

void TFPBonusHitGameZone::SetFrameStrokeThickness(int thickness) {
    // A negative thickness is stored as 0, so paint draws no frame. OpaqueCoverage reads only the
    // back colour, so the shadow is left as it is.
    m_stroke = std::max(thickness, 0);
    update();
}
