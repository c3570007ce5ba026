/*
 * Holds and paints one payout cell. Each setter stores one part of the cell's look and reports
 * whether the picture changed. Paint lays down the background, then the icon with its mini number
 * or the number text, then the frame, in that order. The number text is drawn lazily: changing its
 * text, font, colours or outline, or the cell's size, only raises m_textDue, and TextImage redraws
 * workTextBMP through DrawCounterTextImage on its next call. Paint is const yet may redraw that
 * text, which is why the image and the flag are mutable.
 */
#include "mainwindow/PayoutLogIconCell.h"

#include "mainwindow/CounterRender.h"
#include "mainwindow/DisplayItemLook.h"

#include <QPainter>

#include <cmath>

namespace {
// Side of the mini number badge in pixels; MiniNumberRect and MiniNumberBitmapClear both use it,
// so a cleared badge covers exactly the place where a drawn one sits.
constexpr qreal kMiniSize = 12;
} // namespace

TPayoutLogIconCell::TPayoutLogIconCell() : m_font(MainWindowCanvasFont()) {}

void TPayoutLogIconCell::Paint(QPainter& painter) const {
    const QRectF cell(QPointF(0, 0), m_size);
    // A fully transparent background is skipped rather than filled, so whatever lies under the
    // cell shows through.
    if (qAlpha(m_bgColor) != 0)
        painter.fillRect(cell, QColor::fromRgba(m_bgColor));
    // In icon form the text image is never asked for, so text that is due stays undrawn until the
    // cell switches to number form.
    if (m_valueType == cvtImage) {
        if (!m_icon.isNull()) {
            QRectF target = cell;
            if (!workIconBitmapStretchEnable) {
                // Fitted to the cell, keeping its proportions, centred.
                const QSizeF fitted = QSizeF(m_icon.size()).scaled(cell.size(), Qt::KeepAspectRatio);
                // For example, a 32 x 16 icon in a 40 x 40 cell scales to 40 x 20 and is placed at
                // (0, 10).
                target =
                    QRectF(QPointF((cell.width() - fitted.width()) / 2, (cell.height() - fitted.height()) / 2), fitted);
            }
            painter.drawImage(target, m_icon);
        }
        // Drawn after the icon so the badge sits on top of it, at the place MiniNumberRect works
        // out from the current cell size.
        if (!m_mini.isNull())
            painter.drawImage(MiniNumberRect(), m_mini);
    } else if (const QImage& text = TextImage(); !text.isNull()) {
        painter.drawImage(QPointF(0, 0), text);
    }
    if (m_useBoxLine && qAlpha(m_boxLineColor) != 0) {
        painter.setPen(QPen(QColor::fromRgba(m_boxLineColor), 1));
        painter.setBrush(Qt::NoBrush);
        // Inset by half a pixel so the one-pixel pen falls on whole pixels just inside the cell
        // rather than straddling its edge.
        painter.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

bool TPayoutLogIconCell::SetSize(const QSizeF& size) {
    if (size == m_size)
        return false;
    m_size = size;
    // The text bitmap is drawn at the cell's size, so a new size makes it due.
    m_textDue = true;
    return true;
}

QRectF TPayoutLogIconCell::MiniNumberRect() const {
    // For example, in a 32 x 32 cell the badge starts at (19, 19) and covers pixels 19..30 on both
    // axes.
    return QRectF(m_size.width() - kMiniSize - 1, m_size.height() - kMiniSize - 1, kMiniSize, kMiniSize);
}

bool TPayoutLogIconCell::SetIconBitmap(const QImage& NewBitmap) {
    // Compared by cacheKey, so a shared copy of the same image counts as unchanged, while an
    // equal-looking but separately made image counts as a change.
    if (NewBitmap.cacheKey() == m_icon.cacheKey())
        return false;
    m_icon = NewBitmap;
    return true;
}

bool TPayoutLogIconCell::IconBitmapClear(QRgb ClearColor) {
    // Sizes are floored, so a cell 32.7 wide gives a bitmap 32 pixels wide; this always reports a
    // change, even when the colour is the same.
    const QSize size(int(std::floor(m_size.width())), int(std::floor(m_size.height())));
    QImage cleared(size, QImage::Format_ARGB32_Premultiplied);
    cleared.fill(QColor::fromRgba(ClearColor));
    m_icon = cleared;
    return true;
}

bool TPayoutLogIconCell::SetMiniNumberBitmap(const QImage& NewBitmap) {
    if (NewBitmap.cacheKey() == m_mini.cacheKey())
        return false;
    m_mini = NewBitmap;
    return true;
}

bool TPayoutLogIconCell::MiniNumberBitmapClear(QRgb NewColor) {
    if (qAlpha(NewColor) == 0) {
        // A transparent mini number draws nothing: keep none.
        if (m_mini.isNull())
            return false;
        m_mini = QImage();
        return true;
    }
    // Any other colour makes the badge a solid square, always reported as a change.
    QImage filled{int(kMiniSize), int(kMiniSize), QImage::Format_ARGB32_Premultiplied};
    filled.fill(QColor::fromRgba(NewColor));
    m_mini = filled;
    return true;
}

bool TPayoutLogIconCell::SetIconBGColor(QRgb NewColor) {
    if (NewColor == m_bgColor)
        return false;
    m_bgColor = NewColor;
    return true;
}

bool TPayoutLogIconCell::SetIconBitmapStretchEnable(bool NewValue) {
    // Stored without comparing, so a change is reported even for the same value; the other plain
    // setters below behave the same way.
    workIconBitmapStretchEnable = NewValue;
    return true;
}

bool TPayoutLogIconCell::SetCountValueType(TCounterValueType NewType) {
    m_valueType = NewType;
    return true;
}

bool TPayoutLogIconCell::SetCountText(const QString& NewValue) {
    // The same text in the same look is the same picture.
    if (NewValue == workCountTextValue && (m_textDue || !workTextBMP.isNull()))
        return false;
    // This is also reached when the text is unchanged but the last drawing left a null image with
    // nothing due, so a redraw is tried again.
    workCountTextValue = NewValue;
    m_textDue = true;
    return true;
}

bool TPayoutLogIconCell::SetCountTextFont(const QFont& font) {
    m_font = font;
    m_textDue = true;
    return true;
}

bool TPayoutLogIconCell::SetCountTextColor(QRgb color) {
    workCountTextColor = color;
    m_textDue = true;
    return true;
}

bool TPayoutLogIconCell::SetCountTextBorderThickness(int thickness) {
    workCountTextBorderThickness = thickness;
    m_textDue = true;
    return true;
}

bool TPayoutLogIconCell::SetCountTextBorderColor(QRgb color) {
    workCountTextBorderColor = color;
    m_textDue = true;
    return true;
}

bool TPayoutLogIconCell::SetUseIconBoxLine(bool NewValue) {
    m_useBoxLine = NewValue;
    return true;
}

bool TPayoutLogIconCell::SetIconBoxLineColor(QRgb NewColor) {
    m_boxLineColor = NewColor;
    return true;
}

const QImage& TPayoutLogIconCell::TextImage() const {
    if (m_textDue)
        DrawTextValue();
    return workTextBMP;
}

void TPayoutLogIconCell::DrawTextValue() const {
    // The flag is cleared first, so a drawing that yields a null image is not retried until
    // something marks the text due again.
    m_textDue = false;
    TCounterTextDraw draw;
    draw.Text = workCountTextValue;
    draw.Font = m_font;
    draw.FontColor = workCountTextColor;
    draw.BorderColor = workCountTextBorderColor;
    draw.BackColor = 0;
    draw.AlignHriz = TTextAlign::Center;
    draw.AlignVert = TTextAlign::Center;
    draw.BorderThickness = workCountTextBorderThickness;
    // Floored in the same way as IconBitmapClear, so the text picture has the same size as a
    // cleared icon bitmap.
    draw.Width = int(std::floor(m_size.width()));
    draw.Height = int(std::floor(m_size.height()));
    workTextBMP = DrawCounterTextImage(draw);
}
