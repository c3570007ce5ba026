#include "core/ui/DropShadowImage.h"

#include <algorithm>
#include <vector>

namespace {

// One box pass of width 2r + 1 along a line of n values, edges clamped to 0.
void BoxPass(const int* in, int* out, int n, int r) {
    const int width = 2 * r + 1;
    int sum = 0;
    for (int i = 0; i <= std::min(r, n - 1); ++i)
        sum += in[i];
    for (int i = 0; i < n; ++i) {
        out[i] = sum / width;
        const int add = i + r + 1;
        const int drop = i - r;
        if (add < n)
            sum += in[add];
        if (drop >= 0)
            sum -= in[drop];
    }
}

// The same pass down every column of a w x h picture at once, a row at a time: the running sums
// of all columns move down together, so the picture is read in memory order (a column at a time
// reads one value per cache line, and the big panels' shadows are drawn at start-up).
void BoxPassDown(const int* in, int* out, int w, int h, int r, std::vector<int>& sums) {
    const int width = 2 * r + 1;
    sums.assign(size_t(w), 0);
    for (int i = 0; i <= std::min(r, h - 1); ++i) {
        const int* row = in + size_t(i) * w;
        for (int x = 0; x < w; ++x)
            sums[size_t(x)] += row[x];
    }
    for (int y = 0; y < h; ++y) {
        int* line = out + size_t(y) * w;
        for (int x = 0; x < w; ++x)
            line[x] = sums[size_t(x)] / width;
        const int add = y + r + 1;
        const int drop = y - r;
        if (add < h) {
            const int* row = in + size_t(add) * w;
            for (int x = 0; x < w; ++x)
                sums[size_t(x)] += row[x];
        }
        if (drop >= 0) {
            const int* row = in + size_t(drop) * w;
            for (int x = 0; x < w; ++x)
                sums[size_t(x)] -= row[x];
        }
    }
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
    std::vector<int> a(size_t(w) * size_t(h)), b(a.size());
    for (int y = 0; y < h; ++y) {
        const uchar* line = coverage.constScanLine(y);
        for (int x = 0; x < w; ++x)
            a[size_t(y) * w + x] = line[x];
    }
    if (r > 0) {
        std::vector<int> sums;
        for (int pass = 0; pass < 2; ++pass) {
            for (int y = 0; y < h; ++y)
                BoxPass(a.data() + size_t(y) * w, b.data() + size_t(y) * w, w, r);
            BoxPassDown(b.data(), a.data(), w, h, r, sums);
        }
    }
    const int scale = int(std::clamp(opacity, 0.0, 1.0) * qAlpha(color) + 0.5);
    const int red = qRed(color), green = qGreen(color), blue = qBlue(color);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int alpha = a[size_t(y) * w + x] * scale / 255;
            line[x] = qRgba(red * alpha / 255, green * alpha / 255, blue * alpha / 255, alpha);
        }
    }
    return shadow;
}
