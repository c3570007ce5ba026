#include "core/ui/DropShadowImage.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace {

// A picture of one byte a pixel as its rows, each kind of row stored once however often it
// occurs. A panel's coverage has two kinds of row (clear, and the panel's), and blurring it makes
// only a few kinds more, so a shadow the size of the screen is blurred a few rows at a time. Every
// value stays within 0 .. 255 (a mean of such values).
struct TRowKinds {
    int width = 0;
    std::vector<QByteArray> kinds;
    std::vector<int> rowKind; // the kind of each row
    QHash<QByteArray, int> index;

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

TRowKinds PassAlongRows(const TRowKinds& in, int r) {
    TRowKinds out;
    out.width = in.width;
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
TRowKinds PassDownColumns(const TRowKinds& in, int r) {
    const int h = int(in.rowKind.size()), w = in.width, width = 2 * r + 1;
    TRowKinds out;
    out.width = w;
    out.rowKind.resize(size_t(h));
    QHash<QByteArray, int> made; // by the kinds of the rows within r (-1 beyond the edges)
    std::vector<int> window(static_cast<size_t>(width));
    std::vector<int> sums(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        for (int j = -r; j <= r; ++j)
            window[size_t(j + r)] = y + j >= 0 && y + j < h ? in.rowKind[size_t(y + j)] : -1;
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

} // namespace

QImage CoverageOf(const QImage& picture) {
    if (picture.format() == QImage::Format_Alpha8)
        return picture;
    return picture.convertToFormat(QImage::Format_Alpha8);
}

QImage DropShadowImage(const QImage& coverage, int radius, QRgb color, qreal opacity) {
    const int w = coverage.width(), h = coverage.height();
    QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
    if (shadow.isNull())
        return shadow;
    const int r = std::max(radius, 0);
    TRowKinds rows;
    rows.width = w;
    rows.rowKind.reserve(size_t(h));
    for (int y = 0; y < h; ++y)
        rows.rowKind.push_back(
            rows.KindOf(QByteArray(reinterpret_cast<const char*>(coverage.constScanLine(y)), qsizetype(w))));
    if (r > 0)
        for (int pass = 0; pass < 2; ++pass)
            rows = PassDownColumns(PassAlongRows(rows, r), r);
    const int scale = int(std::clamp(opacity, 0.0, 1.0) * qAlpha(color) + 0.5);
    const int red = qRed(color), green = qGreen(color), blue = qBlue(color);
    std::vector<std::vector<QRgb>> shaded(rows.kinds.size());
    for (size_t k = 0; k < rows.kinds.size(); ++k) {
        const auto* row = reinterpret_cast<const uchar*>(rows.kinds[k].constData());
        shaded[k].resize(size_t(w));
        for (int x = 0; x < w; ++x) {
            const int alpha = row[x] * scale / 255;
            shaded[k][size_t(x)] = qRgba(red * alpha / 255, green * alpha / 255, blue * alpha / 255, alpha);
        }
    }
    for (int y = 0; y < h; ++y)
        std::copy(shaded[size_t(rows.rowKind[size_t(y)])].begin(), shaded[size_t(rows.rowKind[size_t(y)])].end(),
                  reinterpret_cast<QRgb*>(shadow.scanLine(y)));
    return shadow;
}
