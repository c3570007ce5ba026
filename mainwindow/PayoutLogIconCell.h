#pragma once

#include "mainwindow/CounterTypes.h"

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QSizeF>
#include <QString>

class QPainter;

// One payout cell: a background colour, an icon with a mini number in its lower right corner or
// an outlined number, and a frame line. The coin payout log's cells on the main window and the
// layout editor's icon grids and number samples all draw through this class, so the editor shows
// a cell exactly as the strip does.
class TPayoutLogIconCell {
public:
    TPayoutLogIconCell();

    QSizeF Size() const { return m_size; }
    // False when the size was already that.
    bool SetSize(const QSizeF& size);

    // Each setter returns whether the picture changed.
    bool SetIconBitmap(const QImage& NewBitmap);
    // The icon becomes a bitmap of the cell's size filled with ClearColor.
    bool IconBitmapClear(QRgb ClearColor);
    bool SetMiniNumberBitmap(const QImage& NewBitmap);
    bool MiniNumberBitmapClear(QRgb NewColor);
    bool SetIconBGColor(QRgb NewColor);
    QRgb IconBGColor() const { return m_bgColor; }
    bool IconBitmapStretchEnable() const { return workIconBitmapStretchEnable; }
    bool SetIconBitmapStretchEnable(bool NewValue);
    TCounterValueType CountValueType() const { return m_valueType; }
    bool SetCountValueType(TCounterValueType NewType);
    QString CountText() const { return workCountTextValue; }
    bool SetCountText(const QString& NewValue);
    QFont CountTextFont() const { return m_font; }
    bool SetCountTextFont(const QFont& font);
    QRgb CountTextColor() const { return workCountTextColor; }
    bool SetCountTextColor(QRgb color);
    int CountTextBorderThickness() const { return workCountTextBorderThickness; }
    bool SetCountTextBorderThickness(int thickness);
    QRgb CountTextBorderColor() const { return workCountTextBorderColor; }
    bool SetCountTextBorderColor(QRgb color);
    bool UseIconBoxLine() const { return m_useBoxLine; }
    bool SetUseIconBoxLine(bool NewValue);
    QRgb IconBoxLineColor() const { return m_boxLineColor; }
    bool SetIconBoxLineColor(QRgb NewColor);

    // Draws the number text anew (workTextBMP). The setters only note that it is due: a cell
    // whose look changes key by key (a layout load sets its font, colours and outline) draws its
    // number once, when it is shown or asked for.
    void DrawTextValue() const;

    const QImage& IconImage() const { return m_icon; }
    const QImage& MiniNumberImage() const { return m_mini; }
    const QImage& TextImage() const;
    // Where the mini number lies: 12 x 12, one pixel in from the lower right corner.
    QRectF MiniNumberRect() const;

    // The cell at (0, 0), its own size.
    void Paint(QPainter& painter) const;

private:
    QSizeF m_size{32, 32};
    QRgb m_bgColor = 0;
    QImage m_icon;
    QImage m_mini;
    mutable QImage workTextBMP;
    mutable bool m_textDue = false;
    bool workIconBitmapStretchEnable = false;
    QString workCountTextValue;
    QRgb workCountTextColor = 0xFF000000;
    int workCountTextBorderThickness = 0;
    QRgb workCountTextBorderColor = 0xFF000000;
    QFont m_font;
    TCounterValueType m_valueType = cvtImage;
    bool m_useBoxLine = true;
    QRgb m_boxLineColor = 0xFF000000;
};
