// The display items' shadow picture: the coverage blurred by two box passes each way, computed
// here the plain way (a column at a time) and compared pixel for pixel, over shapes whose edges
// reach the picture's borders and pictures smaller than the blur.
#include "core/ui/DropShadowImage.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {
// One box-blur pass over n samples spaced step apart. Each output is the sum of the samples within
// r on either side, divided by the full width 2r + 1. Samples past either end count as zero, and
// the division truncates. With r = 1 and inputs 0, 255, 255, the first output is (0 + 255) / 3 =
// 85.
void PlainPass(const int* in, int* out, int n, int step, int r) {
    const int width = 2 * r + 1;
    for (int i = 0; i < n; ++i) {
        int sum = 0;
        for (int k = i - r; k <= i + r; ++k)
            if (k >= 0 && k < n)
                sum += in[k * step];
        out[i * step] = sum / width;
    }
}

// Reference shadow: copies the coverage into ints, blurs rows then columns twice, then tints with
// the colour. The coverage is read a byte per pixel, so it must be an 8-bit image.
QImage PlainShadow(const QImage& coverage, int r, QRgb color, qreal opacity) {
    const int w = coverage.width(), h = coverage.height();
    std::vector<int> a(size_t(w) * h), b(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[size_t(y) * w + x] = coverage.constScanLine(y)[x];
    // The column pass reads b and writes back into a, so a always holds the latest pass; with r of
    // 0 no pass runs and the coverage is used as is.
    for (int pass = 0; pass < 2 && r > 0; ++pass) {
        for (int y = 0; y < h; ++y)
            PlainPass(a.data() + size_t(y) * w, b.data() + size_t(y) * w, w, 1, r);
        for (int x = 0; x < w; ++x)
            PlainPass(b.data() + x, a.data() + x, h, w, r);
    }
    QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
    // Opacity clamped to 0..1 times the colour's alpha, rounded: 0.6 times 255 gives 153, and 1.0
    // times 0x80 gives 128.
    const int scale = int(std::clamp(opacity, 0.0, 1.0) * qAlpha(color) + 0.5);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Full coverage gives alpha equal to scale, and each channel is multiplied by alpha /
            // 255, so the pixel is premultiplied: 0x80FF2010 at opacity 1 gives alpha 128 and red
            // 255 * 128 / 255 = 128.
            const int alpha = a[size_t(y) * w + x] * scale / 255;
            reinterpret_cast<QRgb*>(shadow.scanLine(y))[x] =
                qRgba(qRed(color) * alpha / 255, qGreen(color) * alpha / 255, qBlue(color) * alpha / 255, alpha);
        }
    return shadow;
}
} // namespace

class TestDropShadowImage : public QObject {
    Q_OBJECT
private slots:
    void blursAsTheColumnByColumnWay_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("shape");
        QTest::addColumn<int>("radius");
        QTest::addColumn<bool>("round"); // an ellipse with its left half filled; a plain rectangle otherwise
        QTest::newRow("panel") << QSize(120, 60) << QRect(5, 5, 100, 40) << 2 << true;
        QTest::newRow("edges at the border") << QSize(40, 30) << QRect(0, 0, 40, 12) << 3 << true;
        QTest::newRow("smaller than the blur") << QSize(3, 2) << QRect(1, 0, 1, 2) << 4 << true;
        QTest::newRow("no blur") << QSize(16, 9) << QRect(2, 2, 5, 5) << 0 << true;
        // The ellipse makes each row's coverage differ, and the shape overhangs the picture on
        // both sides.
        QTest::newRow("rows all different") << QSize(300, 300) << QRect(-100, 10, 500, 280) << 2 << true;
        // Rows of few kinds: the same row of the panel again and again.
        QTest::newRow("a panel the size of the screen") << QSize(1930, 1210) << QRect(5, 5, 1920, 1200) << 2 << false;
        QTest::newRow("a panel thinner than the blur") << QSize(50, 20) << QRect(3, 9, 40, 2) << 3 << false;
        QTest::newRow("a panel over the whole picture") << QSize(30, 30) << QRect(0, 0, 30, 30) << 2 << false;
    }
    // Antialiasing gives the edges partial coverage, so the blur is tested on values between 0 and
    // 255 as well as on full and empty pixels.
    void blursAsTheColumnByColumnWay() {
        QFETCH(QSize, size);
        QFETCH(QRect, shape);
        QFETCH(int, radius);
        QFETCH(bool, round);
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        if (round) {
            p.drawEllipse(shape);
            p.fillRect(shape.adjusted(0, 0, -shape.width() / 2, 0), Qt::black);
        } else {
            p.fillRect(shape, Qt::black);
        }
        p.end();
        const QImage coverage = CoverageOf(picture);
        // QCOMPARE on images checks size, format and every pixel; two colours and opacities
        // exercise both the opacity scale and the colour's own alpha.
        QCOMPARE(DropShadowImage(coverage, radius, 0xFF000000u, 0.6), PlainShadow(coverage, radius, 0xFF000000u, 0.6));
        QCOMPARE(DropShadowImage(coverage, radius, 0x80FF2010u, 1.0), PlainShadow(coverage, radius, 0x80FF2010u, 1.0));
    }
};

QTEST_MAIN(TestDropShadowImage)
#include "test_drop_shadow_image.moc"
