#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <vector>

// A drop shadow kept as its kinds of row: the coverage of a picture blurred over about `radius`
// pixels (two box passes each way) and shaded in the shadow colour. The coverage of a panel is a
// few kinds of row repeated (clear, and the panel's), and so is its blur, so the shadow of a panel
// the size of the screen is made and kept a few rows at a time; only the parts of it that show are
// turned into pixels. It also tells, for each row of the coverage, the longest run of pixels it
// covers fully: what an item drawn over its own shadow hides of it.
class TShadowRows {
public:
    // Columns `from` to `to`, both included; empty when `to` < `from`.
    struct TSpan {
        int from = 0;
        int to = -1;
        bool Empty() const { return to < from; }
        bool operator==(const TSpan&) const = default;
    };

    TShadowRows() = default;
    // The shadow of `coverage`: a Format_Alpha8 picture, or the alpha of a premultiplied one.
    TShadowRows(const QImage& coverage, int radius, QRgb color, qreal opacity);

    int Width() const { return m_width; }
    int Height() const { return int(m_rowKind.size()); }
    // The premultiplied pixels of the shadow over `part` (inside the shadow), a row at a time.
    QImage Pixels(const QRect& part) const;
    // The columns of row `y` whose shadow is not clear.
    TSpan Shaded(int y) const { return m_shaded[size_t(m_rowKind[size_t(y)])]; }
    // The longest run of columns that row `y` of the coverage covers fully (255).
    TSpan Covered(int y) const { return m_covered[size_t(y)]; }

private:
    int m_width = 0;
    std::vector<std::vector<QRgb>> m_kinds; // the shaded kinds of row
    std::vector<TSpan> m_shaded;            // of each kind
    std::vector<int> m_rowKind;             // the kind of each row
    std::vector<TSpan> m_covered;           // of each row of the coverage
};
