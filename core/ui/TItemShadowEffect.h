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
// into a buffer it keeps and blurs only when the item's coverage has changed. Either way only what
// can show on the painter's device is drawn and blurred.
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
    // The item's pixels drawn into a buffer over `device` (its rectangle on the painter's device)
    // as far as they can show, the shadow made of them.
    void DrawBuffered(QPainter* painter, const QRect& device);
    // The device pixels the painter reaches, grown by `reach` each way.
    QRect ReachedDeviceRect(const QPainter* painter, int reach) const;
    void DrawCoverageShadow(QPainter* painter, const QPoint& at, const QImage& coverage);

    std::function<QPainterPath()> m_opaqueShape;
    QPoint m_offset{2, 2};
    int m_radius = 2;
    QRgb m_color = 0xFF000000;
    qreal m_opacity = 0.6;
    QPainterPath m_shape; // the shape m_shapeShadow was made from
    QRect m_shapePart;    // the part of the shape's shadow it holds
    QImage m_shapeShadow;
    QImage m_buffer;            // the item's pixels, reused from paint to paint
    QImage m_coverage;          // the coverage m_shadow was made from
    QImage m_shadow;
};
