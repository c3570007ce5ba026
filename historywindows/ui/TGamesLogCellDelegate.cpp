/*
 * Paints each games log cell itself. The row becomes a game index through the model, and one copy
 * of that record is taken. The record's colour pair gives the background at the colours' opacity
 * factor. The column's kind then picks either the value text or one of three pictures. Counter
 * pictures are cached in mutable members by CounterStatePicture, so paint can stay const.
 */
#include "historywindows/ui/TGamesLogCellDelegate.h"

#include "core/CaptureRecords.h"
#include "historywindows/GamesLogCells.h"
#include "historywindows/GamesLogColumns.h"
#include "historywindows/GamesLogImages.h"
#include "historywindows/GamesLogRows.h"
#include "historywindows/TGamesLogCellColors.h"
#include "historywindows/ui/LogGrid.h"
#include "historywindows/ui/TGamesLogGridModel.h"

TGamesLogCellDelegate::TGamesLogCellDelegate(const TGamesLogGridModel& model, const TGamesLogCellColors& colors,
                                             QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_colors(colors) {}

const QImage& TGamesLogCellDelegate::CounterStatePicture(int m) const {
    // A negative index selects the judged picture, which is cached apart from the 64 state
    // pictures.
    if (m < 0) {
        if (BonusCounterLineBitmapPayoutCheck.isNull())
            BonusCounterLineBitmapPayoutCheck = LogGridImage(GamesLogJudgedCounterImage());
        return BonusCounterLineBitmapPayoutCheck;
    }
    // Masking with 63 keeps the index inside the 64-entry cache; for example, 70 lands on entry 6.
    QImage& picture = BonusCounterLineBitmap[size_t(m & 63)];
    if (picture.isNull())
        picture = LogGridImage(GamesLogCounterStateImage(m & 63));
    return picture;
}

void TGamesLogCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const int tag = index.column();
    const int g = m_model.RecordIndexOfRow(index.row());
    const TGamesLogData_New_d1 record = GamesLogRecordCopy(g);
    const TGridCellColor pair = m_colors.CellColor(record);
    const QRect& cell = option.rect;
    PaintLogGridCellBackground(painter, option, pair.BGColor, m_colors.BGColorOpacityFactor());
    // The background is already drawn at this point, so a row with no game (g of -1) and cells
    // drawn while the logs are emptied keep their colour but get no content.
    if (g < 0 || (dataClearExecuting && dataClearExecuting()))
        return;
    switch (GamesLogColumn(tag).kind) {
    case TGamesLogCellKind::VirtualSignalImage:
        PaintLogGridCellImage(painter, cell, LogGridImage(GamesLogVirtualSignalImage(record, m_model.source.config)));
        break;
    case TGamesLogCellKind::CounterStateImage: {
        const int m = GamesLogCounterStateImageIndex(record);
        PaintLogGridCellImage(painter, cell, CounterStatePicture(m));
        break;
    }
    case TGamesLogCellKind::RawLineImage:
        PaintLogGridCellImage(painter, cell, LogGridImage(GamesLogRawLineImage(record)));
        break;
    case TGamesLogCellKind::Text: {
        // The right alignment is applied only when the model has a table and the tag is a known
        // column tag.
        const bool trailing = m_model.trailingByTag && IsGamesLogColumnTag(tag) && m_model.trailingByTag[tag];
        PaintLogGridCellText(painter, option, GamesLogCellText(tag, g, record, m_model.source), pair.TextColor,
                             trailing);
        break;
    }
    }
}
