#pragma once

#include <QFont>
#include <QGraphicsObject>
#include <QImage>
#include <QRgb>
#include <QStaticText>

// One zone row of the bonus-hit zones: from the left the zone range, a bar graph of hits over
// stays, the hit and stay counts and the zone name, each part switchable. The focused row (the
// zone the current games lie in) is filled.
class TFPBonusHitZoneInfoDetail : public QGraphicsObject {
    Q_OBJECT
public:
    explicit TFPBonusHitZoneInfoDetail(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return QRectF(0, 0, m_width, m_height); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void InitZoneRange(int ZoneStart, int ZoneEnd, const QString& ZoneName);
    void MakeGraphData(int MaxCount, int StayCount, int HitCount);
    void RefreshGraph();
    void ItemFocused(bool NewValue);
    bool IsItemFocused() const { return workItemFocused; }

    void SetItemFocusedColor(QRgb NewValue);
    void SetGraphBaseColor(QRgb NewValue);
    void SetGraphColor1(QRgb NewValue);
    void SetGraphColor2(QRgb NewValue);
    void SetItemDetail_Height(int NewValue);
    void SetItemDetail_Width_ZoneGames(int NewValue);
    void SetItemDetail_Width_ZoneHitGraph(int NewValue);
    void SetItemDetail_Width_ZoneStayCount(int NewValue);
    void SetItemDetail_Width_ZoneName(int NewValue);
    void SetItemDetail_ShowFlag(bool ShowZoneGames, bool ShowZoneHitGraph, bool ShowZoneStayCount, bool ShowZoneName);
    // The row spans the scroll box's width.
    void SetRowWidth(qreal width);
    void SetLabelFont(const QFont& font);
    void SetLabelFontColor(QRgb color);

    qreal RowHeight() const { return m_height; }
    // What the row's parts show.
    QString ZoneGamesText() const { return m_rangeText; }
    QString HitStayCountText() const { return m_countText; }
    QString ZoneNameText() const { return m_nameText; }
    const QImage& HitGraphImage() const { return m_graph; }
    int MaxCount() const { return workMaxCount; }
    int StayCount() const { return workStayCount; }
    int HitCount() const { return workHitCount; }
    // Where the parts lie in the row; an empty rectangle for a hidden part.
    QRectF ZoneGamesRect() const;
    QRectF ZoneHitGraphRect() const;
    QRectF HitStayCountRect() const;
    QRectF ZoneNameRect() const;

private:
    void Relayout();
    void PrepareTexts();

    bool workItemFocused = false;
    QRgb workItemFocusedColor = 0xFFFFFFFF;
    int workHitGraphWidth = 70;
    int workMaxCount = 0;
    int workStayCount = 0;
    int workHitCount = 0;
    QRgb workGraphBaseColor = 0xFFD3D3D3;
    QRgb workGraphColor1 = 0xFFFF0000;
    QRgb workGraphColor2 = 0xFF0000FF;

    qreal m_width = 300;
    qreal m_height = 20;
    int m_rangeWidth = 64;
    int m_countWidth = 55;
    bool m_showRange = true;
    bool m_showGraph = true;
    bool m_showCount = true;
    bool m_showName = true;
    QRectF m_rangeRect, m_graphRect, m_countRect, m_nameRect;
    QFont m_font;
    QRgb m_fontColor = 0xFF000000;
    QString m_rangeText, m_countText, m_nameText;
    QStaticText m_range, m_count, m_name;
    QImage m_graph;
};
