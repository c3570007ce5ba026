#include "mainwindow/CounterRender.h"

#include "mainwindow/DisplayImages.h"
#include "mainwindow/DisplayItemLook.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>
#include <QTextOption>

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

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

// A bitmap of 32-bit pixels. One of some megabytes (an item the size of the screen) is laid on huge
// pages where the system gives them on request: filled 4 KB at a time, such a bitmap costs
// thousands of page faults, and an extreme layout makes a hundred of them.
QImage NewBitmap(int width, int height) {
#if defined(MADV_HUGEPAGE)
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    if (bytes >= 2 * kHugePage) {
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        if (void* data = std::aligned_alloc(kHugePage, rounded)) {
            madvise(data, rounded, MADV_HUGEPAGE);
            return QImage(
                static_cast<uchar*>(data), width, height, width * 4, QImage::Format_ARGB32_Premultiplied,
                [](void* p) { std::free(p); }, data);
        }
    }
#endif
    return QImage(width, height, QImage::Format_ARGB32_Premultiplied);
}

// From this many pixels on, a text bitmap keeps only the band of its text (a megabyte of pixels):
// no item of an ordinary layout is that large.
constexpr qint64 kTextBandFrom = 512 * 512;

int PixelSizeOf(const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize(); }

// The part of a text that can show in a bitmap `width` pixels wide: no character the items draw
// (but the few of no width) is narrower than an eighth of the font's size, nor than a pixel, so a
// text of more characters than twice as many as fit the width (a caption of thousands, read from
// a layout) shows only the end its alignment holds to, and the rest is not shaped and drawn for
// nothing.
QString DrawnPart(const QString& text, const QFont& font, TTextAlign align, int width) {
    qsizetype keep = 2 * qsizetype(std::max(width, 0)) / std::max(PixelSizeOf(font) / 8, 1) + 64;
    if (text.size() <= keep)
        return text;
    qsizetype from = 0;
    switch (align) {
    case TTextAlign::Leading: from = 0; break;
    case TTextAlign::Center:
        // As many left off at either end, so that the middle stays where it was.
        if ((text.size() - keep) % 2 != 0)
            ++keep;
        from = (text.size() - keep) / 2;
        break;
    case TTextAlign::Trailing: from = text.size() - keep; break;
    }
    // Never half a surrogate pair at either end.
    if (from > 0 && text.at(from).isLowSurrogate())
        ++from;
    qsizetype count = std::min(keep, text.size() - from);
    if (from + count < text.size() && text.at(from + count - 1).isHighSurrogate())
        --count;
    return text.mid(from, count);
}

// A text of more characters than this is measured before it is drawn: one far wider than its
// bitmap is drawn only as far as it reaches into the bitmap.
constexpr qsizetype kMeasuredFrom = 64;

// The characters of `shown` (`advance` pixels wide, laid out from `origin`) that reach into a
// bitmap `width` pixels wide, `room` pixels to spare either side; `origin` moves to where the
// first of them lies. A text of hundreds of large glyphs, most of them beyond the bitmap's edges,
// costs no more than those that show.
QString CutToBitmap(const QString& shown, const QFont& font, qreal advance, int room, int width, QPointF* origin) {
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(advance + 1);
    layout.endLayout();
    const int from = line.xToCursor(-origin->x() - room, QTextLine::CursorOnCharacter);
    const int to = layout.nextCursorPosition(line.xToCursor(width - origin->x() + room, QTextLine::CursorOnCharacter));
    origin->rx() += line.cursorToX(from);
    return shown.mid(from, to - from);
}

// a * b / 255 for a, b in 0..255, rounded. Every step stays within 16 bits, so that the loops
// below run eight or sixteen pixels at a time.
inline uint16_t MulClear(uint16_t a, uint16_t b) {
    const auto x = uint16_t(a * b + 128);
    return uint16_t(uint16_t(x + (x >> 8)) >> 8);
}

