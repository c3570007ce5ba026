/*
 * Draws a saturation/brightness field, a hue bar and an alpha bar, and turns left-button presses
 * and drags into a colour. The press decides which part the drag belongs to, and each later move
 * with the button held goes to pick for that part until release, even outside it. setColor stores
 * the colour exactly. It derives hue, saturation and brightness only for the markers and the
 * field's base hue.
 */
#include "core/ui/TColorPanel.h"

#include "core/ui/TColorSwatch.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Thickness of each bar and of the gap to the field, in pixels; for the 146 × 146 size hint the
// field is 128 × 128.
constexpr int kBar = 14;
constexpr int kGap = 4;
} // namespace

TColorPanel::TColorPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ColorPanel"));
    setColor(0xFF000000u);
}

// The hue bar has the field's height and the alpha bar the field's width, so the bottom-right kBar
// × kBar corner belongs to no part.
QRect TColorPanel::fieldRect() const { return QRect(0, 0, width() - kBar - kGap, height() - kBar - kGap); }
QRect TColorPanel::hueRect() const { return QRect(width() - kBar, 0, kBar, fieldRect().height()); }
QRect TColorPanel::alphaRect() const { return QRect(0, height() - kBar, fieldRect().width(), kBar); }

void TColorPanel::setColor(TAlphaColor color) {
    m_color = color;
    const QColor c = QColor::fromRgba(color);
    float h = 0, s = 0, v = 0;
    c.getHsvF(&h, &s, &v);
    m_value = v;
    // Brightness always follows the colour. Saturation is kept through black (v = 0), and hue only
    // changes for colours that have one, since QColor reports -1 for greys.
    if (v > 0)
        m_saturation = s;
    if (h >= 0 && s > 0 && v > 0)
        m_hue = h;
    update();
}

void TColorPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect field = fieldRect();
    const QRect hue = hueRect();
    const QRect alpha = alphaRect();

    // Saturation grows to the right, brightness upwards.
    p.fillRect(field, QColor::fromHsvF(float(m_hue), 1.0f, 1.0f));
    QLinearGradient white(field.topLeft(), field.topRight());
    white.setColorAt(0, QColor(255, 255, 255, 255));
    white.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(field, white);
    QLinearGradient black(field.topLeft(), field.bottomLeft());
    black.setColorAt(0, QColor(0, 0, 0, 0));
    black.setColorAt(1, QColor(0, 0, 0, 255));
    p.fillRect(field, black);

    QLinearGradient hues(hue.topLeft(), hue.bottomLeft());
    for (int i = 0; i <= 6; ++i)
        hues.setColorAt(i / 6.0, QColor::fromHsvF(float(std::min(i / 6.0, 0.9999)), 1.0f, 1.0f));
    p.fillRect(hue, hues);

    PaintTransparencyChecker(p, alpha);
    // The alpha bar runs from the current colour fully clear at the left to fully opaque at the
    // right.
    QColor opaque = QColor::fromRgba(m_color);
    opaque.setAlpha(255);
    QColor clear = opaque;
    clear.setAlpha(0);
    QLinearGradient alphas(alpha.topLeft(), alpha.topRight());
    alphas.setColorAt(0, clear);
    alphas.setColorAt(1, opaque);
    p.fillRect(alpha, alphas);

    p.setPen(QColor(Qt::darkGray));
    p.setBrush(Qt::NoBrush);
    for (const QRect& r : {field, hue, alpha})
        p.drawRect(r.adjusted(0, 0, -1, -1));

    // Markers: a ring in the field, a notch on each bar.
    p.setRenderHint(QPainter::Antialiasing);
    // The ring sits at saturation across and brightness upwards. On a 128-pixel field, s 0.5 and v
    // 1 put it at (63.5, 0), and its pen turns white on dark colours.
    const QPointF at(field.left() + m_saturation * (field.width() - 1),
                     field.top() + (1.0 - m_value) * (field.height() - 1));
    p.setPen(QPen(m_value > 0.5 ? Qt::black : Qt::white, 1.5));
    p.drawEllipse(at, 4.0, 4.0);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    const double hy = hue.top() + m_hue * (hue.height() - 1);
    p.drawRect(QRectF(hue.left() - 1.5, hy - 1.5, hue.width() + 2.0, 3.0));
    const double ax = alpha.left() + qAlpha(m_color) / 255.0 * (alpha.width() - 1);
    p.drawRect(QRectF(ax - 1.5, alpha.top() - 1.5, 3.0, alpha.height() + 2.0));
}

void TColorPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    if (fieldRect().contains(pos))
        m_drag = Part::Field;
    else if (hueRect().contains(pos))
        m_drag = Part::Hue;
    else if (alphaRect().contains(pos))
        m_drag = Part::Alpha;
    else
        m_drag = Part::None;
    pick(pos);
}

void TColorPanel::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        pick(event->position().toPoint());
}

void TColorPanel::mouseReleaseEvent(QMouseEvent*) { m_drag = Part::None; }

void TColorPanel::pick(const QPoint& pos) {
    auto fraction = [](int v, int from, int length) {
        // Maps a coordinate to 0..1 from the part's first to last pixel, clamped so drags past an
        // edge hold at the end; a part one pixel or less long gives 0.
        return length > 1 ? std::clamp(double(v - from) / (length - 1), 0.0, 1.0) : 0.0;
    };
    const int alpha = qAlpha(m_color);
    switch (m_drag) {
    case Part::None: return;
    case Part::Field: {
        const QRect f = fieldRect();
        m_saturation = fraction(pos.x(), f.left(), f.width());
        m_value = 1.0 - fraction(pos.y(), f.top(), f.height());
        break;
    }
    case Part::Hue: {
        const QRect h = hueRect();
        m_hue = std::min(fraction(pos.y(), h.top(), h.height()), 0.9999);
        break;
    }
    case Part::Alpha: {
        const QRect a = alphaRect();
        // On a 128-wide bar, x 64 gives 64/127 ≈ 0.504, and times 255 that rounds to 129.
        const int newAlpha = int(std::lround(fraction(pos.x(), a.left(), a.width()) * 255));
        // Only the alpha byte moves: red, green and blue stay as they are.
        const TAlphaColor color = (TAlphaColor(newAlpha) << 24) | (m_color & 0x00FFFFFFu);
        if (color == m_color)
            return;
        m_color = color;
        update();
        emit colorChanged(m_color);
        return;
    }
    }
    // Field and hue picks rebuild the colour from the stored hue, saturation and brightness and
    // keep the old alpha. The repaint runs even when the colour is unchanged, because a marker or
    // the field's hue may have moved.
    QColor c = QColor::fromHsvF(float(m_hue), float(m_saturation), float(m_value));
    c.setAlpha(alpha);
    const TAlphaColor color = c.rgba();
    update();
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged(m_color);
}
