#include "core/ui/TItemShadowEffect.h"

#include "core/ui/DropShadowImage.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

TItemShadowEffect::TItemShadowEffect(std::function<QPainterPath()> opaqueShape, QObject* parent)
    : QGraphicsEffect(parent), m_opaqueShape(std::move(opaqueShape)) {}

QRectF TItemShadowEffect::boundingRectFor(const QRectF& rect) const {
    const qreal spread = m_radius * 2;
    return rect.united(rect.translated(m_offset).adjusted(-spread, -spread, spread, spread));
}

void TItemShadowEffect::draw(QPainter* painter) {
    if (painter->worldTransform().type() > QTransform::TxTranslate) {
        // As Qt pads a turned item: its rectangle on the device, grown by the shadow's reach.
        DrawBuffered(painter, boundingRectFor(sourceBoundingRect(Qt::DeviceCoordinates)).toAlignedRect());
        return;
    }
    const QPainterPath shape = m_opaqueShape ? m_opaqueShape() : QPainterPath();
    if (!shape.isEmpty())
        DrawShapeShadow(painter, shape);
    else
        DrawBuffered(painter,
                     painter->worldTransform()
                         .mapRect(boundingRectFor(sourceBoundingRect(Qt::LogicalCoordinates)))
                         .toAlignedRect());
}

QRect TItemShadowEffect::ReachedDeviceRect(const QPainter* painter, int reach) const {
    QRect reached(0, 0, painter->device()->width(), painter->device()->height());
    if (painter->hasClipping())
        reached &= painter->worldTransform().mapRect(painter->clipBoundingRect()).toAlignedRect();
    return reached.adjusted(-reach, -reach, reach, reach);
}

void TItemShadowEffect::DrawShapeShadow(QPainter* painter, const QPainterPath& shape) {
    const int pad = 2 * m_radius + 1;
    const QRect area = shape.boundingRect().toAlignedRect().adjusted(-pad, -pad, pad, pad);
    const QTransform world = painter->worldTransform();
    const QPointF at = world.map(QPointF(area.topLeft() + m_offset));
    const QPoint atPixel(qRound(at.x()), qRound(at.y()));
    // Only the part of the shadow that can show is made (a shadow out of sight not at all), with
    // the blur's reach around it, beyond which the blur of the part differs from the whole's.
    const QRect shown = QRect(atPixel, area.size()) & ReachedDeviceRect(painter, 0);
    if (shown.isEmpty()) {
        drawSource(painter);
        return;
    }
    const QRect part =
        (QRect(atPixel, area.size()) & shown.adjusted(-pad, -pad, pad, pad)).translated(-atPixel);
    if (m_shapeShadow.isNull() || shape != m_shape || part != m_shapePart) {
        m_shape = shape;
        m_shapePart = part;
        QImage coverage(part.size(), QImage::Format_ARGB32_Premultiplied);
        coverage.fill(Qt::transparent);
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-area.topLeft() - part.topLeft());
        p.fillPath(shape, Qt::black);
        p.end();
        m_shapeShadow = DropShadowImage(CoverageOf(coverage), m_radius, m_color, m_opacity);
    }
    painter->setWorldTransform(QTransform());
    painter->drawImage(atPixel + part.topLeft(), m_shapeShadow);
    painter->setWorldTransform(world);
    drawSource(painter);
}

void TItemShadowEffect::DrawCoverageShadow(QPainter* painter, const QPoint& at, const QImage& coverage) {
    if (m_shadow.isNull() || coverage != m_coverage) {
        m_coverage = coverage;
        m_shadow = DropShadowImage(coverage, m_radius, m_color, m_opacity);
    }
    painter->drawImage(at + m_offset, m_shadow);
}

void TItemShadowEffect::DrawBuffered(QPainter* painter, const QRect& device) {
    // Only what can show is drawn: an item far out of sight (a panel of a layout placed beyond the
    // window's edge, turned) costs nothing, and neither do the items inside it.
    // Pixels this far outside still cast their shadow in.
    const int reach = std::max(std::abs(m_offset.x()), std::abs(m_offset.y())) + 2 * m_radius + 1;
    const QRect area = device & ReachedDeviceRect(painter, reach);
    if (area.isEmpty())
        return;
    if (m_buffer.size() != area.size())
        m_buffer = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    m_buffer.fill(Qt::transparent);
    const QTransform world = painter->worldTransform();
    {
        QPainter buffer(&m_buffer);
        buffer.setRenderHints(painter->renderHints());
        buffer.setWorldTransform(world * QTransform::fromTranslate(-area.left(), -area.top()));
        drawSource(&buffer);
    }
    painter->setWorldTransform(QTransform());
    DrawCoverageShadow(painter, area.topLeft(), CoverageOf(m_buffer));
    painter->drawImage(area.topLeft(), m_buffer);
    painter->setWorldTransform(world);
}