// The outline's transparencies (255 clear) at every pixel of a w x h area from those of one draw
// of the text: each the product of those at every offset within t of it along both axes but its
// own place (the area's outside is clear). The square without its centre is its other rows, each
// whole, and the centre's row without the centre: a pass along the rows makes both products, a
// pass down the columns gathers the rows. Both run an offset at a time over a whole row (the same
// products in the same order as a pixel at a time, so the same values), which the compiler turns
// into vector instructions.
void GatherTransparency(std::vector<uchar>& clear, int w, int h, int t) {
    std::vector<uchar> padded(size_t(w) + 2 * size_t(t), 255);
    std::vector<uchar> whole(clear.size()), beside(clear.size());
    std::vector<uint16_t> left(static_cast<size_t>(w)), right(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        std::copy_n(clear.data() + size_t(y) * w, w, padded.data() + t);
        std::fill(left.begin(), left.end(), uint16_t(255));
        std::fill(right.begin(), right.end(), uint16_t(255));
        for (int i = 0; i < t; ++i) {
            const uchar* before = padded.data() + i;
            const uchar* after = padded.data() + t + 1 + i;
            for (int x = 0; x < w; ++x) {
                left[size_t(x)] = MulClear(left[size_t(x)], before[x]);
                right[size_t(x)] = MulClear(right[size_t(x)], after[x]);
            }
        }
        uchar* rowWhole = whole.data() + size_t(y) * w;
        uchar* rowBeside = beside.data() + size_t(y) * w;
        const uchar* centre = padded.data() + t;
        for (int x = 0; x < w; ++x) {
            const uint16_t besideCentre = MulClear(left[size_t(x)], right[size_t(x)]);
            rowBeside[x] = uchar(besideCentre);
            rowWhole[x] = uchar(MulClear(besideCentre, centre[x]));
        }
    }
    std::vector<uint16_t> line(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        const uchar* own = beside.data() + size_t(y) * w;
        std::copy(own, own + w, line.begin());
        for (int j = std::max(y - t, 0); j <= std::min(y + t, h - 1); ++j) {
            if (j == y)
                continue;
            const uchar* in = whole.data() + size_t(j) * w;
            for (int x = 0; x < w; ++x)
                line[size_t(x)] = MulClear(line[size_t(x)], in[x]);
        }
        std::copy(line.begin(), line.end(), clear.data() + size_t(y) * w);
    }
}

// Whether the outline is drawn the plain way, the text laid down at every offset of the square
// around its place: for a short text of glyphs from Qt's glyph cache, which keeps those up to 64
// pixels (it draws larger ones as outlines, each draw anew), that costs less than gathering it.
bool OutlineDrawnPlainly(const QFont& font, const QString& text) { return PixelSizeOf(font) < 64 && text.size() <= 64; }

