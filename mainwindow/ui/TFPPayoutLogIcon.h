#pragma once

#include "mainwindow/CounterTypes.h"

#include <QFont>
#include <QGraphicsObject>
#include <QImage>
#include <QRgb>

// The value kinds of a payout cell are those of the counters: digit pictures or drawn text.
using TCountValueType = TCounterValueType;

// One cell of the coin payout log (and of the layout editor's icon grids): a background colour,
// an icon with a mini number in its lower right corner, or an outlined number, and a frame line.
class TFPPayoutLogIcon : public QGraphicsObject {
    Q_OBJECT
public:
    explicit TFPPayoutLogIcon(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QSizeF Size() const { return m_size; }
    void SetSize(const QSizeF& size);

    void SetIconBitmap(const QImage& NewBitmap);
    // The icon becomes a bitmap of its size filled with ClearColor.
    void IconBitmapClear(QRgb ClearColor);
    void SetMiniNumberBitmap(const QImage& NewBitmap);
    void MiniNumberBitmapClear(QRgb NewColor);
    void SetIconBGColor(QRgb NewColor);
    QRgb IconBGColor() const { return m_bgColor; }
    bool IconBitmapStretchEnable() const { return workIconBitmapStretchEnable; }
    void SetIconBitmapStretchEnable(bool NewValue);
    void SetCountValueType(TCountValueType NewType);
    TCountValueType CountValueType() const { return m_valueType; }
    void SetCountText(const QString& NewValue);
    QString CountText() const { return workCountTextValue; }
    QFont CountTextFont() const { return m_font; }
    void SetCountTextFont(const QFont& font);
    QRgb CountTextColor() const { return workCountTextColor; }
    void SetCountTextColor(QRgb color);
    int CountTextBorderThickness() const { return workCountTextBorderThickness; }
    void SetCountTextBorderThickness(int thickness);
    QRgb CountTextBorderColor() const { return workCountTextBorderColor; }
    void SetCountTextBorderColor(QRgb color);
    void SetUseIconBoxLine(bool NewValue);
    bool UseIconBoxLine() const { return m_useBoxLine; }
    void SetIconBoxLineColor(QRgb NewColor);

    // Draws the number text anew (workTextBMP).
    void DrawTextValue();

    // What the cell shows.
    const QImage& IconImage() const { return m_icon; }
    const QImage& MiniNumberImage() const { return m_mini; }
    const QImage& TextImage() const { return workTextBMP; }
    // Where the mini number lies: 12 x 12, one pixel in from the lower right corner.
    QRectF MiniNumberRect() const;

private:
    QSizeF m_size{32, 32};
    QRgb m_bgColor = 0;
    QImage m_icon;
    QImage m_mini;
    QImage workTextBMP;
    bool workIconBitmapStretchEnable = false;
    QString workCountTextValue;
    QRgb workCountTextColor = 0xFF000000;
    int workCountTextBorderThickness = 0;
    QRgb workCountTextBorderColor = 0xFF000000;
    QFont m_font;
    TCountValueType m_valueType = cvtImage;
    bool m_useBoxLine = true;
    QRgb m_boxLineColor = 0xFF000000;
};
