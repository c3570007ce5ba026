#include "core/ui/TItemShadowEffect.h"

#include "core/ui/TShadowRows.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// A shadow in more pieces than this (that of a text, whose rows all differ) is kept in one.
constexpr std::size_t kMostPieces = 64;
// Qt's raster engine hands a picture of more than some 90 rows to its threads, a band of rows
// each: for a narrow piece (a panel's shadow along its side, a few pixels wide) that is all
// hand-over and no work, a millisecond for what takes microseconds. Such a piece is drawn a few
// rows at a time.
constexpr int kNarrowPiece = 256;
constexpr int kRowsAtOnce = 64;
// The buffer the items are drawn into is kept up to this size (a screen's worth and more).
constexpr qint64 kKeptBufferBytes = qint64(32) << 20;

// The buffer an item is drawn into to make its shadow, of `size`, transparent. One is kept for
// every effect to share: a fresh picture of the screen's size costs more in the memory it touches
// for the first time than in being drawn. An item inside an item with a shadow, drawn into the
// buffer of its own shadow meanwhile, gets a picture of its own.
class TSharedBuffer {
public:
    explicit TSharedBuffer(const QSize& size) {
        thread_local QImage kept;
        thread_local bool inUse = false;
        const QSize grown = size.expandedTo(kept.size());
        if (!inUse && qint64(grown.width()) * grown.height() * 4 <= kKeptBufferBytes) {
            if (kept.width() < size.width() || kept.height() < size.height())
                kept = QImage(grown, QImage::Format_ARGB32_Premultiplied);
            if (!kept.isNull()) {
                m_inUse = &inUse;
                inUse = true;
                m_image = QImage(kept.bits(), size.width(), size.height(), kept.bytesPerLine(),
                                 QImage::Format_ARGB32_Premultiplied);
            }
        }
        if (m_image.isNull())
            m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
    }
    ~TSharedBuffer() {
        if (m_inUse)
            *m_inUse = false;
    }
    TSharedBuffer(const TSharedBuffer&) = delete;
    TSharedBuffer& operator=(const TSharedBuffer&) = delete;
    QImage& Image() { return m_image; }

private:
    QImage m_image;
    bool* m_inUse = nullptr;
};

