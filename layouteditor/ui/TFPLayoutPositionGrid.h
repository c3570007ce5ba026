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
    // Draws the grid anew over the whole layer (also whenever the layer changes size). While the
    // grid is hidden the drawing waits until it is shown or its picture is asked for: drawing a
    // picture of the window's size is most of what creating the editor and loading a layout
    // would otherwise spend on a grid nobody sees.
    void MakeGridLine();

    const QImage& GridImage() const;
    QGraphicsPixmapItem* Image_LayoutHomePos = nullptr;

private:
    QPoint workGridLineHomePosXY;
    QPoint workGridLineShiftXY;
    int workGridLineStepValue = 10;
    QRgb workGridLineColor = 0x40FF0000;
    void DrawGridLines() const;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    mutable QImage m_grid;
    mutable bool m_gridStale = true;
};
