#include "pictures/TPictureReducer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// A block's channel sums stay within a lane of 32 bits, and its mean within the exact product
// below: 2048 x 2048 pixels at most.
constexpr int kReducerLargestFactor = 2048;
// A column's sums stay within a lane of 16 bits: 256 rows of 255 at most.
constexpr int kReducerColumnRows = 256;
constexpr std::uint32_t kReducerEvenBytes = 0x00FF00FFu;

// Four pixels, or four columns' sums, at once.
using TReducerQuad = std::uint32_t __attribute__((vector_size(16)));

// Two lanes of 16 bits spread into two lanes of 32 bits.
inline std::uint64_t ReducerWidened(std::uint32_t lanes) {
    return (std::uint64_t(lanes >> 16) << 32) | (lanes & 0xFFFFu);
}

// The rounded means of sums of `count` pixels, each a product and a shift (a division a channel
// would be most of the work): m = ceil(2^k / count) with 2^k > 510 count^2 overshoots sum / count
// by less than 1 / (2 count), which never carries a mean past the next half; a sum of at most
// 255 * 2^22 times m stays within 64 bits.
class TReducerDivisor {
public:
    explicit TReducerDivisor(std::uint64_t count) {
        if (count <= kPairedLargestCount) {
            m_paired = true;
            m_shift = kPairedShift;
        } else {
            while ((std::uint64_t(1) << m_shift) <= 510 * count * count)
                ++m_shift;
        }
        m_multiplier = ((std::uint64_t(1) << m_shift) + count - 1) / count;
        m_half = std::uint64_t(1) << (m_shift - 1);
    }

    bool Paired() const { return m_paired; }

    // The pixel of a block's sums: red and blue, alpha and green, in lanes of 32 bits.
    std::uint32_t Pixel(std::uint64_t rb, std::uint64_t ag) const {
        return (Mean(ag >> 32) << 24) | (Mean(rb >> 32) << 16) | (Mean(ag) << 8) | Mean(rb);
    }

    // The same for a block of few pixels: both lanes of a pair go through one product (each stays
    // within its 32 bits), and each mean is the top byte of its lane.
    std::uint32_t PairedPixel(std::uint64_t rb, std::uint64_t ag) const {
        const std::uint64_t halves = m_half | (m_half << 32);
        const std::uint64_t b = rb * m_multiplier + halves, g = ag * m_multiplier + halves;
        return std::uint32_t(((g >> 56) << 24) | ((b >> 56) << 16) | ((std::uint32_t(g) >> 24) << 8) |
                             (std::uint32_t(b) >> 24));
    }

private:
    // 2^24 > 510 * 181^2, and 255 * 181 * m + 2^23 < 2^32.
    static constexpr std::uint64_t kPairedLargestCount = 181;
    static constexpr int kPairedShift = 24;

    std::uint32_t Mean(std::uint64_t lane) const {
        return std::uint32_t(((lane & 0xFFFFFFFFu) * m_multiplier + m_half) >> m_shift);
    }

    std::uint64_t m_multiplier = 1;
    std::uint64_t m_half = 0;
    int m_shift = 1;
    bool m_paired = false;
};

// Adds columns [from, to) to a block's sums (red and blue, alpha and green). Columns of few rows
// add up in their own lanes of 16 bits before they are spread: a widening for `group` columns,
// not for each.
inline void ReducerAddColumns(const std::uint32_t* rb, const std::uint32_t* ag, int from, int to, int group,
                              std::uint64_t* sums) {
    while (from < to) {
        const int groupEnd = std::min(from + group, to);
        std::uint32_t narrowRb = 0, narrowAg = 0;
        for (; from < groupEnd; ++from) {
            narrowRb += rb[from];
            narrowAg += ag[from];
        }
        sums[0] += ReducerWidened(narrowRb);
        sums[1] += ReducerWidened(narrowAg);
    }
}

