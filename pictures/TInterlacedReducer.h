#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

// Scales down a picture whose pixels come in the seven passes of Adam7 interlacing (an interlaced
// PNG), each pass a picture of its own over every eighth, fourth or second row and column: each
// pixel goes straight into the sums of the output pixel it belongs to, so that what is held is the
// output's sums (eight bytes a pixel, sixteen for blocks of more than 257 pixels), never the
// picture at its own size; at its own size (blocks of one pixel) a pass's pixels go straight into
// the picture given. The blocks, the part kept and the output size are TPictureReducer's, and so
// is each output pixel of a picture whose passes all came. Rows below `reachableRows` of the
// source (what the file's bytes can reach at most) take no memory.
class TInterlacedReducer {
public:
    static constexpr int kPasses = 7;

    TInterlacedReducer(QSize source, QRect part, QSize atLeast, int reachableRows);

    // False when there is no memory for the sums or the picture.
    bool IsValid() const { return m_valid; }
    QSize OutputSize() const { return m_output; }

    // The pixels of row `row` of pass `pass` (0..6), one for each of the pass's columns, 32-bit
    // premultiplied (an opaque picture may pass 0xFF alpha RGB32 pixels).
    void AddPassRow(int pass, int row, const std::uint32_t* pixels);

    // The reduced picture (Format_ARGB32_Premultiplied) once the passes before `pass` came whole,
    // and the first `rows` rows of `pass` (`pass` kPasses: every pass). An output pixel that no
    // pixel came to (a file cut short in an early pass) takes the nearest one to its left that
    // did, else to its right, else the row above; the rows below those the first pass reached are
    // transparent.
    QImage Take(int pass, int rows);

    // Adam7: where a pass starts and its steps, across and down.
    static int StartColumn(int pass);
    static int StartRow(int pass);
    static int ColumnStep(int pass);
    static int RowStep(int pass);
    // How many columns (rows) of a picture `width` wide (`height` tall) a pass holds.
    static int PassColumns(int width, int pass);
    static int PassRows(int height, int pass);

private:
    // How many pixels of pass `pass` lie in each output column (row), the rows only as far as
    // `rows` of its rows.
    std::vector<int> ColumnsPerBlock(int pass) const;
    std::vector<int> RowsPerBlock(int pass, int rows) const;

    QSize m_source;
    QRect m_part;
    int m_fx = 1;
    int m_fy = 1;
    QSize m_output{0, 0};
    // The output rows that hold sums (or pixels): those the file's bytes can reach.
    int m_heldRows = 0;
    bool m_valid = false;
    // Blocks of one pixel: the pixels go into the picture itself.
    bool m_direct = false;
    // Per output pixel, red and blue then alpha and green: in lanes of 16 bits for blocks of up
    // to 257 pixels (255 x 257 fits one), else of 32 bits.
    bool m_wide = false;
    std::vector<std::uint32_t> m_sums;
    std::vector<std::uint64_t> m_wideSums;
    QImage m_picture;
};
