#pragma once

#include <QImage>
#include <QStyledItemDelegate>

#include <array>
#include <functional>

class TGamesLogCellColors;
class TGamesLogGridModel;

// Draws every cell of the games log grid itself: the background of the game's colour pair at
// the grid's opacity, then either the value text in the pair's text colour, or one of the three
// pictures. The 64 counter pictures and the judged one are built once, each when a cell first
// shows it (the window comes into being at start-up and most runs never open it); the other two
// pictures are made for each drawn cell.
class TGamesLogCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TGamesLogCellDelegate(const TGamesLogGridModel& model, const TGamesLogCellColors& colors,
                          QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // While true (the counting engine empties the logs) cells get their background only.
    std::function<bool()> dataClearExecuting;

private:
    // The counter picture of state m (0..63), or the judged one for a negative m; made on first use.
    const QImage& CounterStatePicture(int m) const;

    mutable std::array<QImage, 64> BonusCounterLineBitmap;
    mutable QImage BonusCounterLineBitmapPayoutCheck;
    const TGamesLogGridModel& m_model;
    const TGamesLogCellColors& m_colors;
};
