/*
 * Draws a picture over an optional checkerboard in a widget held at a fixed size. Each setter
 * stores its value and calls update(), so the next paintEvent draws the new state.
 */
#include "core/ui/TTaggedImage.h"

#include "core/ui/TColorSwatch.h"

#include <QPainter>

TTaggedImage::TTaggedImage(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_hint);
}

void TTaggedImage::SetImage(const QImage& image) {
    m_image = image;
    update();
}

void TTaggedImage::SetBackVisible(bool visible) {
    m_backVisible = visible;
    update();
}

void TTaggedImage::SetImageVisible(bool visible) {
    m_imageVisible = visible;
    update();
}

void TTaggedImage::SetStretch(bool stretch) {
    m_stretch = stretch;
    update();
}

void TTaggedImage::SetSizeHint(const QSize& size) {
    m_hint = size;
    // Fixed policy plus fixed size keep the widget exactly at the hint; updateGeometry tells the
    // layout to take the new size.
    setFixedSize(size);
    updateGeometry();
}

void TTaggedImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_backVisible)
        PaintTransparencyChecker(p, rect());
    if (!m_imageVisible || m_image.isNull() || m_image.height() < 1)
        return;
    QRect target;
    if (m_stretch) {
        target = rect();
    } else {
        // As high as the widget, as wide as that makes the picture, but never wider than the
        // widget: a long strip is fitted into the width instead.
        const double byHeight = double(height()) / m_image.height();
        const double byWidth = double(width()) / m_image.width();
        // Worked example: widget 150×22, picture 300×20. byHeight is 1.1 and byWidth is 0.5, so
        // scale is 0.5 and the picture is drawn 150×10 at y 6.
        const double scale = std::min(byHeight, byWidth);
        // The max(1, …) keeps a very thin picture at least one pixel wide and high.
        const int w = std::max(1, int(m_image.width() * scale));
        const int h = std::max(1, int(m_image.height() * scale));
        target = QRect(0, (height() - h) / 2, w, h);
    }
    // Nearest-pixel scaling keeps each source pixel a solid block instead of blending it with its
    // neighbours.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(target, m_image);
}