// The outline of the text: the text laid down in the border colour at every offset of the square
// of side 2t + 1 around its place but the place itself, which takes (2t + 1)^2 - 1 text draws.
// For a large font or a long text the text is drawn once, as coverage, instead: a colour of alpha
// a laid down over coverages c1 .. cn leaves the alpha 1 - (1 - a c1) ... (1 - a cn), a product
// that splits into a pass along the rows and one down the columns. Returns the layer and where it lies
// in `bounds` (the bitmap's rectangle), which it covers only where the outline reaches.
QImage OutlineLayer(const TCounterTextDraw& draw, const QStaticText& text, const QPointF& origin, const QRect& bounds,
                    QPoint* at) {
    const int t = draw.BorderThickness;
    // Glyphs may reach beyond the text's box (italics, accents): a line's height of room, cut down
    // to the ink once it is drawn.
    const int room = int(std::ceil(QFontMetricsF(draw.Font).height()));
    // Text beyond the bitmap's edges outlines its way in.
    const QRect drawn = QRectF(origin, text.size())
                            .toAlignedRect()
                            .adjusted(-room, -room, room, room)
                            .intersected(bounds.adjusted(-t, -t, t, t));
    if (drawn.isEmpty())
        return {};
    QImage coverage(drawn.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(draw.Font);
        p.setPen(Qt::black);
        p.drawStaticText(origin - QPointF(drawn.topLeft()), text);
    }
    QRect ink;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* line = coverage.constScanLine(y);
        const uchar* end = line + coverage.width();
        const uchar* first = std::find_if(line, end, [](uchar c) { return c != 0; });
        if (first == end)
            continue;
        const uchar* last =
            std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), [](uchar c) {
                return c != 0;
            }).base();
        ink |= QRect(int(first - line), y, int(last - first), 1);
    }
    // The outline reaches t beyond the ink; the part within the bitmap is kept.
    const QRect area = ink.adjusted(-t, -t, t, t).translated(drawn.topLeft());
    const QRect kept = area.intersected(bounds);
    *at = kept.topLeft();
    if (kept.isEmpty())
        return {};
    const int w = area.width(), h = area.height();
    const QPoint from = area.topLeft() - drawn.topLeft();
    const int alpha = qAlpha(draw.BorderColor);
    // Transparencies (255 clear) of one draw of the text at every pixel of the area.
    std::vector<uchar> clear(size_t(w) * size_t(h), 255);
    const int firstX = std::max(0, -from.x()), endX = std::min(w, coverage.width() - from.x());
    for (int y = 0; y < h; ++y) {
        const int cy = y + from.y();
        if (cy < 0 || cy >= coverage.height())
            continue;
        const uchar* line = coverage.constScanLine(cy);
        uchar* out = clear.data() + size_t(y) * w;
        for (int x = firstX; x < endX; ++x)
            out[x] = uchar(255 - (alpha * line[x + from.x()] + 127) / 255);
    }
    GatherTransparency(clear, w, h, t);
    QImage layer(kept.size(), QImage::Format_ARGB32_Premultiplied);
    const QPoint skip = kept.topLeft() - area.topLeft();
    const int red = qRed(draw.BorderColor), green = qGreen(draw.BorderColor), blue = qBlue(draw.BorderColor);
    for (int y = 0; y < kept.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        const uchar* in = clear.data() + size_t(y + skip.y()) * w + skip.x();
        for (int x = 0; x < kept.width(); ++x) {
            const int a = 255 - in[x];
            line[x] = qRgba((red * a + 127) / 255, (green * a + 127) / 255, (blue * a + 127) / 255, a);
        }
    }
    return layer;
}

} // namespace

QPointF CounterTextOrigin(const TCounterTextDraw& draw, qreal textWidth, qreal textHeight) {
    return {AlignedStart(draw.AlignHriz, draw.Width, textWidth, draw.Margin, draw.BorderThickness),
            AlignedStart(draw.AlignVert, draw.Height, textHeight, draw.Margin, draw.BorderThickness)};
}

QImage DrawCounterTextImage(const TCounterTextDraw& draw) { return DrawCounterTextBitmap(draw).Whole(); }

namespace {
bool SameDraw(const TCounterTextDraw& a, const TCounterTextDraw& b) {
    return a.Width == b.Width && a.Height == b.Height && a.FontColor == b.FontColor && a.BorderColor == b.BorderColor &&
           a.BackColor == b.BackColor && a.AlignHriz == b.AlignHriz && a.AlignVert == b.AlignVert &&
           a.Margin == b.Margin && a.BorderThickness == b.BorderThickness && a.Text == b.Text && a.Font == b.Font;
}

// The text bitmaps drawn last, by what they were drawn of: the items of a layout often look alike
// (a column of captions in one font, counters showing one value), and a large one takes
// milliseconds. The bitmaps are shared with the items that show them; the few kept here stay
// within a bounded size in all, and one larger than a quarter of it is not kept.
class TRecentTextBitmaps {
public:
    const TTextBitmap* Find(const TCounterTextDraw& draw) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (SameDraw(it->draw, draw)) {
                std::rotate(m_entries.begin(), it, it + 1);
                return &m_entries.front().bitmap;
            }
        return nullptr;
    }
    void Add(const TCounterTextDraw& draw, const TTextBitmap& bitmap) {
        if (Bytes(draw, bitmap) > kMostBytes / 4)
            return;
        m_entries.insert(m_entries.begin(), {draw, bitmap});
        qsizetype total = 0;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            total += Bytes(m_entries[i].draw, m_entries[i].bitmap);
            if (i >= kMostEntries || total > kMostBytes) {
                m_entries.resize(i);
                break;
            }
        }
    }

