#pragma once

#include "mainwindow/PayoutLogIconCell.h"

#include <QGraphicsObject>

// The value kinds of a payout cell are those of the counters: digit pictures or drawn text.
using TCountValueType = TCounterValueType;

// One cell of the coin payout log on the main window. What it shows and how it is drawn is the
// shared payout cell's (TPayoutLogIconCell), which the layout editor's grids and samples use too.
class TFPPayoutLogIcon : public QGraphicsObject {
    Q_OBJECT
public:
    explicit TFPPayoutLogIcon(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_cell.Size()); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    const TPayoutLogIconCell& Cell() const { return m_cell; }

    QSizeF Size() const { return m_cell.Size(); }
    void SetSize(const QSizeF& size);

    void SetIconBitmap(const QImage& NewBitmap) { Changed(m_cell.SetIconBitmap(NewBitmap)); }
    // The icon becomes a bitmap of its size filled with ClearColor.
    void IconBitmapClear(QRgb ClearColor) { Changed(m_cell.IconBitmapClear(ClearColor)); }
    void SetMiniNumberBitmap(const QImage& NewBitmap) { Changed(m_cell.SetMiniNumberBitmap(NewBitmap)); }
    void MiniNumberBitmapClear(QRgb NewColor) { Changed(m_cell.MiniNumberBitmapClear(NewColor)); }
    void SetIconBGColor(QRgb NewColor) { Changed(m_cell.SetIconBGColor(NewColor)); }
    QRgb IconBGColor() const { return m_cell.IconBGColor(); }
    bool IconBitmapStretchEnable() const { return m_cell.IconBitmapStretchEnable(); }
    void SetIconBitmapStretchEnable(bool NewValue) { Changed(m_cell.SetIconBitmapStretchEnable(NewValue)); }
    void SetCountValueType(TCountValueType NewType) { Changed(m_cell.SetCountValueType(NewType)); }
    TCountValueType CountValueType() const { return m_cell.CountValueType(); }
    void SetCountText(const QString& NewValue) { Changed(m_cell.SetCountText(NewValue)); }
    QString CountText() const { return m_cell.CountText(); }
    QFont CountTextFont() const { return m_cell.CountTextFont(); }
    void SetCountTextFont(const QFont& font) { Changed(m_cell.SetCountTextFont(font)); }
    QRgb CountTextColor() const { return m_cell.CountTextColor(); }
    void SetCountTextColor(QRgb color) { Changed(m_cell.SetCountTextColor(color)); }
    int CountTextBorderThickness() const { return m_cell.CountTextBorderThickness(); }
    void SetCountTextBorderThickness(int thickness) { Changed(m_cell.SetCountTextBorderThickness(thickness)); }
    QRgb CountTextBorderColor() const { return m_cell.CountTextBorderColor(); }
    void SetCountTextBorderColor(QRgb color) { Changed(m_cell.SetCountTextBorderColor(color)); }
    void SetUseIconBoxLine(bool NewValue) { Changed(m_cell.SetUseIconBoxLine(NewValue)); }
    bool UseIconBoxLine() const { return m_cell.UseIconBoxLine(); }
    void SetIconBoxLineColor(QRgb NewColor) { Changed(m_cell.SetIconBoxLineColor(NewColor)); }

    // Draws the number text anew (workTextBMP).
    void DrawTextValue();

    // What the cell shows.
    const QImage& IconImage() const { return m_cell.IconImage(); }
    const QImage& MiniNumberImage() const { return m_cell.MiniNumberImage(); }
    const QImage& TextImage() const { return m_cell.TextImage(); }
    // Where the mini number lies: 12 x 12, one pixel in from the lower right corner.
    QRectF MiniNumberRect() const { return m_cell.MiniNumberRect(); }

private:
    void Changed(bool changed) {
        if (changed)
            update();
    }

    TPayoutLogIconCell m_cell;
};
