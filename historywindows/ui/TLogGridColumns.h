#pragma once

#include <QObject>

#include <vector>

class QHeaderView;

// The columns of a log grid, by tag: a column's tag is the header's logical index, its position at
// creation, and never changes, so it names the column wherever the user moves it. A hidden column
// keeps its width for when it is shown again, and the index column (tag 0) always stands first:
// moving it away, or moving another column before it, puts it back.
class TLogGridColumns : public QObject {
    Q_OBJECT
public:
    TLogGridColumns(QHeaderView* header, int count, QObject* parent = nullptr);

    int Count() const { return int(m_widths.size()); }
    bool IsTag(int tag) const { return tag >= 0 && tag < Count(); }

    bool Visible(int tag) const;
    void SetVisible(int tag, bool visible);
    int Width(int tag) const;
    // Widths below 0 count as 0.
    void SetWidth(int tag, int width);
    // The tag at a display position and back; -1 outside the grid.
    int TagAt(int position) const;
    int PositionOfTag(int tag) const;
    // Moves the column at display position from to position to (a stored order, the reset).
    void Move(int from, int to);
    // Back to tag order: for each position in turn, the column of that tag moves there.
    void ResetOrder();

private:
    void keepIndexColumnFirst();

    QHeaderView* m_header;
    std::vector<int> m_widths;
    bool m_moving = false;
};
