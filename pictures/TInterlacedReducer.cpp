/*
 * Averages the rows of an interlaced (Adam7) PNG into a reduced picture as its seven passes
 * arrive, and can turn what has come so far into a picture at any point. The constructor clips the
 * wanted part to the source, picks the block each output pixel averages, and sizes per-block
 * channel sums for the output rows that the reachable source rows touch. AddPassRow adds each pass
 * row's pixels into those sums, or writes them straight into the picture when blocks are single
 * pixels. Take divides the sums by how many pixels each block received, fills blocks and rows no
 * pass reached from their neighbours, clears the rows past the reached ones and gives the picture
 * up; after that the reducer is invalid and every later call does nothing.
 */
#include "pictures/TInterlacedReducer.h"

#include "pictures/TPictureReducer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

// The Adam7 pattern: pass p covers source columns StartColumn + k * ColumnStep and source rows
// StartRow + k * RowStep.
constexpr int kPassStartColumn[TInterlacedReducer::kPasses] = {0, 4, 0, 2, 0, 1, 0};
constexpr int kPassStartRow[TInterlacedReducer::kPasses] = {0, 0, 4, 0, 2, 0, 1};
constexpr int kPassColumnStep[TInterlacedReducer::kPasses] = {8, 8, 4, 4, 2, 2, 1};
constexpr int kPassRowStep[TInterlacedReducer::kPasses] = {8, 8, 8, 4, 4, 2, 2};

// Blocks of more pixels than this sum in lanes of 32 bits: 255 x 257 still fits 16.
constexpr int kNarrowBlockPixels = 257;
// Keeps bytes 0 and 2 of a pixel, so one 32-bit add sums two channels at once, each in its own
// 16-bit half, with the zeroed byte above each channel taking the carries.
constexpr std::uint32_t kEvenBytes = 0x00FF00FFu;

// How many of the positions start, start + step, ... lie in [from, to).
int StepsWithin(int from, int to, int start, int step) {
    if (to <= from)
        return 0;
    // The first grid position at or after `from`. For example, from 3, start 0 and step 4 give 0 +
    // (3 + 3) / 4 * 4 = 4, and with to 10 the count is (9 - 4) / 4 + 1 = 2 (positions 4 and 8).
    const int first = from <= start ? start : start + (from - start + step - 1) / step * step;
    return first < to ? (to - 1 - first) / step + 1 : 0;
}

// The rounded mean of `count` channels summing to `sum`, floor(sum / count + 1/2) as the row
// reducer gives it: a product (a division a channel would be most of the work), set right where
// the product's rounding missed.
class TMean {
public:
    std::uint32_t Of(std::uint64_t sum, std::uint64_t count) {
        // The inverse is kept while the same count comes again, as it does for the four channels
        // of a pixel.
        if (count != m_count) {
            m_count = count;
            m_inverse = 1.0 / double(count);
        }
        auto mean = std::uint64_t(double(sum) * m_inverse + 0.5);
        // The estimate is moved by one until mean * 2count <= 2sum + count < (mean + 1) * 2count,
        // which is the exact floor. For example, sum 5 and count 2 give 2.5 + 0.5 = 3, and 3 * 4 =
        // 12 <= 12 < 16 keeps it.
        const std::uint64_t twice = 2 * sum + count, step = 2 * count;
        if (mean * step > twice)
            --mean;
        else if ((mean + 1) * step <= twice)
            ++mean;
        return std::uint32_t(mean);
    }

private:
    std::uint64_t m_count = 0;
    double m_inverse = 0;
};

} // namespace

int TInterlacedReducer::StartColumn(int pass) { return kPassStartColumn[pass]; }
int TInterlacedReducer::StartRow(int pass) { return kPassStartRow[pass]; }
int TInterlacedReducer::ColumnStep(int pass) { return kPassColumnStep[pass]; }
int TInterlacedReducer::RowStep(int pass) { return kPassRowStep[pass]; }

