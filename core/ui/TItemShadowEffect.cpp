#include "core/ui/TItemShadowEffect.h"

#include "core/ui/DropShadowImage.h"

#include <QPainter>

TItemShadowEffect::TItemShadowEffect(std::function<QPainterPath()> opaqueShape, QObject* parent)
    : QGraphicsEffect(parent), m_opaqueShape(std::move(opaqueShape)) {}

QRectF TItemShadowEffect::boundingRectFor(const QRectF& rect) const {
    const qreal spread = m_radius * 2;
    return rect.united(rect.translated(m_offset).adjusted(-spread, -spread, spread, spread));
}

void TItemShadowEffect::draw(QPainter* painter) {
    if (painter->worldTransform().type() > QTransform::TxTranslate) {
        DrawTransformed(painter);
        return;
    }
    const QPainterPath shape = m_opaqueShape ? m_opaqueShape() : QPainterPath();
    if (!shape.isEmpty())
        DrawShapeShadow(painter, shape);
    else
        DrawBuffered(painter);
}

void TItemShadowEffect::DrawShapeShadow(QPainter* painter, const QPainterPath& shape) {
    if (m_shapeShadow.isNull() || shape != m_shape) {
        m_shape = shape;
        const int pad = 2 * m_radius + 1;
        const QRect area = shape.boundingRect().toAlignedRect().adjusted(-pad, -pad, pad, pad);
        QImage coverage(area.size(), QImage::Format_ARGB32_Premultiplied);
        coverage.fill(Qt::transparent);
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-area.topLeft());
        p.fillPath(shape, Qt::black);
        p.end();
        m_shapeShadow = DropShadowImage(CoverageOf(coverage), m_radius, m_color, m_opacity);
        m_shapeShadowOrigin = area.topLeft();
    }
    const QTransform world = painter->worldTransform();
    const QPointF at = world.map(QPointF(m_shapeShadowOrigin + m_offset));
    painter->setWorldTransform(QTransform());
    painter->drawImage(QPoint(qRound(at.x()), qRound(at.y())), m_shapeShadow);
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

void TItemShadowEffect::DrawBuffered(QPainter* painter) {
    const QTransform world = painter->worldTransform();
    const QRect device = world.mapRect(boundingRectFor(sourceBoundingRect(Qt::LogicalCoordinates))).toAlignedRect();
    if (device.isEmpty())
        return;
    if (m_buffer.size() != device.size())
        m_buffer = QImage(device.size(), QImage::Format_ARGB32_Premultiplied);
    m_buffer.fill(Qt::transparent);
    {
        QPainter buffer(&m_buffer);
        buffer.setRenderHints(painter->renderHints());
        buffer.setWorldTransform(world * QTransform::fromTranslate(-device.left(), -device.top()));
        drawSource(&buffer);
    }
    painter->setWorldTransform(QTransform());
    DrawCoverageShadow(painter, device.topLeft(), CoverageOf(m_buffer));
    painter->drawImage(device.topLeft(), m_buffer);
    painter->setWorldTransform(world);
}

void TItemShadowEffect::DrawTransformed(QPainter* painter) {
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pixmap.isNull())
        return;
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    DrawCoverageShadow(painter, offset, CoverageOf(pixmap.toImage()));
    painter->drawPixmap(offset, pixmap);
    painter->setWorldTransform(world);
}
