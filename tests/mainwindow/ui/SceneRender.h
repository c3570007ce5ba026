#pragma once

#include "core/ui/TFrameDrawQueue.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

// The scene drawn 1:1 into an image over `area` (scene coordinates), on white, as the next frame
// shows it: what waits for the frame is drawn first.
inline QImage RenderScene(QGraphicsScene& scene, const QRectF& area) {
    TFrameDrawQueue::DrawAll();
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    return image;
}
