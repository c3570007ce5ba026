#pragma once

#include <QStyledItemDelegate>

#include <functional>

class TBonusLogCellColors;
class TBonusLogGridModel;

// Draws every cell of the bonus log grid itself: the background of the row's colour pair at the
// grid's opacity, then either the value text in the pair's text colour, or the signal-lane
// picture, which is made for each drawn cell.
class TBonusLogCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TBonusLogCellDelegate(const TBonusLogGridModel& model, const TBonusLogCellColors& colors, const bool& connectedLine,
                          QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // While true (the counting engine empties the logs) nothing is drawn.
    std::function<bool()> dataClearExecuting;

private:
    const TBonusLogGridModel& m_model;
    const TBonusLogCellColors& m_colors;
    const bool& m_connectedLine;
};
