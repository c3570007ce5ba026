#pragma once

#include <QGraphicsObject>
#include <QImage>

class QGraphicsPixmapItem;

// The alignment grid over the main window while the user lays items out: translucent lines every
// step pixels through the origin of the selected item's layer, and a small icon on that origin.
// It lies on the main window's top layer, behind the selection, and takes no mouse input.
class TFPLayoutPositionGrid : public QGraphicsObject {
    Q_OBJECT
public:
    explicit TFPLayoutPositionGrid(QGraphicsItem* layer);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The layer origin in layer-base coordinates: the icon goes there and the lines run through it.
    void SetGridLineShift(QPoint home);
    QPoint GridLineShift() const { return workGridLineShiftXY; }
    QPoint GridLineHomePos() const { return workGridLineHomePosXY; }
    void SetGridLineStepValue(int step);
    int GridLineStepValue() const { return workGridLineStepValue; }
    // Used at the next redraw.
    void SetGridLineColor(QRgb color) { workGridLineColor = color; }
    bool LayerHomePosIconVisible() const;
    void SetLayerHomePosIconVisible(bool visible);
    // Draws the grid anew over the whole layer (also whenever the layer changes size).
    void MakeGridLine();

    const QImage& GridImage() const { return m_grid; }
    QGraphicsPixmapItem* Image_LayoutHomePos = nullptr;

private:
    QPoint workGridLineHomePosXY;
    QPoint workGridLineShiftXY;
    int workGridLineStepValue = 10;
    QRgb workGridLineColor = 0x40FF0000;
    QImage m_grid;
};
