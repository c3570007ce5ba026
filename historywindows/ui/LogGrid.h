#pragma once

// What the two log grids (games log and bonus log) share besides their columns: how the grid is
// set up, its one selected row, and its font.

#include "core/SharedTypes.h"

#include <QImage>

class QFont;
class QPainter;
class QRect;
class QString;
class QStyleOptionViewItem;
class QTableView;
struct TBarImage;
struct TGamesLogGridFontSetting;

// A log grid as both windows have it: read-only, whole rows selected one at a time, cell lines,
// no row header, fixed rows of rowHeight pixels, white cells with black text in a font of
// fontPixelSize pixels; its header (set on the grid before) in the same font, one row high,
// columns resizable down to nothing but not movable, a header click doing nothing.
void SetUpLogGrid(QTableView* grid, int fontPixelSize, int rowHeight);

// The selected row; -1 when none.
int LogGridSelectedRow(const QTableView* grid);
// Selects the row, its current cell in the column; a row outside the grid clears the selection.
void LogGridSelectRow(QTableView* grid, int row, int column);
// No row selected; the current column is kept by the window.
void LogGridClearSelection(QTableView* grid);

// The grid's font (cells and header) takes family, size and style of newFont; the text stays
// black. A size the font does not give (neither pixels nor points) is kept.
void LogGridSetFont(QTableView* grid, const QFont& newFont);

// The grid font as the settings documents keep it (family, pixel size, style bits 1 bold, 2 italic,
// 4 underline, 8 strike-out), and the font a kept one gives over the current font: an empty family
// keeps the current one, the size is kept within 1..512 pixels.
TGamesLogGridFontSetting LogGridFontSetting(const QFont& font);
QFont LogGridFontFromSetting(const QFont& current, const TGamesLogGridFontSetting& setting);

// Cell painting of both grids' delegates.
// The background in the colour at the opacity (0..1); a selected row gets a light tint over it, so
// that its colours still show.
void PaintLogGridCellBackground(QPainter* painter, const QStyleOptionViewItem& option, TAlphaColor color,
                                double opacity);
// The text in the grid's font and the colour, one line, left or right and centred vertically,
// clipped to the cell.
void PaintLogGridCellText(QPainter* painter, const QStyleOptionViewItem& option, const QString& text, TAlphaColor color,
                          bool trailing);
// A picture keeps its own width and takes the cell's height, from the cell's top-left corner.
void PaintLogGridCellImage(QPainter* painter, const QRect& cell, const QImage& image);
QImage LogGridImage(const TBarImage& bars);