// An output row from its blocks' sums (`sumsOf(bx, sums)`), the last block of which may be
// narrower than the others.
template <typename SumsOf>
void ReducerWriteRow(std::uint32_t* out, int outputWidth, const TReducerDivisor& inner, const TReducerDivisor& last,
                     SumsOf sumsOf) {
    const int inside = outputWidth - 1;
    std::uint64_t sums[2];
    if (inner.Paired()) {
        for (int bx = 0; bx < inside; ++bx) {
            sumsOf(bx, sums);
            out[bx] = inner.PairedPixel(sums[0], sums[1]);
        }
    } else {
        for (int bx = 0; bx < inside; ++bx) {
            sumsOf(bx, sums);
            out[bx] = inner.Pixel(sums[0], sums[1]);
        }
    }
    sumsOf(inside, sums);
    out[inside] = last.Pixel(sums[0], sums[1]);
}

} // namespace

TPictureReducer::TPictureReducer(QSize source, QRect part, QSize atLeast) {
    const QRect whole(QPoint(0, 0), source.expandedTo(QSize(0, 0)));
    m_part = part.isNull() ? whole : part.intersected(whole);
    if (m_part.isEmpty()) {
        m_part = QRect();
        return;
    }
    const int w = m_part.width(), h = m_part.height();
    const QSize block = Block(m_part.size(), atLeast);
    m_fx = block.width();
    m_fy = block.height();
    m_output = QSize((w + m_fx - 1) / m_fx, (h + m_fy - 1) / m_fy);
    m_picture = QImage(m_output, QImage::Format_ARGB32_Premultiplied);
    if (m_picture.isNull())
        return;
    if (m_fx > 1 || m_fy > 1) {
        m_columnsRb.assign(size_t(w), 0);
        m_columnsAg.assign(size_t(w), 0);
        if (m_fy > kReducerColumnRows)
            m_blockSums.assign(size_t(m_output.width()) * 2, 0);
    }
}

QSize TPictureReducer::OutputSize() const { return m_output; }

QSize TPictureReducer::Block(QSize part, QSize atLeast) {
    if (atLeast.isEmpty() || part.isEmpty())
        return {1, 1};
    // Whole blocks alone cover the size asked for; the last, partial, block comes on top.
    return {std::clamp(part.width() / atLeast.width(), 1, kReducerLargestFactor),
            std::clamp(part.height() / atLeast.height(), 1, kReducerLargestFactor)};
}

void TPictureReducer::AddRow(int y, const std::uint32_t* pixels) {
    if (y < m_part.top() || y > m_part.bottom() || m_picture.isNull())
        return;
    const std::uint32_t* row = pixels + m_part.left();
    const int w = m_part.width();
    if (m_fx == 1 && m_fy == 1) {
        std::memcpy(m_picture.scanLine(y - m_part.top()), row, size_t(w) * sizeof(std::uint32_t));
        m_nextOutputRow = y - m_part.top() + 1;
        return;
    }
    if (m_fy == 1 && m_fx <= kReducerColumnRows) {
        WriteOutputRowOf(row);
        return;
    }
    std::uint32_t* rb = m_columnsRb.data();
    std::uint32_t* ag = m_columnsAg.data();
    int x = 0;
    const TReducerQuad even = {kReducerEvenBytes, kReducerEvenBytes, kReducerEvenBytes, kReducerEvenBytes};
    for (; x + 4 <= w; x += 4) {
        TReducerQuad pixels4, rb4, ag4;
        std::memcpy(&pixels4, row + x, sizeof pixels4);
        std::memcpy(&rb4, rb + x, sizeof rb4);
        std::memcpy(&ag4, ag + x, sizeof ag4);
        rb4 += pixels4 & even;
        ag4 += (pixels4 >> 8) & even;
        std::memcpy(rb + x, &rb4, sizeof rb4);
        std::memcpy(ag + x, &ag4, sizeof ag4);
    }
    for (; x < w; ++x) {
        rb[x] += row[x] & kReducerEvenBytes;
        ag[x] += (row[x] >> 8) & kReducerEvenBytes;
    }
    ++m_columnRows;
    ++m_blockRows;
    if (m_blockRows == m_fy || y == m_part.bottom())
        WriteOutputRow();
    else if (m_columnRows == kReducerColumnRows)
        FoldColumns();
}