int TInterlacedReducer::PassColumns(int width, int pass) {
    return StepsWithin(0, width, StartColumn(pass), ColumnStep(pass));
}

int TInterlacedReducer::PassRows(int height, int pass) { return StepsWithin(0, height, StartRow(pass), RowStep(pass)); }

// A null `part` means the whole source, and any other part is clipped to it. An empty result
// leaves the reducer invalid, so AddPassRow and Take do nothing.
TInterlacedReducer::TInterlacedReducer(QSize source, QRect part, QSize atLeast, int reachableRows) : m_source(source) {
    const QRect whole(QPoint(0, 0), source.expandedTo(QSize(0, 0)));
    m_part = part.isNull() ? whole : part.intersected(whole);
    if (m_part.isEmpty())
        return;
    const QSize block = TPictureReducer::Block(m_part.size(), atLeast);
    m_fx = block.width();
    m_fy = block.height();
    // The part's size divided by the block and rounded up, so the last column and row of blocks
    // may be partial.
    m_output = QSize((m_part.width() + m_fx - 1) / m_fx, (m_part.height() + m_fy - 1) / m_fy);
    const int reach = std::clamp(reachableRows, 0, source.height());
    // Sums are kept only for output rows that some reachable source row falls in. For example,
    // part top 0, block height 4 and 10 reachable rows give (10 + 3) / 4 = 3 rows.
    m_heldRows = reach <= m_part.top() ? 0 : std::min(m_output.height(), (reach - m_part.top() + m_fy - 1) / m_fy);
    // With one-pixel blocks, the pixels go straight into the picture and no sums are needed.
    m_direct = m_fx == 1 && m_fy == 1;
    if (m_direct) {
        m_picture = QImage(m_output, QImage::Format_ARGB32_Premultiplied);
        m_valid = !m_picture.isNull();
        return;
    }
    // Each output pixel has two sum slots, red with blue and alpha with green, at 16 bits a
    // channel or 32 in the wide 64-bit lanes.
    m_wide = m_fx * m_fy > kNarrowBlockPixels;
    const size_t sums = size_t(m_output.width()) * size_t(m_heldRows) * 2;
    try {
        if (m_wide)
            m_wideSums.assign(sums, 0);
        else
            m_sums.assign(sums, 0);
        m_valid = true;
    } catch (const std::bad_alloc&) {
        m_valid = false;
    }
}

void TInterlacedReducer::AddPassRow(int pass, int row, const std::uint32_t* pixels) {
    if (!m_valid)
        return;
    // Maps the pass row to its source row. Rows outside the part, or below the held rows when
    // summing, are dropped.
    const int y = StartRow(pass) + row * RowStep(pass);
    if (y < m_part.top() || y > m_part.bottom())
        return;
    const int outputRow = (y - m_part.top()) / m_fy;
    if (!m_direct && outputRow >= m_heldRows)
        return;
    const int start = StartColumn(pass), step = ColumnStep(pass), left = m_part.left();
    // `first` and `last` index into `pixels` the pass columns within the part's left and right
    // edges. `last` is also bounded by how many columns the pass has.
    const int first = left <= start ? 0 : (left - start + step - 1) / step;
    const int last = std::min(PassColumns(m_source.width(), pass) - 1,
                              m_part.right() < start ? -1 : (m_part.right() - start) / step);
    if (m_direct) {
        // Shifted back by the part's left edge, so the line can be indexed by source column.
        auto* line = reinterpret_cast<std::uint32_t*>(m_picture.scanLine(outputRow)) - left;
        for (int i = first, x = start + first * step; i <= last; ++i, x += step)
            line[x] = pixels[i];
        return;
    }
    const size_t rowAt = size_t(outputRow) * size_t(m_output.width());
    // The block of each column: a division a pixel would cost more than the rest of its way.
    int x = start + first * step - left;
    // `x` is relative to the part's left edge. From here the block and the place within it advance
    // by `step` using only subtraction.
    int outputColumn = x / m_fx, withinBlock = x % m_fx;
    for (int i = first; i <= last; ++i) {
        const std::uint32_t p = pixels[i];
        const size_t at = (rowAt + size_t(outputColumn)) * 2;
        if (m_wide) {
            const std::uint64_t q = p;
            // Red lands at bit 32 and up and blue in the low bits of one sum, and alpha and green
            // likewise in the other, as Take splits them.
            m_wideSums[at] += ((q & 0xFF0000u) << 16) | (q & 0xFFu);
            m_wideSums[at + 1] += ((q & 0xFF000000u) << 8) | ((q >> 8) & 0xFFu);
        } else {
            m_sums[at] += p & kEvenBytes;
            m_sums[at + 1] += (p >> 8) & kEvenBytes;
        }
        withinBlock += step;
        while (withinBlock >= m_fx) {
            withinBlock -= m_fx;
            ++outputColumn;
        }
    }
}

