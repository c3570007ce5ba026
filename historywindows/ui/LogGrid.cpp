/*
 * Shared helpers for the two log grids, the games log and the bonus log. SetUpLogGrid configures a
 * QTableView once. The selection helpers read and move its single selected row through the view's
 * selection model. The font helpers convert between a QFont and the TGamesLogGridFontSetting that
 * settings documents keep. The paint helpers are called per cell from each grid's delegate: the
 * background first, then either text or a picture that LogGridImage builds from a TBarImage.
 * SetUpLogGrid and LogGridSetFont both leave the palette's text colour black after changing the
 * font.
 */
#include "historywindows/ui/LogGrid.h"

#include "historywindows/GamesLogImages.h"
#include "windowsettings/IGamesLogSettingTarget.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>
#include <cmath>

void SetUpLogGrid(QTableView* grid, int fontPixelSize, int rowHeight) {
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setShowGrid(true);
    grid->setWordWrap(false);
    grid->setCornerButtonEnabled(false);
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid->verticalHeader()->hide();
    // Fixed mode with a default section size gives every row exactly rowHeight pixels, even though
    // the row header itself is hidden.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    QPalette p = grid->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    grid->setPalette(p);

    QHeaderView* header = grid->horizontalHeader();
    QFont font = grid->font();
    // The pixel size goes onto the grid font first, then that same font is given to the header, so
    // cells and header match.
    font.setPixelSize(fontPixelSize);
    grid->setFont(font);
    header->setFont(font);
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    // A minimum of 0 lets a column be dragged down to zero width.
    header->setMinimumSectionSize(0);
    // The header is two pixels taller than a row; for example, rowHeight 18 gives a 20-pixel
    // header.
    header->setFixedHeight(rowHeight + 2);
    header->setSectionResizeMode(QHeaderView::Interactive);
}

int LogGridSelectedRow(const QTableView* grid) {
    const QItemSelectionModel* selection = grid->selectionModel();
    const QModelIndex current = selection->currentIndex();
    // Both checks are needed because a valid current index does not by itself mean its row is
    // selected. For example, a current cell in row 3 with nothing selected returns -1.
    return current.isValid() && selection->isRowSelected(current.row(), QModelIndex()) ? current.row() : -1;
}

void LogGridSelectRow(QTableView* grid, int row, int column) {
    QAbstractItemModel* model = grid->model();
    // A row outside 0..rowCount-1, or a model with no columns, clears the selection instead. For
    // example, row 10 in a 10-row model clears it.
    if (row < 0 || row >= model->rowCount() || model->columnCount() < 1) {
        LogGridClearSelection(grid);
        return;
    }
    // The column is clamped into range, so 40 in a 36-column model becomes 35 and -1 becomes 0.
    // The check above guarantees columnCount-1 is at least 0, which std::clamp requires.
    const QModelIndex index = model->index(row, std::clamp(column, 0, model->columnCount() - 1));
    // ClearAndSelect with Rows replaces any old selection by the whole row and makes the given
    // cell current.
    grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// QItemSelectionModel::clear drops the current index as well as the selection.
void LogGridClearSelection(QTableView* grid) { grid->selectionModel()->clear(); }

void LogGridSetFont(QTableView* grid, const QFont& newFont) {
    // The grid's own font is the base, so any attribute not copied below stays as it was.
    QFont font = grid->font();
    font.setFamily(newFont.family());
    // A pixel size is preferred. QFont reports -1 for the size kind that was not set. When neither
    // size is positive, the current size stays.
    if (newFont.pixelSize() > 0)
        font.setPixelSize(newFont.pixelSize());
    else if (newFont.pointSizeF() > 0)
        font.setPointSizeF(newFont.pointSizeF());
    font.setBold(newFont.bold());
    font.setItalic(newFont.italic());
    font.setUnderline(newFont.underline());
    font.setStrikeOut(newFont.strikeOut());
    grid->setFont(font);
    grid->horizontalHeader()->setFont(font);
    // The text colour is forced back to black after the font change.
    QPalette p = grid->palette();
    p.setColor(QPalette::Text, Qt::black);
    grid->setPalette(p);
}

TGamesLogGridFontSetting LogGridFontSetting(const QFont& font) {
    TGamesLogGridFontSetting s;
    s.family = font.family();
    // A point-based font stores its point size rounded down; for example, 10.5 pt stores 10.
    s.size = font.pixelSize() > 0 ? font.pixelSize() : int(std::floor(font.pointSizeF()));
    // Style bits combine; for example, bold plus underline gives 1|4 = 5.
    s.style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
    return s;
}

QFont LogGridFontFromSetting(const QFont& current, const TGamesLogGridFontSetting& setting) {
    // A size read from a damaged document stays within what a grid can show.
    constexpr int kMaxFontPixelSize = 512;
    QFont font = current;
    if (!setting.family.isEmpty())
        font.setFamily(setting.family);
    // The size is clamped, so 0 or a negative size becomes 1 and 2000 becomes 512.
    font.setPixelSize(std::clamp(setting.size, 1, kMaxFontPixelSize));
    // Each bit is read separately; for example, style 5 sets bold and underline and clears italic
    // and strike-out.
    font.setBold(setting.style & 1);
    font.setItalic(setting.style & 2);
    font.setUnderline(setting.style & 4);
    font.setStrikeOut(setting.style & 8);
    return font;
}

void PaintLogGridCellBackground(QPainter* painter, const QStyleOptionViewItem& option, TAlphaColor color,
                                double opacity) {
    // save and restore keep the opacity and fill settings from leaking into later painting with
    // the same painter.
    painter->save();
    painter->setOpacity(opacity);
    painter->fillRect(option.rect, QColor::fromRgba(color));
    // Opacity goes back to 1 before the tint, so the tint's own alpha is not multiplied by the
    // background opacity.
    painter->setOpacity(1.0);
    if (option.state & QStyle::State_Selected) {
        QColor tint = option.palette.color(QPalette::Highlight);
        // An alpha of 90 out of 255 keeps the row colour visible under the highlight.
        tint.setAlpha(90);
        painter->fillRect(option.rect, tint);
    }
    painter->restore();
}

void PaintLogGridCellText(QPainter* painter, const QStyleOptionViewItem& option, const QString& text, TAlphaColor color,
                          bool trailing) {
    const QRect& cell = option.rect;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(QColor::fromRgba(color));
    // drawText does not clip to its rectangle, so the clip keeps long text inside the cell.
    painter->setClipRect(cell);
    // The text is inset two pixels on each side.
    painter->drawText(cell.adjusted(2, 0, -2, 0),
                      (trailing ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}

void PaintLogGridCellImage(QPainter* painter, const QRect& cell, const QImage& image) {
    // The picture is scaled only vertically to the cell height. No clip is set here, so a picture
    // wider than the cell is drawn at its full width.
    painter->drawImage(QRect(cell.topLeft(), QSize(image.width(), cell.height())), image);
}

QImage LogGridImage(const TBarImage& bars) {
    QImage image(bars.width, bars.height, QImage::Format_ARGB32);
    // render receives the line stride in pixels. ARGB32 lines are a whole number of 4-byte pixels,
    // so bytesPerLine/4 is exact; for example, 148 bytes gives 37.
    bars.render(reinterpret_cast<std::uint32_t*>(image.bits()), int(image.bytesPerLine() / 4));
    return image;
}
