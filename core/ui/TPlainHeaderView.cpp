/*
 * Measures a header section as Qt's header does, but in the font its caption is drawn with rather
 * than a bold one, and installs such a header on a table view. A size hint from the model is
 * returned unchanged; otherwise a style option is filled with the model's font, caption, icon and
 * sort state, sized by the style, and then grown to leave room for the sort arrow.
 */
#include "core/ui/TPlainHeaderView.h"

#include <QIcon>
#include <QStyleOptionHeader>
#include <QTableView>

TPlainHeaderView::TPlainHeaderView(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
    setHighlightSections(false);
}

QSize TPlainHeaderView::sectionSizeFromContents(int logicalIndex) const {
    const QAbstractItemModel* source = model();
    if (!source)
        return {};
    ensurePolished();
    const QVariant sizeHint = source->headerData(logicalIndex, orientation(), Qt::SizeHintRole);
    if (sizeHint.isValid())
        return sizeHint.toSize();

    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    const QVariant font = source->headerData(logicalIndex, orientation(), Qt::FontRole);
    option.fontMetrics = font.canConvert<QFont>() ? QFontMetrics(font.value<QFont>()) : fontMetrics();
    option.text = source->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const QVariant decoration = source->headerData(logicalIndex, orientation(), Qt::DecorationRole);
    // The icon may come as a QIcon or as a pixmap; the pixmap is tried only when no icon converts.
    option.icon = decoration.value<QIcon>();
    if (option.icon.isNull())
        option.icon = QIcon(decoration.value<QPixmap>());
    if (isSortIndicatorShown())
        option.sortIndicator =
            sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    QSize size = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    if (isSortIndicatorShown()) {
        // Room for the arrow beside the caption, as Qt's own header leaves it.
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
        // The arrow is taken as square, as deep as the section is across: a horizontal section of
        // 80 by 20 with a margin of 4 becomes 104 wide.
        if (orientation() == Qt::Horizontal)
            size.rwidth() += size.height() + margin;
        else
            size.rheight() += size.width() + margin;
    }
    return size;
}

void UsePlainColumnHeader(QTableView* grid) {
    auto* header = new TPlainHeaderView(Qt::Horizontal, grid);
    // As on the header it replaces: a click on a caption selects the column.
    header->setSectionsClickable(true);
    grid->setHorizontalHeader(header);
}
