/*
 * Turns the alpha of a coverage picture into a blurred, coloured shadow, keeping each distinct row
 * once. The constructor reads the alpha into row kinds and records each row's longest fully
 * covered run. It then blurs the kinds with two rounds of box passes, along rows and then down
 * columns. Finally it turns each blurred kind into premultiplied pixels of the colour, scaled by
 * the opacity, together with the span of its non-zero columns. Pixels copies any rectangle inside
 * the shadow out of those kinds.
 */
#include "core/ui/TShadowRows.h"

#include <QByteArray>
#include <QHash>

#include <algorithm>

namespace {

// A picture of one byte a pixel as its rows, each kind of row stored once however often it
// occurs. Blurring a few kinds of row makes only a few kinds more. Every value stays within
// 0 .. 255 (a mean of such values).
struct TByteRowKinds {
    int width = 0;
    std::vector<QByteArray> kinds;
    std::vector<int> rowKind; // the kind of each row
    QHash<QByteArray, int> index;

    // Returns the index of an equal row already stored, or else stores this one as a new kind;
    // indexes run from 0 to kinds.size() - 1.
    int KindOf(const QByteArray& row) {
        const auto found = index.constFind(row);
        if (found != index.cend())
            return *found;
        kinds.push_back(row);
        index.insert(row, int(kinds.size()) - 1);
        return int(kinds.size()) - 1;
    }
};

// One box pass of width 2r + 1 along a row, edges clamped to 0.
QByteArray BoxPass(const QByteArray& in, int r) {
    const int n = int(in.size()), width = 2 * r + 1;
    const auto* from = reinterpret_cast<const uchar*>(in.constData());
    QByteArray out(n, Qt::Uninitialized);
    auto* to = reinterpret_cast<uchar*>(out.data());
    // The sum starts as the window around pixel 0 (pixels 0..r, with those left of 0 counting as
    // zero). Each step writes the mean, adds the pixel entering on the right and drops the one
    // leaving on the left. For r = 1, the row 0, 255, 255 gives 85, 170, 170.
    int sum = 0;
    for (int i = 0; i <= std::min(r, n - 1); ++i)
        sum += from[i];
    for (int i = 0; i < n; ++i) {
        to[i] = uchar(sum / width);
        const int add = i + r + 1;
        const int drop = i - r;
        if (add < n)
            sum += from[add];
        if (drop >= 0)
            sum -= from[drop];
    }
    return out;
}

TByteRowKinds PassAlongRows(const TByteRowKinds& in, int r) {
    TByteRowKinds out;
    out.width = in.width;
    // Each kind is blurred once and rows are remapped through this table, so two kinds that blur
    // to the same row become one.
    std::vector<int> kindOfKind(in.kinds.size());
    for (size_t k = 0; k < in.kinds.size(); ++k)
        kindOfKind[k] = out.KindOf(BoxPass(in.kinds[k], r));
    out.rowKind.reserve(in.rowKind.size());
    for (const int kind : in.rowKind)
        out.rowKind.push_back(kindOfKind[size_t(kind)]);
    return out;
}

// The same pass down every column, a row at a time: a row of the result depends only on the
// kinds of the rows within r of it, so rows with the same neighbourhood are made once.
TByteRowKinds PassDownColumns(const TByteRowKinds& in, int r) {
    const int h = int(in.rowKind.size()), w = in.width, width = 2 * r + 1;
    TByteRowKinds out;
    out.width = w;
    out.rowKind.resize(size_t(h));
    QHash<QByteArray, int> made; // by the kinds of the rows within r (-1 beyond the edges)
    std::vector<int> window(static_cast<size_t>(width));
    std::vector<int> sums(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        for (int j = -r; j <= r; ++j)
            window[size_t(j + r)] = y + j >= 0 && y + j < h ? in.rowKind[size_t(y + j)] : -1;
        // The key is the raw bytes of the window's kind indexes. A -1 adds nothing to the sum but
        // still counts in the divisor, like the zeros beyond the edges in BoxPass.
        const QByteArray key(reinterpret_cast<const char*>(window.data()), qsizetype(window.size() * sizeof(int)));
        if (const auto found = made.constFind(key); found != made.cend()) {
            out.rowKind[size_t(y)] = *found;
            continue;
        }
        std::fill(sums.begin(), sums.end(), 0);
        for (const int kind : window) {
            if (kind < 0)
                continue;
            const auto* row = reinterpret_cast<const uchar*>(in.kinds[size_t(kind)].constData());
            for (int x = 0; x < w; ++x)
                sums[size_t(x)] += row[x];
        }
        QByteArray row(w, Qt::Uninitialized);
        for (int x = 0; x < w; ++x)
            row[x] = char(uchar(sums[size_t(x)] / width));
        const int kind = out.KindOf(row);
        made.insert(key, kind);
        out.rowKind[size_t(y)] = kind;
    }
    return out;
}

// The longest run of bytes of `value` in a row.
TShadowRows::TSpan LongestRun(const QByteArray& row, uchar value) {
    TShadowRows::TSpan longest;
    const auto* p = reinterpret_cast<const uchar*>(row.constData());
    for (int x = 0, n = int(row.size()); x < n;) {
        if (p[x] != value) {
            ++x;
            continue;
        }
        const int from = x;
        while (x < n && p[x] == value)
            ++x;
        // Only a strictly longer run replaces the one found, so among equal runs the leftmost is
        // kept.
        if (x - from > longest.to - longest.from + 1)
            longest = {from, x - 1};
    }
    return longest;
}

} // namespace

