#include "historywindows/ui/TGamesLogCellDelegate.h"

#include "historywindows/GamesLogCells.h"
#include "historywindows/GamesLogColumns.h"
#include "historywindows/GamesLogImages.h"
#include "historywindows/GamesLogRows.h"
#include "historywindows/TGamesLogCellColors.h"
#include "historywindows/ui/TGamesLogGridModel.h"

#include <QPainter>

namespace {
QImage ToImage(const TBarImage& bars) {
    QImage image(bars.width, bars.height, QImage::Format_ARGB32);
    bars.render(reinterpret_cast<std::uint32_t*>(image.bits()), int(image.bytesPerLine() / 4));
    return image;
}

// A picture keeps its own width and takes the cell's height, from the cell's top-left corner.
void DrawCellImage(QPainter* painter, const QRect& cell, const QImage& image) {
    painter->drawImage(QRect(cell.topLeft(), QSize(image.width(), cell.height())), image);
}
} // namespace

TGamesLogCellDelegate::TGamesLogCellDelegate(const TGamesLogGridModel& model, const TGamesLogCellColors& colors,
                                             QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_colors(colors) {
    for (int m = 0; m < 64; ++m)
        BonusCounterLineBitmap[m] = ToImage(GamesLogCounterStateImage(m));
    BonusCounterLineBitmapPayoutCheck = ToImage(GamesLogJudgedCounterImage());
}

void TGamesLogCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const int tag = index.column();
    const int g = m_model.RecordIndexOfRow(index.row());
    const TGamesLogData_New_d1 record = GamesLogRecordCopy(g);
    const TGridCellColor pair = m_colors.CellColor(record);
    const QRect& cell = option.rect;

    painter->save();
    painter->setOpacity(m_colors.BGColorOpacityFactor());
    painter->fillRect(cell, QColor::fromRgba(pair.BGColor));
    painter->setOpacity(1.0);
    if (option.state & QStyle::State_Selected) {
        // The row stays readable in its own colours under a light selection tint.
        QColor tint = option.palette.color(QPalette::Highlight);
        tint.setAlpha(90);
        painter->fillRect(cell, tint);
    }
    if (g < 0 || (dataClearExecuting && dataClearExecuting())) {
        painter->restore();
        return;
    }
    switch (GamesLogColumn(tag).kind) {
    case TGamesLogCellKind::VirtualSignalImage:
        DrawCellImage(painter, cell, ToImage(GamesLogVirtualSignalImage(record, m_model.source.config)));
        break;
    case TGamesLogCellKind::CounterStateImage: {
        const int m = GamesLogCounterStateImageIndex(record);
        DrawCellImage(painter, cell, m < 0 ? BonusCounterLineBitmapPayoutCheck : BonusCounterLineBitmap[m & 63]);
        break;
    }
    case TGamesLogCellKind::RawLineImage: DrawCellImage(painter, cell, ToImage(GamesLogRawLineImage(record))); break;
    case TGamesLogCellKind::Text: {
        const bool trailing = m_model.trailingByTag && IsGamesLogColumnTag(tag) && m_model.trailingByTag[tag];
        painter->setFont(option.font);
        painter->setPen(QColor::fromRgba(pair.TextColor));
        painter->setClipRect(cell);
        painter->drawText(cell.adjusted(2, 0, -2, 0),
                          (trailing ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine,
                          GamesLogCellText(tag, g, record, m_model.source));
        break;
    }
    }
    painter->restore();
}
