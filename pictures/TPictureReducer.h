#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

// Scales a picture down while it is read, a row at a time: each output pixel is the mean of a
// block of whole pixels (premultiplied), so that what is held is one row of sums and the reduced
// picture, never the picture at its own size. Rows outside `part` (and the columns outside it)
// are dropped; the rest is reduced by the largest whole factors that still leave at least
// `atLeast` in each side.
class TPictureReducer {
public:
    // `source`: the size of the rows that will come; `part`: the part kept (null: all of it);
    // `atLeast`: the smallest size wanted (empty: the part at its own size).
    TPictureReducer(QSize source, QRect part, QSize atLeast);

    // Row y of the source (0 .. height-1, in order), `source.width()` pixels of 32-bit
    // premultiplied ARGB (an opaque picture may pass 0xFF alpha RGB32 pixels).
    void AddRow(int y, const std::uint32_t* pixels);

    // The reduced picture (Format_ARGB32_Premultiplied). Rows that never came (a file cut short)
    // are transparent, but for the output row they were part of, which is the mean of the rows
    // that did come.
    QImage Take();

    QSize OutputSize() const;

    // The block of pixels each output pixel is the mean of, for a part of `part` size and the
    // smallest size wanted (empty: the part at its own size).
    static QSize Block(QSize part, QSize atLeast);

private:
    void FoldColumns();
    void WriteOutputRow();
    // An output row of blocks one row tall, straight from the row.
    void WriteOutputRowOf(const std::uint32_t* row);

    QRect m_part;
    int m_fx = 1;
    int m_fy = 1;
    QSize m_output{0, 0};
    QImage m_picture;
    // Each column of the part summed down the rows since the last fold, red and blue (alpha and
    // green) in two lanes of 16 bits: a row costs two additions a pixel.
    std::vector<std::uint32_t> m_columnsRb;
    std::vector<std::uint32_t> m_columnsAg;
    int m_columnRows = 0;
    int m_blockRows = 0;
    // The blocks of an output row taller than a column's sums hold, folded so far: red and blue,
    // alpha and green, a block after another, each channel in a lane of 32 bits.
    std::vector<std::uint64_t> m_blockSums;
    bool m_blocksHeld = false;
    int m_nextOutputRow = 0;
};