// For each output column, how many of the pass's columns fall within its block, with the last
// block cut at the part's right edge.
std::vector<int> TInterlacedReducer::ColumnsPerBlock(int pass) const {
    std::vector<int> columns(size_t(m_output.width()));
    for (int bx = 0; bx < m_output.width(); ++bx) {
        const int from = m_part.left() + bx * m_fx, to = std::min(from + m_fx, m_part.left() + m_part.width());
        columns[size_t(bx)] = StepsWithin(from, to, StartColumn(pass), ColumnStep(pass));
    }
    return columns;
}

// For each output row, how many of the first `rows` rows of the pass fall within its block, so a
// pass still arriving counts only the rows it gave.
std::vector<int> TInterlacedReducer::RowsPerBlock(int pass, int rows) const {
    std::vector<int> counts(size_t(m_output.height()));
    // The rows of the pass that came lie above this one.
    const int end = std::min(m_part.top() + m_part.height(), StartRow(pass) + rows * RowStep(pass));
    for (int by = 0; by < m_output.height(); ++by) {
        const int from = m_part.top() + by * m_fy, to = std::min(from + m_fy, end);
        counts[size_t(by)] = StepsWithin(from, to, StartRow(pass), RowStep(pass));
    }
    return counts;
}

// A `pass` of kPasses or more means every pass has come. Otherwise `pass` is the one arriving and
// `rows` is how many of its rows came.
QImage TInterlacedReducer::Take(int pass, int rows) {
    if (!m_valid)
        return {};
    const bool whole = pass >= kPasses;
    if (whole && m_direct)
        return std::exchange(m_picture, QImage());
    const int ow = m_output.width(), oh = m_output.height();
    // In direct mode the picture already written is taken and patched in place; when summing, a
    // fresh image is made.
    QImage picture = m_direct ? std::exchange(m_picture, QImage()) : QImage(m_output, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    // The rows below the last the first pass reached hold nothing it gave.
    const int reachedSource = whole || pass > 0 ? m_source.height() : std::min(m_source.height(), rows * RowStep(0));
    int reached = reachedSource <= m_part.top() ? 0 : std::min(oh, (reachedSource - m_part.top() + m_fy - 1) / m_fy);
    if (!m_direct)
        reached = std::min(reached, m_heldRows);

    std::vector<int> columns[kPasses], counted[kPasses];
    if (!whole) {
        for (int p = 0; p < kPasses; ++p) {
            columns[p] = ColumnsPerBlock(p);
            // Passes before `pass` count all their rows, `pass` counts its `rows`, and later
            // passes count none.
            counted[p] = RowsPerBlock(p, p < pass ? PassRows(m_source.height(), p) : p == pass ? rows : 0);
        }
    }
    TMean mean;
    std::vector<char> came(static_cast<size_t>(ow), 0);
    std::vector<char> rowCame(size_t(oh), 0);
    for (int by = 0; by < reached; ++by) {
        auto* out = reinterpret_cast<std::uint32_t*>(picture.scanLine(by));
        const int blockRows = std::min(m_fy, m_part.height() - by * m_fy);
        bool any = false;
        for (int bx = 0; bx < ow; ++bx) {
            std::uint64_t count = 0;
            // With every pass in, a block's count is its pixel count cut at the part's edges.
            // Otherwise it is the sum over passes of columns times rows arrived, which is how many
            // pixels went into its sums.
            if (whole) {
                count = std::uint64_t(std::min(m_fx, m_part.width() - bx * m_fx)) * std::uint64_t(blockRows);
            } else {
                for (int p = 0; p < kPasses; ++p)
                    count += std::uint64_t(columns[p][size_t(bx)]) * std::uint64_t(counted[p][size_t(by)]);
            }
            came[size_t(bx)] = count > 0;
            // Direct pixels are already in place, and blocks that received nothing are filled from
            // neighbours below.
            if (count == 0 || m_direct) {
                any = any || count > 0;
                continue;
            }
            any = true;
            const size_t at = (size_t(by) * size_t(ow) + size_t(bx)) * 2;
            std::uint64_t red, green, blue, alpha;
            if (m_wide) {
                red = m_wideSums[at] >> 32, blue = m_wideSums[at] & 0xFFFFFFFFu;
                alpha = m_wideSums[at + 1] >> 32, green = m_wideSums[at + 1] & 0xFFFFFFFFu;
            } else {
                red = m_sums[at] >> 16, blue = m_sums[at] & 0xFFFFu;
                alpha = m_sums[at + 1] >> 16, green = m_sums[at + 1] & 0xFFFFu;
            }
            out[bx] = (mean.Of(alpha, count) << 24) | (mean.Of(red, count) << 16) | (mean.Of(green, count) << 8) |
                      mean.Of(blue, count);
        }
        rowCame[size_t(by)] = any;
        // With every pass in, each block of a reached row has a nonzero count, so nothing needs
        // filling.
        if (whole || !any)
            continue;
        // A pixel no pass reached yet shows the nearest one that came beside it.
        int last = -1;
        for (int bx = 0; bx < ow; ++bx) {
            if (came[size_t(bx)])
                last = bx;
            else if (last >= 0)
                out[bx] = out[last];
        }
        // Blocks left of the first one that came take its value; `any` ensures such a block
        // exists.
        const int firstCame = int(std::find(came.begin(), came.end(), char(1)) - came.begin());
        for (int bx = 0; bx < firstCame; ++bx)
            out[bx] = out[firstCame];
    }
    // A row no pass reached yet shows the nearest one above that a pass did, or the first below.
    const qsizetype rowBytes = qsizetype(ow) * qsizetype(sizeof(std::uint32_t));
    int lastRow = -1;
    for (int by = 0; by < reached; ++by) {
        if (rowCame[size_t(by)])
            lastRow = by;
        else if (lastRow >= 0)
            std::memcpy(picture.scanLine(by), picture.constScanLine(lastRow), size_t(rowBytes));
    }
    const int firstRow = int(std::find(rowCame.begin(), rowCame.begin() + reached, char(1)) - rowCame.begin());
    // If no row came at all, firstRow equals reached and nothing is copied.
    for (int by = 0; by < firstRow && firstRow < reached; ++by)
        std::memcpy(picture.scanLine(by), picture.constScanLine(firstRow), size_t(rowBytes));
    // Rows from `reached` down are cleared to transparent, and so is every row when none came.
    const int transparentFrom = firstRow < reached ? reached : 0;
    for (int by = transparentFrom; by < oh; ++by)
        std::memset(picture.scanLine(by), 0, size_t(picture.bytesPerLine()));
    // Frees the sums and invalidates the reducer, so Take gives its picture once and later
    // AddPassRow and Take calls do nothing.
    m_sums = {};
    m_wideSums = {};
    m_valid = false;
    return picture;
}
