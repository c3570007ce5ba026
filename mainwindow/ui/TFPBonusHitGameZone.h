#pragma once

#include "mainwindow/BonusHitZones.h"
#include "mainwindow/ui/TDisplayItem.h"

#include <QFont>

#include <array>

class QGraphicsRectItem;
class TFPBonusHitZoneInfoDetail;

// The bonus-hit zones: one row per game-count zone of the model with its hits and stays and a
// bar graph of both, in a box that scrolls so that the zone of the current games is on top and
// filled. The counts are rebuilt over the bonus log at the first game after each bonus, at a
// reset and after a play is loaded; in between a game only moves the focus.
class TFPBonusHitGameZone : public TDisplayItem {
    Q_OBJECT
public:
    explicit TFPBonusHitGameZone(QGraphicsItem* parent = nullptr);
    ~TFPBonusHitGameZone() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QPainterPath OpaqueCoverage() const override { return OpaqueBackgroundCoverage(m_backColor); }
    void FrameResized() override;

    const TBonusHitZoneTable& Zones() const { return m_zones; }
    TFPBonusHitZoneInfoDetail* ZoneInfoDetail(int row) const { return m_rows[size_t(row)]; }
    // The scroll box's vertical position (the focused row's top is scrolled to it).
    qreal ScrollPosition() const;

    // The zones of the model in use; the counts stay until the next recount.
    void CreateBonusHitZoneDataFromDataCapture(const TXMLMachineConfigSetting& config);
    // Moves the focus to the zone of the current games, recounting when they start again from 1.
    void BonusHitZoneNowGames(int NowGames);
    // Zeroes the counts and recounts over the bonus log with zone 0 focused: after a data reset
    // and after a play has been loaded (followed there by BonusHitZoneNowGames).
    void BonusHitDataReset();
    void BonusHitZoneCalcRatio();

    void SetGraphBaseColorToDetail(QRgb NewValue);
    void SetGraphColor1ToDetail(QRgb NewValue);
    void SetGraphColor2ToDetail(QRgb NewValue);
    void SetItemFocusedColor(QRgb NewValue);
    void RefreshGraph();
    void SetItemAreaWidth_ZoneGames(int NewValue);
    void SetItemAreaWidth_ZoneHitGraph(int NewValue);
    void SetItemAreaWidth_ZoneStayCount(int NewValue);
    void SetItemAreaWidth_ZoneName(int NewValue);
    void SetItemHeight(int NewValue);
    void SetItemShowDetail(bool ShowZoneGames, bool ShowZoneHitGraph, bool ShowZoneStayCount, bool ShowZoneName);

    QFont ItemFont() const { return m_font; }
    void SetItemFont(const QFont& font);
    QRgb ItemFontColor() const { return m_fontColor; }
    void SetItemFontColor(QRgb color);
    QRgb FrameBackColor() const { return m_backColor; }
    void SetFrameBackColor(QRgb color);
    // The frame line of the base rectangle (the layout editor sets 1 or 0).
    int FrameStrokeThickness() const { return m_stroke; }
    void SetFrameStrokeThickness(int thickness);

private:
    void LayOutRows();
    void PlaceRows();
    void ScrollTo(qreal position);
    void ApplyRecount();

    TBonusHitZoneTable m_zones;
    std::array<TFPBonusHitZoneInfoDetail*, BonusHitZoneRowCount> m_rows{};
    // VertScrollBox_HitZoneItem: clips the rows; they move up as it scrolls.
    QGraphicsRectItem* m_scrollBox = nullptr;
    qreal m_scroll = 0;
    QFont m_font;
    QRgb m_fontColor = 0xFF000000;
    QRgb m_backColor = 0xFFFFFFFF;
    int m_stroke = 0;
};