private:
    static constexpr size_t kMostEntries = 16;
    static constexpr qsizetype kMostBytes = qsizetype(64) << 20;
    struct TEntry {
        TCounterTextDraw draw;
        TTextBitmap bitmap;
    };
    static qsizetype Bytes(const TCounterTextDraw& draw, const TTextBitmap& bitmap) {
        return bitmap.Part.sizeInBytes() + draw.Text.size() * qsizetype(sizeof(QChar));
    }
    std::vector<TEntry> m_entries; // the most recently used first
};

TTextBitmap DrawTextBitmap(const TCounterTextDraw& draw);
} // namespace

TTextBitmap DrawCounterTextBitmap(const TCounterTextDraw& draw) {
    thread_local TRecentTextBitmaps recent;
    if (const TTextBitmap* drawn = recent.Find(draw))
        return *drawn;
    TTextBitmap bitmap = DrawTextBitmap(draw);
    recent.Add(draw, bitmap);
    return bitmap;
}

namespace {
TTextBitmap DrawTextBitmap(const TCounterTextDraw& asked) {
    TCounterTextDraw draw = asked;
    draw.Font = DrawingFont(asked.Font);
    TTextBitmap bitmap;
    if (draw.Width < 1 || draw.Height < 1)
        return bitmap;
    bitmap.Area = QSize(draw.Width, draw.Height);
    bitmap.Fill = draw.BackColor;
    const QFontMetricsF metrics(draw.Font);
    const qreal lineHeight = metrics.height();
    const int t = draw.BorderThickness;
    // Glyphs may reach beyond the text's box (italics, accents): a line's height of room, and the
    // outline's.
    const int room = int(std::ceil(lineHeight)) + t;
    QString shown = DrawnPart(draw.Text, draw.Font, draw.AlignHriz, draw.Width);
    QPointF origin;
    bool placed = false;
    if (shown.size() > kMeasuredFrom) {
        if (const qreal advance = metrics.horizontalAdvance(shown); advance > draw.Width + 2 * room) {
            origin = CounterTextOrigin(draw, advance, lineHeight);
            shown = CutToBitmap(shown, draw.Font, advance, room, draw.Width, &origin);
            placed = true;
        }
    }
    // Shaped once, then drawn as often as the outline asks.
    QStaticText text(shown);
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), draw.Font);
    if (!placed)
        origin = CounterTextOrigin(draw, text.size().width(), lineHeight);

    QRect part(QPoint(0, 0), bitmap.Area);
    if (qint64(draw.Width) * draw.Height >= kTextBandFrom) {
        part &= QRectF(origin, QSizeF(text.size().width(), lineHeight))
                    .toAlignedRect()
                    .adjusted(-room, -room, room, room);
        if (part.isEmpty())
            part = QRect(0, 0, 1, 1); // the text lies wholly outside: the fill shows
    }
    bitmap.At = part.topLeft();
    QImage image = NewBitmap(part.width(), part.height());
    image.fill(QColor::fromRgba(draw.BackColor));

    QPainter painter(&image);
    if (!part.topLeft().isNull())
        painter.translate(-part.topLeft());
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(draw.Font);
    if (t > 0 && OutlineDrawnPlainly(draw.Font, text.text())) {
        painter.setPen(QColor::fromRgba(draw.BorderColor));
        for (int i = -t; i <= t; ++i)
            for (int j = -t; j <= t; ++j)
                if (i != 0 || j != 0)
                    painter.drawStaticText(origin + QPointF(i, j), text);
    } else if (t > 0) {
        QPoint at;
        const QImage outline = OutlineLayer(draw, text, origin, part, &at);
        painter.drawImage(at, outline);
    }
    painter.setPen(QColor::fromRgba(draw.FontColor));
    painter.drawStaticText(origin, text);
    painter.end();
    bitmap.Part = image;
    return bitmap;
}
} // namespace
