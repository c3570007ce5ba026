#pragma once

#include "core/SharedTypes.h"

#include "core/ui/TPlainHeaderView.h"

#include <functional>

// The column headers of a log grid: each filled with its column group's colour over white,
// captions in black, left-aligned, in the grid's font.
class TLogGridHeaderView : public TPlainHeaderView {
    Q_OBJECT
public:
    // groupColorOfTag gives the colour of a column's group by the column's tag (logical index).
    explicit TLogGridHeaderView(std::function<TAlphaColor(int tag)> groupColorOfTag, QWidget* parent = nullptr);

    // The width that shows a column's caption whole in the header's font.
    int CaptionWidth(int logicalIndex) const;
    // A default width (at creation, after "項目幅リセット"): the designed width, widened where the
    // caption would be cut. Widths the user set or a document holds are taken as they are.
    int FittingWidth(int logicalIndex, int designedWidth) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    std::function<TAlphaColor(int)> m_groupColorOfTag;
};
