#pragma once

#include "core/SharedTypes.h"

#include <QHeaderView>

#include <functional>

// The column headers of a log grid: each filled with its column group's colour over white,
// captions in black, left-aligned, in the grid's font.
class TLogGridHeaderView : public QHeaderView {
    Q_OBJECT
public:
    // groupColorOfTag gives the colour of a column's group by the column's tag (logical index).
    explicit TLogGridHeaderView(std::function<TAlphaColor(int tag)> groupColorOfTag, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    std::function<TAlphaColor(int)> m_groupColorOfTag;
};
