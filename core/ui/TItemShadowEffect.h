#pragma once

#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <functional>
#include <vector>

// The drop shadow of the display items and of the coin-difference chart (ShadowEffect1):
// distance 3 towards 45 degrees, softness 0.3, opacity 0.6, black. Qt's own drop shadow renders
// the item into a new pixmap and blurs it for every paint, a millisecond and more a panel. This
// one makes the shadow once for each change of the item and keeps only the parts of it that the
// item, drawn over it, leaves to be seen; the item itself is drawn straight onto the painter's
// device. Where the item tells the shape it covers fully (its opaque background), the shadow is
// made of that shape, band by band along its edges; otherwise the item is drawn into a buffer once
// and the shadow is made of its pixels. Qt tells the effect of every update() of the item and of
// the items inside it; SourceLookChanged tells it at once. Either way only what can show on the
// painter's device is made.
class TItemShadowEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    // `opaqueShape` gives the shape the item covers fully, in item coordinates, or an empty path
    // when its pixels must be looked at.
    explicit TItemShadowEffect(std::function<QPainterPath()> opaqueShape, QObject* parent = nullptr);
    ~TItemShadowEffect() override;

    QRectF boundingRectFor(const QRectF& rect) const override;

    QPoint ShadowOffset() const { return m_offset; }
    int BlurRadius() const { return m_radius; }

    // The item's look changed: its shadow is made anew at its next paint. Qt tells the effect of
    // an update() of the item once the scene has handled it; this is for a paint before then.
    void SourceLookChanged() { m_lookKnown = false; }
    // How often the shadow has been made (the item or its shape drawn for it, and blurred).
    int ShadowsMade() const { return m_shadowsMade; }

protected:
    void draw(QPainter* painter) override;
    void sourceChanged(ChangeFlags flags) override;

private:
    // A part of the shadow that shows, where it lies from the shadow's own corner.
    struct TPiece {
        QPoint at;
        QImage pixels;
    };
    enum class TMadeOf { Nothing, Shape, Pixels };

    void DrawShapeShadow(QPainter* painter, const QPainterPath& shape);
    // The shadow made of the item's pixels over `device` (its rectangle on the painter's device,
    // the shadow's reach included) as far as they can show.
    void DrawBuffered(QPainter* painter, const QRect& device);
    // The device pixels the painter reaches, grown by `reach` each way.
    QRect ReachedDeviceRect(const QPainter* painter, int reach) const;
    // The pieces, the shadow's corner at `corner` on the device.
    void DrawPieces(QPainter* painter, const QPoint& corner) const;

    std::function<QPainterPath()> m_opaqueShape;
    QPoint m_offset{2, 2};
    int m_radius = 2;
    QRgb m_color = 0xFF000000;
    qreal m_opacity = 0.6;

    TMadeOf m_madeOf = TMadeOf::Nothing;
    std::vector<TPiece> m_pieces;
    int m_shadowsMade = 0;
    // What the pieces were made for: the part of the shadow that can show and the part the item
    // hides (in the shadow's pixels), the item drawn over it hiding it or not.
    QRect m_shown;
    QRect m_hidden;
    bool m_hides = false;
    // Made of a shape: the shape, and a rectangle it covers fully.
    QPainterPath m_shape;
    QPainterPath m_insideOf;
    QRectF m_inside;
    // Made of the item's pixels: whether they are still the item's, and how it was drawn (its
    // transformation to the device less whole pixels, the painter's hints).
    bool m_lookKnown = false;
    QTransform m_within;
    QPainter::RenderHints m_hints;
};