void TPictureReducer::FoldColumns() {
    const int w = m_part.width(), group = std::max(1, (kReducerColumnRows + 1) / m_columnRows);
    std::uint64_t* sums = m_blockSums.data();
    for (int x = 0; x < w; x += m_fx, sums += 2)
        ReducerAddColumns(m_columnsRb.data(), m_columnsAg.data(), x, std::min(x + m_fx, w), group, sums);
    std::fill(m_columnsRb.begin(), m_columnsRb.end(), 0);
    std::fill(m_columnsAg.begin(), m_columnsAg.end(), 0);
    m_columnRows = 0;
    m_blocksHeld = true;
}

void TPictureReducer::WriteOutputRow() {
    auto* out = reinterpret_cast<std::uint32_t*>(m_picture.scanLine(m_nextOutputRow));
    const int w = m_part.width(), fx = m_fx, outputWidth = m_output.width();
    const int group = std::max(1, (kReducerColumnRows + 1) / std::max(m_columnRows, 1));
    const TReducerDivisor inner(std::uint64_t(m_blockRows) * std::uint64_t(fx));
    const TReducerDivisor last(std::uint64_t(m_blockRows) * std::uint64_t(w - (outputWidth - 1) * fx));
    const std::uint32_t* rb = m_columnsRb.data();
    const std::uint32_t* ag = m_columnsAg.data();
    if (m_blocksHeld) {
        const std::uint64_t* held = m_blockSums.data();
        ReducerWriteRow(out, outputWidth, inner, last, [&](int bx, std::uint64_t* sums) {
            sums[0] = held[size_t(bx) * 2];
            sums[1] = held[size_t(bx) * 2 + 1];
            ReducerAddColumns(rb, ag, bx * fx, std::min(bx * fx + fx, w), group, sums);
        });
        std::fill(m_blockSums.begin(), m_blockSums.end(), 0);
        m_blocksHeld = false;
    } else if (fx <= group) {
        // Mostly each block's sums fit in its columns' own lanes: spread once.
        ReducerWriteRow(out, outputWidth, inner, last, [&](int bx, std::uint64_t* sums) {
            std::uint32_t narrowRb = 0, narrowAg = 0;
            for (int x = bx * fx, end = std::min(x + fx, w); x < end; ++x) {
                narrowRb += rb[x];
                narrowAg += ag[x];
            }
            sums[0] = ReducerWidened(narrowRb);
            sums[1] = ReducerWidened(narrowAg);
        });
    } else {
        ReducerWriteRow(out, outputWidth, inner, last, [&](int bx, std::uint64_t* sums) {
            sums[0] = sums[1] = 0;
            ReducerAddColumns(rb, ag, bx * fx, std::min(bx * fx + fx, w), group, sums);
        });
    }
    std::fill(m_columnsRb.begin(), m_columnsRb.end(), 0);
    std::fill(m_columnsAg.begin(), m_columnsAg.end(), 0);
    m_columnRows = 0;
    m_blockRows = 0;
    ++m_nextOutputRow;
}

void TPictureReducer::WriteOutputRowOf(const std::uint32_t* row) {
    auto* out = reinterpret_cast<std::uint32_t*>(m_picture.scanLine(m_nextOutputRow));
    const int w = m_part.width(), fx = m_fx, outputWidth = m_output.width();
    const TReducerDivisor inner{std::uint64_t(fx)};
    const TReducerDivisor last{std::uint64_t(w - (outputWidth - 1) * fx)};
    ReducerWriteRow(out, outputWidth, inner, last, [&](int bx, std::uint64_t* sums) {
        std::uint32_t narrowRb = 0, narrowAg = 0;
        for (int x = bx * fx, end = std::min(x + fx, w); x < end; ++x) {
            narrowRb += row[x] & kReducerEvenBytes;
            narrowAg += (row[x] >> 8) & kReducerEvenBytes;
        }
        sums[0] = ReducerWidened(narrowRb);
        sums[1] = ReducerWidened(narrowAg);
    });
    ++m_nextOutputRow;
}

QImage TPictureReducer::Take() {
    // The rows of a block that came before a reading cut short make its row.
    if (m_blockRows > 0 && m_nextOutputRow < m_picture.height())
        WriteOutputRow();
    // Rows that never came are left transparent rather than undefined.
    for (int y = m_nextOutputRow; y < m_picture.height(); ++y)
        std::memset(m_picture.scanLine(y), 0, size_t(m_picture.bytesPerLine()));
    m_nextOutputRow = m_picture.height();
    return std::exchange(m_picture, QImage());
}
