/*
 * Paints the program's built-in scene pictures, each into a new 320×200 transparent image: a
 * night-blue scene with three reels for normal play, and a radial burst with rays behind a title
 * for a bonus. Both pictures share the anonymous-namespace helpers for the canvas, the heavy
 * italic title font, outlined text and scattered sparkles. Every call builds and returns a fresh
 * image, and nothing is kept between calls.
 */
#include "mainwindow/ScenePictureArt.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// The premultiplied ARGB image starts fully transparent, so any area a picture leaves unpainted
// stays see-through.
QImage Canvas() {
    QImage image(ScenePictureArtWidth, ScenePictureArtHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QFont TitleFont(int pixels) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixels);
    font.setWeight(QFont::Black);
    font.setItalic(true);
    return font;
}

// Text outlined `outline` wide, centred on (cx, baseline).
void DrawOutlinedText(QPainter& p, const QString& text, const QFont& font, qreal cx, qreal baseline, QRgb fill,
                      QRgb outline, qreal width) {
    // addText puts the baseline at y 0, so the translate centres the text only horizontally, and
    // the text sits on `baseline` rather than being centred on it. The stroke is drawn first and
    // the fill over it, which hides the inner half of the pen, so about width/2 of outline shows
    // outside the letters.
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(cx - box.center().x(), baseline);
    p.setPen(QPen(QColor::fromRgba(outline), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(fill));
    p.drawPath(path);
}

// Sparkles at fixed, scattered places (a small linear congruential walk keeps them the same
// on every drawing).
void DrawSparkles(QPainter& p, int count, QRgb color, unsigned seed) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Three steps of the generator per sparkle give x, y and the radius, so the same seed
        // yields the same sparkles every time. The radius runs from 0.6 to 2.25 ((0..99) / 60),
        // and the alpha runs from 0.35 to 0.94, taken from higher bits of the third step.
        seed = seed * 1103515245u + 12345u;
        const qreal x = (seed >> 8) % ScenePictureArtWidth;
        seed = seed * 1103515245u + 12345u;
        const qreal y = (seed >> 8) % ScenePictureArtHeight;
        seed = seed * 1103515245u + 12345u;
        const qreal r = 0.6 + ((seed >> 8) % 100) / 60.0;
        QColor c = QColor::fromRgba(color);
        c.setAlphaF(0.35 + ((seed >> 16) % 60) / 100.0);
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

} // namespace

QImage DrawScenePictureNormal() {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, ScenePictureArtWidth, ScenePictureArtHeight);
    QLinearGradient sky(all.topLeft(), all.bottomLeft());
    sky.setColorAt(0, QColor(0x07, 0x12, 0x2C));
    sky.setColorAt(0.65, QColor(0x12, 0x36, 0x6A));
    sky.setColorAt(1, QColor(0x1F, 0x5A, 0x8C));
    p.fillRect(all, sky);
    DrawSparkles(p, 70, 0xFFE8F0FF, 7u);

    // Three reels in a cabinet window.
    const qreal reelW = 70, reelH = 96, gap = 12;
    // Three 70-wide reels with two 12-wide gaps make a row 234 wide, so left = (320 - 234) / 2 =
    // 43. The cabinet adds 12 on every side and spans x 31..289 and y 26..146.
    const qreal left = (ScenePictureArtWidth - 3 * reelW - 2 * gap) / 2, top = 38;
    const QRectF cabinet(left - 12, top - 12, 3 * reelW + 2 * gap + 24, reelH + 24);
    p.setPen(QPen(QColor(0x9C, 0xB8, 0xD8), 2));
    p.setBrush(QColor(0x0A, 0x16, 0x2C, 200));
    p.drawRoundedRect(cabinet, 10, 10);
    const char16_t* symbols[3] = {u"7", u"BAR", u"7"};
    for (int i = 0; i < 3; ++i) {
        const QRectF reel(left + i * (reelW + gap), top, reelW, reelH);
        QLinearGradient face(reel.topLeft(), reel.bottomLeft());
        face.setColorAt(0, QColor(0x90, 0x98, 0xA8));
        face.setColorAt(0.5, QColor(0xFA, 0xFA, 0xF6));
        face.setColorAt(1, QColor(0x90, 0x98, 0xA8));
        p.setPen(Qt::NoPen);
        p.setBrush(face);
        p.drawRoundedRect(reel, 6, 6);
        const QString symbol = QString::fromUtf16(symbols[i]);
        const bool seven = symbol == u"7";
        // Because the text is placed by its baseline, the baseline sits below the reel centre: 22
        // below for the 62-pixel seven, and 11 below for the 30-pixel BAR.
        DrawOutlinedText(p, symbol, TitleFont(seven ? 62 : 30), reel.center().x(),
                         reel.center().y() + (seven ? 22 : 11), seven ? 0xFFE0201C : 0xFF202020, 0xFF401010,
                         seven ? 3 : 2);
    }
    // The pay line.
    p.setPen(QPen(QColor(0xFF, 0x50, 0x40, 180), 2));
    // The line crosses the reels at mid-height, y = 38 + 48 = 86, and is inset 4 from the cabinet
    // sides.
    p.drawLine(QPointF(cabinet.left() + 4, top + reelH / 2), QPointF(cabinet.right() - 4, top + reelH / 2));

    QFont caption = QGuiApplication::font();
    caption.setPixelSize(15);
    caption.setBold(true);
    p.setFont(caption);
    p.setPen(QColor(0xC8, 0xDC, 0xF4));
    p.drawText(QRectF(0, ScenePictureArtHeight - 40, ScenePictureArtWidth, 30), Qt::AlignCenter,
               QStringLiteral("通常時"));
    return image;
}

QImage DrawScenePictureBonus(const QString& title, const QString& subtitle, QRgb centre, QRgb edge, QRgb letters,
                             QRgb outline) {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, ScenePictureArtWidth, ScenePictureArtHeight);
    // The burst centre is (160, 90). The 224-pixel gradient radius reaches past the corners, which
    // are about 194 away, so even the corners stop short of the pure edge colour.
    const QPointF middle = all.center() + QPointF(0, -10);
    QRadialGradient glow(middle, ScenePictureArtWidth * 0.7);
    glow.setColorAt(0, QColor::fromRgba(centre));
    glow.setColorAt(1, QColor::fromRgba(edge));
    p.fillRect(all, glow);

    // Rays from the middle, every other one lighter.
    constexpr int rays = 18;
    const qreal reach = ScenePictureArtWidth;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 42));
    // Only the even slices are filled, so 18 slices of 20 degrees give 9 translucent rays. Each
    // ray is 320 long and runs past every canvas edge.
    for (int i = 0; i < rays; i += 2) {
        const qreal a0 = 2 * std::numbers::pi * i / rays, a1 = 2 * std::numbers::pi * (i + 1) / rays;
        QPolygonF ray;
        ray << middle << middle + QPointF(std::cos(a0), std::sin(a0)) * reach
            << middle + QPointF(std::cos(a1), std::sin(a1)) * reach;
        p.drawPolygon(ray);
    }
    DrawSparkles(p, 60, 0xFFFFFFFF, 11u);

    // The title and subtitle baselines lie 26 and 66 below the burst centre. Both are centred
    // horizontally on the burst and share the outline colour.
    DrawOutlinedText(p, title, TitleFont(84), middle.x(), middle.y() + 26, letters, outline, 6);
    DrawOutlinedText(p, subtitle, TitleFont(26), middle.x(), middle.y() + 66, 0xFFFFFFFF, outline, 4);
    return image;
}
