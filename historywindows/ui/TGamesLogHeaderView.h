#pragma once

#include <QHeaderView>

class TGamesLogCellColors;

// The column headers of the games log grid: each filled with its group's colour over white,
// captions in black, left-aligned, in the grid's font.
class TGamesLogHeaderView : public QHeaderView {
    Q_OBJECT
public:
    TGamesLogHeaderView(const TGamesLogCellColors& colors, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    const TGamesLogCellColors& m_colors;
};