// Whether the item, drawn over its shadow, hides the shadow where it covers its pixels fully.
bool ItemHidesShadow(const QPainter* painter) {
    return painter->opacity() >= 1.0 && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

// The device pixels that lie wholly inside `r`.
QRect WholePixelsInside(const QRectF& r) {
    if (r.isEmpty())
        return {};
    return QRect(QPoint(int(std::ceil(r.left())), int(std::ceil(r.top()))),
                 QPoint(int(std::floor(r.right())) - 1, int(std::floor(r.bottom())) - 1));
}

// A rectangle that `shape` covers fully, its edges along the shape's straight edges: its bounds
// when it is a rectangle; for rounded or bevelled corners, the band across its whole width (or
// height) between them, whichever is larger; or an empty one. Not a rectangle further inside: an
// item drawn of two shapes (a fill within a frame line) covers the curved seam between them only
// in part, and the shadow shows through there.
QRectF InscribedRect(const QPainterPath& shape) {
    const QRectF bounds = shape.boundingRect();
    // A point exactly on the shape's edge may count as outside it.
    constexpr qreal kEdge = 1.0 / 64;
    const auto fits = [&](const QRectF& r) { return !r.isEmpty() && shape.contains(r); };
    if (const QRectF whole = bounds.adjusted(kEdge, kEdge, -kEdge, -kEdge); fits(whole))
        return whole;
    const auto band = [&](bool acrossTheWidth) {
        const auto inset = [&](qreal by) {
            return acrossTheWidth ? bounds.adjusted(kEdge, by, -kEdge, -by) : bounds.adjusted(by, kEdge, -by, -kEdge);
        };
        qreal outside = kEdge, inside = (acrossTheWidth ? bounds.height() : bounds.width()) / 2;
        QRectF fitting;
        for (int step = 0; step < 12; ++step) {
            const qreal by = (outside + inside) / 2;
            if (fits(inset(by))) {
                fitting = inset(by);
                inside = by;
            } else {
                outside = by;
            }
        }
        return fitting;
    };
    const QRectF wide = band(true), tall = band(false);
    return wide.width() * wide.height() >= tall.width() * tall.height() ? wide : tall;
}

// `shown` less `hidden`: the bands above, below, left and right of it.
std::vector<QRect> BandsAround(const QRect& shown, const QRect& hidden) {
    const QRect h = shown & hidden;
    if (h.isEmpty())
        return {shown};
    std::vector<QRect> bands;
    for (const QRect& band : {QRect(QPoint(shown.left(), shown.top()), QPoint(shown.right(), h.top() - 1)),
                              QRect(QPoint(shown.left(), h.bottom() + 1), QPoint(shown.right(), shown.bottom())),
                              QRect(QPoint(shown.left(), h.top()), QPoint(h.left() - 1, h.bottom())),
                              QRect(QPoint(h.right() + 1, h.top()), QPoint(shown.right(), h.bottom()))})
        if (!band.isEmpty())
            bands.push_back(band);
    return bands;
}

// The columns of a row of the shadow that show: those shaded, less those the item hides.
struct TRowShown {
    TShadowRows::TSpan left, right;
    bool operator==(const TRowShown&) const = default;
};

TRowShown RowShown(TShadowRows::TSpan shaded, TShadowRows::TSpan hidden) {
    if (shaded.Empty())
        return {};
    if (hidden.Empty() || hidden.to < shaded.from || hidden.from > shaded.to)
        return {shaded, {}};
    return {{shaded.from, hidden.from - 1}, {hidden.to + 1, shaded.to}};
}

// The rectangles of a shadow that show: of each run of rows that show the same columns, those
// columns. The shadow's pixel (x, y) lies under the item's pixel `offset` further, which hides it
// when `hides` and the item covers that pixel fully.
std::vector<QRect> ShownRects(const TShadowRows& rows, const QPoint& offset, bool hides) {
    std::vector<QRect> rects;
    QRect all;
    const auto add = [&](const TRowShown& shown, int top, int bottom) {
        for (const TShadowRows::TSpan& span : {shown.left, shown.right})
            if (!span.Empty()) {
                rects.emplace_back(QPoint(span.from, top), QPoint(span.to, bottom));
                all |= rects.back();
            }
    };
    TRowShown run;
    int runTop = 0;
    for (int y = 0; y < rows.Height(); ++y) {
        TShadowRows::TSpan hidden;
        if (const int under = y + offset.y(); hides && under >= 0 && under < rows.Height()) {
            hidden = rows.Covered(under);
            hidden = {hidden.from - offset.x(), hidden.to - offset.x()};
        }
        const TRowShown shown = RowShown(rows.Shaded(y), hidden);
        if (y > 0 && shown == run)
            continue;
        add(run, runTop, y - 1);
        run = shown;
        runTop = y;
    }
    add(run, runTop, rows.Height() - 1);
    if (rects.size() > kMostPieces)
        return {all};
    return rects;
}

} // namespace

TItemShadowEffect::TItemShadowEffect(std::function<QPainterPath()> opaqueShape, QObject* parent)
    : QGraphicsEffect(parent), m_opaqueShape(std::move(opaqueShape)) {}

TItemShadowEffect::~TItemShadowEffect() = default;

QRectF TItemShadowEffect::boundingRectFor(const QRectF& rect) const {
    const qreal spread = m_radius * 2;
    return rect.united(rect.translated(m_offset).adjusted(-spread, -spread, spread, spread));
}

