#include "mainwindow/CounterRender.h"

#include "mainwindow/DisplayImages.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>

#include <algorithm>

int CounterDigitCellCount(QStringView text, int baseDigits) { return std::max(baseDigits, int(text.size())); }

QImage DrawCounterDigitImage(QStringView text, int baseDigits, int imageIndex) {
    const CounterImageEntry* entry = UsableCounterImageEntry(imageIndex);
    const int cells = CounterDigitCellCount(text, baseDigits);
    if (!entry || cells < 1)
        return {};
    const int width = entry->GlyphWidth;
    QImage image(cells * width, entry->GlyphHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const auto& glyphs = entry->UseTransparent ? entry->GlyphImagesTransparent : entry->GlyphImages;
    QPainter painter(&image);
    for (int k = 0; k < cells; ++k) {
        const QChar c = k < text.size() ? text[text.size() - 1 - k] : QChar(u' ');
        const int glyph = CounterGlyphIndex(c);
        if (glyph >= 0)
            painter.drawImage(QPoint((cells - k - 1) * width, 0), glyphs[glyph]);
    }
    return image;
}

namespace {

qreal AlignedStart(TTextAlign align, int area, qreal extent, int margin, int border) {
    switch (align) {
    case TTextAlign::Leading: return margin + border;
    case TTextAlign::Center: return (area - extent - margin + border) / 2;
    case TTextAlign::Trailing: return area - extent - margin - border;
    }
    return margin + border;
}

} // namespace

QPointF CounterTextOrigin(const TCounterTextDraw& draw, qreal textWidth, qreal textHeight) {
    return {AlignedStart(draw.AlignHriz, draw.Width, textWidth, draw.Margin, draw.BorderThickness),
            AlignedStart(draw.AlignVert, draw.Height, textHeight, draw.Margin, draw.BorderThickness)};
}

QImage DrawCounterTextImage(const TCounterTextDraw& draw) {
    if (draw.Width < 1 || draw.Height < 1)
        return {};
    QImage image(draw.Width, draw.Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(draw.BackColor));
    // Shaped once, then drawn as often as the outline asks.
    QStaticText text(draw.Text);
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), draw.Font);
    const QPointF origin = CounterTextOrigin(draw, text.size().width(), QFontMetricsF(draw.Font).height());

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(draw.Font);
    const int t = draw.BorderThickness;
    if (t > 0) {
        painter.setPen(QColor::fromRgba(draw.BorderColor));
        for (int i = -t; i <= t; ++i)
            for (int j = -t; j <= t; ++j)
                if (i != 0 || j != 0)
                    painter.drawStaticText(origin + QPointF(i, j), text);
    }
    painter.setPen(QColor::fromRgba(draw.FontColor));
    painter.drawStaticText(origin, text);
    return image;
}
