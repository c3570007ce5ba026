#pragma once

#include "mainwindow/FrameBoxLine.h"

#include <QGraphicsItem>
#include <QRgb>

// A rectangle with a frame line along the inside of its outline and a fill within the line:
// the frame lines of the display items, and the layer base panel's whole surface. A line of
// thickness 0 draws nothing, as does a transparent colour.
class TFrameBoxItem : public QGraphicsItem {
public:
    explicit TFrameBoxItem(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return m_rect; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void SetGeometry(const QRectF& rect, TFrameCornerShape shape, qreal radius, qreal thickness);
    // A right-angled line `thickness` wide around an item of `size` (the frame line of the
    // counters and captions, which lies outside their area).
    void SetLineAround(const QSizeF& size, int thickness);
    QRectF Rect() const { return m_rect; }
    TFrameCornerShape CornerShape() const { return m_shape; }
    qreal Radius() const { return m_radius; }
    qreal Thickness() const { return m_thickness; }

    QRgb LineColor() const { return m_lineColor; }
    void SetLineColor(QRgb color);
    QRgb FillColor() const { return m_fillColor; }
    void SetFillColor(QRgb color);

    const TFrameBoxPaths& Paths() const { return m_paths; }

private:
    QRectF m_rect;
    TFrameCornerShape m_shape = TFrameCornerShape::RightAngle;
    qreal m_radius = 0;
    qreal m_thickness = 0;
    QRgb m_lineColor = 0xFF000000;
    QRgb m_fillColor = 0;
    TFrameBoxPaths m_paths;
};