TShadowRows::TShadowRows(const QImage& coverage, int radius, QRgb color, qreal opacity) {
    const int w = coverage.width(), h = coverage.height();
    const bool alphaOnly = coverage.format() == QImage::Format_Alpha8;
    // Any format other than Alpha8 or premultiplied ARGB32 returns here, before the width or any
    // rows are set.
    if (!alphaOnly && coverage.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    m_width = w;
    TByteRowKinds rows;
    rows.width = w;
    rows.rowKind.reserve(size_t(h));
    QByteArray alpha(w, Qt::Uninitialized);
    for (int y = 0; y < h; ++y) {
        if (alphaOnly) {
            alpha = QByteArray(reinterpret_cast<const char*>(coverage.constScanLine(y)), qsizetype(w));
        } else {
            const auto* line = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
            auto* to = reinterpret_cast<uchar*>(alpha.data());
            for (int x = 0; x < w; ++x)
                to[x] = uchar(qAlpha(line[x]));
        }
        rows.rowKind.push_back(rows.KindOf(alpha));
    }
    std::vector<TSpan> coveredOfKind(rows.kinds.size());
    // The fully covered run is taken from the unblurred kinds, once per kind, and then spread over
    // the rows, because the blur replaces the kinds.
    for (size_t k = 0; k < rows.kinds.size(); ++k)
        coveredOfKind[k] = LongestRun(rows.kinds[k], 255);
    m_covered.reserve(size_t(h));
    for (const int kind : rows.rowKind)
        m_covered.push_back(coveredOfKind[size_t(kind)]);

    const int r = std::max(radius, 0);
    // A radius of 0 or less leaves the coverage unblurred.
    if (r > 0)
        for (int pass = 0; pass < 2; ++pass)
            rows = PassDownColumns(PassAlongRows(rows, r), r);
    // With opacity 0.6 and an opaque colour, scale is int(153 + 0.5) = 153. Full coverage then
    // becomes alpha 153, and coverage 128 becomes 128 * 153 / 255 = 76.
    const int scale = int(std::clamp(opacity, 0.0, 1.0) * qAlpha(color) + 0.5);
    const int red = qRed(color), green = qGreen(color), blue = qBlue(color);
    m_kinds.resize(rows.kinds.size());
    m_shaded.resize(rows.kinds.size());
    for (size_t k = 0; k < rows.kinds.size(); ++k) {
        const auto* row = reinterpret_cast<const uchar*>(rows.kinds[k].constData());
        std::vector<QRgb>& shaded = m_kinds[k];
        shaded.resize(size_t(w));
        TSpan& span = m_shaded[k];
        // The span starts empty (from past the end, to before the start) and ends up running from
        // the first to the last non-zero column, so gaps inside it still count as shaded.
        span = {w, -1};
        for (int x = 0; x < w; ++x) {
            const int a = row[x] * scale / 255;
            // The channels are premultiplied by the alpha, matching the format that Pixels
            // produces.
            shaded[size_t(x)] = qRgba(red * a / 255, green * a / 255, blue * a / 255, a);
            if (a != 0) {
                span.from = std::min(span.from, x);
                span.to = x;
            }
        }
    }
    m_rowKind = std::move(rows.rowKind);
}

QImage TShadowRows::Pixels(const QRect& part) const {
    // A part reaching outside the shadow gives a null image instead of reading past a row.
    if ((part & QRect(0, 0, Width(), Height())) != part)
        return {};
    QImage pixels(part.size(), QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull())
        return pixels;
    for (int y = 0; y < part.height(); ++y) {
        // Each output row is a slice of its row kind's pixels, starting at part.left().
        const std::vector<QRgb>& kind = m_kinds[size_t(m_rowKind[size_t(part.top() + y)])];
        std::copy_n(kind.begin() + part.left(), part.width(), reinterpret_cast<QRgb*>(pixels.scanLine(y)));
    }
    return pixels;
}