void TItemShadowEffect::sourceChanged(ChangeFlags flags) {
    if (flags & (SourceInvalidated | SourceBoundingRectChanged | SourceAttached | SourceDetached))
        m_lookKnown = false;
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

void TItemShadowEffect::DrawPieces(QPainter* painter, const QPoint& corner) const {
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    for (const TPiece& piece : m_pieces) {
        const int width = piece.pixels.width(), height = piece.pixels.height();
        if (width >= kNarrowPiece) {
            painter->drawImage(corner + piece.at, piece.pixels);
            continue;
        }
        for (int y = 0; y < height; y += kRowsAtOnce)
            painter->drawImage(corner + piece.at + QPoint(0, y), piece.pixels,
                               QRect(0, y, width, std::min(kRowsAtOnce, height - y)));
    }
    painter->setWorldTransform(world);
}

void TItemShadowEffect::DrawShapeShadow(QPainter* painter, const QPainterPath& shape) {
    const int pad = 2 * m_radius + 1;
    const QRect area = shape.boundingRect().toAlignedRect().adjusted(-pad, -pad, pad, pad);
    const QTransform world = painter->worldTransform();
    const QPointF at = world.map(QPointF(area.topLeft() + m_offset));
    const QPoint atPixel(qRound(at.x()), qRound(at.y()));
    const QRect whole(QPoint(0, 0), area.size());
    // Only the part of the shadow that can show is made (a shadow out of sight not at all), and
    // of it only what the item leaves to be seen: a panel's shadow is a few bands along its edges.
    const QRect shown = whole & ReachedDeviceRect(painter, 0).translated(-atPixel);
    if (shown.isEmpty()) {
        drawSource(painter);
        return;
    }
    const bool hides = ItemHidesShadow(painter);
    QRect hidden;
    if (hides) {
        if (shape != m_insideOf) {
            m_insideOf = shape;
            m_inside = InscribedRect(shape);
        }
        hidden = WholePixelsInside(world.mapRect(m_inside)).translated(-atPixel) & shown;
    }
    if (m_madeOf != TMadeOf::Shape || shape != m_shape || shown != m_shown || hidden != m_hidden) {
        m_madeOf = TMadeOf::Shape;
        m_shape = shape;
        m_shown = shown;
        m_hidden = hidden;
        m_hides = hides;
        m_pieces.clear();
        for (const QRect& band : BandsAround(shown, hidden)) {
            // With the blur's reach around it, beyond which the blur of a part differs from the
            // whole's.
            const QRect made = band.adjusted(-pad, -pad, pad, pad) & whole;
            QImage coverage(made.size(), QImage::Format_ARGB32_Premultiplied);
            coverage.fill(Qt::transparent);
            QPainter p(&coverage);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(-area.topLeft() - made.topLeft());
            p.fillPath(shape, Qt::black);
            p.end();
            m_pieces.push_back(
                {band.topLeft(),
                 TShadowRows(coverage, m_radius, m_color, m_opacity).Pixels(band.translated(-made.topLeft()))});
        }
        ++m_shadowsMade;
    }
    DrawPieces(painter, atPixel);
    drawSource(painter);
}

void TItemShadowEffect::DrawBuffered(QPainter* painter, const QRect& device) {
    // Only what can show is drawn: an item far out of sight (a panel of a layout placed beyond the
    // window's edge, turned) costs nothing, and neither do the items inside it.
    // Pixels this far outside still cast their shadow in.
    const int reach = std::max(std::abs(m_offset.x()), std::abs(m_offset.y())) + 2 * m_radius + 1;
    const QRect area = device & ReachedDeviceRect(painter, reach);
    if (area.isEmpty())
        return;
    // The shadow is kept for the item drawn the same but for whole pixels: moved, it stays.
    const QTransform world = painter->worldTransform();
    const QPoint whole(int(std::floor(world.dx())), int(std::floor(world.dy())));
    const QTransform within = world * QTransform::fromTranslate(-whole.x(), -whole.y());
    const QRect part = area.translated(-whole);
    const bool hides = ItemHidesShadow(painter);
    if (m_madeOf != TMadeOf::Pixels || !m_lookKnown || within != m_within || part != m_shown || hides != m_hides ||
        painter->renderHints() != m_hints) {
        m_madeOf = TMadeOf::Pixels;
        m_lookKnown = true;
        m_within = within;
        m_shown = part;
        m_hides = hides;
        m_hints = painter->renderHints();
        m_pieces.clear();
        TSharedBuffer buffer(part.size());
        {
            QPainter p(&buffer.Image());
            p.setRenderHints(painter->renderHints());
            p.setWorldTransform(within * QTransform::fromTranslate(-part.left(), -part.top()));
            drawSource(&p);
        }
        const TShadowRows rows(buffer.Image(), m_radius, m_color, m_opacity);
        for (const QRect& r : ShownRects(rows, m_offset, hides))
            m_pieces.push_back({r.topLeft(), rows.Pixels(r)});
        ++m_shadowsMade;
    }
    DrawPieces(painter, whole + part.topLeft() + m_offset);
    drawSource(painter);
}
