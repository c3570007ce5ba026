#pragma once

#include "mainwindow/FrameBoxLine.h"
#include "mainwindow/ui/TDisplayItem.h"

#include <QRgb>

class TFrameBoxItem;

// The movable panel under the items of a counter layer: a filled rectangle with a frame line
// whose corners are square, round or bevelled and which lies inside or around the panel.
class TFPLayerBasePanel : public TDisplayItem {
    Q_OBJECT
public:
    explicit TFPLayerBasePanel(QGraphicsItem* parent = nullptr);
    ~TFPLayerBasePanel() override;

    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    // The panel's visible rectangle; its fill is the panel colour, which the layout editor sets
    // on it directly (SetFillColor).
    TFrameBoxItem* Rectangle_LayerBasePanel = nullptr;

    int FrameBoxLineThickness() const { return workFrameBoxLineThickness; }
    void SetFrameBoxLineThickness(int thickness);
    QRgb FrameBoxLineColor() const;
    void SetFrameBoxLineColor(QRgb color);
    TFrameBoxLineCornerType FrameBoxLineCornerType() const { return workFrameBoxLineCornerType; }
    void SetFrameBoxLineCornerType(TFrameBoxLineCornerType type);
    int FrameBoxLineCornerRadius() const { return workFrameBoxLineCornerRadius; }
    void SetFrameBoxLineCornerRadius(int radius);
    void SetFrameWidth(qreal NewValue);
    void SetFrameHeight(qreal NewValue);
    void FrameResized() override;
    QPainterPath OpaqueCoverage() const override;

private:
    void ApplyFrameBox();

    int workFrameBoxLineThickness = 0;
    TFrameBoxLineCornerType workFrameBoxLineCornerType = fblctInnerFrameRightAngle;
    int workFrameBoxLineCornerRadius = 0;
};
