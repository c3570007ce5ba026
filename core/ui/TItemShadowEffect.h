#pragma once

#include <QGraphicsEffect>
#include <QImage>
#include <QPainterPath>

#include <functional>

// The drop shadow of the display items and of the coin-difference chart (ShadowEffect1):
// distance 3 towards 45 degrees, softness 0.3, opacity 0.6, black. Qt's own drop shadow renders
// the item into a new pixmap and blurs it for every paint, a millisecond and more a panel. This
// one asks the item for the shape it covers fully (its opaque background, when it has one): the
// shadow of that shape is blurred once and the item paints as usual. Otherwise it draws the item
// into a buffer it keeps and blurs only when the item's coverage has changed.
class TItemShadowEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    // `opaqueShape` gives the shape the item covers fully, in item coordinates, or an empty path
    // when its pixels must be looked at.
    explicit TItemShadowEffect(std::function<QPainterPath()> opaqueShape, QObject* parent = nullptr);

    QRectF boundingRectFor(const QRectF& rect) const override;

    QPoint ShadowOffset() const { return m_offset; }
    int BlurRadius() const { return m_radius; }

protected:
    void draw(QPainter* painter) override;

private:
    void DrawShapeShadow(QPainter* painter, const QPainterPath& shape);
    void DrawBuffered(QPainter* painter);
    // Rotated or scaled items take the plain way: their pixels through a pixmap of Qt's.
    void DrawTransformed(QPainter* painter);
    void DrawCoverageShadow(QPainter* painter, const QPoint& at, const QImage& coverage);

    std::function<QPainterPath()> m_opaqueShape;
    QPoint m_offset{2, 2};
    int m_radius = 2;
    QRgb m_color = 0xFF000000;
    qreal m_opacity = 0.6;
    QPainterPath m_shape; // the shape m_shapeShadow was made from
    QImage m_shapeShadow;
    QPoint m_shapeShadowOrigin; // its top-left corner in item coordinates
    QImage m_buffer;            // the item's pixels, reused from paint to paint
    QImage m_coverage;          // the coverage m_shadow was made from
    QImage m_shadow;
};
